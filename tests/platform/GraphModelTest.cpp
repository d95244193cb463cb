// The graph model: numbered settings in the order given, sets and points,
// and the values it refuses.

#include <gtest/gtest.h>

#include "platform/GraphModel.h"

namespace duv {
namespace {

using namespace graphset;

// A fresh model has the design-time point count, one set, point 1 and set 1 current, no point
// given yet and an empty log.
TEST(GraphModel, StartsWithTheDesignSettings) {
    GraphModel g;
    EXPECT_EQ(g.numPoints(), GraphModel::DesignPoints);
    EXPECT_EQ(g.numSets(), 1);
    EXPECT_EQ(g.thisPoint(), 1);
    EXPECT_EQ(g.thisSet(), 1);
    EXPECT_FALSE(g.series()[0].points[0].given);
    EXPECT_TRUE(g.log().empty());
}

// Each accepted set() appends number=value to the log in call order, whether the number is named
// or raw as 113 is. Text is quoted and numbers are printed without trailing zeros.
TEST(GraphModel, KeepsEverySettingInOrder) {
    GraphModel g;
    ASSERT_TRUE(g.set(DrawStyle, 5));
    ASSERT_TRUE(g.set(XLabelInterval, 5.75));
    ASSERT_TRUE(g.set(LeftTitle, QStringLiteral("Points")));
    ASSERT_TRUE(g.set(113, -1));
    // The product is a float, and the log must show 4.575: the float is written at its own
    // precision, not with the extra digits it would gain as a double.
    ASSERT_TRUE(g.set(YValue, QVariant::fromValue(0.05f * 91.5f)));
    EXPECT_EQ(g.logText(), QStringLiteral("20=5 53=5.75 57=\"Points\" 113=-1 41=4.575"));
    EXPECT_EQ(g.text(LeftTitle), QStringLiteral("Points"));
    EXPECT_DOUBLE_EQ(g.number(XLabelInterval), 5.75);
    g.clearLog();
    EXPECT_TRUE(g.log().empty());
    EXPECT_EQ(g.text(LeftTitle), QStringLiteral("Points"));  // the value stays
}

// ThisSet and ThisPoint count from 1, so set 2 and point 3 land in series()[1].points[2]. The
// legend belongs to the current set.
TEST(GraphModel, PointValuesGoToTheCurrentSetAndPoint) {
    GraphModel g;
    ASSERT_TRUE(g.set(NumPoints, 3));
    ASSERT_TRUE(g.set(NumSets, 2));
    ASSERT_TRUE(g.set(ThisSet, 2));
    ASSERT_TRUE(g.set(ThisPoint, 3));
    ASSERT_TRUE(g.set(XValue, 7));
    ASSERT_TRUE(g.set(YValue, 8.5));
    ASSERT_TRUE(g.set(ErrorBelow, -1.5));  // lengths are absolute
    ASSERT_TRUE(g.set(ErrorAbove, 2));
    ASSERT_TRUE(g.set(PointLabel, QStringLiteral("Nice")));
    ASSERT_TRUE(g.set(Legend, QStringLiteral("Judge 1")));
    const GraphPoint& p = g.series()[1].points[2];
    EXPECT_TRUE(p.given);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8.5);
    EXPECT_EQ(p.below, 1.5);
    EXPECT_EQ(p.above, 2);
    EXPECT_EQ(p.label, QStringLiteral("Nice"));
    EXPECT_EQ(g.series()[1].legend, QStringLiteral("Judge 1"));
    // The same index in set 1 stays ungiven, so point values touch only the current set.
    EXPECT_FALSE(g.series()[0].points[2].given);
}

// Cutting NumSets from 3 to 1 while set 3 is current pulls the current set back to 1. The later
// NumPoints then resizes that set's points to 2.
TEST(GraphModel, FewerSetsKeepTheCurrentSetInside) {
    GraphModel g;
    ASSERT_TRUE(g.set(NumSets, 3));
    ASSERT_TRUE(g.set(ThisSet, 3));
    ASSERT_TRUE(g.set(NumSets, 1));
    EXPECT_EQ(g.thisSet(), 1);
    ASSERT_TRUE(g.set(NumPoints, 2));
    EXPECT_EQ(g.series()[0].points.size(), 2u);
}

// One refused setting: the case name, the setting number, the offered value and the exact error
// text expected.
struct Refused {
    const char* name;
    int number;
    QVariant value;
    const char* error;
};
// gtest prints only the case name rather than trying to print the QVariant.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class GraphModelRefuses : public ::testing::TestWithParam<Refused> {};

// Starts from 24 points with a clean log. A refused set() must return false, put the message in
// error(), log nothing and leave the counts and the current point as they were.
TEST_P(GraphModelRefuses, ChangesNothingAndSaysWhy) {
    GraphModel g;
    ASSERT_TRUE(g.set(NumPoints, 24));
    g.clearLog();
    EXPECT_FALSE(g.set(GetParam().number, GetParam().value));
    EXPECT_EQ(g.error(), QString::fromUtf8(GetParam().error));
    EXPECT_TRUE(g.log().empty());
    EXPECT_EQ(g.numPoints(), 24);
    EXPECT_EQ(g.numSets(), 1);
    EXPECT_EQ(g.thisPoint(), 1);
}

// With 24 points, 0 and 25 are both outside. Set 2 is outside with one set. The counts are bounded
// at 1 to 4000 points and 1 to 100 sets. Text or NaN given to a number setting is refused, naming
// the setting by number and quoting the value.
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphModelRefuses,
    ::testing::Values(Refused{"PointPastTheEnd", ThisPoint, 25, "Point 25 does not exist: the graph has 24."},
                      Refused{"PointZero", ThisPoint, 0, "Point 0 does not exist: the graph has 24."},
                      Refused{"MissingSet", ThisSet, 2, "Set 2 does not exist: the graph has 1."},
                      Refused{"NoPoints", NumPoints, 0, "A graph holds 1 to 4000 points per set, not 0."},
                      Refused{"TooManySets", NumSets, 101, "A graph holds 1 to 100 sets, not 101."},
                      Refused{"TextForANumber", XValue, QStringLiteral("abc"), "Setting 117 takes a number, not \"abc\"."},
                      Refused{"NotFinite", YValue, std::numeric_limits<double>::quiet_NaN(),
                              "Setting 41 takes a number, not \"nan\"."}),
    [](const auto& info) { return std::string(info.param.name); });

// Setting Action calls onAction with the action code. A false return makes set() fail, and error()
// takes the text the handler wrote into its error argument.
TEST(GraphModel, ActionsRunTheControlsHandler) {
    GraphModel g;
    std::vector<int> actions;
    g.onAction = [&](int action, QString& error) {
        actions.push_back(action);
        if (action == ActionWrite) error = QStringLiteral("disk full");
        return action != ActionWrite;
    };
    EXPECT_TRUE(g.set(Action, ActionDraw));
    EXPECT_FALSE(g.set(Action, ActionWrite));
    EXPECT_EQ(g.error(), QStringLiteral("disk full"));
    EXPECT_EQ(actions, (std::vector<int>{2, 6}));
    EXPECT_EQ(g.logText(), QStringLiteral("21=2 21=6"));  // the failed action was given too
}

}  // namespace
}  // namespace duv
