/*
 * Draws Graph > Segment: one value per skater at X = index + 1, after the skater list is walked so
 * every skater's results are current. SeriesOf maps a menu index to the value to read and whether
 * to add to the graph on show; SegmentItem fills GraphY, sets up Graph1 and plots error bars.
 * AllSegmentItems runs several items through RunAllItems, and the screen overloads wrap both
 * through GraphOnScreen. The walk, array reset and axis helpers are shared with the judge graphs.
 */
#include "graphs/SegmentGraphs.h"

#include <algorithm>

#include "graphs/GraphUtility.h"
#include "graphs/ScreenGraphs.h"
#include "graphs/TrendGraphs.h"
#include "platform/GraphControl.h"
#include "results/ROREzivodu.h"

namespace duv {

using namespace graphset;

// Caption i names item i of SegmentItem; each odd item, marked (O), adds to the graph on show.
const char* const SegmentItemCaptions[12] = {"Total Points",       "Total Points (O)", "Jumps",
                                             "Jumps (O)",          "Spins",            "Spins (O)",
                                             "Sequences",          "Sequences (O)",    "Skating Skills",
                                             "Skating Skills (O)", "Presentation",     "Presentation (O)"};
const char* const AllSegmentItemCaptions[3] = {"Total and All Skills", "All Skills", "All PCs"};

namespace {

constexpr int FirstComponentItem = 21;
constexpr int LastComponentItem = 25;
constexpr int PlaceArrayPoints = 41;  // indexes 0..40

// The series of one item: the value of skater s and its legend.
struct ItemSeries {
    bool total = false;   // items 0 and 1
    bool added = false;   // added to the graph on show
    int skillClass = -1;  // items 2..11
    int componentRow = -1;  // items 21..25
    QString legend;
};

// Index 5 gives skill class 1, added, legend " Skill 2"; index 22 gives FirstComponentRow + 1,
// added, legend " PC 2". Among the components only 21 starts a new graph; the totals keep an empty
// legend.
bool SeriesOf(int index, ItemSeries& item) {
    if (index == 0 || index == 1) {
        item.total = true;
        item.added = index == 1;
        return true;
    }
    if (index >= 2 && index <= 11) {
        item.skillClass = (index - 2) / 2;
        item.added = index % 2 == 1;
        item.legend = QStringLiteral(" Skill %1").arg(item.skillClass + 1);
        return true;
    }
    if (index >= FirstComponentItem && index <= LastComponentItem) {
        const int component = index - FirstComponentItem;
        item.componentRow = FirstComponentRow + component;
        item.added = index != FirstComponentItem;
        item.legend = QStringLiteral(" PC %1").arg(component + 1);
        return true;
    }
    return false;
}

// Sequences and the fourth and fifth components have no value in the
// compulsory dance.
bool NoneInCompulsoryDance(int index) { return index == 6 || index == 7 || index == 24 || index == 25; }

}  // namespace

// A negative count becomes 0 so loops over it do not run; a count beyond the tables becomes their
// size.
int SegmentSkaters(const SharedState& s) { return std::clamp<int>(s.SegmentRecord.NumSkaters, 0, MaxSkaters); }
int SegmentJudges(const SharedState& s) { return std::clamp<int>(s.SegmentRecord.NumJudges, 0, MaxJudges); }

// The entries come from the skater list, not NumSkaters; each selection's result goes to
// hooks.show.
void RecomputeEverySkater(ResultsSession& session, const ReportWalkHooks& hooks) {
    const int entries = static_cast<int>(session.state().SkaterList.size());
    for (int i = 0; i < entries; ++i) hooks.show(session.selectSkaterEntry(i));
}

// All 41 points are reset whatever the skater count.
void ResetPlaceArrays(GraphUtility& graphs) {
    for (int i = 0; i < PlaceArrayPoints; ++i) {
        graphs.GraphY[static_cast<std::size_t>(i)] = 0;
        graphs.GraphX[static_cast<std::size_t>(i)] = static_cast<Single>(i + 1);
    }
}

void SetTitles(GraphControl& graph, const QString& left, const QString& bottom) {
    graph.set(LeftTitle, left);
    graph.set(LeftTitleStyle, 1);
    graph.set(BottomTitle, bottom);
}

namespace {
void SetAutomaticScale(GraphControl& graph, double interval) {
    graph.set(XScale, ScaleAutomatic);
    graph.set(XLabelInterval, interval);
    graph.set(XTickInterval, interval);
}
}  // namespace

void SetAutomaticAxes(GraphControl& graph, double interval, const QString& left, const QString& bottom) {
    graph.set(LabelsShown, 0);
    SetAutomaticScale(graph, interval);
    SetTitles(graph, left, bottom);
}

void SetPointsByPlace(GraphControl& graph, double interval, int overlay) {
    graph.set(DrawStyle, StyleBars);
    graph.set(LabelsShown, 0);
    graph.set(63, 0);
    graph.set(155, overlay);
    SetAutomaticScale(graph, interval);
    SetTitles(graph, QStringLiteral("Points"), QStringLiteral("Place"));
}

// The walk and the reset run before the index checks, so an unknown index, or an item without
// value in the compulsory dance, still recomputes every skater and clears GraphY before false is
// returned.
bool SegmentItem(ResultsSession& session, GraphUtility& graphs, int index, const ReportWalkHooks& hooks) {
    RecomputeEverySkater(session, hooks);
    ResetPlaceArrays(graphs);
    const SharedState& s = session.shared();
    const ResultsState& r = session.state();
    ItemSeries item;
    if (!SeriesOf(index, item)) return false;
    if (NoneInCompulsoryDance(index) && IsCompulsoryDance(s.SegmentRecord.EventSegment)) return false;

    const int n = SegmentSkaters(s);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Single y = 0;
        if (item.total) y = r.PanelTotal[k];
        else if (item.skillClass >= 0) y = r.PanelSkillPoints(i, item.skillClass);
        else y = r.ScoreMatrix(i, item.componentRow).Mean;
        graphs.GraphY[k] = y;
    }

    GraphControl& graph = graphs.Graph1();
    const double q = n / 4.0;
    // Totals: bars reach from the panel total to the judges' lowest and highest totals, so 80.00
    // with judges at 78.50..82.00 gives 1.50 down and 2.00 up.
    if (item.total) {
        SetPointsByPlace(graph, q, item.added ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Without a counted judge there is no range of totals.
            const bool judged = r.MaxJudgeTotal[k] >= r.MinJudgeTotal[k];
            graphs.GraphError1[k] = judged ? graphs.GraphY[k] - r.MinJudgeTotal[k] : 0;
            graphs.GraphError2[k] = judged ? r.MaxJudgeTotal[k] - graphs.GraphY[k] : 0;
        }
        graphs.PlotOrAddErrorBars(item.added, graphs.GraphX, graphs.GraphY, graphs.GraphError1, graphs.GraphError2, n,
                                  QString());
        // A second set of bars, JudgeTotalSDM each way, is always added on top with no legend.
        graphs.AddPlotErrorBars(graphs.GraphX, graphs.GraphY, r.JudgeTotalSDM, r.JudgeTotalSDM, n, QString());
        return true;
    }

    // Only a new graph gets bars and no point labels; settings 155 and 63 are set either way.
    if (!item.added) {
        graph.set(DrawStyle, StyleBars);
        graph.set(LabelsShown, 0);
    }
    graph.set(155, 1);
    SetAutomaticScale(graph, q);
    graph.set(63, 8);
    SetTitles(graph, QStringLiteral("Points"), QStringLiteral("Place"));
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Bars of 5% each way: 40 points give 2 up and 2 down.
        graphs.GraphError1[k] = graphs.GraphY[k] * 0.05f;
        graphs.GraphError2[k] = graphs.GraphY[k] * 0.05f;
    }
    graphs.PlotOrAddErrorBars(item.added, graphs.GraphX, graphs.GraphY, graphs.GraphError1, graphs.GraphError2, n,
                              item.legend);
    return true;
}

bool AllSegmentItems(ResultsSession& session, GraphUtility& graphs, int index, const ReportWalkHooks& hooks) {
    // RunAllItems is given the shared state and calls SegmentItem for each item it picks for
    // index; its result is returned.
    return RunAllItems(index, session.shared(), [&](int item) { return SegmentItem(session, graphs, item, hooks); });
}

void SegmentItem(ROREzivodu& screen, GraphUtility& graphs, int index) {
    // &SegmentItem resolves to the session overload, the one matching IndexedGraph.
    GraphOnScreen(screen, graphs, &SegmentItem, index);
}

void AllSegmentItems(ROREzivodu& screen, GraphUtility& graphs, int index) {
    GraphOnScreen(screen, graphs, &AllSegmentItems, index);
}

}  // namespace duv
