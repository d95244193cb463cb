#pragma once
// The Message Center's text as the printed layout sees it: lines of pieces at
// their unscaled places on the paper, how far a piece reaches when printed,
// pieces moved apart where the printer's font would run them together, and a
// line too wide cut into lines that fit. Plain computation, no widgets.

#include <QList>
#include <QString>
#include <QStringView>

#include "ui/MessagePrintLayout.h"

namespace duv {

// A text printed in one piece, at its place on an unscaled line (twips from
// the paper's left edge).
struct PrintRun {
    double x = 0;
    QString text;
};

// One line as it stands on the paper: its pieces, left to right.
using PaperLine = QList<PrintRun>;

// One line of the text, CR to CR, with its pieces where the text box's tab
// stops put them: before it is wrapped, scaled or cut into bands.
struct TextLine {
    PaperLine runs;
    bool tabbed = false;  // holds a TAB
};

// Positions come from sums of measured widths; this much is still a fit.
constexpr double PrintFitSlack = 1e-6;

bool AllBlank(QStringView s);

// A line with nothing to print and no TAB.
bool IsBlankLine(const TextLine& line);

class PrintMeasure {
public:
    explicit PrintMeasure(const PrintMetrics& metrics);

    // TAB ends the pending piece and moves on to the next tab stop, CR ends
    // the line, LF is ignored.
    QList<TextLine> lines(const QString& text) const;

    // How far a text starting at x reaches on paper, as the text box or the
    // printer measures it, whichever is wider (its trailing blanks print
    // nothing, and blanks alone reach nowhere: the left margin).
    double reach(double x, QStringView text) const;
    double reach(const PaperLine& runs) const;

    // Moves the pieces of the lines [first, end) to the right where a piece
    // would start before the printed end of the piece before it on its line
    // plus a blank. The lines are one table: a column (the pieces that start
    // at one x) moves as a whole, and every column right of it at least as
    // far, so the columns keep their order and stay aligned.
    void spaceColumns(QList<TextLine>& lines, qsizetype first, qsizetype end) const;

    // The line cut into lines that each end before `limit`: at the last
    // blank or TAB whose text before it fits, else where a character no
    // longer fits (at least one character a line). The first keeps its
    // place; what follows a cut goes on from the left margin, its blanks at
    // the cut not printed, keeping its place relative to its first character.
    // A line whose text only starts past the limit starts at the left margin,
    // and so does one whose blanks before its text reach past it (the blanks
    // not printed). An empty line is one empty line. Takes time that grows
    // with the length of the line.
    QList<PaperLine> wrap(const PaperLine& runs, double limit) const;

private:
    double width(QStringView text) const;
    // The most characters of `text` from x that reach no further than
    // `limit`; text.size() when all of it fits.
    qsizetype fitting(double x, QStringView text, double limit) const;

    const PrintMetrics& m_;
    double blank_ = 0;  // a blank's printed width
};

}  // namespace duv
