// A file far longer than its format can hold (2.5 GB, made sparse so it
// costs no disk) fails each reader and changes nothing, without the reader
// taking the file into memory. The reader names the file, its size and the
// limit, then gives its own outcome.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QFile>
#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/BinaryFormat.h"
#include "model/ModelFiles.h"
#include "model/ProgramContentFile.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMarksFile.h"

namespace duv {

using namespace fixtures;

namespace {

constexpr qint64 Huge = 2500LL * 1000 * 1000;

class OversizedFileTest : public TempFilesTest {
protected:
    void SetUp() override {
        TempFilesTest::SetUp();
        path = dir.filePath(QStringLiteral("huge.txt"));
    }
    // A huge file that begins with the given bytes; the rest reads as zeros.
    void makeHuge(const QByteArray& start) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(start), start.size());
        ASSERT_TRUE(f.resize(Huge)) << f.errorString().toStdString();
        ASSERT_EQ(QFileInfo(path).size(), Huge);
    }
    QString path;
};

TEST_F(OversizedFileTest, PointAndEventModelsAreNotLoaded) {
    s->IsuPointModel[0].Code = QStringLiteral("kept");
    s->LoadedRowCount = 7;
    s->LevelCount = 2;
    makeHuge("ISU\r\nJUMP\t3A\t3\t2\t1\t8.5\r\n");
    const auto r = LoadPointModel(*s, s->IsuPointModel, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failureText, "huge.txt is 2.3 GB; a point model may be at most 16 MB");
    const auto e = LoadEventModels(*s, path);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.failureText, "huge.txt is 2.3 GB; an event model file may be at most 16 MB");
    EXPECT_EQ(s->IsuPointModel[0].Code, "kept");
    EXPECT_EQ(s->LoadedRowCount, 7);
    EXPECT_EQ(s->LevelCount, 2);
}

TEST_F(OversizedFileTest, AProtocolIsNotLoaded) {
    s->SegmentRecord.Competition = QStringLiteral("kept");
    s->CompetitionList = QStringList{QStringLiteral("kept")};
    makeHuge("Competition\tCup\t2005-03-01 14:35:02\r\nSegment\tlsp\t0\t07\t1\t1\r\n");
    const ProtocolReadResult r = LoadProtocolFile(*s, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, QStringList({QStringLiteral("huge.txt is 2.3 GB; a protocol may be at most 32 MB"),
                                       ProtocolNotLoadedText}));
    EXPECT_EQ(s->SegmentRecord.Competition, "kept");
    EXPECT_EQ(s->CompetitionList, QStringList{QStringLiteral("kept")});
    EXPECT_FALSE(s->ProtocolFile);
}

TEST_F(OversizedFileTest, AProtocolIsNotAppendedTo) {
    makeHuge("Competition\tCup\t2005-03-01 14:35:02\r\n");
    s->SegmentRecord.Competition = QStringLiteral("Cup");
    const ProtocolWriteResult r = AppendProtocol(*s, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages,
              QStringList{QStringLiteral("huge.txt not saved: it would be 2.3 GB; a protocol may be at most 32 MB")});
    EXPECT_EQ(QFileInfo(path).size(), Huge);
}

TEST_F(OversizedFileTest, AContentFileIsNotLoaded) {
    s->EventSetup.Competition = QStringLiteral("kept");
    s->MiscDeductions.fill(1.5f);
    makeHuge({});
    const ContentReadResult r = ReadProgramContentFile(path, *s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, FileError::TooLong);
    EXPECT_EQ(r.messages(), QStringList({QStringLiteral("Content not loaded 59"),
                                         QStringLiteral("huge.txt is 2.3 GB; a content file may be at most 32 MB")}));
    EXPECT_EQ(s->EventSetup.Competition, "kept");
    EXPECT_FLOAT_EQ(s->MiscDeductions.flat(0), 1.5f);
}

// A file one byte over a reader's limit, and one of the size that reader
// took before (far more than the program can hold: a protocol of 1.07 GB and
// a segment marks file of 1.9 GB ended in an allocation failure), is refused
// unread, named with its size and the limit (one byte over: in bytes, as
// megabytes would read alike), then with the reader's own outcome. The files
// are sparse.
struct LimitCase {
    const char* name;
    QByteArray start;  // the file's first bytes; zeros follow
    qint64 size;
    std::function<QString(SharedState&, const QString&)> read;
    const char* says;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class OverTheLimit : public TempFilesTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(OverTheLimit, IsRefusedUnreadWithTheReadersMessage) {
    const LimitCase& c = GetParam();
    const QString path = write(QStringLiteral("long.bin"), c.start);
    ASSERT_TRUE(QFile(path).resize(c.size));
    s->EventSetup.Competition = QStringLiteral("kept");
    s->SegmentRecord.Competition = QStringLiteral("kept");
    s->LoadedRowCount = 7;
    EXPECT_EQ(c.read(*s, path), QString::fromUtf8(c.says));
    EXPECT_EQ(s->EventSetup.Competition, "kept");
    EXPECT_EQ(s->SegmentRecord.Competition, "kept");
    EXPECT_EQ(s->LoadedRowCount, 7);
}

QString ProtocolSays(SharedState& s, const QString& path) { return LoadProtocolFile(s, path).messages.join(QLatin1String(" | ")); }
QString ContentSays(SharedState& s, const QString& path) {
    return ReadProgramContentFile(path, s).messages().join(QLatin1String(" | "));
}
QString MarksSays(SharedState& s, const QString& path) {
    const ContentReadResult r = ReadSegmentMarksFile(path, s);
    return SegmentReadFailureText(r) + QLatin1String(" | ") + SegmentReadFailureReason(r);
}
QString ModelSays(SharedState& s, const QString& path) { return LoadPointModel(s, s.IsuPointModel, path).failureText; }

const QByteArray ProtocolStart = "Competition\tCup\t2005-03-01 14:35:02\r\nSegment\tlsp\t0\t07\t1\t1\r\n";
constexpr qint64 OldProtocolLimitSize = 1070LL * 1000 * 1000;  // under the former limit of 1 GiB
constexpr qint64 OldSegmentMarksLimit = LongestBlockFileBytes(JudgeMarksTableType::Count);

const LimitCase LimitCases[] = {
    {"ProtocolOverItsLimit", ProtocolStart, MaxProtocolFileBytes + 1, ProtocolSays,
     "long.bin is 33,554,433 bytes; a protocol may be at most 33,554,432 bytes | Protocol not loaded"},
    {"ProtocolOf1070MB", ProtocolStart, OldProtocolLimitSize, ProtocolSays,
     "long.bin is 1020.4 MB; a protocol may be at most 32 MB | Protocol not loaded"},
    {"ContentOverItsLimit", {}, MaxBlockFileReadBytes + 1, ContentSays,
     "Content not loaded 59 | long.bin is 33,554,433 bytes; a content file may be at most 33,554,432 bytes"},
    {"SegmentMarksOverItsLimit", {}, MaxBlockFileReadBytes + 1, MarksSays,
     "Segment Content not loaded 59 | long.bin is 33,554,433 bytes; a segment marks file may be at most "
     "33,554,432 bytes"},
    {"SegmentMarksAtTheFormerLimit", {}, OldSegmentMarksLimit, MarksSays,
     "Segment Content not loaded 59 | long.bin is 1.8 GB; a segment marks file may be at most 32 MB"},
    {"PointModelOverItsLimit", "ISU\r\nJUMP\t3A\t3\t2\t1\t8.5\r\n", MaxModelFileBytes + 1, ModelSays,
     "long.bin is 16,777,217 bytes; a point model may be at most 16,777,216 bytes"},
};

// At its limit a protocol is read: here a block followed by one line of
// zeros, which the readers pass over.
TEST_F(OversizedFileTest, AProtocolAtItsLimitIsRead) {
    const QString file = write(QStringLiteral("limit.txt"), ProtocolStart);
    ASSERT_TRUE(QFile(file).resize(MaxProtocolFileBytes));
    const ProtocolReadResult r = LoadProtocolFile(*s, file);
    ASSERT_TRUE(r.ok) << r.messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(s->CompetitionList, QStringList{QStringLiteral("Cup")});
    EXPECT_EQ(s->SegmentRecord.EventSegment, "lsp");
}

INSTANTIATE_TEST_SUITE_P(Readers, OverTheLimit, ::testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
