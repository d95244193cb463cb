/*
 * Rates a step sequence by tallying its features into the level2 and level3 counters of
 * CriteriaCounts, and supplies the matching heading.
 */
#include "levels/StepLevelRules.h"

namespace duv {

LevelLines RateStep(const StepFeatures& f) {
    const bool pairs = f.event == SkatingEvent::Pairs;
    CriteriaCounts n;
    if (f.difficulty == 1) ++n.level2;
    n.both(f.difficulty == 2);
    // Direction changes depend on the event: 2 counts to level2 for pairs only, 3 goes through
    // both() for pairs but only to level2 for singles, and 4 or more goes through both() for every
    // event.
    if (f.directionChanges == 2 && pairs) ++n.level2;
    if (f.directionChanges == 3) {
        if (pairs) {
            n.both(true);
        } else {
            ++n.level2;
        }
    }
    n.both(f.directionChanges >= 4);
    if (f.speedChange == 1) ++n.level2;
    n.both(f.speedChange == 2);
    if (f.upperBody == 1) ++n.level2;
    n.both(f.upperBody == 2);
    if (f.quickTurns) ++n.level3;
    // Hold and position changes count only under pairs.
    if (pairs && f.holdAndPositionChanges) ++n.level3;
    return n.lines(3, 4, QStringLiteral("This Step Sequence is Level "));
}

QString StepTitle(SkatingEvent event) {
    return event == SkatingEvent::Singles ? QStringLiteral("Step Sequences for Singles")
                                          : QStringLiteral("Step Sequences for Pairs");
}

}  // namespace duv
