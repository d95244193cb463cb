/*
 * Tests AppendTrend, which adds one skater's practice result as a protocol block to a trend file.
 * The written bytes are compared against hand-built golden blocks for each segment, and the file
 * is read back through OpenProtocol and SelectCompetition. TrendFixture builds skater 2's state in
 * a temporary folder with a manual clock, and GoldenBlock assembles the expected text from a
 * TrendCase. Further tests cover rounding of the raised base by level, blank clubs, the name
 * TrendSaveDialog proposes, a write cut short by a size limit, and a file that is no protocol.
 */
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/ProtocolReader.h"
#include "model/SharedState.h"
#include "stations/TrendFile.h"
#include "support/WriteFailure.h"

namespace duv {
namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test builds its own fixture, and QTemporaryDir removes its folder when the fixture goes.
struct TrendFixture {
    QTemporaryDir dir;
    ManualClock clock;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    QString path() const { return dir.filePath(QStringLiteral("trend.txt")); }

    // Skater 2 of a practice program: elements in rows 0, 2 and 5 (a jump in
    // the second half, a spin after half time, a step sequence).
    void SetUp(const QString& segment) {
        SharedState& st = *s;
        st.EventSetup.EventLevel = QStringLiteral("SENIOR");
        st.CurrentSegmentCode = segment;
        st.EventSetup.DanceName = QStringLiteral("Tango");
        st.SegmentMaxElements = 12;
        st.CurrentSkater = 2;
        st.EventSetup.SkaterClub[2] = QStringLiteral("SC Nord");
        st.EventSetup.PartnerName[2] = QStringLiteral("Jonas Weber");
        // The header slot holds "name,club". The skater line splits it at the first space into
        // "Anna" and "Berg,SC Nord".
        st.ProgramContent(2, SkaterHeaderSlot).Code = QStringLiteral("Anna Berg,SC Nord");
        auto element = [&](int row, const char* kind, const char* code, Single base, Single goe, Single points,
                           Integer second) {
            ContentRecord& c = st.ProgramContent(2, row);
            c.Kind = QLatin1String(kind);
            c.Code = QLatin1String(code);
            c.Base = base;
            c.GoePoints = goe;
            c.Grade = 1;
            c.Points = points;
            // SecondHalf -1 counts as set and 0 as clear: the jump and spin are set, the step
            // sequence is not.
            c.SecondHalf = second;
        };
        element(0, "JUMP", "3Lz", 6.0f, 1.0f, 7.0f, -1);
        element(2, "SPIN", "CCoSp4", 3.5f, 0.5f, 4.0f, -1);
        element(5, "SEQN", "StSq3", 3.3f, 0.0f, 3.3f, 0);
        st.Weight1 = 1.0f;
        st.Weight2 = 1.0f;
        st.Weight3 = 1.0f;
        st.Weight4 = 1.0f;
        st.Weight5 = 1.0f;
        // The components get bases 5.25, 6.25, 7.25, 8.25 and 9.25 for k = 0 to 4, which match the
        // golden component lines.
        for (int k = 0; k < ComponentCount; ++k) st.ProgramContent(2, FirstComponentSlot + k).Base = 5.25f + k;
        st.MiscDeductions(0, 1) = 2.0f;  // another skater's deduction, never written here
        // Set so the test can show that AppendTrend leaves the station's own record untouched.
        st.SegmentRecord.Competition = QStringLiteral("the station's own record");
    }
};

// Each case's block, written by hand from the file layout: the competition
// line ends in an empty field, bases have one decimal (the second-half jump
// 6.0 x 1.1 = 6.6, marked "x"), the spin after half time keeps its base and
// points, place, totals and deductions are 0. Pairs and dance skater lines
// carry the partner's two fields the protocol readers take on those
// segments; the compulsory dance ends its segment line with the selected
// dance and leaves M2C out.
struct TrendCase {
    const char* segment;
    const char* segmentLine;
    const char* skaterLine;
    bool partner;
    // The number of component lines: 5, or 4 for the compulsory dance, which leaves M2C out.
    int components;
    const char* dance;  // as the reader keeps it
};
// Lets gtest name a failing case by its segment.
void PrintTo(const TrendCase& c, std::ostream* os) { *os << c.segment; }

QByteArray GoldenBlock(const TrendCase& c) {
    // The date on the competition line comes from the fixture's ManualClock.
    QByteArray golden = "Competition\tPractice A\t2005-03-01\t\r\n";
    golden += c.segmentLine;
    golden += c.skaterLine;
    // Rows 0, 2 and 5 are written as 1, 2 and 3, since empty rows are skipped. The jump's points
    // are the raised base plus GoE: 6.6 + 1.00 = 7.60.
    golden += "1\t3Lz\t6.6x\t1.00\t1\t7.60\r\n"
              "2\tCCoSp4\t3.5\t0.50\t1\t4.00\r\n"
              "3\tStSq3\t3.3\t0.00\t1\t3.30\r\n"
              "\t0.00\t0.00\r\n";
    const char* components[] = {"\t1.00\t5.25\t5.25\r\n", "\t1.00\t6.25\t6.25\r\n", "\t1.00\t7.25\t7.25\r\n",
                                "\t1.00\t8.25\t8.25\r\n", "\t1.00\t9.25\t9.25\r\n"};
    // Only the first c.components of the five lines are used, so DCD drops the last.
    for (int k = 0; k < c.components; ++k) golden += components[k];
    golden += "\t0.00\r\n"
              "\t0.00\t0.00\t0.00\t0.00\r\n"
              "\t0.00\t0.00\t0.00\r\n";
    return golden;
}

class TrendReadBack : public ::testing::TestWithParam<TrendCase> {};

TEST_P(TrendReadBack, WritesTheLayoutByteForByteAndEachSaveReadsBackAsItsOwnCompetition) {
    const TrendCase& tc = GetParam();
    TrendFixture f;
    ASSERT_TRUE(f.dir.isValid());
    f.SetUp(QLatin1String(tc.segment));
    // The selected dance differs from the setup's "Tango", to show that the DCD segment line takes
    // the selected dance.
    f.s->SelectedDance = QStringLiteral("Blues");  // the event setup's dance is "Tango"
    const ProtocolWriteResult w = AppendTrend(*f.s, f.path(), QStringLiteral("Practice A"), f.clock);
    ASSERT_TRUE(w.ok) << w.messages.join('\n').toStdString();
    EXPECT_EQ(f.s->LastError, 0);
    EXPECT_EQ(QString::fromLatin1(Bytes(f.path())), QString::fromLatin1(GoldenBlock(tc)));
    // The station's own record and deductions stay.
    EXPECT_EQ(f.s->SegmentRecord.Competition, QStringLiteral("the station's own record"));
    EXPECT_EQ(f.s->MiscDeductions(0, 1), 2.0f);

    // A second save one minute later with a blank name is listed by the reader under the clock's
    // time and date instead.
    f.clock.advanceMs(60'000);
    ASSERT_TRUE(AppendTrend(*f.s, f.path(), QStringLiteral("   "), f.clock).ok);

    SharedState r;
    const ProtocolReadResult read = OpenProtocol(r, f.path());
    ASSERT_TRUE(read.ok) << read.messages.join('\n').toStdString();
    EXPECT_EQ(r.CompetitionList, (QStringList{QStringLiteral("Practice A"), QStringLiteral("10:01 2005-03-01")}));

    for (int competition = 0; competition < 2; ++competition) {
        SCOPED_TRACE(competition);
        ASSERT_TRUE(SelectCompetition(r, competition).ok);
        const SegmentRecordType& seg = r.SegmentRecord;
        EXPECT_EQ(FromOaDate(seg.CompetitionDate).date(), QDate(2005, 3, 1));
        // The reader may keep a different letter case, so the segment is upper-cased before
        // comparing.
        EXPECT_EQ(seg.EventSegment.toUpper(), QLatin1String(tc.segment));
        EXPECT_EQ(seg.MaxElements, 12);
        EXPECT_EQ(seg.DanceName, QLatin1String(tc.dance));
        ASSERT_EQ(seg.NumSkaters, 1);
        EXPECT_EQ(seg.NumJudges, 1);
        const SkaterRecord& sk = seg.Skaters[0];
        EXPECT_EQ(sk.Name, QStringLiteral("Anna Berg,SC Nord"));
        EXPECT_EQ(sk.Partner, tc.partner ? QStringLiteral("Jonas Weber") : QString()) << sk.Partner.toStdString();
        EXPECT_EQ(sk.Club, QStringLiteral("SC Nord"));
        EXPECT_EQ(sk.Total, 0.0f);
        ASSERT_EQ(sk.NumElements, 3);
        EXPECT_EQ(sk.Elements[0].Code, QStringLiteral("3Lz"));
        EXPECT_FLOAT_EQ(sk.Elements[0].Base, 6.6f);  // raised in the second half
        EXPECT_TRUE(IsSet(sk.Elements[0].SecondHalf));
        EXPECT_FLOAT_EQ(sk.Elements[0].Points, 7.6f);
        EXPECT_EQ(sk.Elements[0].Grade[0], 1);
        EXPECT_EQ(sk.Elements[1].Code, QStringLiteral("CCoSp4"));
        EXPECT_FLOAT_EQ(sk.Elements[1].Base, 3.5f);  // a spin keeps its base
        EXPECT_FALSE(IsSet(sk.Elements[1].SecondHalf));
        EXPECT_FLOAT_EQ(sk.Elements[1].Points, 4.0f);
        EXPECT_EQ(sk.Elements[2].Code, QStringLiteral("StSq3"));
        EXPECT_EQ(r.ComponentRowCount, tc.components);
        for (int k = 0; k < tc.components; ++k) {
            EXPECT_FLOAT_EQ(sk.Components[static_cast<std::size_t>(k)].Factor, 1.0f);
            EXPECT_FLOAT_EQ(sk.Components[static_cast<std::size_t>(k)].Mark[0], 5.25f + k);
        }
        EXPECT_EQ(sk.Deduction, 0.0f);
    }
}

// Place 0, the header code split in two, the partner's two fields on couple lines, the club, then
// four zero totals.
const char* const SinglesSkater = "0\tAnna\tBerg,SC Nord\tSC Nord\t0.00\t0.00\t0.00\t0.00\r\n";
const char* const CoupleSkater = "0\tAnna\tBerg,SC Nord\tJonas\tWeber\tSC Nord\t0.00\t0.00\t0.00\t0.00\r\n";

INSTANTIATE_TEST_SUITE_P(
    Segments, TrendReadBack,
    ::testing::Values(TrendCase{"LFS", "Segment\tLFS\t1\t12\t1\t1\r\n", SinglesSkater, false, 5, ""},
                      TrendCase{"PFS", "Segment\tPFS\t1\t12\t1\t1\r\n", CoupleSkater, true, 5, ""},
                      TrendCase{"DFD", "Segment\tDFD\t1\t12\t1\t1\r\n", CoupleSkater, true, 5, ""},
                      TrendCase{"DCD", "Segment\tDCD\t1\t12\t1\t1\tBlues\r\n", CoupleSkater, true, 4, "blues"}),
    [](const auto& info) { return std::string(info.param.segment); });

// A second-half jump's raised base is rounded to 0.1 only at the full-rules
// levels; elsewhere the unrounded base counts in the score and the line shows
// it with one decimal.
TEST(TrendFile, TheRaisedBaseIsRoundedForTheLevel) {
    // The 2T base 1.3 is raised to 1.3 x 1.1 = 1.43. SENIOR and JUNIOR round it to 1.4, giving 1.4
    // + 0.3 = 1.70, while ADULT keeps 1.43, giving 1.73, though the line still shows 1.4x.
    const struct {
        const char* level;
        const char* line;
    } cases[] = {{"SENIOR", "1\t2T\t1.4x\t0.30\t1\t1.70\r\n"}, {"JUNIOR", "1\t2T\t1.4x\t0.30\t1\t1.70\r\n"},
                 {"ADULT", "1\t2T\t1.4x\t0.30\t1\t1.73\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        TrendFixture f;
        f.SetUp(QStringLiteral("LSP"));
        f.s->EventSetup.EventLevel = QLatin1String(c.level);
        ContentRecord& jump = f.s->ProgramContent(2, 0);
        jump.Code = QStringLiteral("2T");
        jump.Base = 1.3f;
        jump.GoePoints = 0.3f;
        ASSERT_TRUE(AppendTrend(*f.s, f.path(), QStringLiteral("X"), f.clock).ok);
        EXPECT_TRUE(Bytes(f.path()).contains(QByteArray("\r\n") + c.line)) << Bytes(f.path()).toStdString();
    }
}

TEST(TrendFile, BlankClubBecomesXXX) {
    TrendFixture f;
    f.SetUp(QStringLiteral("LSP"));
    // A club of spaces counts as blank.
    f.s->EventSetup.SkaterClub[2] = QStringLiteral("   ");
    ASSERT_TRUE(AppendTrend(*f.s, f.path(), QStringLiteral("X"), f.clock).ok);
    EXPECT_TRUE(Bytes(f.path()).contains("\tBerg,SC Nord\tXXX\t0.00\t"));
}

// The proposed name comes from the clock. Once a file by that name exists, a second call proposes
// a different name.
TEST(TrendFile, ProposedNameNeverReplacesAFile) {
    TrendFixture f;
    const ProtocolFileDialog d = TrendSaveDialog(f.dir.path(), f.clock);
    EXPECT_EQ(d.title, QStringLiteral("Performance Trend File"));
    EXPECT_EQ(d.initialName, QStringLiteral("Trend20050301_100000.txt"));
    QFile taken(d.defaultPath());
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_NE(TrendSaveDialog(f.dir.path(), f.clock).initialName, d.initialName);
}

TEST(TrendFile, WriteFailingPartWayKeepsTheOldFileAndSaysSo) {
    TrendFixture f;
    f.SetUp(QStringLiteral("PFS"));
    ASSERT_TRUE(AppendTrend(*f.s, f.path(), QStringLiteral("First"), f.clock).ok);
    const QByteArray before = Bytes(f.path());
    ProtocolWriteResult w;
    {
        // The limit allows only 20 bytes beyond the first save, so the second save fails part way.
        // The limit is scoped to this block, so the reads below run without it.
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 20));
        ASSERT_TRUE(limit.active());
        w = AppendTrend(*f.s, f.path(), QStringLiteral("Second"), f.clock);
    }
    EXPECT_FALSE(w.ok);
    ASSERT_FALSE(w.messages.isEmpty());
    EXPECT_TRUE(w.messages.join(' ').contains(QLatin1String("File too large"))) << w.messages.join(' ').toStdString();
    EXPECT_EQ(f.s->LastError, 75);
    // After the failed save, the file still holds exactly the first save's bytes.
    EXPECT_EQ(Bytes(f.path()), before);
    EXPECT_EQ(f.s->SegmentRecord.Competition, QStringLiteral("the station's own record"));
}

// A file whose content is not a protocol is refused and left byte for byte as it was.
TEST(TrendFile, RefusesAFileThatIsNoProtocol) {
    TrendFixture f;
    f.SetUp(QStringLiteral("LFS"));
    QFile other(f.path());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("shopping list\r\n");
    other.close();
    const ProtocolWriteResult w = AppendTrend(*f.s, f.path(), QStringLiteral("X"), f.clock);
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.messages.isEmpty());
    EXPECT_EQ(Bytes(f.path()), QByteArray("shopping list\r\n"));
}

}  // namespace
}  // namespace duv
