#include "ui/PrintMeasure.h"

#include <algorithm>
#include <map>

namespace duv {

namespace {

const QChar kBlank = QLatin1Char(' ');

QStringView WithoutTrailingBlanks(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == kBlank) --n;
    return s.left(n);
}

qsizetype LeadingBlanks(QStringView s) {
    qsizetype n = 0;
    while (n < s.size() && s[n] == kBlank) ++n;
    return n;
}

// Where to cut before character n so that a character of two halves (a
// surrogate pair) stays whole: before it, or after it when it is the first.
qsizetype KeepWhole(QStringView s, qsizetype n) {
    if (n <= 0 || n >= s.size() || !s[n - 1].isHighSurrogate() || !s[n].isLowSurrogate()) return n;
    return n > 1 ? n - 1 : n + 1;
}

}  // namespace

bool AllBlank(QStringView s) {
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == kBlank; });
}

bool IsBlankLine(const TextLine& line) {
    return !line.tabbed &&
           std::all_of(line.runs.cbegin(), line.runs.cend(), [](const PrintRun& r) { return AllBlank(r.text); });
}

PrintMeasure::PrintMeasure(const PrintMetrics& metrics) : m_(metrics) { blank_ = width(u" "); }

double PrintMeasure::width(QStringView text) const {
    const QString s = text.toString();
    double w = m_.widthTwips(s);
    if (m_.printedWidthTwips) w = std::max(w, m_.printedWidthTwips(s));
    return w;
}

QList<TextLine> PrintMeasure::lines(const QString& text) const {
    QList<TextLine> lines(1);
    double x = PrintLeftMarginTwips;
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
            x = PrintLeftMarginTwips;
            lines.append(TextLine{});
        } else if (ch != QLatin1Char('\n')) {  // LF is ignored
            pending += ch;
        }
    }
    printPending();
    return lines;
}

double PrintMeasure::reach(double x, QStringView text) const {
    const QStringView ink = WithoutTrailingBlanks(text);
    return ink.isEmpty() ? PrintLeftMarginTwips : x + width(ink);
}

double PrintMeasure::reach(const PaperLine& runs) const {
    double right = PrintLeftMarginTwips;
    for (const PrintRun& r : runs) right = std::max(right, reach(r.x, r.text));
    return right;
}

void PrintMeasure::spaceColumns(QList<TextLine>& lines, qsizetype first, qsizetype end) const {
    // Each column's move, and what it must clear: the column of a piece
    // before it on a line and how far that piece reaches from there, a blank
    // included.
    std::map<double, double> move;
    std::map<double, QList<std::pair<double, double>>> clears;
    for (qsizetype k = first; k < end; ++k) {
        const PrintRun* before = nullptr;
        for (const PrintRun& r : lines[k].runs) {
            move[r.x] = 0;
            if (AllBlank(r.text)) continue;
            if (before) clears[r.x].append({before->x, reach(before->x, before->text) - before->x + blank_});
            before = &r;
        }
    }
    double carried = 0;
    for (auto& [x, by] : move) {
        by = carried;
        const auto found = clears.find(x);
        if (found != clears.end())
            for (const auto& [column, reaches] : found->second) by = std::max(by, column + move[column] + reaches - x);
        carried = by;
    }
    if (carried == 0) return;
    for (qsizetype k = first; k < end; ++k)
        for (PrintRun& r : lines[k].runs) r.x += move[r.x];
}

qsizetype PrintMeasure::fitting(double x, QStringView text, double limit) const {
    // Ever longer beginnings until one does not fit, then halving between:
    // the work grows with what fits, not with the whole text.
    const auto fits = [&](qsizetype n) { return reach(x, text.left(n)) <= limit + PrintFitSlack; };
    qsizetype good = 0, bad = -1;
    for (qsizetype probe = 16;; probe *= 2) {
        const qsizetype n = std::min(probe, text.size());
        if (!fits(n)) {
            bad = n;
            break;
        }
        good = n;
        if (n == text.size()) return n;
    }
    while (bad - good > 1) {
        const qsizetype mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

QList<PaperLine> PrintMeasure::wrap(const PaperLine& runs, double limit) const {
    QList<PaperLine> out;
    // What is left of the line: run k from its character `off`, at x `at`;
    // the runs after it `shift` to the left of their places.
    qsizetype k = 0, off = 0;
    double at = runs.isEmpty() ? PrintLeftMarginTwips : runs.front().x, shift = 0;
    const auto xOf = [&](qsizetype j) { return j == k ? at : runs[j].x - shift; };
    const auto textOf = [&](qsizetype j) {
        return j == k ? QStringView(runs[j].text).mid(off) : QStringView(runs[j].text);
    };
    while (k < runs.size()) {
        // Where the line is cut: before run `cut`'s character `pos` (of what
        // is left of it); -1 while the line fits.
        qsizetype cut = -1, pos = 0;
        bool inkBefore = false;  // something to print before run j
        qsizetype j = k;
        for (; j < runs.size(); ++j) {
            const QStringView t = textOf(j);
            if (j > k && inkBefore) {  // at the TAB before the run
                cut = j;
                pos = 0;
            }
            const qsizetype n = fitting(xOf(j), t, limit);
            for (qsizetype p = std::min(n, t.size() - 1); p >= 1; --p)
                if (t[p] == kBlank && t[p - 1] != kBlank) {
                    cut = j;
                    pos = p;
                    break;
                }
            if (n < t.size()) {
                if (cut < 0) {  // nothing to print before the run
                    if (n == 0 && xOf(j) > PrintLeftMarginTwips + PrintFitSlack) break;  // starts past the edge
                    cut = j;
                    pos = KeepWhole(t, std::max<qsizetype>(n, 1));  // at least one character a line
                }
                break;
            }
            inkBefore = inkBefore || !AllBlank(t);
        }
        if (j == runs.size()) {  // the rest fits
            PaperLine last;
            for (qsizetype r = k; r < runs.size(); ++r) last.append({xOf(r), textOf(r).toString()});
            out.append(last);
            break;
        }
        double next = 0;  // where what follows the cut would stand
        if (cut < 0) {
            // Only TABs put the text past the edge: it starts at the margin.
            if (j != k) off = 0;
            next = xOf(j);
            k = j;
        } else {
            PaperLine head;
            for (qsizetype r = k; r < cut; ++r) head.append({xOf(r), textOf(r).toString()});
            const QStringView t = textOf(cut);
            if (pos > 0) head.append({xOf(cut), WithoutTrailingBlanks(t.left(pos)).toString()});
            // Blanks alone before the cut are left out with it.
            if (std::any_of(head.cbegin(), head.cend(), [](const PrintRun& r) { return !AllBlank(r.text); }))
                out.append(head);
            // What follows the cut, its blanks there not printed.
            next = xOf(cut) + (pos > 0 ? m_.widthTwips(t.left(pos).toString()) : 0);
            const qsizetype blanks = LeadingBlanks(t.mid(pos));
            if (blanks > 0) next += m_.widthTwips(t.mid(pos, blanks).toString());
            const qsizetype from = (cut == k ? off : 0) + pos + blanks;
            if (from == runs[cut].text.size()) {
                // Nothing of the run is left: the next run with ink goes on.
                qsizetype r = cut + 1;
                while (r < runs.size() && AllBlank(runs[r].text)) ++r;
                if (r == runs.size()) break;
                next = runs[r].x - shift;
                k = r;
                off = 0;
            } else {
                k = cut;
                off = from;
            }
        }
        shift += next - PrintLeftMarginTwips;
        at = PrintLeftMarginTwips;
    }
    if (out.isEmpty()) out.append(PaperLine{});
    return out;
}

}  // namespace duv
