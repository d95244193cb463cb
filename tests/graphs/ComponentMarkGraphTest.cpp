// The graph of one judge's component marks that a release on a component
// cell draws.

#include "PlaceGraphFixture.h"
#include "graphs/ComponentMarkGraph.h"
#include "graphs/ScreenGraphs.h"

namespace duv {
namespace {

const QString Settings =
    QStringLiteral("20=5 18=0 63=0 155=%1 115=0 53=0.75 103=0.75 57=\"Points\" 58=1 8=\"Place\"");

class ComponentMarkGraphs : public PlaceGraphTest {};

TEST_F(ComponentMarkGraphs, PlainReleaseDrawsTheJudgesMarksFromTheSegmentRecord) {
    openSegment("LSP");
    // The grid's cell is not what is drawn: the segment record is.
    session.setCell(212, QStringLiteral("9"));
    g.GraphLabels[0] = QStringLiteral("kept");
    EXPECT_TRUE(ComponentMarkGraph(session, g, 212, 0));  // row 15, the column "J 2"
    EXPECT_EQ(handlerSettings(), Settings.arg(0));
    EXPECT_EQ(sets(false), QStringList{QStringLiteral("[ Judge 2] 1.00:6.50 2.00:5.00 3.00:7.00")});
    EXPECT_EQ(model().series()[0].points[0].label, QStringLiteral("kept"));  // labels are not set
    EXPECT_EQ(g.GraphX[40], 41);
}

TEST_F(ComponentMarkGraphs, ShiftAddsASeries) {
    openSegment("LSP");
    ComponentMarkGraph(session, g, 212, 0);
    graph().model().clearLog();
    EXPECT_TRUE(ComponentMarkGraph(session, g, CellIndex(17, 2), ShiftState(Qt::ShiftModifier)));
    EXPECT_EQ(handlerSettings(), Settings.arg(1));
    EXPECT_EQ(sets(false).last(), QStringLiteral("[ Judge 3] 1.00:7.50 2.00:5.00 3.00:7.50"));
}

TEST_F(ComponentMarkGraphs, ElementCellsOtherKeysAndBadCellsDrawNothing) {
    openSegment("LSP");
    EXPECT_FALSE(ComponentMarkGraph(session, g, 213 - 14 * 15, 0));  // row 0
    EXPECT_FALSE(ComponentMarkGraph(session, g, 213, ShiftState(Qt::ControlModifier)));
    EXPECT_FALSE(ComponentMarkGraph(session, g, 213, ShiftState(Qt::ShiftModifier | Qt::AltModifier)));
    EXPECT_FALSE(ComponentMarkGraph(session, g, 0, 0));
    EXPECT_FALSE(ComponentMarkGraph(session, g, 281, 0));
    EXPECT_TRUE(model().log().empty());
}

TEST_F(ComponentMarkGraphs, WithoutSkatersTheHelperSaysSo) {
    ts.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    EXPECT_TRUE(ComponentMarkGraph(session, g, 280, 0));
}

}  // namespace
}  // namespace duv
