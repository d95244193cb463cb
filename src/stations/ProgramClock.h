#pragma once
// The program clock of the stations, without widgets: START, PAUSE, CONT and
// END, the running time with pauses excluded, and the time deduction at END.
//
// Times are read from the Clock service in whole seconds with their date, so
// a program that runs past an hour or across midnight counts on. Each tick
// adds the time since the last tick to the running time; PAUSE and END first
// add the time up to the press, so nothing run is lost between ticks, and
// CONT restarts the count at the press, so the paused time never counts.
//
// The shared ClockRunning flag is the running state (the start form's load
// and a skater selection clear it); ClockStart is the time of day of START.

#include <QDateTime>
#include <QString>

#include "model/Types.h"

namespace duv {

class Clock;
struct SharedState;

// What END leaves: the running time in whole seconds, the time deduction
// written into the skater's time item, and the skater's deduction total as
// the station shows it ("-2.00").
struct ClockEndResult {
    long long seconds = 0;
    Single deduction = 0;
    QString totalText;
};

class ProgramClock {
public:
    enum class State { Stopped, Running, Paused };

    ProgramClock(SharedState& state, const Clock& clock);

    // START: the running time from 0, the clock running.
    void start();
    // PAUSE: a running clock stops counting and is paused. False (nothing
    // done) when it is not running.
    bool pause();
    // CONT: a paused clock runs again from now. False when it is not paused.
    bool resume();
    // END: the clock stops; the time over SegmentMaxTime becomes the time
    // deduction (item 1) of CurrentSkater and its header slot gets the
    // skater's deduction total. Written on every END, 0 within time.
    ClockEndResult end();
    // A skater selection: the clock stops without the END steps. The program
    // is over: a running or paused clock is stopped, its running time gone,
    // so nothing of it is charged to the next skater.
    void stopWithoutEnd();

    // The timer's tick: a running clock counts the time since the last tick.
    // True when it counted (the display changes).
    bool tick();

    State state() const;
    // The running time at this moment, pauses excluded, in whole seconds.
    long long runningSeconds() const;
    // The running time as the clock box shows it: "hh:mm:ss".
    QString text() const { return ElapsedText(runningSeconds()); }

    // "hh:mm:ss" of a number of seconds (hours beyond 99 are shown in full).
    static QString ElapsedText(long long seconds);
    // The time deduction of a program of `seconds` with the event model's
    // maximum time: 0 within time, else one for each started 5 seconds over
    // (with 240: 241..244 give 1, 245..249 give 2, 250 gives 3).
    static Single TimeDeduction(long long seconds, Single maxTime);

private:
    QDateTime now() const;
    void count(const QDateTime& at);

    SharedState& s_;
    const Clock& clock_;
    bool paused_ = false;
    long long elapsed_ = 0;  // seconds counted up to lastTick_
    QDateTime lastTick_;
};

}  // namespace duv
