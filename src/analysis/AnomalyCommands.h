#pragma once
// The results screen's judge-analysis commands: Analysis "Anomalies" and
// "Bias", and Tools "Set Bias". Each walks the screen's session, shows the
// messages of the walk through the platform's message service, redraws the
// screen and shows the Message Center.

#include "analysis/AnomalyTables.h"

namespace duv {

class ROREzivodu;

// What the commands keep beside one results screen.
struct JudgeAnalysis {
    AnomalyTables tables;
    BiasChoice choice;
};

void RunAnomalyReport(ROREzivodu& screen, JudgeAnalysis& analysis);
// Shows "Select Conditions" first; "Cancel" stops the command.
void RunBiasReport(ROREzivodu& screen, JudgeAnalysis& analysis);
void RunSetBias(ROREzivodu& screen, JudgeAnalysis& analysis);

}  // namespace duv
