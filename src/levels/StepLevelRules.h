#pragma once
// The level of a step sequence from its features, under singles or pairs
// rules.

#include <QString>

#include "levels/LevelText.h"

namespace duv {

struct StepFeatures {
    int difficulty = 0;        // 0 basic, 1 variety, 2 complex
    int directionChanges = 1;  // 1 for "1 or less", 2, 3, or 4 for "4 or more"
    int speedChange = 0;       // 0 none, 1 some, 2 quick
    int upperBody = 0;         // 0 none or little, 1 modest, 2 full
    bool quickTurns = false;
    bool holdAndPositionChanges = false;  // read under Pairs only
    SkatingEvent event = SkatingEvent::Singles;
};

// Level 2 needs 3 criteria and Level 3 needs 4.
LevelLines RateStep(const StepFeatures& f);

// "Step Sequences for Singles" or "Step Sequences for Pairs".
QString StepTitle(SkatingEvent event);

}  // namespace duv
