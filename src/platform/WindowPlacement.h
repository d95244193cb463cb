#pragma once
// Where windows open on the screen.

#include <QPoint>

class QRect;
class QSize;
class QWidget;

namespace duv {

// The geometry of the screen the window is on (the primary screen for a
// window not yet shown); empty without a screen.
QRect ScreenArea(const QWidget& window);

// Moves the window (its frame) so that the room left and right of it divides
// as `across` : 1 - `across`, and above and below as `down` : 1 - `down`. A
// window larger than the screen keeps its top-left corner (and so its title
// bar) on the screen. Keeps the window's size.
void PlaceOnScreen(QWidget& window, double across, double down);

// Shows a top-level window as the program brings one up: restored from
// minimised (a maximised window stays maximised), on top of the others and
// active.
void BringForward(QWidget& window);

// Fits the window to its contents, then centres it on the screen.
void CentreOnScreen(QWidget& window);

// Fits the window to its contents, then places it at the top edge of the
// screen, centred across.
void PlaceAtTopCentre(QWidget& window);

// The window moved inside the area as far as it can be: where it is larger
// than the area its top-left corner (and so its title bar) stays inside.
QRect MovedInside(QRect window, const QRect& area);

// Where a window and the window it goes beside (the anchor) stand: frames'
// top-left corners.
struct SideBySide {
    QPoint window;
    QPoint anchor;
    bool operator==(const SideBySide&) const = default;
};

// Places a window of the frame size `frame` beside the anchor's frame inside
// `area`: right of it, else left of it, else below, else above, whichever
// first fits whole in the area without covering the anchor. Where none does,
// the anchor moves to the area's top-left corner when that makes room;
// otherwise the anchor stays and the window takes the place inside the area
// that covers the least of it.
SideBySide PlaceSideBySide(const QSize& frame, const QRect& anchor, const QRect& area);

// Moves the window (not yet shown) beside the anchor on the anchor's screen,
// and the anchor where it must make room, as PlaceSideBySide says. The
// window's frame is taken to be as thick as the anchor's.
void PlaceBeside(QWidget& window, QWidget& anchor);

}  // namespace duv
