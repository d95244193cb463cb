// The panel calculation on grids typed by hand: judges' totals, row
// statistics, the panel total and its uncertainty, under both styles.

#include <cmath>

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

class CalcTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // Before each test, skater 0 is chosen so that calcSkater has a skater within the tables,
        // and the deduction box Text2 is set to zero; a test that sets Text2 to 1.00 sees it taken
        // off every judge's total and off the panel.
        s.CurrentSkater = 0;
        g.Text2 = QStringLiteral("0.00");
    }
};

// Base 4.0 as the current point model's plain sum, jump sequence (red),
// GoE 1, 0, -1, style 0: judges 5, 4, 3 (mean 4.00); panel 0.8 x (4 + 0.000) = 3.20.
TEST_F(CalcTest, RedRowReducesThePanelButNotTheJudges) {
    // Ticked, the typed base 4 is read as a plain sum, so the red row is cut on the panel only;
    // unticked, the same red row would stay at 4.00 (see the RedProtocolBase case below).
    r.UseCurrentPointModel = true;
    handGrid(3, {0});
    session.setBaseValue(0, QStringLiteral("4"));
    typeRow(0, {1, 0, -1});
    g.DescrRed[0] = true;
    session.calcSkater();
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("5.00"));
    EXPECT_EQ(g.JudgeTotal[3], QStringLiteral("3.00"));
    // Index 22 holds the mean of the judges' totals, (5 + 4 + 3) / 3 = 4.000, to three places;
    // DeductionsComeOffEveryJudgeAndThePanel checks that MeanJudgeTotal equals its value.
    EXPECT_EQ(g.QualAve[22], QStringLiteral("4.000"));
    EXPECT_EQ(g.AveTotal, QStringLiteral("3.20"));
    // The gap between the judges' mean and the panel is the cut alone: 4.00 - 0.8 x 4.00 = 0.80.
    EXPECT_FLOAT_EQ(r.MeanJudgeTotal[0] - r.PanelTotal[0], 0.8f);
    EXPECT_FLOAT_EQ(row(0).Mean, 3.2f);
    EXPECT_FLOAT_EQ(row(0).AdjustedBase, 3.2f);
}

struct StyleCase {
    const char* name;
    // 0 or 2003; only 2003 changes the judges' totals.
    Single style;
    bool bonus, red;
    bool currentPointModel;  // "Use Current Point Model": bases are plain sums
    // Expected text of judge 1's total box, to two places.
    const char* judgeTotal;  // each judge: base 4, GoE 1
    const char* panel;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class StyleTest : public CalcTest, public ::testing::WithParamInterface<StyleCase> {};

// 2003: (4 + 1) x 1.1 = 5.5; red 0.8 x 5.5 = 4.4. Other styles: 4 + 1 = 5 for the
// judges whatever the boxes; the panel takes 0.8 for red when the base is the
// current point model's plain sum, and under style 2003 always.
TEST_P(StyleTest, BonusAndSequenceRules) {
    // Two judges, one row, base 4 and GoE 1 each, so any difference from 5.00 comes from the bonus
    // box, the red box or the style.
    const StyleCase& c = GetParam();
    s.ProtocolStyle = c.style;
    r.UseCurrentPointModel = c.currentPointModel;
    handGrid(2, {0});
    session.setBaseValue(0, QStringLiteral("4"));
    typeRow(0, {1, 1});
    g.Check3[0] = c.bonus;
    g.DescrRed[0] = c.red;
    session.calcSkater();
    EXPECT_EQ(g.JudgeTotal[1], QString::fromLatin1(c.judgeTotal));
    EXPECT_EQ(g.AveTotal, QString::fromLatin1(c.panel));
}

// Worked cases: RedPanelOnly is 0.8 x (4 + 1) = 4.00; Bonus2003 is 1.1 x 5 = 5.50; BonusRed2003 is
// 0.8 x 5.5 = 4.40. Under 2003 the ticked box makes no difference, 4.00 either way.
INSTANTIATE_TEST_SUITE_P(Styles, StyleTest,
                         ::testing::Values(StyleCase{"Plain", 0, false, false, false, "5.00", "5.00"},
                                           StyleCase{"BonusIgnored", 0, true, false, false, "5.00", "5.00"},
                                           StyleCase{"RedProtocolBase", 0, false, true, false, "5.00", "5.00"},
                                           StyleCase{"RedPanelOnly", 0, false, true, true, "5.00", "4.00"},
                                           StyleCase{"Bonus2003", 2003, true, false, false, "5.50", "5.50"},
                                           StyleCase{"Red2003", 2003, false, true, false, "4.00", "4.00"},
                                           StyleCase{"Red2003Current", 2003, false, true, true, "4.00", "4.00"},
                                           StyleCase{"BonusRed2003", 2003, true, true, false, "4.40", "4.40"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 1 has base 0 and marks 1 and 2: judge 1's total is only row 0's base 3, and the panel is
// 3.00, yet the row's mean (1 + 2) / 2 = 1.500 is still shown.
TEST_F(CalcTest, BaseZeroRowAddsNothingButShowsItsStatistics) {
    handGrid(2, {0, 1});
    session.setBaseValue(0, QStringLiteral("3"));
    session.setBaseValue(1, QStringLiteral("0"));
    typeRow(1, {1, 2});
    session.calcSkater();
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("3.00"));
    EXPECT_EQ(g.ETotal[1], QStringLiteral("1.00"));  // the GoE total still counts the marks
    EXPECT_EQ(g.QualAve[1], QStringLiteral("1.500"));
    EXPECT_EQ(g.AveTotal, QStringLiteral("3.00"));
}

// Judge 2 sits in grid column 2 and in the skater's index 1. Omitting it blanks that column,
// leaves the stored 99 in place, drops its marks from the row means (row 0: (1 + 0) / 2 = 0.5),
// and leaves its skill figures at zero.
TEST_F(CalcTest, OmittedJudgeKeepsItsStoredTotalAndCountsNowhere) {
    handGrid(3, {0, 15});
    g.Check1[1] = true;
    skater().JudgeTotal[1] = 99;
    session.setBaseValue(0, QStringLiteral("2"));
    session.setBaseValue(15, QStringLiteral("1"));
    typeRow(0, {1, 3, 0});
    typeRow(15, {6, 9, 7});
    session.calcSkater();
    for (QString* box : {&g.ETotal[2], &g.PCTotal[2], &g.PCSigma[2], &g.JudgeTotal[2]}) EXPECT_EQ(*box, QString());
    EXPECT_EQ(skater().JudgeTotal[1], 99.0f);
    EXPECT_EQ(g.QualAve[0], QStringLiteral("0.500"));
    EXPECT_EQ(g.QualAve[15], QStringLiteral("6.500"));
    for (int c = 0; c < SkillClasses; ++c) EXPECT_EQ(skill(1, c), 0.0f);
}

// Toggling an exclusion affects only the panel statistics. Judge 2 still gets GoE 3 + components 1
// x 9 + base 2 = 14, while the row means use only judges 1 and 3.
TEST_F(CalcTest, ExcludedMarkChangesOnlyThePanel) {
    handGrid(3, {0, 15});
    session.setBaseValue(0, QStringLiteral("2"));
    session.setBaseValue(15, QStringLiteral("1"));
    typeRow(0, {1, 3, 0});
    typeRow(15, {6, 9, 7});
    session.toggleExclusion(CellIndex(0, 1));
    session.toggleExclusion(CellIndex(15, 1));
    session.calcSkater();
    EXPECT_EQ(g.ETotal[2], QStringLiteral("3.00"));
    EXPECT_EQ(g.PCTotal[2], QStringLiteral("9.00"));
    EXPECT_EQ(g.JudgeTotal[2], QStringLiteral("14.00"));
    EXPECT_EQ(g.QualAve[0], QStringLiteral("0.500"));
    // 2 + 0.5 + 1 x 6.5
    EXPECT_EQ(g.AveTotal, QStringLiteral("9.00"));
}

TEST_F(CalcTest, OmittedRowCountsNowhereAndAddsNoUncertainty) {
    handGrid(3, {0});
    r.ElementRowCount = 2;
    session.setBaseValue(0, QStringLiteral("2"));
    session.setBaseValue(1, QStringLiteral("5"));
    typeRow(0, {1, 0, -1});
    typeRow(1, {3, -3, 0});
    session.calcSkater();
    // Row 1 has a base and marks but is not one of the grid's rows in use, so it shows no mean,
    // keeps SDM 0 and adds nothing to the base total or the uncertainty.
    EXPECT_EQ(g.QualAve[1], QString());
    EXPECT_EQ(row(1).SDM, 0.0f);
    EXPECT_EQ(g.ETotal[0], QStringLiteral("2.00"));
    // Row 0: sigma sqrt(3/2) x sqrt(2/3) = 1, SDM 1 / sqrt(3) = 0.577.
    EXPECT_EQ(g.QualSDM[0], QStringLiteral("0.577"));
    // With one row counted, the root sum square is that row's SDM.
    EXPECT_EQ(g.RSSTotal, QStringLiteral("0.577"));
}

// Rows 0 (1, 0, -1) and 15 (6, 7, 8) both have SDM 0.577:
// sqrt(2 x 0.577^2) = 0.816.
TEST_F(CalcTest, UncertaintyIsTheRootSumSquareOfTheShownSdms) {
    handGrid(3, {0, 15});
    r.ElementRowCount = 1;
    session.setBaseValue(0, QStringLiteral("2"));
    session.setBaseValue(15, QStringLiteral("1"));
    typeRow(0, {1, 0, -1});
    typeRow(15, {6, 7, 8});
    session.calcSkater();
    // Marks 6, 7, 8 around mean 7 give (1 + 0 + 1) / (3 - 1) = 1, so sigma is 1.000 and SDM is
    // 0.577, matching row 0.
    EXPECT_EQ(g.QualSigma[15], QStringLiteral("1.000"));
    EXPECT_EQ(g.RSSTotal, QStringLiteral("0.816"));
    // The uncertainty is built from the SDMs rounded to three places, which is why it equals
    // exactly this value worked from 0.577.
    EXPECT_FLOAT_EQ(r.PanelUncertainty[0], static_cast<Single>(std::sqrt(2 * 0.577 * 0.577)));
}

// Fifteen rows, 0 through 14, each with base 1, must total 15; a total of 14 would mean the last
// element row was left out.
TEST_F(CalcTest, FifteenElementsCountRowFourteenInTheBaseTotal) {
    handGrid(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    for (int k = 0; k < 15; ++k) session.setBaseValue(k, QStringLiteral("1"));
    session.calcSkater();
    EXPECT_EQ(g.ETotal[0], QStringLiteral("15.00"));
}

TEST_F(CalcTest, DeductionsComeOffEveryJudgeAndThePanel) {
    handGrid(2, {0});
    g.Text2 = QStringLiteral("1.00");
    session.setBaseValue(0, QStringLiteral("5"));
    typeRow(0, {1, 2});
    session.calcSkater();
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("5.00"));
    EXPECT_EQ(g.JudgeTotal[2], QStringLiteral("6.00"));
    EXPECT_EQ(r.MeanJudgeTotal[0], static_cast<Single>(Val(g.QualAve[22])));
    EXPECT_EQ(g.AveTotal, QStringLiteral("5.50"));
}

// GoE 0.004 and 0.006 give totals 100.004 and 100.006. These are shown as 100.00 and 100.01, and
// the maximum, minimum and spread come from the shown values, not the raw sums.
TEST_F(CalcTest, JudgeTotalsAreComparedAsShown) {
    handGrid(2, {0});
    session.setBaseValue(0, QStringLiteral("100"));
    typeRow(0, {0.004, 0.006});
    session.calcSkater();
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("100.00"));
    EXPECT_EQ(g.JudgeTotal[2], QStringLiteral("100.01"));
    EXPECT_EQ(r.MaxJudgeTotal[0], 100.01f);
    EXPECT_EQ(r.MinJudgeTotal[0], 100.0f);
    EXPECT_EQ(g.QualAve[22], QStringLiteral("100.005"));
    // sigma of 100.00 and 100.01 = 0.00707, SDM 0.005
    EXPECT_NEAR(r.JudgeTotalSDM[0], 0.005, 1e-6);
}

// Row 15 marks 6 (judge 1) and row 16 in use without marks: n = 2,
// spread sqrt(36 / 2 - 3^2) = 3.
TEST_F(CalcTest, EmptyComponentRowsInUseCountWithZero) {
    handGrid(1, {15, 16});
    session.setBaseValue(15, QStringLiteral("1"));
    typeRow(15, {6});
    // Row 16 counts as a mark of 0 in the judge's component spread but adds nothing to the judge's
    // total of 6.00.
    session.calcSkater();
    EXPECT_EQ(g.PCSigma[1], QStringLiteral("3.00"));
    EXPECT_EQ(g.QualAve[16], QStringLiteral("0.000"));
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("6.00"));
}

// With one judge, the sigma and SDM boxes stay blank and the stored spreads are zero, while the
// means are still shown.
TEST_F(CalcTest, OneMarkShowsItsMeanOnly) {
    handGrid(1, {0, 15});
    r.ElementRowCount = 1;
    session.setBaseValue(0, QStringLiteral("2"));
    session.setBaseValue(15, QStringLiteral("1.6"));
    typeRow(0, {1});
    typeRow(15, {7});
    session.calcSkater();
    EXPECT_EQ(g.QualAve[0], QStringLiteral("1.000"));
    EXPECT_EQ(g.QualSigma[0], QString());
    EXPECT_EQ(g.QualSDM[0], QString());
    EXPECT_EQ(row(0).SDM, 0.0f);
    EXPECT_EQ(row(0).Sigma, 0.0f);
    EXPECT_EQ(r.JudgeTotalSDM[0], 0.0f);
    EXPECT_EQ(g.RSSTotal, QStringLiteral("0.000"));
    // 3 + 1.6 x 7 = 14.2
    EXPECT_EQ(g.AveTotal, QStringLiteral("14.20"));
    // A component row's stored mean carries its factor, 1.6 x 7 = 11.2; row 0 adds base 2 + GoE 1
    // = 3.
    EXPECT_FLOAT_EQ(row(15).Mean, 11.2f);
}

// 0.7 and 7.1 have no exact binary form, so the spread is worked from inexact sums of equal marks
// and must still come out as exactly zero.
TEST_F(CalcTest, EqualMarksGiveZeroSpreadNotAFailure) {
    handGrid(3, {0, 15});
    session.setBaseValue(0, QStringLiteral("1"));
    session.setBaseValue(15, QStringLiteral("1"));
    typeRow(0, {0.7, 0.7, 0.7});
    typeRow(15, {7.1, 7.1, 7.1});
    session.calcSkater();
    EXPECT_EQ(g.QualSigma[0], QStringLiteral("0.000"));
    EXPECT_EQ(g.QualSigma[15], QStringLiteral("0.000"));
    EXPECT_EQ(g.PCSigma[1], QStringLiteral("0.00"));
    EXPECT_FALSE(std::isnan(row(15).Sigma));
    EXPECT_EQ(row(15).Sigma, 0.0f);
}

// A skater computed with judges, then the same grid with every judge omitted:
// nothing of the first run stays.
TEST_F(CalcTest, NoCountedJudgeLeavesNothingOver) {
    // The first run fills every box, with a red row, a plain-sum base and a deduction, so that the
    // second run with every judge omitted must clear each of them.
    r.UseCurrentPointModel = true;
    handGrid(2, {0, 15});
    g.Text2 = QStringLiteral("0.50");
    g.DescrRed[0] = true;
    session.setBaseValue(0, QStringLiteral("5"));
    session.setBaseValue(15, QStringLiteral("1"));
    typeRow(0, {1, 2});
    typeRow(15, {6, 8});
    session.calcSkater();
    ASSERT_NE(g.PCSigma[1], QString());
    g.Check1.fill(true);
    session.calcSkater();
    for (int j = 1; j <= GridJudges; ++j) {
        EXPECT_EQ(g.ETotal[static_cast<std::size_t>(j)], QString());
        EXPECT_EQ(g.PCSigma[static_cast<std::size_t>(j)], QString());
        EXPECT_EQ(g.JudgeTotal[static_cast<std::size_t>(j)], QString());
    }
    for (int i : {0, 15, 20, 21, 22}) EXPECT_EQ(g.QualAve[static_cast<std::size_t>(i)], QString());
    EXPECT_EQ(r.MeanJudgeTotal[0], 0.0f);
    EXPECT_EQ(r.JudgeTotalSDM[0], 0.0f);
    // With no judge counted, the maximum and minimum keep their starting values, -1000 and 1000.
    EXPECT_EQ(r.MaxJudgeTotal[0], -1000.0f);
    EXPECT_EQ(r.MinJudgeTotal[0], 1000.0f);
    // 0.8 x 5 + 1 x 0 - 0.5
    EXPECT_EQ(g.AveTotal, QStringLiteral("3.50"));
    EXPECT_EQ(g.RSSTotal, QStringLiteral("0.000"));
}

// With no component row in use, the component total shows 0.00, but no spread is shown, since
// there is no mark to spread.
TEST_F(CalcTest, NoComponentRowInUseLeavesTheSpreadEmpty) {
    handGrid(2, {0});
    session.setBaseValue(0, QStringLiteral("5"));
    session.calcSkater();
    EXPECT_EQ(g.PCTotal[1], QStringLiteral("0.00"));
    EXPECT_EQ(g.PCSigma[1], QString());
}

// Index 40 lies outside the skater tables, so neither calcSkater nor trimMarks writes anything,
// and the panel total box stays empty.
TEST_F(CalcTest, SkaterOutsideTheTablesIsNotComputed) {
    handGrid(2, {0});
    s.CurrentSkater = 40;
    session.setBaseValue(0, QStringLiteral("5"));
    session.calcSkater();
    session.trimMarks();
    EXPECT_EQ(g.AveTotal, QString());
}

}  // namespace
}  // namespace duv
