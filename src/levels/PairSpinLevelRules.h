#pragma once
// The level of a pair spin from its description. Tokens: "back" (backward
// entry); "cof", "cofl", "cofm" (change of foot by both, by the lady, by the
// man); "cod" (change of direction, a change of foot by both); positions of
// two letters from "U", "S", "C" (lady's, then man's) followed by nothing,
// "*" (one partner in a difficult variation) or "**" (both partners).

#include <QString>

#include "levels/LevelText.h"

namespace duv {

struct PairSpinCounts {
    int LadyPositionChanges = 0;
    int ManPositionChanges = 0;
    int LadyFootChanges = 0;
    int ManFootChanges = 0;
    int DirectionChanges = 0;
    int OnePartnerVariations = 0;
    int BothSameVariations = 0;
    int BothDifferentVariations = 0;
    QString LastLadyLetter;
    QString LastManLetter;
    bool FootChangeSeen = false;  // "cof", "cofl" or "cofm"; never "cod"
    int PositionsAfterFootChange = 0;
    bool BackwardEntry = false;
};

PairSpinCounts ReadPairSpin(const QString& description);

struct PairSpinChecks {
    bool balancedDifficulty = false;  // Check1, read for a pair spin
    bool balanceOfPartners = false;   // Check2, read for a combination
};

struct PairSpinRating {
    // False for an empty description: nothing is shown at all.
    bool reportWritten = false;
    QString report;  // each line ending in CR LF
    // False for the description ".back." alone: the result lines stay.
    bool resultWritten = false;
    bool combination = false;
    bool requirementsNotMet = false;
    QString classLine;
    LevelLines lines;  // levelLine already carries the requirements warning
    PairSpinCounts counts;
};

PairSpinRating RatePairSpin(const QString& description, const PairSpinChecks& checks);

// The guard of the transition buttons: a change of foot or direction needs
// something before it other than the entry.
bool PairSpinTransitionAllowed(const QString& description);

}  // namespace duv
