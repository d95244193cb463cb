#include "platform/StationPlace.h"

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include "model/FileIO.h"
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
    return StationPlace{k - 1, n, {}};
}

std::optional<StationPlace> StationPlaceFromEnvironment() {
    std::optional<StationPlace> place = ParseStationPlace(qEnvironmentVariable("DUV_STATION_PLACE"));
    if (place) place->panelFolder = qEnvironmentVariable("DUV_PANEL_FOLDER").trimmed();
    return place;
}

namespace {

// Holds a cascade place for as long as its owner lives.
class HeldPlace : public QObject {
public:
    HeldPlace(std::unique_ptr<QLockFile> lock, QObject& owner) : QObject(&owner), lock_(std::move(lock)) {}

private:
    std::unique_ptr<QLockFile> lock_;
};

QString LockName(int place) { return QStringLiteral("station-screen-%1.lock").arg(place + 1); }

// The most a lock file of ours holds: a process number, the program's name
// and the machine's, a line each.
constexpr qint64 MaxLockFileBytes = 4096;

// Whether the lock may look at what stands at path: nothing, or a plain file
// (a link is none) no longer than a lock file is. The lock opens a lock file
// that stands there and reads it line by line to see whether its process has
// ended; a named pipe would hold that open for ever, a device or a huge file
// would be read without end.
bool LockMayReadAt(const QString& path) {
    QFile file;
    switch (OpenPlainFile(path, file, nullptr, Links::AsTheyStand)) {
    case PlainFileStatus::Missing: return true;
    case PlainFileStatus::Opened: return file.size() <= MaxLockFileBytes;
    default: return false;
    }
}

// Whether the place's lock may be tried: its lock file and the one the lock
// takes for a moment to remove a stale lock file ("<name>.rmlock"). Where
// either is anything else, the place counts as held and is never tried.
bool MayTryPlace(const QDir& folder, int place) {
    const QString path = folder.filePath(LockName(place));
    return LockMayReadAt(path) && LockMayReadAt(path + QStringLiteral(".rmlock"));
}

std::unique_ptr<QLockFile> PlaceLock(const QDir& folder, int place) {
    auto lock = std::make_unique<QLockFile>(folder.filePath(LockName(place)));
    // Held for as long as the station runs: only a lock whose process has
    // ended is stale, however old.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

int TakeCascadePlace(const QString& folder, int count, QObject& holder) {
    if (folder.isEmpty() || count < 1 || count > MaxStations) return -1;
    const QDir dir(folder);
    if (!dir.exists()) return -1;
    // The last place held now: a place is free where it has no lock file, or
    // one whose process has ended (its lock can be taken).
    int last = -1;
    for (int k = count - 1; k >= 0 && last < 0; --k) {
        if (!MayTryPlace(dir, k)) {
            last = k;
            break;
        }
        if (!QFileInfo::exists(dir.filePath(LockName(k)))) continue;
        const std::unique_ptr<QLockFile> probe = PlaceLock(dir, k);
        if (probe->tryLock(0)) continue;  // free (released again here)
        if (probe->error() != QLockFile::LockFailedError) return -1;
        last = k;
    }
    // The next place after it, else the first free one.
    for (int step = 1; step <= count; ++step) {
        const int k = (last + step) % count;
        if (!MayTryPlace(dir, k)) continue;
        std::unique_ptr<QLockFile> lock = PlaceLock(dir, k);
        if (!lock->tryLock(0)) continue;
        new HeldPlace(std::move(lock), holder);
        return k;
    }
    return -1;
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
        // Side by side where they fit; else each lower one further left, as
        // far as the width leaves, so that each shows the left-hand part of
        // its title bar: the part a user drags, where the window manager's
        // buttons are not.
        const int across = steps > 0 ? std::clamp((area.width() - outer.width()) / steps, 0, outer.width()) : 0;
        return MovedInside(QRect(area.topLeft() + QPoint((steps - k) * across, k * ShelfStep), outer), area);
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

void PlaceStartForm(QWidget& form, const StationPlace& place) { PlaceStartForm(form, place, AvailableArea(form)); }

void PlaceStartForm(QWidget& form, const StationPlace& place, const QRect& area) {
    if (area.isEmpty()) return;
    form.adjustSize();
    // The frame's corner: the window manager puts the title bar there.
    form.move(PanelFrame(area, AssumedFrame, place, PanelWindow::StartForm, form.size()).topLeft());
}

void PlaceStationScreen(QWidget& screen, const StationPlace& place, const QWidget* startForm) {
    PlaceStationScreen(screen, place, FrameOf(startForm), AvailableArea(startForm ? *startForm : screen));
}

void PlaceStationScreen(QWidget& screen, const StationPlace& place, const QMargins& startFormFrame,
                        const QRect& area) {
    if (area.isEmpty()) return;
    // The start form's frame, with room at the bottom for the handle a window
    // manager may give a window that can be resized.
    QMargins frame = startFormFrame;
    frame.setBottom(frame.bottom() + ResizeHandle);
    StationPlace at = place;
    if (const int taken = TakeCascadePlace(place.panelFolder, place.count, screen); taken >= 0) at.index = taken;
    const QRect outer = PanelFrame(area, frame, at, PanelWindow::StationScreen, screen.minimumSize());
    screen.setWindowState(screen.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // The window itself, inside the frame: where the window manager puts the
    // frame of a window moved before it is shown depends on whether Qt has
    // made its native window yet; the window's own place does not.
    screen.setGeometry(outer.marginsRemoved(frame));
}

}  // namespace duv
