#include "ui/MessagePrintLayout.h"

#include <algorithm>
#include <cmath>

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

bool AllBlank(const QString& s) {
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == kBlank; });
}

QString WithoutTrailingBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == kBlank) --n;
    return s.left(n);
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

    int page = 0;
    double y = PrintTopMarginTwips;
    const auto newLine = [&] {
        y += metrics.lineHeightTwips * job.scale;
        if (y >= metrics.pageHeightTwips - PrintTopMarginTwips) {
            ++page;
            y = PrintTopMarginTwips;
        }
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) newLine();
        const QList<QList<Run>> parts = walk.wrap(lines[i].runs, limit);
        for (qsizetype j = 0; j < parts.size(); ++j) {
            if (j > 0) newLine();
            for (const Run& r : parts[j]) job.pieces.append({page, kLeft + job.scale * (r.x - kLeft), y, r.text});
        }
    }
    return job;
}

}  // namespace duv
