// The handshake on the station screen: a judge station following the
// messages in its mailbox, messages held back while a dialog of the judge is
// open, the caller's "Initialize Event" and "Send Start Order", its status
// line for a judge drive it cannot write, and the last messages delivered
// when the caller closes.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "model/Ansi.h"
#include "stations/Deductions.h"
#include "stations/HandshakeMessages.h"
#include "stations/HandshakeReceiver.h"
#include "stations/HandshakeSender.h"
#include "TechMeritSFSFixture.h"

namespace duv {

namespace {

// The three skaters of the start order that these tests mail to a judge; the same names come back
// in the station's skater list and in the shared state.
const QStringList ThreeNames{"Anna Adler", "Berta Brandt", "Cora Conrad"};

// Fixture for the handshake tests. Each message is written to the station's own mailbox file and
// taken up by one timer tick, so a test advances the station one message at a time.
class StationReceiveTest : public StationTest {
protected:
    // The caller's message arrives; one timer tick.
    void mail(const QString& message) {
        // The message is stored in the ANSI form that the tests read back with FromAnsi, and the
        // tick on the next line is what makes the station read it.
        ts.writeFile(QStringLiteral("handshake.txt"), ToAnsi(message));
        station->Timer1Tick();
    }

    // A judge station for SENIOR LFS that has taken a three-skater start order and then an init.
    // It therefore has a content file and saves marks, which is the starting point for the later
    // judge tests.
    TechMeritSFS& openJudge() {
        choose(Role::Judge, "SENIOR", "LFS");
        open();
        // The start order goes before the init. The first test shows that only the init creates
        // the content file and clears the "not saving" status.
        mail(StartOrderMessage(3, ThreeNames));
        mail(InitMessage("SENIOR", "LFS"));
        return *station;
    }

    // Plain files only, sorted by name. The tests count the *.duv content files with it to see
    // when a station starts a new segment file.
    QStringList programFiles(const QString& pattern) const {
        return QDir(ts.dir.path()).entryList({pattern}, QDir::Files, QDir::Name);
    }

    // Gives an empty string when the file cannot be opened, so a judge drive with no mailbox and
    // one with an empty mailbox look the same here.
    QString mailboxOf(const QTemporaryDir& judge) const {
        QFile f(judge.filePath(QStringLiteral("handshake.txt")));
        return f.open(QIODevice::ReadOnly) ? FromAnsi(f.readAll()) : QString();
    }
};

}  // namespace

TEST_F(StationReceiveTest, AJudgeTakesTheStartOrderAndSaysItsMarksAreNotSavedBeforeInit) {
    choose(Role::Judge, "SENIOR", "LFS");
    open();
    EXPECT_TRUE(station->HandshakeStatus->text().isEmpty());
    mail(StartOrderMessage(3, ThreeNames));

    ASSERT_EQ(station->SkaterList->count(), 3);
    EXPECT_EQ(station->SkaterList->itemText(2), QStringLiteral("Cora Conrad"));
    EXPECT_EQ(station->SkaterList->currentIndex(), 0);
    EXPECT_EQ(s.SkaterNameCount, 3);
    EXPECT_EQ(TrimBlanks(s.SkaterNames[1]), QStringLiteral("Berta Brandt"));
    EXPECT_EQ(s.EventSetup.NumSkaters, 3);
    EXPECT_EQ(s.EventSetup.SkaterName[1], QStringLiteral("Berta Brandt"));
    EXPECT_EQ(station->HandshakeStatus->text(), HandshakeReceiver::NotSavingText);
    // Before any init the judge writes no content file, which matches the status saying its marks
    // are not saved.
    EXPECT_TRUE(programFiles("*.duv").isEmpty());

    mail(InitMessage("SENIOR", "LFS"));
    EXPECT_TRUE(station->HandshakeStatus->text().isEmpty());
    EXPECT_TRUE(IsSet(s.ContentFileReady));
    const QStringList content = programFiles("*.duv");
    ASSERT_EQ(content.size(), 1);
    // The content file's name starts with the category and segment run together, the same text
    // that the init message carries.
    EXPECT_TRUE(content.at(0).startsWith(QLatin1String("SENIORLFS")));
    EXPECT_EQ(s.LastHandshakeLine, QStringLiteral("init,SENIORLFS"));
}

TEST_F(StationReceiveTest, AJudgeFollowsSkaterElementClearAndTheClock) {
    openJudge();
    mail(SkaterMessage(1));
    EXPECT_EQ(s.CurrentSkater, 1);
    // Skater 1 is current, so the element goes to row 2 of skater 1 and skater 0's row 2 stays
    // empty.
    mail(ElementMessage(2, "2A", "JUMP"));
    EXPECT_EQ(slot(2, 1).Code, QStringLiteral("2A"));
    EXPECT_EQ(station->IDLabel[2]->text(), QStringLiteral("2A"));
    EXPECT_EQ(slot(2, 0).Code, QString());

    mail(StartMessage());
    EXPECT_EQ(station->clock().state(), ProgramClock::State::Running);
    mail(PauseMessage());
    EXPECT_EQ(station->PauseTimer->text(), QStringLiteral("CONT"));
    mail(ContinueMessage());
    EXPECT_EQ(station->PauseTimer->text(), QStringLiteral("PAUSE"));

    mail(ClearMessage(2));
    EXPECT_EQ(slot(2, 1).Code, QString());
    // A cleared row gets back its default label: row index 2 shows "E3".
    EXPECT_EQ(station->IDLabel[2]->text(), QStringLiteral("E3"));
    EXPECT_FALSE(IsSet(s.ClearMode));
    mail(EndMessage());
    EXPECT_EQ(station->clock().state(), ProgramClock::State::Stopped);
}

TEST_F(StationReceiveTest, InitClearsEverySkaterAndResetsTheRows) {
    openJudge();
    mail(ElementMessage(0, "2A", "JUMP"));
    mail(SkaterMessage(2));
    mail(ElementMessage(4, "3F", "JUMP"));
    // The judge's own time deduction is set straight in the state so that the test can check
    // afterwards that the init leaves it alone.
    s.MiscDeductions(1, TimeItem) = 1.0f;
    station->Text3->setText(QStringLiteral("7.5"));

    mail(InitMessage("SENIOR", "LFS"));
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(station->SkaterList->currentIndex(), 0);
    EXPECT_EQ(s.NextSlot, 0);
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < ElementRows; ++r) EXPECT_TRUE(slot(r, k).Code.isEmpty()) << k << " " << r;
    EXPECT_EQ(station->IDLabel[0]->text(), QStringLiteral("E1"));
    EXPECT_EQ(station->Assess[0]->text(), QStringLiteral("00"));
    EXPECT_EQ(station->Text3->text().toDouble(), 0.0);
    EXPECT_EQ(station->Text4->text().toDouble(), 0.0);
    // A judge's own deductions are not the caller's to clear.
    EXPECT_EQ(s.MiscDeductions(1, TimeItem), 1.0f);
    // The second init opens a new segment file, so the folder then holds two content files.
    EXPECT_EQ(programFiles("*.duv").size(), 2);
}

TEST_F(StationReceiveTest, AnInitOfAnotherEventWarnsAndAHostileNameStaysInTheProgramFolder) {
    openJudge();
    mail(InitMessage("JUNIOR", "LSP"));
    EXPECT_TRUE(station->HandshakeStatus->text().startsWith(QLatin1String("Warning"))) << station->HandshakeStatus->text().toStdString();
    EXPECT_TRUE(logText().contains(QLatin1String("JUNIORLSP")));

    const QString outside = QDir(ts.dir.path()).absoluteFilePath(QStringLiteral("../x"));
    // A segment name with path parts. Each of the six characters of "..\..\" becomes an
    // underscore, so the file is created as "______x..." inside the program folder.
    mail(QStringLiteral("init,..\\..\\x\r\n"));
    EXPECT_EQ(programFiles("______x*.duv").size(), 1) << programFiles("*").join(' ').toStdString();
    // Nothing named after the segment is created in the parent folder that "..\x" would point to.
    EXPECT_TRUE(QDir(QFileInfo(outside).absolutePath()).entryList({"x2*"}).isEmpty());
    EXPECT_TRUE(logText().contains(QLatin1String("\"______x\" in file names")));
}

// A message that arrives while the judge grades waits for the grade: the mark
// goes to the skater and row the judge was grading.
TEST_F(StationReceiveTest, MessagesWaitWhileTheJudgesDialogIsOpen) {
    openJudge();
    mail(ElementMessage(0, "2A", "JUMP"));
    ts.modal.expect("Evaluate", Answer<Evaluate>([this](Evaluate& d) {
                        // These messages arrive while the Evaluate dialog is open. The receiver
                        // holds both of them, which is why the current skater is still 0 on the
                        // next lines.
                        mail(SkaterMessage(1));
                        mail(ElementMessage(0, "3A", "JUMP"));
                        EXPECT_EQ(s.CurrentSkater, 0);
                        EXPECT_EQ(station->Receiver().queued(), 2);
                        GradeButton(d, "+2")->click();
                    }));
    station->Assess[0]->click();
    EXPECT_EQ(slot(0, 0).Code, QStringLiteral("2A"));
    EXPECT_EQ(slot(0, 0).Grade, 2.0f);

    // Once the dialog has closed, a single tick applies both held messages in order: first the
    // skater change, then the element.
    station->Timer1Tick();
    EXPECT_EQ(s.CurrentSkater, 1);
    EXPECT_EQ(slot(0, 1).Code, QStringLiteral("3A"));
    // The +2 stayed with skater 0's 2A. The 3A that arrived while the dialog was open starts
    // ungraded.
    EXPECT_EQ(slot(0, 1).Grade, 0.0f);
    EXPECT_EQ(station->Receiver().queued(), 0);
    EXPECT_TRUE(ts.modal.allUsed());
}

// END turns the running time into the time deduction of the skater being
// timed; a clock that is not on has nothing to write, so a later skater
// message leaves the next skater's deduction alone.
TEST_F(StationReceiveTest, ASkaterMessageEndsOnlyARunningClock) {
    openJudge();
    mail(StartMessage());
    ts.clock.advanceMs(300 * 1000);  // over the 240 s of the segment
    mail(SkaterMessage(1));
    // The clock ran 300 s against the segment's 240 s, so the skater message that came while it
    // ran wrote a time deduction for skater 0.
    const Single late = s.MiscDeductions(0, TimeItem);
    EXPECT_GT(late, 0.0f);
    EXPECT_EQ(s.CurrentSkater, 1);

    mail(SkaterMessage(2));
    // The clock is no longer on, so neither this skater message nor the END below writes a
    // deduction.
    EXPECT_EQ(s.MiscDeductions(1, TimeItem), 0.0f);
    mail(EndMessage());
    EXPECT_EQ(s.MiscDeductions(2, TimeItem), 0.0f);
}

// A folder where the mailbox should be is no message: the station's log says
// so once, in the words every reader uses for a folder, and the judge takes
// the next message once a plain mailbox stands there again.
TEST_F(StationReceiveTest, AFolderWhereTheMailboxShouldBeIsLoggedOnceAsAFolder) {
    openJudge();
    ASSERT_TRUE(QFile::remove(ts.path(QStringLiteral("handshake.txt"))));
    ASSERT_TRUE(QDir().mkdir(ts.path(QStringLiteral("handshake.txt"))));
    // Three ticks with a folder standing in the mailbox's place, yet the log line below must
    // appear only once.
    for (int i = 0; i < 3; ++i) station->Timer1Tick();

    const QString said = QStringLiteral("Handshake: the mailbox c:\\handshake.txt is a folder: not read");
    EXPECT_EQ(logText().count(said), 1) << logText().toStdString();
    EXPECT_FALSE(logText().contains(QLatin1String("not a plain file")));
    EXPECT_EQ(s.CurrentSkater, 0);

    // With the folder gone, mail writes a plain mailbox again and the judge follows it.
    ASSERT_TRUE(QDir().rmdir(ts.path(QStringLiteral("handshake.txt"))));
    mail(SkaterMessage(2));
    EXPECT_EQ(s.CurrentSkater, 2);
}

// ---------------------------------------------------------------------------
// The caller.

class CallerHandshakeTest : public StationReceiveTest {
protected:
    // Drive Q is mapped to a temporary folder that plays a judge's drive. The sender's waiter is
    // replaced so that each wait records what Q's mailbox holds and then advances the fake clock
    // by the waited time instead of sleeping.
    void openCaller() {
        choose(Role::Caller, "SENIOR", "LFS");
        ts.services.drives.map(QLatin1Char('Q'), judgeQ.path());
        open();
        station->Sender().setWaiter([this](qint64 ms) {
            seenOnClosing << mailboxOf(judgeQ);
            ts.clock.advanceMs(ms);
        });
    }
    QTemporaryDir judgeQ;
    QStringList seenOnClosing;
};

TEST_F(CallerHandshakeTest, InitializeSendsInitAndStartsANewSegment) {
    openCaller();
    ASSERT_TRUE(station->Initialize->isEnabled());
    ASSERT_TRUE(station->SendStart->isEnabled());
    s.ProgramContent(1, 3).Code = QStringLiteral("2A");
    s.MiscDeductions(1, TimeItem) = 2.0f;
    const int filesBefore = static_cast<int>(programFiles("*.duv").size());
    ts.clock.advanceMs(1000);  // the load's own skater message has stood its time

    station->Initialize->click();
    EXPECT_EQ(mailboxOf(judgeQ), QStringLiteral("init,SENIORLFS\r\n"));
    EXPECT_TRUE(s.ProgramContent(1, 3).Code.isEmpty());
    EXPECT_EQ(s.MiscDeductions(1, TimeItem), 0.0f);
    EXPECT_EQ(programFiles("*.duv").size(), filesBefore + 1);
    EXPECT_EQ(s.CurrentSkater, 0);

    ts.clock.advanceMs(1000);
    station->Timer1Tick();
    station->SendStart->click();
    // The fake clock is advanced 400 ms per tick until Q has nothing pending. The mailbox then
    // holds the last message sent, the start order.
    while (station->Sender().pending(QLatin1Char('Q')) > 0) {
        ts.clock.advanceMs(400);
        station->Timer1Tick();
    }
    EXPECT_EQ(mailboxOf(judgeQ), StartOrderMessage(2, {"Anna Adler", "Berta Brandt"}));
}

TEST_F(CallerHandshakeTest, AClosingCallerDeliversItsQueueFirst) {
    openCaller();
    station->Initialize->click();
    station->SendStart->click();
    station->StartTimer->click();
    // At least the init, the start order and the start are still waiting for Q, since no tick has
    // delivered them.
    const int queued = station->Sender().pending(QLatin1Char('Q'));
    ASSERT_GE(queued, 2);

    // Closing delivers the queue. The waiter runs once per message, so seenOnClosing gets one
    // snapshot for each message queued.
    station->close();
    EXPECT_EQ(station->Sender().pendingTotal(), 0);
    EXPECT_EQ(mailboxOf(judgeQ), QStringLiteral("start\r\n"));
    // Each message stood in the mailbox before the next replaced it.
    EXPECT_EQ(seenOnClosing.size(), queued);
    EXPECT_TRUE(seenOnClosing.contains(StartOrderMessage(2, {"Anna Adler", "Berta Brandt"})));
    EXPECT_EQ(station->HandshakeStatus->text(),
              QStringLiteral("Sending the last %1 handshake messages to the judges...").arg(queued));
    // The program is ended once, after the queue has been delivered.
    EXPECT_EQ(programEnded, 1);
}

TEST_F(CallerHandshakeTest, AJudgeDriveThatCannotBeWrittenIsShownAndNotWaitedForOnClosing) {
    openCaller();
    const QString gone = judgeQ.filePath(QStringLiteral("not-there"));
    // Drive R points at a folder that does not exist, so every write to it fails and its messages
    // stay queued.
    ts.services.drives.map(QLatin1Char('R'), gone);
    station->Initialize->click();
    station->Timer1Tick();
    EXPECT_EQ(station->HandshakeStatus->text(), QStringLiteral("Cannot write to judge drive R: - messages kept and retried"));

    // Once the folder exists and the retry time has passed, the queued messages get through on the
    // ticks and the status line is cleared.
    QDir().mkpath(gone);
    ts.clock.advanceMs(1000);
    station->Timer1Tick();
    station->Timer1Tick();
    EXPECT_TRUE(station->HandshakeStatus->text().isEmpty());

    // R fails again. On closing, Q still receives its messages, while R's stay pending and are
    // named in the log instead of being waited for.
    QDir(gone).removeRecursively();
    station->StartTimer->click();
    station->close();
    EXPECT_EQ(mailboxOf(judgeQ), QStringLiteral("start\r\n"));
    EXPECT_GT(station->Sender().pending(QLatin1Char('R')), 0);
    EXPECT_TRUE(logText().contains(QLatin1String("handshake messages not delivered (judge drive R)")));
}

}  // namespace duv
