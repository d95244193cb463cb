#pragma once
// The level of a death spiral from its features, under short or long
// program rules.

#include <QString>

#include "levels/LevelText.h"

namespace duv {

struct DeathSpiralFeatures {
    bool difficultEntry = false;
    bool difficultExit = false;
    bool difficultHandhold = false;
    bool changeOfPosition = false;
    bool bothDirections = false;
    bool manVariation = false;  // adds to the Level 3 count only
    ProgramRules program = ProgramRules::LongProgram;
};

// Level 2 needs 1 criterion; Level 3 needs 2 in the short program and 3 in the
// long program.
LevelLines RateDeathSpiral(const DeathSpiralFeatures& f);

// "Death Spirals (Short Program)" or "Death Spirals (Free Skating)".
QString DeathSpiralTitle(ProgramRules program);

}  // namespace duv
