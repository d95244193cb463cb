// The accounting marks core without widgets: the judges' totals as the
// screen shows them, and what counts as a change since the last save.

#include <gtest/gtest.h>

#include <memory>

#include "model/Clock.h"
#include "model/SharedState.h"
#include "stations/TechMeritACTMarks.h"

namespace duv {

namespace {

// Only kind, code, base value, grade and GoE points are filled. Every other field keeps
// ContentRecord's defaults, so a test that needs SecondHalf or Invalid sets it afterwards.
ContentRecord Mark(const char* kind, const char* code, Single base, Single grade = 0, Single goe = 0) {
    ContentRecord r;
    r.Kind = QString::fromLatin1(kind);
    r.Code = QString::fromLatin1(code);
    r.Base = base;
    r.Grade = grade;
    r.GoePoints = goe;
    return r;
}

class AccountingMarksTest : public ::testing::Test {
protected:
    // The event has two judges and all five weights are 1.0, so a component total is a plain sum
    // unless a test raises a weight. Skater 3 is the current skater, which is the skater whose
    // rows AccountingMarks reads.
    AccountingMarksTest() {
        s.EventSetup.NumJudges = 2;
        s.CurrentSkater = 3;
        s.Weight1 = s.Weight2 = s.Weight3 = s.Weight4 = s.Weight5 = 1.0F;
    }
    // Judge j's record at row slot for skater 3, the current skater, so what a test writes here is
    // what marks totals.
    ContentRecord& judge(int j, int slot) { return s.JudgeMarksTable(3, slot, j); }

    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    SharedState& s = *state;
    ManualClock clock;
    AccountingMarks marks{s, clock};
};

// The second-half 2A base is 3.3 x 1.1 = 3.63. The invalid 3T adds nothing, neither its base nor
// its GoE.
TEST_F(AccountingMarksTest, ElementTotalsLeaveInvalidElementsOutAndRaiseSecondHalfBasesAsTheLevelRounds) {
    judge(1, 0) = Mark("JUMP", "2A", 3.3F, 1, 1.0F);
    judge(1, 0).SecondHalf = FlagSet;
    judge(1, 1) = Mark("SPIN", "fcsp3", 2.3F, -1, -0.3F);
    judge(1, 2) = Mark("JUMP", "3T", 4.0F, 0, 0.0F);
    judge(1, 2).Invalid = FlagSet;
    s.EventSetup.EventLevel = QStringLiteral("JUVENILE");  // unrounded: 3.63 + 1.0 + 2.3 - 0.3
    EXPECT_NEAR(marks.elementTotal(1), 6.63, 1e-5);
    s.EventSetup.EventLevel = QStringLiteral("SENIOR");  // 3.6 + 1.0 + 2.0
    EXPECT_NEAR(marks.elementTotal(1), 6.6, 1e-5);
    // Judge 0 has no rows filled, so the total is zero. The out-of-range judge index also yields
    // zero rather than failing.
    EXPECT_EQ(marks.elementTotal(0), 0.0F);
    EXPECT_EQ(marks.elementTotal(MaxJudges), 0.0F);  // no such judge
}

// Row 20 is weighed by Weight1 and row 21 by Weight2, so the total is 6.25 x 1 + 7.5 x 2.
TEST_F(AccountingMarksTest, ComponentTotalsWeighMarksWithACodeOnly) {
    s.Weight2 = 2.0F;
    judge(0, 20) = Mark("M1A", "M1A", 6.25F);
    judge(0, 21) = Mark("M1B", "M1B", 7.5F);
    judge(0, 22) = Mark("M2A", "", 9.0F);  // no code: not counted
    EXPECT_FLOAT_EQ(marks.componentTotal(0), 6.25F + 15.0F);
}

// Setting flags and the deduction to the values a fresh state already holds leaves changed()
// false. A flag written to true does count, and so does any deduction set after markSaved.
TEST_F(AccountingMarksTest, OnlyARealChangeToTheJudgesBlocksCountsAsUnsaved) {
    marks.setInvalid(4, false);
    marks.setSecondHalf(4, false);
    marks.setDeduction(0);
    EXPECT_FALSE(marks.changed());
    marks.setInvalid(4, true);
    EXPECT_TRUE(marks.changed());
    EXPECT_EQ(judge(0, 4).Invalid, FlagSet);
    EXPECT_EQ(judge(1, 4).Invalid, FlagSet);
    // Flags go only to the event's two judges. The deduction is checked below against every one of
    // the MaxJudges blocks.
    EXPECT_EQ(judge(2, 4).Invalid, FlagClear);  // beyond the event's judges
    marks.markSaved();
    marks.setDeduction(2.0F);
    EXPECT_TRUE(marks.changed());
    for (int j = 0; j < MaxJudges; ++j) EXPECT_EQ(judge(j, SkaterHeaderSlot).Deduction, 2.0F) << j;
}

}  // namespace

}  // namespace duv
