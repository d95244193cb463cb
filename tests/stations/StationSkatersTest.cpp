// Skater navigation on the station screen: the ordered skater selection,
// "<" and ">", the rename, and the autosave that runs before the new
// skater's header is stamped (and says so, without blocking, when it fails).

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>

#include "TechMeritSFSFixture.h"
#include "model/Numbers.h"
#include "model/ProgramContentFile.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

class StationSkatersTest : public StationTest {
protected:
    // A caller with four skaters; skater 2 has elements in rows 0, 1 and 4
    // (row 1 in the second half, row 4 invalid), a component mark and two
    // deductions. The content file is ready and Q: is a judge's folder.
    void openCaller() {
        choose(Role::Caller, "SENIOR", "LFS");
        const char* names[] = {"Anna Adler", "Berta Brandt", "Carla Cordes", "Dora Dahl"};
        s.SkaterNameCount = 4;
        for (int i = 0; i < 4; ++i) {
            s.SkaterNames[static_cast<std::size_t>(i)] = FixedText32(QLatin1String(names[i]));
            s.SkaterClubs[static_cast<std::size_t>(i)] = FixedText32(QStringLiteral("Club %1").arg(i + 1));
        }
        auto element = [this](int row, const char* code, Integer second, Integer invalid) {
            ContentRecord& c = s.ProgramContent(2, row);
            c.Kind = QStringLiteral("JUMP");
            c.Code = QLatin1String(code);
            c.Base = 4.0f;
            c.Points = 4.0f;
            c.Grade = 1;
            c.SecondHalf = second;
            c.Invalid = invalid;
        };
        element(0, "3T", FlagClear, FlagClear);
        element(1, "3S", FlagSet, FlagClear);
        element(4, "2A", FlagClear, FlagSet);
        ContentRecord& m1a = s.ProgramContent(2, FirstComponentSlot);
        m1a.Kind = m1a.Code = QStringLiteral("M1A");
        m1a.Base = 7.5f;
        s.MiscDeductions(2, 2) = 1.0f;
        s.MiscDeductions(2, 5) = 2.0f;

        judgeFolder = ts.path(QStringLiteral("judgeQ"));
        ASSERT_TRUE(QDir().mkpath(judgeFolder));
        ts.services.drives.map(QLatin1Char('Q'), judgeFolder);
        s.ContentFilePath = ts.path(QStringLiteral("caller.duv"));
        s.ContentFileReady = FlagSet;
        open();
    }

    // The mailbox of Q: once the sender has delivered what it holds.
    QByteArray mailboxAfterHold() {
        for (int i = 0; i < 5; ++i) {
            ts.clock.advanceMs(1100);
            station->Timer1Tick();
        }
        return FileBytes(judgeFolder + QStringLiteral("/handshake.txt"));
    }

    // The content file as another station would read it.
    std::unique_ptr<SharedState> savedContent() {
        auto read = std::make_unique<SharedState>();
        const ContentReadResult r = ReadProgramContentFile(s.ContentFilePath, *read);
        EXPECT_TRUE(r.ok) << r.message().toStdString();
        return read;
    }

    int skaterLines() const { return static_cast<int>(logText().count(QStringLiteral("SKATER='"))); }

    QString judgeFolder;
};

TEST_F(StationSkatersTest, SelectingASkaterStopsTheClockSavesSendsAndShowsItsMarks) {
    openCaller();
    station->StartTimer->click();
    ts.clock.advanceMs(30'000);
    station->Timer1Tick();
    ASSERT_EQ(station->clock().state(), ProgramClock::State::Running);

    station->Command2[0]->click();
    station->Command2[0]->click();

    EXPECT_EQ(s.CurrentSkater, 2);
    EXPECT_EQ(s.CurrentSkaterName, QStringLiteral("Carla Cordes"));
    EXPECT_TRUE(logText().contains(QStringLiteral("  SKATER='Carla Cordes'"))) << logText().toStdString();
    // The clock stopped without END: no deduction, no end message, the box empty.
    EXPECT_EQ(station->clock().state(), ProgramClock::State::Stopped);
    EXPECT_TRUE(station->Text1->text().isEmpty());
    EXPECT_FALSE(logText().contains(QStringLiteral("End program")));

    // Rows 0, 1 and 4 hold codes: three rows in use, the others show their tags.
    EXPECT_EQ(s.NextSlot, 3);
    EXPECT_EQ(station->IDLabel[0]->text(), QStringLiteral("3T"));
    EXPECT_EQ(station->IDLabel[2]->text(), QStringLiteral("E3"));
    EXPECT_EQ(station->IDLabel[4]->text(), QStringLiteral("2A"));
    EXPECT_EQ(station->Assess[0]->text(), QStringLiteral("+1"));
    EXPECT_EQ(station->Assess[2]->text(), QStringLiteral("00"));
    EXPECT_TRUE(station->Check1[1]->isChecked());
    EXPECT_FALSE(station->Check1[0]->isChecked());
    EXPECT_TRUE(station->Check2[4]->isChecked());
    EXPECT_FALSE(station->Check2[1]->isChecked());
    EXPECT_EQ(s.SlotKinds[4], QStringLiteral("JUMP"));
    EXPECT_TRUE(s.SlotKinds[2].isEmpty());

    // The component total counts the one mark; the empty slots get the
    // weight in force as their factor again.
    EXPECT_EQ(station->Text3->text(), FormatFixed(7.5f * s.Weight1, 3));
    EXPECT_EQ(s.PCMarkParts[0], 7);
    EXPECT_EQ(s.PCMarkParts[1], 50);
    EXPECT_EQ(s.ProgramContent(2, FirstComponentSlot + 1).Points, s.Weight2);
    EXPECT_EQ(station->Text5->text(), QStringLiteral("-3.00"));

    const ContentRecord& header = s.ProgramContent(2, SkaterHeaderSlot);
    EXPECT_EQ(header.Kind, QStringLiteral("LFS"));
    EXPECT_EQ(header.Code, QStringLiteral("Carla Cordes,") + FixedText32(QStringLiteral("Club 3")));
    EXPECT_EQ(header.Deduction, 3.0f);
    EXPECT_EQ(header.Points, 0.0f);

    // The judges hear of each selection in turn; the last one stays.
    EXPECT_EQ(mailboxAfterHold(), QByteArray("skater,02\r\n"));
}

TEST_F(StationSkatersTest, NextAndPreviousStopAtTheEndsOfTheList) {
    openCaller();
    EXPECT_EQ(skaterLines(), 1);  // the first skater, selected on loading
    station->Command3[0]->click();
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(skaterLines(), 1);

    for (int i = 0; i < 5; ++i) station->Command2[0]->click();
    EXPECT_EQ(s.CurrentSkater, 3);
    EXPECT_EQ(skaterLines(), 4);
    EXPECT_EQ(station->SkaterList->currentIndex(), 3);

    station->Command3[0]->click();
    EXPECT_EQ(s.CurrentSkater, 2);
    EXPECT_EQ(station->SkaterList->currentIndex(), 2);

    // Picking an entry in the list (or setting it from code) selects it too,
    // once.
    station->SkaterList->setCurrentIndex(0);
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(skaterLines(), 6);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(StationSkatersTest, TheAutosaveWritesTheMarksBeforeTheNewHeaderIsStamped) {
    openCaller();
    station->Command2[0]->click();  // skater 1

    std::unique_ptr<SharedState> saved = savedContent();
    // Skater 0's header was stamped when the screen loaded, before this save;
    // skater 1's is stamped only after it.
    EXPECT_EQ(saved->ProgramContent(0, SkaterHeaderSlot).Code.left(11), QStringLiteral("Anna Adler,"));
    EXPECT_TRUE(saved->ProgramContent(1, SkaterHeaderSlot).Code.isEmpty());
    EXPECT_EQ(s.ProgramContent(1, SkaterHeaderSlot).Code.left(13), QStringLiteral("Berta Brandt,"));
    EXPECT_EQ(saved->ProgramContent(2, 1).Code, QStringLiteral("3S"));
    EXPECT_EQ(saved->MiscDeductions(2, 5), 2.0f);

    // The next selection carries skater 1's header into the file.
    station->Command2[0]->click();
    EXPECT_EQ(savedContent()->ProgramContent(1, SkaterHeaderSlot).Code.left(13), QStringLiteral("Berta Brandt,"));
}

TEST_F(StationSkatersTest, AFailedAutosaveIsShownAndLoggedWithoutBlockingAndRetriedAtTheNextSelection) {
    openCaller();
    const QByteArray earlier = FileBytes(s.ContentFilePath);
    ASSERT_FALSE(earlier.isEmpty());
    EXPECT_TRUE(station->SaveStatus->text().isEmpty());
    s.EventSetup.Competition = QStringLiteral("A longer competition name than the file held");
    {
        FileSizeLimit limit(static_cast<rlim_t>(earlier.size() / 2));
        ASSERT_TRUE(limit.active());
        station->Command2[0]->click();
    }
    // No message box: the caller goes on with the next skater.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    EXPECT_EQ(s.CurrentSkater, 1);
    EXPECT_TRUE(station->SaveStatus->text().startsWith(QStringLiteral("Content not saved 75 (caller.duv)")))
        << station->SaveStatus->text().toStdString();
    const QStringList lines = logLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().contains(QStringLiteral("  Content not saved 75 (caller.duv): ")))
        << lines.last().toStdString();
    EXPECT_TRUE(lines[lines.size() - 2].contains(QStringLiteral("SKATER='Berta Brandt'")));
    EXPECT_EQ(FileBytes(s.ContentFilePath), earlier);
    EXPECT_EQ(s.LastError, 75);

    // With room again the next selection saves everything and the status goes.
    station->Command2[0]->click();
    EXPECT_TRUE(station->SaveStatus->text().isEmpty());
    EXPECT_EQ(s.LastError, 0);
    EXPECT_EQ(savedContent()->EventSetup.Competition, s.EventSetup.Competition);
    EXPECT_EQ(savedContent()->ProgramContent(1, SkaterHeaderSlot).Code.left(13), QStringLiteral("Berta Brandt,"));
}

TEST_F(StationSkatersTest, APracticeStationNeverAutosaves) {
    choose(Role::Practice, "SENIOR", "LSP");
    s.ContentFilePath = ts.path(QStringLiteral("practice.duv"));
    s.ContentFileReady = FlagSet;
    open();
    station->SkaterList->setCurrentIndex(3);
    EXPECT_EQ(s.CurrentSkater, 3);
    EXPECT_EQ(s.ProgramContent(3, SkaterHeaderSlot).Code.left(10), QStringLiteral("Skater 04,"));
    EXPECT_FALSE(QFileInfo::exists(s.ContentFilePath));
}

TEST_F(StationSkatersTest, EnterRenamesTheCurrentSkaterAndOtherKeysDoNothing) {
    choose(Role::Practice, "SENIOR", "LSP");
    open();
    station->SkaterList->setCurrentIndex(1);
    QLineEdit* box = station->SkaterList->lineEdit();
    box->selectAll();
    box->insert(QStringLiteral("Nina,\tNeu"));  // a comma or TAB cannot be typed into a name
    ASSERT_EQ(box->text(), QStringLiteral("NinaNeu"));
    box->selectAll();
    box->insert(QStringLiteral("Nina Neu"));

    QKeyEvent letter(QEvent::KeyRelease, Qt::Key_U, Qt::NoModifier, QStringLiteral("u"));
    QApplication::sendEvent(box, &letter);
    EXPECT_EQ(station->SkaterList->itemText(1), QStringLiteral("Skater 02"));
    EXPECT_EQ(s.SkaterNames[1], FixedText32(QStringLiteral("Skater 02")));

    const int before = skaterLines();
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(station->SkaterList->itemText(1), QStringLiteral("Nina Neu"));
    EXPECT_EQ(station->SkaterList->count(), 12);
    EXPECT_EQ(station->SkaterList->currentIndex(), 1);
    EXPECT_EQ(s.SkaterNames[1], FixedText32(QStringLiteral("Nina Neu")));
    EXPECT_EQ(s.EventSetup.SkaterName[1], QStringLiteral("Nina Neu"));
    EXPECT_EQ(s.CurrentSkaterName, QStringLiteral("Nina Neu"));
    // The selection ran again with the new name.
    EXPECT_EQ(skaterLines(), before + 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("SKATER='Nina Neu'")));
    EXPECT_EQ(s.ProgramContent(1, SkaterHeaderSlot).Code.left(9), QStringLiteral("Nina Neu,"));
}

}  // namespace

}  // namespace duv
