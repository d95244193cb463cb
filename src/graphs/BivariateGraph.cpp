/*
 * Sets the first graph control to markers, then for each judge of the loaded segment refills the
 * shared GraphX and GraphY buffers with the skater's index plus 1 and that judge's first-component
 * mark less second-component mark, and passes them to PlotOrAddLabels.
 */
#include "graphs/BivariateGraph.h"

#include "graphs/GraphUtility.h"
#include "graphs/SegmentGraphs.h"
#include "platform/GraphControl.h"

namespace duv {

using namespace graphset;

bool GraphBivariate(ResultsSession& session, GraphUtility& graphs) {
    GraphControl& c = graphs.Graph1();
    c.set(DrawStyle, StyleMarkers);
    c.set(63, 0);
    c.set(155, 0);
    const SharedState& s = session.shared();
    const int judges = SegmentJudges(s);
    const int n = SegmentSkaters(s);
    for (int j = 0; j < judges; ++j) {
        const auto judge = static_cast<std::size_t>(j);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const SkaterRecord& skater = s.SegmentRecord.Skaters[k];
            graphs.GraphX[k] = static_cast<Single>(i + 1);
            graphs.GraphY[k] = skater.Components[0].Mark[judge] - skater.Components[1].Mark[judge];
        }
        SetAutomaticAxes(c, 10, QStringLiteral("PC 1 - PC 2"), QStringLiteral("Place"));
        c.set(155, 0);
        const QString legend = QStringLiteral("Judge %1").arg(j + 1);
        // The flag is false only for the first judge, so later judges add their series to the
        // graph that pass started.
        graphs.PlotOrAddLabels(j > 0, graphs.GraphX, graphs.GraphY, n, legend);
    }
    return judges > 0;
}

}  // namespace duv
