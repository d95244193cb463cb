#pragma once
// The level of a pair lift from its features (one rule set).

#include "levels/LevelText.h"

namespace duv {

enum class OneHandHolds { None, OneSimple, OneDifficult, TwoDifficult, ThreeDifficult };

struct PairLiftFeatures {
    int takeoff = 0;      // 0 basic, 1 variation, 2 difficult
    int holdChanges = 0;  // 0 none, 1, or 2 for "2 or more"
    int carry = 0;        // 0 none, 1 simple, 2 difficult
    OneHandHolds oneHandHolds = OneHandHolds::None;
    int landing = 0;      // 0 basic, 1 variation, 2 difficult
    bool manChangesDirection = false;
    bool unexpectedTakeoff = false;
};

// Level 2 needs 3 criteria and Level 3 needs 4. Two or three difficult one
// hand holds add 2 or 3 to the Level 3 count and nothing to the Level 2 count.
LevelLines RatePairLift(const PairLiftFeatures& f);

}  // namespace duv
