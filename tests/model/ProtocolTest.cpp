// The whole chain without stations: judge and caller content files are merged,
// scored, appended to a protocol file and read back.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/Clock.h"
#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

// Fixture with its own temporary directory, a fresh SharedState and a manual clock set to
// 2005-03-01 14:35:02; the clock stamps the competition line and names the proposed file.
class ProtocolChainTest : public ::testing::Test {
protected:
    // Asserting here stops each test before it writes into a directory that could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // What the start form's buttons do after their file dialogs.
    void mergeAll(const QStringList& judges, const QString& caller) {
        for (int j = 0; j < judges.size(); ++j) {
            // The first judge file starts the merge and every later one is added to it; the caller
            // file is merged last.
            const MergeResult r = j == 0 ? FirstJudgeFromFile(*s, judges[j]) : AddJudgeFromFile(*s, judges[j]);
            ASSERT_TRUE(r.merged) << r.messages.join(" ").toStdString();
        }
        const MergeResult r = AddCallerFromFile(*s, caller);
        ASSERT_TRUE(r.merged) << r.messages.join(" ").toStdString();
    }
    // "Save Protocol": score, take the proposed name, append.
    QString saveProtocol(const QString& chosen = {}) {
        // Scoring runs before the dialog and the append, so the written block holds the computed
        // totals.
        ComputeProtocol(*s, clock);
        const ProtocolFileDialog d = ProtocolSaveDialog(*s, dir.path(), clock);
        // The proposed name is built from category, segment and clock, for example "Protocol
        // SENIOR LSP 20050301_143502.txt".
        const QString target = chosen.isEmpty() ? d.defaultPath() : chosen;
        const ProtocolWriteResult w = AppendProtocol(*s, target);
        EXPECT_TRUE(w.ok) << w.messages.join(" ").toStdString();
        return target;
    }

    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2))};
};

// The worked example: three judges, the second element row emptied on every
// station, an invalid element and a second-half element marked by the caller.
const QStringList SinglesBlock = {
    "Segment\tLSP\t2\t07\t3\t3",
    "1\tFirst\tSkater\tClub A\t36.48\t11.23\t26.25\t1.00",
    "1\t3T+2T+comb\t5.30\t0.33\t1\t1\t0\t5.63",
    "2\tfcosp3*\t0.00\t0.00\t0\t0\t0\t0.00",
    "3\t3Lz\t6.60x\t-1.00\t-1\t-1\t-1\t5.60",
    "\t11.90\t11.23",
    "\t1.00\t5.25\t5.50\t5.00\t5.25",
    "\t1.00\t5.25\t5.50\t5.00\t5.25",
    "\t1.00\t5.25\t5.50\t5.00\t5.25",
    "\t1.00\t5.25\t5.50\t5.00\t5.25",
    "\t1.00\t5.25\t5.50\t5.00\t5.25",
    "\t26.25",
    "\t1.00\t0.00\t0.00\t0.00",
    "\t0.00\t0.00\t0.00",
    "2\tSolo\t\tXXX\t23.47\t3.47\t20.00\t0.00",
    "1\t2A\t3.30\t0.17\t0\t1\t0\t3.47",
    "\t3.30\t3.47",
    "\t1.00\t4.00\t4.00\t4.00\t4.00",
    "\t1.00\t4.00\t4.00\t4.00\t4.00",
    "\t1.00\t4.00\t4.00\t4.00\t4.00",
    "\t1.00\t4.00\t4.00\t4.00\t4.00",
    "\t1.00\t4.00\t4.00\t4.00\t4.00",
    "\t20.00",
    "\t0.00\t0.00\t0.00\t0.00",
    "\t0.00\t0.00\t0.00",
};

TEST_F(ProtocolChainTest, SinglesSegmentIsWrittenAsWorkedOutAndReadBack) {
    // Per judge: element 1 GOE 0.5, 0.5, 0 averages to 0.33 and gives 5.30 + 0.33 = 5.63; marks
    // 5.25, 5.5, 5.0 give a panel mark of 5.25 and a component total of 5 x 5.25 = 26.25.
    const Single goe1[] = {0.5f, 0.5f, 0.0f};
    const Single grade1[] = {1, 1, 0};
    const Single marks[] = {5.25f, 5.5f, 5.0f};
    const Single goe2[] = {0.0f, 0.5f, 0.0f};
    QStringList judges;
    for (int j = 0; j < 3; ++j) {
        ClearContent(*s);
        SetTestEvent(*s);
        SetElement(*s, 0, 0, {"3T+2T+comb", 5.3f, grade1[j], goe1[j]});
        SetElement(*s, 0, 2, {"fcosp3", 2.3f, 0, 0});
        // Caller marks this 3Lz second half, so base 6.0 is written "6.60x"; GOE -1.00 gives 5.60.
        SetElement(*s, 0, 3, {"3Lz", 6.0f, -1, -1.0f});
        SetComponents(*s, 0, {marks[j], marks[j], marks[j], marks[j], marks[j]});
        // The 2A grades are twice the GOE (0, 1, 0), and the mean GOE of 0.5/3 is written 0.17,
        // giving 3.47.
        SetElement(*s, 1, 0, {"2A", 3.3f, goe2[j] * 2, goe2[j]});
        SetComponents(*s, 1, {4, 4, 4, 4, 4});
        judges << path(QStringLiteral("judge%1.duv").arg(j + 1));
        WriteContentFile(*s, judges.last());
    }
    ClearContent(*s);
    // The empty element row 1 is skipped on output, so slots 0, 2 and 3 are written as elements 1
    // to 3.
    SetEvent(*s, "Spring Cup", "SENIOR", "LSP", 7, {{"First Skater", "Club A"}, {"Solo", "   "}});
    SetElement(*s, 0, 0, {"3T+2T+comb", 0, 0, 0});
    // The caller marks fcosp3 invalid, so it is written "fcosp3*" with base, GOE and points of
    // zero.
    SetElement(*s, 0, 2, {"fcosp3", 0, 0, 0, false, true});
    SetElement(*s, 0, 3, {"3Lz", 0, 0, 0, true});
    SetElement(*s, 1, 0, {"2A", 0, 0, 0});
    // This header deduction is the skater line's last field: total 11.23 + 26.25 - 1.00 = 36.48.
    s->ProgramContent(0, SkaterHeaderSlot).Deduction = 1.0f;
    // Deduction slot 1 is written as the first value of the first deduction line, which the reader
    // maps back to slot 1.
    s->MiscDeductions(0, 1) = 1.0f;
    WriteContentFile(*s, path("caller.duv"));

    mergeAll(judges, path("caller.duv"));
    const QString file = saveProtocol();
    EXPECT_EQ(file, path("Protocol SENIOR LSP 20050301_143502.txt"));
    // Sixty seconds on, the second block is stamped 14:36:02, which tells the two appended blocks
    // apart.
    clock.advanceMs(60000);
    saveProtocol(file);  // saving again appends a second whole block

    QStringList expected;
    expected << "Competition\tSpring Cup\t2005-03-01 14:35:02" << SinglesBlock
             << "Competition\tSpring Cup\t2005-03-01 14:36:02" << SinglesBlock;
    const QStringList lines = CrLfLines(ReadBytes(file));
    ASSERT_EQ(lines.size(), expected.size());
    for (int n = 0; n < lines.size(); ++n) EXPECT_EQ(lines[n], expected[n]) << "line " << n + 1;

    // Read back.
    const ProtocolReadResult r = LoadProtocolFile(*s, file);
    ASSERT_TRUE(r.ok) << r.messages.join(" ").toStdString();
    EXPECT_EQ(s->CompetitionList, (QStringList{"Spring Cup", "Spring Cup"}));
    EXPECT_EQ(s->CompetitionListIndex, 0);
    const SegmentRecordType& seg = s->SegmentRecord;
    EXPECT_EQ(FromOaDate(seg.CompetitionDate), QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2)));
    EXPECT_EQ(seg.EventSegment, "lsp");
    EXPECT_EQ(seg.NumSkaters, 2);
    EXPECT_EQ(seg.NumJudges, 3);
    EXPECT_EQ(seg.MaxElements, 7);
    EXPECT_EQ(seg.NumComponents, 5);
    EXPECT_EQ(s->ComponentRowCount, 5);
    const SkaterRecord& first = seg.Skaters[0];
    EXPECT_EQ(first.Place, 1);
    EXPECT_EQ(first.Name, "First Skater");
    EXPECT_EQ(first.Club, "Club A");
    EXPECT_EQ(FormatFixed(first.Total, 2), "36.48");
    EXPECT_EQ(first.NumElements, 3);
    EXPECT_EQ(first.Elements[1].Code, "fcosp3");
    EXPECT_EQ(first.Elements[1].Invalid, FlagSet);
    EXPECT_EQ(FormatGeneral(first.Elements[2].Base), "6.6");
    EXPECT_EQ(first.Elements[2].SecondHalf, FlagSet);
    EXPECT_EQ(first.Elements[0].Grade[2], 0);
    EXPECT_EQ(first.Elements[2].Grade[1], -1);
    EXPECT_EQ(FormatGeneral(first.BaseTotal), "11.9");
    EXPECT_EQ(FormatGeneral(first.Components[4].Mark[1]), "5.5");
    EXPECT_EQ(FormatGeneral(first.Components[4].PanelMark), "5.25");
    EXPECT_EQ(first.Deductions[1], 1.0f);
    // The second skater's name has no last name, so the empty field is joined back as a trailing
    // blank.
    EXPECT_EQ(seg.Skaters[1].Name, "Solo ");
    // The blank club "   " is written as "XXX" and read back so.
    EXPECT_EQ(seg.Skaters[1].Club, "XXX");

    // The second entry of the list selects the same competition; its first
    // LSP block is loaded.
    ASSERT_TRUE(SelectCompetition(*s, 1).messages.isEmpty());
    const ProtocolReadResult again = SelectEvent(*s, 0);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.messages.isEmpty());
    EXPECT_EQ(seg.EventSegment, "lsp");
    EXPECT_EQ(FromOaDate(seg.CompetitionDate).time(), QTime(14, 35, 2));
    EXPECT_EQ(SelectEvent(*s, 1).messages, QStringList{"Event Segment Not Found"});
    // `seg` refers to the shared record, so it shows the cleared segment after the failed
    // selection.
    EXPECT_EQ(seg.NumSkaters, 0);
}

TEST_F(ProtocolChainTest, CompulsoryDanceWritesPartnersFourComponentsAndDanceDeductions) {
    QStringList judges;
    for (int j = 0; j < 2; ++j) {
        ClearContent(*s);
        SetTestEvent(*s, "DCD");
        s->EventSetup.DanceName = "Blues";
        // Judge grades 1 and 2 with GOE 0.5 and 1.0 average to 0.75: 1.00 + 0.75 = 1.75.
        SetElement(*s, 0, 0, {"Blues1", 1.0f, static_cast<Single>(j + 1), 0.5f * static_cast<Single>(j + 1)});
        SetElement(*s, 0, 1, {"Blues2", 1.5f, 0, 0});
        const Single m = static_cast<Single>(6 + j);
        SetComponents(*s, 0, {m, m, m, m, 0}, {1, 1, 1, 1, 0});
        judges << path(QStringLiteral("dance%1.duv").arg(j));
        WriteContentFile(*s, judges.last());
    }
    ClearContent(*s);
    SetEvent(*s, "Dance Trophy", "JUNIOR", "DCD", 5, {{"Anna Berg", "Ice Club", "Carl Dahl"}}, "Blues");
    SetElement(*s, 0, 0, {"Blues1", 0, 0, 0});
    SetElement(*s, 0, 1, {"Blues2", 0, 0, 0});
    s->ProgramContent(0, SkaterHeaderSlot).Deduction = 2.5f;
    s->MiscDeductions(0, 5) = 1.0f;
    s->MiscDeductions(0, 6) = 1.0f;
    s->MiscDeductions(0, 7) = 0.5f;
    WriteContentFile(*s, path("dance-caller.duv"));
    mergeAll(judges, path("dance-caller.duv"));
    // Merging keeps the first judge's element maximum of 7; setting it to 5 makes the segment line
    // carry "05".
    EXPECT_EQ(s->SegmentRecord.MaxElements, 7);  // the first judge's
    s->SegmentRecord.MaxElements = 5;
    const QString file = saveProtocol();
    EXPECT_EQ(file, path("Protocol JUNIOR DCD 20050301_143502.txt"));

    // Four component lines of panel mark 6.5 total 26.00, and 3.25 + 26.00 - 2.50 = 26.75; the
    // partner's names sit between the skater's and the club.
    const QStringList expected = {
        "Competition\tDance Trophy\t2005-03-01 14:35:02",
        "Segment\tDCD\t1\t05\t2\t2\tBlues",
        "1\tAnna\tBerg\tCarl\tDahl\tIce Club\t26.75\t3.25\t26.00\t2.50",
        "1\tBlues1\t1.00\t0.75\t1\t2\t1.75",
        "2\tBlues2\t1.50\t0.00\t0\t0\t1.50",
        "\t2.50\t3.25",
        "\t1.00\t6.00\t7.00\t6.50",
        "\t1.00\t6.00\t7.00\t6.50",
        "\t1.00\t6.00\t7.00\t6.50",
        "\t1.00\t6.00\t7.00\t6.50",
        "\t26.00",
        "\t0.00\t1.00\t0.00\t0.00",
        "\t0.00\t0.50\t1.00",
    };
    EXPECT_EQ(CrLfLines(ReadBytes(file)), expected);

    ASSERT_TRUE(OpenProtocol(*s, file).ok);
    const SegmentRecordType& seg = s->SegmentRecord;
    // Index 6 is the position of DCD in the segment list.
    EXPECT_EQ(s->EventListIndex, 6);
    EXPECT_EQ(seg.EventSegment, "dcd");
    EXPECT_EQ(seg.NumComponents, 4);
    EXPECT_EQ(s->ComponentRowCount, 4);
    EXPECT_EQ(seg.DanceName, "blues");
    EXPECT_EQ(seg.Skaters[0].Partner, "Carl Dahl");
    EXPECT_EQ(seg.Skaters[0].Club, "Ice Club");
    EXPECT_EQ(seg.Skaters[0].Deductions[6], 1.0f);
    EXPECT_EQ(seg.Skaters[0].Deductions[7], 0.5f);
    EXPECT_EQ(seg.Skaters[0].Deductions[5], 1.0f);
    EXPECT_EQ(FormatGeneral(seg.Skaters[0].Components[3].PanelMark), "6.5");
}

TEST_F(ProtocolChainTest, TabsAndLineBreaksInNamesNeverBreakTheFile) {
    ClearContent(*s);
    // Tabs, CRs and LFs in every text field would split fields or lines if written raw.
    SetEvent(*s, "Spring\tCup\r\n2005", "SENIOR", "PFS", 9, {{"Ann\tMarie\r\nLee", "Club\tB", "Bo\nRo"}});
    SetElement(*s, 0, 0, {"3T\t+2T", 4.0f, 0, 0});
    // With the segment cleared, the content in memory is merged as both judge and caller, without
    // station files.
    ClearSegment(*s);
    ASSERT_TRUE(AddJudgeContent(*s).merged);
    ASSERT_TRUE(AddCallerContent(*s).merged);
    const QString file = saveProtocol(path("names.txt"));
    const QStringList lines = CrLfLines(ReadBytes(file));
    ASSERT_GE(lines.size(), 4);
    // Each tab, CR and LF becomes one blank, so "\r\n" leaves two.
    EXPECT_EQ(lines[0], "Competition\tSpring Cup  2005\t2005-03-01 14:35:02");
    // The cleaned skater and partner names split at their first blank into first and last name
    // fields.
    EXPECT_EQ(lines[2], "1\tAnn\tMarie  Lee\tBo\tRo\tClub B\t4.00\t4.00\t0.00\t0.00");
    EXPECT_EQ(lines[3], "1\t3T +2T\t4.00\t0.00\t0\t4.00");

    ASSERT_TRUE(LoadProtocolFile(*s, file).ok);
    EXPECT_EQ(s->SegmentRecord.Competition, "Spring Cup  2005");
    EXPECT_EQ(s->SegmentRecord.Skaters[0].Name, "Ann Marie  Lee");
    EXPECT_EQ(s->SegmentRecord.Skaters[0].Elements[0].Code, "3T +2T");
}

}  // namespace

}  // namespace duv
