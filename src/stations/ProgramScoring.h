#pragma once
// Scoring of the current skater's program, without widgets: the practice
// station's program statistics (CalcPoints) and the running element total
// every station shows below its element rows.
//
// The two differ on purpose:
//   CalcPoints        counts invalid elements, gives the second-half bonus
//                     (x 1.1) to the jump kinds alone, from the rows' "T"
//                     boxes, and takes the stored points of every other kind;
//   running total     leaves invalid elements out, gives the bonus to every
//                     element whose stored SecondHalf flag is set, and passes
//                     every raised base through RoundForLevel.
// Neither includes deductions. Every sum is a Single.

#include <array>

#include <QString>

#include "model/SharedState.h"

namespace duv {

// The category a kind word counts in (exact, case-sensitive words).
enum class ScoringCategory {
    None,  // an empty or unknown kind: the slot is skipped
    Jumps,
    Spins,
    Sequences,
    Lifts,
    Throws,
    DeathSpirals,
    Twizzles,
};
ScoringCategory CategoryOf(const QString& kind);

// The ticked state of the rows' "T" boxes, row 0..16.
using SecondHalfBoxes = std::array<bool, ElementRows>;

// Recomputes the program statistics of CurrentSkater from its content slots
// 0..16 and 20..24 into PointsFromJumps .. PotentialMaxTotal and ActualTotal.
// Changes nothing else.
void CalcPoints(SharedState& s, const SecondHalfBoxes& tBoxes);

// What one element row adds to a running element total: nothing when flagged
// invalid, else its base (x 1.1 when flagged second half, rounded as the
// level rounds) plus its GoE value.
Single RunningPoints(const SharedState& s, const ContentRecord& slot);

// Recomputes ElementTotal, the running element total of CurrentSkater, and
// returns it.
Single RunningElementTotal(SharedState& s);

// The running total as Text4 shows it ("0.00").
QString RunningTotalText(Single total);

}  // namespace duv
