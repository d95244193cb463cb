#pragma once
// Analysis "ByTheNumbers": every report and graph of the selected competition,
// segment by segment. The first segment of each discipline gets its segment
// report and starts the discipline's total-points graph (its picture
// "Draw$ " and the segment code, titled with the competition and the
// discipline); the last segment of each discipline adds its report, the
// event results and the segment and event totals to that graph. The judges'
// anomalies close the run. A segment the competition lacks is skipped, and
// one notice at the end names every segment that was not found.

#include <QStringList>

#include "analysis/SegmentReportWalk.h"

namespace duv {

class GraphUtility;
class ROREzivodu;
struct AnomalyTables;
struct EventResultsData;

// The notice of the segments the run did not find ("LSP, PSP").
QString SegmentsNotFoundText(const QStringList& codes);

struct ByTheNumbersOutcome {
    QStringList notFound;  // segment codes, in list order
    bool drawn = false;    // some graph was drawn
};

// The run over the session. The walks' own "Event Segment Not Found" messages
// are gathered into the one notice given through `hooks` at the end (unless a
// gatherer of notices is installed on the session, which names them); their
// other messages go through `hooks` as they come.
ByTheNumbersOutcome ByTheNumbers(ResultsSession& session, GraphUtility& graphs, EventResultsData& data,
                                 AnomalyTables& anomalies, const ReportWalkHooks& hooks = {});

// The results screen's item: the Message Center shown minimised while the
// run goes, maximised at the end; the graph window shown after a graph.
ByTheNumbersOutcome ByTheNumbers(ROREzivodu& screen, GraphUtility& graphs);

}  // namespace duv
