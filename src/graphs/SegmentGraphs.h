#pragma once
// Graph > Segment: one value per skater of the loaded segment against the
// skater's place in the segment: the total points with the spread of the
// judges' totals, the points of a class of skill or of a program component,
// each with error bars. Even items 0..10 start a new graph, the odd item
// after each adds the same series to the graph on show; 21..25 (components
// 1..5) are run only by "All PCs".
//
// Each handler first recomputes every skater of the skater list (the list
// ends on its last entry) and returns whether the graph window is to be shown.

#include "analysis/SegmentReportWalk.h"
#include "model/TextHelpers.h"

namespace duv {

class GraphControl;
class GraphUtility;

// The captions of Graph > Segment, items 0..11, and of its batch items 0..2.
extern const char* const SegmentItemCaptions[12];
extern const char* const AllSegmentItemCaptions[3];

// The Click handler of mnuSegmentItem(index).
bool SegmentItem(ResultsSession& session, GraphUtility& graphs, int index, const ReportWalkHooks& hooks = {});
// The Click handler of mnuAllSegmentItems(index): "Total and All Skills" (0),
// "All Skills" (1), "All PCs" (2).
bool AllSegmentItems(ResultsSession& session, GraphUtility& graphs, int index, const ReportWalkHooks& hooks = {});

// The same on the results screen: the walk's messages through the message
// service, the screen redrawn, the graph window shown when it is to be.
void SegmentItem(ROREzivodu& screen, GraphUtility& graphs, int index);
void AllSegmentItems(ROREzivodu& screen, GraphUtility& graphs, int index);

// What the graphs of points by place share: selects every entry of the
// skater list in turn, from the first to the last.
void RecomputeEverySkater(ResultsSession& session, const ReportWalkHooks& hooks);
// X values 1..41 and Y values 0 at indexes 0..40.
void ResetPlaceArrays(GraphUtility& graphs);
// The titles of a graph: `left` (upright) and `bottom`.
void SetTitles(GraphControl& graph, const QString& left, const QString& bottom);
// No point labels, the automatic X scale with a label and a tick every
// `interval` points, and the titles.
void SetAutomaticAxes(GraphControl& graph, double interval, const QString& left, const QString& bottom);
// The settings of a graph of points by place: bars, no point labels,
// automatic X scale, a label and a tick every `interval` points, "Points" at
// the left and "Place" at the bottom; `overlay` is setting 155.
void SetPointsByPlace(GraphControl& graph, double interval, int overlay);
// SegmentRecord.NumSkaters and NumJudges within what the tables hold.
int SegmentSkaters(const SharedState& s);
int SegmentJudges(const SharedState& s);

}  // namespace duv
