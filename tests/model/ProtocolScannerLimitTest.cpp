// The scanner's own stop at the readers' limit. A segment load measures the
// open protocol before it reads (a file already too long is refused unread),
// but the file may grow after that, while the segment is read. Here it grows
// at the very first read after the measure: the competition line stays, and
// from the segment line on the file becomes one line without an end, up to
// the case's size. Only the scanner's stop keeps that read within the limit;
// the load then refuses the file with its size, as the open would, and shows
// no segment. The load runs in a child process held to less memory than such
// a file, so a read that goes on fails the case instead of the test run.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>

#include <QFile>
#include <QStringList>

#include "ProtocolFixtures.h"
#include "model/ProtocolIndex.h"
#include "model/ProtocolReader.h"
#include "support/ChildProcess.h"
#include "support/ReadCount.h"

namespace duv {

using namespace fixtures;

namespace {

// The protocol file as the segment load holds it open, rewritten in place
// (the same file, not a new one) when the load first reads from it: `head`,
// then zeros up to `size` bytes, without a line end.
class GrowsWhenRead : public QFile {
public:
    GrowsWhenRead(const QString& path, QByteArray head, qint64 size)
        : QFile(path), head_(std::move(head)), size_(size) {}

    bool grown() const { return grown_; }

protected:
    qint64 readData(char* data, qint64 most) override {
        if (!grown_) {
            grown_ = true;
            QFile same(fileName());
            if (!same.open(QIODevice::ReadWrite) || !same.resize(0) || same.write(head_) != head_.size() ||
                !same.flush() || !same.resize(size_))
                return -1;
        }
        return QFile::readData(data, most);
    }

private:
    QByteArray head_;
    qint64 size_;
    bool grown_ = false;
};

struct GrowthCase {
    const char* name;
    qint64 size;
    const char* says;  // the load's messages, one a line
};
void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }

class ProtocolScannerLimitTest : public TempFilesTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(ProtocolScannerLimitTest, ASegmentLoadStopsAtTheLimitWhenTheFileGrowsWhileItIsRead) {
    const GrowthCase& c = GetParam();
    const QByteArray protocol = OneSkaterProtocol();
    const QString path = write(QStringLiteral("protocol.txt"), protocol);
    ASSERT_TRUE(LoadProtocolFile(*s, path).ok);
    ASSERT_EQ(s->SegmentRecord.NumSkaters, 1);
    ASSERT_TRUE(s->ProtocolFile);

    const QByteArray competitionLine = protocol.left(protocol.indexOf('\n') + 1);
    auto file = std::make_unique<GrowsWhenRead>(path, competitionLine, c.size);
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    GrowsWhenRead& grows = *file;
    s->ProtocolFile->file = std::move(file);

    const ChildRun run = RunInChild(
        [&] {
            const qint64 before = BytesReadSoFar();
            const ProtocolReadResult result = LoadProtocolSegment(*s, QStringLiteral("lsp"));
            const qint64 read = BytesReadSoFar() - before;
            QStringList said;
            if (!grows.grown()) said << QStringLiteral("the file did not grow: the load did not read it");
            if (result.ok) said << QStringLiteral("the load succeeded");
            if (result.messages.join(QLatin1Char('\n')) != QString::fromUtf8(c.says))
                said << QStringLiteral("the load said: ") + result.messages.join(QStringLiteral(" | "));
            // Read up to the limit, and not on to the file's end.
            if (read > 4 * MaxProtocolFileBytes) said << QStringLiteral("%1 bytes read").arg(read);
            if (s->SegmentRecord.NumSkaters != 0) said << QStringLiteral("a segment is still shown");
            if (QFile(path).size() != c.size) said << QStringLiteral("the file is %1 bytes").arg(QFile(path).size());
            return said.join(QLatin1String("; "));
        },
        HungAfterSeconds, MemoryLimitsApply() ? qint64(256) << 20 : 0);
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, QString());
}

const GrowthCase GrowthCases[] = {
    {"OneByteOver", MaxProtocolFileBytes + 1,
     "protocol.txt is 33,554,433 bytes; a protocol may be at most 33,554,432 bytes\nProtocol not loaded"},
    {"ThreeGigabytes", qint64(3) << 30, "protocol.txt is 3 GB; a protocol may be at most 32 MB\nProtocol not loaded"},
};

INSTANTIATE_TEST_SUITE_P(WhileRead, ProtocolScannerLimitTest, ::testing::ValuesIn(GrowthCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
