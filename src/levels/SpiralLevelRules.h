#pragma once
// The level of a spiral sequence from its features, under singles or pairs
// and short or long program rules.

#include <QString>

#include "levels/LevelText.h"

namespace duv {

struct SpiralFeatures {
    int positions = 1;              // 1, 2, or 3 for "3 or more"
    int difficultVariations = 0;    // 0, 1, or 2 for "2 or more"
    bool forwardsAndBackwards = false;
    bool insideAndOutside = false;
    int partnerBalance = 0;         // 0 none, 1 some, 2 complete (read under Pairs only)
    bool unsupportedChangeOfEdge = false;
    bool unsupportedPosition = false;
    bool fullSplitPosition = false;
    SkatingEvent event = SkatingEvent::Singles;
    ProgramRules program = ProgramRules::LongProgram;
};

// Level 2 needs 3 criteria and Level 3 needs 5, for both events and programs.
// In the short program too few positions give level 1 with the requirement
// in the Level 2 line and an empty Level 3 line.
LevelLines RateSpiral(const SpiralFeatures& f);

// "Spiral Sequences for Singles Short Program" and its three siblings.
QString SpiralTitle(SkatingEvent event, ProgramRules program);

}  // namespace duv
