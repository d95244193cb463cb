// The trims on single rows, and the six trimming methods on a small panel
// worked out by hand.

#include <functional>

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

enum class Trim { Marks, Majority, Anomalies };

struct RowTrimCase {
    const char* name;
    Trim trim;
    bool elementRow;              // element row: the values are grades (and GoE points)
    std::vector<double> values;   // judge 0 first; the panel has as many judges
    int calls;
    std::vector<int> excluded;    // judges excluded afterwards
};

void PrintTo(const RowTrimCase& c, std::ostream* os) { *os << c.name; }

class RowTrimTest : public ResultsTest, public ::testing::WithParamInterface<RowTrimCase> {};

TEST_P(RowTrimTest, ExcludesTheExpectedMarks) {
    const RowTrimCase& c = GetParam();
    const int judges = static_cast<int>(c.values.size());
    const int k = c.elementRow ? 0 : 15;
    handGrid(judges, {k});
    r.ElementRowCount = c.elementRow ? 1 : 0;
    s.ComponentRowCount = 5;
    for (int j = 0; j < judges; ++j) {
        const double v = c.values[static_cast<std::size_t>(j)];
        session.setCell(CellIndex(k, j), QString::number(v));
        if (c.elementRow) skater().Elements[0].Grade[static_cast<std::size_t>(j)] = static_cast<Integer>(v);
    }
    const std::function<void()> trims[] = {[&] { session.trimMarks(); }, [&] { session.trimMajority(); },
                                           [&] { session.trimAnomalies(); }};
    for (int i = 0; i < c.calls; ++i) trims[static_cast<int>(c.trim)]();
    EXPECT_EQ(excluded(k), c.excluded);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowTrimTest,
    ::testing::Values(
        // Highest 8.0 of the first judge that gave it, lowest 7.0.
        RowTrimCase{"MarksHighestFirstOfEqualAndLowest", Trim::Marks, false, {7.0, 7.5, 7.5, 8.0, 8.0}, 1, {0, 3}},
        RowTrimCase{"MarksAllEqualTakeTheFirstTwo", Trim::Marks, false, {6, 6, 6, 6}, 1, {0, 1}},
        // 5 marks: 2 go at the first call, 2 at the second; the last stays whatever follows.
        RowTrimCase{"MarksSixCallsKeepTheLastMark", Trim::Marks, false, {5, 6, 7, 8, 9}, 6, {0, 1, 3, 4}},
        RowTrimCase{"MarksTwoJudgesKeepTheLower", Trim::Marks, false, {6, 7}, 1, {1}},
        RowTrimCase{"MarksOneJudgeKeepsItsMark", Trim::Marks, false, {6}, 3, {}},
        RowTrimCase{"MarksOnGoePoints", Trim::Marks, true, {1, -1, 0, 2, 1}, 1, {1, 3}},
        // Bins grade + 3: 3 and 4 hold two each; the lower, grade 0, is the mode.
        RowTrimCase{"MajorityLowerOfEqualTopCounts", Trim::Majority, true, {0, 0, 1, 1, 2}, 1, {2, 3, 4}},
        RowTrimCase{"MajorityTwiceExcludesNothingNew", Trim::Majority, true, {0, 0, 1, 1, 2}, 2, {2, 3, 4}},
        // Bins of 7.00 and 7.50 share the top; smoothed, 29 (7.25) counts 4:
        // no judge gave 7.25, so all marks but the last go.
        RowTrimCase{"MajoritySmoothedModeNobodyGave", Trim::Majority, false, {6.75, 7, 7, 7.5, 7.5, 7.75}, 1,
                    {0, 1, 2, 3, 4}},
        RowTrimCase{"MajorityUniqueComponentMode", Trim::Majority, false, {7, 7.25, 7.25, 8}, 1, {0, 3}},
        // 7.25 +- 0.5 holds every mark.
        RowTrimCase{"AnomaliesSmoothedBandKeepsAll", Trim::Anomalies, false, {6.75, 7, 7, 7.5, 7.5, 7.75}, 1, {}},
        // Mode +1; 0 given by two judges and +2 by one are too few; -1 is two steps off.
        RowTrimCase{"AnomaliesFewNeighboursGo", Trim::Anomalies, true, {1, 1, 1, 0, 0, 2, -1}, 1, {3, 4, 5, 6}},
        // Mode 0 (first of equal counts); three judges gave +1, so they stay.
        RowTrimCase{"AnomaliesThreeNeighboursStay", Trim::Anomalies, true, {0, 0, 0, 1, 1, 1, 2}, 1, {6}},
        // Mode 7.0: 6.5 and 7.5 are exactly 0.5 away and stay; 7.75 goes.
        RowTrimCase{"AnomaliesComponentBand", Trim::Anomalies, false, {7, 7, 6.5, 7.5, 7.75}, 1, {4}},
        // A failed element's grade lies in no bin but is still far from the mode.
        RowTrimCase{"AnomaliesFailedGrade", Trim::Anomalies, true, {1, 1, -100, 1}, 1, {2}},
        RowTrimCase{"MajorityAllEqualExcludesNothing", Trim::Majority, false, {8, 8, 8}, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using TrimTest = ResultsTest;

TEST_F(TrimTest, OmittedJudgesAreNeverTouchedAndRedCellsStayRed) {
    handGrid(5, {15});
    r.ElementRowCount = 0;
    typeRow(15, {9, 7, 7, 7, 1});
    g.Check1[0] = true;  // the highest mark's judge is omitted
    r.ExclusionFlags[CellIndex(15, 2)] = -1;
    session.trimMarks();
    EXPECT_EQ(excluded(15), (std::vector<int>{1, 2, 4}));
    session.trimMajority();
    session.trimAnomalies();
    EXPECT_FALSE(session.cellExcluded(CellIndex(15, 0)));
    EXPECT_TRUE(session.cellExcluded(CellIndex(15, 2)));
}

TEST_F(TrimTest, TrimJudgesExcludesEveryJudgeTiedHighOrLow) {
    handGrid(5, {0, 15});
    r.ElementRowCount = 1;
    skater().JudgeTotal = {50, 60, 60, 40, 55};
    session.trimJudges();
    EXPECT_EQ(excluded(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(excluded(15), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(excluded(16), (std::vector<int>{1, 2, 3}));  // all five component rows
    EXPECT_EQ(excluded(1), std::vector<int>{});            // element rows beyond the skater's
    EXPECT_EQ(r.ActiveJudgeCount, -3);
}

TEST_F(TrimTest, TrimJudgesWithEqualTotalsCountsEveryJudgeTwiceAndKeepsTheLastMark) {
    handGrid(3, {0});
    r.ElementRowCount = 1;
    skater().JudgeTotal = {50, 50, 50};
    session.trimJudges();
    EXPECT_EQ(r.ActiveJudgeCount, -6);
    EXPECT_EQ(excluded(0), (std::vector<int>{0, 1}));
}

// One panel of five judges, every method. Decoding with GoE = grade.
//   row 0  base 5.0, grades  2  1  1  0 -2
//   row 1  base 3.0, grades  0  0  1  2  3
//   row 15 factor 1.0, marks 6.5 7.5 7.5 8.0 8.25
// Mean: row 0 2/5 = 0.4; row 1 6/5 = 1.2; row 15 37.75/5 = 7.55
//       5.4 + 4.2 + 7.55 = 17.15
// STM:  row 0 drops 2 (J1) and -2 (J5): 2/3 = 0.667; row 1 drops 3 (J5) and 0 (J1): 3/3 = 1.0;
//       row 15 drops 8.25 (J5) and 6.5 (J1): 23/3 = 7.667
//       5.667 + 4.0 + 7.667 = 17.334 -> 17.33 (DTM the same)
// Med:  5 judges, (5 - 1) / 2 = 2 passes. Row 0 keeps J3's 1; row 1 keeps J3's 1;
//       row 15: after STM 7.5 7.5 8.0, then 8.0 (J4) and the first 7.5 (J2) go: 7.5
//       6.0 + 4.0 + 7.5 = 17.50
// Maj:  row 0 mode 1 (two judges): 1 1 -> 1.0; row 1 mode 0: 0 0 -> 0.0; row 15 mode 7.5: 7.5
//       6.0 + 3.0 + 7.5 = 16.50
// Anom: row 0 mode 1: 2 (one judge) and 0 (one judge) are too few, -2 is far: 1.0;
//       row 1 mode 0: 1 (one judge), 2, 3 go: 0.0; row 15 mode 7.5, band 7.0..8.0: 6.5 and
//       8.25 go: 23/3 = 7.667.   6.0 + 3.0 + 7.667 = 16.667 -> 16.67
struct MethodCase {
    const char* name;
    TrimMethodType method;
    const char* total;
    const char* row0;
    const char* row1;
    const char* row15;
};

void PrintTo(const MethodCase& c, std::ostream* os) { *os << c.name; }

class TrimMethodTest : public ResultsTest, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(TrimMethodTest, PanelOfFive) {
    const MethodCase& c = GetParam();
    addModelRow("JUMP", "3Lz", 5.0f, WholeSteps);
    addModelRow("JUMP", "3T", 3.0f, WholeSteps);
    useSegment("lfs", 5, 1);
    addElement("3Lz", 5.0f, {2, 1, 1, 0, -2});
    addElement("3T", 3.0f, {0, 0, 1, 2, 3});
    setComponent(0, 1.0f, {6.5f, 7.5f, 7.5f, 8.0f, 8.25f});
    r.TrimMethod = c.method;
    EXPECT_TRUE(session.selectSkater(0).isEmpty());
    EXPECT_EQ(g.QualAve[0], QString::fromLatin1(c.row0));
    EXPECT_EQ(g.QualAve[1], QString::fromLatin1(c.row1));
    EXPECT_EQ(g.QualAve[15], QString::fromLatin1(c.row15));
    EXPECT_EQ(g.AveTotal, QString::fromLatin1(c.total));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, TrimMethodTest,
    ::testing::Values(MethodCase{"Mean", TrimMethodType::Mean, "17.15", "0.400", "1.200", "7.550"},
                      MethodCase{"STM", TrimMethodType::STM, "17.33", "0.667", "1.000", "7.667"},
                      MethodCase{"DTM", TrimMethodType::DTM, "17.33", "0.667", "1.000", "7.667"},
                      MethodCase{"Med", TrimMethodType::Med, "17.50", "1.000", "1.000", "7.500"},
                      MethodCase{"Maj", TrimMethodType::Maj, "16.50", "1.000", "0.000", "7.500"},
                      MethodCase{"Anom", TrimMethodType::Anom, "16.67", "1.000", "0.000", "7.667"}),
    [](const auto& info) { return std::string(info.param.name); });

class MedianTest : public ResultsTest {
protected:
    // Nine judges with marks 1..9 in one component row and totals that differ.
    void panelOfNine() {
        addModelRow("JUMP", "3T", 4.0f, WholeSteps);
        useSegment("lfs", 9, 1);
        addElement("3T", 4.0f, {0, 1, -1, 2, 0, 1, 0, -2, 3});
        setComponent(0, 1.0f, {5, 6, 7, 8, 9, 7.5f, 6.5f, 5.5f, 8.5f});
        r.TrimMethod = TrimMethodType::Med;
    }
    int kept(int row) { return 9 - static_cast<int>(excluded(row).size()); }
};

TEST_F(MedianTest, NineJudgesKeepTheMedian) {
    panelOfNine();
    session.selectSkater(0);
    EXPECT_EQ(r.ActiveJudgeCount, 9);
    EXPECT_EQ(kept(0), 1);
    EXPECT_EQ(kept(15), 1);
    EXPECT_EQ(g.QualAve[15], QStringLiteral("7.000"));  // median of 5 .. 9
    EXPECT_EQ(g.QualAve[0], QStringLiteral("0.000"));   // median grade 0
}

TEST_F(MedianTest, HighAndLowJudgeTrimmedFirstLeaveSevenAndThreePasses) {
    panelOfNine();
    r.TrimHighLowJudge = true;
    session.selectSkater(0);
    // Totals 4 + GoE + mark: J9 (3 + 8.5) is highest, J8 (-2 + 5.5) lowest.
    EXPECT_EQ(r.ActiveJudgeCount, 7);
    EXPECT_EQ(kept(0), 1);
    EXPECT_EQ(kept(15), 1);
    EXPECT_TRUE(session.cellExcluded(CellIndex(15, 8)));
    EXPECT_TRUE(session.cellExcluded(CellIndex(15, 7)));
}

TEST_F(MedianTest, FourteenJudgesKeepTheTwoMiddleMarks) {
    addModelRow("JUMP", "3T", 4.0f, WholeSteps);
    useSegment("lfs", 14, 1);
    addElement("3T", 4.0f, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1});
    setComponent(0, 1.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.5f, 2.5f, 3.5f, 4.5f});
    r.TrimMethod = TrimMethodType::Med;
    session.selectSkater(0);
    // (14 - 1) / 2 = 6 passes drop 12 marks; the middle of 1 .. 10 and 1.5 .. 4.5 sorted
    // (1 1.5 2 2.5 3 3.5 4 4.5 5 6 7 8 9 10) are 4 and 4.5.
    EXPECT_EQ(g.QualAve[15], QStringLiteral("4.250"));
    EXPECT_EQ(g.QualAve[0], QStringLiteral("0.500"));
}

}  // namespace
}  // namespace duv
