// A jump sequence is cut once. The protocol's base value of a sequence holds
// the cut already, so while "Use Current Point Model" is not ticked a row is
// scored like any other row; ticked, the base is the plain sum of the jumps
// from the point model and takes the cut on the panel.

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

// Three judges, men's free skating:
//   3Lz+2T+seq  protocol base 0.8 x (6.0 + 1.3) = 5.84   grades 1 1 0 -> GoE 1, 1, 0 (of 3Lz)
//   2A          base 3.3                                  grades 0 0 0
//   one component, factor 2.0, marks 6 6 6 -> 12
// Judges: 5.84 + 1 + 3.3 + 12 = 22.14, 22.14, 21.14; mean 21.81.
// Panel with the protocol's base: 5.84 + 0.667 + 3.3 + 12 = 21.807 -> 21.81.
// Panel with the plain sum 7.3:    0.8 x (7.3 + 0.667) + 3.3 + 12 = 21.6736 -> 21.67.
class JumpSequenceTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        addModelRow("JUMP", "3Lz", 6.0f, WholeSteps);
        addModelRow("JUMP", "2T", 1.3f, WholeSteps);
        addModelRow("JUMP", "2A", 3.3f, WholeSteps);
        useSegment("mfs", 3, 1);
        addElement("3Lz+2T+seq", 5.84f, {1, 1, 0}).Sequence = FlagSet;
        addElement("2A", 3.3f, {0, 0, 0});
        setComponent(0, 2.0f, {6, 6, 6});
    }
};

TEST_F(JumpSequenceTest, TheProtocolsBaseIsScoredLikeAnyOtherRow) {
    EXPECT_TRUE(session.selectSkater(0).isEmpty());
    EXPECT_TRUE(g.DescrRed[0]);  // the code box still shows the sequence
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("5.84"));
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("22.14"));
    EXPECT_EQ(g.JudgeTotal[3], QStringLiteral("21.14"));
    EXPECT_EQ(g.QualAve[22], QStringLiteral("21.807"));
    EXPECT_EQ(g.AveTotal, QStringLiteral("21.81"));
    EXPECT_NEAR(r.PanelTotal[0], r.MeanJudgeTotal[0], 0.001);
    EXPECT_FLOAT_EQ(row(0).AdjustedBase, 5.84f);
    EXPECT_NEAR(row(0).Mean, 5.84 + 2.0 / 3, 1e-5);
}

TEST_F(JumpSequenceTest, ThePlainSumOfTheCurrentPointModelIsCut) {
    r.UseCurrentPointModel = true;
    session.selectSkater(0);
    EXPECT_TRUE(g.DescrRed[0]);
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("7.3"));
    // The judges' points are never cut outside style 2003.
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("23.60"));
    EXPECT_EQ(g.AveTotal, QStringLiteral("21.67"));
    EXPECT_NEAR(row(0).AdjustedBase, 0.8 * 7.3, 1e-5);
    EXPECT_NEAR(row(0).Mean, 0.8 * (7.3 + 2.0 / 3), 1e-5);
}

// Going back and forth between the two settings and between skaters never
// leaves a row cut, or not cut, from before.
TEST_F(JumpSequenceTest, TheSettingIsReadAtEverySelection) {
    r.UseCurrentPointModel = true;
    session.selectSkater(0);
    ASSERT_EQ(g.AveTotal, QStringLiteral("21.67"));
    r.UseCurrentPointModel = false;
    session.selectSkater(0);
    EXPECT_EQ(g.AveTotal, QStringLiteral("21.81"));
}

// The cut follows the setting alone. Not ticked, a base box holds the
// protocol's convention, cut already: a code decoded again on the screen
// gets its base so (0.8 x 7.3 = 5.84), and a typed base is taken as such.
// Ticked, a base box holds the plain sum, which the panel cuts once.
TEST_F(JumpSequenceTest, TheCutFollowsTheSettingWhereverTheBaseCameFrom) {
    expectBaseWays({
        {"protocol base", false, BaseWay::Selected, "", "5.84", "21.81"},
        {"decoded again, not ticked", false, BaseWay::DecodedAgain, "", "5.84", "21.81"},
        {"5.84 typed, not ticked", false, BaseWay::Typed, "5.84", "5.84", "21.81"},
        // 6 + 0.667 + 15.3
        {"6 typed, not ticked", false, BaseWay::Typed, "6", "6", "21.97"},
        {"plain sum on selection", true, BaseWay::Selected, "", "7.3", "21.67"},
        {"decoded again, ticked", true, BaseWay::DecodedAgain, "", "7.3", "21.67"},
        {"7.3 typed, ticked", true, BaseWay::Typed, "7.3", "7.3", "21.67"},
        // 0.8 x (6 + 0.667) + 15.3
        {"6 typed, ticked", true, BaseWay::Typed, "6", "6", "20.63"},
    });
}

// Style 2003 keeps its own rule: judges and panel both cut the sequence.
TEST_F(JumpSequenceTest, Style2003CutsJudgesAndPanel) {
    s.ProtocolStyle = 2003;
    session.selectSkater(0);
    // Judge 1: 0.8 x 6.84 + 3.3 + 12 = 20.772
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("20.77"));
    // 0.8 x (5.84 + 0.667) + 15.3 = 20.5056
    EXPECT_EQ(g.AveTotal, QStringLiteral("20.51"));
}

}  // namespace
}  // namespace duv
