#pragma once
// A table too wide for the paper even at the smallest type, printed in bands
// of whole columns that go over, then down.

#include <vector>

#include <QList>

#include "ui/PrintLines.h"
#include "ui/PrintPager.h"

namespace duv {

// The table is the lines [first, end); `intro` is the line with text and no
// TAB that introduces it (only blank lines between), or -1. Its heading is
// the introducing line with the blank lines below it and, when the table
// holds a blank line, the table's lines down to the first one (a report's
// column headings); the lines below are its rows, in blocks between blank
// lines.
//
// A band holds the columns that fit beside each other within `limit` when
// moved to the left margin; a column too wide for that on its own is a band
// by itself, in which a cell too wide goes on in the next line. A page holds
// a run of rows in each band in turn, left to right, each band under its own
// heading (the heading of a band after the first follows a blank line), so
// that every part of a row stands on one page; a band that holds no cell of
// the run's rows is left out for that run (a band with cells in the heading
// only is printed with the first run). A run ends between blocks where a
// block fits on a page, and the next run starts a new page under the
// heading again. A row whose bands do not fit on a page of their own goes on
// over pages band by band, each band's heading over its rows again on a new
// page where it takes at most half a page; a band's heading never ends a
// page.
class BandedTable {
public:
    BandedTable(const PrintMeasure& measure, double limit, const QList<PrintTextLine>& lines, qsizetype intro,
                qsizetype first, qsizetype end);

    void print(PrintPager& pager) const;

private:
    // A line's cells in one band, as printed.
    struct Part {
        qsizetype band = 0;
        QList<PrintedLine> lines;
    };
    class Height;

    QList<double> bandStarts(const QList<PrintTextLine>& lines, double limit) const;
    const Part* part(qsizetype k, qsizetype band) const;
    qsizetype printedLines(qsizetype k, qsizetype band) const;
    bool blank(qsizetype k) const { return blank_[static_cast<std::size_t>(k - first_)]; }
    // Where the run of rows from `s` ends on a page with `room` lines left,
    // or -1 when not even one row fits.
    qsizetype runEnd(qsizetype s, qsizetype room, bool firstRun, const std::vector<char>& blockFits) const;
    // By line from the first: whether its block of rows fits on a page.
    std::vector<char> blockFits(qsizetype pageLines) const;
    std::vector<qsizetype> bandsOf(qsizetype s, qsizetype e, bool firstRun) const;
    void printRun(PrintPager& pager, qsizetype s, qsizetype e, bool firstRun) const;

    qsizetype first_ = 0, end_ = 0, body_ = 0;
    qsizetype bands_ = 0;
    std::vector<std::vector<Part>> parts_;      // by line from first_, by band
    std::vector<char> blank_;                   // by line from first_
    std::vector<QList<PrintedLine>> headings_;  // by band
    std::vector<char> headingOnly_;             // by band: no cell among the rows
};

}  // namespace duv
