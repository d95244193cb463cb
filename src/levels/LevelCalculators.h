#pragma once

class QWidget;

namespace duv {

// How the start form shows the level calculators: one call per calculator
// button. "Spins" shows the solo spin calculator modeless (shown again, not
// reloaded, while it is open); every other button shows its calculator modal
// through the modal runner and returns when it has closed. Nothing is handed
// back.

class LevelOfSpin;
struct Services;
struct SharedState;

// The start form's calculator buttons.
enum class CalculatorButton {
    CalcSpins,         // "Spins": LevelOfSpin, modeless
    CalcStepSeq,       // "Step Seq.": LevelOfStep
    CalcSpiralSeq,     // "Spiral Seq.": LevelOfSpiral
    CalcPairLifts,     // "Pair Lifts": LevelOfPairLift
    CalcPairSpins,     // "Pair Spins": LevelOfPairSpin
    CalcDeathSpirals,  // "Death Spirals": LevelOfDeathSpiral
    CalcDanceLifts,    // "Dance Lifts": RecommendSpin
    CalcDanceSpins,    // "Dance Spins": RecommendSpin2
    CalcTwizzles,      // "Twizzles": LevelOfSpiral2
};

// parent only owns the modal dialogs while they are shown; the modeless solo
// spin calculator never has a parent, so it outlives the form that opened it.
void ShowLevelCalculator(CalculatorButton which, SharedState& state, Services& services,
                         QWidget* parent = nullptr);

// The modeless solo spin calculator of this state: the open one, shown and
// raised, or a new one loaded and shown. It deletes itself when closed.
LevelOfSpin* ShowLevelOfSpin(SharedState& state, Services& services);

}  // namespace duv
