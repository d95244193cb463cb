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

// The next tab stop past x: stops every `stopTwips` from the left margin.
double NextTabStop(double xTwips, double stopTwips = HalfInchTwips);

struct PrintPiece {
    int page = 0;     // 0 = first page
    double x = 0;     // left edge of the text
    double y = 0;     // top of the line
    QString text;
};

struct PrintMetrics {
    std::function<double(const QString&)> widthTwips;  // printed width of a text
    double lineHeightTwips = 0;
    double pageHeightTwips = 0;
    double tabStopTwips = HalfInchTwips;  // the distance of the tab stops
};

// Walks the text: TAB prints the pending text and moves on to the next tab
// stop, CR prints it and ends the line (starting a new page when the line
// reaches the page height less the top margin), LF is ignored. A pending text
// left at the end is printed where the walk stands.
QList<PrintPiece> LayoutMessageText(const QString& text, const PrintMetrics& metrics);

}  // namespace duv
