#pragma once
// Where windows open on the screen.

class QRect;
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

// Fits the window to its contents, then centres it on the screen.
void CentreOnScreen(QWidget& window);

// Fits the window to its contents, then places it at the top edge of the
// screen, centred across.
void PlaceAtTopCentre(QWidget& window);

}  // namespace duv
