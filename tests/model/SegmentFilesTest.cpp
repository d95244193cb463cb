// A station's log and content files: named from the stem and the clock,
// created in the program folder, never replacing a file, never leaving the
// folder whatever the stem holds.

#include "model/SegmentFiles.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "model/BinaryFormat.h"
#include "model/Clock.h"
#include "model/ProgramContentFile.h"
#include "model/Reports.h"
#include "platform/ProgramFolder.h"

namespace duv {

namespace {

// An unreadable or missing file gives an empty array.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Truncate makes each fixture file hold exactly these bytes, whatever was there.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A clock whose every reading is one second after the one before.
class TickingClock final : public Clock {
public:
    explicit TickingClock(QDateTime start) : next_(std::move(start)) {}
    // next_ is mutable so the const now() can advance it; the first reading is the start time
    // itself.
    QDateTime now() const override {
        const QDateTime t = next_;
        next_ = next_.addSecs(1);
        return t;
    }
    qint64 elapsedMs() const override { return 0; }

private:
    mutable QDateTime next_;
};

class SegmentFilesTest : public ::testing::Test {
protected:
    // Both overloads hand OpenSegmentFiles a path maker that asks the fixture's ProgramFolder for
    // a name not yet taken from stem, time stamp and extension.
    SegmentFilesResult open(const QString& stem) { return open(stem, clock); }
    SegmentFilesResult open(const QString& stem, const Clock& c) {
        return OpenSegmentFiles(*s, c,
                                [this](const QString& st, const QString& stamp, const QString& ext) {
                                    return folder.freshFilePath(st, stamp, ext);
                                },
                                stem);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // dir is declared before folder, so the folder is built from an already made temporary
    // directory.
    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    ManualClock clock;  // 2005-03-01 10:00:00
};

TEST_F(SegmentFilesTest, OpensTheLogAndCreatesAnEmptyContentFileNamedFromStemDateAndTime) {
    s->LastError = 75;
    s->LogSuppressed = FlagSet;
    // LastError and LogSuppressed are set first so the test shows that opening the log resets
    // them.
    const SegmentFilesResult r = open(QStringLiteral("SENIORLSP"));

    // The name is the stem, the date as yyyyMMdd, an underscore, the time as HHmmss, then .txt for
    // the log and .duv for the content.
    EXPECT_EQ(r.logPath, path("SENIORLSP20050301_100000.txt"));
    EXPECT_EQ(r.contentPath, path("SENIORLSP20050301_100000.duv"));
    EXPECT_TRUE(r.logOpen);
    EXPECT_TRUE(r.contentCreated);
    EXPECT_EQ(r.contentErrorNumber, 0);

    // The log is the open history file, logging on.
    EXPECT_EQ(s->HistoryFileOpen, FlagSet);
    EXPECT_EQ(s->LogSuppressed, FlagClear);
    EXPECT_EQ(s->LastError, 0);
    WriteHistoryText(*s, QStringLiteral("Event: SENIOR LSP\r\n"));
    CloseHistoryFile(*s);
    EXPECT_EQ(ReadBytes(r.logPath), QByteArray("Event: SENIOR LSP\r\n"));

    // The content file exists, empty, and is the one SaveContentFile writes.
    ASSERT_TRUE(QFileInfo(r.contentPath).isFile());
    EXPECT_EQ(QFileInfo(r.contentPath).size(), 0);
    EXPECT_EQ(s->ContentFilePath, r.contentPath);
    EXPECT_EQ(s->ContentFileReady, FlagSet);
    s->EventSetup.EventLevel = QStringLiteral("SENIOR");
    // SaveContentFile writes to the path OpenSegmentFiles stored, and the bytes equal
    // EncodeProgramContent of the same state.
    const ContentSaveResult saved = SaveContentFile(*s);
    EXPECT_TRUE(saved.ok);
    EXPECT_TRUE(saved.written);
    EXPECT_EQ(ReadBytes(r.contentPath), EncodeProgramContent(*s));
}

TEST_F(SegmentFilesTest, TheClockIsReadForEachNameAndTheTimeIsOnTheTwentyFourHourClock) {
    // Each name reads the clock again: the log takes 23:59:59 and the content file the next
    // second, which crosses into 2006 and shows the hour as 00.
    const TickingClock ticking(QDateTime(QDate(2005, 12, 31), QTime(23, 59, 59)));
    const SegmentFilesResult r = open(QStringLiteral("JUNIORLFS"), ticking);
    EXPECT_EQ(QFileInfo(r.logPath).fileName(), QStringLiteral("JUNIORLFS20051231_235959.txt"));
    EXPECT_EQ(QFileInfo(r.contentPath).fileName(), QStringLiteral("JUNIORLFS20060101_000000.duv"));
    CloseHistoryFile(*s);
}

TEST_F(SegmentFilesTest, NeverReplacesAnExistingFileOfTheSameName) {
    // Names already taken get _2, and the next start in the same second gets _3, while the earlier
    // files keep their bytes.
    WriteBytes(path("SENIORLSP20050301_100000.txt"), "earlier log\r\n");
    WriteBytes(path("SENIORLSP20050301_100000.duv"), "earlier content");

    const SegmentFilesResult first = open(QStringLiteral("SENIORLSP"));
    CloseHistoryFile(*s);
    // A second start within the same second, as from the station's Initialize.
    const SegmentFilesResult second = open(QStringLiteral("SENIORLSP"));
    CloseHistoryFile(*s);

    EXPECT_EQ(ReadBytes(path("SENIORLSP20050301_100000.txt")), QByteArray("earlier log\r\n"));
    EXPECT_EQ(ReadBytes(path("SENIORLSP20050301_100000.duv")), QByteArray("earlier content"));
    EXPECT_EQ(first.logPath, path("SENIORLSP20050301_100000_2.txt"));
    EXPECT_EQ(first.contentPath, path("SENIORLSP20050301_100000_2.duv"));
    EXPECT_EQ(second.logPath, path("SENIORLSP20050301_100000_3.txt"));
    EXPECT_EQ(second.contentPath, path("SENIORLSP20050301_100000_3.duv"));
    for (const QString& p : {first.logPath, first.contentPath, second.logPath, second.contentPath}) {
        EXPECT_TRUE(QFileInfo(p).isFile()) << p.toStdString();
    }
    EXPECT_EQ(s->ContentFilePath, second.contentPath);
}

TEST_F(SegmentFilesTest, AStemFromFileOrMessageContentStaysInsideTheProgramFolder) {
    struct Case {
        QString stem;
        QString fileStem;
    };
    // In these cases each dot, slash, backslash, colon, non-ASCII letter, * ? and tab becomes _,
    // while space, - and _ stay, and 70 characters are cut to 64.
    const Case cases[] = {
        {QStringLiteral("../x"), QStringLiteral("___x")},
        {QStringLiteral("..\\..\\x"), QStringLiteral("______x")},
        {QStringLiteral("/tmp/evil"), QStringLiteral("_tmp_evil")},
        {QStringLiteral("c:init"), QStringLiteral("c_init")},
        {QStringLiteral("SENIOR LSP-2_a"), QStringLiteral("SENIOR LSP-2_a")},
        {QStringLiteral("Åre*?\t"), QStringLiteral("_re___")},
        {QString(70, QLatin1Char('A')), QString(64, QLatin1Char('A'))},
        // An empty stem: date and time alone.
        {QString(), QString()},
    };
    // The folder above the temporary one, checked later for files a ../ stem would have made.
    const QDir parent = QFileInfo(dir.path()).dir();
    for (const Case& c : cases) {
        const SegmentFilesResult r = open(c.stem);
        CloseHistoryFile(*s);
        for (const QString& p : {r.logPath, r.contentPath}) {
            const QFileInfo info(p);
            // Both files must sit directly in the temporary folder itself.
            EXPECT_EQ(info.absolutePath(), QFileInfo(dir.path()).absoluteFilePath()) << p.toStdString();
            EXPECT_TRUE(info.isFile()) << p.toStdString();
            EXPECT_TRUE(info.fileName().startsWith(c.fileStem + QStringLiteral("20050301_100000")))
                << info.fileName().toStdString();
        }
    }
    // Nothing beside the program folder or anywhere the stems point.
    for (const char* name : {"x20050301_100000.txt", "x20050301_100000.duv"}) {
        EXPECT_FALSE(parent.exists(QLatin1String(name))) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/evil20050301_100000.txt")));
}

TEST_F(SegmentFilesTest, AFolderThatIsNotThereCreatesNothingAndTheContentStaysReadyForTheSaveToReport) {
    // A ProgramFolder on a path that was never created, so every file in it fails to open.
    const ProgramFolder missing(dir.filePath(QStringLiteral("missing")));
    const SegmentFilesResult r = OpenSegmentFiles(
        *s, clock,
        [&missing](const QString& st, const QString& stamp, const QString& ext) {
            return missing.freshFilePath(st, stamp, ext);
        },
        QStringLiteral("SENIORLSP"));

    // The log fails with LastError set to ErrorPathNotFound and no history file open, and the
    // content file is not created, yet its path is kept and marked ready.
    EXPECT_FALSE(r.logOpen);
    EXPECT_EQ(s->HistoryFileOpen, FlagClear);
    EXPECT_EQ(s->LastError, ErrorPathNotFound);
    EXPECT_FALSE(r.contentCreated);
    EXPECT_EQ(r.contentErrorNumber, FileError::PathNotFound);
    EXPECT_FALSE(QFileInfo::exists(r.contentPath));
    // Every later save tries the file again and reports its failure.
    EXPECT_EQ(s->ContentFilePath, r.contentPath);
    EXPECT_EQ(s->ContentFileReady, FlagSet);
    const ContentSaveResult saved = SaveContentFile(*s);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.errorNumber, FileError::PathNotFound);
}

TEST_F(SegmentFilesTest, ANewLogClosesTheLogThatWasOpen) {
    const SegmentFilesResult first = open(QStringLiteral("SENIORLSP"));
    WriteHistoryText(*s, QStringLiteral("first\r\n"));
    // Sixty seconds on, the second start is named 10:01:00, and opening its log closes the first,
    // so each file holds only its own line.
    clock.advanceMs(60'000);
    const SegmentFilesResult second = open(QStringLiteral("SENIORLSP"));
    WriteHistoryText(*s, QStringLiteral("second\r\n"));
    CloseHistoryFile(*s);
    EXPECT_EQ(second.logPath, path("SENIORLSP20050301_100100.txt"));
    EXPECT_EQ(ReadBytes(first.logPath), QByteArray("first\r\n"));
    EXPECT_EQ(ReadBytes(second.logPath), QByteArray("second\r\n"));
}

}  // namespace

}  // namespace duv
