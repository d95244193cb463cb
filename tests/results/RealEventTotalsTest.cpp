// The panel results of a real championship against its protocol, with the
// single trimmed mean (the highest and the lowest mark of every row left out,
// as the officials' panel did). A jump sequence's base in the protocol holds
// the sequence rule already: the screen scores that row as the file does, and
// a skater with a sequence is no further from the file's total than the others.
// With the current point model, an element in the second half keeps its bonus.

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/ModelFiles.h"
#include "model/Numbers.h"
#include "model/ProtocolReader.h"
#include "results/ResultsSession.h"
#include "support/TestServices.h"

namespace duv {
namespace {

// A row score differs from the officials' by their rounding of the panel GoE
// to two decimals and the screen's to three; a sequence cut twice loses a
// fifth of the element (1.26 points for the 2A+2A+seq of the men's free).
constexpr double RowTolerance = 0.01;

// One element row: the points the file gives it, the screen's row score, and
// how the screen shows and counts its base.
struct ElementRow {
    QString code;
    double file = 0;
    double screen = 0;
    double fileBase = 0;  // the protocol's base ("5.61x": 5.61)
    double box = 0;       // the base box
    double counted = 0;   // the base as the panel counts it
    bool secondHalf = false;
};

struct Performance {
    QString segment;
    QString skater;
    bool sequence = false;
    double file = 0;
    double screen = 0;
    double judges = 0;  // the mean of the judges' totals
    std::vector<ElementRow> rows;

    // Every base box, with the second-half bonus where its box is ticked,
    // holds the protocol's base.
    bool basesAreTheFiles() const {
        return std::all_of(rows.begin(), rows.end(), [](const ElementRow& e) {
            return std::abs(e.box * (e.secondHalf ? 1.1 : 1.0) - e.fileBase) <= 0.005;
        });
    }
};

// A jump sequence's row: the points the file gives it and the screen's row score.
struct SequenceRow {
    QString skater;
    QString code;
    double file = 0;
    double screen = 0;
};

class RealEventTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ModelFileResult read = LoadPointModel(s, s.IsuPointModel,
                                                    RealEventFile(QStringLiteral("ISUPointModel-2017-18.txt")));
        ASSERT_TRUE(read.ok) << read.failureText.toStdString();
        s.IsuModelCount = s.LoadedRowCount;
        session.loadScreen();
        r.TrimMethod = TrimMethodType::STM;
        const QStringList opened = session.openProtocol(RealEventFile(QStringLiteral("gpcan2017.txt")));
        ASSERT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char('\n')).toStdString();
    }

    // Every performance of the event, each segment shown in turn.
    std::vector<Performance> everyPerformance() {
        std::vector<Performance> out;
        session.selectCompetition(0);
        const QStringList& codes = ProtocolSegmentCodes();
        for (int segment = 0; segment < codes.size(); ++segment) {
            session.selectSegment(segment);
            if (r.SegmentFound == 0) continue;
            for (int i = 0; i < s.SegmentRecord.NumSkaters; ++i) {
                const QStringList messages = session.selectSkater(i);
                EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
                const SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)];
                Performance p;
                p.segment = codes.at(segment);
                p.skater = sk.Name;
                for (int e = 0; e < sk.NumElements; ++e) {
                    const ElementRecord& element = sk.Elements[static_cast<std::size_t>(e)];
                    const ScoreRow& row = r.ScoreMatrix(i, e);
                    p.rows.push_back({element.Code, element.Points, row.Mean, element.Base,
                                      Val(r.Grid.BaseValue(e)), row.AdjustedBase,
                                      r.Grid.Check3[static_cast<std::size_t>(e)]});
                    if (element.Sequence != FlagSet) continue;
                    p.sequence = true;
                    sequenceRows.push_back({sk.Name, element.Code, element.Points, row.Mean});
                }
                p.file = sk.Total;
                p.screen = r.PanelTotal[static_cast<std::size_t>(i)];
                p.judges = r.MeanJudgeTotal[static_cast<std::size_t>(i)];
                out.push_back(p);
            }
        }
        return out;
    }

    std::unique_ptr<SharedState> shared = std::make_unique<SharedState>();
    std::unique_ptr<ResultsState> state = std::make_unique<ResultsState>();
    SharedState& s = *shared;
    ResultsState& r = *state;
    ResultsSession session{s, r};
    std::vector<SequenceRow> sequenceRows;
};

// Totals differ from the file's where the screen's own rules differ from the
// officials' (the GoE of a combination is the part with the highest base);
// a jump sequence is not one of them.
TEST_F(RealEventTotalsTest, AJumpSequenceScoresAsTheFileSays) {
    const std::vector<Performance> all = everyPerformance();
    ASSERT_EQ(all.size(), 84u);  // 12 + 12 + 12 + 12 + 8 + 8 + 10 + 10
    // The men's free skating and the pairs' free skating each have one.
    ASSERT_EQ(sequenceRows.size(), 2u);
    for (const SequenceRow& row : sequenceRows)
        EXPECT_NEAR(row.screen, row.file, RowTolerance) << row.skater.toStdString() << " " << row.code.toStdString();

    double worstWith = 0, worstWithout = 0;
    for (const Performance& p : all) {
        double& worst = p.sequence ? worstWith : worstWithout;
        worst = std::max(worst, std::abs(p.screen - p.file));
    }
    EXPECT_LE(worstWith, worstWithout) << "a skater with a jump sequence is further from the file's total";
    for (const Performance& p : all) {
        if (!p.sequence) continue;
        EXPECT_NEAR(p.screen, p.file, 0.05) << p.segment.toStdString() << " " << p.skater.toStdString();
    }
}

// The men's free skating places as the file does: the order of finish by the
// screen's totals is the file's.
TEST_F(RealEventTotalsTest, TheMensFreeSkatingPlacesAsTheFileDoes) {
    std::vector<Performance> mfs;
    for (const Performance& p : everyPerformance())
        if (p.segment == QLatin1String("MFS")) mfs.push_back(p);
    ASSERT_EQ(mfs.size(), 12u);
    auto byFile = mfs, byScreen = mfs;
    std::stable_sort(byFile.begin(), byFile.end(), [](const auto& a, const auto& b) { return a.file > b.file; });
    std::stable_sort(byScreen.begin(), byScreen.end(), [](const auto& a, const auto& b) { return a.screen > b.screen; });
    for (std::size_t i = 0; i < mfs.size(); ++i)
        EXPECT_EQ(byScreen[i].skater, byFile[i].skater) << "place " << i + 1;
}

// With "Use Current Point Model" ticked a base box shows the point model's
// plain value, and an element in the second half counts it 1.1 times: every
// skater without a sequence whose protocol bases are the point model's values
// (with the bonus where the box is ticked: the 3Lo "5.61x" is 5.1 x 1.1) gets
// the total the protocol's own bases give, in the panel and the judges alike,
// and each element the file's points. Before, each such element lost a tenth
// of its base (0.51 points for that 3Lo).
TEST_F(RealEventTotalsTest, TheCurrentPointModelKeepsTheSecondHalfBonus) {
    const std::vector<Performance> protocolBases = everyPerformance();
    r.UseCurrentPointModel = true;
    const std::vector<Performance> modelBases = everyPerformance();
    ASSERT_EQ(modelBases.size(), protocolBases.size());

    int skaters = 0, secondHalfRows = 0;
    for (std::size_t i = 0; i < modelBases.size(); ++i) {
        const Performance& p = modelBases[i];
        const Performance& before = protocolBases[i];
        if (p.sequence || !p.basesAreTheFiles()) continue;
        SCOPED_TRACE(p.segment.toStdString() + " " + p.skater.toStdString());
        ++skaters;
        EXPECT_NEAR(p.screen, before.screen, 0.01);
        EXPECT_NEAR(p.judges, before.judges, 0.01);
        // The file's total, but for the three-decimal means of the panel
        // against the officials' two-decimal ones (a few hundredths).
        if (std::abs(before.screen - before.file) <= 0.03) {
            EXPECT_NEAR(p.screen, p.file, 0.03);
        }
        for (std::size_t k = 0; k < p.rows.size(); ++k) {
            const ElementRow& e = p.rows[k];
            SCOPED_TRACE(e.code.toStdString());
            // The box shows the plain value; the bonus is counted.
            EXPECT_NEAR(e.counted, e.fileBase, 0.005);
            if (!e.secondHalf) continue;
            ++secondHalfRows;
            EXPECT_NEAR(e.screen, before.rows[k].screen, 0.001);
            // Where the screen's rules are the officials' (not for a
            // combination's GoE), the element scores as the file says.
            if (std::abs(before.rows[k].screen - e.file) <= 0.01) {
                EXPECT_NEAR(e.screen, e.file, 0.01);
            }
        }
    }
    // 45 of the 84 skaters, with 33 elements in the second half among them.
    EXPECT_EQ(skaters, 45);
    EXPECT_EQ(secondHalfRows, 33);
}

}  // namespace
}  // namespace duv
