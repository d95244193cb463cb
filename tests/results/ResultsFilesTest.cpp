// The results screen's files: the skater list, the score matrix and the
// history file of "Use History File".

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ScreenFixture.h"
#include "model/BinaryFormat.h"
#include "model/FileIO.h"
#include "model/Reports.h"
#include "results/ResultsFiles.h"
#include "support/ChildProcess.h"
#include "support/WriteFailure.h"

namespace duv {
namespace {

using ResultsFilesTest = ScreenTest;

QByteArray Lines(int count, const QByteArray& stem = "Skater ") {
    QByteArray out;
    for (int i = 1; i <= count; ++i) out += stem + QByteArray::number(i) + "\r\n";
    return out;
}

TEST_F(ResultsFilesTest, SkaterListFillsTheListAndTheFirstIsShown) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    ts.writeFile(QStringLiteral("names.txt"), "Anna Berg\r\n" + QByteArray(40, 'x') + "\r\n\r\nD\xe9" "sir\xe9" "e\r\n");
    ts.dialogs.answerOpen(QStringLiteral("Open Skater List File"), ts.path(QStringLiteral("names.txt")));
    form->mnuFileItem[0]->trigger();
    EXPECT_EQ(s.LastError, 0);
    ASSERT_EQ(s.SkaterNameCount, 4);
    EXPECT_EQ(s.SkaterNames[0], QStringLiteral("Anna Berg").leftJustified(32));
    EXPECT_EQ(s.SkaterNames[1], QString(32, 'x'));
    EXPECT_EQ(s.SkaterNames[3].trimmed(), QString::fromUtf8("D\u00e9sir\u00e9e"));
    ASSERT_EQ(form->SkaterList->count(), 4);
    EXPECT_EQ(form->SkaterList->itemText(1), QString(32, 'x'));
    EXPECT_EQ(form->SkaterList->itemText(2), "");
    // The names only label the list: skater 0 of the segment is shown.
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(s.CurrentSkaterName, "Anna Berg");
    EXPECT_EQ(form->Descr[0]->text(), "3T");
    const FileDialogRequest& request = ts.dialogs.fileRequests().last();
    EXPECT_EQ(request.filter, "*.txt");
    EXPECT_EQ(request.folder, ts.dir.path());
}

TEST_F(ResultsFilesTest, SkaterListOfFortyLinesLoadsAndAnEmptyFileEmptiesTheList) {
    ts.writeFile(QStringLiteral("forty.txt"), Lines(40));
    ASSERT_TRUE(ReadSkaterList(s, ts.path(QStringLiteral("forty.txt"))));
    EXPECT_EQ(s.SkaterNameCount, 40);
    EXPECT_EQ(s.SkaterNames[39].trimmed(), "Skater 40");

    auto form = open();
    ts.writeFile(QStringLiteral("empty.txt"), QByteArray());
    ts.dialogs.answerOpen(QStringLiteral("Open Skater List File"), ts.path(QStringLiteral("empty.txt")));
    form->mnuFileItem[0]->trigger();
    EXPECT_EQ(s.SkaterNameCount, 0);
    EXPECT_EQ(form->SkaterList->count(), 0);
    EXPECT_EQ(form->SkaterList->currentIndex(), -1);
}

// A failed read keeps every name and the count, and the list on the screen.
struct BadList {
    const char* name;
    QByteArray bytes;  // empty name: no file at all
};

void PrintTo(const BadList& c, std::ostream* os) { *os << c.name; }

class BadSkaterListTest : public ScreenTest, public ::testing::WithParamInterface<BadList> {};

TEST_P(BadSkaterListTest, IsRefusedAndChangesNothing) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    ts.writeFile(QStringLiteral("good.txt"), Lines(3, "Good "));
    ASSERT_TRUE(ReadSkaterList(s, ts.path(QStringLiteral("good.txt"))));
    const auto names = s.SkaterNames;
    const QString file = ts.path(QStringLiteral("bad.txt"));
    if (GetParam().bytes.size() > 0) ts.writeFile(QStringLiteral("bad.txt"), GetParam().bytes);
    ts.dialogs.answerOpen(QStringLiteral("Open Skater List File"), file);
    ts.dialogs.expectMessage(QStringLiteral("Skater List not loaded"));
    form->mnuFileItem[0]->trigger();
    EXPECT_EQ(s.LastError, -1);
    EXPECT_EQ(s.SkaterNameCount, 3);
    EXPECT_EQ(s.SkaterNames, names);
    EXPECT_EQ(form->SkaterList->count(), 4);
    EXPECT_EQ(form->SkaterList->itemText(0), "lsp Skater1");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSkaterListTest,
                         ::testing::Values(BadList{"FortyOneLines", Lines(41)}, BadList{"Missing", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsFilesTest, CancelledSkaterListDialogIsAFailure) {
    auto form = open();
    ts.dialogs.cancelOpen(QStringLiteral("Open Skater List File"));
    ts.dialogs.expectMessage(QStringLiteral("Skater List not loaded"));
    form->OpenSkaterList();
    EXPECT_EQ(s.LastError, -1);
}

// The layout made by hand: 800 records of 154 bytes while the texts are
// empty; the first record of a reset matrix.
TEST_F(ResultsFilesTest, ScoreMatrixBytesFollowTheRecordLayout) {
    ResultsState r;
    const QByteArray bytes = ScoreMatrixBytes(r.ScoreMatrix);
    ASSERT_EQ(bytes.size(), 800 * 154);
    QByteArray first(154, '\0');
    first[4 + 8 + 2] = '\x80';  // Spare2 1.0f: 00 00 80 3F
    first[4 + 8 + 3] = '\x3f';
    first[152] = '\xff';  // RowType -1
    first[153] = '\xff';
    EXPECT_EQ(bytes.left(154).toHex(), first.toHex());
    // Skater fastest: the second record is skater 1 of row 0.
    r.ScoreMatrix(1, 0).Mark[0] = 2.0f;  // 00 00 00 40
    EXPECT_EQ(ScoreMatrixBytes(r.ScoreMatrix).mid(154 + 4 + 12 + 60 + 3, 1).toHex(), "40");
}

TEST_F(ResultsFilesTest, ScoreMatrixRoundTripsThroughTheScreensDialog) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    form->SkaterList->setCurrentIndex(2);
    ResultsState& r = form->results();
    r.ScoreMatrix(5, 3).SpareText1 = QString::fromUtf8("Caf\u00e9");
    r.ScoreMatrix(5, 3).Spare1 = 2.5f;
    const auto saved = std::make_unique<ScoreMatrixTable>(r.ScoreMatrix);

    const QString path = ts.path(QStringLiteral("matrix.dvx"));
    ts.dialogs.answerSave(QStringLiteral("Program Content File"), path);
    form->SaveScoreMatrix();
    EXPECT_EQ(s.LastError, 0);
    EXPECT_EQ(ts.dialogs.fileRequests().last().initialName, "ScoreMatrix20050301_100000.dvx");
    EXPECT_EQ(ts.dialogs.fileRequests().last().filter, "DVX files (*.dvx)|*.dvx|All files (*.*)|*.*");

    for (ScoreRow& row : r.ScoreMatrix) ResetScoreRow(row);
    ts.dialogs.answerOpen(QStringLiteral("Program Content File"), path);
    form->LoadScoreMatrix();
    EXPECT_EQ(s.LastError, 0);
    EXPECT_EQ(r.ScoreMatrix(5, 3), (*saved)(5, 3));
    EXPECT_EQ(r.ScoreMatrix(39, 19), (*saved)(39, 19));
    EXPECT_EQ(s.CurrentSkater, 0);  // the first skater is selected again
}

struct BadMatrix {
    const char* name;
    int cut;  // bytes removed from the end (negative: bytes added)
    int error;  // the reader's error number
};

void PrintTo(const BadMatrix& c, std::ostream* os) { *os << c.name; }

class BadScoreMatrixTest : public ScreenTest, public ::testing::WithParamInterface<BadMatrix> {};

TEST_P(BadScoreMatrixTest, IsRefusedWithItsMessageAndTheMatrixStays) {
    auto form = open();
    ResultsState& r = form->results();
    r.ScoreMatrix(0, 0).Mark[0] = 9.0f;
    QByteArray bytes = ScoreMatrixBytes(r.ScoreMatrix);
    const int cut = GetParam().cut;
    if (cut >= 0) bytes.chop(cut);
    else bytes.append(QByteArray(-cut, 'x'));
    ts.writeFile(QStringLiteral("bad.dvx"), bytes);
    r.ScoreMatrix(0, 0).Mark[0] = 4.0f;
    ts.dialogs.answerOpen(QStringLiteral("Program Content File"), ts.path(QStringLiteral("bad.dvx")));
    ts.dialogs.expectMessage(QStringLiteral("Error loading program content"));
    form->LoadScoreMatrix();
    EXPECT_EQ(s.LastError, GetParam().error);
    EXPECT_EQ(r.ScoreMatrix(0, 0).Mark[0], 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadScoreMatrixTest,
                         ::testing::Values(BadMatrix{"LastByteMissing", 1, FileError::PastEnd},
                                           BadMatrix{"HalfTheFile", 800 * 77, FileError::PastEnd},
                                           BadMatrix{"EmptyFile", 800 * 154, FileError::PastEnd},
                                           BadMatrix{"TrailingBytes", -3, FileError::TooLong}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsFilesTest, AHugeScoreMatrixFileIsRefusedUnreadAndTheMatrixStays) {
    // 3 GB (sparse): longer than 800 rows with both texts at their longest.
    const QString path = ts.path(QStringLiteral("huge.dvx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(3'000'000'000LL)) << f.errorString().toStdString();
    }
    auto matrix = std::make_unique<ScoreMatrixTable>();
    (*matrix)(0, 0).Mark[0] = 4.0f;
    QString refusal;
    EXPECT_EQ(ReadScoreMatrix(*matrix, path, &refusal), FileError::TooLong);
    EXPECT_EQ(refusal, "huge.dvx is 2.8 GB; a score matrix file may be at most 32 MB");
    EXPECT_EQ((*matrix)(0, 0).Mark[0], 4.0f);
}

// A matrix whose file would be longer than the reader takes (texts of 42,000
// characters in every row) is not written: the file there stays as it was.
TEST_F(ResultsFilesTest, AScoreMatrixWhoseFileWouldPassTheLimitIsNotWritten) {
    auto matrix = std::make_unique<ScoreMatrixTable>();
    const QString path = ts.path(QStringLiteral("kept.dvx"));
    ASSERT_EQ(WriteScoreMatrix(*matrix, path), FileError::None);
    const QByteArray kept = ts.readFile(QStringLiteral("kept.dvx"));
    const QString text(42000, QLatin1Char('A'));
    for (ScoreRow& row : *matrix) row.SpareText1 = text;
    ASSERT_GT(ScoreMatrixBytes(*matrix).size(), MaxScoreMatrixBytes);
    EXPECT_EQ(WriteScoreMatrix(*matrix, path), FileError::AccessError);
    EXPECT_TRUE(ts.readFile(QStringLiteral("kept.dvx")) == kept);
    EXPECT_EQ(FilesIn(ts.dir.path()), QStringList{QStringLiteral("kept.dvx")});
}

TEST_F(ResultsFilesTest, ScoreMatrixLoadCancelledOrMissingShowsTheMessage) {
    auto form = open();
    ts.dialogs.cancelOpen(QStringLiteral("Program Content File"));
    ts.dialogs.expectMessage(QStringLiteral("Error loading program content"));
    form->LoadScoreMatrix();
    EXPECT_EQ(s.LastError, ErrorCancelled);
    ts.dialogs.cancelSave(QStringLiteral("Program Content File"));
    form->SaveScoreMatrix();
    EXPECT_EQ(s.LastError, ErrorCancelled);
}

TEST_F(ResultsFilesTest, ScoreMatrixWriteFailingPartWayKeepsTheOldFile) {
    const QString path = ts.path(QStringLiteral("old.dvx"));
    ts.writeFile(QStringLiteral("old.dvx"), "old content");
    ResultsState r;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        EXPECT_EQ(WriteScoreMatrix(r.ScoreMatrix, path), FileError::AccessError);
    }
    EXPECT_EQ(FileBytes(path), "old content");
    EXPECT_EQ(FilesIn(ts.dir.path()), QStringList{"old.dvx"});
    EXPECT_EQ(WriteScoreMatrix(r.ScoreMatrix, ts.path(QStringLiteral("no/such/folder/m.dvx"))), FileError::PathNotFound);
}

TEST_F(ResultsFilesTest, HistoryFileNeverReplacesAFileAndItsMarkFollowsTheOpening) {
    auto form = open();
    QAction* item = form->mnuOptionsItem[4];
    ts.writeFile(QStringLiteral("Analysis20050301_100000.txt"), "earlier");
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(s.HistoryFileOpen, FlagSet);
    EXPECT_TRUE(QFile::exists(ts.path(QStringLiteral("Analysis20050301_100000_2.txt"))));
    EXPECT_EQ(ts.readFile(QStringLiteral("Analysis20050301_100000.txt")), "earlier");
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(s.HistoryFileOpen, 0);

    // A program folder where nothing can be created: the mark stays off.
    ResultsState r;
    ToggleHistoryFile(s, r, ProgramFolder(ts.path(QStringLiteral("missing"))), ts.clock.now());
    EXPECT_FALSE(r.UseHistoryFile);
    EXPECT_EQ(s.HistoryFileOpen, 0);
    EXPECT_NE(s.LastError, 0);
}

// A report that does not fit closes the history file: the mark goes off with
// it, and the next click opens a new file instead of closing nothing.
TEST_F(ResultsFilesTest, AHistoryFileThatAFailedWriteClosedIsOpenedAgainByTheNextClick) {
    auto form = open();
    QAction* item = form->mnuOptionsItem[4];
    item->trigger();
    ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    const QString first = s.HistoryFile->fileName();
    ts.dialogs.expectMessageStartingWith(QStringLiteral("History file"));
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        ReportText(s, ReportAsHeading, QString(200, QLatin1Char('x')));
    }
    EXPECT_EQ(s.HistoryFileOpen, 0);
    form->refresh();
    EXPECT_FALSE(item->isChecked());

    ts.clock.advanceMs(1000);
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    const QString second = s.HistoryFile->fileName();
    EXPECT_NE(second, first);
    ReportText(s, ReportAsHeading, QStringLiteral("After"));
    item->trigger();
    EXPECT_EQ(s.HistoryFileOpen, 0);
    EXPECT_TRUE(ts.readFile(second).contains("After"));
    EXPECT_FALSE(ts.readFile(first).contains("xxx"));
}

TEST_F(ResultsFilesTest, ShowAnomalyDetailsFollowsItsMark) {
    auto form = open();
    form->mnuOptionsItem[3]->trigger();
    EXPECT_EQ(form->results().ShowAnomalyDetails, FlagSet);
    form->mnuOptionsItem[3]->trigger();
    EXPECT_EQ(form->results().ShowAnomalyDetails, 0);
}

// A named pipe in place of a skater list or a score matrix is refused at once,
// unread, and nothing changes. The read runs in a child process ended after a
// few seconds, so a reader that waits on the pipe fails instead of hanging.
TEST(ResultsFilesPipeTest, NamedPipesAreRefusedAtOnce) {
    const ChildRun run = ReadNamedPipe(QStringLiteral("pipe.txt"), [](const QString& pipe) {
        auto s = std::make_unique<SharedState>();
        s->SkaterNames[0] = QStringLiteral("kept");
        s->SkaterNameCount = 1;
        const bool list = ReadSkaterList(*s, pipe);
        auto matrix = std::make_unique<ScoreMatrixTable>();
        (*matrix)(0, 0).Mark[0] = 4.0f;
        const int error = ReadScoreMatrix(*matrix, pipe);
        return QStringLiteral("list %1, LastError %2, names %3; matrix %4, mark %5")
            .arg(list ? QStringLiteral("read") : QStringLiteral("refused"))
            .arg(s->LastError)
            .arg(s->SkaterNames[0] + QLatin1Char('/') + QString::number(s->SkaterNameCount))
            .arg(error)
            .arg((*matrix)(0, 0).Mark[0]);
    });
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, "list refused, LastError -1, names kept/1; matrix 75, mark 4");
}

// The score matrix's limit is one the program holds: a file of a quarter of
// it, every text at its longest, reads within a quarter of the memory budget
// (in a child process held to it); a file one byte longer than the limit is
// refused unread.
TEST(ResultsFilesMemoryTest, TheScoreMatrixLimitFitsTheMemoryBudget) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto matrix = std::make_unique<ScoreMatrixTable>();
    const QString longest(MaxRecordStringBytes, QLatin1Char('A'));
    const qint64 texts = (MaxScoreMatrixBytes / 4 - ScoreMatrixBytes(*matrix).size()) / MaxRecordStringBytes;
    for (int k = 0; k < texts; ++k) (*matrix)(k % MaxSkaters, k / MaxSkaters % GridRows).SpareText1 = longest;
    const QString path = dir.filePath(QStringLiteral("long.dvx"));
    ASSERT_EQ(WriteScoreMatrix(*matrix, path), FileError::None);
    ASSERT_GT(QFileInfo(path).size(), MaxScoreMatrixBytes / 4 - 2 * MaxRecordStringBytes);
    if (MemoryLimitsApply()) {
        const ChildRun run = RunInChild(
            [&] {
                auto read = std::make_unique<ScoreMatrixTable>();
                return QString::number(ReadScoreMatrix(*read, path));
            },
            60, ReadMemoryBudget / 4 + (qint64(16) << 20));
        ASSERT_TRUE(run.finished) << run.failure.toStdString();
        EXPECT_EQ(run.text, "0");
    }
    ASSERT_TRUE(QFile(path).resize(MaxScoreMatrixBytes + 1));
    EXPECT_EQ(ReadScoreMatrix(*matrix, path), FileError::TooLong);
}

}  // namespace
}  // namespace duv
