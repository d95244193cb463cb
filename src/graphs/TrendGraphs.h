#pragma once
// Trend graphs: one skater's results in one segment across every competition
// of the open protocol file, a point per competition in which the skater's
// name stands in the skater list, each point labelled with the competition's
// name. Graph > Skater draws the total, a class of skill or (through
// "All PCs") a program component; a click on a grid row's class box draws
// that row's panel score, a double click on its element code adds it.
//
// The walks drive the results session as the analyst would and select the
// competition, segment and skater of before again at the end. Each handler
// returns whether the graph window is to be shown.

#include <functional>

#include "analysis/SegmentReportWalk.h"

namespace duv {

class GraphUtility;
class ROREzivodu;

// The captions of Graph > Skater, items 0..11, and of its batch items 0..2.
constexpr int TrendMenuItems = 12;
extern const char* const TrendItemCaptions[TrendMenuItems];
extern const char* const AllTrendCaptions[3];

// The batch items of the Graph menus: "Total and All Skills" (0) runs items
// 0, 3, 5, 7, 9 and 11, "All Skills" (1) items 2, 5, 7, 9 and 11, "All PCs"
// (2) items 21, 22 and 23, then 24 and 25 unless the segment on the screen is
// the compulsory dance. Returns whether any item drew a graph.
bool RunAllItems(int index, const SharedState& s, const std::function<bool(int item)>& item);

// Graph > Skater items 0..11 (total and the five classes, new or added) and
// the "All PCs" items 21..25.
bool TrendItem(ResultsSession& session, GraphUtility& graphs, int item, const ReportWalkHooks& hooks = {});
// Graph > Skater "Total and All Skills" (0), "All Skills" (1), "All PCs" (2).
bool AllTrends(ResultsSession& session, GraphUtility& graphs, int index, const ReportWalkHooks& hooks = {});

// A click on the class box of grid row 0..14: a new graph of the row's panel
// score over the competitions.
bool DrawClassTrend(ResultsSession& session, GraphUtility& graphs, int row, const ReportWalkHooks& hooks = {});
// A double click on the element code of grid row 0..14: the row decoded
// again, and its panel score over the competitions added to the graph on show.
bool DrawDescrTrend(ResultsSession& session, GraphUtility& graphs, int row, const ReportWalkHooks& hooks = {});

// The same on the results screen: the hourglass while the walk runs, the
// walk's messages through the message service, the screen redrawn, and the
// graph window shown when a graph was drawn.
void TrendItem(ROREzivodu& screen, GraphUtility& graphs, int item);
void AllTrends(ROREzivodu& screen, GraphUtility& graphs, int index);
void DrawClassTrend(ROREzivodu& screen, GraphUtility& graphs, int row);
void DrawDescrTrend(ROREzivodu& screen, GraphUtility& graphs, int row);

}  // namespace duv
