// The results screen's runs of the element and program-component statistics.

#include <QLabel>

#include "analysis/ComponentAnalysis.h"
#include "analysis/ElementStatistics.h"
#include "analysis/ElementStatisticsWalk.h"
#include "results/ROREzivodu.h"
#include "startform/UserInput.h"
#include "ui/AppContext.h"

namespace duv {

// The prompt runs in its own scope and is gone before the walk starts; the answer is then read
// from the shared state's UserInputText, not from the dialog.
void ElementStatistics(ROREzivodu& screen) {
    AppContext& ctx = screen.context();
    {
        UserInput prompt(ctx.state, &screen);
        prompt.Label1->setText(ElementPromptText);
        ctx.services.modal.run(prompt);
    }
    // The hooks are held in a named local because AnalysisWalk keeps a reference to them and
    // refuses a temporary.
    const ReportWalkHooks hooks = ScreenWalkHooks(screen);
    AnalysisWalk walk(screen.session(), hooks);
    bool ran = false;
    {
        // The batch spans only the run itself; a blank answer makes ran false, so the finish step
        // is skipped.
        MessageCenterBatch batch(ctx.state);
        ran = ElementStatistics(walk, ctx.state.UserInputText);
    }
    if (ran) FinishScreenWalk(screen, true);
}

// The same order as above without a prompt, and the finish step always runs, since
// AnalyzeComponents returns nothing here.
void AnalyzeComponents(ROREzivodu& screen) {
    AppContext& ctx = screen.context();
    const ReportWalkHooks hooks = ScreenWalkHooks(screen);
    AnalysisWalk walk(screen.session(), hooks);
    {
        MessageCenterBatch batch(ctx.state);
        AnalyzeComponents(walk);
    }
    FinishScreenWalk(screen, true);
}

}  // namespace duv
