#pragma once
// Several station processes on one desktop (a panel started by one script):
// the settings that tell their windows apart and give each a place of its own.
//
//   DUV_STATION_NAME   a label, such as "Judge 1", that every window title of
//                      the process carries after its own title
//   DUV_STATION_PLACE  "k/n": the process is station k of n (1 <= k <= n).
//                      Its windows take the places PanelFrame gives them.
//   DUV_PANEL_FOLDER   a folder every station of the panel can write: the
//                      station screens take the places of the cascade in the
//                      order they open (see TakeCascadePlace).
// Without them the windows open as in a single process.
//
// The places: the start forms stand at the top of the screen in a staircase,
// station 1's at the top right, each further one ShelfStep lower than the
// one before and as far to the left as the screen's width allows (side by
// side where they fit), so that the left-hand part of every start form's
// title bar stays in view whichever window is in front.
// The station screens open below the lowest of those title bars, cascaded,
// each as large as leaves room for all n (never smaller than the station
// screen can be). So a station screen never covers the title bar of a start
// form that has not started its station: clicking it brings the start form to
// the front. With a panel folder each station screen takes the cascade's next
// place below those open, whichever station it is: it opens in front of them
// and below their title bars, so that every title bar shows, whatever order
// the stations are started in. Every window stands wholly inside the screen's
// available area, title bar included, wherever the area is large enough to
// hold it.

#include <optional>

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QObject;
class QWidget;

namespace duv {

struct StationPlace {
    int index = 0;  // from 0
    int count = 1;
    QString panelFolder;  // where the stations' screens hold their cascade places; none: by index
    bool operator==(const StationPlace&) const = default;
};

// How far each station screen stands from the one before, at most: a title
// bar's height.
constexpr int CascadeStep = 32;
// How far each start form stands below the one before.
constexpr int ShelfStep = 24;
// The frame a window manager puts around a window (borders, and the title bar
// at the top) as assumed for a window not yet shown, whose frame is not known.
inline const QMargins AssumedFrame{4, 30, 4, 4};

// DUV_STATION_NAME, trimmed; empty when unset.
QString StationNameFromEnvironment();

// "k/n" with 1 <= k <= n <= 16; nothing otherwise.
std::optional<StationPlace> ParseStationPlace(const QString& text);
// DUV_STATION_PLACE, with DUV_PANEL_FOLDER (trimmed) as the panel folder.
std::optional<StationPlace> StationPlaceFromEnvironment();

// The place of the cascade (0 .. count - 1) that a station screen opening now
// takes: the one after the last place held by a station screen open now, or,
// where that is past the last place, the first place free. The place is held
// by a lock file in `folder` until `holder` is destroyed (a station's process
// ends with its screen; the lock of a process that ended without removing it
// is taken over). A place whose lock file is anything but a plain file of a
// lock file's size (a named pipe, a device, a link, a huge file) counts as
// held: it is neither read nor waited on, and the next place is taken. -1
// where none is taken: no folder, a folder that cannot be written, or every
// place held.
int TakeCascadePlace(const QString& folder, int count, QObject& holder);

// Every title bar of the process shows the name after the window's own
// title ("DUV Scoring Tool — Judge 1"): the name becomes the application's
// display name, which Qt adds to each title; the windows' own titles stay as
// they are. An empty name changes nothing.
void ApplyStationName(const QString& name);

enum class PanelWindow { StartForm, StationScreen };

// The frame (title bar and borders included) of station k's window inside
// the available area `area`, for windows whose frame is `frame` thick: the
// start form of size `size`, or the station screen whose smallest size is
// `size`.
QRect PanelFrame(const QRect& area, const QMargins& frame, const StationPlace& place, PanelWindow kind,
                 const QSize& size);

// The title bar of a window with that frame.
QRect TitleBar(const QRect& windowFrame, const QMargins& frame);

// How thick the frame of a shown window is; AssumedFrame for a window not
// shown (or none).
QMargins FrameOf(const QWidget* window);

// Fits the start form (not yet shown) to its contents and moves it to its
// place on its screen (in `area`, the available area of a screen).
void PlaceStartForm(QWidget& form, const StationPlace& place);
void PlaceStartForm(QWidget& form, const StationPlace& place, const QRect& area);
// Gives the station screen (not yet shown) its place and size on its screen,
// with the frame of the station's start form (the window of the process on
// the screen before it): the place of the cascade it takes as it opens
// (TakeCascadePlace, held while the screen lives), else its station's.
void PlaceStationScreen(QWidget& screen, const StationPlace& place, const QWidget* startForm);
void PlaceStationScreen(QWidget& screen, const StationPlace& place, const QMargins& startFormFrame,
                        const QRect& area);

}  // namespace duv
