// Station processes of one panel on one desktop: the place setting read, the
// start forms side by side (then cascaded), the station screens cascaded with
// every title bar in view, and the name on every title bar.

#include "platform/StationPlace.h"

#include <QGuiApplication>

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

TEST(StationPlaceTest, StartFormsStandSideBySideThenCascade) {
    const QRect area(0, 0, 1600, 1000);
    const QSize frame(680, 440);
    std::vector<QRect> placed;
    for (int k = 0; k < 4; ++k) placed.emplace_back(StartFormPosition(frame, area, {k, 5}), frame);
    EXPECT_EQ(placed[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(placed[1].topLeft(), QPoint(680, 0));
    EXPECT_EQ(placed[2].topLeft(), QPoint(0, 440));
    EXPECT_EQ(placed[3].topLeft(), QPoint(680, 440));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(area.contains(placed[i])) << i;
        for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(placed[i].intersects(placed[j])) << i << j;
    }
    // The fifth finds no free cell: it stands one step in from the first, its
    // title bar below the first's.
    EXPECT_EQ(StartFormPosition(frame, area, {4, 5}), QPoint(CascadeStep, CascadeStep));
    // A form larger than the area keeps its corner on the screen.
    EXPECT_EQ(StartFormPosition(QSize(2000, 1200), area, {2, 3}), QPoint(0, 0));
}

TEST(StationPlaceTest, StationScreensCascadeWithEveryTitleBarInView) {
    const QRect area(0, 20, 1600, 980);
    for (const int n : {1, 2, 5}) {
        for (int k = 0; k < n; ++k) {
            const QRect frame = StationScreenFrame(area, {k, n});
            EXPECT_TRUE(area.contains(frame)) << k << " of " << n;
            EXPECT_EQ(frame.topLeft(), area.topLeft() + QPoint(k, k) * CascadeStep);
            EXPECT_EQ(frame.width(), area.width() - (n - 1) * CascadeStep);
        }
    }
    // Alone, the screen takes the whole area, as maximised.
    EXPECT_EQ(StationScreenFrame(area, {0, 1}), area);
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
