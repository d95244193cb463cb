// The help-and-hinder windows recompute only the panel total between passes:
// with every trimming method, with and without "Trim H / L Judge", the totals
// of every window are bit for bit those of a whole skater selection after the
// same change, and the record and the session are left as a whole selection
// leaves them.

#include <bit>
#include <cstdint>
#include <string>

#include "analysis/BiasSimulation.h"
#include "AnomalyFixture.h"

namespace duv {
namespace {

struct TrimCase {
    TrimMethodType method;
    bool highLowJudge;
    const char* name;
};

void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class BiasWindowTotalsTest : public AnalysisSessionTest, public ::testing::WithParamInterface<TrimCase> {
protected:
    // Eight judges with spread grades, a failed grade, a combination and
    // uneven marks, so that every trim has something to exclude.
    QString writeFile() {
        const QString file = path("protocol.txt");
        SegmentBuilder b("Spring Cup", "lsp", 8);
        const int ann = b.skater("Ann Adams", 1);
        b.element(ann, "3T", 4, {0, 1, -1, 2, 3, -3, 0, 1});
        b.element(ann, "2A+3T", 7, {1, 1, 2, -100, 0, 1, 3, -2});
        b.element(ann, "CCoSp3", 3, {-1, 0, 0, 1, -2, 2, 0, 0});
        b.marks(ann, 0, {5, 5.25f, 6, 4.75f, 7, 5.5f, 5, 9.75f}, 1.6f);
        b.marks(ann, 1, {6, 6.5f, 6.25f, 3, 6, 6.75f, 10, 6}, 1.6f);
        b.marks(ann, 2, {7, 7, 7.25f, 7.5f, 0.25f, 7, 6.75f, 7}, 0.8f);
        const int bea = b.skater("Bea Brown");
        b.element(bea, "SlSt2", 2, {3, 3, 2, 3, 1, 3, 3, -1});
        b.allMarks(bea, {9.5f, 9.75f, 10, 8, 9.25f, 9.5f, 9, 10});
        b.appendTo(file);
        return file;
    }

    // The fixture open, the case's trims and a panel of eight.
    void prepare(int group, int goe, Single pc) {
        open(writeFile());
        r.TrimMethod = GetParam().method;
        r.TrimHighLowJudge = GetParam().highLowJudge;
        r.PanelSize = 8;
        r.GroupSize = static_cast<Integer>(group);
        r.GoeIncrement = static_cast<Integer>(goe);
        r.PcIncrement = pc;
    }

    // A whole selection after the window's judges changed the record, as
    // the simulation did before it recomputed only the panel total.
    Single wholeSelection(int skater, int firstJudge, bool help) {
        SkaterRecord& record = s.SegmentRecord.Skaters[static_cast<std::size_t>(skater)];
        const SkaterRecord saved = record;
        for (int k = 0; k < r.GroupSize; ++k)
            ApplyBias(s, r, help ? skater : -1, help ? -1 : skater, firstJudge + k);
        session.selectSkater(skater);
        const Single total = r.PanelTotal[static_cast<std::size_t>(skater)];
        record = saved;
        return total;
    }
};

TEST_P(BiasWindowTotalsTest, EveryWindowMatchesAWholeSelection) {
    prepare(2, 1, 0.75f);
    bool moved = false;  // a trim may keep a window from moving the total, but not every one
    for (int c = 0; c < 2; ++c) {
        for (int w = 0; w + r.GroupSize <= r.PanelSize; ++w) {
            session.selectSkaterEntry(c);
            const Single helped = wholeSelection(c, w, true);
            const Single hindered = wholeSelection(c, w, false);
            moved = moved || helped != hindered;

            session.selectSkaterEntry(c);
            const BiasWindow b = SimulateWindow(session, c, w, collect(), ResultsSession::Recompute::PanelTotal);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(b.helped), std::bit_cast<std::uint32_t>(helped))
                << "skater " << c << ", window " << w + 1;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(b.hindered), std::bit_cast<std::uint32_t>(hindered))
                << "skater " << c << ", window " << w + 1;
        }
    }
    EXPECT_TRUE(moved);
    // The grade outside -3..+3 is reported by every pass as by the selection.
    EXPECT_TRUE(shown.filter(QStringLiteral("GRADE OUT OF RANGE")).size() > 1);
}

// The last window of a skater recomputes everything: the grid and the results
// are those a whole selection of the hindered record leaves.
TEST_P(BiasWindowTotalsTest, TheLastWindowLeavesTheWholeSelection) {
    prepare(3, 2, 0.5f);
    session.selectSkaterEntry(0);
    wholeSelection(0, 5, false);
    const ResultsGrid wantGrid = r.Grid;
    const ScoreRow wantRow = r.ScoreMatrix(0, 1);
    const Single wantUncertainty = r.PanelUncertainty[0];
    const Single wantMax = r.MaxJudgeTotal[0];
    const Single wantSkill = r.PanelSkillPoints(0, 0);

    session.selectSkaterEntry(0);
    for (int w = 0; w + r.GroupSize <= r.PanelSize; ++w)
        SimulateWindow(session, 0, w, collect(),
                       w == 5 ? ResultsSession::Recompute::Everything : ResultsSession::Recompute::PanelTotal);
    EXPECT_EQ(r.Grid.AveTotal, wantGrid.AveTotal);
    EXPECT_EQ(r.Grid.RSSTotal, wantGrid.RSSTotal);
    EXPECT_EQ(r.Grid.QualAve, wantGrid.QualAve);
    EXPECT_EQ(r.Grid.QualSDM, wantGrid.QualSDM);
    EXPECT_EQ(r.Grid.JudgeTotal, wantGrid.JudgeTotal);
    EXPECT_EQ(r.Grid.PCSigma, wantGrid.PCSigma);
    EXPECT_EQ(r.ScoreMatrix(0, 1), wantRow);
    EXPECT_EQ(r.PanelUncertainty[0], wantUncertainty);
    EXPECT_EQ(r.MaxJudgeTotal[0], wantMax);
    EXPECT_EQ(r.PanelSkillPoints(0, 0), wantSkill);
}

INSTANTIATE_TEST_SUITE_P(
    Trims, BiasWindowTotalsTest,
    ::testing::Values(TrimCase{TrimMethodType::Mean, false, "Mean"}, TrimCase{TrimMethodType::STM, false, "STM"},
                      TrimCase{TrimMethodType::DTM, true, "DTM_HighLowJudge"},
                      TrimCase{TrimMethodType::Anom, false, "Anom"}, TrimCase{TrimMethodType::Med, false, "Med"},
                      TrimCase{TrimMethodType::Maj, false, "Maj"},
                      TrimCase{TrimMethodType::Mean, true, "Mean_HighLowJudge"},
                      TrimCase{TrimMethodType::Anom, true, "Anom_HighLowJudge"}),
    [](const ::testing::TestParamInfo<TrimCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duv
