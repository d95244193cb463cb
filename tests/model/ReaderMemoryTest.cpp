// Every reader's size limit is one the program can hold. The memory a read
// takes grows with the file, so the worst file of a quarter of a reader's
// limit must read within a quarter of ReadMemoryBudget (and a few MB of the
// program's own): then a file at the limit ends with the reader's message or
// its contents, never in an allocation failure. Each read runs in a child
// process held to that memory, and hands back what it read (the records, the
// lists) or the reader's own message, so a reader that gave up early would
// not pass. And a small file takes little memory,
// whatever the limit: no reader sets the limit aside before it reads.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QFileInfo>
#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/EventSetupCodec.h"
#include "model/EventSetupFile.h"
#include "model/FileIO.h"
#include "model/ModelFiles.h"
#include "model/ProgramContentFile.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMarksFile.h"
#include "support/ChildProcess.h"

namespace duv {

using namespace fixtures;

namespace {

constexpr qint64 MB = qint64(1) << 20;
constexpr qint64 ProgramsOwn = 16 * MB;  // the child's own allocations beside the read
constexpr int Seconds = 120;

// `line` repeated after `head` up to `size` bytes.
QByteArray Repeated(const QByteArray& head, const QByteArray& line, qint64 size) {
    QByteArray out = head;
    out.reserve(size);
    while (out.size() + line.size() <= size) out += line;
    return out;
}

// A file of `encode`'s blocks of at most `size` bytes, its element codes as
// long as a string can be and as many as fit.
QByteArray OfLongCodes(qint64 size, const std::function<ContentRecord&(SharedState&, int)>& record,
                       QByteArray (*encode)(const SharedState&)) {
    auto s = std::make_unique<SharedState>();
    const qint64 strings = (size - encode(*s).size()) / MaxRecordStringBytes;
    const QString longest(MaxRecordStringBytes, QLatin1Char('A'));
    for (int k = 0; k < strings; ++k) record(*s, k).Code = longest;
    return encode(*s);
}

QByteArray ContentOfLongStrings(qint64 size) {
    return OfLongCodes(size, [](SharedState& s, int k) -> ContentRecord& { return s.ProgramContent.flat(k); },
                       EncodeProgramContent);
}
QByteArray MarksOfLongStrings(qint64 size) {
    return OfLongCodes(size, [](SharedState& s, int k) -> ContentRecord& { return s.JudgeMarksTable.flat(k); },
                       EncodeSegmentMarks);
}

struct MemoryCase {
    const char* name;
    qint64 limit;                                  // the reader's size limit
    std::function<QByteArray(qint64 size)> file;   // the worst file of about this size
    // What the read ended with: its messages and what it put in the state.
    std::function<QString(SharedState&, const QString&)> read;
    const char* says;  // what that must be
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class ReaderMemory : public TempFilesTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(ReaderMemory, AQuarterOfTheLimitReadsInAQuarterOfTheBudget) {
    if (!MemoryLimitsApply()) GTEST_SKIP() << "a sanitizer's memory has no bound";
    const MemoryCase& c = GetParam();
    const QByteArray bytes = c.file(c.limit / 4);
    ASSERT_LE(bytes.size(), c.limit / 4);
    ASSERT_GE(bytes.size(), c.limit / 4 - MaxRecordStringBytes * 2);
    const QString path = write(QStringLiteral("worst.txt"), bytes);
    const ChildRun run = RunInChild(
        [&] {
            auto state = std::make_unique<SharedState>();
            return c.read(*state, path);
        },
        Seconds, ReadMemoryBudget / 4 + ProgramsOwn);
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, QString::fromUtf8(c.says));
}

// A text as a failing comparison can show it: a long run of one character
// as its length and the character.
QString Shown(const QString& text) {
    if (text.size() <= 40) return QLatin1Char('\'') + text + QLatin1Char('\'');
    if (text.count(text.at(0)) == text.size()) return QStringLiteral("%1 x '%2'").arg(text.size()).arg(text.at(0));
    return QLatin1Char('\'') + text.left(40) + QStringLiteral("...' (%1 characters)").arg(text.size());
}

QString Joined(const QStringList& messages) {
    QStringList shown;
    for (const QString& m : messages) shown << Shown(m);
    return messages.isEmpty() ? QStringLiteral("no message") : shown.join(QLatin1String(" | "));
}

// The entries of a list, those in a row that are equal once.
QString Listed(const QStringList& list) {
    QStringList out;
    for (qsizetype i = 0; i < list.size();) {
        qsizetype j = i;
        while (j < list.size() && list.at(j) == list.at(i)) ++j;
        out << (j - i > 1 ? QStringLiteral("%1 x %2").arg(j - i).arg(Shown(list.at(i))) : Shown(list.at(i)));
        i = j;
    }
    return QLatin1Char('[') + out.join(QLatin1String(", ")) + QLatin1Char(']');
}

QString LoadProtocol(SharedState& s, const QString& path) {
    const ProtocolReadResult r = LoadProtocolFile(s, path);
    return QStringLiteral("%1; competitions %2; segment '%3' of %4 skaters")
        .arg(Joined(r.messages), Listed(s.CompetitionList), s.SegmentRecord.EventSegment)
        .arg(s.SegmentRecord.NumSkaters);
}

// A segment of one skater appended to the file.
QString Append(SharedState& s, const QString& path) {
    s.SegmentRecord.Competition = QStringLiteral("Cup");
    s.SegmentRecord.CompetitionDate = 38412.5;
    s.SegmentRecord.EventLevel = QStringLiteral("SENIOR");
    s.SegmentRecord.EventSegment = QStringLiteral("LSP");
    s.SegmentRecord.NumSkaters = 1;
    s.SegmentRecord.Skaters[0].Name = QStringLiteral("Ann");
    const qint64 before = QFileInfo(path).size();
    const ProtocolWriteResult r = AppendProtocol(s, path);
    return QStringLiteral("%1, %2; the file grew by %3 bytes")
        .arg(r.ok ? QStringLiteral("appended") : QStringLiteral("refused"), Joined(r.messages))
        .arg(QFileInfo(path).size() - before);
}

QString PointModel(SharedState& s, const QString& path) {
    const ModelFileResult r = LoadPointModel(s, s.IsuPointModel, path);
    return QStringLiteral("%1; %2 rows, the first %3")
        .arg(r.ok ? QStringLiteral("read") : Shown(r.failureText))
        .arg(s.LoadedRowCount)
        .arg(Shown(s.IsuPointModel[0].Code));
}

QString EventModels(SharedState& s, const QString& path) {
    const ModelFileResult r = LoadEventModels(s, path);
    return QStringLiteral("%1; %2 rows, %3 levels")
        .arg(r.ok ? QStringLiteral("read") : Shown(r.failureText))
        .arg(s.LoadedRowCount)
        .arg(s.LevelCount);
}

// The codes a table of content records holds, those in a row that are equal once.
template <typename Table>
QString Codes(const Table& table) {
    QStringList codes;
    for (int k = 0; k < Table::Count; ++k) codes << table.flat(k).Code;
    return Listed(codes);
}

QString Content(SharedState& s, const QString& path) {
    const ContentReadResult r = ReadProgramContentFile(path, s);
    return QStringLiteral("%1; codes %2").arg(r.ok ? QStringLiteral("read") : r.message(), Codes(s.ProgramContent));
}

QString Marks(SharedState& s, const QString& path) {
    const ContentReadResult r = ReadSegmentMarksFile(path, s);
    return QStringLiteral("%1; codes %2")
        .arg(r.ok ? QStringLiteral("read") : SegmentReadFailureText(r), Codes(s.JudgeMarksTable));
}

const QByteArray Head = "Competition\tCup\t2005-03-01\n";
const QByteArray LongSkater = Head + "Segment\tlsp\t1\t07\t1\t1\n1\t";

const MemoryCase MemoryCases[] = {
    {"ProtocolOfStopLines", MaxProtocolFileBytes, [](qint64 n) { return Repeated(Head, "\t\n", n); }, LoadProtocol,
     "no message; competitions ['Cup']; segment '' of 0 skaters"},
    {"ProtocolOfCompetitionLines", MaxProtocolFileBytes,
     [](qint64 n) { return Repeated({}, "Competition\tX\t2005-03-01\n", n); }, LoadProtocol,
     "no message; competitions [335544 x 'X']; segment '' of 0 skaters"},
    {"ProtocolOfStyleLines", MaxProtocolFileBytes, [](qint64 n) { return Repeated(Head, "style\t0\n", n); },
     LoadProtocol, "no message; competitions ['Cup']; segment '' of 0 skaters"},
    {"ProtocolOfOneLongLine", MaxProtocolFileBytes,
     [](qint64 n) { return LongSkater + QByteArray(n - LongSkater.size(), 'A'); }, LoadProtocol,
     "'Error in: ''' | 'Protocol not loaded'; competitions ['Cup']; segment '' of 0 skaters"},
    {"ProtocolOfOneLongName", MaxProtocolFileBytes,
     [](qint64 n) { return "Competition\t" + QByteArray(n - 30, 'A') + "\t2005-03-01\n"; }, LoadProtocol,
     "no message; competitions [8388578 x 'A']; segment '' of 0 skaters"},
    {"AppendToStopLines", MaxProtocolFileBytes, [](qint64 n) { return Repeated(Head, "\t\n", n); }, Append,
     "appended, no message; the file grew by 209 bytes"},
    {"AppendToOneLongLine", MaxProtocolFileBytes,
     [](qint64 n) { return LongSkater + QByteArray(n - LongSkater.size(), 'A'); }, Append,
     "refused, ''worst.txt' is not a protocol file'; the file grew by 0 bytes"},
    {"PointModelOfCommentLines", MaxModelFileBytes, [](qint64 n) { return Repeated("ISU\n", ";\n", n); }, PointModel,
     "read; 0 rows, the first ''"},
    {"PointModelOfOneLongLine", MaxModelFileBytes,
     [](qint64 n) { return "ISU\nJUMP\t" + QByteArray(n - 9, 'A'); }, PointModel,
     "read; 1 rows, the first 4194295 x 'A'"},
    {"EventModelsOfEmptyLines", MaxModelFileBytes, [](qint64 n) { return Repeated("header\n", "\n", n); },
     EventModels, "read; 0 rows, 0 levels"},
    {"ContentFileOfLongStrings", MaxBlockFileReadBytes, ContentOfLongStrings, Content,
     "read; codes [127 x 65535 x 'A', 913 x '']"},
    {"SegmentMarksOfLongStrings", MaxBlockFileReadBytes, MarksOfLongStrings, Marks,
     "read; codes [118 x 65535 x 'A', 14442 x '']"},
};

INSTANTIATE_TEST_SUITE_P(Readers, ReaderMemory, ::testing::ValuesIn(MemoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A small file costs little memory however high the reader's limit: the
// readers read what the file holds. (A point model of 37 KB set 128 MB aside.)
struct SmallFileCase {
    const char* name;
    QByteArray bytes;
    std::function<bool(SharedState&, const QString&)> read;  // true: read whole
};

void PrintTo(const SmallFileCase& c, std::ostream* os) { *os << c.name; }

class SmallFileMemory : public TempFilesTest, public ::testing::WithParamInterface<SmallFileCase> {};

TEST_P(SmallFileMemory, TakesNoMoreThanTheFileNeeds) {
    if (!MemoryLimitsApply()) GTEST_SKIP() << "a sanitizer's memory has no bound";
    const QString path = write(QStringLiteral("small"), GetParam().bytes);
    const ChildRun run = RunInChild(
        [&] {
            auto state = std::make_unique<SharedState>();
            return GetParam().read(*state, path) ? QStringLiteral("read") : QStringLiteral("refused");
        },
        Seconds, 4 * MB);
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, "read");
}

QByteArray PointModelRows(int rows) {
    QByteArray out = "ISU\r\n";
    for (int i = 0; i < rows; ++i) out += "JUMP\tj" + QByteArray::number(i) + "\t3\t2\t1\t8.5\t-1\t-2\t-3\r\n";
    return out;
}

const SmallFileCase SmallFiles[] = {
    {"PointModel", PointModelRows(1000),
     [](SharedState& s, const QString& p) { return LoadPointModel(s, s.IsuPointModel, p).ok; }},
    {"EventModels", "header\r\nLEVEL\tSENIOR\r\nSENIOR\tLSP\t170\t85\t7\r\n",
     [](SharedState& s, const QString& p) { return LoadEventModels(s, p).ok; }},
    {"EventSetup", EncodeEventSetup(EventSetupRecord{}),
     [](SharedState& s, const QString& p) { return ReadEventSetupFile(p, s.EventSetup) == FileError::None; }},
    {"WholeFile", PointModelRows(1000),
     [](SharedState&, const QString& p) {
         QByteArray bytes;
         return ReadPlainFile(p, MaxProtocolFileBytes, bytes) == PlainFileStatus::Opened && bytes.capacity() < 64 * 1024;
     }},
};

INSTANTIATE_TEST_SUITE_P(Readers, SmallFileMemory, ::testing::ValuesIn(SmallFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
