// Reading an event setup file whole: a valid record replaces the one held,
// anything else leaves it as it was and answers the error number.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/BinaryFormat.h"
#include "model/EventSetupCodec.h"
#include "model/EventSetupFile.h"
#include "support/ReadCount.h"

namespace duv {

namespace {

EventSetupRecord SampleEvent() {
    EventSetupRecord r;
    r.Competition = QStringLiteral("Spring Trophy");
    r.EventLevel = QStringLiteral("SENIOR");
    r.EventSegment = QStringLiteral("LSP");
    r.NumJudges = 3;
    r.NumSkaters = 2;
    r.JudgeName = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    r.SkaterName[0] = QStringLiteral("Dora");
    r.SkaterName[1] = QStringLiteral("Eve");
    r.MaxElements = 8;
    r.ComponentWeight = {0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
    return r;
}

EventSetupRecord HeldEvent() {
    EventSetupRecord r;
    r.Competition = QStringLiteral("held");
    r.NumSkaters = 5;
    return r;
}

class EventSetupFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(EventSetupFileTest, AValidFileReplacesTheRecordAndHandsBackItsBytes) {
    const QByteArray bytes = EncodeEventSetup(SampleEvent());
    const QString path = write(QStringLiteral("spring.evt"), bytes + "trailing bytes");
    EventSetupRecord r = HeldEvent();
    QByteArray read;
    EXPECT_EQ(ReadEventSetupFile(path, r, &read), FileError::None);
    EXPECT_TRUE(r == SampleEvent());
    EXPECT_EQ(read, bytes + "trailing bytes");
}

TEST_F(EventSetupFileTest, AFileThatIsNoValidRecordChangesNothing) {
    const QByteArray valid = EncodeEventSetup(SampleEvent());
    QByteArray judges = valid;
    // NumJudges follows the four strings of the sample.
    const int numJudges = 2 + 13 + 2 + 6 + 2 + 3 + 2 + 0;
    judges[numJudges] = 15;
    QByteArray dateTag = EncodeEventSetup(EventSetupRecord{});
    dateTag[dateTag.size() - 4] = 9;  // the first date cell's type
    struct Case {
        const char* name;
        QByteArray bytes;
        int number;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), FileError::PastEnd},
        {"cut inside the record", valid.left(valid.size() / 2), FileError::PastEnd},
        {"cut before the last date cell", valid.left(valid.size() - 1), FileError::PastEnd},
        {"fifteen judges", judges, FileError::CountOutOfRange},
        {"unknown date cell type", dateTag, FileError::BadVariantType},
        {"a string longer than the file", QByteArray("\xFF\xFF" "abc", 5), FileError::PastEnd},
    };
    for (const Case& c : cases) {
        const QString path = write(QStringLiteral("broken.evt"), c.bytes);
        EventSetupRecord r = HeldEvent();
        QByteArray read("kept");
        EXPECT_EQ(ReadEventSetupFile(path, r, &read), c.number) << c.name;
        EXPECT_TRUE(r == HeldEvent()) << c.name;
        EXPECT_EQ(read, QByteArray("kept")) << c.name;
    }
}

// A missing file is not found; a folder cannot be read as a file (as a pipe
// cannot) and is named as one.
TEST_F(EventSetupFileTest, AMissingFileIsNotFoundAndAFolderIsNamed) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.evt")));
    const struct {
        const char* name;
        int number;
        const char* refusal;
    } cases[] = {{"none.evt", FileError::NotFound, ""}, {"folder.evt", FileError::AccessError, "folder.evt is a folder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventSetupRecord r = HeldEvent();
        QString refusal;
        EXPECT_EQ(ReadEventSetupFile(dir.filePath(QString::fromLatin1(c.name)), r, nullptr, &refusal), c.number);
        EXPECT_EQ(refusal, QString::fromLatin1(c.refusal));
        EXPECT_TRUE(r == HeldEvent());
    }
}

// A record takes at most a known number of bytes; a file larger than that is
// refused at once, unread, and changes nothing, even when it starts with a
// valid record.
TEST_F(EventSetupFileTest, AFileLargerThanAnyRecordIsRefusedUnread) {
    const QString path = write(QStringLiteral("huge.evt"), EncodeEventSetup(SampleEvent()));
    {
        QFile f(path);
        ASSERT_TRUE(f.resize(qint64(5) << 29));  // 2.5 GB, sparse
    }
    EventSetupRecord r = HeldEvent();
    QByteArray read = "untouched";
    const qint64 readBefore = BytesReadSoFar();
    EXPECT_EQ(ReadEventSetupFile(path, r, &read), FileError::TooLong);
    // Of the file's 2.5 GB nothing came in.
    if (readBefore >= 0) {
        EXPECT_LT(BytesReadSoFar() - readBefore, qint64(1) << 20);
    }
    EXPECT_TRUE(r == HeldEvent());
    EXPECT_EQ(read, QByteArray("untouched"));

    // One byte past the longest record is already too long; the longest is read.
    ASSERT_TRUE(QFile(path).resize(MaxEventSetupFileBytes + 1));
    EXPECT_EQ(ReadEventSetupFile(path, r), FileError::TooLong);
    ASSERT_TRUE(QFile(path).resize(MaxEventSetupFileBytes));
    EXPECT_EQ(ReadEventSetupFile(path, r, &read), FileError::None);
    EXPECT_TRUE(r == SampleEvent());
    QFile::remove(path);
}

TEST(EventSetupFileLimit, TheLongestRecordFitsTheLimit) {
    EventSetupRecord r;
    const QString longest(65535, QLatin1Char('x'));
    r.Competition = r.EventLevel = r.EventSegment = r.DanceName = longest;
    r.RefereeName = r.RefereeCity = r.AsstRefereeName = r.AsstRefereeCity = longest;
    r.AccountantName = r.AccountantCity = r.AsstAccountantName = r.AsstAccountantCity = longest;
    r.TechSpecName = r.TechSpecCity = r.AsstTechSpecName = r.AsstTechSpecCity = longest;
    r.JudgeName.fill(longest);
    r.JudgeCity.fill(longest);
    r.SkaterName.fill(longest);
    r.SkaterClub.fill(longest);
    r.PartnerName.fill(longest);
    r.PartnerClub.fill(longest);
    r.SaveDate = Variant::fromDate(38000.0);
    r.SaveTime = Variant::fromDate(0.5);
    EXPECT_EQ(EncodeEventSetup(r).size(), MaxEventSetupFileBytes);
}

}  // namespace

}  // namespace duv
