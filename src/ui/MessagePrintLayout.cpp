#include "ui/MessagePrintLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/PrintBands.h"
#include "ui/PrintMeasure.h"
#include "ui/PrintPager.h"

namespace duv {

namespace {

// One past the last line of the run of lines with a TAB that starts at line
// `first` (a single blank line may stand between two of them), or `first`
// when that line holds no TAB.
qsizetype TabbedEnd(const QList<TextLine>& lines, qsizetype first) {
    qsizetype end = first;
    while (end < lines.size()) {
        if (lines[end].tabbed) ++end;
        else if (end > first && end + 1 < lines.size() && IsBlankLine(lines[end]) && lines[end + 1].tabbed) end += 2;
        else break;
    }
    return end;
}

// The line with text and no TAB that introduces the table starting at line
// `first` (only blank lines between), or -1.
qsizetype IntroLine(const QList<TextLine>& lines, qsizetype first) {
    qsizetype i = first - 1;
    while (i >= 0 && IsBlankLine(lines[i])) --i;
    return i >= 0 && !lines[i].tabbed ? i : -1;
}

// A table, or a line of text.
struct Span {
    qsizetype first = 0, end = 0;
    bool table = false;
    double widest = 0;    // of a table's lines, from the left margin
    qsizetype intro = -1;  // a table's introducing line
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
    const PrintMeasure measure(metrics);
    QList<TextLine> lines = measure.lines(text);

    // The tables: two or more lines with a TAB; every other line is text.
    // Pieces the printer's font would run together are moved apart, a
    // table's by whole columns.
    std::vector<Span> spans;
    for (qsizetype i = 0; i < lines.size();) {
        const qsizetype end = TabbedEnd(lines, i);
        const auto tabbed = std::count_if(lines.cbegin() + i, lines.cbegin() + end,
                                          [](const TextLine& l) { return l.tabbed; });
        Span& s = spans.emplace_back(tabbed >= 2 ? Span{i, end, true} : Span{i, i + 1, false});
        if (lines[i].tabbed) measure.spaceColumns(lines, i, s.end);
        for (qsizetype k = s.first; s.table && k < s.end; ++k)
            s.widest = std::max(s.widest, measure.reach(lines[k].runs) - PrintLeftMarginTwips);
        if (s.table) s.intro = IntroLine(lines, i);
        i = s.end;
    }

    // One scale for the whole job: the widest table line fits, or the type
    // is as small as it is made.
    PrintJob job;
    const double room = metrics.rightEdgeTwips - PrintLeftMarginTwips;
    const bool bounded = metrics.rightEdgeTwips > 0 && room > 0;
    if (bounded) {
        double widest = 0;
        for (const Span& s : spans) widest = std::max(widest, s.widest);
        if (widest > room) job.scale = std::max(MinimumPrintScale, room / widest);
    }
    const double limit = bounded ? PrintLeftMarginTwips + room / job.scale : HUGE_VAL;

    // A table still too wide is printed in bands, with the lines that
    // introduce it.
    const auto banded = [limit](const Span& s) {
        return s.table && PrintLeftMarginTwips + s.widest > limit + PrintFitSlack;
    };
    std::vector<char> introduces(static_cast<std::size_t>(lines.size()), 0);
    for (const Span& s : spans)
        for (qsizetype k = banded(s) ? s.intro : -1; k >= 0 && k < s.first; ++k)
            introduces[static_cast<std::size_t>(k)] = 1;

    PrintPager pager(job, metrics);
    for (const Span& s : spans) {
        if (banded(s)) {
            BandedTable(measure, limit, lines, s.intro, s.first, s.end).print(pager);
            continue;
        }
        for (qsizetype k = s.first; k < s.end; ++k) {
            if (introduces[static_cast<std::size_t>(k)]) continue;
            for (const PaperLine& part : measure.wrap(lines[k].runs, limit)) pager.line(part);
        }
    }
    return job;
}

}  // namespace duv
