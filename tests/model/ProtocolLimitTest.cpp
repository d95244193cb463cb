// A protocol file at the readers' limit. Save Protocol adds a segment only
// while the file stays within MaxProtocolFileBytes; an append that would pass
// it is refused before anything is written, naming the file, the size it
// would reach and the limit, and the old file stays byte for byte. After
// every save, the file still opens.

#include <gtest/gtest.h>

#include <memory>

#include <QDateTime>
#include <QFileInfo>

#include "ProtocolFixtures.h"
#include "model/Clock.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/Reports.h"
#include "model/SegmentMerge.h"
#include "support/BigFiles.h"
#include "support/WriteFailure.h"

namespace duv {

using namespace fixtures;

namespace {

QByteArray SeasonOfSize(qint64 size) {
    QByteArray season = ProtocolSeasonOfSize(size);
    EXPECT_EQ(season.size(), size);
    return season;
}

class ProtocolLimitTest : public TempFilesTest {
protected:
    void SetUp() override {
        TempFilesTest::SetUp();
        ClearContent(*s);
        SetEvent(*s, QStringLiteral("Appended Cup"), QStringLiteral("SENIOR"), QStringLiteral("LSP"), 7,
                 {{"Ann A", "Club"}, {"Bea B", "Club"}});
        ClearSegment(*s);
        ASSERT_TRUE(AddJudgeContent(*s).merged);
        ComputeProtocol(*s, clock);
        block = ComposeProtocolBlock(*s).toLatin1();
    }

    ManualClock clock{QDateTime(QDate(2017, 10, 28), QTime(14, 35, 2))};
    QByteArray block;  // the segment a save appends
};

struct LimitCase {
    const char* name;
    // The old file's size, from the limit and the size of the segment added.
    qint64 (*oldSize)(qint64 segment);
    bool saved;
    // When refused: the box, with the size the file would reach.
    const char* says;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ProtocolAtTheLimit : public ProtocolLimitTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ProtocolAtTheLimit, AppendsWithinTheLimitRefusesBeyondItAndTheFileOpens) {
    const LimitCase& c = GetParam();
    // The segment's size fixes the sizes the boxes name.
    ASSERT_EQ(block.size(), 422);
    const QString path = write(QStringLiteral("season.txt"), SeasonOfSize(c.oldSize(block.size())));
    const QByteArray old = ReadBytes(path);

    const ProtocolWriteResult r = AppendProtocol(*s, path);

    if (c.saved) {
        ASSERT_TRUE(r.ok) << r.messages.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(s->LastError, 0);
        EXPECT_LE(QFileInfo(path).size(), MaxProtocolFileBytes);
        EXPECT_TRUE(ReadBytes(path) == old + block) << "the old bytes and the segment, as written";
    } else {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messages, QStringList{QString::fromUtf8(c.says)});
        EXPECT_EQ(s->LastError, ErrorFileAccess);
        EXPECT_TRUE(ReadBytes(path) == old) << "the old file, byte for byte";
    }
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("season.txt")}) << "no temporary file is left";

    // Open Protocol reads what is there: the last competition is the
    // segment saved, or the old file's own.
    auto reader = std::make_unique<SharedState>();
    const ProtocolReadResult opened = OpenProtocol(*reader, path);
    ASSERT_TRUE(opened.ok) << opened.messages.join(QLatin1Char(' ')).toStdString();
    ASSERT_FALSE(reader->CompetitionList.isEmpty());
    EXPECT_EQ(reader->CompetitionList.last() == QLatin1String("Appended Cup"), c.saved);
    EXPECT_EQ(reader->CompetitionList.first(), "ISU GP 2017 Skate Canada International");
}

const LimitCase LimitCases[] = {
    {"JustUnder", [](qint64 segment) { return MaxProtocolFileBytes - segment - 1; }, true, ""},
    {"ExactlyAtTheLimit", [](qint64 segment) { return MaxProtocolFileBytes - segment; }, true, ""},
    {"OneByteOver", [](qint64 segment) { return MaxProtocolFileBytes - segment + 1; }, false,
     "season.txt not saved: it would be 33,554,433 bytes; a protocol may be at most 33,554,432 bytes"},
    // The file of the report: 17 bytes under the limit before one more segment.
    {"SeventeenBytesUnderBeforeOneMoreSegment", [](qint64) { return MaxProtocolFileBytes - 17; }, false,
     "season.txt not saved: it would be 33,554,837 bytes; a protocol may be at most 33,554,432 bytes"},
};

INSTANTIATE_TEST_SUITE_P(Sizes, ProtocolAtTheLimit, ::testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file over the limit that the program did not write (copied together by
// hand) is named with its size when it is opened, and a save to it says the
// size it would reach; neither changes it.
TEST_F(ProtocolLimitTest, AFileOverTheLimitIsNamedWhenOpenedAndWhenSavedTo) {
    const QString path = write(QStringLiteral("2017.txt"), SeasonOfSize(qint64(40.2 * (1 << 20))));
    const QByteArray old = ReadBytes(path);
    s->CompetitionList = QStringList{QStringLiteral("kept")};

    EXPECT_EQ(LoadProtocolFile(*s, path).messages,
              QStringList({QStringLiteral("2017.txt is 40.2 MB; a protocol may be at most 32 MB"), ProtocolNotLoadedText}));
    EXPECT_EQ(s->CompetitionList, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(AppendProtocol(*s, path).messages,
              QStringList{QStringLiteral("2017.txt not saved: it would be 40.2 MB; a protocol may be at most 32 MB")});
    EXPECT_TRUE(ReadBytes(path) == old);
}

}  // namespace

}  // namespace duv
