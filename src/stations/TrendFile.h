#pragma once
// The performance trend file of the practice station: every "Save Trend"
// appends the current skater's program, as this station scored it, as one
// block in the protocol grammar (one skater, one judge, place, totals and
// deductions 0, the station's own grade and values), so the results screen
// opens the file like a protocol and shows each save as a competition of its
// own. Block, TAB between fields, CR LF after each line:
//
//   Competition  name  yyyy-mm-dd  (empty last field)
//   Segment  code  1  max elements "00"  1  1  [dance, compulsory dance only]
//   0  first word of the name  rest of "name,club"  [partner's two fields,
//      pairs and dance]  club ("XXX" when blank)  0.00  0.00  0.00  0.00
//   per element row with a code, numbered 1, 2, ..: n  code  base "0.0"
//      ["x": a jump in the second half, base x 1.1 rounded for the level]
//      GoE value "0.00"  grade  score "0.00"
//   (empty)  0.00  0.00
//   per component M1A .. M2C (M2C not in a compulsory dance):
//      (empty)  weight "0.00"  mark "0.00"  mark "0.00"
//   (empty)  0.00
//   (empty)  0.00  0.00  0.00  0.00
//   (empty)  0.00  0.00  0.00

#include <QString>
#include <QStringList>

#include "model/ProtocolWriter.h"
#include "model/SharedState.h"

namespace duv {

class Clock;

// "Performance Trend File": proposes a new file "Trend" yyyymmdd_hhmmss
// ".txt" in the program folder that replaces no existing file; the user may
// pick an existing trend file instead to add the block to it.
ProtocolFileDialog TrendSaveDialog(const QString& programFolder, const Clock& clock);

// The prompt's preset and the name used when the answer is empty or blank:
// the time as "hh:mm", a blank and the date.
QString TrendDefaultCompetitionName(const Clock& clock);

// Appends CurrentSkater's block to the file at path in one write: the whole
// block or nothing, the file's former bytes kept on a failure. Refuses the
// same files the protocol writer refuses. An empty or blank competition name
// is the time and date of the save; a compulsory dance carries SelectedDance.
// Sets LastError (0 after a save).
ProtocolWriteResult AppendTrend(SharedState& s, const QString& path, const QString& competitionName,
                                const Clock& clock);

}  // namespace duv
