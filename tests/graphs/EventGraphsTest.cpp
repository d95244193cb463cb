/*
 * Drives DrawEventGraph over a fixed three-skater result set, and AllEventItems over a two-segment
 * protocol, then reads back what reached the graph control: the logged settings, each series'
 * points, error bars and legend, and the shared X and Y arrays. The tests show that item 0 starts
 * a graph of totals with their uncertainties as bars. Item 3 adds a set of the first skill sum,
 * and item 6 starts a new graph of the third, both with bars of five percent of each value. A set
 * longer than the graph, or a walk with no skater, draws nothing and is reported through the
 * dialog double.
 */
#include "TrendFixture.h"
#include "graphs/EventGraphs.h"

namespace duv {

namespace {

using namespace trendfixture;

// Three skaters in place order: totals with their uncertainties, and the
// event sums of jumps and sequences.
EventResultsData ThreePlaced() {
    EventResultsData data;
    const Single totals[] = {120.5f, 100, 90};
    const Single uncertainty[] = {2, 1.5f, 3};
    const Single jumps[] = {40, 30, 20};
    const Single sequences[] = {10, 0, 5};
    for (int i = 0; i < 3; ++i) {
        EventResultRecord& r = data.PlacedEventResults[static_cast<std::size_t>(i)];
        r.Total = totals[i];
        r.Uncertainty = uncertainty[i];
        // SkillSum(0) appears as the " Skill 1" set and SkillSum(2) as " Skill 3", so legends
        // number skills from one.
        r.SkillSum(0) = jumps[i];
        // The second skater's zero sum checks that a zero value still gives a point, with a zero
        // bar.
        r.SkillSum(2) = sequences[i];
    }
    // DrawEventGraph walks this count, not the array, so tests raise or lower it to change the
    // number of points without touching the records.
    data.EventResultCount = 3;
    return data;
}

class EventGraphsTest : public GraphSessionTest {
protected:
    // Collects the upper or lower error-bar length of each point of one series, in place order.
    std::vector<double> bars(int set, bool above) {
        std::vector<double> out;
        for (const GraphPoint& p : model().series().at(static_cast<std::size_t>(set)).points)
            out.push_back(above ? p.above : p.below);
        return out;
    }
    QString legend(int set) { return model().series().at(static_cast<std::size_t>(set)).legend; }

    // Each test gets its own copy, so changing the count stays inside that test.
    EventResultsData data = ThreePlaced();
};

TEST_F(EventGraphsTest, TotalPointsByPlaceWithTheUncertainty) {
    graph().model().clearLog();
    // "lfs" is not "dcd", so no item is refused; item 0 on a cleared log must open with the full
    // settings of a new graph.
    EXPECT_TRUE(DrawEventGraph(data, QStringLiteral("lfs"), g, 0));
    EXPECT_TRUE(model().logText().startsWith(
        QStringLiteral("20=5 18=0 63=0 155=0 115=0 53=0.75 103=0.75 57=\"Points\" 58=1 8=\"Place\" 122=0")))
        << model().logText().toStdString();
    ASSERT_EQ(model().numSets(), 1);
    EXPECT_EQ(ys(0), (std::vector<double>{120.5, 100, 90}));
    // For totals the bars are the uncertainties themselves, the same above and below.
    EXPECT_EQ(bars(0, false), (std::vector<double>{2, 1.5, 3}));
    EXPECT_EQ(bars(0, true), (std::vector<double>{2, 1.5, 3}));
    EXPECT_TRUE(legend(0).isEmpty());
    // The arrays: X is the place from 1, Y zero past the skaters up to 40.
    EXPECT_EQ(g.GraphX[0], 1);
    EXPECT_EQ(g.GraphX[40], 41);
    EXPECT_EQ(g.GraphY[3], 0);
    EXPECT_EQ(g.GraphY[40], 0);
}

TEST_F(EventGraphsTest, AddedClassHasBarsOfFivePercent) {
    DrawEventGraph(data, QStringLiteral("lfs"), g, 0);
    graph().model().clearLog();
    // Item 3 builds on the graph drawn just before, so its log lacks the opening entries of a new
    // graph and the set count goes from 1 to 2.
    EXPECT_TRUE(DrawEventGraph(data, QStringLiteral("lfs"), g, 3));
    EXPECT_TRUE(model().logText().startsWith(
        QStringLiteral("155=1 115=0 53=0.75 103=0.75 57=\"Points\" 58=1 8=\"Place\" 67=2")))
        << model().logText().toStdString();
    ASSERT_EQ(model().numSets(), 2);
    EXPECT_EQ(ys(1), (std::vector<double>{40, 30, 20}));
    // Five percent of each jump sum: 40 gives 2, 30 gives 1.5, 20 gives 1.
    EXPECT_EQ(bars(1, false), (std::vector<double>{2, 1.5, 1}));
    EXPECT_EQ(legend(1), QStringLiteral(" Skill 1"));
}

TEST_F(EventGraphsTest, NewClassGraphAndAZeroSum) {
    graph().model().clearLog();
    EXPECT_TRUE(DrawEventGraph(data, QStringLiteral("dfd"), g, 6));
    EXPECT_TRUE(model().logText().startsWith(QStringLiteral("20=5 18=0 63=0 155=1 115=0 ")));
    EXPECT_EQ(ys(0), (std::vector<double>{10, 0, 5}));
    // Five percent of 10, 0 and 5 gives 0.5, 0 and 0.25.
    EXPECT_EQ(bars(0, true), (std::vector<double>{0.5, 0, 0.25}));
    EXPECT_EQ(legend(0), QStringLiteral(" Skill 3"));
}

TEST_F(EventGraphsTest, CompulsoryDanceDrawsNoSequences) {
    graph().model().clearLog();
    // With "dcd", items 6 and 7 return false before anything is logged or copied, while item 8
    // still draws.
    EXPECT_FALSE(DrawEventGraph(data, QStringLiteral("dcd"), g, 6));
    EXPECT_FALSE(DrawEventGraph(data, QStringLiteral("dcd"), g, 7));
    EXPECT_TRUE(model().log().empty());
    EXPECT_EQ(clipboard.copies, 0);
    EXPECT_TRUE(DrawEventGraph(data, QStringLiteral("dcd"), g, 8));
    // Also when the code stands in capitals.
    graph().model().clearLog();
    EXPECT_FALSE(DrawEventGraph(data, QStringLiteral("DCD"), g, 6));
    EXPECT_TRUE(model().log().empty());
}

TEST_F(EventGraphsTest, TenSkatersGiveAnIntervalOfTwoAndAHalf) {
    data.EventResultCount = 10;
    graph().model().clearLog();
    DrawEventGraph(data, QStringLiteral("lfs"), g, 0);
    // The interval is a quarter of the count: 3 skaters give 0.75, 10 give 2.5.
    EXPECT_TRUE(model().logText().contains(QStringLiteral(" 53=2.5 103=2.5 ")));
    // Ten points are drawn even though only three records were filled.
    EXPECT_EQ(model().numPoints(), 10);
}

TEST_F(EventGraphsTest, NoSkaterSaysOnlyZeroResults) {
    data.EventResultCount = 0;
    ts.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    // A count of zero returns false and leaves the clipboard untouched.
    EXPECT_FALSE(DrawEventGraph(data, QStringLiteral("lfs"), g, 0));
    EXPECT_EQ(clipboard.copies, 0);
}

TEST_F(EventGraphsTest, AddedSetLongerThanTheGraphIsAGraphingError) {
    EventResultsData two = data;
    two.EventResultCount = 2;
    // The first graph holds two points, so adding a three-point set with item 1 fails and leaves
    // one set.
    DrawEventGraph(two, QStringLiteral("lfs"), g, 0);
    ts.dialogs.expectMessage(QStringLiteral("Graphing error"));
    DrawEventGraph(data, QStringLiteral("lfs"), g, 1);
    EXPECT_EQ(model().numSets(), 1);
}

// The menu's run over a protocol: short and free program of one event.
TEST_F(EventGraphsTest, TotalAndAllSkillsOverTheEventsSegments) {
    open({{"Spring Cup", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5), Skater("Bea Berg", 1, 1, 1, 7)}},
          {"Spring Cup", "lfs", 3, {Skater("Anna Alt", 2, 2, 2, 6), Skater("Bea Berg", 0, 0, 0, 5)}}},
         "Spring Cup", "LFS");
    EventResultsData run;
    // Run over the event, each skater's values are summed across both segments and ordered by
    // total, giving the total and five skill sets.
    EXPECT_TRUE(AllEventItems(session, g, run, 0, keepMessages()));
    ASSERT_EQ(model().numSets(), 6);
    // Bea: 46 + 34, Anna: 34 + 43, best first.
    EXPECT_EQ(ys(0), (std::vector<double>{80, 77}));
    // Jumps: Bea 5 + 4, Anna 4 + 6.
    EXPECT_EQ(ys(1), (std::vector<double>{9, 10}));
    // Skills count from one, so the sixth set is " Skill 5".
    EXPECT_EQ(legend(5), QStringLiteral(" Skill 5"));
    // The report is written once per item.
    EXPECT_EQ(takeText().count(QStringLiteral("Competition:  Spring Cup")), 6);
}

}  // namespace

}  // namespace duv
