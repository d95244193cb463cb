#include "platform/StationPlace.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace duv {

namespace {

constexpr int MaxStations = 16;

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

QPoint StartFormPosition(const QSize& frame, const QRect& area, const StationPlace& place) {
    const int columns = std::max(1, area.width() / std::max(1, frame.width()));
    const int rows = std::max(1, area.height() / std::max(1, frame.height()));
    const int cells = columns * rows;
    const int cell = place.index % cells;
    const int layer = place.index / cells;  // cascaded over the full rows
    QPoint at(area.left() + (cell % columns) * frame.width() + layer * CascadeStep,
              area.top() + (cell / columns) * frame.height() + layer * CascadeStep);
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    return at;
}

QRect StationScreenFrame(const QRect& area, const StationPlace& place) {
    const int steps = std::max(0, place.count - 1);
    const QSize size(std::max(1, area.width() - steps * CascadeStep), std::max(1, area.height() - steps * CascadeStep));
    return QRect(area.topLeft() + QPoint(place.index, place.index) * CascadeStep, size);
}

void PlaceStartForm(QWidget& form, const StationPlace& place) {
    const QRect area = AvailableArea(form);
    if (area.isEmpty()) return;
    form.adjustSize();
    form.move(StartFormPosition(form.size() + FrameAllowance, area, place));
}

void PlaceStationScreen(QWidget& screen, const StationPlace& place) {
    const QRect area = AvailableArea(screen);
    if (area.isEmpty()) return;
    const QRect frame = StationScreenFrame(area, place);
    screen.setWindowState(screen.windowState() & ~Qt::WindowMaximized);
    screen.resize(frame.size() - FrameAllowance);
    screen.move(frame.topLeft());
    screen.show();
}

}  // namespace duv
