/*
 * Tests that appending a segment protocol block to a text file, and proposing a name to save it
 * under, behave as the program needs. The fixture builds a shared state with one event, one skater
 * and merged judge content, then computes the protocol at a fixed clock time. Each test calls
 * ProtocolSaveDialog, AppendProtocol or ComposeProtocolBlock and compares the returned messages,
 * LastError and the exact bytes left on disk. ValidProtocol stands for a well-formed existing
 * file, and cut or edited copies of it stand for files that must be refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/Clock.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

// A protocol of one competition, one LSP segment and one skater in today's layout with CRLF line
// ends; tests append to it, cut it or replace its date to get a file that is no longer a protocol.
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
    // The order matters: the event and judge content are set up before ComputeProtocol runs, so
    // the composed block reflects them. The ASSERT on `merged` stops the test if the judge content
    // could not be merged.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ClearContent(*s);
        SetEvent(*s, "Cup", "SENIOR", "LSP", 7, {{"Ann A", "Club"}});
        ClearSegment(*s);
        ASSERT_TRUE(AddJudgeContent(*s).merged);
        // The clock given here supplies the time in the competition line; with no skaters the
        // block shows 2005-03-01 14:35:02.
        ComputeProtocol(*s, clock);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    // One fixed instant, so the proposed file name (stamp 20050301_143502) and the block's
    // competition time can be compared exactly.
    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2))};
};

// The name is built from level, segment and clock time. The second half shows that '.', '/', ':'
// and '\\' each become '_': "../A:B" gives "___A_B" and "L\\SP" gives "L_SP".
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

// Every case must be refused with the same message and LastError 75, and the file must be left as
// it was. duvpointmodel.TXT does not exist, yet it is refused by its name alone, with the
// extension in upper case, while a missing new.txt is accepted elsewhere.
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
        // Reset first, so the 75 checked below can only come from this call.
        s->LastError = 0;
        const ProtocolWriteResult r = AppendProtocol(*s, file);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.messages, QStringList{QStringLiteral("'%1' is not a protocol file").arg(c.name)}) << c.name;
        EXPECT_EQ(s->LastError, 75) << c.name;
        // A refused name that did not exist must not be created by the attempt.
        EXPECT_EQ(QFile::exists(file), !c.content.isEmpty()) << c.name;
        EXPECT_EQ(ReadBytes(file), c.content) << c.name;
    }
}

// A missing or empty file gets the block alone, and a protocol gets it at its end. "open-end"
// lacks its final CRLF, and the expected result restores those two bytes before the block. An
// LF-only file keeps its LF lines, and the block follows them unchanged.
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
        // Preset to a nonzero value, so the check below shows that a successful append resets
        // LastError to 0.
        s->LastError = 9;
        const ProtocolWriteResult r = AppendProtocol(*s, file);
        EXPECT_TRUE(r.ok) << c.name << r.messages.join(" ").toStdString();
        EXPECT_EQ(s->LastError, 0) << c.name;
        EXPECT_EQ(ReadBytes(file), c.after) << c.name;
    }
}

// A path inside a folder that does not exist fails with exactly one non-empty message and creates
// nothing.
TEST_F(ProtocolWriterTest, AFailedWriteReportsAndLeavesNoFile) {
    const QString file = path("no-such-folder/p.txt");
    const ProtocolWriteResult r = AppendProtocol(*s, file);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_FALSE(r.messages[0].isEmpty());
    EXPECT_EQ(s->LastError, 75);
    EXPECT_FALSE(QFile::exists(file));
}

// A record carrying the SetBias mark is refused with SetBiasRefusalText, whether the target exists
// or not. An existing file keeps its bytes and a missing one stays missing.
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

// With zero skaters the block is just the competition and segment lines. MaxElements 5 is written
// with two digits as "05", and the dance name follows because the segment is dcd.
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

// A protocol of the older layout (element bases in tenths, element points
// and marks in hundredths, one deduction line), under its style line.
const QByteArray OlderProtocol =
    "style\t2003\r\n"
    "Competition\tOld Cup\t2003-03-01 10:00:00\r\n"
    "Segment\tlsp\t1\t07\t1\r\n"
    "1\tAnn\tA\tClub\t10.00\t4.00\t6.00\t0.00\r\n"
    "1\t3T\t40\t0\t0\t400\r\n"
    "\t40\t400\r\n"
    "\t1.00\t120\t120\r\n\t1.00\t120\t120\r\n\t1.00\t120\t120\r\n\t1.00\t120\t120\r\n\t1.00\t120\t120\r\n"
    "\t600\r\n"
    "\t0\t0\t0\t0\t0\r\n";

// The skater of the "lsp" segment of the file's first competition, or of
// its last (-1), as the results screen loads it.
SkaterRecord LoadedSkater(const QString& file, int competition) {
    auto st = std::make_unique<SharedState>();
    const ProtocolReadResult opened = LoadProtocolFile(*st, file);
    EXPECT_TRUE(opened.ok) << opened.messages.join(" ").toStdString();
    // A negative index picks the last competition: with three competitions, -1 becomes index 2.
    SelectCompetition(*st, competition < 0 ? static_cast<int>(st->CompetitionList.size()) - 1 : competition);
    // The event is chosen by LSP's position in the list of segment codes, not by name.
    const ProtocolReadResult loaded = SelectEvent(*st, static_cast<int>(ProtocolSegmentCodes().indexOf("LSP")));
    EXPECT_TRUE(loaded.ok && loaded.messages.isEmpty()) << loaded.messages.join(" ").toStdString();
    return st->SegmentRecord.Skaters[0];
}

// A block is written in today's layout. After a file whose last style line
// asks for the older layout it is preceded by a style line of its own, so
// that it reads back as written and the older blocks as before; elsewhere
// the file gets the block alone.
TEST_F(ProtocolWriterTest, ABlockAfterAnOlderStyleLineReadsBackAsWritten) {
    // One element with base 4.4 and points 5.4, one mark of 7.25 and a total of 12.65: values that
    // the older layout's tenths and hundredths would change if the block were read in that layout.
    s->SegmentRecord.Competition = QStringLiteral("New Cup");
    SkaterRecord& sk = s->SegmentRecord.Skaters[0];
    sk.NumElements = 1;
    sk.Elements[0].Code = QStringLiteral("3T");
    sk.Elements[0].Base = 4.4f;
    sk.Elements[0].Points = 5.4f;
    sk.Components[0].Mark[0] = 7.25f;
    sk.Total = 12.65f;
    const QByteArray block = ComposeProtocolBlock(*s).toLatin1();
    const QString alone = path("alone.txt");
    ASSERT_TRUE(AppendProtocol(*s, alone).ok);
    const SkaterRecord written = LoadedSkater(alone, -1);
    // Reading the lone block back gives exactly 4.4, so it was read in today's layout; these
    // read-back values are the reference for every case below.
    ASSERT_EQ(written.Elements[0].Base, 4.4f);

    // Only a last style line with the older value makes the writer insert "style\t0" before the
    // block. A file already back at style 0, or at another value such as 7, gets the block with
    // nothing between.
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray between;  // what comes between the old bytes and the block
    } cases[] = {
        {"older style last", OlderProtocol, "style\t0\r\n"},
        {"older style, then back", OlderProtocol + "style\t0\r\n" + ValidProtocol, ""},
        {"another style value", "style\t7\r\n" + ValidProtocol, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("%1.txt").arg(QLatin1String(c.name)));
        ASSERT_TRUE(WriteBytes(file, c.before));
        const ProtocolWriteResult r = AppendProtocol(*s, file);
        ASSERT_TRUE(r.ok) << r.messages.join(" ").toStdString();
        // The old bytes stay untouched, and the only insertion is `between`.
        EXPECT_EQ(ReadBytes(file), c.before + c.between + block);
        ASSERT_TRUE(ReadsAsProtocol(ReadBytes(file)));
        const SkaterRecord again = LoadedSkater(file, -1);
        EXPECT_EQ(again.Elements[0].Base, written.Elements[0].Base);
        EXPECT_EQ(again.Components[0].Mark[0], written.Components[0].Mark[0]);
        EXPECT_EQ(again.Total, written.Total);
        EXPECT_EQ(again.Deductions, written.Deductions);
    }
    // The older block still reads in its own layout.
    const SkaterRecord older = LoadedSkater(path("older style last.txt"), 0);
    EXPECT_EQ(older.Elements[0].Base, 4.0f);
    EXPECT_EQ(older.Total, 10.0f);
    EXPECT_EQ(older.Components[0].Mark[0], 1.2f);
}

}  // namespace

}  // namespace duv
