/*
 * Runs the judge-analysis commands of a results screen over its session. Each routes the walk's
 * messages to the screen's showMessages and then redraws the screen. The two Analysis reports also
 * open the Message Center, while "Set Bias" passes SetBias's result to refresh. Bias and Set Bias
 * first run the conditions dialog modally and stop when it is cancelled.
 */
#include "analysis/AnomalyCommands.h"

#include "analysis/AnomalyReport.h"
#include "analysis/BiasSimulation.h"
#include "analysis/Cabal.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

// The callable captures the screen by reference, so it must not outlive the screen.
WalkMessages MessageBoxes(ROREzivodu& screen) {
    return [&screen](const QStringList& messages) { screen.showMessages(messages); };
}

// Shows the dialog; false when it was left with "Cancel".
bool ChooseConditions(ROREzivodu& screen, JudgeAnalysis& analysis) {
    Cabal dialog(screen.results(), analysis.choice, &screen);
    screen.context().services.modal.run(dialog);
    return !IsSet(analysis.choice.CabalCancelled);
}

void ShowMessageCenter(ROREzivodu& screen) { screen.context().showMessageCenter(); }

}  // namespace

void RunAnomalyReport(ROREzivodu& screen, JudgeAnalysis& analysis) {
    AnalyzeAnomalies(screen.session(), analysis.tables, MessageBoxes(screen));
    screen.refresh();
    ShowMessageCenter(screen);
}

void RunBiasReport(ROREzivodu& screen, JudgeAnalysis& analysis) {
    if (!ChooseConditions(screen, analysis)) return;
    SimulateHelpAndHinder(screen.session(), MessageBoxes(screen));
    screen.refresh();
    ShowMessageCenter(screen);
}

void RunSetBias(ROREzivodu& screen, JudgeAnalysis& analysis) {
    if (!ChooseConditions(screen, analysis)) return;
    screen.refresh(SetBias(screen.session(), analysis.choice.BiasJudge));
}

}  // namespace duv
