// Every walk over the competitions of a protocol visits each competition
// once. A real file holds a competition line per segment block, so the
// competition list names a competition once per block, and every entry of a
// name loads the same blocks: a walk over all entries would count the same
// performances again.

#include <functional>

#include "../analysis/ElementStatisticsFixture.h"
#include "analysis/BiasSimulation.h"
#include "analysis/ComponentAnalysis.h"
#include "analysis/ElementStatistics.h"
#include "analysis/EventResults.h"
#include "analysis/PointDifference.h"
#include "graphs/SkaterTrend.h"

namespace duv::statistics {
namespace {

using Marks = std::vector<std::vector<Single>>;

SkaterSpec Skater(const char* name, int grade, Single mark) {
    return {name, "", {{"3T", {grade, grade}}}, Marks(5, {mark, mark})};
}

// Alpha Cup: 3 ladies in the short and the free program; Beta Trophy: 2. Each
// block has its own competition line, as a multi-segment event is saved.
std::vector<SegmentSpec> TwoEvents() {
    const std::vector<SkaterSpec> alpha{Skater("Ann Lee", 1, 7), Skater("Bea Ray", 0, 6.75f), Skater("Cy Moe", -1, 6.5f)};
    const std::vector<SkaterSpec> beta{Skater("Ann Lee", 2, 7.25f), Skater("Dee Fox", 0, 7)};
    return {{"Alpha Cup", "lsp", 2, alpha}, {"Alpha Cup", "lfs", 2, alpha}, {"Beta Trophy", "lsp", 2, beta},
            {"Beta Trophy", "lfs", 2, beta}};
}

// What one walk counts: the figure it reports, from the session it ran over.
struct WalkRun {
    ResultsSession& session;
    AnalysisWalk& walk;
    const ReportWalkHooks& hooks;
    QString text() { return TakeMessageCenterText(session.shared()); }
};

struct WalkCase {
    const char* name;
    std::function<int(WalkRun&)> count;
    int once;  // each competition counted once
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class CompetitionOnceTest : public StatisticsTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(CompetitionOnceTest, EachCompetitionCountsOnce) {
    open(TwoEvents(), "lsp");
    ASSERT_EQ(s.CompetitionList, (QStringList{"Alpha Cup", "Alpha Cup", "Beta Trophy", "Beta Trophy"}));
    select(0, 0);
    messageCenter();
    WalkRun run{session, walk, hooks};
    EXPECT_EQ(GetParam().count(run), GetParam().once);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    // The analyst's selection is the one of before.
    EXPECT_EQ(s.CompetitionListIndex, 0);
    EXPECT_EQ(r.SkaterListIndex, 0);
}

// The number standing before `tail` in the last place the text has it.
int LastNumberBefore(const QString& text, const QString& tail) {
    const qsizetype end = text.lastIndexOf(tail);
    if (end < 0) return -1;
    qsizetype start = end;
    while (start > 0 && text.at(start - 1).isDigit()) --start;
    return text.mid(start, end - start).toInt();
}

INSTANTIATE_TEST_SUITE_P(
    Walks, CompetitionOnceTest,
    ::testing::Values(
        // 3 + 2 ladies, one 3T each.
        WalkCase{"ElementStatisticsAttempts",
                 [](WalkRun& w) {
                     ElementStatistics(w.walk, QStringLiteral("3T"));
                     const QString text = w.text();
                     EXPECT_EQ(text.count(QStringLiteral("Statistics for: 3T")), 2);
                     return LastNumberBefore(text, QStringLiteral(" times."));
                 },
                 5},
        // Every skater's marks over PC 3-5 once.
        WalkCase{"ComponentSetsOfMarks",
                 [](WalkRun& w) {
                     AnalyzeComponents(w.walk);
                     return LastNumberBefore(w.text(), QStringLiteral(" sets of marks."));
                 },
                 5},
        // One block of help and hinder rows per skater.
        WalkCase{"HelpAndHinderSkaters",
                 [](WalkRun& w) {
                     SimulateHelpAndHinder(w.session, w.hooks.showMessages);
                     const QString text = w.text();
                     EXPECT_EQ(text.count(QStringLiteral("Alpha Cup\tAnn Lee\tLSP")), 1);
                     return static_cast<int>(text.count(QStringLiteral("Judge\tTrue\tD-Help")));
                 },
                 5},
        // Ann Lee's short program in each competition: one row each.
        WalkCase{"SkaterTrendRows",
                 [](WalkRun& w) {
                     const TrendPoints points = SkaterTrend(w.walk, {FixedTextWidth(100), 600});
                     return static_cast<int>(points.TrendCount);
                 },
                 2},
        // Gaps between neighbouring places: 2 in Alpha Cup (4.5 points each),
        // 1 in Beta Trophy (6.5); the shares are counted over those 3.
        WalkCase{"PointDifferenceGaps",
                 [](WalkRun& w) {
                     EventResultsData data;
                     const EventTotalsSource totals = [&] {
                         EventResults(w.session, data, 0, w.hooks);
                         return EventTotalsOf(data);
                     };
                     const PointDifferenceOutcome out = PointDifference(w.walk, 1, 0, totals);
                     EXPECT_TRUE(out.drawn);
                     EXPECT_FLOAT_EQ(out.curve.GraphY[44], 0.0f);
                     EXPECT_FLOAT_EQ(out.curve.GraphY[45], 2.0f / 3.0f);
                     EXPECT_FLOAT_EQ(out.curve.GraphY[65], 1.0f);
                     return out.gaps;
                 },
                 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The program components' fourth block skips a competition that lacks the
// segment: Comp 10 and Comp 12 have a ladies' short program with 10 and 12
// skaters, Comp Z only a men's free program. The blocks report 10 and 22 sets
// of marks, and no block follows for Comp Z.
TEST_F(StatisticsTest, ComponentMarkSpansSkipACompetitionWithoutTheSegment) {
    auto field = [](int n) {
        std::vector<SkaterSpec> skaters;
        static const char* const names[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11", "S12"};
        for (int i = 0; i < n; ++i) skaters.push_back(Skater(names[i], 0, 5.0f + 0.25f * static_cast<Single>(i)));
        return skaters;
    };
    open({{"Comp 10", "lsp", 2, field(10)}, {"Comp 12", "lsp", 2, field(12)}, {"Comp Z", "mfs", 2, field(3)}}, "lsp");
    select(0, 0);
    messageCenter();
    AnalyzeComponents(walk);
    const QString text = messageCenter();
    const QString marks = text.mid(text.indexOf(QStringLiteral("Span of marks for PCs 3, 4, 5")));
    EXPECT_EQ(marks.count(QStringLiteral(" sets of marks.")), 2);
    EXPECT_TRUE(marks.contains(QStringLiteral("\r\n10 sets of marks.")));
    EXPECT_TRUE(marks.endsWith(QStringLiteral("Total = 44\r\n\t100.0%\t0.0%\t0.0%\t0.0%\t0.0%\t0.0%\r\n\r\n")))
        << marks.toStdString();
    EXPECT_TRUE(marks.contains(QStringLiteral("\r\n22 sets of marks.")));
    EXPECT_FALSE(marks.contains(QStringLiteral("34 sets")));
    // No judge header without judges.
    EXPECT_FALSE(marks.contains(QStringLiteral("\r\n\r\n\r\n\r\n")));
    EXPECT_EQ(shown, QStringList{SegmentNotFoundText});
}

}  // namespace
}  // namespace duv::statistics
