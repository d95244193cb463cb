/*
 * Rates a spiral sequence by tallying its features into the level2 and level3 counters of
 * CriteriaCounts, which then build the level lines. It also supplies the heading that matches the
 * event and program. The short program check runs only after lines(), so it can override whatever
 * level the criteria gave.
 */
#include "levels/SpiralLevelRules.h"

namespace duv {

LevelLines RateSpiral(const SpiralFeatures& f) {
    const bool pairs = f.event == SkatingEvent::Pairs;
    CriteriaCounts n;
    // Two positions count only for pairs, while three or more count for every event, so the two
    // conditions never both hold.
    n.both(f.positions == 2 && pairs);
    n.both(f.positions >= 3);
    // One difficult variation adds to level2 alone; two or more go through both().
    if (f.difficultVariations == 1) ++n.level2;
    n.both(f.difficultVariations >= 2);
    n.both(f.forwardsAndBackwards);
    n.both(f.insideAndOutside);
    // Partner balance is read only under pairs, so a singles value is ignored.
    if (pairs) {
        if (f.partnerBalance == 1) ++n.level2;
        n.both(f.partnerBalance == 2);
    }
    // These three features add to level3 only.
    if (f.unsupportedChangeOfEdge) ++n.level3;
    if (f.unsupportedPosition) ++n.level3;
    if (f.fullSplitPosition) ++n.level3;

    LevelLines lines = n.lines(3, 5, QStringLiteral("This Spiral Sequence is Level "));
    if (f.program == ProgramRules::ShortProgram) {
        // Pairs need two positions and singles three. For example, singles with positions 2 drops
        // to level 1 with the requirement text, even when five criteria were met.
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

}  // namespace duv
