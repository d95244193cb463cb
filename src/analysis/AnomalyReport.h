#pragma once
// The Analysis command "Anomalies": for every segment code of the selected
// competition, every judge rated by anomalies (GoE and component marks away
// from the panel's mode, totals and skill points more than 7.5 % away from the
// panel's) and by systematic bias, then a summary of the ratings. Written to
// the Message Center and, while the history file is open, as HTML headings
// and tables.

#include "analysis/AnomalyTables.h"
#include "results/ResultsSession.h"

namespace duv {

// Walks the segment codes and their skaters through the session, leaving the
// last segment code and its last skater selected. `show` receives the
// messages of each selection as it happens.
void AnalyzeAnomalies(ResultsSession& session, AnomalyTables& t, const WalkMessages& show);

// A share as a percentage with one decimal ("7.5%", "-2.0%").
QString PercentText(Single share);

}  // namespace duv
