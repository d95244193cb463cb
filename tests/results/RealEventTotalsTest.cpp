// The panel results of a real championship against its protocol, with the
// single trimmed mean (the highest and the lowest mark of every row left out,
// as the officials' panel did). A jump sequence's base in the protocol holds
// the sequence rule already: the screen scores that row as the file does, and
// a skater with a sequence is no further from the file's total than the others.

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "model/ModelFiles.h"
#include "model/ProtocolReader.h"
#include "results/ResultsSession.h"
#include "support/TestServices.h"

namespace duv {
namespace {

// A row score differs from the officials' by their rounding of the panel GoE
// to two decimals and the screen's to three; a sequence cut twice loses a
// fifth of the element (1.26 points for the 2A+2A+seq of the men's free).
constexpr double RowTolerance = 0.01;

struct Performance {
    QString segment;
    QString skater;
    bool sequence = false;
    double file = 0;
    double screen = 0;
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
                Performance p{codes.at(segment), sk.Name};
                for (int e = 0; e < sk.NumElements; ++e) {
                    const ElementRecord& element = sk.Elements[static_cast<std::size_t>(e)];
                    if (element.Sequence != FlagSet) continue;
                    p.sequence = true;
                    sequenceRows.push_back({sk.Name, element.Code, element.Points, r.ScoreMatrix(i, e).Mean});
                }
                p.file = sk.Total;
                p.screen = r.PanelTotal[static_cast<std::size_t>(i)];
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

}  // namespace
}  // namespace duv
