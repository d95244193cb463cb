// Station processes of one panel on one desktop: the place setting read, the
// places of the start forms and station screens of 1 + 1 to 1 + 4 stations on
// two screens (every window inside the available area with its title bar, no
// start form out of reach), and the name on every title bar.

#include "platform/StationPlace.h"

#include <string>
#include <vector>

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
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
        {"1/4", StationPlace{0, 4}}, {"4/4", StationPlace{3, 4}}, {" 2 / 3 ", StationPlace{1, 3}},
        {"1/1", StationPlace{0, 1}}, {"16/16", StationPlace{15, 16}},
        {"0/4", std::nullopt},       {"5/4", std::nullopt},       {"1/17", std::nullopt},
        {"3", std::nullopt},         {"a/b", std::nullopt},       {"", std::nullopt},
        {"-1/4", std::nullopt},      {"1/4x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseStationPlace(QLatin1String(c.text)), c.want) << c.text;
}

// The start form as it lays itself out, and the smallest the station screen
// can be (both without frames).
const QSize StartFormSize(658, 405);
const QSize StationSmallest(1234, 772);
// The frame of the desktop the panel was tried on: borders of one pixel and a
// title bar of 20.
const QMargins TriedFrame(1, 20, 1, 1);

struct PanelCase {
    std::string name;
    QRect area;       // the screen's available area
    QMargins frame;   // the window manager's frame
    int judges;       // with one caller
    bool wholeTitles; // every station screen's title bar shows whole below the one before
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

struct Panel {
    std::vector<QRect> startForms;
    std::vector<QRect> stations;
};

Panel Places(const PanelCase& c) {
    Panel p;
    const int n = c.judges + 1;
    for (int k = 0; k < n; ++k) {
        p.startForms.push_back(PanelFrame(c.area, c.frame, {k, n}, PanelWindow::StartForm, StartFormSize));
        p.stations.push_back(PanelFrame(c.area, c.frame, {k, n}, PanelWindow::StationScreen, StationSmallest));
    }
    return p;
}

// Whether some piece of `bar`, at least `width` by `height`, lies outside all
// of `others`: a piece to click on, whichever window is in front.
bool PieceInView(const QRect& bar, const std::vector<QRect>& others, int width, int height) {
    QRegion left(bar);
    for (const QRect& o : others) left -= QRegion(o);
    for (const QRect& r : left)
        if (r.width() >= width && r.height() >= height) return true;
    return false;
}

std::vector<PanelCase> PanelCases() {
    struct Screen {
        const char* name;
        QRect area;
        bool wholeTitles;  // with the tried frame
    };
    const Screen screens[] = {{"Wide1600x1000", QRect(0, 0, 1600, 1000), true},
                              {"Tall1280x1024", QRect(0, 0, 1280, 1024), true},
                              {"WideBelowATopBar", QRect(0, 40, 1600, 960), false}};
    struct Frame {
        const char* name;
        QMargins margins;
    };
    const Frame frames[] = {{"TriedFrame", TriedFrame}, {"AssumedFrame", AssumedFrame}};
    std::vector<PanelCase> cases;
    for (const Screen& s : screens)
        for (const Frame& f : frames)
            for (int judges = 1; judges <= 4; ++judges)
                cases.push_back({std::string(s.name) + "_" + f.name + "_CallerAnd" + std::to_string(judges),
                                 s.area, f.margins, judges, s.wholeTitles && f.margins == TriedFrame});
    return cases;
}

class PanelPlacesTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelPlacesTest, EveryWindowWhollyInsideTheAreaTitleBarIncluded) {
    const PanelCase& c = GetParam();
    const Panel p = Places(c);
    for (std::size_t k = 0; k < p.stations.size(); ++k) {
        SCOPED_TRACE(k);
        for (const QRect& w : {p.startForms[k], p.stations[k]}) {
            EXPECT_TRUE(c.area.contains(w)) << w.x() << "," << w.y() << " " << w.width() << "x" << w.height();
            EXPECT_TRUE(c.area.contains(TitleBar(w, c.frame)));
        }
        EXPECT_EQ(p.startForms[k].size(), StartFormSize.grownBy(c.frame));
        EXPECT_GE(p.stations[k].width(), StationSmallest.width() + c.frame.left() + c.frame.right());
        EXPECT_GE(p.stations[k].height(), StationSmallest.height() + c.frame.top() + c.frame.bottom());
    }
}

// A start form that has not started its station stays within reach: no
// station screen covers any of its title bar, and a piece of the title bar
// stays clear of every other window of the panel, whichever is in front.
TEST_P(PanelPlacesTest, EveryStartFormKeepsItsTitleBarWithinReach) {
    const PanelCase& c = GetParam();
    const Panel p = Places(c);
    for (std::size_t k = 0; k < p.startForms.size(); ++k) {
        SCOPED_TRACE(k);
        const QRect bar = TitleBar(p.startForms[k], c.frame);
        std::vector<QRect> others;
        for (std::size_t j = 0; j < p.stations.size(); ++j) {
            EXPECT_FALSE(p.stations[j].intersects(bar)) << "station screen " << j;
            if (j == k) continue;
            others.push_back(p.stations[j]);
            others.push_back(p.startForms[j]);
        }
        EXPECT_TRUE(PieceInView(bar, others, 100, std::min(c.frame.top(), ShelfStep)));
    }
}

// The station screens cascade, each a step right of and below the one before
// (in the order they open, each title bar shows below the one before), and as
// large as that leaves room for.
TEST_P(PanelPlacesTest, StationScreensCascade) {
    const PanelCase& c = GetParam();
    const Panel p = Places(c);
    for (std::size_t k = 1; k < p.stations.size(); ++k) {
        SCOPED_TRACE(k);
        const QPoint step = p.stations[k].topLeft() - p.stations[k - 1].topLeft();
        EXPECT_GT(step.y(), 0);
        EXPECT_GE(step.x(), 0);
        EXPECT_LE(step.y(), CascadeStep);
        if (c.wholeTitles) {
            EXPECT_GE(step.y(), c.frame.top());
        }
        EXPECT_EQ(p.stations[k].size(), p.stations[0].size());
    }
    // The last one reaches the area's bottom right corner.
    EXPECT_EQ(p.stations.back().bottomRight(), c.area.bottomRight());
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelPlacesTest, ::testing::ValuesIn(PanelCases()),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

// Two tables worked out by hand, on the desktop the panel was tried on.
TEST(PanelPlaces, CallerAndFourJudgesOnAWideScreen) {
    const PanelCase c{"", QRect(0, 0, 1600, 1000), TriedFrame, 4, true};
    const Panel p = Places(c);
    // Start forms 660 x 426 with their frames: (1600 - 660) / 4 = 235 apart,
    // each a shelf step lower.
    EXPECT_EQ(p.startForms, (std::vector<QRect>{QRect(0, 0, 660, 426), QRect(235, 24, 660, 426),
                                                QRect(470, 48, 660, 426), QRect(705, 72, 660, 426),
                                                QRect(940, 96, 660, 426)}));
    // Below the last title bar (96 + 20): 884 high, room for 4 steps of 22
    // above the smallest screen (793); 4 steps of 32 across.
    EXPECT_EQ(p.stations, (std::vector<QRect>{QRect(0, 116, 1472, 796), QRect(32, 138, 1472, 796),
                                              QRect(64, 160, 1472, 796), QRect(96, 182, 1472, 796),
                                              QRect(128, 204, 1472, 796)}));
}

TEST(PanelPlaces, CallerAndOneJudgeOnATallScreen) {
    const PanelCase c{"", QRect(0, 0, 1280, 1024), TriedFrame, 1, true};
    const Panel p = Places(c);
    // Two start forms do not fit side by side: the judge's stands 620 in.
    EXPECT_EQ(p.startForms, (std::vector<QRect>{QRect(0, 0, 660, 426), QRect(620, 24, 660, 426)}));
    EXPECT_EQ(p.stations, (std::vector<QRect>{QRect(0, 44, 1248, 948), QRect(32, 76, 1248, 948)}));
}

// A station alone takes the whole area, as maximised; its start form stands
// at the top left corner.
TEST(PanelPlaces, AloneTheStationScreenTakesTheWholeArea) {
    const QRect area(0, 20, 1600, 980);
    EXPECT_EQ(PanelFrame(area, TriedFrame, {0, 1}, PanelWindow::StationScreen, StationSmallest), area);
    EXPECT_EQ(PanelFrame(area, TriedFrame, {0, 1}, PanelWindow::StartForm, StartFormSize).topLeft(), QPoint(0, 20));
}

// On a screen too small for a window the window keeps its corner, and so its
// title bar, on the screen.
TEST(PanelPlaces, AWindowLargerThanTheAreaKeepsItsTitleBarOnIt) {
    const QRect area(0, 0, 1024, 600);
    for (int k = 0; k < 3; ++k) {
        const QRect station = PanelFrame(area, TriedFrame, {k, 3}, PanelWindow::StationScreen, StationSmallest);
        EXPECT_TRUE(area.contains(TitleBar(station, TriedFrame).topLeft())) << k;
        EXPECT_TRUE(area.contains(station.topLeft())) << k;
    }
}

// The station screen takes its place before it is shown, no longer
// maximised, with the frame of its start form on the screen; a window not
// shown has the assumed frame.
TEST(PanelPlaces, TheStationScreenTakesItsPlaceBeforeItIsShown) {
    QWidget startForm;
    startForm.resize(StartFormSize);
    startForm.show();
    const QMargins frame = FrameOf(&startForm);
    EXPECT_EQ(FrameOf(nullptr), AssumedFrame);
    QWidget hidden;
    EXPECT_EQ(FrameOf(&hidden), AssumedFrame);

    QWidget screen;
    screen.setMinimumSize(300, 200);
    screen.setWindowState(Qt::WindowMaximized);
    PlaceStationScreen(screen, {1, 3}, &startForm);
    // Its frame may have a handle at the bottom that the start form's has not.
    const QMargins planned = frame + QMargins(0, 0, 0, 8);
    const QRect area = startForm.screen()->availableGeometry();
    const QRect want = PanelFrame(area, planned, {1, 3}, PanelWindow::StationScreen, QSize(300, 200));
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(screen.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(screen.geometry(), want.marginsRemoved(planned));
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
    EXPECT_EQ(StationNameFromEnvironment(), "Judge 2");
    EXPECT_EQ(StationPlaceFromEnvironment(), (StationPlace{2, 5}));
    qunsetenv("DUV_STATION_NAME");
    qunsetenv("DUV_STATION_PLACE");
    EXPECT_EQ(StationNameFromEnvironment(), QString());
    EXPECT_EQ(StationPlaceFromEnvironment(), std::nullopt);
}

}  // namespace

}  // namespace duv
