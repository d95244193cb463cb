// Station processes of one panel on one desktop: the place setting read, the
// name on every title bar, and what the users of a panel see as its stations
// start, in every order: the start forms and station screens placed the way
// the program places them, framed as the window manager frames them and
// stacked as they open, each inside the screen's free area with its title
// bar, each station screen large enough to use, and every title bar with a
// stretch to click that no window in front of it covers.

#include "platform/StationPlace.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace duv {

namespace {

TEST(StationPlaceTest, ReadsKOfNAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<StationPlace> want;
    };
    const Case cases[] = {
        {"1/4", StationPlace{0, 4, {}}}, {"4/4", StationPlace{3, 4, {}}}, {" 2 / 3 ", StationPlace{1, 3, {}}},
        {"1/1", StationPlace{0, 1, {}}}, {"16/16", StationPlace{15, 16, {}}},
        {"0/4", std::nullopt},           {"5/4", std::nullopt},           {"1/17", std::nullopt},
        {"3", std::nullopt},             {"a/b", std::nullopt},           {"", std::nullopt},
        {"-1/4", std::nullopt},          {"1/4x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseStationPlace(QLatin1String(c.text)), c.want) << c.text;
}

// The start form as it lays itself out, and the smallest the station screen
// can be (both without frames).
const QSize StartFormSize(658, 405);
const QSize StationSmallest(1234, 772);

// A window manager: the frame of a window of fixed size, of one that can be
// resized (with a handle at the bottom), and how much of a title bar its
// buttons take: the window menu's at the left end, the others at the right.
struct WindowManager {
    QMargins fixed;
    QMargins resizable;
    int menu;
    int buttons;
};
// The one the panel was tried on: borders of 1, a title bar of 20, the menu
// in 20 pixels, three buttons in 50.
const WindowManager Tried{{1, 20, 1, 1}, {1, 20, 1, 5}, 20, 50};
// One with heavier frames and the large buttons of other desktops.
const WindowManager Heavy{{4, 30, 4, 4}, {4, 30, 4, 8}, 32, 140};

// A stretch of a title bar a user can click: this wide and high (or the
// whole bar's height where it is lower), beside the buttons.
constexpr int ReachableWidth = 100;
constexpr int ReachableHeight = 10;

// A window as the user sees it: its frame, and the title bar at its top.
struct Seen {
    QRect frame;
    const WindowManager* wm;
    QMargins margins;
    QRect titleBar() const { return TitleBar(frame, margins); }
};

// Whether some stretch of the window's title bar, beside its buttons, lies
// clear of every window in front of it.
bool Reachable(const Seen& w, const std::vector<QRect>& inFront) {
    const QRect bar = w.titleBar().adjusted(w.wm->menu, 0, -w.wm->buttons, 0);
    QRegion clear(bar);
    for (const QRect& o : inFront) clear -= QRegion(o);
    const int high = std::min(ReachableHeight, bar.height());
    return std::any_of(clear.begin(), clear.end(),
                       [&](const QRect& r) { return r.width() >= ReachableWidth && r.height() >= high; });
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// One panel on one desktop: a process per station, each with its start form
// placed as the program places it, and the station screens placed as they
// open, with a panel folder of their own.
class PanelDesktop {
public:
    PanelDesktop(const QRect& area, const WindowManager& wm, int stations) : area_(area), wm_(wm), n_(stations) {
        for (int k = 0; k < n_; ++k) {
            auto form = std::make_unique<QWidget>();
            form->setFixedSize(StartFormSize);
            PlaceStartForm(*form, place(k), area_);
            startForms_.push_back(std::move(form));
        }
    }

    StationPlace place(int k) const { return {k, n_, folder_.path()}; }

    // Station k presses "Judge an Event": its screen opens in front of every
    // window, its start form goes.
    QWidget& open(int k) {
        auto screen = std::make_unique<QWidget>();
        screen->setMinimumSize(StationSmallest);
        screen->setWindowState(Qt::WindowMaximized);
        // The start form's frame as the window manager drew it.
        PlaceStationScreen(*screen, place(k), wm_.fixed, area_);
        stations_.push_back({k, std::move(screen)});
        startForms_[static_cast<std::size_t>(k)].reset();
        return *stations_.back().screen;
    }
    void close(int k) {
        std::erase_if(stations_, [k](const Station& s) { return s.index == k; });
    }

    Seen startForm(int k) const {
        const QWidget& form = *startForms_[static_cast<std::size_t>(k)];
        // The window manager puts the frame's corner where the form was moved.
        return {QRect(form.pos(), form.size().grownBy(wm_.fixed)), &wm_, wm_.fixed};
    }
    std::vector<int> waiting() const {
        std::vector<int> k;
        for (int i = 0; i < n_; ++i)
            if (startForms_[static_cast<std::size_t>(i)]) k.push_back(i);
        return k;
    }
    // The station screens open, from the back to the front.
    std::vector<Seen> stationScreens() const {
        std::vector<Seen> seen;
        for (const Station& s : stations_)
            seen.push_back({s.screen->geometry().marginsAdded(wm_.resizable), &wm_, wm_.resizable});
        return seen;
    }

private:
    struct Station {
        int index;
        std::unique_ptr<QWidget> screen;
    };
    QRect area_;
    WindowManager wm_;
    int n_;
    QTemporaryDir folder_;
    std::vector<std::unique_ptr<QWidget>> startForms_;
    std::vector<Station> stations_;
};

struct DesktopCase {
    std::string name;
    QRect area;  // the screen's free area
    const WindowManager* wm;
    int judges;  // with one caller
};
void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.name; }

std::vector<DesktopCase> DesktopCases() {
    struct Screen {
        const char* name;
        QRect area;
        const WindowManager* wm;
    };
    const Screen screens[] = {
        {"Wide1600x1000", QRect(0, 0, 1600, 1000), &Tried},
        {"Tall1280x1024", QRect(0, 0, 1280, 1024), &Tried},
        {"Wide1600x1000BelowATopBar", QRect(0, 40, 1600, 960), &Tried},
        {"Wide1600x1000HeavyFrames", QRect(0, 0, 1600, 1000), &Heavy},
        {"Tall1280x1024HeavyFrames", QRect(0, 0, 1280, 1024), &Heavy},
    };
    std::vector<DesktopCase> cases;
    for (const Screen& s : screens)
        for (int judges = 1; judges <= 4; ++judges)
            cases.push_back({std::string(s.name) + "_CallerAnd" + std::to_string(judges), s.area, s.wm, judges});
    return cases;
}

class PanelDesktopTest : public ::testing::TestWithParam<DesktopCase> {
protected:
    // Every window open inside the free area, title bar included; station
    // screens at least as large as they can be.
    void expectInside(const PanelDesktop& panel) const {
        const DesktopCase& c = GetParam();
        for (int k : panel.waiting()) EXPECT_TRUE(c.area.contains(panel.startForm(k).frame)) << "start form " << k;
        for (const Seen& s : panel.stationScreens()) {
            EXPECT_TRUE(c.area.contains(s.frame)) << Text(s.frame);
            EXPECT_GE(s.frame.width(), StationSmallest.width() + c.wm->resizable.left() + c.wm->resizable.right());
            EXPECT_GE(s.frame.height(), StationSmallest.height() + c.wm->resizable.top() + c.wm->resizable.bottom());
        }
    }

    // Every title bar can be clicked. The start forms came up together, in
    // any order: each one's bar clears all the others, and every station
    // screen, which opened in front of them. Each station screen opened in
    // front of those before it. `inFront`: a start form the user brought to
    // the front over everything, or -1.
    void expectReachable(const PanelDesktop& panel, int inFront) const {
        const std::vector<Seen> screens = panel.stationScreens();
        std::vector<QRect> screenFrames;
        for (const Seen& s : screens) screenFrames.push_back(s.frame);
        for (int k : panel.waiting()) {
            std::vector<QRect> others = screenFrames;
            for (int j : panel.waiting())
                if (j != k) others.push_back(panel.startForm(j).frame);
            EXPECT_TRUE(Reachable(panel.startForm(k), others)) << "start form " << k;
        }
        for (std::size_t i = 0; i < screens.size(); ++i) {
            std::vector<QRect> above(screenFrames.begin() + static_cast<std::ptrdiff_t>(i) + 1, screenFrames.end());
            if (inFront >= 0) above.push_back(panel.startForm(inFront).frame);
            EXPECT_TRUE(Reachable(screens[i], above)) << "station screen opened " << i + 1 << ". at "
                                                       << Text(screens[i].frame);
        }
    }
};

// The stations start in every order: after each start, and while the next
// station's start form is brought to the front to start it, every window is
// inside the area and every title bar can be clicked.
TEST_P(PanelDesktopTest, EveryTitleBarStaysWithinReachWhateverOrderTheStationsStartIn) {
    const DesktopCase& c = GetParam();
    const int n = c.judges + 1;
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    do {
        std::string named = "started in the order";
        for (int k : order) named += " " + std::to_string(k);
        SCOPED_TRACE(named);
        PanelDesktop panel(c.area, *c.wm, n);
        expectInside(panel);
        expectReachable(panel, -1);
        for (int k : order) {
            SCOPED_TRACE("station " + std::to_string(k) + " starting");
            expectReachable(panel, k);
            panel.open(k);
            expectInside(panel);
            expectReachable(panel, -1);
        }
    } while (std::next_permutation(order.begin(), order.end()) && !HasFailure());
}

INSTANTIATE_TEST_SUITE_P(Desktops, PanelDesktopTest, ::testing::ValuesIn(DesktopCases()),
                         [](const ::testing::TestParamInfo<DesktopCase>& info) { return info.param.name; });

// Worked out by hand on the desktop tried. Start forms: 666 x 439 with the
// frame assumed before they show, the caller's at the right, each judge's 24
// lower and further left; as the desktop frames them, 660 x 426. Station
// screens: below the last start form's title bar (96 + 20 = 116), with frames
// of 1 + 20 + 1 and 1 + 8 for a handle, so that the smallest is 1236 x 801;
// each takes the next step as it opens.
struct HandWorked {
    const char* name;
    QRect area;
    std::vector<QPoint> startForms;  // the frames' corners, caller first
    std::vector<int> order;          // the stations as they start
    std::vector<QRect> screens;      // the windows, in that order
};

const HandWorked HandWorkedCases[] = {
    // 1600 x 1000, the judges first and the caller last: start forms
    // (1600 - 666) / 4 = 233 apart; 884 high below them leaves 4 steps of 20,
    // across 4 steps of 32: frames 1472 x 804, windows 1470 x 775.
    {"JudgesFirstThenTheCallerOnAWideScreen",
     QRect(0, 0, 1600, 1000),
     {{932, 0}, {699, 24}, {466, 48}, {233, 72}, {0, 96}},
     {1, 2, 3, 4, 0},
     {QRect(1, 136, 1470, 775), QRect(33, 156, 1470, 775), QRect(65, 176, 1470, 775), QRect(97, 196, 1470, 775),
      QRect(129, 216, 1470, 775)}},
    // 1280 x 1024, the caller first, the judges out of order: start forms
    // 153 apart; the station screens as small as they can be (1280 - 1236 =
    // 44 across: steps of 11), 908 high below the start forms: steps of 26.
    {"TheCallerFirstOnATallScreen",
     QRect(0, 0, 1280, 1024),
     {{612, 0}, {459, 24}, {306, 48}, {153, 72}, {0, 96}},
     {0, 3, 1, 4, 2},
     {QRect(1, 136, 1234, 775), QRect(12, 162, 1234, 775), QRect(23, 188, 1234, 775), QRect(34, 214, 1234, 775),
      QRect(45, 240, 1234, 775)}},
};

TEST(PanelPlaces, FramesWorkedOutByHand) {
    for (const HandWorked& c : HandWorkedCases) {
        SCOPED_TRACE(c.name);
        PanelDesktop panel(c.area, Tried, 5);
        for (std::size_t k = 0; k < c.startForms.size(); ++k)
            EXPECT_EQ(panel.startForm(static_cast<int>(k)).frame, QRect(c.startForms[k], QSize(660, 426))) << k;
        std::vector<QRect> got;
        for (int k : c.order) got.push_back(panel.open(k).geometry());
        EXPECT_EQ(got, c.screens);
    }
}

// A station screen holds its place while it is open. One that opens after
// another closed takes the place after the last one held, else the first
// free place; where every place is held it takes its station's own.
TEST(PanelPlaces, AScreenTakesThePlaceAfterTheLastOneHeld) {
    PanelDesktop panel(QRect(0, 0, 1600, 1000), Tried, 3);
    const auto top = [&](int k) { return panel.open(k).geometry().top(); };
    // Below 2 x 24 + 20 = 68, 932 high: places 0, 1, 2 are windows at 88,
    // 120 and 152 from the top.
    EXPECT_EQ(top(2), 88);
    EXPECT_EQ(top(0), 120);
    panel.close(0);  // place 1 free
    EXPECT_EQ(top(1), 120);
    panel.close(2);  // place 0 free, place 1 the last held
    EXPECT_EQ(top(2), 152);
    QObject holder;
    EXPECT_EQ(TakeCascadePlace(panel.place(0).panelFolder, 3, holder), 0);
    EXPECT_EQ(TakeCascadePlace(panel.place(0).panelFolder, 3, holder), -1) << "every place held";
    EXPECT_EQ(TakeCascadePlace(QString(), 3, holder), -1) << "no folder";
    EXPECT_EQ(TakeCascadePlace(panel.place(0).panelFolder + "/none", 3, holder), -1) << "no such folder";
}

// A place whose process ended without giving it back is free again.
TEST(PanelPlaces, ThePlaceOfAProcessThatEndedIsTakenOver) {
    QTemporaryDir folder;
    const QString path = folder.filePath("station-screen-1.lock");
    // A lock as this process writes it, given the number of a process that
    // has ended.
    QByteArray lines;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lines = file.readAll();
    }
    QProcess ended;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const qsizetype eol = lines.indexOf('\n');
    ASSERT_GT(eol, 0);
    lines.replace(0, eol, QByteArray::number(pid));
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(lines);
    stale.close();

    auto holder = std::make_unique<QObject>();
    EXPECT_EQ(TakeCascadePlace(folder.path(), 2, *holder), 0);
    QObject other;
    EXPECT_EQ(TakeCascadePlace(folder.path(), 2, other), 1);
    holder.reset();  // the screen closes: its place is free
    EXPECT_FALSE(QFile::exists(path));
}

// Without a panel folder a station screen takes its own station's place.
TEST(PanelPlaces, WithoutAPanelFolderEachScreenTakesItsStationsPlace) {
    QWidget screen;
    screen.setMinimumSize(StationSmallest);
    PlaceStationScreen(screen, {2, 5, {}}, Tried.fixed, QRect(0, 0, 1600, 1000));
    EXPECT_EQ(screen.geometry(), QRect(65, 176, 1470, 775));
}

// A station alone takes the whole area, as maximised; its start form stands
// at the top left corner.
TEST(PanelPlaces, AloneTheStationScreenTakesTheWholeArea) {
    const QRect area(0, 20, 1600, 980);
    QWidget form;
    form.setFixedSize(StartFormSize);
    PlaceStartForm(form, {0, 1, {}}, area);
    EXPECT_EQ(form.pos(), QPoint(0, 20));
    QWidget screen;
    screen.setMinimumSize(StationSmallest);
    PlaceStationScreen(screen, {0, 1, {}}, Tried.fixed, area);
    EXPECT_EQ(screen.geometry(), QRect(1, 40, 1598, 951));
}

// On a screen too small for a window the window keeps its corner, and so its
// title bar, on the screen.
TEST(PanelPlaces, AWindowLargerThanTheAreaKeepsItsTitleBarOnIt) {
    const QRect area(0, 0, 1024, 600);
    for (int k = 0; k < 3; ++k) {
        QWidget screen;
        screen.setMinimumSize(StationSmallest);
        PlaceStationScreen(screen, {k, 3, {}}, Tried.fixed, area);
        EXPECT_EQ(screen.geometry().topLeft(), QPoint(1, 20)) << k;
    }
}

// On the screen: the station screen takes its place before it is shown, no
// longer maximised, with the frame of its start form on the screen; a window
// not shown has the assumed frame.
TEST(PanelPlaces, TheStationScreenTakesItsPlaceBeforeItIsShown) {
    QWidget startForm;
    startForm.resize(StartFormSize);
    startForm.show();
    EXPECT_EQ(FrameOf(nullptr), AssumedFrame);
    QWidget hidden;
    EXPECT_EQ(FrameOf(&hidden), AssumedFrame);

    QWidget screen;
    screen.setMinimumSize(300, 200);
    screen.setWindowState(Qt::WindowMaximized);
    PlaceStationScreen(screen, {2, 3, {}}, &startForm);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.windowState() & Qt::WindowMaximized);
    // The last of three, in the screen's bottom right corner, with room for a
    // handle of 8 below it.
    const QRect area = startForm.screen()->availableGeometry();
    const QMargins frame = FrameOf(&startForm);
    EXPECT_EQ(screen.geometry().bottomRight() + QPoint(frame.right(), frame.bottom() + 8), area.bottomRight());
    EXPECT_TRUE(area.contains(screen.geometry()));
}

TEST(StationPlaceTest, TheNameGoesOnEveryTitleBar) {
    const QString before = QGuiApplication::applicationDisplayName();
    ApplyStationName(QString());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), before) << "no name, no change";
    ApplyStationName(QStringLiteral("Judge 1"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Judge 1");
    QGuiApplication::setApplicationDisplayName(before);
}

TEST(StationPlaceTest, SettingsAreReadFromTheEnvironment) {
    qputenv("DUV_STATION_NAME", "  Judge 2 ");
    qputenv("DUV_STATION_PLACE", "3/5");
    qputenv("DUV_PANEL_FOLDER", " /tmp/panel ");
    EXPECT_EQ(StationNameFromEnvironment(), "Judge 2");
    EXPECT_EQ(StationPlaceFromEnvironment(), (StationPlace{2, 5, QStringLiteral("/tmp/panel")}));
    qunsetenv("DUV_PANEL_FOLDER");
    EXPECT_EQ(StationPlaceFromEnvironment(), (StationPlace{2, 5, {}}));
    qunsetenv("DUV_STATION_NAME");
    qunsetenv("DUV_STATION_PLACE");
    EXPECT_EQ(StationNameFromEnvironment(), QString());
    EXPECT_EQ(StationPlaceFromEnvironment(), std::nullopt);
}

}  // namespace

}  // namespace duv
