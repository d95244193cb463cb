#pragma once
// The performance trend file of the practice station: every "Save Trend"
// appends the current skater's program, as this station scored it, as one
// protocol block (one skater, one judge, place and totals 0), so the results
// screen opens the file like a protocol and shows each save as a competition
// of its own. Pairs and dance blocks carry the partner columns the protocol
// readers expect of those segments.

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
// same files the protocol writer refuses. Sets LastError (0 after a save).
ProtocolWriteResult AppendTrend(SharedState& s, const QString& path, const QString& competitionName,
                                const Clock& clock);

}  // namespace duv
