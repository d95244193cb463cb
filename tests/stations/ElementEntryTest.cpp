// The element entry core on its own, without a screen: storing, grading and
// emptying rows, the second-half decision and the compulsory-dance lookup.

#include <gtest/gtest.h>

#include <ostream>

#include "model/Dates.h"
#include "model/ElementValues.h"
#include "model/ModelFiles.h"
#include "stations/ElementEntry.h"
#include "stations/ProgramClock.h"
#include "support/TestServices.h"

namespace duv {

namespace {

class ElementEntryTest : public ::testing::Test {
protected:
    ElementEntryTest() {
        ts.installDataFiles();
        const ModelFileResult r =
            LoadPointModel(s, s.IsuPointModel, ts.path("ISUPointModel.txt"), &s.IsuModelType);
        EXPECT_TRUE(r.ok) << r.failureText.toStdString();
        s.IsuModelCount = s.LoadedRowCount;
        s.EventSetup.EventLevel = "SENIOR";
        s.SelectedLevel = "SENIOR";
        s.CurrentSegmentCode = "LFS";
        s.CurrentSkater = 3;
    }
    const ContentRecord& slot(int row) const { return s.ProgramContent(s.CurrentSkater, row); }

    TestServices ts;
    SharedState& s = *ts.state;
    ElementEntry entry{s, ts.clock};
    const SecondHalfInput judge{false, false, false};
};

// 3A: base 7.5, GoE +2 = 2, +3 = 3, -3 = -3.
TEST_F(ElementEntryTest, StoresAnElementValuedForTheGradeWithItsGoeRange) {
    s.ProgramContent(3, 4).Invalid = FlagSet;
    entry.store(4, "JUMP", "3A", 2, judge);
    EXPECT_EQ(s.SlotKinds[4], "JUMP");
    const ContentRecord& c = slot(4);
    EXPECT_EQ(c.Kind, "JUMP");
    EXPECT_EQ(c.Code, "3A");
    EXPECT_FLOAT_EQ(c.Base, 7.5f);
    EXPECT_EQ(c.Grade, 2);
    EXPECT_FLOAT_EQ(c.GoePoints, 2.0f);
    EXPECT_FLOAT_EQ(c.Points, 9.5f);
    EXPECT_FLOAT_EQ(c.GoeMax, 3.0f);
    EXPECT_FLOAT_EQ(c.GoeMin, -3.0f);
    EXPECT_FLOAT_EQ(s.SlotGoeMax[4], 3.0f);
    EXPECT_FLOAT_EQ(s.SlotGoeMin[4], -3.0f);
    EXPECT_EQ(c.Invalid, FlagSet);  // the "X" mark is kept
    EXPECT_EQ(s.ProgramContent(0, 4).Code, "");  // only the current skater
    s.ProgramContent(3, 4).Invalid = FlagClear;
    entry.store(5, "SPIN", "fcsp3", 0, judge);
    s.ElementTotal = 0;
    entry.store(6, "SPIN", "fcsp3", 0, judge);
    EXPECT_FLOAT_EQ(s.ElementTotal, 9.5f + 2.3f + 2.3f);  // the running total follows
}

TEST_F(ElementEntryTest, AnUnknownCodeCarriesNothingOfThePreviousElement) {
    entry.store(0, "JUMP", "3A", 3, judge);
    entry.store(1, "JUMP", "9Q", 3, judge);
    EXPECT_EQ(slot(1).Base, 0);
    EXPECT_EQ(slot(1).GoePoints, 0);
    EXPECT_EQ(slot(1).GoeMax, 0);
    EXPECT_EQ(slot(1).GoeMin, 0);
    EXPECT_EQ(s.LastModelRow, NoModelRow);
}

TEST_F(ElementEntryTest, GradingRevaluesButKeepsTheGoeRangeKindAndInvalidMark) {
    entry.store(2, "JUMP", "3A", 0, judge);
    s.ProgramContent(3, 2).Invalid = FlagSet;
    s.SlotGoeMax[2] = 9;  // what the entry stored stays, whatever it is
    s.ProgramContent(3, 2).GoeMax = 9;
    entry.grade(2, "JUMP", "3A", -2, judge);
    EXPECT_FLOAT_EQ(slot(2).GoePoints, -2.0f);
    EXPECT_FLOAT_EQ(slot(2).Points, 5.5f);
    EXPECT_EQ(slot(2).Grade, -2);
    EXPECT_EQ(slot(2).GoeMax, 9);
    EXPECT_EQ(s.SlotGoeMax[2], 9);
    EXPECT_EQ(slot(2).Invalid, FlagSet);
    EXPECT_FLOAT_EQ(s.ElementTotal, 0.0f);  // invalid: not in the running total
}

TEST_F(ElementEntryTest, EmptyingARowLosesEveryMarkOfTheElement) {
    entry.store(7, "JUMP", "3T+3T", 1, judge);
    ContentRecord& c = s.ProgramContent(3, 7);
    ASSERT_EQ(c.Combination, FlagSet);
    c.Invalid = FlagSet;
    c.SecondHalf = FlagSet;
    entry.emptyRow(7);
    EXPECT_TRUE(s.SlotKinds[7].isEmpty());
    EXPECT_EQ(c.Code, "");
    EXPECT_EQ(c.Kind, "");
    EXPECT_EQ(c.Points, 0);
    EXPECT_EQ(c.Invalid, FlagClear);
    EXPECT_EQ(c.Combination, FlagClear);
    EXPECT_EQ(c.SecondHalf, FlagClear);
    EXPECT_EQ(c.GoeMax, 0);
    EXPECT_EQ(c.GoeMin, 0);
    EXPECT_EQ(s.SlotGoeMax[7], 0);
    EXPECT_EQ(s.SlotGoeMin[7], 0);
    EXPECT_EQ(s.ElementTotal, 0);
}

TEST_F(ElementEntryTest, RowsOutsideTheTableAreLeftAlone) {
    for (int row : {-1, ElementRows, 100}) {
        EXPECT_EQ(entry.store(row, "JUMP", "3A", 0, judge), FlagClear);
        entry.emptyRow(row);
    }
    s.CurrentSkater = MaxSkaters;
    entry.store(0, "JUMP", "3A", 0, judge);
    s.CurrentSkater = 3;
    EXPECT_TRUE(s.SlotKinds[0].isEmpty());
    EXPECT_EQ(entry.firstEmptyRow(), 0);
    for (QString& k : s.SlotKinds) k = "JUMP";
    s.SlotKinds[9].clear();
    EXPECT_EQ(entry.firstEmptyRow(), 9);
    s.SlotKinds[9] = "SPIN";
    EXPECT_EQ(entry.firstEmptyRow(), -1);
}

// The second-half flag a store or a grade leaves, by station and entry.
struct HalfCase {
    const char* name;
    const char* kind;
    SecondHalfInput input;
    Integer halfTimeResult;  // SecondHalfFlag from the entry's time stamp
    Integer previous;        // the slot's flag before
    Integer expected;
};
void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.name; }

class SecondHalfDecision : public ElementEntryTest, public ::testing::WithParamInterface<HalfCase> {};

TEST_P(SecondHalfDecision, FollowsTheTBoxTheHalfTimeOrTheSlot) {
    const HalfCase& c = GetParam();
    const QString code = QString(c.kind) == "JUMP" ? "3A" : "fcsp3";
    s.ProgramContent(3, 0).SecondHalf = c.previous;
    s.SecondHalfFlag = c.halfTimeResult;
    EXPECT_EQ(entry.store(0, c.kind, code, 0, c.input), c.expected);
    EXPECT_EQ(slot(0).SecondHalf, c.expected);
    if (QString(c.kind) == "JUMP" && c.input.entersElements) {
        EXPECT_EQ(s.SecondHalfFlag, ToFlag(c.input.tBox));  // a jump's box becomes the entry's result
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondHalfDecision,
    ::testing::Values(
        HalfCase{"NewSpinTakesTheHalfTime", "SPIN", {true, false, true}, FlagSet, FlagClear, FlagSet},
        HalfCase{"NewSpinIgnoresItsBox", "SPIN", {true, true, true}, FlagClear, FlagClear, FlagClear},
        HalfCase{"NewJumpTakesItsBox", "JUMP", {true, true, true}, FlagClear, FlagClear, FlagSet},
        HalfCase{"NewJumpUntickedAfterHalfTime", "JUMP", {true, false, true}, FlagSet, FlagClear, FlagClear},
        HalfCase{"CorrectedSpinTakesItsBox", "SPIN", {true, true, false}, FlagClear, FlagClear, FlagSet},
        HalfCase{"CorrectedSpinUnticked", "SPIN", {true, false, false}, FlagSet, FlagSet, FlagClear},
        HalfCase{"JudgeKeepsTheSlotsFlag", "SPIN", {false, false, false}, FlagClear, FlagSet, FlagSet},
        HalfCase{"JudgeKeepsAClearFlag", "JUMP", {false, true, true}, FlagSet, FlagClear, FlagClear}),
    [](const ::testing::TestParamInfo<HalfCase>& info) { return std::string(info.param.name); });

// The running time comes from the program clock: whole seconds, pauses
// excluded, hours counted, on past midnight.
class HalfTimeTest : public ElementEntryTest {
protected:
    void startAt(QDateTime when) {
        ts.clock.set(when);
        clock.start();
    }
    void enterAt(QDateTime when) {
        ts.clock.set(when);
        timed.stampEntry();
    }
    static QDateTime day(QTime t, int addDays = 0) { return QDateTime(QDate(2006, 2, 1).addDays(addDays), t); }

    ProgramClock clock{s, ts.clock};
    ElementEntry timed{s, ts.clock, &clock};
};

TEST_F(HalfTimeTest, TheRunningTimeDecidesAndHoursCount) {
    s.CallerStation = FlagSet;
    s.SegmentHalfTime = 120;
    startAt(day(QTime(10, 0, 0)));
    enterAt(day(QTime(10, 2, 0, 900)));  // 120 s (the fraction dropped): not beyond
    EXPECT_EQ(timed.runningSeconds(), 120);
    EXPECT_EQ(s.SecondHalfFlag, FlagClear);
    EXPECT_EQ(s.ElementClockTime, Variant::fromDate(ToOaTime(QTime(10, 2, 0))));
    enterAt(day(QTime(10, 2, 1)));
    EXPECT_EQ(s.SecondHalfFlag, FlagSet);
    enterAt(day(QTime(11, 1, 0)));
    EXPECT_EQ(timed.runningSeconds(), 3660);
    startAt(day(QTime(23, 59, 0)));
    enterAt(day(QTime(0, 1, 30), 1));  // across midnight
    EXPECT_EQ(timed.runningSeconds(), 150);
    EXPECT_EQ(s.SecondHalfFlag, FlagSet);
    EXPECT_FALSE(ElementEntry::beyondHalfTime(60, 60.0f));
    EXPECT_TRUE(ElementEntry::beyondHalfTime(61, 60.5f));
}

// A pause straddling the half time: the paused minute does not count, and an
// entry while paused is never in the second half.
TEST_F(HalfTimeTest, APauseAcrossTheHalfTimeIsNotCounted) {
    s.CallerStation = FlagSet;
    s.SegmentHalfTime = 120;
    startAt(day(QTime(10, 0, 0)));
    ts.clock.set(day(QTime(10, 1, 40)));
    ASSERT_TRUE(clock.pause());  // 100 s run
    enterAt(day(QTime(10, 2, 30)));
    EXPECT_EQ(timed.runningSeconds(), 100);
    EXPECT_EQ(s.SecondHalfFlag, FlagClear);
    ts.clock.set(day(QTime(10, 2, 40)));
    ASSERT_TRUE(clock.resume());
    enterAt(day(QTime(10, 3, 0)));  // 3 min since START, 120 s run: not beyond
    EXPECT_EQ(timed.runningSeconds(), 120);
    EXPECT_EQ(s.SecondHalfFlag, FlagClear);
    enterAt(day(QTime(10, 3, 1)));
    EXPECT_EQ(s.SecondHalfFlag, FlagSet);
}

TEST_F(HalfTimeTest, OnlyTheCallersRunningClockCounts) {
    s.SegmentHalfTime = 10;
    s.SecondHalfFlag = FlagSet;
    s.CallerStation = FlagSet;
    enterAt(day(QTime(10, 5, 0)));  // never started
    EXPECT_EQ(s.SecondHalfFlag, FlagClear);
    s.ClockRunning = FlagSet;  // the flag alone is no running program
    enterAt(day(QTime(10, 6, 0)));
    EXPECT_EQ(s.SecondHalfFlag, FlagClear);
    s.CallerStation = FlagClear;
    startAt(day(QTime(10, 0, 0)));
    enterAt(day(QTime(10, 5, 0)));
    EXPECT_EQ(s.SecondHalfFlag, FlagClear);
    // Without a program clock (Manual Accounting) nothing is in the second half.
    s.CallerStation = FlagSet;
    entry.stampEntry();
    EXPECT_EQ(s.SecondHalfFlag, FlagClear);
}

// The dance's group written in another case in the point model: the load's
// scan and the grading find the same row, with its values.
TEST_F(ElementEntryTest, ACompulsoryDanceRowIsFoundWhateverTheCaseOfItsDance) {
    s.SelectedDance = "blues";
    const std::vector<int> rows = DancePatternRows(s);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(DancePatternRow(s, "2S1"), rows[4]);
    EXPECT_EQ(DancePatternRow(s, "2s1"), -1);  // the code itself counts exactly
    EXPECT_EQ(DancePatternRow(s, ""), -1);
    entry.store(4, "CDSEQ", "2S1", 0, judge);
    entry.grade(4, "CDSEQ", "2S1", 2, judge);
    EXPECT_FLOAT_EQ(slot(4).Base, 2.1f);
    EXPECT_FLOAT_EQ(slot(4).GoePoints, 0.8f);
    EXPECT_FLOAT_EQ(slot(4).Points, 2.9f);
    EXPECT_FLOAT_EQ(slot(4).GoeMax, 1.2f);
    EXPECT_EQ(s.LastModelRow, rows[4]);

    s.SelectedDance = "Tango";  // a dance without rows values nothing
    entry.grade(4, "CDSEQ", "2S1", 2, judge);
    EXPECT_EQ(slot(4).Base, 0);
    EXPECT_EQ(slot(4).GoePoints, 0);
}

}  // namespace

}  // namespace duv
