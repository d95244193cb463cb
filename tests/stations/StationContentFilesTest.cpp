// The practice station's "Save Content" and "Load Content": a round trip,
// a file of another event taken over ("Forcing Agreement!"), a damaged file
// refused with the reader's message and nothing changed, and a save that
// fails part way keeping the old file.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "TechMeritSFSFixture.h"
#include "model/EventModelLookup.h"
#include "model/ProgramContentFile.h"
#include "model/Reports.h"
#include "support/NotPlainFiles.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

// These are the titles the fake file dialogs match each answer against.
const QString SaveTitle = QStringLiteral("Save Program Content");
const QString OpenTitle = QStringLiteral("Open Program Content");

class StationContentFilesTest : public StationTest {
protected:
    // A practice station on SENIOR LSP whose skater 1 holds a graded jump and
    // a component mark, and whose skater 1 is selected.
    void openPractice() {
        // Skater 1 gets a jump in slot 0, a component mark, a deduction and an integer entry, and
        // each is checked again after a load. Selecting list row 1 makes skater 1 current.
        choose(Role::Practice, "SENIOR", "LSP");
        open();
        ContentRecord& jump = s.ProgramContent(1, 0);
        jump.Kind = QStringLiteral("JUMP");
        jump.Code = QStringLiteral("3Lz");
        jump.Base = 6.0f;
        jump.Grade = 2;
        jump.Points = 7.0f;
        ContentRecord& m2a = s.ProgramContent(1, FirstComponentSlot + 2);
        m2a.Kind = m2a.Code = QStringLiteral("M2A");
        m2a.Base = 6.25f;
        s.MiscDeductions(1, 5) = 1.0f;
        s.IntegerTable(1, 3) = 7;
        station->SkaterList->setCurrentIndex(1);
    }

    // Another station's content file of `level` / `segment` with three skaters.
    QString otherStationFile(const QString& level, const QString& segment) {
        // A separate SharedState is saved through SaveContentFile, as another station would write
        // it. Its segment, weights, element count, skaters and clubs are the values the takeover
        // test looks for. A failed save is recorded by EXPECT_TRUE, but the path is still
        // returned.
        SharedState other;
        other.EventSetup.EventLevel = level;
        other.EventSetup.EventSegment = segment;
        other.EventSetup.NumSkaters = 3;
        other.EventSetup.MaxElements = 11;
        other.EventSetup.ComponentWeight = {1.5f, 1.25f, 1.0f, 0.75f, 0.5f};
        for (int i = 0; i < 3; ++i) {
            other.EventSetup.SkaterName[static_cast<std::size_t>(i)] = QStringLiteral("Pair %1").arg(i + 1);
            other.EventSetup.SkaterClub[static_cast<std::size_t>(i)] = QStringLiteral("Club %1").arg(i + 1);
        }
        // The first skater's slot 0 carries a twist, which shows on IDLabel[0] after the takeover.
        other.ProgramContent(0, 0).Code = QStringLiteral("3Tw3");
        other.ProgramContent(0, 0).Kind = QStringLiteral("TWIST");
        other.ContentFilePath = ts.path(QStringLiteral("other.duv"));
        other.ContentFileReady = FlagSet;
        EXPECT_TRUE(SaveContentFile(other).ok);
        return other.ContentFilePath;
    }
};

TEST_F(StationContentFilesTest, SaveContentThenLoadContentGivesBackEveryTable) {
    openPractice();
    const QString path = ts.path(QStringLiteral("practice.duv"));
    ts.dialogs.answerSave(SaveTitle, path);
    station->SaveContentCommand->click();

    ASSERT_EQ(ts.dialogs.fileRequests().size(), 1);
    const FileDialogRequest& request = ts.dialogs.fileRequests().first();
    EXPECT_EQ(request.filter, QStringLiteral("DUV files (*.duv)|*.duv|All files (*.*)|*.*"));
    EXPECT_EQ(request.initialName, QStringLiteral("20050301_100000.duv"));
    EXPECT_EQ(request.folder, ts.dir.path());
    EXPECT_EQ(s.ContentFilePath, path);
    EXPECT_TRUE(IsSet(s.ContentFileReady));
    EXPECT_EQ(s.LastError, 0);
    // The file holds exactly the bytes EncodeProgramContent gives for the state at the time of the
    // save.
    const QByteArray written = FileBytes(path);
    EXPECT_EQ(written, EncodeProgramContent(s));

    // The user works on; loading the file gives the saved marks back.
    s.ProgramContent(1, 0) = ContentRecord{};
    s.MiscDeductions(1, 5) = 0;
    s.IntegerTable(1, 3) = 0;
    station->SkaterList->setCurrentIndex(4);
    ts.dialogs.answerOpen(OpenTitle, path);
    station->LoadContentCommand->click();

    EXPECT_EQ(s.ProgramContent(1, 0).Code, QStringLiteral("3Lz"));
    EXPECT_EQ(s.ProgramContent(1, FirstComponentSlot + 2).Base, 6.25f);
    EXPECT_EQ(s.MiscDeductions(1, 5), 1.0f);
    EXPECT_EQ(s.IntegerTable(1, 3), 7);
    // Same event: no agreement messages; the list is rebuilt and skater 0 selected.
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    // A load of the same event rebuilds the list with its 12 skaters and selects row 0, whatever
    // row was selected before.
    EXPECT_EQ(station->SkaterList->count(), 12);
    EXPECT_EQ(station->SkaterList->currentIndex(), 0);
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(FileBytes(path), written) << "loading never writes";
}

TEST_F(StationContentFilesTest, SaveContentReplacesAnExistingFileAndACancelWritesNothing) {
    openPractice();
    const QString path = ts.path(QStringLiteral("kept.duv"));
    ts.writeFile(QStringLiteral("kept.duv"), QByteArray("old content"));
    // A cancelled save dialog sets LastError to ErrorCancelled and leaves the file as it was. A
    // later answered save then replaces its bytes whole.
    ts.dialogs.cancelSave(SaveTitle);
    station->SaveContentCommand->click();
    EXPECT_EQ(s.LastError, ErrorCancelled);
    EXPECT_EQ(FileBytes(path), QByteArray("old content"));

    ts.dialogs.answerSave(SaveTitle, path);
    station->SaveContentCommand->click();
    EXPECT_EQ(FileBytes(path), EncodeProgramContent(s));
}

TEST_F(StationContentFilesTest, ASaveCutShortKeepsTheOldFileAndSaysSoWithoutBlocking) {
    openPractice();
    const QString path = ts.path(QStringLiteral("full.duv"));
    ts.dialogs.answerSave(SaveTitle, path);
    station->SaveContentCommand->click();
    const QByteArray earlier = FileBytes(path);
    ASSERT_FALSE(earlier.isEmpty());

    // The longer competition name makes the new encoding longer than the earlier file. The size
    // limit, half the earlier size, then stops the write part way.
    s.EventSetup.Competition = QStringLiteral("A competition name that makes the file longer");
    ts.dialogs.answerSave(SaveTitle, path);
    {
        // The limit holds only inside this block. active() is asserted so the test cannot pass
        // with no limit in force.
        FileSizeLimit limit(static_cast<rlim_t>(earlier.size() / 2));
        ASSERT_TRUE(limit.active());
        station->SaveContentCommand->click();
    }
    // The earlier file stays intact, error 75 goes to the status label and the log, and no file
    // whose name begins with "full.duv." is left in the folder.
    EXPECT_EQ(FileBytes(path), earlier);
    EXPECT_EQ(s.LastError, 75);
    EXPECT_TRUE(station->SaveStatus->text().startsWith(QStringLiteral("Content not saved 75 (full.duv)")));
    EXPECT_TRUE(logLines().last().contains(QStringLiteral("  Content not saved 75 (full.duv): ")));
    EXPECT_FALSE(FilesIn(ts.dir.path()).join(' ').contains(QStringLiteral("full.duv.")));

    // The next successful save clears the status label.
    ts.dialogs.answerSave(SaveTitle, path);
    station->SaveContentCommand->click();
    EXPECT_TRUE(station->SaveStatus->text().isEmpty());
    EXPECT_EQ(FileBytes(path), EncodeProgramContent(s));
}

// Codes long enough that the file would be longer than the reader takes:
// the save is refused before anything is written, said without blocking
// like any failed save, and the earlier file stays.
TEST_F(StationContentFilesTest, ASaveThatWouldPassTheReadersLimitKeepsTheOldFileAndSaysWhy) {
    openPractice();
    const QString path = ts.path(QStringLiteral("big.duv"));
    ts.dialogs.answerSave(SaveTitle, path);
    station->SaveContentCommand->click();
    const QByteArray earlier = FileBytes(path);
    ASSERT_FALSE(earlier.isEmpty());

    // There are 900 records with 40,000-character codes, 36,000,000 characters in all, which
    // pushes the encoding past the 32 MB the reader accepts. The log gives the size the file would
    // have had.
    const QString code(40000, QLatin1Char('A'));
    for (int k = 0; k < 900; ++k) s.ProgramContent.flat(k).Code = code;
    ts.dialogs.answerSave(SaveTitle, path);
    station->SaveContentCommand->click();
    // On failure this prints only the message, not the byte arrays.
    EXPECT_TRUE(FileBytes(path) == earlier) << "the earlier file, byte for byte";
    EXPECT_EQ(s.LastError, 75);
    EXPECT_TRUE(station->SaveStatus->text().startsWith(QStringLiteral("Content not saved 75 (big.duv)")));
    EXPECT_TRUE(logLines().last().endsWith(
        QStringLiteral("  Content not saved 75 (big.duv): big.duv not saved: it would be 34.4 MB; a content file "
                       "may be at most 32 MB")))
        << logLines().last().toStdString();
    EXPECT_FALSE(FilesIn(ts.dir.path()).join(' ').contains(QStringLiteral("big.duv.")));
}

// A pipe, a folder, or a file longer than the reader takes, is refused
// unread: the reader's number, then a box that names the file and why.
TEST_F(StationContentFilesTest, AFileRefusedUnreadGivesItsNumberThenWhyAndChangesNothing) {
    openPractice();
    ASSERT_TRUE(MakeNamedPipe(ts.path(QStringLiteral("pipe.duv"))));
    // resize makes big.duv one byte longer than 32 << 20 = 33,554,432 bytes, the first size the
    // reader refuses.
    ts.writeFile(QStringLiteral("big.duv"), {});
    ASSERT_TRUE(QFile(ts.path(QStringLiteral("big.duv"))).resize((qint64(32) << 20) + 1));
    ASSERT_TRUE(QDir(ts.dir.path()).mkdir(QStringLiteral("folder.duv")));
    // Each case lists the file, then the two messages expected in order: the reader's number first
    // and the reason second.
    const QStringList cases[] = {
        {QStringLiteral("pipe.duv"), QStringLiteral("Content not loaded 75"),
         QStringLiteral("pipe.duv is not a plain file")},
        {QStringLiteral("folder.duv"), QStringLiteral("Content not loaded 75"), QStringLiteral("folder.duv is a folder")},
        {QStringLiteral("big.duv"), QStringLiteral("Content not loaded 59"),
         QStringLiteral("big.duv is 33,554,433 bytes; a content file may be at most 33,554,432 bytes")},
    };
    for (const QStringList& c : cases) {
        SCOPED_TRACE(c.at(0).toStdString());
        // The encoded state must match before and after, and row 1 must stay selected, so a
        // refused file changes no mark and no selection.
        const QByteArray stateBefore = EncodeProgramContent(s);
        ts.dialogs.answerOpen(OpenTitle, ts.path(c.at(0)));
        ts.dialogs.expectMessage(c.at(1));
        ts.dialogs.expectMessage(c.at(2));
        station->LoadContentCommand->click();
        EXPECT_TRUE(ts.dialogs.allAnswered());
        EXPECT_EQ(EncodeProgramContent(s), stateBefore);
        EXPECT_EQ(station->SkaterList->currentIndex(), 1);
    }
}

struct DamagedFile {
    const char* name;
    QByteArray bytes;
    int errorNumber;
};

// A file that does not read whole is refused with the reader's message; the
// station keeps its event, list, current skater and marks.
TEST_F(StationContentFilesTest, ADamagedFileIsRefusedWithTheReadersMessageAndChangesNothing) {
    openPractice();
    const QByteArray good = EncodeProgramContent(s);
    QByteArray hugeCount = good;
    hugeCount[0] = '\xff';  // the first string's count runs past the end
    hugeCount[1] = '\xff';
    // Three damaged files are each refused with number 62. They are an empty file, the good file
    // cut in half, and the first 4000 bytes with the first two bytes set to 0xff.
    const DamagedFile cases[] = {
        {"empty", QByteArray(), 62},
        {"cut short", good.left(good.size() / 2), 62},
        {"string count past the end", hugeCount.left(4000), 62},
    };
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(c.name);
        ts.writeFile(QStringLiteral("damaged.duv"), c.bytes);
        const QByteArray stateBefore = EncodeProgramContent(s);
        const QString titleBefore = station->windowTitle();
        ts.dialogs.answerOpen(OpenTitle, ts.path(QStringLiteral("damaged.duv")));
        ts.dialogs.expectMessage(QStringLiteral("Content not loaded %1").arg(c.errorNumber));
        station->LoadContentCommand->click();
        EXPECT_TRUE(ts.dialogs.allAnswered());
        EXPECT_EQ(EncodeProgramContent(s), stateBefore);
        EXPECT_EQ(s.CurrentSkater, 1);
        EXPECT_EQ(station->SkaterList->currentIndex(), 1);
        // The title and segment code show the station still on its SENIOR LSP event.
        EXPECT_EQ(station->windowTitle(), titleBefore);
        EXPECT_EQ(s.CurrentSegmentCode, QStringLiteral("LSP"));
    }
}

TEST_F(StationContentFilesTest, AFileOfAnotherEventIsTakenOverWithItsWeightsTimesAndButtons) {
    openPractice();
    // A SENIOR PFS file loaded on a SENIOR LSP station gives two messages in order, and then the
    // file's event is taken over.
    const QString path = otherStationFile(QStringLiteral("SENIOR"), QStringLiteral("PFS"));
    ts.dialogs.answerOpen(OpenTitle, path);
    ts.dialogs.expectMessage(QStringLiteral("This Content file is not appropriate for this event segment"));
    ts.dialogs.expectMessage(QStringLiteral("Forcing Agreement!"));
    station->LoadContentCommand->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());

    EXPECT_EQ(s.SelectedLevel, QStringLiteral("SENIOR"));
    EXPECT_EQ(s.SelectedSegment, QStringLiteral("PFS"));
    EXPECT_EQ(s.CurrentSegmentCode, QStringLiteral("PFS"));
    // The title joins level and segment with two spaces. The first and fifth weights and the
    // element count come from the file's EventSetup.
    EXPECT_EQ(station->windowTitle(), QStringLiteral("SENIOR  PFS"));
    EXPECT_EQ(s.Weight1, 1.5f);
    EXPECT_EQ(s.Weight5, 0.5f);
    EXPECT_EQ(s.SegmentMaxElements, 11);
    // The event model's times and amounts of SENIOR PFS.
    const int row = FindEventModel(s, QStringLiteral("SENIOR"), QStringLiteral("PFS"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(s.SegmentMaxTime, s.EventModels[static_cast<std::size_t>(row)].MaxTime);
    EXPECT_EQ(s.SegmentHalfTime, s.EventModels[static_cast<std::size_t>(row)].HalfTime);
    // The pairs buttons, the file's skaters, its first skater's rows.
    EXPECT_TRUE(station->Command21->isVisibleTo(station.get()));
    EXPECT_FALSE(station->Command14->isVisibleTo(station.get()));
    ASSERT_EQ(station->SkaterList->count(), 3);
    EXPECT_EQ(station->SkaterList->itemText(2), QStringLiteral("Pair 3"));
    EXPECT_EQ(s.SkaterNameCount, 3);
    EXPECT_EQ(s.SkaterClubs[1], FixedText32(QStringLiteral("Club 2")));
    EXPECT_EQ(station->IDLabel[0]->text(), QStringLiteral("3Tw3"));
    EXPECT_EQ(s.ProgramContent(0, SkaterHeaderSlot).Kind, QStringLiteral("PFS"));
}

TEST_F(StationContentFilesTest, AnEventWithoutEventModelKeepsTheOldSkaterList) {
    openPractice();
    // XYZ has no event model row, so a third message follows and the station keeps its 12-skater
    // list with row 1 selected.
    const QString path = otherStationFile(QStringLiteral("SENIOR"), QStringLiteral("XYZ"));
    ts.dialogs.answerOpen(OpenTitle, path);
    ts.dialogs.expectMessage(QStringLiteral("This Content file is not appropriate for this event segment"));
    ts.dialogs.expectMessage(QStringLiteral("Forcing Agreement!"));
    ts.dialogs.expectMessage(QStringLiteral("Event Model for SENIOR XYZ Not Found"));
    station->LoadContentCommand->click();
    EXPECT_TRUE(ts.dialogs.allAnswered());
    EXPECT_EQ(station->SkaterList->count(), 12);
    EXPECT_EQ(station->SkaterList->currentIndex(), 1);
}

TEST_F(StationContentFilesTest, ACancelledLoadStillRebuildsTheListAndSelectsTheFirstSkater) {
    openPractice();
    // A name changed only in memory appears in the rebuilt list. So a cancelled open still
    // rebuilds from the current state, selects skater 0 and leaves the marks alone.
    s.EventSetup.SkaterName[0] = QStringLiteral("Renamed In Memory");
    ts.dialogs.cancelOpen(OpenTitle);
    station->LoadContentCommand->click();
    EXPECT_EQ(station->SkaterList->count(), 12);
    EXPECT_EQ(station->SkaterList->itemText(0), QStringLiteral("Renamed In Memory"));
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(s.ProgramContent(1, 0).Code, QStringLiteral("3Lz"));
}

}  // namespace

}  // namespace duv
