#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/Clock.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

const QByteArray ValidProtocol =
    "Competition\tCup\t2005-03-01 10:00:00\r\n"
    "Segment\tLSP\t1\t07\t1\t1\r\n"
    "1\tAnn\tA\tClub\t10.00\t4.00\t6.00\t0.00\r\n"
    "1\t3T\t4.00\t0.00\t0\t4.00\r\n"
    "\t4.00\t4.00\r\n"
    "\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n"
    "\t6.00\r\n"
    "\t0.00\t0.00\t0.00\t0.00\r\n"
    "\t0.00\t0.00\t0.00\r\n";

class ProtocolWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ClearContent(*s);
        SetEvent(*s, "Cup", "SENIOR", "LSP", 7, {{"Ann A", "Club"}});
        ClearSegment(*s);
        ASSERT_TRUE(AddJudgeContent(*s).merged);
        ComputeProtocol(*s, clock);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2))};
};

TEST_F(ProtocolWriterTest, SaveDialogProposesTheTimeStampedNameInTheProgramFolder) {
    const ProtocolFileDialog d = ProtocolSaveDialog(*s, dir.path(), clock);
    EXPECT_EQ(d.title, "Save Segment Protocol File");
    EXPECT_EQ(d.filter, "TXT files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(d.initialName, "Protocol SENIOR LSP 20050301_143502.txt");
    EXPECT_EQ(d.folder, dir.path());
    s->EventSetup.EventLevel = "../A:B";
    s->EventSetup.EventSegment = "L\\SP";
    EXPECT_EQ(ProtocolSaveDialog(*s, dir.path(), clock).initialName, "Protocol ___A_B L_SP 20050301_143502.txt");
}

TEST_F(ProtocolWriterTest, RefusesConfigurationFilesAndFilesThatAreNoProtocol) {
    struct Case {
        const char* name;
        QByteArray content;  // empty: the file does not exist
    } cases[] = {
        {"ISUPointModel.txt", "ISU\r\nJUMP\t3T\t4.0\r\n"},
        {"duvpointmodel.TXT", {}},
        {"EventModels.txt", "SENIOR\tLSP\t170\r\n"},
        {"points.txt", "JUMP\t3T\t1\t2\t3\t4.0\r\n"},
        {"hello.txt", "hello"},
        {"comments.txt", "; only a comment\r\n\r\n"},
        {"baddate.txt", QByteArray(ValidProtocol).replace("2005-03-01 10:00:00", "yesterday")},
        {"year29.txt", QByteArray(ValidProtocol).replace("2005-03-01 10:00:00", "0029-03-01 10:00:00")},
        {"cut.txt", ValidProtocol.left(ValidProtocol.size() - 20)},
        {"orphan.txt", "Segment\tLSP\t0\t07\t1\t1\r\n"},
    };
    for (const Case& c : cases) {
        const QString file = path(c.name);
        if (!c.content.isEmpty()) {
            ASSERT_TRUE(WriteBytes(file, c.content));
        }
        s->LastError = 0;
        const ProtocolWriteResult r = AppendProtocol(*s, file);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.messages, QStringList{QStringLiteral("'%1' is not a protocol file").arg(c.name)}) << c.name;
        EXPECT_EQ(s->LastError, 75) << c.name;
        EXPECT_EQ(QFile::exists(file), !c.content.isEmpty()) << c.name;
        EXPECT_EQ(ReadBytes(file), c.content) << c.name;
    }
}

TEST_F(ProtocolWriterTest, AppendsOneWholeBlockToAProtocolOrAnEmptyFile) {
    const QByteArray block = ComposeProtocolBlock(*s).toLatin1();
    const QByteArray lf = QByteArray(ValidProtocol).replace("\r\n", "\n");
    struct Case {
        const char* name;
        bool exists;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"new.txt", false, {}, block},
        {"empty.txt", true, {}, block},
        {"protocol.txt", true, ValidProtocol, ValidProtocol + block},
        {"open-end.txt", true, ValidProtocol.chopped(2), ValidProtocol + block},
        {"lf.txt", true, lf, lf + block},
    };
    for (const Case& c : cases) {
        const QString file = path(c.name);
        if (c.exists) {
            ASSERT_TRUE(WriteBytes(file, c.before));
        }
        s->LastError = 9;
        const ProtocolWriteResult r = AppendProtocol(*s, file);
        EXPECT_TRUE(r.ok) << c.name << r.messages.join(" ").toStdString();
        EXPECT_EQ(s->LastError, 0) << c.name;
        EXPECT_EQ(ReadBytes(file), c.after) << c.name;
    }
}

TEST_F(ProtocolWriterTest, AFailedWriteReportsAndLeavesNoFile) {
    const QString file = path("no-such-folder/p.txt");
    const ProtocolWriteResult r = AppendProtocol(*s, file);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_FALSE(r.messages[0].isEmpty());
    EXPECT_EQ(s->LastError, 75);
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ProtocolWriterTest, ARecordChangedBySetBiasIsNotAppendedAnywhere) {
    s->SegmentRecord.SetBiasChanged = FlagSet;
    for (const bool exists : {true, false}) {
        const QString file = path(exists ? "protocol.txt" : "new.txt");
        if (exists) {
            ASSERT_TRUE(WriteBytes(file, ValidProtocol));
        }
        s->LastError = 0;
        const ProtocolWriteResult r = AppendProtocol(*s, file);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.messages, QStringList{SetBiasRefusalText});
        EXPECT_EQ(s->LastError, 75);
        EXPECT_EQ(QFile::exists(file), exists);
        EXPECT_EQ(ReadBytes(file), exists ? ValidProtocol : QByteArray());
    }
    // A cleared record no longer carries the mark.
    ClearSegment(*s);
    EXPECT_EQ(s->SegmentRecord.SetBiasChanged, FlagClear);
}

TEST_F(ProtocolWriterTest, NoSkatersGivesTheTwoHeaderLines) {
    ClearSegment(*s);
    s->SegmentRecord.Competition = "Cup";
    s->SegmentRecord.EventSegment = "dcd";
    s->SegmentRecord.DanceName = "tango";
    s->SegmentRecord.MaxElements = 5;
    ComputeProtocol(*s, clock);
    EXPECT_EQ(ComposeProtocolBlock(*s),
              "Competition\tCup\t2005-03-01 14:35:02\r\nSegment\tdcd\t0\t05\t0\t0\ttango\r\n");
}

}  // namespace

}  // namespace duv
