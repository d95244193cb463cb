/*
 * Tests ClearSkaterInput and StoreElementInput on the program content slots of the current skater.
 * SetUp gives skaters 2 and 3 non-zero values in every slot and sets five distinct weights, so
 * each test can see which fields are cleared, which are kept and which are reset to a weight. A
 * ManualClock supplies a fixed time for entry stamps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/SharedState.h"

namespace duv {

namespace {

// Fixture with a filled SharedState and a fixed clock that the tests share.
class ContentOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Five distinct weights make it visible which weight a component slot's points are reset
        // to.
        s->Weight1 = 1.0f;
        s->Weight2 = 1.5f;
        s->Weight3 = 2.0f;
        s->Weight4 = 2.5f;
        s->Weight5 = 3.0f;
        // Both operations act on this skater only. Skater 2 is filled as well to show that it is
        // left alone.
        s->CurrentSkater = 3;
        for (int k = 0; k < SlotsPerSkater; ++k) {
            for (int sk : {2, 3}) {
                ContentRecord& r = s->ProgramContent(sk, k);
                r.Kind = "JUMP";
                r.Code = "3A";
                r.Base = 7.5f;
                r.Grade = 1;
                r.GoePoints = 1;
                r.GoeMax = 2.1f;
                r.GoeMin = -3;
                r.SecondHalf = r.Combination = r.Sequence = r.Invalid = FlagSet;
                r.Deduction = 1;
                r.Points = 8.5f;
                r.EntryTime = Variant::fromDate(0.5);
            }
        }
    }
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(18, 0, 0))};
};

// An argument of -1 clears every slot of skater 3 and leaves skater 2's slot 5 equal to its saved
// copy.
TEST_F(ContentOpsTest, ClearAllSlotsOfTheCurrentSkaterOnly) {
    const ContentRecord other = s->ProgramContent(2, 5);
    ClearSkaterInput(*s, -1);
    for (int k = 0; k < SlotsPerSkater; ++k) {
        const ContentRecord& r = s->ProgramContent(3, k);
        EXPECT_TRUE(r.Kind.isEmpty());
        EXPECT_TRUE(r.Code.isEmpty());
        EXPECT_EQ(r.EntryTime, Variant::fromDouble(0.0));
        EXPECT_EQ(r.SecondHalf, FlagClear);
        EXPECT_EQ(r.Sequence, FlagClear);
        // kept on purpose: the range of the matched row, combination and invalid marks
        EXPECT_FLOAT_EQ(r.GoeMax, 2.1f);
        EXPECT_EQ(r.Invalid, FlagSet);
        EXPECT_EQ(r.Combination, FlagSet);
        // Slots 20 to 24 reset their points to the matching weight, so slot 22 gets weight(2),
        // which is 2.0. Every other slot gets 0.
        const float expectedPoints = (k >= 20 && k <= 24) ? s->weight(k - 20) : 0.0f;
        EXPECT_FLOAT_EQ(r.Points, expectedPoints) << "slot " << k;
    }
    EXPECT_EQ(s->ProgramContent(2, 5), other);
}

TEST_F(ContentOpsTest, ClearOneSlotOrNone) {
    // A slot number clears just that slot, and slot 22's points go back to its weight of 2.0.
    ClearSkaterInput(*s, 22);
    EXPECT_TRUE(s->ProgramContent(3, 22).Kind.isEmpty());
    EXPECT_FLOAT_EQ(s->ProgramContent(3, 22).Base, 0.0f);
    EXPECT_FLOAT_EQ(s->ProgramContent(3, 22).Points, 2.0f);
    EXPECT_EQ(s->ProgramContent(3, 21).Kind, "JUMP");

    const ContentRecord before = s->ProgramContent(3, 0);
    // Slot numbers outside the table, and -2, change nothing.
    for (Integer slot : {Integer(-99), Integer(26), Integer(-2)}) ClearSkaterInput(*s, slot);
    EXPECT_EQ(s->ProgramContent(3, 0), before);

    s->CurrentSkater = 40;  // outside the table: nothing is written
    ClearSkaterInput(*s, -1);
    StoreElementInput(*s, clock, 0, "SPIN", "x", 1, 0, 0, 0, 1);
    s->CurrentSkater = 3;
    EXPECT_EQ(s->ProgramContent(3, 0), before);
}

TEST_F(ContentOpsTest, StoreElementInputClearsFlagsKeepsRangeAndInvalid) {
    // Writes slot 4 of skater 3 and stamps it with the clock's time of day. The 18:00 time becomes
    // 0.75 of a day.
    StoreElementInput(*s, clock, 4, "SPIN", "fcsp3", 2.1f, 2, 1.0f, 0, 3.1f);
    const ContentRecord& r = s->ProgramContent(3, 4);
    EXPECT_EQ(r.Kind, "SPIN");
    EXPECT_EQ(r.Code, "fcsp3");
    EXPECT_FLOAT_EQ(r.Base, 2.1f);
    EXPECT_FLOAT_EQ(r.Grade, 2);
    EXPECT_FLOAT_EQ(r.GoePoints, 1.0f);
    EXPECT_FLOAT_EQ(r.Points, 3.1f);
    EXPECT_EQ(r.SecondHalf, FlagClear);
    EXPECT_EQ(r.Combination, FlagClear);
    EXPECT_EQ(r.Sequence, FlagClear);
    // Invalid and GoeMax keep the values from SetUp, while the other three flags are cleared.
    EXPECT_EQ(r.Invalid, FlagSet);
    EXPECT_FLOAT_EQ(r.GoeMax, 2.1f);
    EXPECT_EQ(r.EntryTime, Variant::fromDate(0.75));  // 18:00, time of day only
}

}  // namespace

}  // namespace duv
