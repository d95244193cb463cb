// The program clock on the screen: START, PAUSE / CONT and END, the clock
// box Text1 and the deduction total after END. The rules (running time,
// pauses, the time deduction) are the clock's (ProgramClock); this file
// sets the buttons, sends the messages and writes the log.

#include <QLineEdit>
#include <QPushButton>

#include "model/Numbers.h"
#include "model/SharedState.h"
#include "stations/HandshakeMessages.h"
#include "stations/TechMeritSFS.h"

namespace duv {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString PauseCaption = QStringLiteral("PAUSE");
const QString ContinueCaption = QStringLiteral("CONT");

}  // namespace

void TechMeritSFS::wireClock() {
    connect(StartTimer, &QPushButton::clicked, this, &TechMeritSFS::StartTimerClick);
    connect(PauseTimer, &QPushButton::clicked, this, &TechMeritSFS::PauseTimerClick);
    connect(EndTimer, &QPushButton::clicked, this, &TechMeritSFS::EndTimerClick);
}

// Sends and logs a press and sets the buttons.
void TechMeritSFS::clockPressed(const QString& message, const QString& logText, bool programOn,
                                const QString& pauseCaption) {
    send(message);
    log(timeText() + logText + CrLf);
    showClockButtons(programOn, pauseCaption);
}

// While a program is on (running or paused) PAUSE / CONT and END act and
// START waits; a stopped clock only starts.
void TechMeritSFS::showClockButtons(bool programOn, const QString& pauseCaption) {
    EndTimer->setEnabled(programOn);
    PauseTimer->setEnabled(programOn);
    StartTimer->setEnabled(!programOn);
    PauseTimer->setText(pauseCaption);
}

void TechMeritSFS::stopClockForSkater() {
    clock_.stopWithoutEnd();
    Text1->clear();
    showClockButtons(false, PauseCaption);
}

void TechMeritSFS::StartTimerClick() {
    clock_.start();
    Text1->setText(clock_.text());
    clockPressed(StartMessage(), QStringLiteral("  Start program"), true, PauseCaption);
}

void TechMeritSFS::PauseTimerClick() {
    const QString caption = PauseTimer->text();
    if (caption == PauseCaption) {
        pauseProgram();
    } else if (caption == ContinueCaption) {
        continueProgram();
    }
}

void TechMeritSFS::PauseProgram() {
    if (clock_.state() == ProgramClock::State::Running) pauseProgram();
}

void TechMeritSFS::ContinueProgram() {
    if (clock_.state() == ProgramClock::State::Paused) continueProgram();
}

void TechMeritSFS::pauseProgram() {
    clock_.pause();
    Text1->setText(clock_.text());
    clockPressed(PauseMessage(), QStringLiteral("  Pause program"), true, ContinueCaption);
}

void TechMeritSFS::continueProgram() {
    clock_.resume();
    clockPressed(ContinueMessage(), QStringLiteral("  Continue program"), true, PauseCaption);
}

void TechMeritSFS::EndTimerClick() {
    // A stopped clock has no running time of this skater to charge.
    if (clock_.state() == ProgramClock::State::Stopped) return;
    const ClockEndResult r = clock_.end();
    Text1->setText(ProgramClock::ElapsedText(r.seconds));
    clockPressed(EndMessage(), QStringLiteral("  End program"), false, PauseCaption);
    // One log line in two entries: the time, then the deduction.
    log(timeText() + QStringLiteral(" Elapsed Time = ") + FormatFixed(static_cast<Single>(r.seconds), 1));
    log(QStringLiteral(",  Deduction = ") + FormatGeneral(r.deduction) + CrLf);
    Text5->setText(r.totalText);
}

}  // namespace duv
