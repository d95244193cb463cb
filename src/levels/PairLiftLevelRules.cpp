#include "levels/PairLiftLevelRules.h"

namespace duv {

LevelLines RatePairLift(const PairLiftFeatures& f) {
    CriteriaCounts n;
    // A feature at its first step adds to Level 2, at its second to both.
    auto graded = [&](int step) {
        if (step == 1) ++n.level2;
        n.both(step == 2);
    };
    graded(f.takeoff);
    graded(f.holdChanges);
    graded(f.carry);
    switch (f.oneHandHolds) {
    case OneHandHolds::None: break;
    case OneHandHolds::OneSimple: ++n.level2; break;
    case OneHandHolds::OneDifficult: n.both(true); break;
    case OneHandHolds::TwoDifficult: n.level3 += 2; break;
    case OneHandHolds::ThreeDifficult: n.level3 += 3; break;
    }
    graded(f.landing);
    if (f.manChangesDirection) ++n.level3;
    if (f.unexpectedTakeoff) ++n.level3;
    return n.lines(3, 4, QStringLiteral("This Pair Lift is Level "));
}

}  // namespace duv
