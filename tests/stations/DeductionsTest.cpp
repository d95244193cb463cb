// The deduction rules without the dialogs: the form of a segment, the boxes
// that show a stored amount, the typed time, the total, and what each tick
// stores and logs.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>

#include "model/SharedState.h"
#include "stations/Deductions.h"
#include "support/QtPrinters.h"
#include "EntryDialogFixture.h"

namespace duv {
namespace {

// The form hangs on the first character alone being an uppercase D, with no trimming or case
// folding, so lowercase "dod", a leading space and the empty string all fall back to Singles.
TEST(DeductionForm, DanceOnlyForASegmentCodeBeginningWithCapitalD) {
    EXPECT_EQ(DeductionFormFor("DOD"), DeductionForm::Dance);
    EXPECT_EQ(DeductionFormFor("DCD"), DeductionForm::Dance);
    EXPECT_EQ(DeductionFormFor("D"), DeductionForm::Dance);
    EXPECT_EQ(DeductionFormFor("dod"), DeductionForm::Singles);
    EXPECT_EQ(DeductionFormFor("FS"), DeductionForm::Singles);
    EXPECT_EQ(DeductionFormFor(" DOD"), DeductionForm::Singles);
    EXPECT_EQ(DeductionFormFor(""), DeductionForm::Singles);
}

// The lambda keeps only each box's index, in the order DeductionBoxes gives them, so these
// comparisons pin both the set and its order: Dance repeats the Singles boxes first and then adds
// 21 to 24 and 31 to 36.
TEST(DeductionBoxes, EachFormHasTheBoxesOfItsItems) {
    auto indexes = [](DeductionForm f) {
        std::vector<int> out;
        for (const DeductionBox& b : DeductionBoxes(f)) out.push_back(b.index);
        return out;
    };
    EXPECT_EQ(indexes(DeductionForm::Singles), (std::vector<int>{2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(indexes(DeductionForm::Dance), (std::vector<int>{2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 21,
                                                              22, 23, 24, 31, 32, 33, 34, 35, 36}));
    // Box 13 belongs to item 5 with a count of three; asking Singles for the Dance-only box 21, or
    // any form for an index with no box such as 8, gives a null pointer rather than a nearby box.
    const DeductionBox* fall3 = FindDeductionBox(DeductionForm::Singles, 13);
    ASSERT_NE(fall3, nullptr);
    EXPECT_EQ(fall3->item, 5);
    EXPECT_EQ(fall3->count, 3);
    EXPECT_EQ(fall3->caption, "3");
    EXPECT_EQ(FindDeductionBox(DeductionForm::Singles, 21), nullptr);
    EXPECT_EQ(FindDeductionBox(DeductionForm::Dance, 8), nullptr);
    EXPECT_EQ(FindDeductionBox(DeductionForm::Dance, 2)->caption, "Costume");
}

// --- Which box shows a stored amount ----------------------------------------

struct AmountCase {
    // Used only to label the instantiated test and, through PrintTo, to print a failing case by
    // name.
    const char* name;
    DeductionForm form;
    int item;
    Single amount;
    // The amount one unit of the item is worth now, which the stored amount is divided by to find
    // a count.
    Single perUnit;
    // The expected box index, or -1 when no box shows the amount.
    int box;
};

// Found by argument lookup in this namespace, so gtest prints the case name instead of the
// struct's bytes.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }

class BoxForAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(BoxForAmountTest, TicksTheBoxThatShowsTheAmountOrNone) {
    const AmountCase& c = GetParam();
    EXPECT_EQ(BoxForAmount(c.form, c.item, c.amount, c.perUnit), c.box);
}

constexpr auto S = DeductionForm::Singles;
constexpr auto D = DeductionForm::Dance;
// NaN and infinity check that a non-finite amount never maps to a box.
const Single kNaN = std::numeric_limits<Single>::quiet_NaN();
const Single kInf = std::numeric_limits<Single>::infinity();

// Worked cases: three_falls is 3.0 / 1.0 = 3 falls, box 13; one_fall is 0.5 / 0.5 = 1, box 11;
// nine falls has no box past 18; 2.5 is not a whole count; 4.0 / 0.25 = 16 has no box; a zero unit
// gives none; and 3 * 0.1F is not exactly 0.3F in float yet still reaches box 6, so the division
// tolerates that rounding error. Costume has one box, so any amount ticks box 2.
INSTANTIATE_TEST_SUITE_P(
    Amounts, BoxForAmountTest,
    ::testing::Values(AmountCase{"three_falls", S, 5, 3.0F, 1.0F, 13}, AmountCase{"one_fall", S, 5, 0.5F, 0.5F, 11},
                      AmountCase{"eight_falls", S, 5, 8.0F, 1.0F, 18},
                      AmountCase{"nine_falls_no_box", S, 5, 9.0F, 1.0F, -1},
                      AmountCase{"between_boxes", S, 5, 2.5F, 1.0F, -1},
                      AmountCase{"unit_changed_since_stored", S, 5, 4.0F, 0.25F, -1},
                      AmountCase{"unit_zero", S, 5, 2.0F, 0.0F, -1},
                      AmountCase{"negative_amount", S, 5, -2.0F, 1.0F, -1},
                      AmountCase{"no_amount", S, 5, 0.0F, 1.0F, -1},
                      AmountCase{"not_a_number", S, 5, kNaN, 1.0F, -1},
                      AmountCase{"infinite", S, 4, kInf, 1.0F, -1},
                      AmountCase{"illegal_tenths_rounding", S, 4, 3 * 0.1F, 0.1F, 6},
                      AmountCase{"costume", S, 2, 1.0F, 1.0F, 2}, AmountCase{"costume_any_amount", S, 2, 0.3F, 1.0F, 2},
                      AmountCase{"music", D, 3, 1.0F, 1.0F, 3},
                      AmountCase{"extra_in_singles_no_box", S, 6, 1.0F, 1.0F, -1},
                      AmountCase{"extra_in_dance", D, 6, 2.0F, 1.0F, 22},
                      AmountCase{"two_interruptions", D, 7, 2.0F, 1.0F, 32},
                      AmountCase{"unknown_item", D, 9, 2.0F, 1.0F, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Time, total, total text -------------------------------------------------

TEST(TimeDeduction, TheLeadingNumberOfTheTextAndNegativeCountsAsZero) {
    // Only the leading number counts: "3 s" reads as 3, text with no number and the empty string
    // give 0, a negative value gives 0, "1E400" overflows a float and gives 0, and "1,5" stops at
    // the comma.
    EXPECT_FLOAT_EQ(TimeDeductionValue("2.5"), 2.5F);
    EXPECT_FLOAT_EQ(TimeDeductionValue("3 s"), 3.0F);
    EXPECT_FLOAT_EQ(TimeDeductionValue("abc"), 0.0F);
    EXPECT_FLOAT_EQ(TimeDeductionValue(""), 0.0F);
    EXPECT_FLOAT_EQ(TimeDeductionValue("-2"), 0.0F);
    EXPECT_FLOAT_EQ(TimeDeductionValue("1E400"), 0.0F);
    EXPECT_FLOAT_EQ(TimeDeductionValue("1,5"), 1.0F);  // "." is the decimal point
}

// Worked total for skater 4: items 1, 2, 5 and 40 give 2 + 1 + 3 + 0.5 = 6.5, while item 0's 50
// and skater 5's 9 stay out.
TEST(DeductionTotal, AddsItemsOneToFortyWithANegativeTimeAsZero) {
    auto s = std::make_unique<SharedState>();
    s->MiscDeductions(4, 0) = 50;  // item 0 is not a deduction
    s->MiscDeductions(4, 1) = 2;
    s->MiscDeductions(4, 2) = 1;
    s->MiscDeductions(4, 5) = 3;
    s->MiscDeductions(4, 40) = 0.5F;
    s->MiscDeductions(5, 1) = 9;  // another skater
    EXPECT_FLOAT_EQ(DeductionTotal(*s, 4), 6.5F);
    // Item 1 is the time, so -2 counts as zero: 1 + 3 + 0.5 = 4.5.
    s->MiscDeductions(4, 1) = -2;
    EXPECT_FLOAT_EQ(DeductionTotal(*s, 4), 4.5F);
    // A skater outside the table gives 0 instead of reading another row.
    EXPECT_FLOAT_EQ(DeductionTotal(*s, -1), 0.0F);
    EXPECT_FLOAT_EQ(DeductionTotal(*s, MaxSkaters), 0.0F);
    // The text always carries a minus, even for zero, with two decimals; 2.625 is exact in binary
    // and shows as "-2.63", so the half rounds away from zero.
    EXPECT_EQ(DeductionTotalText(3.0F), "-3.00");
    EXPECT_EQ(DeductionTotalText(0.0F), "-0.00");
    EXPECT_EQ(DeductionTotalText(2.625F), "-2.63");
}

// --- Ticks -------------------------------------------------------------------

class DeductionsCore : public ::testing::Test {
protected:
    // Skater 2 and the amounts costume 1, music 1, illegal element 2, fall 1 and extra element 1
    // are what the stored values below follow from.
    DeductionsCore() {
        s.CurrentSkater = 2;
        UseTestDeductionAmounts(s);
    }
    // A writable reference into the current skater's row, used both to seed stored amounts and to
    // check what a tick stored.
    Single& item(int k) { return s.MiscDeductions(s.CurrentSkater, k); }

    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    // Bound from state, so state must stay declared first for the object to exist when this
    // reference is made.
    SharedState& s = *state;
};

TEST_F(DeductionsCore, TickingThreeFallsStoresAndLogsAmountAndDescription) {
    Deductions d(s, DeductionForm::Singles);
    // Three falls at a fall amount of 1 store 3 in item 5; the log gives the amount first and then
    // the box caption as the description.
    EXPECT_EQ(d.setTicked(13, true), (QStringList{"  MDd5=3", "  Desc(1)='3'"}));
    EXPECT_FLOAT_EQ(item(5), 3.0F);
    EXPECT_TRUE(d.ticked(13));
}

// Ticking 14 after 12 unticks 12, and item 5 becomes 4 falls × 1 = 4, replacing rather than
// adding.
TEST_F(DeductionsCore, CountBoxesOfOneGroupActAsOneChoice) {
    Deductions d(s, DeductionForm::Singles);
    d.setTicked(12, true);
    d.setTicked(14, true);
    EXPECT_FALSE(d.ticked(12));
    EXPECT_TRUE(d.ticked(14));
    EXPECT_FLOAT_EQ(item(5), 4.0F);
    // Other groups are untouched.
    d.setTicked(5, true);
    EXPECT_TRUE(d.ticked(14));
    EXPECT_FLOAT_EQ(item(4), 4.0F);
    // Unticking the chosen box clears its item and logs only the amount.
    EXPECT_EQ(d.setTicked(14, false), QStringList{"  MDd5=0.0"});
    EXPECT_FLOAT_EQ(item(5), 0.0F);
    EXPECT_FLOAT_EQ(item(4), 4.0F);
}

TEST_F(DeductionsCore, CostumeTickAndUntick) {
    s.CostumeDeduction = 1.5F;
    Deductions d(s, DeductionForm::Singles);
    // The costume box stores the costume amount in force, 1.5, not a count times a unit.
    EXPECT_EQ(d.setTicked(2, true), (QStringList{"  MDd2=1.5", "  Desc(1)='Costume'"}));
    EXPECT_FLOAT_EQ(item(2), 1.5F);
    EXPECT_EQ(d.setTicked(2, false), QStringList{"  MDd2=0.0"});
    EXPECT_FLOAT_EQ(item(2), 0.0F);
}

// Fall 5 and extra element 3 are changed on purpose: box 32 still stores 2, so interruptions are
// not priced by those amounts.
TEST_F(DeductionsCore, InterruptionsCountOneEachWhateverTheEventModel) {
    s.FallDeduction = 5;
    s.ExtraElementDeduction = 3;
    Deductions d(s, DeductionForm::Dance);
    EXPECT_EQ(d.setTicked(32, true), (QStringList{"  MDd7=2", "  Desc(1)='2'"}));
    EXPECT_FLOAT_EQ(item(7), 2.0F);
}

// Box 32 exists only in Dance, 8 is no box and -1 is out of range; each gives an empty log and
// stores nothing.
TEST_F(DeductionsCore, BoxesTheFormLacksDoNothing) {
    Deductions d(s, DeductionForm::Singles);
    EXPECT_TRUE(d.setTicked(32, true).isEmpty());
    EXPECT_TRUE(d.setTicked(8, true).isEmpty());
    EXPECT_TRUE(d.setTicked(-1, true).isEmpty());
    EXPECT_FALSE(d.ticked(32));
    EXPECT_FALSE(d.ticked(99));
    EXPECT_FLOAT_EQ(item(7), 0.0F);
}

// Items 2, 4 and 5 are ticked again and logged in item order; the costume's old 0.5 is rewritten
// as the current 1, and the time change stays out of the log.
TEST_F(DeductionsCore, OpeningTicksTheStoredItemsAgainWithTheAmountsInForce) {
    item(1) = 2.55F;
    item(2) = 0.5F;  // stored under an older costume amount
    item(5) = 3.0F;
    item(4) = 4.0F;  // two illegal elements
    Deductions d(s, DeductionForm::Singles);
    const QStringList log = d.load();
    EXPECT_EQ(log, (QStringList{"  MDd2=1", "  Desc(1)='Costume'", "  MDd4=4", "  Desc(1)='2'", "  MDd5=3",
                                "  Desc(1)='3'"}));
    EXPECT_TRUE(d.ticked(2));
    EXPECT_TRUE(d.ticked(5));
    EXPECT_TRUE(d.ticked(13));
    EXPECT_FLOAT_EQ(item(2), 1.0F);
    // The time is stored as the box shows it, with one decimal.
    EXPECT_EQ(d.timeBoxText(), "2.6");
    EXPECT_FLOAT_EQ(item(1), 2.6F);
}

// 2.5 falls is not whole, 20 / 2 = 10 illegal elements has no box, and an extra element amount of
// 0 gives no count, so loading ticks nothing, logs nothing and keeps each stored value.
TEST_F(DeductionsCore, AnAmountNoBoxShowsTicksNoneAndStaysStored) {
    item(5) = 2.5F;
    item(4) = 20.0F;  // ten illegal elements: no such box
    s.ExtraElementDeduction = 0;
    item(6) = 1.0F;
    Deductions d(s, DeductionForm::Dance);
    EXPECT_TRUE(d.load().isEmpty());
    for (const DeductionBox& b : DeductionBoxes(DeductionForm::Dance)) EXPECT_FALSE(d.ticked(b.index)) << b.index;
    EXPECT_FLOAT_EQ(item(5), 2.5F);
    EXPECT_FLOAT_EQ(item(4), 20.0F);
    EXPECT_FLOAT_EQ(item(6), 1.0F);
}

// Items 6 and 7 have boxes only in Dance, so opening Singles neither ticks nor clears them.
TEST_F(DeductionsCore, SinglesLeavesTheDanceItemsAlone) {
    item(6) = 2.0F;
    item(7) = 3.0F;
    Deductions d(s, DeductionForm::Singles);
    EXPECT_TRUE(d.load().isEmpty());
    EXPECT_FLOAT_EQ(item(6), 2.0F);
    EXPECT_FLOAT_EQ(item(7), 3.0F);
}

TEST_F(DeductionsCore, ANegativeStoredTimeOpensAsZero) {
    item(1) = -4.0F;
    Deductions d(s, DeductionForm::Singles);
    d.load();
    EXPECT_EQ(d.timeBoxText(), "0.0");
    EXPECT_FLOAT_EQ(item(1), 0.0F);
    // A typed negative time is stored as 0, the same as one loaded.
    d.setTime("-3");
    EXPECT_FLOAT_EQ(item(1), 0.0F);
    d.setTime("2.5");
    EXPECT_FLOAT_EQ(item(1), 2.5F);
}

// With skater -1 or MaxSkaters every call runs without throwing and gives an empty log or a "0.0"
// time, and the whole table stays zero afterwards, so no call wrote into any row.
TEST_F(DeductionsCore, ASkaterOutsideTheTableChangesNothing) {
    for (Integer skater : {Integer(-1), Integer(MaxSkaters)}) {
        s.CurrentSkater = skater;
        Deductions d(s, DeductionForm::Dance);
        EXPECT_NO_THROW(d.load());
        EXPECT_TRUE(d.setTicked(13, true).isEmpty());
        EXPECT_NO_THROW(d.setTime("3"));
        EXPECT_EQ(d.timeBoxText(), "0.0");
    }
    for (Single v : s.MiscDeductions) EXPECT_EQ(v, 0.0F);
}

}  // namespace
}  // namespace duv
