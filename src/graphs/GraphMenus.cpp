#include "graphs/GraphMenus.h"

#include <QAction>
#include <QMenu>

#include "results/ROREzivodu.h"

namespace duv {

void AttachGraphs(ROREzivodu& screen) {
    [[maybe_unused]] ROREzivodu* s = &screen;

    // Graph > Segment, the grid's click graphs, "Bivariate" and the
    // component-cell graph.

    // Graph > Event, Graph > Skater, Analysis "Skater" and "ByTheNumbers",
    // and the point-difference curve.
}

}  // namespace duv
