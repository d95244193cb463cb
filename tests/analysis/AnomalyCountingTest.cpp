// Anomaly counting of one skater, the per-judge summary of a segment and the
// rating words.

#include <cmath>
#include <vector>

#include "analysis/AnomalyCounting.h"
#include "AnomalyFixture.h"

namespace duv {
namespace {

// One row of marks and the anomalies expected of each judge.
struct RowCase {
    // Used as the test's name by both PrintTo and the suite's name generator, so each must be
    // unique and made only of letters, digits and underscores.
    const char* name;
    // True puts the marks on the skater's one component; false casts them to Integer as the grades
    // of its one element.
    bool component;
    std::vector<Single> marks;  // grades on an element row
    // The AnomalyCounts expected for each judge, one entry per mark.
    std::vector<int> anomalies;
    std::vector<int> examined;  // marks counted per judge (element and component rows alike)
};

// Lets gtest print a failing case by its name rather than as the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// The shared state s and results state r come from AnalysisSessionTest; each test gets one RowCase
// as its parameter.
class CountRowTest : public AnalysisSessionTest, public ::testing::WithParamInterface<RowCase> {
protected:
    // One skater with the row as its only element, or as its only component.
    void selectRow(const RowCase& c) {
        SegmentRecordType& seg = s.SegmentRecord;
        // The judge count is taken from the number of marks, so a case fills exactly the judges it
        // lists and no more.
        const int judges = static_cast<int>(c.marks.size());
        seg.EventSegment = QStringLiteral("lfs");
        seg.NumJudges = static_cast<Integer>(judges);
        seg.NumSkaters = 1;
        // ComponentRowCount is kept equal to NumComponents here, and again in the two-row test
        // below, before the segment is applied.
        seg.NumComponents = c.component ? 1 : 0;
        s.ComponentRowCount = seg.NumComponents;
        SkaterRecord& sk = seg.Skaters[0];
        sk.Name = QStringLiteral("Ann");
        sk.NumElements = c.component ? 0 : 1;
        sk.Elements[0].Code = QStringLiteral("3T");
        // The factor is set even on an element row; with NumComponents at 0 that component is not
        // examined, as the examined counts of 1 in the element cases show.
        sk.Components[0].Factor = 1.6f;
        for (int j = 0; j < judges; ++j) {
            const auto b = static_cast<std::size_t>(j);
            if (c.component) sk.Components[0].Mark[b] = c.marks[b];
            else sk.Elements[0].Grade[b] = static_cast<Integer>(c.marks[b]);
        }
        // Applied only after every field of the row is filled, so the session takes the complete
        // row; the judge check and skater choice follow.
        session.applyLoadedSegment();
        r.Grid.Check1[0] = true;  // an omitted judge is still examined
        session.selectSkater(0);
    }
};

TEST_P(CountRowTest, CountsTheJudgesAwayFromTheMode) {
    const RowCase& c = GetParam();
    selectRow(c);
    AnomalyTables t;
    t.AnomalyCounts(0, 14) = 99;  // beyond the segment's judges: left alone
    CountAnomalies(s, r, t);
    // Each listed judge is checked twice, for anomalies and for marks examined; a failure names
    // the judge counting from 1.
    for (std::size_t j = 0; j < c.marks.size(); ++j) {
        EXPECT_EQ(t.AnomalyCounts(0, static_cast<int>(j)), c.anomalies[j]) << "judge " << j + 1;
        EXPECT_EQ(t.MarkCounts(0, static_cast<int>(j)), c.examined[j]) << "judge " << j + 1;
    }
    EXPECT_EQ(t.AnomalyCounts(0, 14), 99);
}

// In MarkThreeQuartersAboveTheMode the mode is 7.25 and only 8.00, 0.75 above, counts;
// MarkExactlyHalfAPointAway shows 0.5 away does not. Together the grade cases show a grade one
// step from the mode counts when one or two judges give it, not when three do.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountRowTest,
    ::testing::Values(
        // Bins of +1 and 0 hold 4 each: the lower grade is the mode; four
        // judges gave +1, so +1 is no anomaly; -2 is two below.
        RowCase{"TieGoesToTheLowerGrade", false, {1, 1, 1, 1, 0, 0, 0, 0, -2}, {0, 0, 0, 0, 0, 0, 0, 0, 1},
                {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // Mode +1; +2 by two judges and 0 by one are next to it but rare; -1 is two below.
        RowCase{"RareNeighbourGrades", false, {2, 2, 1, 1, 1, 0, -1}, {1, 1, 0, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 1}},
        RowCase{"ThreeJudgesOnANeighbourGrade", false, {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0},
                {1, 1, 1, 1, 1, 1, 1}},
        // A failed element's grade is not examined: not binned, not counted.
        // Binned as it stands, -100 would count as far below the mode.
        RowCase{"FailedGradeIsNotExamined", false, {0, 0, -100, 0, 1}, {0, 0, 0, 0, 1}, {1, 1, 0, 1, 1}},
        RowCase{"FailedGradesDoNotMakeTheMode", false, {-100, -100, -100, 2, 2}, {0, 0, 0, 0, 0},
                {0, 0, 0, 1, 1}},
        RowCase{"MarkThreeQuartersAboveTheMode", true, {7.0f, 7.25f, 7.25f, 7.5f, 8.0f}, {0, 0, 0, 0, 1},
                {1, 1, 1, 1, 1}},
        RowCase{"MarkExactlyHalfAPointAway", true, {6.75f, 7.25f, 7.25f, 7.75f}, {0, 0, 0, 0}, {1, 1, 1, 1}},
        RowCase{"MarkTieGoesToTheLowerMark", true, {6.5f, 6.5f, 7.0f, 7.0f, 8.0f}, {0, 0, 0, 0, 1},
                {1, 1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// One skater with two elements and two components: marks examined add up over every row, while the
// histogram keeps only the last component row.
TEST_F(CountRowTest, EveryRowOfTheSkaterIsExaminedAndTheHistogramHoldsTheLast) {
    // The expected lists stay empty because this test checks its own numbers; the first element
    // keeps grades 0 0 0 over three judges.
    selectRow({"", false, {0, 0, 0}, {}, {}});
    SegmentRecordType& seg = s.SegmentRecord;
    SkaterRecord& sk = seg.Skaters[0];
    sk.NumElements = 2;
    sk.Elements[1].Code = QStringLiteral("2A");
    // Mode 0 for the second element, so judge 1's +3 is three above it.
    sk.Elements[1].Grade = {3, 0, 0};
    // Components are added after selectRow applied the segment, which is why it is applied again
    // below.
    seg.NumComponents = 2;
    s.ComponentRowCount = 2;
    for (int c = 0; c < 2; ++c) {
        sk.Components[static_cast<std::size_t>(c)].Factor = 1;
        // Component 0 gets 6 6 6 and component 1 gets 6 6 9, leaving judge 3's 9.00 three points
        // above the mode.
        sk.Components[static_cast<std::size_t>(c)].Mark = {6, 6, c == 1 ? 9.0f : 6.0f};
    }
    session.applyLoadedSegment();
    session.selectSkater(0);
    AnomalyTables t;
    CountAnomalies(s, r, t);
    // Judge 1 is examined on 2 element rows and 2 component rows, which gives 4.
    EXPECT_EQ(t.MarkCounts(0, 0), 4);
    EXPECT_EQ(t.AnomalyCounts(0, 0), 1);  // +3 on the second element
    EXPECT_EQ(t.AnomalyCounts(0, 1), 0);
    EXPECT_EQ(t.AnomalyCounts(0, 2), 1);  // 9.00 on the second component
    // The last row: marks 6, 6, 9 in bins 24 and 36.
    EXPECT_EQ(r.MarkHistogram[24], 2);
    EXPECT_EQ(r.MarkHistogram[36], 1);
    // Bin 24 holding 2 rather than 5 shows the first component's three 6.00 marks were cleared;
    // bin 28 would be 7.00 at four bins per point.
    EXPECT_EQ(r.MarkHistogram[28], 0);
}

// The counts are written straight into the tables with only the judge and skater numbers set, so
// AnomalySummary sees nothing else.
class SummaryTest : public AnalysisSessionTest {
protected:
    void SetUp() override {
        s.SegmentRecord.NumJudges = 2;
        s.SegmentRecord.NumSkaters = 3;
        // Skater 0: 1 of 4 and 0 of 4; skater 1: 2 of 4 and nothing examined;
        // skater 2: 0 of 4 and 4 of 4.
        const Single anomalies[3][2] = {{1, 0}, {2, 0}, {0, 4}};
        const Single marks[3][2] = {{4, 4}, {4, 0}, {4, 4}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) {
                t.AnomalyCounts(i, j) = anomalies[i][j];
                t.MarkCounts(i, j) = marks[i][j];
            }
    }
    AnomalyTables t;
};

// Judge 1: sqrt((0.25^2 + 0.5^2 + 0) / 3) = sqrt(0.3125 / 3) = 0.32275;
// judge 2: sqrt((0 + 1) / 3) = 0.57735 (the skater without marks still divides).
TEST_F(SummaryTest, RootMeanSquareOfTheSkatersFractions) {
    // With details off, no text reaches the Message Center, as the final check confirms.
    AnomalySummary(s, t, false);
    EXPECT_NEAR(t.AnomalyMetrics(0, GoePcMetric), 0.32275f, 1e-5);
    EXPECT_NEAR(t.AnomalyMetrics(1, GoePcMetric), 0.57735f, 1e-5);
    // The summary copies each judge's metric into the result row of AnomalyCounts and leaves 0 in
    // that row of MarkCounts.
    EXPECT_EQ(t.AnomalyCounts(AnomalyResultRow, 0), t.AnomalyMetrics(0, GoePcMetric));
    EXPECT_EQ(t.MarkCounts(AnomalyResultRow, 0), 0);
    EXPECT_EQ(takeText(), QString());
}

// The 0.500 for judge 2 averages only the two skaters examined, (0 + 1) / 2, while 0.577 below it
// divides by all three; skater 1's judge 2 prints an empty cell.
TEST_F(SummaryTest, DetailLinesShowEachSkatersFractionsAndTheTotals) {
    AnomalySummary(s, t, true);
    EXPECT_EQ(takeText(), QStringLiteral("J1\tJ2\t\r\n\r\n"
                                         "0.250\t0.000\t\r\n"
                                         "0.500\t\t\r\n"
                                         "0.000\t1.000\t\r\n"
                                         "\r\n"
                                         "0.250\t0.500\t\r\n"
                                         "0.323\t0.577\t\r\n\r\n"));
}

// Chooses the rating function, the value rated, the word expected and the index whose count should
// become 1.
struct RatingCase {
    const char* name;
    bool bias;
    Single value;
    const char* word;
    int index;
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

// No fixture state: each test builds its own AnomalyTables.
class RatingTest : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RatingTest, WordAndCount) {
    const RatingCase& c = GetParam();
    AnomalyTables t;
    const QString word = c.bias ? BiasRating(c.value, t) : AnomalyRating(c.value, t);
    EXPECT_EQ(word, QLatin1String(c.word));
    // Only the table for the function called may count, and only at the expected index; the other
    // table stays all zero.
    const auto& counts = c.bias ? t.BiasRatingCounts : t.AnomalyRatingCounts;
    const auto& others = c.bias ? t.AnomalyRatingCounts : t.BiasRatingCounts;
    for (int k = 0; k < RatingSteps; ++k) {
        EXPECT_EQ(counts[static_cast<std::size_t>(k)], k == c.index ? 1 : 0) << "index " << k;
        EXPECT_EQ(others[static_cast<std::size_t>(k)], 0);
    }
}

// Each case sits at a bound or one float past it: anomaly 5 % is still Excl and the next float up
// is Good; exactly 50 % is already VPoor; negative bias values are rated too.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RatingTest,
    ::testing::Values(RatingCase{"AnomalyZero", false, 0.0f, "Excl", 5},
                      RatingCase{"AnomalyExactly5Percent", false, 0.05f, "Excl", 5},
                      RatingCase{"AnomalyJustOver5Percent", false, std::nextafter(0.05f, 1.0f), "Good", 4},
                      RatingCase{"AnomalyExactly15Percent", false, 0.15f, "Good", 4},
                      RatingCase{"AnomalyExactly30Percent", false, 0.3f, "Adq", 3},
                      RatingCase{"AnomalyJustUnderHalf", false, std::nextafter(0.5f, 0.0f), "Poor", 2},
                      RatingCase{"AnomalyExactlyHalf", false, 0.5f, "VPoor", 1},
                      RatingCase{"AnomalyExactly66Percent", false, 0.66f, "Incomp", 0},
                      RatingCase{"BiasMinus1Percent", true, -0.01f, "Excl", 5},
                      RatingCase{"BiasExactly2Point5Percent", true, 0.025f, "Good", 4},
                      RatingCase{"BiasExactly5Percent", true, 0.05f, "Adq", 3},
                      RatingCase{"BiasMinus10Percent", true, -0.1f, "Poor", 2},
                      RatingCase{"BiasExactly15Percent", true, 0.15f, "VPoor", 1},
                      RatingCase{"BiasMinus20Percent", true, -0.2f, "Incomp", 0}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return std::string(info.param.name); });

// Each call adds one at its index, so a value rated twice is counted twice.
TEST(RatingCountTest, TheSameValueTwiceCountsTwice) {
    AnomalyTables t;
    EXPECT_EQ(AnomalyRating(0.2f, t), QStringLiteral("Adq"));
    EXPECT_EQ(AnomalyRating(0.2f, t), QStringLiteral("Adq"));
    EXPECT_EQ(t.AnomalyRatingCounts[3], 2);
}

// Index 0 is the worst step and 5 the best in every wording, and index 6 gives an empty per-judge
// word.
TEST(RatingWordsTest, ThreeWordingsOfEachStep) {
    const char* const perJudge[] = {"Incomp", "VPoor", "Poor", "Adq", "Good", "Excl"};
    const char* const summary[] = {"Incomp", "G InAdq", "InAdq", "Adq", "Good", "Exc"};
    const char* const html[] = {"Incompetent", "Very Poor", "Poor", "Adequate", "Good", "Excellent"};
    for (int k = 0; k < RatingSteps; ++k) {
        EXPECT_EQ(JudgeRatingWord(k), QLatin1String(perJudge[k]));
        EXPECT_EQ(JudgeRatingSummaryWord(k), QLatin1String(summary[k]));
        EXPECT_EQ(JudgeRatingHtmlWord(k), QLatin1String(html[k]));
    }
    EXPECT_EQ(JudgeRatingWord(6), QString());
}

}  // namespace
}  // namespace duv
