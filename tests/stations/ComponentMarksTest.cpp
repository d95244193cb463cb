// The component-mark rules without the dialog: splitting a stored mark, the
// rows and titles, what each click stores, the opening and the total.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/SharedState.h"
#include "stations/ComponentMarks.h"
#include "support/QtPrinters.h"

namespace duv {
namespace {

// --- Splitting a stored mark -------------------------------------------------

struct SplitCase {
    const char* name;
    Single mark;
    // Whole part, quarter index 0..3, and whether the stored value was already an exact quarter
    // between 0 and 10.
    QuarterMark expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitMarkTest : public ::testing::TestWithParam<SplitCase> {};

// SplitMark must always give a displayable mark, even for out-of-range or non-finite input; exact
// tells the caller whether that mark matches what was stored.
TEST_P(SplitMarkTest, GivesWholeQuarterAndWhetherItWasAMark) {
    const SplitCase& c = GetParam();
    const QuarterMark m = SplitMark(c.mark);
    EXPECT_EQ(m.whole, c.expected.whole);
    EXPECT_EQ(m.quarter, c.expected.quarter);
    EXPECT_EQ(m.exact, c.expected.exact);
}

// Infinity and NaN stand for marks damaged in storage.
const Single kInf = std::numeric_limits<Single>::infinity();
const Single kNaN = std::numeric_limits<Single>::quiet_NaN();

// The expectations match rounding to the nearest quarter, then clamping to 0..10. For 7.3, ×4 =
// 29.2 rounds to 29 quarters, giving 7 and 1; for 9.9, ×4 = 39.6 rounds to 40, giving 10 and 0.
// Negatives and NaN land on 0, and infinity on 10. Only in-range exact quarters report exact.
INSTANTIATE_TEST_SUITE_P(
    Marks, SplitMarkTest,
    ::testing::Values(SplitCase{"zero", 0.0F, {0, 0, true}}, SplitCase{"quarter", 0.25F, {0, 1, true}},
                      SplitCase{"seven_75", 7.75F, {7, 3, true}}, SplitCase{"ten", 10.0F, {10, 0, true}},
                      SplitCase{"above_ten", 10.5F, {10, 0, false}}, SplitCase{"negative", -1.0F, {0, 0, false}},
                      SplitCase{"negative_quarter", -0.25F, {0, 0, false}},
                      SplitCase{"between_quarters", 7.3F, {7, 1, false}},
                      SplitCase{"just_above_whole", 7.1F, {7, 0, false}},
                      SplitCase{"near_ten", 9.9F, {10, 0, false}}, SplitCase{"infinity", kInf, {10, 0, false}},
                      SplitCase{"not_a_number", kNaN, {0, 0, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Rows and titles ---------------------------------------------------------

TEST(ComponentRows, TitlesOfSinglesAndOfTheCompulsoryDance) {
    const QStringList normal{"Skating Skills", "Transitions", "Performance / Execution", "Choreography",
                             "Interpretation"};
    const QStringList dance{"Skating Skills", "Timing", "Performance", "Interpretation"};
    // Five titles for ordinary segments and four for the compulsory dance, by component index.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(ComponentTitle(c, "SP"), normal[c]) << c;
    for (int c = 0; c < 4; ++c) EXPECT_EQ(ComponentTitle(c, "DCD"), dance[c]) << c;
    // Only "DCD" exactly is the compulsory dance.
    EXPECT_EQ(ComponentTitle(1, "dcd"), "Transitions");
    EXPECT_EQ(ComponentTitle(1, "DCD "), "Transitions");
    // Component 0 has code M1A and component 4 has M2C; the fixture below also relies on 1 being
    // M1B and 2 being M2A.
    EXPECT_EQ(ComponentCode(0), "M1A");
    EXPECT_EQ(ComponentCode(4), "M2C");
}

TEST(ComponentRows, WeightZeroAndTheDanceFifthRowAreHidden) {
    // A row is hidden when its weight is zero, or when it is the fifth row and the segment code is
    // exactly "DCD".
    EXPECT_TRUE(ComponentRowShown(0, "FS", 1.0F));
    EXPECT_FALSE(ComponentRowShown(0, "FS", 0.0F));
    EXPECT_TRUE(ComponentRowShown(4, "FS", 0.5F));
    EXPECT_FALSE(ComponentRowShown(4, "DCD", 0.5F));
    EXPECT_TRUE(ComponentRowShown(4, "dcd", 0.5F));
    EXPECT_TRUE(ComponentRowShown(3, "DCD", 0.7F));
}

// --- Clicks ------------------------------------------------------------------

class ComponentMarksFixture : public ::testing::Test {
protected:
    // Each component gets a different weight, so a wrong component-to-weight mapping shows up in
    // the stored factor or the total.
    ComponentMarksFixture() {
        s.CurrentSegmentCode = "FS";
        s.Weight1 = 1.0F;
        s.Weight2 = 0.8F;
        s.Weight3 = 1.6F;
        s.Weight4 = 0.5F;
        s.Weight5 = 2.0F;
        s.CurrentSkater = 3;
    }
    // Component c lives in the current skater's ProgramContent at FirstComponentSlot + c.
    const ContentRecord& slot(int c) const { return s.ProgramContent(s.CurrentSkater, FirstComponentSlot + c); }
    ContentRecord& slot(int c) { return s.ProgramContent(s.CurrentSkater, FirstComponentSlot + c); }
    // Writes a record as if saved in an earlier session: code, mark and a stale factor, plus an
    // entry time of 0.25 that differs from the fixture clock.
    void storeMark(int c, Single mark, Single points) {
        ContentRecord& r = slot(c);
        r.Kind = r.Code = ComponentCode(c);
        r.Base = mark;
        r.Points = points;
        r.EntryTime = Variant::fromDate(0.25);
    }

    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    SharedState& s = *state;
    // A fixed clock makes the entry time written on each store predictable.
    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(14, 30, 15))};
    // Declared last, because it holds references to s and clock, which must already exist.
    ComponentMarks marks{s, clock};
};

// A click: whole mark n ('w') or quarter q ('q').
struct Click {
    char kind;
    int value;
};

// wholeDown and quarterDown are the indices of the pressed whole and quarter buttons, or -1 when
// none is pressed.
struct ClickCase {
    const char* name;
    std::vector<Click> clicks;
    Single mark;
    int wholeDown;
    int quarterDown;
    const char* text;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ComponentClicks : public ComponentMarksFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ComponentClicks, EndInTheMarkAndRibbonsOfTheRules) {
    const ClickCase& c = GetParam();
    // load must run first; it sets up the pressed-button state that later clicks change.
    marks.load();
    for (const Click& k : c.clicks) {
        if (k.kind == 'w') marks.selectWhole(1, k.value);
        else marks.selectQuarter(1, k.value);
    }
    EXPECT_FLOAT_EQ(marks.mark(1), c.mark);
    EXPECT_EQ(marks.wholeDown(1), c.wholeDown);
    EXPECT_EQ(marks.quarterDown(1), c.quarterDown);
    EXPECT_EQ(marks.markText(1), QString::fromLatin1(c.text));
    // Every click stored the mark at once.
    EXPECT_FLOAT_EQ(slot(1).Base, c.mark);
    EXPECT_EQ(slot(1).Code, "M1B");
    // Only this component has a mark.
    EXPECT_TRUE(slot(0).Code.isEmpty());
    // Only component 1 is marked, so the total is its mark times Weight2 (0.8); for 7.5 that gives
    // 6.0.
    EXPECT_FLOAT_EQ(s.ComponentTotal, c.mark * 0.8F);
}

// A 10 forces the quarter to 0 and ignores later quarter clicks. The 0 stays after moving to a
// lower whole: 9, .75, then 10, then 8 gives 8.00, not 8.75. A quarter alone counts on a whole of
// 0, and whole values outside 0..10 or quarters outside 0..3 are ignored.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ComponentClicks,
    ::testing::Values(
        ClickCase{"ten_after_quarter_75", {{'q', 3}, {'w', 10}}, 10.0F, 10, 0, "10.00"},
        ClickCase{"quarter_while_ten_is_down", {{'w', 10}, {'q', 2}}, 10.0F, 10, 0, "10.00"},
        ClickCase{"quarter_then_whole", {{'q', 2}, {'w', 7}}, 7.5F, 7, 2, "7.50"},
        ClickCase{"whole_then_quarter", {{'w', 7}, {'q', 2}}, 7.5F, 7, 2, "7.50"},
        ClickCase{"ten_then_lower_keeps_00", {{'w', 9}, {'q', 3}, {'w', 10}, {'w', 8}}, 8.0F, 8, 0, "8.00"},
        ClickCase{"quarter_alone_is_on_zero", {{'q', 1}}, 0.25F, -1, 1, "0.25"},
        ClickCase{"whole_zero", {{'w', 0}}, 0.0F, 0, -1, "0.00"},
        ClickCase{"out_of_range_clicks_ignored", {{'w', 5}, {'w', 11}, {'q', 4}, {'q', -1}}, 5.0F, 5, -1, "5.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Changing the clock before clicking shows each click stamps the time at that moment.
TEST_F(ComponentMarksFixture, AClickStoresTheWholeSlotWithTheWeightAndTheClockTime) {
    marks.load();
    clock.set(QDateTime(QDate(2005, 3, 1), QTime(15, 0, 0)));
    marks.selectWhole(2, 6);
    marks.selectQuarter(2, 1);
    const ContentRecord& r = slot(2);
    EXPECT_EQ(r.Kind, "M2A");
    EXPECT_EQ(r.Code, "M2A");
    EXPECT_FLOAT_EQ(r.Base, 6.25F);
    EXPECT_FLOAT_EQ(r.Grade, 0);
    EXPECT_FLOAT_EQ(r.GoePoints, 0);
    EXPECT_FLOAT_EQ(r.Deduction, 0);
    // The factor stored is component 2's weight, Weight3 = 1.6.
    EXPECT_FLOAT_EQ(r.Points, 1.6F);
    EXPECT_EQ(r.EntryTime, Variant::fromDate(ToOaTime(QTime(15, 0, 0))));
    // PCMarkParts holds whole and hundredths for each component at indices 2c and 2c+1, so 6.25
    // for component 2 lands at 4 and 5.
    EXPECT_EQ(s.PCMarkParts[4], 6);
    EXPECT_EQ(s.PCMarkParts[5], 25);
}

// --- Opening -----------------------------------------------------------------

TEST_F(ComponentMarksFixture, OpeningWithoutMarksClearsTheSlotsWithTheirWeights) {
    // Stale parts, total and a codeless leftover mark are set up to prove load resets them.
    s.PCMarkParts.fill(7);
    s.ComponentTotal = 99;
    slot(3).Points = 0.1F;  // an old factor
    slot(3).Base = 4;       // left over without a code
    marks.load();
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(slot(c).Code.isEmpty()) << c;
        EXPECT_FLOAT_EQ(slot(c).Base, 0) << c;
        EXPECT_FLOAT_EQ(slot(c).Points, s.weight(c)) << c;
        EXPECT_EQ(marks.wholeDown(c), -1);
        EXPECT_EQ(marks.quarterDown(c), -1);
        // An unmarked row shows "0.0", unlike a stored zero, which shows "0.00".
        EXPECT_EQ(marks.markText(c), "0.0");
    }
    for (Integer part : s.PCMarkParts) EXPECT_EQ(part, 0);
    EXPECT_FLOAT_EQ(s.ComponentTotal, 0);
}

// Component 4's parts are at indices 8 and 9, and its weight is Weight5 = 2.0.
TEST_F(ComponentMarksFixture, OpeningShowsAStoredMarkAndStoresItAgainWithTheWeightInForce) {
    storeMark(0, 7.75F, 0.5F);
    storeMark(4, 10.0F, 0.5F);
    marks.load();
    EXPECT_EQ(marks.wholeDown(0), 7);
    EXPECT_EQ(marks.quarterDown(0), 3);
    EXPECT_EQ(marks.markText(0), "7.75");
    EXPECT_EQ(s.PCMarkParts[0], 7);
    EXPECT_EQ(s.PCMarkParts[1], 75);
    EXPECT_EQ(s.PCMarkParts[8], 10);
    EXPECT_EQ(s.PCMarkParts[9], 0);
    // Stored again: the weight now in force and a new entry time.
    EXPECT_FLOAT_EQ(slot(0).Points, 1.0F);
    EXPECT_FLOAT_EQ(slot(4).Points, 2.0F);
    EXPECT_EQ(slot(0).EntryTime, Variant::fromDate(ToOaTime(QTime(14, 30, 15))));
    // 7.75 × 1.0 + 10.0 × 2.0 = 27.75.
    EXPECT_FLOAT_EQ(s.ComponentTotal, 7.75F * 1.0F + 10.0F * 2.0F);
}

// Marks that are not exact quarters are shown as split, but are not written back on load. Their
// slots stay untouched until a click stores a corrected value.
TEST_F(ComponentMarksFixture, ADamagedMarkIsShownClampedAndKeptUntilTheUserClicks) {
    storeMark(0, 12.3F, 0.5F);
    storeMark(1, 7.3F, 0.5F);
    storeMark(2, -4.0F, 0.5F);
    storeMark(3, std::numeric_limits<Single>::quiet_NaN(), 0.5F);
    const ContentRecord before0 = slot(0);
    const ContentRecord before1 = slot(1);
    marks.load();
    EXPECT_EQ(marks.markText(0), "10.00");
    EXPECT_EQ(marks.wholeDown(0), 10);
    EXPECT_EQ(marks.quarterDown(0), 0);
    EXPECT_EQ(marks.markText(1), "7.25");
    EXPECT_EQ(marks.markText(2), "0.00");
    EXPECT_EQ(marks.markText(3), "0.00");
    // Nothing re-stored: the slots keep mark, factor and time.
    EXPECT_EQ(slot(0), before0);
    EXPECT_EQ(slot(1), before1);
    EXPECT_FLOAT_EQ(slot(2).Base, -4.0F);
    EXPECT_TRUE(std::isnan(slot(3).Base));
    // The total is that of the marks shown.
    EXPECT_FLOAT_EQ(s.ComponentTotal, 10.0F * 1.0F + 7.25F * 0.8F);

    marks.selectQuarter(0, 2);  // ignored while 10 is down, but stores 10.00
    EXPECT_FLOAT_EQ(slot(0).Base, 10.0F);
    EXPECT_FLOAT_EQ(slot(0).Points, 1.0F);
    // The shown quarter 1 is kept, so pressing 7 stores 7.25.
    marks.selectWhole(1, 7);
    EXPECT_FLOAT_EQ(slot(1).Base, 7.25F);
}

// With Weight4 set to 0, component 3 is hidden. Its mark is kept, but its factor becomes 0, so
// only 5 × 1.0 reaches the total.
TEST_F(ComponentMarksFixture, AWeightZeroComponentIsHiddenKeepsItsMarkAndAddsNothing) {
    s.Weight4 = 0;
    storeMark(3, 6.5F, 0.5F);
    storeMark(0, 5.0F, 1.0F);
    marks.load();
    EXPECT_FALSE(marks.rowShown(3));
    EXPECT_TRUE(marks.rowShown(0));
    EXPECT_FLOAT_EQ(slot(3).Base, 6.5F);
    EXPECT_FLOAT_EQ(slot(3).Points, 0.0F);
    EXPECT_FLOAT_EQ(s.ComponentTotal, 5.0F);
}

// The fifth row is hidden only from view: its stored 3.0 times Weight5 2.0 still adds 6.0.
TEST_F(ComponentMarksFixture, TheCompulsoryDanceHidesTheFifthRowButCountsIt) {
    s.CurrentSegmentCode = "DCD";
    storeMark(4, 3.0F, 2.0F);
    marks.load();
    EXPECT_FALSE(marks.rowShown(4));
    EXPECT_EQ(marks.title(1), "Timing");
    EXPECT_FLOAT_EQ(s.ComponentTotal, 6.0F);
}

TEST_F(ComponentMarksFixture, ASkaterOutsideTheTableChangesNothing) {
    // Both one below and one past the table's range are tried; the dialog still tracks the clicked
    // mark but writes no record.
    for (Integer skater : {Integer(-1), Integer(MaxSkaters)}) {
        s.CurrentSkater = skater;
        s.PCMarkParts.fill(3);
        EXPECT_NO_THROW(marks.load());
        EXPECT_NO_THROW(marks.selectWhole(0, 6));
        EXPECT_FLOAT_EQ(marks.mark(0), 6.0F);
    }
    for (const ContentRecord& r : s.ProgramContent) EXPECT_TRUE(r.Code.isEmpty());
}

TEST(ComponentTotal, AddsWeightedMarksInOrderAsASingle) {
    auto s = std::make_unique<SharedState>();
    s->Weight1 = 1.0F;
    s->Weight2 = 1.0F;
    s->Weight3 = 1.0F;
    s->Weight4 = 1.0F;
    s->Weight5 = 1.0F;
    // 1e8 + 0.25 is beyond a Single's precision: the running sum is a Single.
    const std::array<Integer, 10> parts{7, 25, 8, 50, 9, 75, 10, 0, 0, 0};
    EXPECT_FLOAT_EQ(WeightedComponentTotal(parts, *s), 35.5F);
    s->Weight1 = 1e8F;
    const Single expected = static_cast<Single>(static_cast<Single>(static_cast<Single>(
                                                    static_cast<Single>(7.25 * 1e8) + 8.5) + 9.75) + 10.0);
    EXPECT_EQ(WeightedComponentTotal(parts, *s), expected);
    // Component 2 reads parts 4 and 5, that is 9 and 75, giving 9.75.
    EXPECT_DOUBLE_EQ(MarkFromParts(parts, 2), 9.75);
}

}  // namespace
}  // namespace duv
