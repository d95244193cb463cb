/*
 * Places top-level windows by moving their frames. ScreenArea gives the whole screen's geometry
 * for proportional placement, while PlaceBeside works in the anchor screen's available geometry.
 * PlaceSideBySide tries four places around the anchor through Beside; each is first clamped into
 * the area by MovedInside and scored by how much of the anchor it covers. Only when none is clear
 * does it move the anchor to the area's corner, and failing that it takes the least-covering
 * place.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <optional>

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace duv {

QRect ScreenArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void PlaceOnScreen(QWidget& window, double across, double down) {
    const QRect area = ScreenArea(window);
    // With no screen the window stays where it is.
    if (area.isEmpty()) return;
    const QSize size = window.frameGeometry().size();
    // Area width 1000, frame width 400, across 0.5: left = area.left() + 300; a wider frame gives
    // negative room, which the max below clamps.
    const int left = area.left() + static_cast<int>((area.width() - size.width()) * across);
    const int top = area.top() + static_cast<int>((area.height() - size.height()) * down);
    window.move(std::max(area.left(), left), std::max(area.top(), top));
}

void BringForward(QWidget& window) {
    // Only the minimised bit is cleared, so a maximised state survives.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void CentreOnScreen(QWidget& window) {
    window.adjustSize();
    PlaceOnScreen(window, 0.5, 0.5);
}

void PlaceAtTopCentre(QWidget& window) {
    window.adjustSize();
    PlaceOnScreen(window, 0.5, 0.0);
}

QRect MovedInside(QRect window, const QRect& area) {
    // Area left 0, right 999: a 300-wide window at 800 goes to min(800, 700) = 700; a 1200-wide
    // one gets min(800, -200) = -200, then max gives 0.
    window.moveLeft(std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width())));
    window.moveTop(std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height())));
    return window;
}

namespace {

qint64 Covered(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

}  // namespace

namespace {

// The window's place beside the anchor that fits whole in the area and covers
// none of the anchor, in the order right, left, below, above; or, with
// `leastCovering`, the place inside the area that covers the least.
std::optional<QPoint> Beside(const QSize& frame, const QRect& anchor, const QRect& area, bool leastCovering) {
    const QRect candidates[] = {
        QRect(QPoint(anchor.right() + 1, anchor.top()), frame),              // right
        QRect(QPoint(anchor.left() - frame.width(), anchor.top()), frame),   // left
        QRect(QPoint(anchor.left(), anchor.bottom() + 1), frame),            // below
        QRect(QPoint(anchor.left(), anchor.top() - frame.height()), frame),  // above
    };
    std::optional<QPoint> best;
    qint64 bestCovered = 0;
    for (const QRect& c : candidates) {
        const QRect placed = MovedInside(c, area);
        const qint64 covered = Covered(placed, anchor);
        // The first clear candidate wins, in the array's order.
        if (covered == 0 && area.contains(placed)) return placed.topLeft();
        // With a strict less-than, ties keep the earlier candidate.
        if (leastCovering && (!best || covered < bestCovered)) {
            best = placed.topLeft();
            bestCovered = covered;
        }
    }
    return best;
}

}  // namespace

SideBySide PlaceSideBySide(const QSize& frame, const QRect& anchor, const QRect& area) {
    if (const auto at = Beside(frame, anchor, area, false)) return {*at, anchor.topLeft()};
    // The anchor's size at the area's corner; MovedInside only changes this where the anchor is
    // larger than the area.
    const QRect moved = MovedInside(QRect(area.topLeft(), anchor.size()), area);
    if (const auto at = Beside(frame, moved, area, false)) return {*at, moved.topLeft()};
    // With leastCovering the first candidate always sets best, so the optional holds a value here.
    return {*Beside(frame, anchor, area, true), anchor.topLeft()};
}

void PlaceBeside(QWidget& window, QWidget& anchor) {
    const QScreen* screen = anchor.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect anchorFrame = anchor.frameGeometry();
    // Frame size minus inner size: the anchor's borders and title bar, assumed for the window too.
    const QSize margins = anchorFrame.size() - anchor.size();
    const SideBySide places = PlaceSideBySide(window.size() + margins, anchorFrame, screen->availableGeometry());
    if (places.anchor != anchorFrame.topLeft()) anchor.move(places.anchor);
    window.move(places.window);
}

}  // namespace duv
