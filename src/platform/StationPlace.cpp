#include "platform/StationPlace.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include "platform/WindowPlacement.h"

namespace duv {

namespace {

constexpr int MaxStations = 16;
// The height of a resize handle at the bottom of a window's frame, at most.
constexpr int ResizeHandle = 8;

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QString StationNameFromEnvironment() { return qEnvironmentVariable("DUV_STATION_NAME").trimmed(); }

std::optional<StationPlace> ParseStationPlace(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int k = m.captured(1).toInt();
    const int n = m.captured(2).toInt();
    if (k < 1 || n > MaxStations || k > n) return std::nullopt;
    return StationPlace{k - 1, n};
}

std::optional<StationPlace> StationPlaceFromEnvironment() {
    return ParseStationPlace(qEnvironmentVariable("DUV_STATION_PLACE"));
}

void ApplyStationName(const QString& name) {
    // Qt adds the display name after every window title on the title bars.
    if (!name.isEmpty()) QGuiApplication::setApplicationDisplayName(name);
}

QRect PanelFrame(const QRect& area, const QMargins& frame, const StationPlace& place, PanelWindow kind,
                 const QSize& size) {
    const int steps = std::max(0, place.count - 1);
    const int k = std::clamp(place.index, 0, steps);
    const QSize outer = size.grownBy(frame);
    if (kind == PanelWindow::StartForm) {
        // Side by side where they fit; else each as far right as the width
        // leaves, so that each shows the right-hand part of its title bar.
        const int across = steps > 0 ? std::clamp((area.width() - outer.width()) / steps, 0, outer.width()) : 0;
        return MovedInside(QRect(area.topLeft() + QPoint(k * across, k * ShelfStep), outer), area);
    }
    // The station screens keep below the lowest start form's title bar.
    const int shelf = steps > 0 ? steps * ShelfStep + frame.top() : 0;
    const QRect below(area.left(), area.top() + shelf, area.width(), std::max(0, area.height() - shelf));
    const auto step = [steps](int room, int least) {
        return steps > 0 ? std::clamp((room - least) / steps, 0, CascadeStep) : 0;
    };
    const int across = step(below.width(), outer.width());
    const int down = step(below.height(), outer.height());
    const QSize frameSize(std::max(outer.width(), below.width() - steps * across),
                          std::max(outer.height(), below.height() - steps * down));
    return MovedInside(QRect(below.topLeft() + QPoint(k * across, k * down), frameSize), area);
}

QRect TitleBar(const QRect& windowFrame, const QMargins& frame) {
    return QRect(windowFrame.left(), windowFrame.top(), windowFrame.width(), frame.top());
}

QMargins FrameOf(const QWidget* window) {
    if (!window || !window->isVisible()) return AssumedFrame;
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void PlaceStartForm(QWidget& form, const StationPlace& place) {
    const QRect area = AvailableArea(form);
    if (area.isEmpty()) return;
    form.adjustSize();
    // The frame's corner: the window manager puts the title bar there.
    form.move(PanelFrame(area, AssumedFrame, place, PanelWindow::StartForm, form.size()).topLeft());
}

void PlaceStationScreen(QWidget& screen, const StationPlace& place, const QWidget* startForm) {
    const QRect area = AvailableArea(startForm ? *startForm : screen);
    if (area.isEmpty()) return;
    // The start form's frame, with room at the bottom for the handle a window
    // manager may give a window that can be resized.
    QMargins frame = FrameOf(startForm);
    frame.setBottom(frame.bottom() + ResizeHandle);
    const QRect outer = PanelFrame(area, frame, place, PanelWindow::StationScreen, screen.minimumSize());
    screen.setWindowState(screen.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The window itself, inside the frame: where the window manager puts the
    // frame of a window moved before it is shown depends on whether Qt has
    // made its native window yet; the window's own place does not.
    screen.setGeometry(outer.marginsRemoved(frame));
}

}  // namespace duv
