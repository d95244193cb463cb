#include "platform/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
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
    if (area.isEmpty()) return;
    const QSize size = window.frameGeometry().size();
    const int left = area.left() + static_cast<int>((area.width() - size.width()) * across);
    const int top = area.top() + static_cast<int>((area.height() - size.height()) * down);
    window.move(std::max(area.left(), left), std::max(area.top(), top));
}

void CentreOnScreen(QWidget& window) {
    window.adjustSize();
    PlaceOnScreen(window, 0.5, 0.5);
}

void PlaceAtTopCentre(QWidget& window) {
    window.adjustSize();
    PlaceOnScreen(window, 0.5, 0.0);
}

}  // namespace duv
