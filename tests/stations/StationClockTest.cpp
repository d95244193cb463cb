// The program clock on the caller's screen: what START, PAUSE / CONT and END
// show, log and send, the time deduction in the deduction box and the half
// time of the elements.

#include <QDir>
#include <QFile>

#include "pickers/ListSpin.h"
#include "stations/Deductions.h"
#include "stations/HandshakeSender.h"
#include "stations/TechMeritSFSFixture.h"

namespace duv {

namespace {

// One step of a sequence: a press or a timer tick after some seconds.
struct ClockStep {
    enum Op { Start, Pause, End, Tick, Next } op;
    int afterSeconds;
};

// What the screen shows after a sequence.
struct ClockCase {
    const char* name;
    std::vector<ClockStep> steps;
    const char* text1;
    const char* pauseCaption;
    bool startEnabled;
    bool pauseEnabled;
    bool endEnabled;
    const char* text5;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockSequence : public StationTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockSequence, ShowsTheRunningTimeAndTheButtons) {
    const ClockCase& c = GetParam();
    choose(Role::Caller, "SENIOR", "LFS");  // max time 240 s
    open();
    for (const ClockStep& step : c.steps) {
        ts.clock.advanceMs(step.afterSeconds * 1000LL);
        switch (step.op) {
        case ClockStep::Start:
            station->StartTimer->click();
            break;
        case ClockStep::Pause:
            station->PauseTimer->click();
            break;
        case ClockStep::End:
            station->EndTimer->click();
            break;
        case ClockStep::Tick:
            station->Timer1Tick();
            break;
        case ClockStep::Next:
            station->Command2[0]->click();  // ">"
            break;
        }
    }
    EXPECT_EQ(station->Text1->text(), c.text1);
    EXPECT_EQ(station->PauseTimer->text(), c.pauseCaption);
    EXPECT_EQ(station->StartTimer->isEnabled(), c.startEnabled);
    EXPECT_EQ(station->PauseTimer->isEnabled(), c.pauseEnabled);
    EXPECT_EQ(station->EndTimer->isEnabled(), c.endEnabled);
    EXPECT_EQ(station->Text5->text(), c.text5);
}

using S = ClockStep;
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockSequence,
    ::testing::Values(
        ClockCase{"NothingPressed", {{S::Tick, 5}}, "", "PAUSE", true, false, false, "-0.00"},
        ClockCase{"Started", {{S::Start, 0}}, "00:00:00", "PAUSE", false, true, true, "-0.00"},
        ClockCase{"RunningTicks", {{S::Start, 0}, {S::Tick, 1}, {S::Tick, 64}}, "00:01:05", "PAUSE", false, true,
                  true, "-0.00"},
        ClockCase{"PausedStandsStill",
                  {{S::Start, 0}, {S::Tick, 30}, {S::Pause, 10}, {S::Tick, 30}, {S::Tick, 30}},
                  "00:00:40", "CONT", false, true, true, "-0.00"},
        ClockCase{"ContinuedCountsOn",
                  {{S::Start, 0}, {S::Pause, 40}, {S::Pause, 60}, {S::Tick, 20}},
                  "00:01:00", "PAUSE", false, true, true, "-0.00"},
        ClockCase{"EndedWithinTime", {{S::Start, 0}, {S::Tick, 100}, {S::End, 140}}, "00:04:00", "PAUSE", true,
                  false, false, "-0.00"},
        ClockCase{"EndedOneSecondOver", {{S::Start, 0}, {S::End, 241}}, "00:04:01", "PAUSE", true, false, false,
                  "-1.00"},
        ClockCase{"EndedWhilePaused",
                  {{S::Start, 0}, {S::Pause, 250}, {S::Tick, 100}, {S::End, 100}},
                  "00:04:10", "PAUSE", true, false, false, "-3.00"},
        ClockCase{"StartedAgainFromZero",
                  {{S::Start, 0}, {S::End, 300}, {S::Start, 5}, {S::Tick, 7}},
                  "00:00:07", "PAUSE", false, true, true, "-13.00"},
        ClockCase{"MoreThanAnHour", {{S::Start, 0}, {S::Tick, 3725}}, "01:02:05", "PAUSE", false, true, true,
                  "-0.00"},
        // A skater selection stops the clock without END: only START acts.
        ClockCase{"NextSkaterWhileRunning", {{S::Start, 0}, {S::Tick, 100}, {S::Next, 150}}, "", "PAUSE", true, false,
                  false, "-0.00"},
        ClockCase{"NextSkaterWhilePaused", {{S::Start, 0}, {S::Pause, 250}, {S::Next, 10}}, "", "PAUSE", true, false,
                  false, "-0.00"},
        ClockCase{"StartedAfterNextSkater", {{S::Start, 0}, {S::Next, 250}, {S::Start, 5}, {S::Tick, 7}}, "00:00:07",
                  "PAUSE", false, true, true, "-0.00"}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

class ClockTest : public StationTest {
protected:
    void at(QTime t) { ts.clock.set(QDateTime(QDate(2005, 3, 1), t)); }
};

TEST_F(ClockTest, EveryPressIsLoggedAndEndLogsTimeAndDeduction) {
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    const qsizetype header = logLines().size();
    at(QTime(14, 0, 0));
    station->StartTimer->click();
    at(QTime(14, 1, 0));
    station->PauseTimer->click();
    at(QTime(14, 1, 30));
    station->PauseTimer->click();
    at(QTime(14, 4, 16));
    station->EndTimer->click();
    EXPECT_EQ(logLines().mid(header),
              (QStringList{"02:00:00 pm  Start program", "02:01:00 pm  Pause program",
                           "02:01:30 pm  Continue program", "02:04:16 pm  End program",
                           "02:04:16 pm Elapsed Time = 226.0,  Deduction = 0"}));
    EXPECT_FLOAT_EQ(s.MiscDeductions(0, TimeItem), 0);
}

// END replaces a time deduction typed in the deductions dialog and the
// header slot holds the sum with the others.
TEST_F(ClockTest, EndWritesTheTimeDeductionOfTheCurrentSkater) {
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    s.MiscDeductions(0, TimeItem) = 7;
    s.MiscDeductions(0, 2) = 1;
    station->StartTimer->click();
    ts.clock.advanceMs(245'000);
    station->EndTimer->click();
    EXPECT_FLOAT_EQ(s.MiscDeductions(0, TimeItem), 2);
    EXPECT_FLOAT_EQ(s.ProgramContent(0, SkaterHeaderSlot).Deduction, 3);
    EXPECT_EQ(station->Text5->text(), "-3.00");
    EXPECT_TRUE(logText().contains(" Elapsed Time = 245.0,  Deduction = 2"));
}

// START on the first skater, 250 s (3.00 over 240), then the next skater is
// selected, the clock running or paused: END now has nothing to charge. The
// second skater keeps the time deduction typed for it, the first its own
// deductions; the press is neither logged nor sent. A new START times the
// second skater from 0.
TEST_F(ClockTest, EndAfterTheNextSkaterIsSelectedChargesNobody) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        station.reset();
        choose(Role::Caller, "SENIOR", "LFS");
        s.MiscDeductions.fill(0);
        QDir().mkpath(ts.path("judge_Q"));
        ts.services.drives.map('Q', ts.path("judge_Q"));
        open();
        s.MiscDeductions(0, 2) = 1;         // the first skater's costume
        s.MiscDeductions(1, TimeItem) = 1;  // typed for the second skater
        station->StartTimer->click();
        for (int t = 0; t < 250; t += 50) {
            ts.clock.advanceMs(50'000);
            station->Timer1Tick();
        }
        if (paused) station->PauseTimer->click();
        station->Command2[0]->click();  // ">"
        ASSERT_EQ(s.CurrentSkater, 1);
        EXPECT_FALSE(station->EndTimer->isEnabled());
        EXPECT_FALSE(station->PauseTimer->isEnabled());
        EXPECT_TRUE(station->StartTimer->isEnabled());
        const qsizetype logged = logLines().size();
        const int queued = station->Sender().pendingTotal();

        station->EndTimer->click();
        station->EndTimerClick();  // the handler itself, as a received "end" runs it
        EXPECT_FLOAT_EQ(s.MiscDeductions(1, TimeItem), 1);
        EXPECT_FLOAT_EQ(s.ProgramContent(1, SkaterHeaderSlot).Deduction, 1);
        EXPECT_EQ(station->Text5->text(), "-1.00");
        EXPECT_FLOAT_EQ(s.MiscDeductions(0, TimeItem), 0);
        EXPECT_FLOAT_EQ(s.MiscDeductions(0, 2), 1);
        EXPECT_EQ(logLines().size(), logged);
        EXPECT_EQ(station->Sender().pendingTotal(), queued);

        station->StartTimer->click();
        ts.clock.advanceMs(10'000);
        station->EndTimer->click();
        EXPECT_TRUE(logText().endsWith(" Elapsed Time = 10.0,  Deduction = 0\n")) << logText().toStdString();
        EXPECT_FLOAT_EQ(s.MiscDeductions(1, TimeItem), 0);
    }
}

// The messages a judge's clock follows, and PAUSE / CONT by the state of the
// clock.
TEST_F(ClockTest, ReceivedPauseAndContinueActOnlyWhereTheyFit) {
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    station->PauseProgram();  // not running: nothing
    EXPECT_EQ(station->PauseTimer->text(), "PAUSE");
    station->ContinueProgram();
    EXPECT_EQ(station->clock().state(), ProgramClock::State::Stopped);
    station->StartTimerClick();
    ts.clock.advanceMs(10'000);
    station->ContinueProgram();  // running: nothing
    EXPECT_EQ(station->PauseTimer->text(), "PAUSE");
    station->PauseProgram();
    EXPECT_EQ(station->PauseTimer->text(), "CONT");
    station->PauseProgram();  // paused already: stays paused
    EXPECT_EQ(station->PauseTimer->text(), "CONT");
    EXPECT_EQ(station->clock().state(), ProgramClock::State::Paused);
    ts.clock.advanceMs(60'000);
    station->ContinueProgram();
    ts.clock.advanceMs(5'000);
    EXPECT_EQ(station->clock().runningSeconds(), 15);
}

// A spin entered after the half time of the running time; the pause that
// straddles the half time does not count, and an entry while paused is
// never in the second half.
TEST_F(ClockTest, HalfTimeCountsTheRunningTimeOnly) {
    choose(Role::Caller, "SENIOR", "LFS");  // half time 120 s
    open();
    const auto spin = [this] {
        enter<ListSpin>(station->Command12, "Spin Elements", [](ListSpin& d) {
            d.SSRibbon6->click();
            d.SSRibbon15->click();
        });
    };
    at(QTime(10, 0, 0));
    station->StartTimer->click();
    at(QTime(10, 1, 50));
    station->PauseTimer->click();  // 110 s run
    at(QTime(10, 2, 30));
    spin();
    EXPECT_EQ(slot(0).SecondHalf, FlagClear);
    at(QTime(10, 3, 0));
    station->PauseTimer->click();  // CONT
    at(QTime(10, 3, 10));          // 120 s run, 190 s since START
    spin();
    EXPECT_EQ(slot(1).SecondHalf, FlagClear);
    at(QTime(10, 3, 11));
    spin();
    EXPECT_EQ(slot(2).SecondHalf, FlagSet);
    EXPECT_TRUE(station->Check1[2]->isChecked());
}

// Each press goes to every judge's mailbox in order, one per hold time.
TEST_F(ClockTest, TheCallerSendsEveryPressToTheJudges) {
    const QList<QChar> drives{'Q', 'R', 'S'};
    for (QChar d : drives) {
        const QString folder = ts.path(QStringLiteral("judge_") + d);
        QDir().mkpath(folder);
        ts.services.drives.map(d, folder);
    }
    const auto mailbox = [this](QChar d) {
        QFile f(ts.path(QStringLiteral("judge_") + d + QStringLiteral("/handshake.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    const qint64 hold = station->Sender().holdMs();
    // The load's messages (if any) are delivered first.
    for (int i = 0; i < 100 && station->Sender().pending('Q') > 0; ++i) {
        ts.clock.advanceMs(hold);
        station->Timer1Tick();
    }
    ts.clock.advanceMs(hold);
    station->StartTimer->click();
    station->PauseTimer->click();
    station->PauseTimer->click();
    station->EndTimer->click();
    for (const char* expected : {"start\r\n", "pause\r\n", "continue\r\n", "end\r\n"}) {
        for (QChar d : drives) EXPECT_EQ(mailbox(d), QByteArray(expected)) << d.toLatin1();
        ts.clock.advanceMs(hold);
        station->Timer1Tick();
    }
    EXPECT_EQ(station->Sender().pending('Q'), 0);
    EXPECT_EQ(mailbox('T'), "<none>");  // an unmapped drive is skipped
}

// Judges and the practice station send nothing.
TEST_F(ClockTest, OnlyTheCallerSends) {
    ts.services.drives.map('Q', ts.path("judge_Q"));
    QDir().mkpath(ts.path("judge_Q"));
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    station->StartTimerClick();
    station->EndTimerClick();
    EXPECT_FALSE(QFile::exists(ts.path("judge_Q/handshake.txt")));
    EXPECT_EQ(station->Sender().pending('Q'), 0);
}

}  // namespace

}  // namespace duv
