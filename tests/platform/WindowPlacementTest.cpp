// A window placed beside another: never over it where the screen has room,
// the other moved to a corner where that makes room, and always on the screen.
// A window the program brings up again comes to the front.

#include "platform/WindowPlacement.h"

#include <cctype>
#include <string>

#include <QApplication>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <gtest/gtest.h>

namespace duv {

namespace {

struct BesideCase {
    const char* name;
    QSize frame;
    QRect anchor;
    QRect area;
    SideBySide want;
};
void PrintTo(const BesideCase& c, std::ostream* os) { *os << c.name; }

class PlaceSideBySideTest : public ::testing::TestWithParam<BesideCase> {};

TEST_P(PlaceSideBySideTest, StandsBesideWithoutCoveringWhereThereIsRoom) {
    const BesideCase& c = GetParam();
    const SideBySide got = PlaceSideBySide(c.frame, c.anchor, c.area);
    EXPECT_EQ(got.window, c.want.window);
    EXPECT_EQ(got.anchor, c.want.anchor);
    // Whatever the case, the window's top-left corner (its title bar) is on the screen.
    EXPECT_TRUE(c.area.contains(got.window));
}

const QRect kWide(0, 0, 1600, 1000);
const QRect kTall(0, 0, 1280, 1024);

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceSideBySideTest,
    ::testing::Values(
        BesideCase{"right", QSize(860, 560), QRect(0, 0, 670, 440), kWide, {QPoint(670, 0), QPoint(0, 0)}},
        BesideCase{"left when the right is too narrow", QSize(860, 560), QRect(900, 100, 670, 440), kWide,
                   {QPoint(40, 100), QPoint(900, 100)}},
        BesideCase{"below when neither side has room", QSize(860, 560), QRect(0, 0, 670, 440), kTall,
                   {QPoint(0, 440), QPoint(0, 0)}},
        BesideCase{"above, moved left to stay on the screen", QSize(860, 560), QRect(600, 570, 670, 440), kTall,
                   {QPoint(420, 10), QPoint(600, 570)}},
        BesideCase{"below, inside an area that starts lower", QSize(860, 540), QRect(0, 30, 670, 440),
                   QRect(0, 30, 1280, 994), {QPoint(0, 470), QPoint(0, 30)}},
        BesideCase{"a centred anchor goes to the corner to make room", QSize(860, 560), QRect(470, 300, 670, 440),
                   kWide, {QPoint(670, 0), QPoint(0, 0)}},
        BesideCase{"no room anywhere: the least covered, the anchor stays", QSize(700, 500),
                   QRect(0, 0, 500, 400), QRect(0, 0, 800, 600), {QPoint(0, 100), QPoint(0, 0)}}),
    [](const ::testing::TestParamInfo<BesideCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Shown before, now behind another window or minimised: brought forward it
// is the active window again, restored, and as large as it was.
TEST(BringForwardTest, ComesBackInFrontRestoredAndActive) {
    QWidget report;
    QWidget screen;
    report.setWindowState(Qt::WindowMaximized);
    report.show();
    screen.show();
    screen.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &screen);

    BringForward(report);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &report);

    report.setWindowState(report.windowState() | Qt::WindowMinimized);
    screen.activateWindow();
    QApplication::processEvents();
    BringForward(report);
    QApplication::processEvents();
    EXPECT_TRUE(report.isVisible());
    EXPECT_FALSE(report.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(report.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(QApplication::activeWindow(), &report);
}

}  // namespace

}  // namespace duv
