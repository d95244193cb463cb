#pragma once
// A panel on one desktop for the tests: one caller and a number of judge
// stations, each started from its own start form on its own state, program
// folder, drive map and manual clock (the caller's Q:, R:, S: ... are the
// judges' program folders), with the timers stepped by the test, and the
// caller's element entry answered through scripted pickers.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "model/EventSetupCodec.h"
#include "pickers/ListFoot.h"
#include "pickers/ListJumpC.h"
#include "pickers/ListSpin.h"
#include "startform/HelloForm.h"
#include "stations/HandshakeReceiver.h"
#include "stations/HandshakeSender.h"
#include "TechMeritSFSFixture.h"

namespace duv {

inline const QString PanelCompetition = QStringLiteral("Spring Trophy 2005");

struct PanelEntrant {
    const char* name;
    const char* club;
};
inline constexpr int PanelSkaters = 6;
inline const std::array<PanelEntrant, PanelSkaters> PanelStartOrder{{{"Anna Adler", "Club A"},
                                                               {"Berta Brandt", "Club B"},
                                                               {"Cora Conrad", "Club C"},
                                                               {"Dora Dietz", "Club D"},
                                                               {"Emma Ernst", "Club E"},
                                                               {"Frida Fuchs", "Club F"}}};

// One machine of the panel: its own state, program folder, drives, clock
// and dialog doubles, its start form and the station screen it opens.
struct PanelStation {
    explicit PanelStation(const char* role) : name(role) {
        ts.installDataFiles();
        ctx.showStation = [this] { screen = std::make_unique<TechMeritSFS>(ctx); };
        ctx.showStartForm = [] {};
        ctx.exitProgram = [this] { ++ended; };
    }

    // The start form: level and segment chosen, then "Judge an Event".
    void judgeAnEvent(bool caller) {
        start = std::make_unique<HelloForm>(ctx);
        start->Combo1->setCurrentIndex(start->Combo1->findText(QStringLiteral("SENIOR")));
        start->Combo2->setCurrentIndex(start->Combo2->findText(QStringLiteral("LFS")));
        start->CallerFlag->setChecked(caller);
        start->Command1->click();
        ASSERT_NE(screen, nullptr) << name;
    }

    SharedState& state() { return *ts.state; }

    const char* name;
    TestServices ts;
    AppContext ctx{*ts.state, ts.services};
    int ended = 0;
    std::unique_ptr<HelloForm> start;
    std::unique_ptr<TechMeritSFS> screen;
};

// The caller of SENIOR LFS with the event "Spring Trophy 2005" of six
// skaters and its judges.
class PanelTest : public ::testing::Test {
protected:
    // Starts the judges first (a station's load empties its mailbox), then
    // the caller, which loads its event setup file.
    void startPanel(int judgeCount) {
        for (int j = 0; j < judgeCount; ++j) {
            judges.push_back(std::make_unique<PanelStation>("judge"));
            judges.back()->judgeAnEvent(false);
        }
        // The caller reaches the judges' C: drives as Q:, R:, S: and T:.
        for (int j = 0; j < judgeCount; ++j)
            caller.ts.services.drives.map(QChar('Q' + j), judge(j).ts.dir.path());
        caller.ts.writeFile(QStringLiteral("spring.evt"), EncodeEventSetup(eventSetup()));
        caller.ts.dialogs.answerOpen(QStringLiteral("Load Setup File"), caller.ts.path(QStringLiteral("spring.evt")));
        caller.judgeAnEvent(true);
        ASSERT_TRUE(caller.ts.dialogs.allAnswered());
    }

    static EventSetupRecord eventSetup() {
        EventSetupRecord e;
        e.Competition = PanelCompetition;
        e.EventLevel = QStringLiteral("SENIOR");
        e.EventSegment = QStringLiteral("LFS");
        e.NumJudges = 3;
        e.NumSkaters = PanelSkaters;
        e.MaxElements = 12;
        e.ComponentWeight.fill(1.6f);
        for (int i = 0; i < PanelSkaters; ++i) {
            const auto k = static_cast<std::size_t>(i);
            e.SkaterName[k] = QString::fromLatin1(PanelStartOrder[k].name);
            e.SkaterClub[k] = QString::fromLatin1(PanelStartOrder[k].club);
            e.StartOrder[k] = static_cast<Integer>(i + 1);
        }
        return e;
    }

    PanelStation& judge(int j) { return *judges[static_cast<std::size_t>(j)]; }
    TechMeritSFS& callerScreen() { return *caller.screen; }

    // Time passes on every machine alike; each timer ticks once per 400 ms,
    // the caller's first (its sender writes, then the judges poll).
    void step() {
        caller.ts.clock.advanceMs(400);
        for (auto& j : judges) j->ts.clock.advanceMs(400);
        caller.screen->Timer1Tick();
        for (auto& j : judges) j->screen->Timer1Tick();
    }
    bool judgesBusy() {
        for (auto& j : judges)
            if (j->screen->Receiver().queued() > 0) return true;
        return false;
    }
    // Until every message sent has reached and been applied on every judge.
    void deliver() {
        int steps = 0;
        do {
            step();
            ASSERT_LT(++steps, 1000) << "the panel never settled";
        } while (callerScreen().Sender().pendingTotal() > 0 || judgesBusy());
    }
    // Until the caller's program clock shows at least `seconds`.
    void runClockTo(long long seconds) {
        while (callerScreen().clock().runningSeconds() < seconds) step();
    }

    // The caller's kind buttons with their scripted pickers.
    // A jump: a kind button (row -1) or a correction of the row; the caller
    // ticks "T" for a jump in the second half. callJump() then waits until
    // every judge shows it.
    void callJump(QPushButton* ListJumpC::* button, int row = -1, bool secondHalf = false) {
        enterJump(button, row, secondHalf);
        deliver();
    }
    void enterJump(QPushButton* ListJumpC::* button, int row = -1, bool secondHalf = false) {
        caller.ts.modal.expect("Jump Elements", Answer<ListJumpC>([button](ListJumpC& d) {
                                   (d.*button)->click();
                                   d.Command3->click();  // ENTER
                               }));
        int filled = row;
        for (int r = 0; filled < 0; ++r)  // a kind button fills the first empty row
            if (caller.state().SlotKinds[static_cast<std::size_t>(r)].isEmpty()) filled = r;
        if (row < 0)
            callerScreen().Command11->click();
        else
            callerScreen().IDLabel[static_cast<std::size_t>(row)]->click();  // a correction
        if (secondHalf) callerScreen().Check1[static_cast<std::size_t>(filled)]->click();
    }
    void callSpin() {  // fcsp3
        caller.ts.modal.expect("Spin Elements", Answer<ListSpin>([](ListSpin& d) {
                                   d.SSRibbon6->click();
                                   d.SSRibbon15->click();
                               }));
        callerScreen().Command12->click();
        deliver();
    }
    void callSequence() {  // sest3
        caller.ts.modal.expect("Footwork Sequence",
                               Answer<ListFoot>([](ListFoot& d) { d.StepButton[2][3]->click(); }));
        callerScreen().Command13->click();
        deliver();
    }
    void clearRow(int row) {
        callerScreen().ClearElement->click();
        callerScreen().IDLabel[static_cast<std::size_t>(row)]->click();
        deliver();
    }

    // The caller starts a new segment and sends its start order.
    void initializeAndSendStartOrder() {
        deliver();
        callerScreen().Initialize->click();
        deliver();
        callerScreen().SendStart->click();
        deliver();
    }

    PanelStation caller{"caller"};
    std::vector<std::unique_ptr<PanelStation>> judges;
};

}  // namespace duv
