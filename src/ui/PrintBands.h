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
// column headings) and that blank line; the lines below are its rows, in
// blocks between blank lines.
//
// A band holds the columns that fit beside each other within `limit` when
// moved to the left margin; a column too wide for that on its own is a band
// by itself, in which a cell too wide goes on in the next line. The rows go
// in runs: a page holds a run of rows in each band in turn, left to right, a
// blank line between two bands, so that every part of a row stands on one
// page; a band that holds no cell of the run's rows is left out for that
// run. A run ends between blocks where a block fits on a page, and the next
// run stands a blank line below it, or starts the next page.
//
// The bands' headings, with the blank lines between them, are measured once
// for the table. Where they take at most half a page, each band of a run
// stands under its heading (a band with cells in the column headings only is
// printed with the first run). Where they take more, they are printed once
// before the rows: band after band its column-heading lines that hold a cell
// of the band, with the blank line below them (a band with none has no
// heading), a blank line between two bands' headings, and the table's title
// (the introducing line and the blank lines below it) once, at the head of
// the first; the runs go without headings. The last heading (the title where
// no band has one) stands with the first run where it fits on a page with
// the first line of rows below it. Else, where the first row's first cell
// is in its band (any band, for the title), its last line with words and the
// blank lines below it stand with the first run, which then ends before a
// row with a cell in a band before that one.
//
// A run of one row that does not fit on a page goes on over pages band by
// band. A band's heading stands on the page of its part's first line, with
// the whole part where both fit on a page; a heading over rows repeated is
// printed again over a part that goes on over a page. A heading with no rows
// below it starts a page where it does not fit on this one, and its blank
// lines at the end never start one; nor does the blank line between two
// bands or two runs.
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
        enum Kind : char { Gap, Heading, Row };  // Gap: a blank line between two bands or two runs
        Kind kind = Row;
        qsizetype band = 0;               // kTitle: a line of the title printed once
        qsizetype row = -1;               // a row's line: the row's line in the text
        const PaperLine* text = nullptr;  // none: an empty line
    };
    using Lines = std::vector<RunLine>;
    static constexpr qsizetype kTitle = -1;
    // What a run holds besides its rows.
    struct Start {
        bool headed = false;       // each band under its heading
        bool headingOnly = false;  // also the bands with cells in the column headings only
        bool gapBefore = false;    // a blank line above it
        const Lines* prefix = nullptr;  // lines over its first band (a heading printed once)
        qsizetype from = 0;        // a row with a cell in a band before this one ends it
    };
    // What of the headings printed once stands with the first run.
    struct Kept {
        Lines lines;
        bool gapBefore = false;  // a blank line between them and the headings above
        qsizetype from = 0;      // the first run's bands: the last words' band on
    };
    class Run;
    class BlockFits;

    const Part* part(qsizetype k, qsizetype band) const;
    bool blank(qsizetype k) const { return blank_[static_cast<std::size_t>(k - first_)]; }
    // The first line of the block of row k.
    qsizetype blockOf(qsizetype k) const { return blockOf_[static_cast<std::size_t>(k - first_)]; }
    // One past the last row of the run from row `s` that fits in `room`
    // lines: between blocks, or inside a block too long for a page; -1 where
    // not even one row fits.
    qsizetype runEnd(qsizetype s, const Start& start, qsizetype room, BlockFits& fits) const;
    // Prints the headings once, but for what stands with the first run.
    Kept printHeadingsOnce(PrintPager& pager) const;
    // The band of row k's first cell.
    qsizetype firstBand(qsizetype k) const;
    void printLines(PrintPager& pager, const Lines& lines, bool repeatHeadings) const;

    qsizetype first_ = 0, end_ = 0, body_ = 0;
    qsizetype bands_ = 0;
    std::vector<std::vector<Part>> parts_;    // by line from first_, by band
    std::vector<char> blank_;                 // by line from first_
    std::vector<qsizetype> blockOf_;          // by line from first_: -1 for a blank line or a heading's
    QList<PaperLine> title_;                  // the introducing lines, held once for every band
    std::vector<QList<PaperLine>> headings_;  // by band: the column headings over its rows, below the title
    std::vector<QList<PaperLine>> once_;      // by band: printed once, without lines empty in it
    std::vector<char> headingOnly_;           // by band: no cell among the rows
    qsizetype headingsAndGaps_ = 0;           // every band's heading and the blank lines between
};

}  // namespace duv
