// Element entry on the station screen: the kind buttons, corrections, the
// "T" and "X" boxes, clear mode, UNDO, entries handed over by the handshake
// and the element and clear messages in the judges' mailboxes.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>

#include "model/Dates.h"
#include "pickers/ListFoot.h"
#include "pickers/ListJumpC.h"
#include "pickers/ListMITF.h"
#include "pickers/ListSpin.h"
#include "pickers/ListUser.h"
#include "ui/GradeColours.h"
#include "stations/HandshakeSender.h"
#include "stations/ProgramScoring.h"
#include "stations/TechMeritSFSFixture.h"

namespace duv {

namespace {

using JumpButton = QPushButton* ListJumpC::*;

class EntryTest : public StationTest {
protected:
    // A single jump: its button, then ENTER.
    void jump(JumpButton button) {
        enter<ListJumpC>(station->Command11, "Jump Elements", [button](ListJumpC& d) {
            (d.*button)->click();
            d.Command3->click();
        });
    }
    void spin() {  // "fcsp3"
        enter<ListSpin>(station->Command12, "Spin Elements", [](ListSpin& d) {
            d.SSRibbon6->click();
            d.SSRibbon15->click();
        });
    }
    void sequence() {  // "sest3"
        enter<ListFoot>(station->Command13, "Footwork Sequence",
                        [](ListFoot& d) { d.StepButton[2][3]->click(); });
    }
    // Re-identifies row r as a single jump.
    void correctAsJump(int row, JumpButton button) {
        ts.modal.expect("Jump Elements", Answer<ListJumpC>([button](ListJumpC& d) {
                            (d.*button)->click();
                            d.Command3->click();
                        }));
        station->IDLabel[static_cast<std::size_t>(row)]->click();
    }
    // The judges' mailboxes Q and T (R and S are not there).
    void mapMailboxes() {
        for (const char* letter : {"Q", "T"}) {
            QDir(ts.dir.path()).mkpath(letter);
            ts.services.drives.map(QChar(letter[0]), ts.path(letter));
        }
    }
    QByteArray mailbox(const char* letter) const { return ts.readFile(QString(letter) + "/handshake.txt"); }
    bool mailboxExists(const char* letter) const {
        return QFile::exists(ts.path(QString(letter) + "/handshake.txt"));
    }
    // A message from the caller, handed over by the receiver as row + 100.
    void received(int row, const QString& code, const QString& kind) {
        s.PickedCode = code;
        s.PickedKind = kind;
        station->RowClick(row + 100);
    }
    // Writes every queued message, one hold time after another.
    void flush() {
        while (station->Sender().pending('Q') > 0) {
            ts.clock.advanceMs(1000);
            station->Timer1Tick();
        }
    }
    QString lastLog() const { return logLines().isEmpty() ? QString() : logLines().last(); }
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
};

// Each row takes an element with its values from the point model; with all
// 17 rows in use a kind button shows a message and opens no picker.
TEST_F(EntryTest, EveryRowTakesAnElementAndAFullScreenRefusesMore) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    const struct {
        const char* code;
        const char* kind;
        Single base;
        Single goeMax;
        Single goeMin;
    } kinds[] = {{"3A", "JUMP", 7.5f, 3, -3}, {"fcsp3", "SPIN", 2.3f, 1.5f, -1}, {"sest3", "SEQN", 3.1f, 1.5f, -1}};
    Single total = 0;
    for (int r = 0; r < ElementRows; ++r) {
        SCOPED_TRACE(r);
        const auto& k = kinds[r % 3];
        if (r % 3 == 0) jump(&ListJumpC::Command9);
        if (r % 3 == 1) spin();
        if (r % 3 == 2) sequence();
        const auto i = static_cast<std::size_t>(r);
        EXPECT_EQ(station->IDLabel[i]->text(), QString(k.code));
        EXPECT_EQ(station->IDLabel[i]->backColour(), ToQColor(LightGreen));
        EXPECT_EQ(station->Assess[i]->text(), "00");
        EXPECT_EQ(s.SlotKinds[i], QString(k.kind));
        EXPECT_EQ(s.NextSlot, r + 1);
        const ContentRecord& c = slot(r);
        EXPECT_EQ(c.Kind, QString(k.kind));
        EXPECT_EQ(c.Code, QString(k.code));
        EXPECT_FLOAT_EQ(c.Base, k.base);
        EXPECT_EQ(c.Grade, 0);
        EXPECT_EQ(c.GoePoints, 0);
        EXPECT_FLOAT_EQ(c.Points, k.base);
        EXPECT_FLOAT_EQ(c.GoeMax, k.goeMax);
        EXPECT_FLOAT_EQ(c.GoeMin, k.goeMin);
        EXPECT_FLOAT_EQ(s.SlotGoeMax[i], k.goeMax);
        EXPECT_FLOAT_EQ(s.SlotGoeMin[i], k.goeMin);
        EXPECT_EQ(c.EntryTime.type, Variant::DateValue);
        EXPECT_EQ(lastLog(), QString("10:00:00 am  Element%1 = %2").arg(r + 1, 2, 10, QChar('0')).arg(k.code));
        total += k.base;
    }
    EXPECT_EQ(station->Text4->text(), RunningTotalText(total));
    const int dialogs = ts.modal.shown().size();
    ts.dialogs.expectMessage("All 17 element rows are in use.");
    station->Command12->click();
    EXPECT_EQ(ts.modal.shown().size(), dialogs);
    EXPECT_EQ(s.NextSlot, 17);
}

TEST_F(EntryTest, ACancelledPickerChangesNothing) {
    choose(Role::Caller, "SENIOR", "LFS");
    mapMailboxes();
    open();
    const QString before = logText();
    enter<ListJumpC>(station->Command11, "Jump Elements", [](ListJumpC& d) {
        d.Command9->click();
        d.Command37->click();  // CANCEL
    });
    EXPECT_EQ(s.NextSlot, 0);
    EXPECT_EQ(station->IDLabel[0]->text(), "E1");
    EXPECT_TRUE(s.SlotKinds[0].isEmpty());
    EXPECT_EQ(slot(0).Code, "");
    EXPECT_EQ(logText(), before);
    EXPECT_EQ(mailbox("Q"), "skater,00\r\n");  // only the loading's skater message
    EXPECT_EQ(station->Sender().pending('Q'), 0);
}

TEST_F(EntryTest, AJumpCombinationIsValuedAndFlagged) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    enter<ListJumpC>(station->Command11, "Jump Elements", [](ListJumpC& d) {
        d.Command9->click();   // 3A
        d.Command7->click();   // 2T
        d.Command23->click();  // COMB
    });
    EXPECT_EQ(slot(0).Code, "3A+2T+comb");
    EXPECT_FLOAT_EQ(slot(0).Base, 8.8f);
    EXPECT_EQ(slot(0).Combination, FlagSet);
    EXPECT_EQ(slot(0).Sequence, FlagClear);
    EXPECT_FLOAT_EQ(slot(0).GoeMax, 3.0f);  // the triple Axel's range
    EXPECT_EQ(station->Text4->text(), "8.80");
}

TEST_F(EntryTest, KindButtonsFillTheFirstEmptyRow) {
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    jump(&ListJumpC::Command9);   // 3A
    jump(&ListJumpC::Command13);  // 3T
    jump(&ListJumpC::Command12);  // 3R
    station->ClearElement->click();
    station->IDLabel[1]->click();
    ASSERT_TRUE(s.SlotKinds[1].isEmpty());
    jump(&ListJumpC::Command2);  // 2A
    EXPECT_EQ(station->IDLabel[1]->text(), "2A");
    EXPECT_EQ(slot(1).Code, "2A");
    EXPECT_EQ(slot(2).Code, "3R");
    EXPECT_EQ(s.NextSlot, 2);
    EXPECT_EQ(lastLog(), "10:00:00 am  Element02 = 2A");
    jump(&ListJumpC::Command11);  // 3F
    EXPECT_EQ(slot(3).Code, "3F");
}

// A correction of row 3 (E4): logged as Element04, sent for row 03, the
// grade kept and the GoE value looked up again for the new code.
TEST_F(EntryTest, ACorrectionKeepsTheGradeAndValuesTheNewCode) {
    choose(Role::Caller, "SENIOR", "LFS");
    mapMailboxes();
    open();
    for (JumpButton b : {&ListJumpC::Command9, &ListJumpC::Command13, &ListJumpC::Command12, &ListJumpC::Command9})
        jump(b);
    grade(3, "+2");
    ASSERT_FLOAT_EQ(slot(3).Points, 9.5f);
    flush();  // four more messages behind the loading's skater message: four hold times

    correctAsJump(3, &ListJumpC::Command10);  // 3L
    EXPECT_EQ(station->IDLabel[3]->text(), "3L");
    EXPECT_EQ(station->Assess[3]->text(), "+2");
    EXPECT_EQ(lastLog(), "10:00:04 am  Element04 = 3L");
    EXPECT_EQ(slot(3).Code, "3L");
    EXPECT_EQ(slot(3).Grade, 2);
    EXPECT_FLOAT_EQ(slot(3).Base, 6.0f);
    EXPECT_FLOAT_EQ(slot(3).GoePoints, 2.0f);
    EXPECT_FLOAT_EQ(slot(3).Points, 8.0f);
    flush();
    EXPECT_EQ(mailbox("Q"), "Element,03,3L,JUMP\r\n");
    EXPECT_EQ(ts.modal.shown().last(), "Jump Elements");

    // A cancelled correction leaves the row as it was.
    const QString before = logText();
    ts.modal.expect("Jump Elements", Answer<ListJumpC>([](ListJumpC& d) { d.Command37->click(); }));
    station->IDLabel[3]->click();
    EXPECT_EQ(station->IDLabel[3]->text(), "3L");
    EXPECT_EQ(slot(3).Code, "3L");
    EXPECT_EQ(s.SlotKinds[3], "JUMP");
    EXPECT_EQ(logText(), before);
}

TEST_F(EntryTest, ACustomMoveIsEnteredWithMitfAndCorrectedWithItsOwnPicker) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    ASSERT_GT(s.CompulsoryMoveCount, 1);
    enter<ListMITF>(station->Command14, "MOVES IN THE FIELD", [](ListMITF& d) { d.Command1[0]->click(); });
    EXPECT_EQ(s.SlotKinds[0], "CM");
    EXPECT_EQ(slot(0).Code, s.CompulsoryMoveCodes[0]);
    ts.modal.expect("CUSTOM  ELEMENTS", Answer<ListUser>([](ListUser& d) { d.Command1[1]->click(); }));
    station->IDLabel[0]->click();
    EXPECT_EQ(slot(0).Code, s.CompulsoryMoveCodes[1]);
    EXPECT_EQ(slot(0).Kind, "CM");
}

TEST_F(EntryTest, AClickOnAnEmptyRowAndAnyJudgeClickDoNothing) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    const QString before = logText();
    station->IDLabel[4]->click();  // no picker is scripted: none may open
    EXPECT_EQ(logText(), before);
    EXPECT_EQ(station->IDLabel[4]->text(), "E5");
    station.reset();

    choose(Role::Judge, "SENIOR", "LFS");
    open();
    received(2, "3A", "JUMP");
    const QString judged = logText();
    for (int r : {2, 3}) station->IDLabel[static_cast<std::size_t>(r)]->click();
    station->Command11->click();
    EXPECT_EQ(logText(), judged);
    EXPECT_EQ(slot(2).Code, "3A");
    EXPECT_TRUE(ts.modal.shown().isEmpty());
}

TEST_F(EntryTest, TheTAndXBoxesSetTheSlotFlags) {
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    jump(&ListJumpC::Command9);  // 3A, 7.5
    station->Check1[0]->click();
    EXPECT_EQ(slot(0).SecondHalf, FlagSet);
    EXPECT_EQ(station->Text4->text(), "8.30");  // 7.5 x 1.1 = 8.25, rounded at SENIOR
    station->Check2[0]->click();
    EXPECT_EQ(slot(0).Invalid, FlagSet);
    EXPECT_EQ(station->Text4->text(), "0.00");

    // Both survive a correction of the row.
    correctAsJump(0, &ListJumpC::Command13);  // 3T, 4.0
    EXPECT_EQ(slot(0).Invalid, FlagSet);
    EXPECT_TRUE(station->Check2[0]->isChecked());
    EXPECT_EQ(slot(0).SecondHalf, FlagSet);
    station->Check2[0]->click();
    EXPECT_EQ(slot(0).Invalid, FlagClear);
    EXPECT_EQ(station->Text4->text(), "4.40");
    station->Check1[0]->click();
    EXPECT_EQ(slot(0).SecondHalf, FlagClear);
    EXPECT_EQ(station->Text4->text(), "4.00");
}

TEST_F(EntryTest, OnlyTheCallerMarksAnElementInvalid) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    jump(&ListJumpC::Command9);
    station->Check2[0]->setChecked(true);
    EXPECT_EQ(slot(0).Invalid, FlagClear);
    EXPECT_EQ(station->Text4->text(), "7.50");
}

// Correcting or grading keeps the slot's own second-half flag: the row's "T"
// box, not the flag the last entry left behind.
TEST_F(EntryTest, CorrectingAndGradingKeepTheSlotsOwnSecondHalf) {
    choose(Role::Practice, "SENIOR", "LFS");
    open();
    spin();
    station->Check1[0]->click();
    jump(&ListJumpC::Command9);  // a jump with its box clear
    ASSERT_EQ(s.SecondHalfFlag, FlagClear);
    grade(0, "+1");
    EXPECT_EQ(slot(0).SecondHalf, FlagSet);
    ts.modal.expect("Spin Elements", Answer<ListSpin>([](ListSpin& d) {
                        d.SSRibbon6->click();
                        d.SSRibbon15->click();
                    }));
    station->IDLabel[0]->click();
    EXPECT_EQ(slot(0).SecondHalf, FlagSet);
    EXPECT_EQ(slot(1).SecondHalf, FlagClear);
    // 2.3 x 1.1 = 2.53 -> 2.5, + 0.5 for +1; 7.5
    EXPECT_EQ(station->Text4->text(), "10.50");
}

// On the caller with the clock past half time, a spin takes the half-time
// result and a jump takes its "T" box.
TEST_F(EntryTest, TheCallersHalfTimeDecidesForEveryKindButJumps) {
    choose(Role::Caller, "SENIOR", "LFS");  // half time 120 s
    open();
    ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(10, 0, 0)));
    station->StartTimer->click();
    ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(10, 2, 0)));  // 120 s: not beyond
    spin();
    EXPECT_EQ(slot(0).SecondHalf, FlagClear);
    ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(10, 2, 1)));
    jump(&ListJumpC::Command9);
    EXPECT_EQ(slot(1).SecondHalf, FlagClear);
    spin();
    EXPECT_EQ(slot(2).SecondHalf, FlagSet);
    EXPECT_TRUE(station->Check1[2]->isChecked());
    ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(11, 1, 0)));  // hours count: 3660 s, not 60 s
    spin();
    EXPECT_EQ(slot(3).SecondHalf, FlagSet);
    station->PauseTimer->click();  // paused: never the second half
    ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(11, 3, 0)));
    spin();
    EXPECT_EQ(slot(4).SecondHalf, FlagClear);
}

TEST_F(EntryTest, ClearModeEmptiesTheNextRowClickedOnly) {
    choose(Role::Caller, "SENIOR", "LFS");
    open();
    jump(&ListJumpC::Command9);
    enter<ListJumpC>(station->Command11, "Jump Elements", [](ListJumpC& d) {
        d.Command9->click();
        d.Command7->click();
        d.Command23->click();
    });
    station->Check1[1]->click();
    station->Check2[1]->click();
    grade(1, "-2");

    station->ClearElement->click();
    EXPECT_EQ(station->ClearElement->text(), "Clear");
    EXPECT_EQ(s.ClearMode, FlagSet);
    station->ClearElement->click();
    EXPECT_EQ(station->ClearElement->text(), "Enter");
    EXPECT_EQ(s.ClearMode, FlagClear);
    station->ClearElement->click();

    // A kind button fills its row and ends clear mode: the next row click
    // corrects rather than empties.
    spin();
    EXPECT_EQ(slot(2).Code, "fcsp3");
    EXPECT_EQ(s.ClearMode, FlagClear);
    EXPECT_EQ(station->ClearElement->text(), "Enter");
    const QString combination = slot(1).Code;
    ASSERT_FALSE(combination.isEmpty());
    ts.modal.expect("Jump Elements", [](QDialog& d) { d.close(); });
    station->IDLabel[1]->click();
    EXPECT_EQ(slot(1).Code, combination);
    EXPECT_EQ(station->IDLabel[1]->text(), combination);

    station->ClearElement->click();
    station->IDLabel[1]->click();
    EXPECT_EQ(s.ClearMode, FlagClear);
    EXPECT_EQ(station->ClearElement->text(), "Enter");
    EXPECT_EQ(station->IDLabel[1]->text(), "E2");
    EXPECT_EQ(station->IDLabel[1]->backColour(), buttonFace);
    EXPECT_EQ(station->Assess[1]->text(), "00");
    EXPECT_EQ(station->Assess[1]->backColour(), ToQColor(LightGrey));
    EXPECT_FALSE(station->Check1[1]->isChecked());
    EXPECT_FALSE(station->Check2[1]->isChecked());
    EXPECT_TRUE(s.SlotKinds[1].isEmpty());
    EXPECT_EQ(s.SlotGoeMax[1], 0);
    EXPECT_EQ(s.SlotGoeMin[1], 0);
    const ContentRecord& c = slot(1);
    EXPECT_EQ(c.Kind, "");
    EXPECT_EQ(c.Code, "");
    EXPECT_EQ(c.Base, 0);
    EXPECT_EQ(c.Grade, 0);
    EXPECT_EQ(c.Points, 0);
    EXPECT_EQ(c.SecondHalf, FlagClear);
    EXPECT_EQ(c.Invalid, FlagClear);
    EXPECT_EQ(c.Combination, FlagClear);
    EXPECT_EQ(c.GoeMax, 0);
    EXPECT_EQ(c.GoeMin, 0);
    EXPECT_EQ(c.EntryTime, Variant::fromDouble(0.0));
    EXPECT_EQ(lastLog(), "10:00:00 am  Clear Element 1");
    EXPECT_EQ(station->Text4->text(), "9.80");  // 3A 7.5 + fcsp3 2.3
    EXPECT_EQ(slot(0).Code, "3A");
    EXPECT_EQ(s.NextSlot, 3);

    // The next click enters again: a correction picker opens.
    correctAsJump(0, &ListJumpC::Command13);
    EXPECT_EQ(slot(0).Code, "3T");
}

TEST_F(EntryTest, ADanceRowCannotBeCorrectedButClearModeEmptiesIt) {
    choose(Role::Caller, "SENIOR", "DCD");
    s.EventSetup.DanceName = "Blues";
    s.EventSetup.NumSkaters = 1;
    s.SkaterNameCount = 1;
    s.SkaterNames[0] = "Anna";
    open();
    const QString before = logText();
    station->IDLabel[0]->click();  // no picker for "CDSEQ"
    EXPECT_EQ(station->IDLabel[0]->text(), "1S1");
    EXPECT_EQ(logText(), before);
    EXPECT_TRUE(ts.modal.shown().isEmpty());
    station->ClearElement->click();
    station->IDLabel[0]->click();
    EXPECT_EQ(station->IDLabel[0]->text(), "E1");
    EXPECT_EQ(slot(0).Kind, "");
    EXPECT_EQ(station->Text4->text(), "12.30");  // 14.0 - 1.7
}

TEST_F(EntryTest, UndoEmptiesTheRowsInReverseOrder) {
    choose(Role::Caller, "SENIOR", "LFS");
    mapMailboxes();
    open();
    const QString before = logText();
    station->UndoCommand->click();
    EXPECT_EQ(logText(), before);
    EXPECT_EQ(s.NextSlot, 0);
    EXPECT_EQ(mailbox("Q"), "skater,00\r\n");  // only the loading's skater message

    jump(&ListJumpC::Command9);
    spin();
    sequence();
    station->ClearElement->click();
    station->UndoCommand->click();
    EXPECT_EQ(s.NextSlot, 2);
    EXPECT_EQ(station->IDLabel[2]->text(), "E3");
    EXPECT_EQ(slot(2).Code, "");
    EXPECT_EQ(slot(1).Code, "fcsp3");
    EXPECT_EQ(lastLog(), "10:00:00 am  Clear Element 2");
    EXPECT_EQ(s.ClearMode, FlagSet);  // UNDO leaves clear mode alone
    flush();
    EXPECT_EQ(mailbox("Q"), "clear,02\r\n");
}

// The caller's element and clear messages reach every mapped mailbox whole,
// in order, none lost when several are sent within one hold time.
TEST_F(EntryTest, TheCallersMessagesArriveInTheJudgesMailboxes) {
    choose(Role::Caller, "SENIOR", "LFS");
    mapMailboxes();
    open();
    // The first skater's message, sent on loading, has had its hold time.
    EXPECT_EQ(mailbox("Q"), "skater,00\r\n");
    ts.clock.advanceMs(1000);
    station->Timer1Tick();
    jump(&ListJumpC::Command9);
    EXPECT_EQ(mailbox("Q"), "Element,00,3A,JUMP\r\n");
    EXPECT_EQ(mailbox("T"), "Element,00,3A,JUMP\r\n");
    spin();
    station->UndoCommand->click();
    EXPECT_EQ(mailbox("Q"), "Element,00,3A,JUMP\r\n");
    EXPECT_EQ(station->Sender().pending('Q'), 2);
    EXPECT_EQ(station->Sender().pending('R'), 0);

    ts.clock.advanceMs(999);
    station->Timer1Tick();
    EXPECT_EQ(mailbox("Q"), "Element,00,3A,JUMP\r\n");
    ts.clock.advanceMs(1);
    station->Timer1Tick();
    EXPECT_EQ(mailbox("Q"), "Element,01,fcsp3,SPIN\r\n");
    EXPECT_EQ(mailbox("T"), "Element,01,fcsp3,SPIN\r\n");
    ts.clock.advanceMs(1000);
    station->Timer1Tick();
    EXPECT_EQ(mailbox("Q"), "clear,01\r\n");
    EXPECT_EQ(mailbox("T"), "clear,01\r\n");
    EXPECT_EQ(station->Sender().pending('Q'), 0);
}

TEST_F(EntryTest, OnlyTheCallerSends) {
    for (Role role : {Role::Practice, Role::Judge}) {
        choose(role, "SENIOR", "LFS");
        mapMailboxes();
        open();
        if (role == Role::Practice) jump(&ListJumpC::Command9);
        received(1, "3T", "JUMP");
        s.ClearMode = FlagSet;
        station->RowClick(101);
        EXPECT_FALSE(mailboxExists("Q")) << RoleName(role);
        EXPECT_EQ(station->Sender().pending('Q'), 0);
        station.reset();
    }
}

// A judge takes the caller's element and clear messages as row + 100.
TEST_F(EntryTest, AJudgeEntersAndClearsWhatTheHandshakeHandsOver) {
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    received(5, "3A", "JUMP");
    EXPECT_EQ(station->IDLabel[5]->text(), "3A");
    EXPECT_EQ(station->IDLabel[5]->backColour(), ToQColor(LightGreen));
    EXPECT_EQ(s.SlotKinds[5], "JUMP");
    EXPECT_FLOAT_EQ(slot(5).Base, 7.5f);
    EXPECT_FLOAT_EQ(s.SlotGoeMax[5], 3.0f);
    EXPECT_EQ(lastLog(), "10:00:00 am  Element06 = 3A");  // numbered like the row's tag E6, as on the caller
    EXPECT_EQ(station->Text4->text(), "7.50");

    s.ProgramContent(0, 5).Invalid = FlagSet;  // as the caller's content carries it
    s.ClearMode = FlagSet;
    station->RowClick(105);
    EXPECT_EQ(station->IDLabel[5]->text(), "E6");
    EXPECT_EQ(slot(5).Code, "");
    EXPECT_EQ(slot(5).Invalid, FlagClear);
    EXPECT_EQ(slot(5).GoeMax, 0);
    EXPECT_EQ(s.SlotGoeMax[5], 0);
    EXPECT_EQ(s.ClearMode, FlagClear);
    EXPECT_EQ(lastLog(), "10:00:00 am  Clear Element 5");

    received(5, "fcsp3", "SPIN");
    EXPECT_EQ(slot(5).Code, "fcsp3");
    EXPECT_FLOAT_EQ(slot(5).Base, 2.3f);

    // Out of range or empty: nothing.
    const QString before = logText();
    received(17, "3A", "JUMP");
    received(3, "", "JUMP");
    station->RowClick(99);
    EXPECT_EQ(logText(), before);
    EXPECT_EQ(slot(3).Code, "");
}

// A code that matches no row never carries the previous element's values.
TEST_F(EntryTest, AFailedLookupCarriesNothingOver) {
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    received(0, "3A", "JUMP");
    received(1, "zzz", "JUMP");
    EXPECT_EQ(station->IDLabel[1]->text(), "zzz");
    EXPECT_EQ(slot(1).Base, 0);
    EXPECT_EQ(slot(1).GoePoints, 0);
    EXPECT_EQ(slot(1).Points, 0);
    EXPECT_EQ(slot(1).GoeMax, 0);
    EXPECT_EQ(slot(1).GoeMin, 0);
    EXPECT_EQ(s.SlotGoeMax[1], 0);
    EXPECT_EQ(s.SlotGoeMin[1], 0);
    grade(1, "+3");
    EXPECT_EQ(slot(1).GoePoints, 0);
    EXPECT_EQ(slot(1).Grade, 3);
    EXPECT_EQ(station->Text4->text(), "7.50");
}

}  // namespace

}  // namespace duv
