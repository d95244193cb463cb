// Every reader's size limit is one the program can hold. The memory a read
// takes grows with the file, so the worst file of a quarter of a reader's
// limit must read within a quarter of ReadMemoryBudget (and a few MB of the
// program's own): then a file at the limit ends with the reader's message or
// its contents, never in an allocation failure. Each read runs in a child
// process held to that memory. And a small file takes little memory,
// whatever the limit: no reader sets the limit aside before it reads.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
    std::function<QString(SharedState&, const QString&)> read;  // what the read ends with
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
    EXPECT_TRUE(run.finished) << run.failure.toStdString();
}

QString Joined(const QStringList& messages) { return messages.join(QLatin1String(" | ")); }

QString LoadProtocol(SharedState& s, const QString& path) { return Joined(LoadProtocolFile(s, path).messages); }
QString Append(SharedState& s, const QString& path) { return Joined(AppendProtocol(s, path).messages); }
QString PointModel(SharedState& s, const QString& path) { return LoadPointModel(s, s.IsuPointModel, path).failureText; }

const QByteArray Head = "Competition\tCup\t2005-03-01\n";
const QByteArray LongSkater = Head + "Segment\tlsp\t1\t07\t1\t1\n1\t";

const MemoryCase MemoryCases[] = {
    {"ProtocolOfStopLines", MaxProtocolFileBytes, [](qint64 n) { return Repeated(Head, "\t\n", n); }, LoadProtocol},
    {"ProtocolOfCompetitionLines", MaxProtocolFileBytes,
     [](qint64 n) { return Repeated({}, "Competition\tX\t2005-03-01\n", n); }, LoadProtocol},
    {"ProtocolOfStyleLines", MaxProtocolFileBytes, [](qint64 n) { return Repeated(Head, "style\t0\n", n); },
     LoadProtocol},
    {"ProtocolOfOneLongLine", MaxProtocolFileBytes,
     [](qint64 n) { return LongSkater + QByteArray(n - LongSkater.size(), 'A'); }, LoadProtocol},
    {"ProtocolOfOneLongName", MaxProtocolFileBytes,
     [](qint64 n) { return "Competition\t" + QByteArray(n - 30, 'A') + "\t2005-03-01\n"; }, LoadProtocol},
    {"AppendToStopLines", MaxProtocolFileBytes, [](qint64 n) { return Repeated(Head, "\t\n", n); }, Append},
    {"AppendToOneLongLine", MaxProtocolFileBytes,
     [](qint64 n) { return LongSkater + QByteArray(n - LongSkater.size(), 'A'); }, Append},
    {"PointModelOfCommentLines", MaxModelFileBytes, [](qint64 n) { return Repeated("ISU\n", ";\n", n); }, PointModel},
    {"PointModelOfOneLongLine", MaxModelFileBytes,
     [](qint64 n) { return "ISU\nJUMP\t" + QByteArray(n - 9, 'A'); }, PointModel},
    {"EventModelsOfEmptyLines", MaxModelFileBytes, [](qint64 n) { return Repeated("header\n", "\n", n); },
     [](SharedState& s, const QString& path) { return LoadEventModels(s, path).failureText; }},
    {"ContentFileOfLongStrings", MaxBlockFileReadBytes, ContentOfLongStrings,
     [](SharedState& s, const QString& path) { return ReadProgramContentFile(path, s).errorText; }},
    {"SegmentMarksOfLongStrings", MaxBlockFileReadBytes, MarksOfLongStrings,
     [](SharedState& s, const QString& path) { return ReadSegmentMarksFile(path, s).errorText; }},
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
