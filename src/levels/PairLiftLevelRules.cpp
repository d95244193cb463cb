#include "levels/PairLiftLevelRules.h"

LevelLines RatePairLift(const PairLiftFeatures& f) {
    int l2 = 0;
    int l3 = 0;
    // A feature at its first step adds to Level 2, at its second to both.
    auto graded = [&](int step) {
        if (step == 1) ++l2;
        if (step == 2) {
            ++l2;
            ++l3;
        }
    };
    graded(f.takeoff);
    graded(f.holdChanges);
    graded(f.carry);
    switch (f.oneHandHolds) {
    case OneHandHolds::None: break;
    case OneHandHolds::OneSimple: ++l2; break;
    case OneHandHolds::OneDifficult:
        ++l2;
        ++l3;
        break;
    case OneHandHolds::TwoDifficult: l3 += 2; break;
    case OneHandHolds::ThreeDifficult: l3 += 3; break;
    }
    graded(f.landing);
    if (f.manChangesDirection) ++l3;
    if (f.unexpectedTakeoff) ++l3;
    return MakeLevelLines(l2, l3, 3, 4, QStringLiteral("This Pair Lift is Level "));
}
