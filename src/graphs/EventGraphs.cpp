/*
 * Draws the event-results graphs. Each item picks the event total or one class of skill, fills the
 * graph arrays from the placed event results in order of place, sets the place axis and hands the
 * points to the error-bar helper. The menu functions run the event results first and then draw,
 * and the screen versions show the window only when a graph was drawn. The point-difference curve
 * is applied setting by setting and drawn as a new labelled graph.
 */
#include "graphs/EventGraphs.h"

#include <algorithm>

#include "analysis/PointDifference.h"
#include "graphs/GraphUtility.h"
#include "graphs/SegmentGraphs.h"
#include "graphs/TrendGraphs.h"
#include "platform/GraphControl.h"
#include "results/ROREzivodu.h"

namespace duv {

using namespace graphset;

// Indexed by item number: an even index starts a new graph, and the odd index after it adds the
// same quantity to that graph.
const char* const EventItemCaptions[EventGraphItems] = {
    "Total Points", "Total Points (O)",   "Jumps",        "Jumps (O)",          "Spins",        "Spins (O)",
    "Sequences",    "Sequences(O)",       "Skating Skills", "Skating Skills (O)", "Presentation", "Presentation (O)"};
const char* const AllEventItemCaptions[2] = {"Total and All Skills", "All Skills"};

bool DrawEventGraph(const EventResultsData& data, const QString& segmentCode, GraphUtility& g, int x) {
    if (x < 0 || x >= EventGraphItems) return false;
    ResetPlaceArrays(g);
    const int n = std::clamp<int>(data.EventResultCount, 0, MaxSkaters);
    // Items come in pairs. Items 0 and 1 give -1 (the total), items 2 and 3 give class 0, and
    // items 10 and 11 give class 4.
    const int cls = x / 2 - 1;  // -1 for the total
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const EventResultRecord& rec = data.PlacedEventResults[k];
        if (cls < 0) {
            g.GraphY[k] = rec.Total;
            g.GraphError1[k] = rec.Uncertainty;
            g.GraphError2[k] = rec.Uncertainty;
        } else {
            g.GraphY[k] = rec.SkillSum(cls);
            // The compulsory dance has no third class of skill to draw.
            if (cls == 2 && IsCompulsoryDance(segmentCode)) return false;
        }
    }
    // For a class of skill, each bar is 5 % of the value, so a sum of 40 gets a bar of 2 below and
    // 2 above.
    if (cls >= 0)
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            g.GraphError1[k] = g.GraphY[k] * 0.05f;
            g.GraphError2[k] = g.GraphError1[k];
        }

    GraphControl& graph = g.Graph1();
    const bool added = x % 2 == 1;
    // There is one label and one tick per quarter of the skaters, so 20 skaters give an interval
    // of 5.
    const double interval = n / 4.0;
    // Items 0 and 1 and every even item get the place-axis setup, and only item 0 passes style 0.
    if (x <= 1 || !added) {
        SetPointsByPlace(graph, interval, x == 0 ? 0 : 1);
    } else {
        // An added class keeps the drawing style, labels and look on show.
        graph.set(155, 1);
        graph.set(XScale, ScaleAutomatic);
        graph.set(XLabelInterval, interval);
        graph.set(XTickInterval, interval);
        graph.set(LeftTitle, QStringLiteral("Points"));
        graph.set(LeftTitleStyle, 1);
        graph.set(BottomTitle, QStringLiteral("Place"));
    }
    const QString legend = cls < 0 ? QString() : QStringLiteral(" Skill ") + QString::number(cls + 1);
    g.PlotOrAddErrorBars(added, g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, n, legend);
    // With no results, the helper still runs and says that too few results were found, and the
    // caller is told that nothing was drawn.
    return n > 0;
}

bool EventItem(ResultsSession& session, GraphUtility& graphs, EventResultsData& data, int item,
               const ReportWalkHooks& hooks) {
    if (item < 0 || item >= EventGraphItems) return false;
    // Show value 1 runs the event results with their report, so data is filled before the graph
    // reads it.
    EventResults(session, data, 1, hooks);
    return DrawEventGraph(data, session.shared().SegmentRecord.EventSegment, graphs, item);
}

bool AllEventItems(ResultsSession& session, GraphUtility& graphs, EventResultsData& data, int index,
                   const ReportWalkHooks& hooks) {
    if (index < 0 || index >= 2) return false;
    return RunAllItems(index, session.shared(), [&](int x) { return EventItem(session, graphs, data, x, hooks); });
}

void EventItem(ROREzivodu& screen, GraphUtility& graphs, int item) {
    if (item < 0 || item >= EventGraphItems) return;
    const EventResultsData& data = EventResults(screen, 1);
    if (DrawEventGraph(data, screen.session().shared().SegmentRecord.EventSegment, graphs, item))
        graphs.showGraphView();
}

void AllEventItems(ROREzivodu& screen, GraphUtility& graphs, int index) {
    if (index < 0 || index >= 2) return;
    RunAllItems(index, screen.session().shared(), [&](int x) {
        EventItem(screen, graphs, x);
        return true;
    });
}

void DrawPointDifference(GraphUtility& graphs, const PointDifferenceCurve& curve) {
    GraphControl& graph = graphs.Graph1();
    // The curve's settings reach Graph1 in their stored order, before any point is copied.
    for (const GraphSetting& setting : curve.settings) graph.set(setting.number, setting.value);
    // The copy into the graph arrays is bounded to between 0 and PointDifferenceBins points.
    const int count = std::clamp(curve.count, 0, PointDifferenceBins);
    std::copy_n(curve.GraphX.begin(), count, graphs.GraphX.begin());
    std::copy_n(curve.GraphY.begin(), count, graphs.GraphY.begin());
    graphs.PlotLabels(graphs.GraphX, graphs.GraphY, static_cast<Integer>(curve.count), curve.legend);
}

}  // namespace duv
