// Selecting one skater after another: the blanking of the grid still stores 0
// into the rows of the skater shown before, and what the next skater leaves
// empty is empty, whatever the skater before showed; selecting the same skater
// again gives the same grid and numbers.

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

class SkaterSwitchTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        addModelRow("JUMP", "3T", 4.0f, WholeSteps);
        addModelRow("SPIN", "CCoSp3", 3.0f, HalfSteps);
        useSegment("lfs", 3, 2);
        s.SegmentRecord.NumSkaters = 2;
        // Skater 0: two elements, two components.
        addElement("3T", 4, {1, 0, 2}, 0);
        addElement("CCoSp3", 3, {2, 2, 0}, 0);
        setComponent(0, 1.6f, {6, 7, 8}, 0);
        setComponent(1, 1.6f, {7.25f, 7, 7}, 0);
        // Skater 1: one element with the same grades as skater 0's first,
        // and components of other marks.
        addElement("3T", 4, {1, 0, 2}, 1);
        setComponent(0, 0.8f, {5, 5.5f, 6}, 1);
        setComponent(1, 0.8f, {7.25f, 4, 4}, 1);
    }

    // Every text of the grid and every number of a skater's score rows.
    struct Snapshot {
        std::vector<QString> texts;
        std::vector<Single> numbers;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot(int skater) const {
        Snapshot shot;
        for (int i = 1; i <= GridCells; ++i) shot.texts.push_back(g.Text1(i));
        for (int row = 0; row < GridRows; ++row) shot.texts.push_back(g.BaseValue(row));
        for (int row = 0; row < GridElementRows; ++row) shot.texts.push_back(g.ETotal[static_cast<std::size_t>(row)]);
        for (int box = 0; box < StatisticsRows; ++box) shot.texts.push_back(g.QualAve[static_cast<std::size_t>(box)]);
        shot.texts.push_back(g.AveTotal);
        for (int row = 0; row < GridRows; ++row) {
            const ScoreRow& sr = r.ScoreMatrix(skater, row);
            shot.numbers.push_back(sr.Base);
            shot.numbers.insert(shot.numbers.end(), sr.Mark.begin(), sr.Mark.end());
            shot.numbers.push_back(sr.Mean);
        }
        shot.numbers.push_back(r.PanelTotal[static_cast<std::size_t>(skater)]);
        return shot;
    }
};

TEST_F(SkaterSwitchTest, TheNextSkaterBlanksTheRowsOfTheSkaterBefore) {
    session.selectSkater(0);
    ASSERT_EQ(g.Text1(CellIndex(1, 0)), "1.00");
    ASSERT_EQ(r.ScoreMatrix(0, 1).Mark[0], 1.0f);
    ASSERT_EQ(r.ScoreMatrix(0, 16).Mark[0], 7.25f);
    ASSERT_EQ(r.ScoreMatrix(0, 16).Base, 1.6f);

    session.selectSkater(1);
    // Skater 0's rows: every mark and base that was shown is 0 now.
    for (int row : {0, 1, 15, 16}) {
        EXPECT_EQ(r.ScoreMatrix(0, row).Base, 0.0f) << row;
        for (int j = 0; j < 3; ++j) EXPECT_EQ(r.ScoreMatrix(0, row).Mark[static_cast<std::size_t>(j)], 0.0f) << row;
    }
    // Skater 1's grid: the second element row is empty, the rest its own.
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(g.Text1(CellIndex(1, j)).isEmpty()) << j;
    EXPECT_TRUE(g.BaseValue(1).isEmpty());
    EXPECT_EQ(g.Text1(CellIndex(0, 0)), "1.00");
    EXPECT_EQ(g.Text1(CellIndex(15, 1)), "5.5");
    EXPECT_EQ(g.Text1(CellIndex(16, 0)), "7.25");  // the same text as skater 0 showed
    EXPECT_EQ(g.BaseValue(16), "0.8");
    EXPECT_EQ(r.ScoreMatrix(1, 0).Mark[2], 2.0f);
    EXPECT_EQ(r.ScoreMatrix(1, 16).Mark[0], 7.25f);
    EXPECT_EQ(r.ScoreMatrix(1, 16).Base, 0.8f);
    EXPECT_EQ(r.ScoreMatrix(1, 1).Mark[0], 0.0f);
}

TEST_F(SkaterSwitchTest, SelectingASkaterAgainGivesTheSameGridAndNumbers) {
    session.selectSkater(0);
    const Snapshot first = snapshot(0);
    session.selectSkater(0);
    EXPECT_EQ(snapshot(0), first);
    session.selectSkater(1);
    const Snapshot other = snapshot(1);
    session.selectSkater(0);
    EXPECT_EQ(snapshot(0), first);
    session.selectSkater(1);
    EXPECT_EQ(snapshot(1), other);
}

TEST_F(SkaterSwitchTest, ASkaterWithoutElementsBlanksTheElementRows) {
    session.selectSkater(0);
    session.selectSkater(5);  // no elements; components of marks 0
    for (int row = 0; row < GridElementRows; ++row) {
        EXPECT_TRUE(g.BaseValue(row).isEmpty()) << row;
        for (int j = 0; j < GridJudges; ++j) EXPECT_TRUE(g.Text1(CellIndex(row, j)).isEmpty()) << row;
    }
    EXPECT_EQ(g.Text1(CellIndex(16, 0)), "0");
    EXPECT_EQ(g.BaseValue(16), "0");
    EXPECT_TRUE(g.Text1(CellIndex(17, 0)).isEmpty());  // a component the segment does not have
    EXPECT_EQ(r.ScoreMatrix(0, 0).Mark[0], 0.0f);
    EXPECT_EQ(r.ScoreMatrix(0, 15).Base, 0.0f);
}

}  // namespace
}  // namespace duv
