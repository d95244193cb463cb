/*
 * Draws one judge's marks for one program component across every skater of the segment. The
 * clicked grid cell gives the component row and the judge, and the marks go to the labels helper,
 * either as a new graph or as a series added to the graph on show.
 */
#include "graphs/ComponentMarkGraph.h"

#include "graphs/GraphUtility.h"
#include "graphs/ScreenGraphs.h"
#include "graphs/SegmentGraphs.h"
#include "platform/GraphControl.h"

namespace duv {

bool ComponentMarkGraph(ResultsSession& session, GraphUtility& graphs, int cell, int shift) {
    if (cell < 1 || cell > GridCells) return false;
    const int row = CellRow(cell);
    const int judge = CellJudge(cell);
    // Rows before FirstComponentRow are element rows, and a click on one draws nothing.
    if (row < FirstComponentRow) return false;
    // Only no key or Shift passes this test, and Shift makes the series an addition to the current
    // graph.
    if (shift != 0 && shift != ShiftHeld) return false;
    const SharedState& s = session.shared();
    ResetPlaceArrays(graphs);
    const int n = SegmentSkaters(s);
    for (int i = 0; i < n; ++i)
        graphs.GraphY[static_cast<std::size_t>(i)] = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)]
                                                         .Components[static_cast<std::size_t>(row - FirstComponentRow)]
                                                         .Mark[static_cast<std::size_t>(judge)];
    const QString title = QStringLiteral(" Judge %1").arg(judge + 1);
    SetPointsByPlace(graphs.Graph1(), n / 4.0, shift == ShiftHeld ? 1 : 0);
    graphs.PlotOrAddLabels(shift == ShiftHeld, graphs.GraphX, graphs.GraphY, n, title);
    return true;
}

}  // namespace duv
