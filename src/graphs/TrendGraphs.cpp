/*
 * Draws one skater's trend graphs over the competitions. A TrendPlan says which value to read for
 * the skater the walk has selected and what to put after the name in the legend. DrawTrend runs
 * WalkSkaterTrend, storing one point per competition found through GraphUtility, then sets up
 * Graph1 and plots the series or adds it. MenuSpec turns a Graph > Skater item number into a plan,
 * and RowSpec does the same for a grid row's class box or element code. RunAllItems feeds a
 * batch's item numbers one by one to TrendItem, and the ROREzivodu overloads hand the session
 * handlers to GraphOnScreen.
 */
#include "graphs/TrendGraphs.h"

#include <cmath>
#include <functional>

#include "analysis/ElementStatisticsWalk.h"
#include "graphs/GraphUtility.h"
#include "graphs/ScreenGraphs.h"
#include "graphs/SegmentGraphs.h"
#include "graphs/SkaterTrend.h"
#include "platform/CursorGuard.h"
#include "platform/GraphControl.h"
#include "results/ROREzivodu.h"

namespace duv {

using namespace graphset;

// Indexed by the Graph > Skater item: each even item starts a new graph, and the odd "(O)" item
// after it adds the same series to the graph on show, as MenuSpec sets `added`.
const char* const TrendItemCaptions[TrendMenuItems] = {
    "Total Points", "Total Points (O)",   "Jumps",          "Jumps (O)",          "Spins",        "Spins (O)",
    "Sequences",    "Sequences (O)",      "Skating Skills", "Skating Skills (O)", "Presentation", "Presentation (O)"};
// Indexed like RunAllItems' `index`.
const char* const AllTrendCaptions[3] = {"Total and All Skills", "All Skills", "All PCs"};

namespace {

// Where a trend graph comes from: its settings differ a little.
enum class TrendSource { Menu, ClassBox, DescrBox };

struct TrendPlan {
    TrendSource source = TrendSource::Menu;
    // Passed to PlotOrAddLabels: true adds the series to the graph on show instead of starting a
    // new one.
    bool added = false;
    // Only looked at before the first point is stored: a compulsory dance segment then ends the
    // walk and no graph is drawn.
    bool noneInCompulsoryDance = false;
    // The value of the skater the walk has selected.
    std::function<Single(const ResultsState&, int skater)> value;
    // The legend after the skater's name (the grid row trends read the
    // element code after the walk).
    std::function<QString(const ResultsState&)> legendTail;
};

// The X axis of a trend graph of n points, from 1 to a maximum with a number
// of divisions; whole numbers up to five points, and from six points on
// about half as many divisions, as doubles.
void GiveAxis(GraphControl& graph, int n, bool marked) {
    // Up to five points, there is one division per step; for example n = 4 gives the axis 1..4
    // with 3 divisions.
    if (n <= 5) {
        graph.set(XMax, n);
        graph.set(XDivisions, n - 1);
        return;
    }
    // k is (n - 1) / 2 rounded half up, so each division spans two points: n = 6 gives k = 3 (XMax
    // 7), and n = 7 also gives k = 3.
    const int k = static_cast<int>(std::floor((n - 1) / 2.0 + 0.5));
    graph.set(XMax, static_cast<double>(2 * k + 1));
    graph.set(XDivisions, static_cast<double>(k));
    // Only for `marked`, which DrawTrend passes for every source except the element-code double
    // click.
    if (marked) graph.set(113, -1);
}

// Returns true only when at least one point was stored; false when no competition was found or
// when the compulsory dance rule ended the walk.
bool DrawTrend(ResultsSession& session, GraphUtility& g, const TrendPlan& plan, const ReportWalkHooks& hooks,
               int decodeRow = -1) {
    AnalysisWalk walk(session, hooks);
    SharedState& s = session.shared();
    const ResultsState& r = session.state();
    CursorGuard busy;
    // Only the element-code double click passes a row: that row is decoded again and shown through
    // the walk before the walk starts.
    if (decodeRow >= 0) walk.show(session.decodeElements(decodeRow));

    // The name is read before the walk changes the selection; it starts the legend.
    const QString name = TrendSkaterName(walk);
    Integer n = 0;
    bool none = false;
    WalkSkaterTrend(walk, [&](const QString& competition) {
        // n == 0 limits the check to the first competition found. Returning false ends the walk,
        // and `none` then stops the drawing.
        if (plan.noneInCompulsoryDance && n == 0 && IsCompulsoryDance(s.SegmentRecord.EventSegment)) {
            none = true;
            return false;
        }
        const int i = s.CurrentSkater;
        // A skater index outside 0..MaxSkaters-1 still stores a point, with the value 0.
        const Single v = i >= 0 && i < MaxSkaters ? plan.value(r, i) : Single(0);
        // X is n + 1, so the first competition sits at X = 1. StorePoint's result decides whether
        // the walk goes on, and n is used afterwards as the point count.
        return g.StorePoint(n, static_cast<Single>(n + 1), v, competition);
    });
    // The busy cursor ends with the walk, before the graph is set up.
    busy.release();
    if (none) return false;

    const QString legend = name + plan.legendTail(r);
    GraphControl& graph = g.Graph1();
    const bool menu = plan.source == TrendSource::Menu;
    graph.set(LabelsShown, 1);
    graph.set(XScale, ScaleGiven);
    if (menu) graph.set(XMax, n);
    graph.set(XMin, 1);
    GiveAxis(graph, n, plan.source != TrendSource::DescrBox);
    graph.set(155, menu && plan.added ? 1 : 0);
    graph.set(XLabelInterval, 1);
    graph.set(XTickInterval, 1);
    graph.set(63, 8);
    graph.set(LeftTitle, QStringLiteral("Points"));
    graph.set(LeftTitleStyle, 1);
    // Menu graphs label the axis by event, while grid row graphs label it by performance.
    graph.set(BottomTitle, menu ? QStringLiteral("Event") : QStringLiteral("Performance"));
    g.PlotOrAddLabels(plan.added, g.GraphX, g.GraphY, n, legend);
    // The caller shows the graph window only when points were stored.
    return n > 0;
}

// The Graph > Skater item x, or nothing for an index the menu does not have.
bool MenuSpec(int x, TrendPlan& plan) {
    // Item map: 0/1 total; 2..11 the five skill classes in new/added pairs; 21..25 the program
    // components. Any other number returns false and leaves the plan unused.
    plan.source = TrendSource::Menu;
    if (x == 0 || x == 1) {
        plan.added = x == 1;
        plan.value = [](const ResultsState& r, int i) { return r.PanelTotal[static_cast<std::size_t>(i)]; };
        plan.legendTail = [](const ResultsState&) { return QStringLiteral(" Total"); };
        return true;
    }
    if (x >= 2 && x <= 11) {
        // cls = (x - 2) / 2: x = 6 and x = 7 both give class 2, with the legend " Skill 3".
        const int cls = (x - 2) / 2;
        plan.added = x % 2 == 1;
        plan.noneInCompulsoryDance = cls == 2;
        plan.value = [cls](const ResultsState& r, int i) { return r.PanelSkillPoints(i, cls); };
        plan.legendTail = [cls](const ResultsState&) { return QStringLiteral(" Skill ") + QString::number(cls + 1); };
        return true;
    }
    // x = 23 reads row FirstComponentRow + 2 with the legend " PC 3". Only 21 starts a new graph,
    // so "All PCs" ends as one graph holding every component it ran.
    if (x >= 21 && x <= 25) {
        const int row = FirstComponentRow + x - 21;
        plan.added = x != 21;
        // PCs 4 and 5 give no graph in a compulsory dance; RunAllItems skips them there too.
        plan.noneInCompulsoryDance = x >= 24;
        plan.value = [row](const ResultsState& r, int i) { return r.ScoreMatrix(i, row).Mean; };
        plan.legendTail = [x](const ResultsState&) { return QStringLiteral(" PC ") + QString::number(x - 20); };
        return true;
    }
    return false;
}

TrendPlan RowSpec(int row, TrendSource source) {
    TrendPlan plan;
    plan.source = source;
    // A class box click starts a new graph, while an element-code double click adds to the one on
    // show.
    plan.added = source == TrendSource::DescrBox;
    plan.value = [row](const ResultsState& r, int i) { return r.ScoreMatrix(i, row).Mean; };
    // The lambda reads Grid.Descr when the legend is built, after the walk has finished.
    plan.legendTail = [row](const ResultsState& r) {
        return QStringLiteral("  ") + r.Grid.Descr[static_cast<std::size_t>(row)];
    };
    return plan;
}

}  // namespace

bool TrendItem(ResultsSession& session, GraphUtility& graphs, int item, const ReportWalkHooks& hooks) {
    TrendPlan plan;
    // An item MenuSpec does not know draws nothing and returns false.
    if (!MenuSpec(item, plan)) return false;
    return DrawTrend(session, graphs, plan, hooks);
}

bool RunAllItems(int index, const SharedState& s, const std::function<bool(int item)>& item) {
    bool drawn = false;
    auto run = [&](std::initializer_list<int> items) {
        // item(x) is called before the ||, so every item runs even after one has drawn; with the
        // operands swapped, the later items would be skipped.
        for (int x : items) drawn = item(x) || drawn;
    };
    switch (index) {
    // Each batch begins with an item that starts a new graph (0 or 2); the odd items after it add
    // to that graph.
    case 0: run({0, 3, 5, 7, 9, 11}); break;
    case 1: run({2, 5, 7, 9, 11}); break;
    case 2:
        run({21, 22, 23});
        // The segment checked is the one on the screen before the walks.
        if (!IsCompulsoryDance(s.SegmentRecord.EventSegment)) run({24, 25});
        break;
    default: break;
    }
    return drawn;
}

bool AllTrends(ResultsSession& session, GraphUtility& graphs, int index, const ReportWalkHooks& hooks) {
    return RunAllItems(index, session.shared(),
                       [&](int x) { return TrendItem(session, graphs, x, hooks); });
}

bool DrawClassTrend(ResultsSession& session, GraphUtility& graphs, int row, const ReportWalkHooks& hooks) {
    // Rows outside 0..GridElementRows-1 draw nothing.
    if (row < 0 || row >= GridElementRows) return false;
    return DrawTrend(session, graphs, RowSpec(row, TrendSource::ClassBox), hooks);
}

bool DrawDescrTrend(ResultsSession& session, GraphUtility& graphs, int row, const ReportWalkHooks& hooks) {
    if (row < 0 || row >= GridElementRows) return false;
    // The row is also passed as decodeRow, so it is decoded again before the walk.
    return DrawTrend(session, graphs, RowSpec(row, TrendSource::DescrBox), hooks, row);
}

void TrendItem(ROREzivodu& screen, GraphUtility& graphs, int item) {
    // The address names the ResultsSession overload, the one whose type GraphOnScreen takes; the
    // same holds for the three overloads below.
    GraphOnScreen(screen, graphs, &TrendItem, item);
}

void AllTrends(ROREzivodu& screen, GraphUtility& graphs, int index) {
    GraphOnScreen(screen, graphs, &AllTrends, index);
}

void DrawClassTrend(ROREzivodu& screen, GraphUtility& graphs, int row) {
    GraphOnScreen(screen, graphs, &DrawClassTrend, row);
}

void DrawDescrTrend(ROREzivodu& screen, GraphUtility& graphs, int row) {
    GraphOnScreen(screen, graphs, &DrawDescrTrend, row);
}

}  // namespace duv
