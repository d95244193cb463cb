#pragma once
// Help and hinder: colluding judges raise (help) or lower (hinder) their GoE
// grades and component marks by fixed steps, and the panel's segment total is
// recomputed to see how far it moves with the panel size and trimming method
// chosen on the results screen. The steps and the panel come from the bias
// dialog's settings in ResultsState (PanelSize, GroupSize, GoeIncrement,
// PcIncrement).

#include <QString>
#include <QStringList>

#include "analysis/AnomalyTables.h"
#include "results/ResultsSession.h"

namespace duv {

// Lowers the hindered skater's grades and marks of `judge` (0..13) by the
// increments, then raises the favoured skater's; -1 names no skater. Grades
// stay within -3..+3 and marks within 0..10; a grade outside -3..+3 (a failed
// element) is left as it is.
void ApplyBias(SharedState& s, const ResultsState& r, int favoured, int hindered, int judge);

// The panel totals of one skater with one window of judges helping and then
// hindering; the skater's whole record is saved before each change and put
// back after it. The skater must be the one selected last. The session is
// left as the hindering pass computes it, all of it with the default `last`,
// else only its panel total (for a caller that simulates again after it).
struct BiasWindow {
    Single helped = 0;
    Single hindered = 0;
};
BiasWindow SimulateWindow(ResultsSession& session, int skater, int firstJudge, const WalkMessages& show,
                          ResultsSession::Recompute last = ResultsSession::Recompute::Everything);

// The Analysis command "Bias" after its dialog: every window of every skater
// of the selected segment code in each competition (once, however many
// segment blocks name it), to the Message Center,
// then the summary. A competition without that segment is skipped. The
// competition and skater selected before are selected again at the end.
void SimulateHelpAndHinder(ResultsSession& session, const WalkMessages& show);

// "Set Bias" after its dialog: judge `biasJudge` (1..14) helps the current
// skater, the record is marked as changed and the skater is recomputed.
// Without a chosen judge nothing changes and the messages say so.
inline const QString NoJudgeSelectedText = QStringLiteral("No judge selected");
QStringList SetBias(ResultsSession& session, Integer biasJudge);

}  // namespace duv
