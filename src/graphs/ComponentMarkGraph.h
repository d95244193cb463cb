#pragma once
// The graph of one judge's marks of one program component over every skater
// of the segment, as the segment record holds them, drawn by a mouse release
// on a component cell of the grid: a new graph with no key held, a further
// series with Shift held, nothing with other keys. The element rows draw
// nothing. Returns whether the graph window is to be shown.

#include "results/ResultsSession.h"

namespace duv {

class GraphUtility;

bool ComponentMarkGraph(ResultsSession& session, GraphUtility& graphs, int cell, int shift);

}  // namespace duv
