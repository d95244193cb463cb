/*
 * Opens the level calculators from the start form's buttons. The solo spin calculator is found
 * among the top-level windows by its SharedState and shown modeless. Every other calculator is
 * built as a local dialog and run through services.modal, so it is destroyed when
 * ShowLevelCalculator returns.
 */
#include "levels/LevelCalculators.h"

#include <utility>

#include <QApplication>

#include "levels/LevelOfDeathSpiral.h"
#include "levels/LevelOfPairLift.h"
#include "levels/LevelOfPairSpin.h"
#include "levels/LevelOfSpin.h"
#include "levels/LevelOfSpiral.h"
#include "levels/LevelOfSpiral2.h"
#include "levels/LevelOfStep.h"
#include "levels/RecommendSpin.h"
#include "platform/Services.h"

namespace duv {

namespace {

// Loads a calculator dialog and runs it modal; it is unloaded when it closes.
template <class Dialog, class... Args>
void RunCalculator(Services& services, Args&&... args) {
    // A local dialog: it is destroyed when the modal run returns, so nothing outlives the call.
    Dialog dialog(std::forward<Args>(args)...);
    services.modal.run(dialog);
}

}  // namespace

LevelOfSpin* ShowLevelOfSpin(SharedState& state, Services& services) {
    LevelOfSpin* form = nullptr;
    // One solo spin calculator per SharedState: a window whose state() is this very object is
    // reused instead of a second being built.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* candidate = qobject_cast<LevelOfSpin*>(w);
        if (candidate && &candidate->state() == &state) {
            form = candidate;
            break;
        }
    }
    // Built without a parent, so closing the form that opened it does not take it along.
    if (!form) form = new LevelOfSpin(state, services);
    form->show();
    // raise and activateWindow bring a window that is already open to the front and give it focus.
    form->raise();
    form->activateWindow();
    return form;
}

void ShowLevelCalculator(CalculatorButton which, SharedState& state, Services& services, QWidget* parent) {
    switch (which) {
    case CalculatorButton::CalcSpins: ShowLevelOfSpin(state, services); return;
    case CalculatorButton::CalcStepSeq: RunCalculator<LevelOfStep>(services, state, parent); return;
    case CalculatorButton::CalcSpiralSeq: RunCalculator<LevelOfSpiral>(services, state, parent); return;
    // The pair lift and death spiral calculators are built without the shared state.
    case CalculatorButton::CalcPairLifts: RunCalculator<LevelOfPairLift>(services, parent); return;
    case CalculatorButton::CalcPairSpins: RunCalculator<LevelOfPairSpin>(services, state, services, parent); return;
    case CalculatorButton::CalcDeathSpirals: RunCalculator<LevelOfDeathSpiral>(services, parent); return;
    case CalculatorButton::CalcDanceLifts: RunCalculator<RecommendSpin>(services, state, services, parent); return;
    case CalculatorButton::CalcDanceSpins: RunCalculator<RecommendSpin2>(services, state, services, parent); return;
    case CalculatorButton::CalcTwizzles: RunCalculator<LevelOfSpiral2>(services, state, parent); return;
    }
}

}  // namespace duv
