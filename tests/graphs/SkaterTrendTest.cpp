#include <map>

#include "TrendFixture.h"
#include "analysis/ElementStatisticsWalk.h"
#include "graphs/SkaterTrend.h"
#include "model/ProtocolReader.h"

namespace duv {

namespace {

using namespace trendfixture;

// Widths in twips of the competitions' names: 500 gives three tabs, 2700
// none, 1500 (exactly 2.5 tab stops of 600) one.
double Width(const QString& name) {
    static const std::map<QString, double> widths = {
        {QStringLiteral("Spring Cup"), 500}, {QStringLiteral("Summer Cup"), 2700}, {QStringLiteral("Autumn Cup"), 1500}};
    const auto it = widths.find(name);
    return it == widths.end() ? 0 : it->second;
}

class SkaterTrendTest : public GraphSessionTest {
protected:
    TrendPoints run(const TextWidthMeasure& width = Width) {
        const ReportWalkHooks hooks = keepMessages();
        AnalysisWalk walk(session, hooks);
        return SkaterTrend(walk, width);
    }
};

TEST_F(SkaterTrendTest, ThreeCompetitionsTabForTab) {
    open(ThreeCompetitions(), "Summer Cup", "LSP");
    messages << session.selectSkaterEntry(1);
    const Selection before = selection();

    const TrendPoints points = run();

    EXPECT_EQ(takeText(),
              QStringLiteral("Point trend for  Anna Alt\r\n\r\n"
                             "\t\t\tJumps\t\tSpins\t\tSeqns\t\tSkating\t\tPresent.\t\tTotal\r\n"
                             "Spring Cup\t\t\t4.00\t\t2.00\t\t3.00\t\t10.00\t\t15.00\t\t34.00\r\n"
                             "Summer Cup5.00\t\t2.50\t\t3.00\t\t12.00\t\t18.00\t\t40.50\r\n"
                             "Autumn Cup\t6.00\t\t2.00\t\t4.00\t\t12.00\t\t18.00\t\t42.00\r\n"
                             "\r\nAverages\t\t\t5.00\t\t2.17\t\t3.33\t\t11.33\t\t17.00\t\t38.83\t\t\r\n"
                             "\r\nTrends\t\t\t2.00  40.0%\t0.00  0.0%\t1.00  30.0%\t2.00  17.6%\t3.00  17.6%\t"
                             "8.00  20.6%\t\r\n"));
    // The competition without a short program is said once and adds no row.
    EXPECT_EQ(walkMessages, QStringList{SegmentNotFoundText});
    EXPECT_EQ(points.TrendCount, 3);
    EXPECT_EQ((std::vector<Single>(points.TrendX.begin(), points.TrendX.begin() + 3)), (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ((std::vector<Single>(points.TrendY.begin(), points.TrendY.begin() + 3)),
              (std::vector<Single>{34, 40.5f, 42}));
    // The screen shows the competition, segment and skater of before again.
    EXPECT_EQ(selection(), before);
    EXPECT_EQ(s.SegmentRecord.Competition, QStringLiteral("Summer Cup"));
    EXPECT_EQ(s.CurrentSkater, 1);
}

TEST_F(SkaterTrendTest, OneCompetitionGivesZeroTrendsAndAZeroAverageNoShare) {
    open({{"Spring Cup", "msp", 3, {{"Carl Cole", "", {{"3T", {1, 1, 1}}}, SameComponents(5, {4, 4, 4})}}}},
         "Spring Cup", "MSP");
    // Ten characters of 110 twips: 1100 twips, two tab stops rounded, two tabs.
    const TrendPoints points = run(FixedTextWidth(110));
    EXPECT_EQ(takeText(),
              QStringLiteral("Point trend for  Carl Cole\r\n\r\n"
                             "\t\t\tJumps\t\tSpins\t\tSeqns\t\tSkating\t\tPresent.\t\tTotal\r\n"
                             "Spring Cup\t\t5.00\t\t0.00\t\t0.00\t\t8.00\t\t12.00\t\t25.00\r\n"
                             "\r\nAverages\t\t\t5.00\t\t0.00\t\t0.00\t\t8.00\t\t12.00\t\t25.00\t\t\r\n"
                             "\r\nTrends\t\t\t0.00  0.0%\t0.00  n/a\t0.00  n/a\t0.00  0.0%\t0.00  0.0%\t0.00  0.0%\t\r\n"));
    EXPECT_EQ(points.TrendCount, 1);
    EXPECT_EQ(TrendSlope(points), -1000);
}

TEST_F(SkaterTrendTest, NameFoundNowhereWritesNoFigures) {
    open(ThreeCompetitions(), "Spring Cup", "LSP");
    // A skater list file may name the entry differently from every segment.
    results.SkaterList[0] = QStringLiteral("Nobody");
    const TrendPoints points = run();
    const QString na = QStringLiteral("n/a  n/a\t");
    EXPECT_EQ(takeText(), QStringLiteral("Point trend for  Nobody\r\n\r\n"
                                         "\t\t\tJumps\t\tSpins\t\tSeqns\t\tSkating\t\tPresent.\t\tTotal\r\n"
                                         "\r\nAverages\t\t\tn/a\t\tn/a\t\tn/a\t\tn/a\t\tn/a\t\tn/a\t\t\r\n"
                                         "\r\nTrends\t\t\t") +
                              na.repeated(6) + QStringLiteral("\r\n"));
    EXPECT_EQ(points.TrendCount, 0);
}

TEST_F(SkaterTrendTest, HeadingsFollowTheSegmentOnTheScreen) {
    open({{"Spring Cup", "pfs", 3, {Skater("Dan & Eve", 0, 0, 0, 5)}},
          {"Spring Cup", "dcd", 3, {{"Fay Gale", "", {{"1Wz", {0, 0, 0}}}, SameComponents(5, {5, 5, 5})}}, "waltz"}},
         "Spring Cup", "PFS");
    run();
    EXPECT_TRUE(takeText().contains(QStringLiteral("\t\t\tLift/Jump\t\tSpin/DS\t\tSeqns\t\tSkating")));
    select("DCD");
    run();
    EXPECT_TRUE(takeText().contains(QStringLiteral("\t\t\tPattern 1\t\tPattern 2\t\tPattern 3\t\tSkating")));
    // A segment that was not found leaves no code, and no skater chosen: no
    // header row, and no name.
    walkMessages.clear();
    select("DOD");
    takeText();
    run();
    const QString text = takeText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Point trend for  \r\n\r\n\r\nAverages"))) << text.toStdString();
}

TEST_F(SkaterTrendTest, AtMostAHundredRowsAndOneLineSayingSo) {
    std::vector<std::string> names;
    for (int c = 0; c < 102; ++c) names.push_back("Cup " + std::to_string(c));
    std::vector<SegmentSpec> cups;
    for (const std::string& name : names) cups.push_back({name.c_str(), "lsp", 3, {Skater("Anna Alt", 1, 0, 0, 5)}});
    open(cups, "Cup 0", "LSP");
    const TrendPoints points = run();
    const QString text = takeText();
    EXPECT_EQ(points.TrendCount, 100);
    EXPECT_EQ(text.count(TrendRowLimitText), 1);
    EXPECT_EQ(text.count(QStringLiteral("\t\t35.00\r\n")), 100);  // 5 + 2 + 3 + 10 + 15, one per row
    EXPECT_TRUE(text.contains(QStringLiteral("Cup 99")));
    EXPECT_FALSE(text.contains(QStringLiteral("Cup 100")));
    EXPECT_EQ(points.TrendX[99], 100);
}

TEST_F(SkaterTrendTest, NothingWithoutACompetition) {
    const TrendPoints points = run();
    EXPECT_TRUE(takeText().isEmpty());
    EXPECT_EQ(points.TrendCount, 0);
}

struct SlopeCase {
    const char* name;
    std::vector<Single> y;
    Single slope;
};

class TrendSlopeTest : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(TrendSlopeTest, LeastSquares) {
    TrendPoints p;
    const SlopeCase& c = GetParam();
    p.TrendCount = static_cast<Integer>(c.y.size());
    for (std::size_t i = 0; i < c.y.size(); ++i) {
        p.TrendX[i] = static_cast<Single>(i + 1);
        p.TrendY[i] = c.y[i];
    }
    EXPECT_FLOAT_EQ(TrendSlope(p), c.slope);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrendSlopeTest,
                         ::testing::Values(SlopeCase{"OneTwoFour", {1, 2, 4}, 1.5f},
                                           SlopeCase{"HundredToHundredTen", {100, 110}, 10},
                                           SlopeCase{"Falling", {10, 8, 6, 4}, -2},
                                           SlopeCase{"OnePoint", {7}, -1000}, SlopeCase{"None", {}, -1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrendSlope, PointsSharingOneXHaveNoSlope) {
    TrendPoints p;
    p.TrendCount = 2;
    p.TrendX = {3, 3};
    p.TrendY = {1, 2};
    EXPECT_EQ(TrendSlope(p), -1000);
}

}  // namespace

}  // namespace duv
