#include "levels/DeathSpiralLevelRules.h"

LevelLines RateDeathSpiral(const DeathSpiralFeatures& f) {
    int l2 = 0;
    int l3 = 0;
    for (bool holds : {f.difficultEntry, f.difficultExit, f.difficultHandhold, f.changeOfPosition,
                       f.bothDirections}) {
        if (holds) {
            ++l2;
            ++l3;
        }
    }
    if (f.manVariation) ++l3;
    const int req3 = f.program == ProgramRules::ShortProgram ? 2 : 3;
    return MakeLevelLines(l2, l3, 1, req3, QStringLiteral("This Death Spiral is Level "));
}

QString DeathSpiralTitle(ProgramRules program) {
    return program == ProgramRules::ShortProgram ? QStringLiteral("Death Spirals (Short Program)")
                                                 : QStringLiteral("Death Spirals (Free Skating)");
}
