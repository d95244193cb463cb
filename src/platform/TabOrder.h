#pragma once
// Tab order that follows what the user sees.

#include <QList>

class QWidget;

namespace duv {

// The window's controls in the order they are laid out: a layout is read as
// it nests (boxes one after the other, grids row by row, left to right); the
// children of a widget without a layout, and any a layout does not hold, are
// read by place (see ReadsBefore); a frame is read whole, from the inside,
// where it stands. Hidden controls keep their place for when they show.
QList<QWidget*> LayoutTabStops(QWidget& window);

// Makes Tab visit the window's controls in the order LayoutTabStops gives.
// Call it once the window's controls are built and placed.
void TabOrderFollowsLayout(QWidget& window);

// Reading order of two places in one window: a comes first when its top is
// clearly above b's (by half the lower of the two heights or more), or when
// they stand on one row and a is left of b.
struct Place {
    int left;
    int top;
    int height;
};
bool ReadsBefore(const Place& a, const Place& b);

}  // namespace duv
