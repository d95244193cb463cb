#pragma once
// Several station processes on one desktop (a panel started by one script):
// the settings that tell their windows apart and give each a place of its own.
//
//   DUV_STATION_NAME   a label, such as "Judge 1", that every window title of
//                      the process carries after its own title
//   DUV_STATION_PLACE  "k/n": the process is station k of n (1 <= k <= n).
//                      Its start form stands beside the others (in rows where
//                      they fit, cascaded where they do not), and its station
//                      screen opens cascaded, k steps in, rather than maximised
//                      over the others.
// Without them the windows open as in a single process.

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace duv {

struct StationPlace {
    int index = 0;  // from 0
    int count = 1;
    bool operator==(const StationPlace&) const = default;
};

// How far each cascaded window stands from the one before: a title bar's height.
constexpr int CascadeStep = 32;
// Room a window manager takes around a window (borders and title bar), for a
// window that is not yet shown.
inline const QSize FrameAllowance{10, 34};

// DUV_STATION_NAME, trimmed; empty when unset.
QString StationNameFromEnvironment();

// "k/n" with 1 <= k <= n <= 16; nothing otherwise.
std::optional<StationPlace> ParseStationPlace(const QString& text);
std::optional<StationPlace> StationPlaceFromEnvironment();

// Every title bar of the process shows the name after the window's own
// title ("DUV Scoring Tool — Judge 1"): the name becomes the application's
// display name, which Qt adds to each title; the windows' own titles stay as
// they are. An empty name changes nothing.
void ApplyStationName(const QString& name);

// The top-left corner of station k's start form (frame size `frame`) inside
// `area`: side by side in rows while they fit, then cascaded over them.
QPoint StartFormPosition(const QSize& frame, const QRect& area, const StationPlace& place);

// The frame of station k's station screen inside `area`: cascaded by
// CascadeStep, each as large as leaves room for all n.
QRect StationScreenFrame(const QRect& area, const StationPlace& place);

// Moves the start form (not yet shown) to its place on its screen.
void PlaceStartForm(QWidget& form, const StationPlace& place);
// Shows the station screen in its place instead of maximised.
void PlaceStationScreen(QWidget& screen, const StationPlace& place);

}  // namespace duv
