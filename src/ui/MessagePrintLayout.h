#pragma once
// Where each piece of the Message Center's text goes on the printed pages.
// Positions are in twips (1/1440 inch) from the paper's top left corner.
// Plain computation, no widgets: the window measures and paints.

#include <functional>

#include <QList>
#include <QString>

namespace duv {

constexpr double PrintLeftMarginTwips = 1080;  // 0.75 inch
constexpr double PrintTopMarginTwips = 900;    // 0.625 inch
// Tab stops half an inch apart: what a layout takes unless told otherwise.
constexpr double HalfInchTwips = 720;
// The smallest a job's type is made to fit a table to the paper: an 8-point
// screen font prints at about 5 points. A table wider still is printed in
// bands of whole columns.
constexpr double MinimumPrintScale = 0.6;

// The next tab stop past x: stops every `stopTwips` from the left margin.
double NextTabStop(double xTwips, double stopTwips = HalfInchTwips);

struct PrintPiece {
    int page = 0;     // 0 = first page
    double x = 0;     // left edge of the text
    double y = 0;     // top of the line
    QString text;
};

struct PrintMetrics {
    // The width of a text as the text box measures it, which places the
    // pieces and the tab stops as on the screen.
    std::function<double(const QString&)> widthTwips;
    // How far a text reaches when it is printed at full size (none: as far
    // as widthTwips says).
    std::function<double(const QString&)> printedWidthTwips;
    double lineHeightTwips = 0;
    double pageHeightTwips = 0;
    double tabStopTwips = HalfInchTwips;  // the distance of the tab stops
    // Where the printable width ends, from the paper's left edge (0: no end).
    double rightEdgeTwips = 0;
};

// A print job laid out: its type is printed at `scale` times the full size
// about the top left margin, and the pieces stand where they are printed.
struct PrintJob {
    double scale = 1;
    QList<PrintPiece> pieces;
};

// Walks the text: TAB prints the pending text and moves on to the next tab
// stop, CR prints it and ends the line (starting a new page when the line
// reaches the page height less the top margin), LF is ignored. A pending text
// left at the end is printed where the walk stands.
//
// A table is two or more lines that hold a TAB, a single blank line allowed
// between two of them (as between the rows of a report); a line with text
// and no TAB, or two blank lines, end it. Its cells are the texts between its
// TABs, and a column is the cells that start at one x (one tab stop). Its
// heading is the line with text and no TAB that introduces it (only blank
// lines between) and, when the table holds a blank line, its own lines down
// to the first one (a report's column headings); the lines below are its
// rows, in blocks between blank lines.
//
// On paper no piece starts before the printed end of the piece before it on
// its line plus a blank: where the printer's font is wider than the text
// box's, the pieces move to the right, a table's by whole columns (and every
// column right of one that moves at least as far), so its columns stay
// aligned.
//
// Nothing is printed past the right edge. When a table reaches past it, the
// whole job is scaled down, every page alike, until the widest table line
// fits, but not below MinimumPrintScale. A line that is no table's and still
// too wide (one with a TAB among lines without) continues on the next line
// from the left margin, at its last blank or TAB that fits (the blanks there
// are not printed), or where a character no longer fits; what follows keeps
// its place relative to the break. Laying out a line takes time that grows
// with its length.
//
// A table still too wide at the smallest type is printed in bands of whole
// columns that go over, then down: a page holds a run of the table's rows in
// each band in turn, each band under its own heading, so every part of a row
// stands on one page. Where the bands' headings would take more than half a
// page, they are printed once, band after band, before the rows, the
// introducing line once, over the first, and the runs fill their pages
// without them, so the paper grows with the text, never with its rows or
// its bands times its heading (BandedTable says how). A table that fits is
// printed as it stands.
PrintJob LayoutMessageText(const QString& text, const PrintMetrics& metrics);

}  // namespace duv
