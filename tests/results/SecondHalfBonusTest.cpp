// The second-half bonus follows "Use Current Point Model" as the jump
// sequence cut does. Not ticked, a base box holds the protocol's base, which
// carries the bonus already; ticked, it holds the point model's plain value,
// and a row whose second-half box is ticked counts it 1.1 times, in the
// judges' points and the panel alike, without multiplying its GoE. Style 2003
// keeps its own rule: base and GoE together times 1.1.

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

// Three judges, men's free skating:
//   3Lo  point model 5.1; the protocol's base 5.61 in the second half
//        (5.1 under style 2003, whose bases never carry the bonus);
//        grades 1 1 0 -> GoE 1, 1, 0, mean 0.667
//   2A   base 3.3, grades 0 0 0, never in the second half
//   one component, factor 2.0, marks 6 6 6 -> 12
class SecondHalfBonusTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        addModelRow("JUMP", "3Lo", 5.1f, WholeSteps);
        addModelRow("JUMP", "3Lz", 6.0f, WholeSteps);
        addModelRow("JUMP", "2T", 1.3f, WholeSteps);
        addModelRow("JUMP", "2A", 3.3f, WholeSteps);
        useSegment("mfs", 3, 1);
    }

    // The skater's protocol: the 3Lo with its base as a protocol of the style gives it.
    void protocol(Single style, bool secondHalf) {
        s.ProtocolStyle = style;
        ElementRecord& loop = addElement("3Lo", secondHalf && style != 2003 ? 5.61f : 5.1f, {1, 1, 0});
        loop.SecondHalf = secondHalf ? FlagSet : FlagClear;
        addElement("2A", 3.3f, {0, 0, 0});
        setComponent(0, 2.0f, {6, 6, 6});
    }

    // A judge's base points of the skater: the class of totals without GoE
    // holds the element rows' bases as counted and the component points.
    double judgesBase(int judge) const { return skill(judge, 6) - 3.3 - 12.0; }
};

TEST_F(SecondHalfBonusTest, EachRowsBaseAsCountedTheJudgesAndThePanel) {
    struct Case {
        const char* name;
        Single style;
        bool ticked;      // "Use Current Point Model"
        bool secondHalf;  // the row's second-half box
        QString shown;    // the 3Lo's base box
        double counted;   // its base as the judges and the panel count it
        QString judge1;   // counted + 1 + 3.3 + 12, or style 2003's (base + GoE) x 1.1
        QString judge3;
        QString panel;    // counted + 0.667 + 3.3 + 12
    };
    const Case cases[] = {
        {"style 0, not ticked, first half", 0, false, false, "5.1", 5.1, "21.40", "20.40", "21.07"},
        // The protocol's base carries the bonus: nothing is added.
        {"style 0, not ticked, second half", 0, false, true, "5.61", 5.61, "21.91", "20.91", "21.58"},
        {"style 0, ticked, first half", 0, true, false, "5.1", 5.1, "21.40", "20.40", "21.07"},
        // The plain value shown, counted with the bonus; the GoE is not multiplied.
        {"style 0, ticked, second half", 0, true, true, "5.1", 5.61, "21.91", "20.91", "21.58"},
        {"style 2003, not ticked, first half", 2003, false, false, "5.1", 5.1, "21.40", "20.40", "21.07"},
        // (5.1 + 1) x 1.1 + 15.3 = 22.01; (5.1 + 0) x 1.1 + 15.3 = 20.91;
        // (5.1 + 0.667) x 1.1 + 15.3 = 21.643
        {"style 2003, not ticked, second half", 2003, false, true, "5.1", 5.61, "22.01", "20.91", "21.64"},
        {"style 2003, ticked, first half", 2003, true, false, "5.1", 5.1, "21.40", "20.40", "21.07"},
        {"style 2003, ticked, second half", 2003, true, true, "5.1", 5.61, "22.01", "20.91", "21.64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skater() = SkaterRecord{};
        protocol(c.style, c.secondHalf);
        r.UseCurrentPointModel = c.ticked;
        EXPECT_TRUE(session.selectSkater(0).isEmpty());
        EXPECT_EQ(g.Check3[0], c.secondHalf);
        EXPECT_EQ(g.BaseValue(0), c.shown);
        EXPECT_EQ(g.ETotal[0], FormatFixed(static_cast<Single>(Val(c.shown) + 3.3), 2));  // the boxes as they show
        EXPECT_NEAR(row(0).AdjustedBase, c.counted, 1e-5);
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(judgesBase(j), c.counted, 1e-4) << "judge " << j + 1;
        EXPECT_EQ(g.JudgeTotal[1], c.judge1);
        EXPECT_EQ(g.JudgeTotal[3], c.judge3);
        EXPECT_EQ(g.AveTotal, c.panel);
        // The row that is never in the second half counts as it stands.
        EXPECT_FLOAT_EQ(row(1).AdjustedBase, 3.3f);
    }
}

// A base in a box follows the setting's convention however it got there:
// not ticked, it is taken as the protocol's (a row decoded on the screen gets
// the bonus, a typed base is not raised); ticked, it is the plain value the
// bonus is added to.
TEST_F(SecondHalfBonusTest, ABaseFollowsTheSettingWhereverItCameFrom) {
    protocol(0, true);
    expectBaseWays({
        {"protocol base", false, BaseWay::Selected, "", "5.61", "21.58"},
        {"decoded again, not ticked", false, BaseWay::DecodedAgain, "", "5.61", "21.58"},
        {"5.61 typed, not ticked", false, BaseWay::Typed, "5.61", "5.61", "21.58"},
        {"5.1 typed, not ticked", false, BaseWay::Typed, "5.1", "5.1", "21.07"},
        {"plain value on selection", true, BaseWay::Selected, "", "5.1", "21.58"},
        {"decoded again, ticked", true, BaseWay::DecodedAgain, "", "5.1", "21.58"},
        {"5.1 typed, ticked", true, BaseWay::Typed, "5.1", "5.1", "21.58"},
        // 5.61 x 1.1 + 0.667 + 15.3 = 22.138
        {"5.61 typed, ticked", true, BaseWay::Typed, "5.61", "5.61", "22.14"},
    });
}

// A jump sequence in the second half takes both rules. Its protocol base is
// 0.8 x 7.3 x 1.1 = 6.424; with the current point model the box shows the
// plain 7.3: the judges count 8.03 (a sequence is never cut in their points
// outside style 2003), the panel 0.8 x (8.03 + 0.667).
TEST_F(SecondHalfBonusTest, ASequenceInTheSecondHalfIsCutAndTakesTheBonus) {
    ElementRecord& sequence = addElement("3Lz+2T+seq", 6.424f, {1, 1, 0});
    sequence.Sequence = FlagSet;
    sequence.SecondHalf = FlagSet;
    addElement("2A", 3.3f, {0, 0, 0});
    setComponent(0, 2.0f, {6, 6, 6});

    session.selectSkater(0);
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("6.424"));
    // 6.424 + 0.667 + 15.3 = 22.391
    EXPECT_EQ(g.AveTotal, QStringLiteral("22.39"));
    session.decodeElements(0);  // in the protocol's convention: cut and bonus
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("6.424"));
    session.calcSkater();
    EXPECT_EQ(g.AveTotal, QStringLiteral("22.39"));

    r.UseCurrentPointModel = true;
    session.selectSkater(0);
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("7.3"));
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("24.33"));  // 8.03 + 1 + 15.3
    EXPECT_NEAR(row(0).AdjustedBase, 0.8 * 8.03, 1e-5);
    // 0.8 x (8.03 + 0.667) + 15.3 = 22.2573
    EXPECT_EQ(g.AveTotal, QStringLiteral("22.26"));
}

}  // namespace
}  // namespace duv
