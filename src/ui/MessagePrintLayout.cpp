#include "ui/MessagePrintLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace duv {

namespace {

constexpr double kLeft = PrintLeftMarginTwips;
// Positions come from sums of measured widths; this much is still a fit.
constexpr double kFitSlack = 1e-6;

const QChar kBlank = QLatin1Char(' ');

// A text printed in one piece, at its place on an unscaled line.
struct Run {
    double x = 0;
    QString text;
};

struct TextLine {
    QList<Run> runs;
    bool tabbed = false;  // holds a TAB: a table's line
};

// A line as it is printed, and the heading that stands over it again when
// it is the first line of a new page.
struct PrintLine {
    QList<Run> runs;
    qsizetype heading = -1;  // into the job's headings; -1: none
    // How many of the lines after it stand on its page with it: a band's
    // beginning with its heading and first row.
    qsizetype keep = 0;
};

bool AllBlank(const QString& s) {
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == kBlank; });
}

QString WithoutTrailingBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == kBlank) --n;
    return s.left(n);
}

// A line with nothing to print and no TAB.
bool IsBlank(const TextLine& line) {
    return !line.tabbed &&
           std::all_of(line.runs.cbegin(), line.runs.cend(), [](const Run& r) { return AllBlank(r.text); });
}

// One past the last line of the table that starts at line `first`, or
// `first` when that line holds no TAB: the table's lines hold a TAB, and a
// single blank line may stand between two of them.
qsizetype TableEnd(const QList<TextLine>& lines, qsizetype first) {
    qsizetype end = first;
    while (end < lines.size()) {
        if (lines[end].tabbed) ++end;
        else if (end > first && end + 1 < lines.size() && IsBlank(lines[end]) && lines[end + 1].tabbed) end += 2;
        else break;
    }
    return end;
}

// The line with text and no TAB that introduces the table starting at line
// `first` (only blank lines between), or -1.
qsizetype IntroLine(const QList<TextLine>& lines, qsizetype first) {
    qsizetype i = first - 1;
    while (i >= 0 && IsBlank(lines[i])) --i;
    return i >= 0 && !lines[i].tabbed ? i : -1;
}

class Walk {
public:
    explicit Walk(const PrintMetrics& m) : m_(m) {}

    // The text's lines, each as its runs at their unscaled places.
    QList<TextLine> lines(const QString& text) const {
        QList<TextLine> lines(1);
        double x = kLeft;
        QString pending;
        const auto printPending = [&] {
            if (pending.isEmpty()) return;
            lines.back().runs.append({x, pending});
            x += m_.widthTwips(pending);
            pending.clear();
        };
        for (const QChar ch : text) {
            if (ch == QLatin1Char('\t')) {
                printPending();
                x = NextTabStop(x, m_.tabStopTwips);
                lines.back().tabbed = true;
            } else if (ch == QLatin1Char('\r')) {
                printPending();
                x = kLeft;
                lines.append(TextLine{});
            } else if (ch != QLatin1Char('\n')) {  // LF is ignored
                pending += ch;
            }
        }
        printPending();
        return lines;
    }

    // How far a text starting at x reaches on paper (its trailing blanks
    // print nothing, and blanks alone reach nowhere).
    double reach(double x, const QString& text) const {
        const QString ink = WithoutTrailingBlanks(text);
        if (ink.isEmpty()) return kLeft;
        double width = m_.widthTwips(ink);
        if (m_.printedWidthTwips) width = std::max(width, m_.printedWidthTwips(ink));
        return x + width;
    }
    double reach(const QList<Run>& runs) const {
        double right = kLeft;
        for (const Run& r : runs) right = std::max(right, reach(r.x, r.text));
        return right;
    }

    // The line cut into pieces that each end before `limit`: the first as
    // the line begins, each further one moved to the left margin.
    QList<QList<Run>> wrap(QList<Run> runs, double limit) const {
        QList<QList<Run>> out;
        while (!runs.isEmpty()) {
            if (reach(runs) <= limit + kFitSlack) {
                out.append(runs);
                break;
            }
            const auto [run, at] = breakPoint(runs, limit);
            QList<Run> head = runs.mid(0, run);
            const Run& cut = runs[run];
            if (at > 0) head.append({cut.x, WithoutTrailingBlanks(cut.text.left(at))});
            QList<Run> tail{{cut.x + m_.widthTwips(cut.text.left(at)), cut.text.mid(at)}};
            tail += runs.mid(run + 1);
            out.append(head);
            runs = continuation(tail);
        }
        return out;
    }

    // Where each band of a table (its lines [first, end)) begins, left to
    // right: a band holds the columns from its beginning up to the next
    // band's, as many as fit beside each other within `limit` when the band
    // is moved to the left margin; a column too wide for that on its own is
    // a band by itself. A column is the cells that start at one x.
    QList<double> bands(const QList<TextLine>& lines, qsizetype first, qsizetype end, double limit) const {
        std::map<double, double> columns;  // where a column starts -> how far its cells reach
        for (qsizetype i = first; i < end; ++i)
            for (const Run& r : lines[i].runs)
                if (!AllBlank(r.text)) columns[r.x] = std::max(columns[r.x], reach(r.x, r.text));
        QList<double> starts;
        double start = kLeft;
        bool any = false;  // the band holds a column
        bool full = false;  // the band holds a column too wide for it
        for (const auto& [x, right] : columns) {
            if (!full && right - start <= limit - kLeft + kFitSlack) {
                any = true;
                continue;
            }
            if (any) starts.append(start);
            start = x;
            any = true;
            full = right - start > limit - kLeft + kFitSlack;
        }
        if (any) starts.append(start);
        return starts;
    }

    // Whether a line of the lines [first, end) reaches past `limit`.
    bool tooWide(const QList<TextLine>& lines, qsizetype first, qsizetype end, double limit) const {
        for (qsizetype i = first; i < end; ++i)
            if (reach(lines[i].runs) > limit + kFitSlack) return true;
        return false;
    }

private:
    // Where a line too wide is cut: before run `run`'s character `at`. The
    // last blank or TAB whose text before it fits, else the last character
    // that fits; at least one character goes on each line.
    std::pair<qsizetype, qsizetype> breakPoint(const QList<Run>& runs, double limit) const {
        std::pair<qsizetype, qsizetype> best{-1, -1};
        bool inkBefore = false;  // something to print before the run
        for (qsizetype k = 0; k < runs.size(); ++k) {
            const Run& r = runs[k];
            if (k > 0 && inkBefore) best = {k, 0};  // at the TAB before the run
            for (qsizetype p = 1; p < r.text.size(); ++p) {
                if (r.text[p] != kBlank || r.text[p - 1] == kBlank) continue;
                if (reach(r.x, r.text.left(p)) > limit + kFitSlack) break;
                best = {k, p};
            }
            if (reach(r.x, r.text) > limit + kFitSlack) {
                if (best.first >= 0) return best;
                // No blank fits: as many characters as fit, at least one.
                qsizetype lo = 0, hi = r.text.size();
                while (lo < hi) {
                    const qsizetype mid = (lo + hi + 1) / 2;
                    if (reach(r.x, r.text.left(mid)) <= limit + kFitSlack) lo = mid;
                    else hi = mid - 1;
                }
                qsizetype n = std::max<qsizetype>(lo, inkBefore ? 0 : 1);
                if (n > 0 && n < r.text.size() && r.text[n - 1].isHighSurrogate()) ++n;
                return {k, n};
            }
            inkBefore = inkBefore || !AllBlank(r.text);
        }
        return best;  // not reached: some run reaches past the limit
    }

    // What follows a cut, from the left margin: its blanks at the cut are
    // not printed, the rest keeps its place relative to the first character.
    QList<Run> continuation(QList<Run> tail) const {
        while (!tail.isEmpty()) {
            Run& first = tail.front();
            qsizetype blanks = 0;
            while (blanks < first.text.size() && first.text[blanks] == kBlank) ++blanks;
            if (blanks == first.text.size()) {
                tail.removeFirst();
                continue;
            }
            first.x += m_.widthTwips(first.text.left(blanks));
            first.text.remove(0, blanks);
            break;
        }
        if (tail.isEmpty()) return tail;
        const double shift = tail.front().x - kLeft;
        for (Run& r : tail) r.x -= shift;
        return tail;
    }

    const PrintMetrics& m_;
};

// The lines a text is printed in, each as its runs at their unscaled places.
class Printout {
public:
    Printout(const Walk& walk, double limit) : walk_(walk), limit_(limit) {}

    // A line, in as many printed lines as it takes.
    void line(const QList<Run>& runs) { printed_ += parts(runs); }

    // A table too wide even at the smallest type (its lines [first, end)):
    // in bands of whole columns, each with all the table's lines. A band
    // after the first starts after a blank line, under the table's
    // introducing lines; the band's heading (those lines, and the table's
    // lines down to its first blank line) stands again over its rows on a
    // new page.
    void bands(const QList<TextLine>& lines, qsizetype first, qsizetype end) {
        const QList<double> starts = walk_.bands(lines, first, end, limit_);
        const qsizetype intro = IntroLine(lines, first);
        qsizetype head = first;  // the first blank line
        while (head < end && !IsBlank(lines[head])) ++head;
        for (qsizetype b = 0; b < starts.size(); ++b) {
            const double from = starts[b];
            const double to = b + 1 < starts.size() ? starts[b + 1] : HUGE_VAL;
            QList<PrintLine> heading;
            for (qsizetype k = intro; k >= 0 && k < first; ++k) heading += parts(lines[k].runs);
            const qsizetype start = printed_.size();
            if (b > 0) {
                printed_.append(PrintLine{});
                printed_ += heading;
            }
            // The blank line below the heading, first on a page, stands
            // under the heading without its own blank line (the next entry).
            const qsizetype over = headings_.size();
            for (qsizetype k = first; k < end; ++k) {
                QList<Run> band;
                for (const Run& r : lines[k].runs)
                    if (r.x >= from && r.x < to) band.append({r.x - from + kLeft, r.text});
                const QList<PrintLine> line = parts(band, k > head ? over : k == head ? over + 1 : -1);
                printed_ += line;
                if (k <= head && head < end) heading += line;
                // A band after the first does not leave its heading at the
                // foot of a page: it goes on the page of its first row.
                const bool firstRow = head < end ? k == head + 1 : k == first;
                if (b > 0 && firstRow) printed_[start].keep = printed_.size() - 1 - start;
            }
            headings_.append(heading);
            headings_.append(heading.mid(0, heading.size() - 1));
        }
    }

    // The printed lines on the pages, at the job's scale, a line's heading
    // over it when it is the first of a page and the heading takes at most
    // half a page.
    void place(PrintJob& job, const PrintMetrics& metrics) const {
        const double step = metrics.lineHeightTwips * job.scale;
        const double bottom = metrics.pageHeightTwips - PrintTopMarginTwips;
        int page = 0;
        double y = PrintTopMarginTwips;
        const auto print = [&](const PrintLine& line) {
            for (const Run& r : line.runs) job.pieces.append({page, kLeft + job.scale * (r.x - kLeft), y, r.text});
        };
        for (qsizetype i = 0; i < printed_.size(); ++i) {
            const PrintLine& line = printed_[i];
            if (i > 0) y += step;
            // Lines kept together go on the next page when they do not fit
            // on this one but would on a page of their own.
            const bool keepTogether = line.keep > 0 && y + line.keep * step >= bottom &&
                                      (line.keep + 1) * step < bottom - PrintTopMarginTwips;
            if (i > 0 && (y >= bottom || keepTogether)) {
                ++page;
                y = PrintTopMarginTwips;
                if (keepTogether && line.runs.isEmpty()) {
                    y -= step;  // a blank line does not open a page
                    continue;
                }
                const qsizetype h = line.heading;
                if (h >= 0 && 2 * headings_[h].size() * step < bottom - PrintTopMarginTwips) {
                    for (const PrintLine& over : headings_[h]) {
                        print(over);
                        y += step;
                    }
                }
            }
            print(line);
        }
    }

private:
    QList<PrintLine> parts(const QList<Run>& runs, qsizetype heading = -1) const {
        QList<PrintLine> out;
        for (const QList<Run>& part : walk_.wrap(runs, limit_)) out.append({part, heading});
        if (out.isEmpty()) out.append({{}, heading});
        return out;
    }

    const Walk& walk_;
    const double limit_;
    QList<PrintLine> printed_;
    QList<QList<PrintLine>> headings_;
};

}  // namespace

double NextTabStop(double xTwips, double stopTwips) {
    if (!(stopTwips > 0)) stopTwips = HalfInchTwips;
    // Counted from the margin, as a text box counts its stops from the start
    // of the line.
    const double stops = std::floor((xTwips - PrintLeftMarginTwips) / stopTwips) + 1;
    double next = PrintLeftMarginTwips + stops * stopTwips;
    // Rounding must never keep the position where it stands.
    while (next <= xTwips) next += stopTwips;
    return next;
}

PrintJob LayoutMessageText(const QString& text, const PrintMetrics& metrics) {
    const Walk walk(metrics);
    const QList<TextLine> lines = walk.lines(text);

    // One scale for the whole job: the widest table line fits, or the type
    // is as small as it is made.
    PrintJob job;
    const double room = metrics.rightEdgeTwips - kLeft;
    const bool bounded = metrics.rightEdgeTwips > 0 && room > 0;
    if (bounded) {
        double widest = 0;
        for (const TextLine& line : lines)
            if (line.tabbed) widest = std::max(widest, walk.reach(line.runs) - kLeft);
        if (widest > room) job.scale = std::max(MinimumPrintScale, room / widest);
    }
    const double limit = bounded ? kLeft + room / job.scale : HUGE_VAL;

    Printout printout(walk, limit);
    for (qsizetype i = 0; i < lines.size();) {
        // A table's lines together, or one line of text.
        const qsizetype end = std::max(TableEnd(lines, i), i + 1);
        if (lines[i].tabbed && walk.tooWide(lines, i, end, limit)) {
            printout.bands(lines, i, end);
        } else {
            for (qsizetype k = i; k < end; ++k) printout.line(lines[k].runs);
        }
        i = end;
    }
    printout.place(job, metrics);
    return job;
}

}  // namespace duv
