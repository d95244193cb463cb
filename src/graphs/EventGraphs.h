#pragma once
// Graph > Event: the combined result of the selected competition's event,
// skater by skater in the order of the event places: the event total with the
// event's uncertainty as error bars, or one class of skill summed over the
// segments with bars of 5 % of the value. Even items start a new graph, odd
// items ("(O)") add their series to the graph on show.

#include "analysis/EventResults.h"

namespace duv {

class GraphUtility;
class ROREzivodu;

constexpr int EventGraphItems = 12;  // mnuEventItem 0..11

// Draws item 0..11 from a finished run of the event results; `segmentCode` is
// the code of the segment on the screen. Returns whether a graph was drawn.
bool DrawEventGraph(const EventResultsData& data, const QString& segmentCode, GraphUtility& graphs, int item);

// The item as the menu runs it: the event results with their report (show 1),
// then the graph.
bool EventItem(ResultsSession& session, GraphUtility& graphs, EventResultsData& data, int item,
               const ReportWalkHooks& hooks = {});
// "Total and All Skills" (0) and "All Skills" (1): their items one after the other.
bool AllEventItems(ResultsSession& session, GraphUtility& graphs, EventResultsData& data, int index,
                   const ReportWalkHooks& hooks = {});

// On the results screen: the screen's run of the event results (the report
// in the Message Center), the graph, and the graph window shown after a graph.
void EventItem(ROREzivodu& screen, GraphUtility& graphs, int item);
void AllEventItems(ROREzivodu& screen, GraphUtility& graphs, int index);

// The captions of Graph > Event, items 0..11, and of its batch items 0..1.
extern const char* const EventItemCaptions[EventGraphItems];
extern const char* const AllEventItemCaptions[2];

// The point-difference study's curve: its settings in order, its points in
// GraphX and GraphY, one new graph drawn with the labels helper.
struct PointDifferenceCurve;
void DrawPointDifference(GraphUtility& graphs, const PointDifferenceCurve& curve);

}  // namespace duv
