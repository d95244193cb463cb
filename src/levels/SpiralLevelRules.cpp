#include "levels/SpiralLevelRules.h"

LevelLines RateSpiral(const SpiralFeatures& f) {
    const bool pairs = f.event == SkatingEvent::Pairs;
    int l2 = 0;
    int l3 = 0;
    auto both = [&](bool holds) {
        if (holds) {
            ++l2;
            ++l3;
        }
    };
    both(f.positions == 2 && pairs);
    both(f.positions >= 3);
    if (f.difficultVariations == 1) ++l2;
    both(f.difficultVariations >= 2);
    both(f.forwardsAndBackwards);
    both(f.insideAndOutside);
    if (pairs) {
        if (f.partnerBalance == 1) ++l2;
        both(f.partnerBalance == 2);
    }
    if (f.unsupportedChangeOfEdge) ++l3;
    if (f.unsupportedPosition) ++l3;
    if (f.fullSplitPosition) ++l3;

    LevelLines lines = MakeLevelLines(l2, l3, 3, 5, QStringLiteral("This Spiral Sequence is Level "));
    if (f.program == ProgramRules::ShortProgram) {
        const bool tooFew = pairs ? f.positions <= 1 : f.positions < 3;
        if (tooFew) {
            lines.level = 1;
            lines.levelLine = QStringLiteral("This Spiral Sequence is Level 1");
            lines.level2Line = pairs ? QStringLiteral("In Short Program TWO positions REQUIRED")
                                     : QStringLiteral("In Short Program THREE positions REQUIRED");
            lines.level3Line.clear();
        }
    }
    return lines;
}

QString SpiralTitle(SkatingEvent event, ProgramRules program) {
    const bool sp = program == ProgramRules::ShortProgram;
    if (event == SkatingEvent::Singles) {
        return sp ? QStringLiteral("Spiral Sequences for Singles Short Program")
                  : QStringLiteral("Spiral Sequences for Singles Free Skating");
    }
    return sp ? QStringLiteral("Spiral Sequences for Pairs Short Program")
              : QStringLiteral("Spiral Sequences for Pairs Free Skating");
}
