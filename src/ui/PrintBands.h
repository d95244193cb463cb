#pragma once
// A table too wide for the paper even at the smallest type, printed in bands
// of whole columns that go over, then down.

#include <vector>

#include <QList>

#include "ui/PrintMeasure.h"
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
// heading, a blank line between two bands, so that every part of a row
// stands on one page; a band that holds no cell of the run's rows is left
// out for that run (a band with cells in the heading only is printed with
// the first run). A run ends between blocks where a block fits on a page,
// and the next run starts a new page under the heading again.
//
// Where the headings of a run's bands (with the blank lines between them)
// take more than half a page, they leave too little of it for rows: each
// band's heading is then printed once, over the first run that holds the
// band, and the later runs fill their pages in every band without it. The
// first run goes on over pages where the headings do not leave it a page.
//
// A row whose bands do not fit on a page of their own goes on over pages
// band by band, each band's heading over its rows again on a new page where
// it takes at most half a page. A band's heading stands on the page of the
// first line of its part (of a heading taller than a page, its last line
// with words and the blank lines below it), and no page starts with the
// blank line between two bands.
class BandedTable {
public:
    BandedTable(const PrintMeasure& measure, double limit, const QList<TextLine>& lines, qsizetype intro,
                qsizetype first, qsizetype end);

    void print(PrintPager& pager) const;

private:
    // A line's cells in one band, as printed.
    struct Part {
        qsizetype band = 0;
        QList<PaperLine> lines;
    };
    // One printed line of a run.
    struct RunLine {
        enum Kind : char { Gap, Heading, Row };  // Gap: the blank line between two bands
        Kind kind = Row;
        qsizetype band = 0;
        qsizetype row = -1;               // a row's line: the row's line in the text
        const PaperLine* text = nullptr;  // none: an empty line
    };
    class Run;
    class BlockFits;
    // By band: whether its heading is printed over a run.
    using Headed = std::vector<char>;
    // Where a run ends (-1: not even one row fits), or that its headings
    // would take more than half a page.
    struct Reach {
        qsizetype end = -1;
        bool headingsTooTall = false;
    };

    const Part* part(qsizetype k, qsizetype band) const;
    bool blank(qsizetype k) const { return blank_[static_cast<std::size_t>(k - first_)]; }
    // The run of rows from `s` that fits in `room` lines, ending between
    // blocks unless a block is too long for a page (`fits`). With `pager`,
    // it stops when the headings pass half a page.
    Reach runEnd(qsizetype s, qsizetype room, bool firstRun, const Headed& headed, BlockFits& fits,
                 const PrintPager* pager) const;
    void printRun(PrintPager& pager, const std::vector<RunLine>& lines, bool repeatHeadings) const;

    qsizetype first_ = 0, end_ = 0, body_ = 0;
    qsizetype bands_ = 0;
    std::vector<std::vector<Part>> parts_;    // by line from first_, by band
    std::vector<char> blank_;                 // by line from first_
    std::vector<QList<PaperLine>> headings_;  // by band
    std::vector<char> headingOnly_;           // by band: no cell among the rows
};

}  // namespace duv
