/*
 * Runs the program clock on the shared state: ClockRunning is the running flag, elapsed_ holds the
 * seconds counted up to lastTick_, and paused_ tells a pause from a stop. start() resets the
 * count; tick(), pause() and end() add the time since lastTick_ through count(), while resume()
 * only moves lastTick_, so paused time is skipped. end() writes the time deduction and the
 * deduction total into the current skater's records.
 */
#include "stations/ProgramClock.h"

#include <algorithm>
#include <cmath>

#include <QTime>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/SharedState.h"
#include "stations/Deductions.h"

namespace duv {

ProgramClock::ProgramClock(SharedState& state, const Clock& clock) : s_(state), clock_(clock) {}

QDateTime ProgramClock::now() const {
    QDateTime t = clock_.now();
    const QTime time = t.time();
    // Milliseconds are dropped, so every reading is a whole second and secsTo counts whole-second
    // steps.
    t.setTime(QTime(time.hour(), time.minute(), time.second()));
    return t;
}

// Adds the time from the last tick to `at`; a clock set back counts nothing.
void ProgramClock::count(const QDateTime& at) {
    if (lastTick_.isValid()) elapsed_ += std::max<long long>(0, lastTick_.secsTo(at));
    lastTick_ = at;
}

void ProgramClock::start() {
    const QDateTime t = now();
    s_.ClockStart = Variant::fromDate(ToOaTime(t.time()));
    lastTick_ = t;
    elapsed_ = 0;
    paused_ = false;
    s_.ClockRunning = FlagSet;
}

bool ProgramClock::pause() {
    if (state() != State::Running) return false;
    count(now());
    s_.ClockRunning = FlagClear;
    paused_ = true;
    return true;
}

bool ProgramClock::resume() {
    if (state() != State::Paused) return false;
    lastTick_ = now();
    paused_ = false;
    s_.ClockRunning = FlagSet;
    return true;
}

ClockEndResult ProgramClock::end() {
    if (state() == State::Running) count(now());
    s_.ClockRunning = FlagClear;
    paused_ = false;
    ClockEndResult r;
    r.seconds = elapsed_;
    r.deduction = TimeDeduction(elapsed_, s_.SegmentMaxTime);
    const int skater = s_.CurrentSkater;
    // A skater index outside the table writes nothing into the records.
    if (skater >= 0 && skater < MaxSkaters) {
        s_.MiscDeductions(skater, TimeItem) = r.deduction;
        // The header slot's deduction is recomputed after the time item changes, so it includes
        // the new time deduction.
        s_.ProgramContent(skater, SkaterHeaderSlot).Deduction = DeductionTotal(s_, skater);
    }
    r.totalText = DeductionTotalText(DeductionTotal(s_, skater));
    return r;
}

void ProgramClock::stopWithoutEnd() {
    s_.ClockRunning = FlagClear;
    paused_ = false;
    elapsed_ = 0;
    // An invalid lastTick_ keeps state() from reading Running, even if the flag is set elsewhere,
    // until the next start().
    lastTick_ = QDateTime();
}

bool ProgramClock::tick() {
    if (state() != State::Running) return false;
    count(now());
    return true;
}

ProgramClock::State ProgramClock::state() const {
    // Both the flag and a valid last tick are needed; when the flag is cleared elsewhere, the
    // clock reads Stopped unless it was paused.
    if (IsSet(s_.ClockRunning) && lastTick_.isValid()) return State::Running;
    return paused_ ? State::Paused : State::Stopped;
}

long long ProgramClock::runningSeconds() const {
    if (state() != State::Running) return elapsed_;
    // The time not yet counted since the last tick is added without being stored; a clock set back
    // adds nothing.
    return elapsed_ + std::max<long long>(0, lastTick_.secsTo(now()));
}

QString ProgramClock::ElapsedText(long long seconds) {
    const long long s = std::max<long long>(0, seconds);
    // Example: 3725 seconds gives "01:02:05".
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

Single ProgramClock::TimeDeduction(long long seconds, Single maxTime) {
    const double over = static_cast<double>(seconds) - static_cast<double>(maxTime);
    // The negated test also gives 0 when the difference is not a number.
    if (!(over > 0)) return 0;
    // Example with a maximum of 240: 247 seconds is 7 over, floor(1.4) + 1 gives 2.
    return static_cast<Single>(std::floor(over / 5.0) + 1.0);
}

}  // namespace duv
