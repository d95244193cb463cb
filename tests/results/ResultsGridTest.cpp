// The grid model: cell indexes, the change handling that feeds ScoreMatrix,
// the grid's clearing and the exclusion toggle.

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

struct IndexCase {
    int index, row, judge;
};

class CellIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(CellIndexTest, RowAndJudgeOfACellAndBack) {
    const IndexCase c = GetParam();
    EXPECT_EQ(CellRow(c.index), c.row);
    EXPECT_EQ(CellJudge(c.index), c.judge);
    EXPECT_EQ(CellIndex(c.row, c.judge), c.index);
}

// Cells count from 1, fourteen judges to a row: 213 = 15 × 14 + 2 + 1 is row 15, judge 2, and 280
// is the last cell, row 19, judge 13.
INSTANTIATE_TEST_SUITE_P(Cells, CellIndexTest,
                         ::testing::Values(IndexCase{1, 0, 0}, IndexCase{14, 0, 13}, IndexCase{15, 1, 0},
                                           IndexCase{211, 15, 0}, IndexCase{213, 15, 2},
                                           IndexCase{280, 19, 13}),
                         [](const auto& info) { return "cell" + std::to_string(info.param.index); });

using ResultsGridTest = ResultsTest;

TEST_F(ResultsGridTest, TypedCellsFeedTheCurrentSkatersRow) {
    s.CurrentSkater = 3;
    // Typed cells go to the row of CurrentSkater, here set to 3 directly: cell 213 is row 15,
    // judge 2.
    session.setCell(213, QStringLiteral("7.5"));
    EXPECT_EQ(r.ScoreMatrix(3, 15).Mark[2], 7.5f);
    // Text that does not parse stores 0, and so does an empty cell below.
    session.setCell(213, QStringLiteral("abc"));
    EXPECT_EQ(r.ScoreMatrix(3, 15).Mark[2], 0.0f);
    session.setCell(213, QStringLiteral("6.25"));
    session.setCell(213, QString());
    EXPECT_EQ(r.ScoreMatrix(3, 15).Mark[2], 0.0f);
    session.setBaseValue(4, QStringLiteral("3.3"));
    EXPECT_EQ(r.ScoreMatrix(3, 4).Base, 3.3f);
    EXPECT_EQ(g.BaseValue(4), QStringLiteral("3.3"));
    // Outside the grid nothing is stored.
    session.setCell(0, QStringLiteral("1"));
    // 281 is one past the last cell, and base row 20 is one past the last row.
    session.setCell(281, QStringLiteral("1"));
    session.setBaseValue(20, QStringLiteral("1"));
    EXPECT_EQ(g.Text1(0), QString());
}

TEST_F(ResultsGridTest, ScreenLoadResetsEveryRowButSpare1AndAdjustedBase) {
    // The last skater's last row, the far corner of the matrix.
    ScoreRow& sr = r.ScoreMatrix(39, 19);
    sr.Spare1 = 4;
    sr.AdjustedBase = 5;
    sr.Mean = 6;
    sr.Mark[14] = 7;
    sr.RowType = 3;
    r.ElementRowCount = 3;
    r.ExclusionFlags[280] = -1;
    session.loadScreen();
    EXPECT_EQ(sr.Spare1, 4.0f);
    EXPECT_EQ(sr.AdjustedBase, 5.0f);
    EXPECT_EQ(sr.Mean, 0.0f);
    EXPECT_EQ(sr.Mark[14], 0.0f);
    // Reset gives Spare2 1.0 and RowType -1, the same values the record layout test expects in a
    // reset matrix.
    EXPECT_EQ(sr.Spare2, 1.0f);
    EXPECT_EQ(sr.RowType, -1);
    EXPECT_EQ(r.ElementRowCount, 14);
    EXPECT_EQ(s.ComponentRowCount, 5);
    EXPECT_EQ(r.ExclusionFlags[280], 0);
}

// The Omit and row boxes and the deductions stay; a code box's red mark goes
// with its code, so an empty row never reads as a jump sequence.
TEST_F(ResultsGridTest, ClearGridKeepsTicksAndDeductionsAndClearsTheRedMarks) {
    g.Check1[4] = true;
    g.Check2[7] = true;
    g.DescrRed[2] = true;
    g.Check3[1] = true;
    g.Text2 = QStringLiteral("1.00");
    g.Descr[2] = QStringLiteral("3Lz+2T+seq");
    g.QualAve[22] = QStringLiteral("9.000");
    g.AveTotal = QStringLiteral("50.00");
    session.setCell(5, QStringLiteral("2"));
    session.toggleExclusion(5);
    // Clearing keeps the Check1 and Check2 ticks, Text2 and AveTotal, but empties Check3, the code
    // boxes, the red marks, the cells and the exclusions.
    session.clearGrid();
    EXPECT_TRUE(g.Check1[4]);
    EXPECT_TRUE(g.Check2[7]);
    for (const bool red : g.DescrRed) EXPECT_FALSE(red);
    EXPECT_FALSE(g.Check3[1]);
    EXPECT_EQ(g.Text2, QStringLiteral("1.00"));
    EXPECT_EQ(g.AveTotal, QStringLiteral("50.00"));
    EXPECT_EQ(g.Descr[2], QString());
    EXPECT_EQ(g.QualAve[22], QString());
    EXPECT_EQ(g.Text1(5), QString());
    EXPECT_FALSE(session.cellExcluded(5));
}

TEST_F(ResultsGridTest, ShiftClickTogglesOneExclusion) {
    session.toggleExclusion(20);
    EXPECT_TRUE(session.cellExcluded(20));
    session.toggleExclusion(20);
    EXPECT_FALSE(session.cellExcluded(20));
    // A cell a trim painted red is let in again.
    r.ExclusionFlags[30] = -1;
    session.toggleExclusion(30);
    EXPECT_FALSE(session.cellExcluded(30));
}

TEST_F(ResultsGridTest, SwitchingSkatersBlanksThePreviousSkatersMarksButKeepsItsMean) {
    addModelRow("JUMP", "2A", 3.3f, WholeSteps);
    useSegment("lfs", 3);
    s.SegmentRecord.NumSkaters = 2;
    addElement("2A", 3.3f, {1, 0, 2}, 0);
    addElement("2A", 3.3f, {0, 0, 0}, 1);
    setComponent(0, 1.6f, {6, 6.5f, 7}, 0);
    session.selectSkater(0);
    // Judge 0's grade of 1 on the first 2A gives a mark of 1.0.
    EXPECT_EQ(row(0).Mark[0], 1.0f);
    const Single meanA = row(0).Mean;
    EXPECT_NEAR(meanA, 3.3f + 1.0f, 1e-6);
    session.selectSkater(1);
    // After the switch, the element row and row 15 are blank for skater 1, while row(0).Mean still
    // equals the value from skater 0's selection.
    EXPECT_EQ(row(0).Mark[0], 0.0f);
    EXPECT_EQ(row(0).Base, 0.0f);
    EXPECT_EQ(row(15).Mark[2], 0.0f);
    EXPECT_EQ(row(15).Base, 0.0f);
    EXPECT_EQ(row(0).Mean, meanA);
    EXPECT_EQ(s.CurrentSkater, 1);
}

}  // namespace
}  // namespace duv
