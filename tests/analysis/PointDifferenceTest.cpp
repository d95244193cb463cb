#include "analysis/PointDifference.h"

#include <map>

#include "analysis/EventResults.h"
#include "ElementStatisticsFixture.h"

namespace duv::statistics {

namespace {

// Competitions with the given numbers of skaters in the short program.
std::vector<SegmentSpec> Competitions(std::initializer_list<int> skaters) {
    static const char* const names[] = {"Ann Lee", "Bea Ray", "Cy Moe", "Dee Fox", "Eve Orr", "Fay Ash"};
    static const char* const cups[] = {"Alpha Cup", "Beta Trophy", "Gamma Open", "Delta Cup"};
    std::vector<SegmentSpec> out;
    int c = 0;
    for (int n : skaters) {
        SegmentSpec seg{cups[c++], "lsp", 3, {}};
        for (int i = 0; i < n; ++i) seg.skaters.push_back({names[i], ""});
        if (n == 0) seg.code = "lfs", seg.skaters.push_back({names[0], ""});  // no short program
        out.push_back(seg);
    }
    return out;
}

}  // namespace

class PointDifferenceTest : public StatisticsTest {
protected:
    // The event results of each competition, by its list position.
    std::map<int, std::vector<Single>> totals;
    int calls = 0;
    EventTotalsSource source = [this] {
        ++calls;
        EventTotals t;
        const auto it = totals.find(s.CompetitionListIndex);
        if (it == totals.end()) return t;
        t.count = static_cast<int>(it->second.size());
        std::copy(it->second.begin(), it->second.end(), t.totals.begin());
        return t;
    };
};

TEST_F(PointDifferenceTest, CumulativeSharesOfNeighbourGaps) {
    open(Competitions({4}), "lsp");
    totals[0] = {180.0f, 175.5f, 175.45f, 160.0f};
    select(0, 3);

    const PointDifferenceOutcome out = PointDifference(walk, 1, 0, source);

    ASSERT_TRUE(out.drawn);
    EXPECT_EQ(out.gaps, 3);
    // Gaps 4.5 (bin 45), about 0.05 (bin 0) and about 15.45 (beyond 10 points).
    for (int i = 0; i < PointDifferenceBins; ++i) {
        EXPECT_EQ(out.curve.GraphX[static_cast<std::size_t>(i)], static_cast<Single>(i / 10.0)) << i;
        EXPECT_EQ(out.curve.GraphY[static_cast<std::size_t>(i)], i < 45 ? 1.0f / 3.0f : 2.0f / 3.0f) << i;
    }
    EXPECT_EQ(out.curve.count, 101);
    EXPECT_EQ(out.curve.legend, QString());
    const std::vector<GraphSetting> settings = {{20, 5}, {18, 0}, {63, 0}, {155, 0}, {115, 0}, {53, 5}, {103, 5},
                                                {57, QStringLiteral("Frequency")}, {58, 1},
                                                {8, QStringLiteral("Point Difference")}};
    EXPECT_EQ(out.curve.settings, settings);
    EXPECT_FALSE(out.showMessageCenter);
    EXPECT_EQ(messageCenter(), QString());  // showList 0 lists nothing
    EXPECT_EQ(selection().competition, 0);
    EXPECT_EQ(selection().skater, 3);
    EXPECT_EQ(s.CurrentSkater, 3);
}

TEST_F(PointDifferenceTest, ListsGapsAndSharesWithShowList) {
    open(Competitions({3, 2}), "lsp");
    totals[0] = {20.0f, 10.0f, 9.75f};
    totals[1] = {50.0f, 39.75f};
    const PointDifferenceOutcome out = PointDifference(walk, 1, 1, source);
    ASSERT_TRUE(out.drawn);
    EXPECT_TRUE(out.showMessageCenter);
    EXPECT_EQ(out.gaps, 3);
    // 10 points exactly is bin 100 and counts only there; 10.25 is beyond.
    QString want = QStringLiteral("Alpha CupLSP\r\n0 10 100\r\n1 0.25 2\r\nBeta TrophyLSP\r\n0 10.25 102\r\n");
    for (int i = 0; i < PointDifferenceBins; ++i)
        want += QString::number(i) + (i < 2 ? QStringLiteral(" 0") : i < 100 ? QStringLiteral(" 0.3333333")
                                                                              : QStringLiteral(" 0.6666667")) +
                QStringLiteral("\r\n");
    EXPECT_EQ(messageCenter(), want);
}

// With a separation of 2 the gaps skip a place, but the denominator counts
// the gaps between neighbours; a competition without skaters adds nothing.
TEST_F(PointDifferenceTest, SeparationAndDenominator) {
    open(Competitions({5, 3, 0}), "lsp");
    totals[0] = {10.0f, 9.0f, 8.0f, 7.0f, 6.0f};
    totals[1] = {3.0f, 2.5f, 2.0f};
    const PointDifferenceOutcome out = PointDifference(walk, 2, 0, source);
    ASSERT_TRUE(out.drawn);
    EXPECT_EQ(out.gaps, 4 + 2);
    EXPECT_EQ(calls, 3);
    // Gaps 2, 2, 2 (bin 20) and 1 (bin 10): 4 of 6.
    EXPECT_EQ(out.curve.GraphY[9], 0.0f);
    EXPECT_EQ(out.curve.GraphY[10], 1.0f / 6.0f);
    EXPECT_EQ(out.curve.GraphY[20], 4.0f / 6.0f);
    EXPECT_EQ(out.curve.GraphY[100], 4.0f / 6.0f);
    EXPECT_EQ(shown, QStringList({SegmentNotFoundText}));
}

// Nothing found: one message, the selections as they were, nothing drawn.
TEST_F(PointDifferenceTest, NothingFoundSaysSoOnce) {
    open(Competitions({1, 1}), "lsp");
    totals[0] = {50.0f};
    totals[1] = {40.0f};
    select(1, 0);
    const PointDifferenceOutcome out = PointDifference(walk, 1, 0, source);
    EXPECT_FALSE(out.drawn);
    EXPECT_EQ(out.gaps, 0);
    EXPECT_EQ(shown, QStringList({NoPointDifferencesText}));
    EXPECT_EQ(selection().competition, 1);
    EXPECT_EQ(selection().event, SegmentIndex("lsp"));
    EXPECT_EQ(selection().skater, 0);
    EXPECT_EQ(s.SegmentRecord.Competition, QStringLiteral("Beta Trophy"));
}

TEST_F(PointDifferenceTest, NoProtocolFindsNothing) {
    const PointDifferenceOutcome out = PointDifference(walk, 1, 0, source);
    EXPECT_FALSE(out.drawn);
    EXPECT_EQ(shown, QStringList({NoPointDifferencesText}));
    EXPECT_EQ(calls, 0);
}

// A failed event result ends the walk: the gap position with its totals, the
// last bin reached; nothing drawn and the selections left where they are.
TEST_F(PointDifferenceTest, FailedEventResultsEndTheWalk) {
    open(Competitions({3, 2}), "lsp");
    totals[0] = {20.0f, 15.5f, 12.0f};
    totals[1] = {30.0f, 25.0f, 21.0f, 17.0f};  // what the failed run left
    EventTotalsSource failing = [&]() {
        EventTotals t = source();
        if (s.CompetitionListIndex == 1) t.ok = false;
        return t;
    };
    select(0, 0);
    const PointDifferenceOutcome out = PointDifference(walk, 1, 0, failing);
    EXPECT_FALSE(out.drawn);
    EXPECT_EQ(shown, QStringList({QStringLiteral("2 21 17"), QStringLiteral("101")}));
    EXPECT_EQ(s.CompetitionListIndex, 1);
}

// Through the event results of the results session: the gaps of each
// competition's combined totals.
TEST_F(PointDifferenceTest, GapsOfTheSessionsEventResults) {
    std::vector<SegmentSpec> segs = Competitions({3});
    segs.push_back({"Alpha Cup", "lfs", 3, {{"Ann Lee", ""}, {"Bea Ray", ""}, {"Cy Moe", ""}}});
    open(segs, "lsp");
    EventResultsData data;
    const EventTotalsSource fromSession = [&] {
        EventResults(session, data, 0, hooks);
        return EventTotalsOf(data);
    };
    const PointDifferenceOutcome out = PointDifference(walk, 1, 0, fromSession);
    ASSERT_TRUE(out.drawn) << shown.join('|').toStdString();
    EXPECT_EQ(data.EventResultCount, 3);
    // Each segment block has its own competition line, so "Alpha Cup" is
    // listed twice; both entries load the same event, which counts once.
    EXPECT_EQ(s.CompetitionList.size(), 2);
    EXPECT_EQ(out.gaps, 2);
    EXPECT_EQ(out.curve.GraphY[100], 1.0f);  // every skater within 10 points: no elements, equal marks
}

}  // namespace duv::statistics
