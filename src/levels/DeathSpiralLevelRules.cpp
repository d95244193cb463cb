/*
 * Rates a death spiral by counting the features it meets into CriteriaCounts and turning the
 * counts into level lines, with a Level 3 need that depends on the program. The title names the
 * program.
 */
#include "levels/DeathSpiralLevelRules.h"

namespace duv {

LevelLines RateDeathSpiral(const DeathSpiralFeatures& f) {
    CriteriaCounts n;
    for (bool holds : {f.difficultEntry, f.difficultExit, f.difficultHandhold, f.changeOfPosition,
                       f.bothDirections}) {
        n.both(holds);
    }
    // The man's variation raises only the Level 3 count, after the shared criteria.
    if (f.manVariation) ++n.level3;
    const int req3 = f.program == ProgramRules::ShortProgram ? 2 : 3;
    return n.lines(1, req3, QStringLiteral("This Death Spiral is Level "));
}

QString DeathSpiralTitle(ProgramRules program) {
    return program == ProgramRules::ShortProgram ? QStringLiteral("Death Spirals (Short Program)")
                                                 : QStringLiteral("Death Spirals (Free Skating)");
}

}  // namespace duv
