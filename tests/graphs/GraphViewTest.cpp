// The graph window: caption, layout, the resize rule and its lifetime.

#include <QApplication>

#include "GraphFixture.h"
#include "platform/Twips.h"

namespace duv {
namespace {

using namespace graphset;

// The view is built without being shown, so caption, size and Graph1's place are those set at
// construction.
TEST(GraphView, HasItsCaptionAndLayout) {
    MemoryGraphClipboard clipboard;
    TestServices t;
    GraphView view(t.dialogs, clipboard);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("DUV Graphics"));
    // The design size is given in twips and converted through TwipsToPixels, so the check holds at
    // any conversion rate.
    EXPECT_EQ(view.size(), QSize(TwipsToPixels(8040), TwipsToPixels(5280)));
    ASSERT_NE(view.Graph1, nullptr);
    EXPECT_EQ(view.Graph1->objectName(), QStringLiteral("Graph1"));
    EXPECT_EQ(view.Graph1->pos(), QPoint(12, 12));
}

// The place is checked before and after show, and against frameGeometry, so the window frame's
// top-left corner, not its client area, stands at the place.
TEST(GraphView, OpensAtItsPlace) {
    MemoryGraphClipboard clipboard;
    TestServices t;
    GraphView view(t.dialogs, clipboard);
    const QPoint place(TwipsToPixels(45), TwipsToPixels(330));  // 3, 22 pixels
    EXPECT_EQ(view.pos(), place);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.pos(), place);
    EXPECT_EQ(view.frameGeometry().topLeft(), place);
}

// The window, the graph before resizing and the graph size GraphSizeForWindow should return are
// all in twips.
struct ResizeCase {
    const char* name;
    QSize window, graph, expected;  // twips
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class GraphViewResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(GraphViewResize, FollowsTheWindow) {
    EXPECT_EQ(GraphSizeForWindow(GetParam().window, GetParam().graph), GetParam().expected);
}

// Each side keeps a fixed margin once the window passes a threshold: for Larger, 9000 - 450 = 8550
// and 6000 - 720 = 5280. Width follows only above 500 twips and height only above 800, so
// JustWideEnough gives 51 by 81, and each side at its threshold keeps the old graph value.
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphViewResize,
    ::testing::Values(ResizeCase{"Larger", {9000, 6000}, {7692, 4932}, {8550, 5280}},
                      ResizeCase{"JustWideEnough", {501, 801}, {7692, 4932}, {51, 81}},
                      ResizeCase{"WidthAt500Stays", {500, 6000}, {7692, 4932}, {7692, 5280}},
                      ResizeCase{"HeightAt800Stays", {9000, 800}, {7692, 4932}, {8550, 4932}},
                      ResizeCase{"BothTooSmall", {300, 300}, {1000, 900}, {1000, 900}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphView, ResizingTheWindowResizesGraph1) {
    MemoryGraphClipboard clipboard;
    TestServices t;
    GraphView view(t.dialogs, clipboard);
    view.show();
    view.resize(700, 500);
    QApplication::processEvents();
    // At 15 twips a pixel, the 450 and 720 twip margins are the 30 and 48 pixels taken off here.
    EXPECT_EQ(view.Graph1->size(), QSize(700 - 30, 500 - 48));
    EXPECT_EQ(view.Graph1->pos(), QPoint(12, 12));
    const QSize before = view.Graph1->size();
    view.resize(30, 40);  // 450 by 600 twips: neither side changes
    QApplication::processEvents();
    // The window system may hold the window above 30 by 40, so Graph1 is compared only when that
    // size was actually applied.
    if (view.size() == QSize(30, 40)) {
        EXPECT_EQ(view.Graph1->size(), before);
    }
}

class GraphWindowLifetime : public GraphFixture {};

// Twenty-four error bars are plotted and the window is closed. Adding 24 more to the fresh window
// exceeds its design number of points, so the error box appears and the point count stays at
// DesignPoints.
TEST_F(GraphWindowLifetime, ClosingDiscardsTheGraph) {
    fill(24);
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 24, QString());
    g.showGraphView();
    EXPECT_TRUE(g.graphView().isVisible());
    g.graphView().close();
    QApplication::processEvents();
    // processEvents alone does not run deferred deletions, so they are sent explicitly before
    // graphViewLoaded is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(g.graphViewLoaded());
    // A fresh window has the design number of points: 24 more cannot be added.
    t.dialogs.expectMessage(QStringLiteral("Graphing error"));
    g.AddPlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 24, QString());
    EXPECT_EQ(model().numPoints(), GraphModel::DesignPoints);
}

TEST_F(GraphWindowLifetime, SetBackgroundGivesThePictureAndItsSetting) {
    g.setBackground();
    // The logged picture path is the backdrop file in the test's own folder.
    EXPECT_EQ(model().logText(), QStringLiteral("3=\"%1\" 4=4").arg(t.path("backdrop.wmf")));
}

}  // namespace
}  // namespace duv
