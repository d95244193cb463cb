// Every kind of graph drawn from a real event (the 2017 Grand Prix in
// Canada, 8 segments, 9 judges): no text of a picture overprints another,
// every set has its own colour, a new graph names no set of the graph drawn
// before it, the axes carry several labels, and the picture written is whole.

#include <functional>

#include <QFileInfo>

#include <gtest/gtest.h>

#include "analysis/ElementStatisticsWalk.h"
#include "analysis/EventResults.h"
#include "analysis/PointDifference.h"
#include "graphs/BivariateGraph.h"
#include "graphs/EventGraphs.h"
#include "graphs/GraphUtility.h"
#include "graphs/JudgeGraphs.h"
#include "graphs/SegmentGraphs.h"
#include "graphs/TrendGraphs.h"
#include "model/ModelFiles.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"
#include "platform/MetafileBackdrop.h"
#include "results/ResultsSession.h"
#include "support/PictureChecks.h"
#include "support/TestServices.h"
#include "support/Wmf2Svg.h"

namespace duv {
namespace {

constexpr int LadiesShort = 0;  // "LSP" in the segment list

// Fixture for the tests below. Each test gets a fresh fixture that loads the 2017-18 season model,
// opens the real protocol, and selects the first competition and the ladies' short program. A
// fatal assertion in SetUp stops the test before its body runs.
class RealEventGraphs : public ::testing::Test {
protected:
    void SetUp() override {
        ts.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
        // With this name the graphs write "draw$.wmf", which the kind test reads back at its end.
        s.GraphFileName = QStringLiteral("draw$");
        ASSERT_TRUE(LoadPointModel(s, s.IsuPointModel, RealEventFile(QStringLiteral("ISUPointModel-2017-18.txt"))).ok);
        // Copied straight after the load, so the count is the rows this load read.
        s.IsuModelCount = s.LoadedRowCount;
        session.loadScreen();
        session.openProtocol(RealEventFile(QStringLiteral("gpcan2017.txt")));
        ASSERT_FALSE(s.CompetitionList.isEmpty());
        session.selectCompetition(0);
        session.selectSegment(LadiesShort);
        // These counts tie the later checks to this file: nine judge sets in the bivariate graph,
        // and twelve skaters on the axis.
        ASSERT_EQ(s.SegmentRecord.NumJudges, 9);
        ASSERT_EQ(s.SegmentRecord.NumSkaters, 12);
    }

    GraphControl& graph() { return g.Graph1(); }
    // Collects only non-blank legends after trimming. Sets with a blank legend, such as the
    // unnamed total-point sets, cannot match an earlier graph's names by accident.
    QStringList legends() {
        QStringList out;
        for (const GraphSeries& set : graph().model().series())
            if (!set.legend.trimmed().isEmpty()) out << set.legend.trimmed();
        return out;
    }

    TestServices ts;
    SharedState& s = *ts.state;
    ResultsState results;
    ResultsSession session{s, results};
    MemoryGraphClipboard clipboard;
    GraphUtility g{s, results, ts.services, clipboard};
    EventResultsData event;
};

// Declared ahead because each GraphKind's draw function takes the parameterised fixture, which is
// defined after it.
class EveryGraphKind;

// One kind of graph as a handler draws it on the loaded event.
struct GraphKind {
    const char* name;
    std::function<void(EveryGraphKind&)> draw;
    // Least number of x-axis labels the drawn picture must have. The skater-trend kind asks for
    // only 1; every other kind asks for 3.
    int minimumXLabels;
};
void PrintTo(const GraphKind& k, std::ostream* os) { *os << k.name; }

// The public accessors let the free helper and the lambdas in Kinds reach the protected fixture
// members.
class EveryGraphKind : public RealEventGraphs, public ::testing::WithParamInterface<GraphKind> {
public:
    ResultsSession& sessionOf() { return session; }
    GraphUtility& graphsOf() { return g; }
    EventResultsData& eventOf() { return event; }
    SharedState& stateOf() { return s; }
};

// Runs a point-difference walk with no hooks for arguments 1 and 0. Its callback fills the
// fixture's event data for competition 0 and returns the totals. The curve is drawn only if the
// walk reports that it was drawn.
void DrawPointDifferenceOf(EveryGraphKind& t) {
    const ReportWalkHooks noHooks;
    AnalysisWalk walk(t.sessionOf(), noHooks);
    EventResultsData& data = t.eventOf();
    const PointDifferenceOutcome out = PointDifference(walk, 1, 0, [&] {
        EventResults(t.sessionOf(), data, 0);
        return EventTotalsOf(data);
    });
    // An ASSERT here returns only from this helper, which is why the test checks HasFatalFailure
    // after calling draw.
    ASSERT_TRUE(out.drawn);
    DrawPointDifference(t.graphsOf(), out.curve);
}

const GraphKind Kinds[] = {
    {"SegmentTotalAndAllSkills", [](auto& t) { AllSegmentItems(t.sessionOf(), t.graphsOf(), 0); }, 3},
    {"SegmentAllComponents", [](auto& t) { AllSegmentItems(t.sessionOf(), t.graphsOf(), 2); }, 3},
    {"JudgeGradesOfFourElements",
     [](auto& t) {
         // Row 0 starts the graph, and rows 1 to 3 follow it, giving four element rows.
         QualAveGraph(t.sessionOf(), t.graphsOf(), 0);
         for (int row = 1; row < 4; ++row) QualSigmaGraph(t.sessionOf(), t.graphsOf(), row);
     },
     3},
    {"ComponentMarkHistograms",
     [](auto& t) {
         // Rows 15 to 19 give the five component-mark rows, starting with row 15.
         QualAveGraph(t.sessionOf(), t.graphsOf(), 15);
         for (int row = 16; row < 20; ++row) QualSigmaGraph(t.sessionOf(), t.graphsOf(), row);
     },
     3},
    {"JudgeElementTotals", [](auto& t) { QualAveGraph(t.sessionOf(), t.graphsOf(), 20); }, 3},
    {"JudgeTotalOfJudgeOne", [](auto& t) { JudgeTotalGraph(t.sessionOf(), t.graphsOf(), 1, 0); }, 3},
    {"Bivariate", [](auto& t) { GraphBivariate(t.sessionOf(), t.graphsOf()); }, 3},
    {"EventTotalAndAllSkills", [](auto& t) { AllEventItems(t.sessionOf(), t.graphsOf(), t.eventOf(), 0); }, 3},
    {"SkaterTrendTotalAndAllSkills", [](auto& t) { AllTrends(t.sessionOf(), t.graphsOf(), 0); }, 1},
    {"PointDifference", [](auto& t) { DrawPointDifferenceOf(t); }, 3},
};

TEST_P(EveryGraphKind, IsReadableAndNamesOnlyItsOwnSets) {
    // First a graph with legends of its own: a skater's trend, or for the
    // trend the judges' bivariate graph.
    const bool trend = QLatin1String(GetParam().name).startsWith(QLatin1String("SkaterTrend"));
    // The earlier graph is always of a different kind from the one under test, so its legends can
    // be checked for leftovers.
    if (trend) GraphBivariate(session, g);
    else TrendItem(session, g, 0);
    const QStringList before = legends();
    // With no legends beforehand, the leftover checks below would pass without testing anything.
    ASSERT_FALSE(before.isEmpty());

    GetParam().draw(*this);
    ASSERT_FALSE(HasFatalFailure());

    const GraphDrawing drawing = graph().drawing();
    EXPECT_TRUE(TextsReadable(graph()));
    EXPECT_TRUE(MarkersUncovered(drawing));
    EXPECT_TRUE(SetColoursDistinct(drawing));
    // One colour per set: a drawing with fewer colours than sets would pass the distinctness check
    // on the sets it does colour.
    ASSERT_EQ(drawing.setColours.size(), static_cast<std::size_t>(graph().model().numSets()));
    // Each old legend must be gone from both the model's series and every text drawn in the
    // picture.
    for (const QString& old : before) {
        EXPECT_FALSE(legends().contains(old)) << old.toStdString();
        for (const GraphText& text : drawing.texts) EXPECT_NE(text.text, old) << "the picture still names " << old.toStdString();
    }
    EXPECT_GE(drawing.xLabels.size(), GetParam().minimumXLabels) << drawing.xLabels.join('|').toStdString();
    EXPECT_GE(drawing.yLabels.size(), 3) << drawing.yLabels.join('|').toStdString();

    // The picture written last is whole: every object deleted, and an
    // independent reader opens it.
    const QByteArray picture = ts.readFile(QStringLiteral("draw$.wmf"));
    // Checks that every object the metafile creates is deleted again. The converter check after it
    // runs only where wmf2svg is installed.
    EXPECT_TRUE(MetafileObjectsDeleted(picture));
    if (Wmf2SvgAvailable()) {
        const SvgDrawing svg = ConvertWithWmf2Svg(picture);
        EXPECT_TRUE(svg.converted) << svg.error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(RealEvent, EveryGraphKind, ::testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealEventGraphs, MarkHistogramAxisShowsTheMarksBetweenItsEnds) {
    QualAveGraph(session, g, 15);
    const GraphDrawing drawing = graph().drawing();
    // Five labels from 0.0 to 10.0 in steps of 2.5, covering the whole mark range.
    EXPECT_EQ(drawing.xLabels, (QStringList{"0.0", "2.5", "5.0", "7.5", "10.0"}));
    EXPECT_TRUE(TextsReadable(graph()));
}

TEST_F(RealEventGraphs, NineJudgesHaveNineColours) {
    GraphBivariate(session, g);
    ASSERT_EQ(graph().model().numSets(), 9);
    const GraphDrawing drawing = graph().drawing();
    EXPECT_TRUE(SetColoursDistinct(drawing));
    EXPECT_EQ(legends().size(), 9);
    // Every judge is named in the legend.
    QStringList texts;
    for (const GraphText& text : drawing.texts) texts << text.text;
    // Each of the nine judges appears in the drawn texts as "Judge 1" to "Judge 9".
    for (int j = 1; j <= 9; ++j) EXPECT_TRUE(texts.contains(QStringLiteral("Judge %1").arg(j))) << j;
}

TEST_F(RealEventGraphs, TrendLabelsThatWouldOverprintAreLeftOut) {
    // Six sets whose points all carry the competition's name: what finds no
    // room is left out, and the legend still names every set.
    AllTrends(session, g, 0);
    ASSERT_EQ(graph().model().numSets(), 6);
    const GraphDrawing drawing = graph().drawing();
    EXPECT_TRUE(TextsReadable(graph()));
    int labels = 0, points = 0;
    const QString competition = s.CompetitionList.front();
    for (const GraphSeries& set : graph().model().series())
        for (int i = 0; i < graph().model().numPoints(); ++i) points += set.points[static_cast<std::size_t>(i)].label == competition;
    for (const GraphText& text : drawing.texts) labels += text.text == competition;
    EXPECT_GE(labels, 1);
    EXPECT_LT(labels, points);
    EXPECT_EQ(legends().size(), 6);
}

}  // namespace
}  // namespace duv
