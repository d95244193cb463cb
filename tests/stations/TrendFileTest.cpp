#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/Clock.h"
#include "model/ProtocolReader.h"
#include "model/SharedState.h"
#include "stations/TrendFile.h"
#include "support/WriteFailure.h"

namespace duv {
namespace {

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
        for (int k = 0; k < ComponentCount; ++k) st.ProgramContent(2, FirstComponentSlot + k).Base = 5.25f + k;
        st.MiscDeductions(0, 1) = 2.0f;  // another skater's deduction, never written here
        st.SegmentRecord.Competition = QStringLiteral("the station's own record");
    }
};

struct TrendCase {
    const char* segment;
    bool partner;
    int components;
};
void PrintTo(const TrendCase& c, std::ostream* os) { *os << c.segment; }

class TrendReadBack : public ::testing::TestWithParam<TrendCase> {};

TEST_P(TrendReadBack, BlockReadsBackAsItsOwnCompetition) {
    const TrendCase& tc = GetParam();
    TrendFixture f;
    ASSERT_TRUE(f.dir.isValid());
    f.SetUp(QLatin1String(tc.segment));
    const ProtocolWriteResult w = AppendTrend(*f.s, f.path(), QStringLiteral("Practice A"), f.clock);
    ASSERT_TRUE(w.ok) << w.messages.join('\n').toStdString();
    EXPECT_EQ(f.s->LastError, 0);
    // The station's own record and deductions are given back.
    EXPECT_EQ(f.s->SegmentRecord.Competition, QStringLiteral("the station's own record"));
    EXPECT_EQ(f.s->MiscDeductions(0, 1), 2.0f);

    f.clock.advanceMs(60'000);
    ASSERT_TRUE(AppendTrend(*f.s, f.path(), QStringLiteral("   "), f.clock).ok);

    SharedState r;
    const ProtocolReadResult read = OpenProtocol(r, f.path());
    ASSERT_TRUE(read.ok) << read.messages.join('\n').toStdString();
    ASSERT_EQ(r.CompetitionList.size(), 2);
    EXPECT_TRUE(r.CompetitionList[0].contains(QLatin1String("Practice A")));
    EXPECT_TRUE(r.CompetitionList[1].contains(QLatin1String("10:01 2005-03-01")))
        << r.CompetitionList[1].toStdString();

    for (int competition = 0; competition < 2; ++competition) {
        ASSERT_TRUE(SelectCompetition(r, competition).ok);
        const SegmentRecordType& seg = r.SegmentRecord;
        ASSERT_EQ(seg.NumSkaters, 1);
        EXPECT_EQ(seg.NumJudges, 1);
        const SkaterRecord& sk = seg.Skaters[0];
        EXPECT_TRUE(sk.Name.startsWith(QLatin1String("Anna Berg"))) << sk.Name.toStdString();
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

INSTANTIATE_TEST_SUITE_P(Segments, TrendReadBack,
                         ::testing::Values(TrendCase{"LFS", false, 5}, TrendCase{"PFS", true, 5},
                                           TrendCase{"DFD", true, 5}, TrendCase{"DCD", true, 4}),
                         [](const auto& info) { return std::string(info.param.segment); });

TEST(TrendFile, BlankClubBecomesXXX) {
    TrendFixture f;
    f.SetUp(QStringLiteral("LSP"));
    f.s->EventSetup.SkaterClub[2] = QStringLiteral("   ");
    ASSERT_TRUE(AppendTrend(*f.s, f.path(), QStringLiteral("X"), f.clock).ok);
    EXPECT_TRUE(Bytes(f.path()).contains("\tBerg,SC Nord\tXXX\t0.00\t"));
}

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
        FileSizeLimit limit(static_cast<rlim_t>(before.size() + 20));
        ASSERT_TRUE(limit.active());
        w = AppendTrend(*f.s, f.path(), QStringLiteral("Second"), f.clock);
    }
    EXPECT_FALSE(w.ok);
    ASSERT_FALSE(w.messages.isEmpty());
    EXPECT_TRUE(w.messages.join(' ').contains(QLatin1String("File too large"))) << w.messages.join(' ').toStdString();
    EXPECT_EQ(f.s->LastError, 75);
    EXPECT_EQ(Bytes(f.path()), before);
    EXPECT_EQ(f.s->SegmentRecord.Competition, QStringLiteral("the station's own record"));
}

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
