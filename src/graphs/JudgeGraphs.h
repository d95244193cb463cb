#pragma once
// The judge graphs of the results grid. A click on a row's mean box (QualAve)
// draws a new graph of how the judges marked the row: a histogram of their
// grades (element rows 0..14) or marks (component rows 15..19), or their
// totals (20 element totals, 21 component totals, 22 judge totals); a click
// on the row's sigma box (QualSigma) adds the same values as further series.
// A mouse release on a judge's total box graphs that judge's totals over
// every skater of the segment.
//
// The row graphs read the skater on show and the grid's boxes; each handler
// returns whether the graph window is to be shown.

#include "analysis/SegmentReportWalk.h"

namespace duv {

class GraphUtility;

bool QualAveGraph(ResultsSession& session, GraphUtility& graphs, int row);
bool QualSigmaGraph(ResultsSession& session, GraphUtility& graphs, int row);

// Judge total box 1..14 with the shift state (ShiftState): no key held draws
// the judge's totals and their differences from the panel totals as a new
// graph; Shift adds the totals to the graph on show; any other keys, or the
// box of a judge beyond the segment's judges, draw nothing. The skater list
// is walked in every case and ends on its last entry.
bool JudgeTotalGraph(ResultsSession& session, GraphUtility& graphs, int box, int shift,
                     const ReportWalkHooks& hooks = {});

}  // namespace duv
