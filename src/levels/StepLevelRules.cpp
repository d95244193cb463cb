#include "levels/StepLevelRules.h"

LevelLines RateStep(const StepFeatures& f) {
    const bool pairs = f.event == SkatingEvent::Pairs;
    int l2 = 0;
    int l3 = 0;
    auto both = [&](bool holds) {
        if (holds) {
            ++l2;
            ++l3;
        }
    };
    if (f.difficulty == 1) ++l2;
    both(f.difficulty == 2);
    if (f.directionChanges == 2 && pairs) ++l2;
    if (f.directionChanges == 3) {
        if (pairs) {
            both(true);
        } else {
            ++l2;
        }
    }
    both(f.directionChanges >= 4);
    if (f.speedChange == 1) ++l2;
    both(f.speedChange == 2);
    if (f.upperBody == 1) ++l2;
    both(f.upperBody == 2);
    if (f.quickTurns) ++l3;
    if (pairs && f.holdAndPositionChanges) ++l3;
    return MakeLevelLines(l2, l3, 3, 4, QStringLiteral("This Step Sequence is Level "));
}

QString StepTitle(SkatingEvent event) {
    return event == SkatingEvent::Singles ? QStringLiteral("Step Sequences for Singles")
                                          : QStringLiteral("Step Sequences for Pairs");
}
