#include "levels/LevelCalculators.h"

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

LevelOfSpin* ShowLevelOfSpin(SharedState& state, Services& services) {
    LevelOfSpin* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* candidate = qobject_cast<LevelOfSpin*>(w);
        if (candidate && &candidate->state() == &state) {
            form = candidate;
            break;
        }
    }
    if (!form) form = new LevelOfSpin(state, services);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void ShowLevelCalculator(CalculatorButton which, SharedState& state, Services& services, QWidget* parent) {
    switch (which) {
    case CalculatorButton::CalcSpins: ShowLevelOfSpin(state, services); return;
    case CalculatorButton::CalcStepSeq: {
        LevelOfStep dialog(state, parent);
        services.modal.run(dialog);
        return;
    }
    case CalculatorButton::CalcSpiralSeq: {
        LevelOfSpiral dialog(state, parent);
        services.modal.run(dialog);
        return;
    }
    case CalculatorButton::CalcPairLifts: {
        LevelOfPairLift dialog(parent);
        services.modal.run(dialog);
        return;
    }
    case CalculatorButton::CalcPairSpins: {
        LevelOfPairSpin dialog(state, services, parent);
        services.modal.run(dialog);
        return;
    }
    case CalculatorButton::CalcDeathSpirals: {
        LevelOfDeathSpiral dialog(parent);
        services.modal.run(dialog);
        return;
    }
    case CalculatorButton::CalcDanceLifts: {
        RecommendSpin dialog(state, services, parent);
        services.modal.run(dialog);
        return;
    }
    case CalculatorButton::CalcDanceSpins: {
        RecommendSpin2 dialog(state, services, parent);
        services.modal.run(dialog);
        return;
    }
    case CalculatorButton::CalcTwizzles: {
        LevelOfSpiral2 dialog(state, parent);
        services.modal.run(dialog);
        return;
    }
    }
}
