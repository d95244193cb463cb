#pragma once
// Analysis "Elements": every performance of one element code in the selected
// segment of every competition of the open protocol, each judge's grade, and
// after each competition the running count of attempts and the spread of the
// grades over -3..+3.

#include <QString>

namespace duv {

class AnalysisWalk;
class ROREzivodu;

inline const QString ElementPromptText = QStringLiteral("Enter Element Description");

// Runs the statistics for the code the analyst typed. A blank answer writes
// nothing and selects nothing. Otherwise each competition is selected once
// in turn (however many segment blocks name it) and every skater of it, the
// report is appended to the Message Center (and the history file while it is
// open), and the competition, segment and skater selected before are
// selected again. A grade outside -3..+3 is listed and handed to the walk's
// messages, but counted in no bin. Returns whether it ran.
bool ElementStatistics(AnalysisWalk& walk, const QString& answer);

// The Analysis menu's "Elements": asks for the code in "User Input Required",
// runs the statistics with the walk's messages through the message service,
// then shows the Message Center and redraws the screen.
void ElementStatistics(ROREzivodu& screen);

}  // namespace duv
