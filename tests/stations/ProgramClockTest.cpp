// The program clock's rules without a screen: running time with pauses
// excluded, hours and midnight, and the time deduction at END.

#include <gtest/gtest.h>

#include <ostream>

#include "stations/Deductions.h"
#include "stations/ProgramClock.h"
#include "support/TestServices.h"

namespace duv {

namespace {

class ProgramClockTest : public ::testing::Test {
protected:
    ProgramClockTest() {
        s.SegmentMaxTime = 240;
        s.CurrentSkater = 2;
        ts.clock.set(at(10, 0, 0));
    }
    // Builds a timestamp on one fixed day; addDays lets a test cross midnight, as the hours test
    // does with a reading on the next day.
    static QDateTime at(int h, int m, int sec, int addDays = 0) {
        return QDateTime(QDate(2005, 3, 1).addDays(addDays), QTime(h, m, sec));
    }
    // The 1000LL keeps the millisecond product in long long rather than int.
    void go(int seconds) { ts.clock.advanceMs(seconds * 1000LL); }

    // The order of these members matters because members are built in declaration order: s refers
    // into ts.state, and clock binds both s and ts.clock, so ts must exist first.
    TestServices ts;
    SharedState& s = *ts.state;
    ProgramClock clock{s, ts.clock};
};

struct DeductionCase {
    const char* name;
    long long seconds;
    Single maxTime;
    Single deduction;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const DeductionCase& c, std::ostream* os) { *os << c.name; }

class TimeDeductionTable : public ::testing::TestWithParam<DeductionCase> {};

TEST_P(TimeDeductionTable, OneForEachStartedFiveSecondsOver) {
    const DeductionCase& c = GetParam();
    EXPECT_FLOAT_EQ(ProgramClock::TimeDeduction(c.seconds, c.maxTime), c.deduction);
}

// The expected values give one point for each started five seconds past the maximum: 3601 s
// against 240 is 3361 over, which is 672 whole steps plus the started one, so 673. A maximum of 0
// counts all 10 s as over, giving 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeDeductionTable,
    ::testing::Values(DeductionCase{"Within", 239, 240, 0}, DeductionCase{"Exactly", 240, 240, 0},
                      DeductionCase{"OneOver", 241, 240, 1}, DeductionCase{"FourOver", 244, 240, 1},
                      DeductionCase{"FiveOverIsASecondStep", 245, 240, 2}, DeductionCase{"NineOver", 249, 240, 2},
                      DeductionCase{"TenOver", 250, 240, 3}, DeductionCase{"ShortProgram", 171, 170, 1},
                      DeductionCase{"HalfSecondMaximum", 241, 240.5f, 1},
                      DeductionCase{"OverAnHour", 3601, 240, 673}, DeductionCase{"NoMaximum", 10, 0, 3}),
    [](const ::testing::TestParamInfo<DeductionCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramClockTest, PausesAreNotCountedAndTicksDoNotLoseTime) {
    clock.start();
    EXPECT_EQ(clock.state(), ProgramClock::State::Running);
    EXPECT_EQ(s.ClockRunning, FlagSet);
    go(50);
    EXPECT_TRUE(clock.tick());
    EXPECT_EQ(clock.text(), "00:00:50");
    go(1);  // between ticks: PAUSE still counts the second run
    ASSERT_TRUE(clock.pause());
    EXPECT_EQ(clock.runningSeconds(), 51);
    EXPECT_FALSE(clock.pause());  // only a running clock pauses
    go(30);
    // While paused a tick reports nothing new, and the 30 s spent paused are left out of the
    // running count.
    EXPECT_FALSE(clock.tick());
    EXPECT_EQ(clock.runningSeconds(), 51);
    ASSERT_TRUE(clock.resume());
    EXPECT_FALSE(clock.resume());  // only a paused clock continues
    go(9);
    // The 51 s before the pause plus 9 s after resume give 60.
    EXPECT_EQ(clock.runningSeconds(), 60);
    const ClockEndResult r = clock.end();
    EXPECT_EQ(r.seconds, 60);
    EXPECT_EQ(clock.state(), ProgramClock::State::Stopped);
    EXPECT_EQ(s.ClockRunning, FlagClear);
}

TEST_F(ProgramClockTest, HoursCountAndMidnightIsPassed) {
    ts.clock.set(at(23, 30, 0));
    clock.start();
    // From 23:30:00 to 00:30:05 on the next day is 3605 s, shown as 01:00:05.
    ts.clock.set(at(0, 30, 5, 1));
    EXPECT_TRUE(clock.tick());
    EXPECT_EQ(clock.text(), "01:00:05");
    const ClockEndResult r = clock.end();
    EXPECT_EQ(r.seconds, 3605);
    EXPECT_FLOAT_EQ(r.deduction, 674);  // 3365 s over
}

TEST_F(ProgramClockTest, AClockSetBackCountsNothing) {
    clock.start();
    go(20);
    clock.tick();
    // After the clock is set back an hour, the tick still reports but adds nothing; counting then
    // goes on from the new reading, so 5 more seconds give 25.
    ts.clock.set(at(9, 0, 0));
    EXPECT_TRUE(clock.tick());
    EXPECT_EQ(clock.runningSeconds(), 20);
    go(5);
    EXPECT_EQ(clock.runningSeconds(), 25);
}

// END writes item 1 every time (0 within time, replacing a typed time
// deduction) and the header slot gets the sum of all items.
TEST_F(ProgramClockTest, EndWritesTheTimeItemAndTheSkatersTotal) {
    // The preset 4 in the time item is replaced by 0 at END, so the header gets 1 + 2 = 3. The
    // second run is 246 s, which is 6 over, so 2, and the total becomes 2 + 1 + 2 = 5.
    s.MiscDeductions(2, TimeItem) = 4;
    s.MiscDeductions(2, 2) = 1;
    s.MiscDeductions(2, 5) = 2;
    clock.start();
    go(200);
    ClockEndResult r = clock.end();
    EXPECT_FLOAT_EQ(r.deduction, 0);
    EXPECT_FLOAT_EQ(s.MiscDeductions(2, TimeItem), 0);
    EXPECT_FLOAT_EQ(s.ProgramContent(2, SkaterHeaderSlot).Deduction, 3);
    EXPECT_EQ(r.totalText, "-3.00");
    clock.start();
    go(246);
    r = clock.end();
    EXPECT_FLOAT_EQ(s.MiscDeductions(2, TimeItem), 2);
    EXPECT_FLOAT_EQ(s.ProgramContent(2, SkaterHeaderSlot).Deduction, 5);
    EXPECT_EQ(r.totalText, "-5.00");
    EXPECT_FLOAT_EQ(s.ProgramContent(1, SkaterHeaderSlot).Deduction, 0);  // only the current skater
}

TEST_F(ProgramClockTest, EndWithoutASkaterWritesNothing) {
    // MaxSkaters as the current skater means no skater is current. The 300 s run is 60 over and
    // still yields 13, but no total is written, so the text stays -0.00.
    s.CurrentSkater = MaxSkaters;
    clock.start();
    go(300);
    const ClockEndResult r = clock.end();
    EXPECT_EQ(r.seconds, 300);
    EXPECT_FLOAT_EQ(r.deduction, 13);
    EXPECT_EQ(r.totalText, "-0.00");
}

// A skater selection stops the clock without the END steps; the start form's
// load (ClockRunning cleared) does too.
TEST_F(ProgramClockTest, StoppingWithoutEndWritesNoDeduction) {
    clock.start();
    go(300);
    clock.stopWithoutEnd();
    EXPECT_EQ(clock.state(), ProgramClock::State::Stopped);
    EXPECT_FLOAT_EQ(s.MiscDeductions(2, TimeItem), 0);
    clock.start();
    // Clearing the shared flag alone makes the next tick return false, even though start was
    // called.
    s.ClockRunning = FlagClear;
    EXPECT_FALSE(clock.tick());
}

}  // namespace

}  // namespace duv
