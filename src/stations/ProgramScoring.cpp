/*
 * Computes the current skater's program scores from the content slots of the shared state.
 * CalcPoints resets and refills the per-category sums, the component points, the potential maxima
 * and minima, and the actual total; CategoryOf and PointsOf decide which sum each element row
 * feeds. RunningElementTotal rebuilds ElementTotal from RunningPoints per row. Both begin by
 * zeroing their outputs and stop there when CurrentSkater is out of range.
 */
#include "stations/ProgramScoring.h"

#include "model/ElementValues.h"
#include "model/Numbers.h"

namespace duv {

namespace {

// The component slots (from FirstComponentSlot): 20, 21 technical (M1A,
// M1B), 22..24 presentation (M2A, M2B, M2C).
constexpr int FirstPresentationSlot = 22;
constexpr int LastComponentSlot = 24;

// The base raised by the second-half factor (1.1 when raised, else 1.0),
// taken as a Single and then rounded as the level rounds.
Single RaisedBase(const SharedState& s, Single base, bool raised) {
    // The product is taken in double and narrowed to Single before rounding: a base of 4.0, when
    // raised, becomes 4.4 before RoundForLevel.
    const double factor = raised ? 1.1 : 1.0;
    const auto product = static_cast<Single>(static_cast<double>(base) * factor);
    return RoundForLevel(s, product);
}

Single* PointsOf(SharedState& s, ScoringCategory category, const ContentRecord& slot) {
    switch (category) {
    case ScoringCategory::Jumps:
        // A jump row with either its Combination or its Sequence flag set counts under jump
        // combinations; otherwise it counts under jumps.
        return IsSet(slot.Combination) || IsSet(slot.Sequence) ? &s.PointsFromJumpCombinations
                                                                : &s.PointsFromJumps;
    case ScoringCategory::Spins:
        return &s.PointsFromSpins;
    case ScoringCategory::Sequences:
        return &s.PointsFromSequences;
    case ScoringCategory::Lifts:
        return &s.PointsFromLifts;
    case ScoringCategory::Throws:
        return &s.PointsFromThrows;
    case ScoringCategory::DeathSpirals:
        return &s.PointsFromDeathSpirals;
    case ScoringCategory::Twizzles:
        return &s.PointsFromTwizzles;
    // None gives nullptr, which CalcPoints uses to skip the row.
    case ScoringCategory::None:
        break;
    }
    return nullptr;
}

bool ValidSkater(const SharedState& s) {
    return s.CurrentSkater >= 0 && s.CurrentSkater < MaxSkaters;
}

}  // namespace

ScoringCategory CategoryOf(const QString& kind) {
    static const struct {
        const char* word;
        ScoringCategory category;
    } words[] = {
        {"CM", ScoringCategory::Jumps},        {"JUMP", ScoringCategory::Jumps},
        {"SBSJUMP", ScoringCategory::Jumps},   {"SPIN", ScoringCategory::Spins},
        {"SBSSPIN", ScoringCategory::Spins},   {"PSPIN", ScoringCategory::Spins},
        {"DSPIN", ScoringCategory::Spins},     {"MITF", ScoringCategory::Sequences},
        {"SEQN", ScoringCategory::Sequences},  {"PSEQN", ScoringCategory::Sequences},
        {"DSTEP", ScoringCategory::Sequences}, {"DSEQN", ScoringCategory::Sequences},
        {"CDSEQ", ScoringCategory::Sequences}, {"PLIFT", ScoringCategory::Lifts},
        {"TWIST", ScoringCategory::Lifts},     {"DLIFT", ScoringCategory::Lifts},
        {"THROW", ScoringCategory::Throws},    {"DEATHSP", ScoringCategory::DeathSpirals},
        {"TWIZZLE", ScoringCategory::Twizzles},
    };
    // A linear search for an exact match; any word not in the table, such as "jump", gives None.
    for (const auto& w : words) {
        if (kind == QLatin1String(w.word)) return w.category;
    }
    return ScoringCategory::None;
}

void CalcPoints(SharedState& s, const SecondHalfBoxes& tBoxes) {
    // Every output is zeroed before the skater check, so an invalid skater leaves all of them at
    // 0.
    s.PointsFromJumps = 0;
    s.PointsFromJumpCombinations = 0;
    s.PointsFromSpins = 0;
    s.PointsFromSequences = 0;
    s.PointsFromLifts = 0;
    s.PointsFromThrows = 0;
    s.PointsFromDeathSpirals = 0;
    s.PointsFromTwizzles = 0;
    s.PointsFromTechnicalPC = 0;
    s.PointsFromPresentationPC = 0;
    s.PotentialMaxElements = 0;
    s.PotentialMinElements = 0;
    s.PotentialMaxTotal = 0;
    s.ActualTotal = 0;
    if (!ValidSkater(s)) return;

    for (int row = 0; row < ElementRows; ++row) {
        const ContentRecord& slot = s.ProgramContent(s.CurrentSkater, row);
        const ScoringCategory category = CategoryOf(slot.Kind);
        Single* points = PointsOf(s, category, slot);
        if (points == nullptr) continue;
        // Rows that are not jumps feed their unraised base into the potentials but add their
        // stored Points to the actual sum.
        Single potentialBase = slot.Base;
        if (category == ScoringCategory::Jumps) {
            // The tick of row r's "T" box decides the raise; the slot's own SecondHalf flag is not
            // read here.
            potentialBase = RaisedBase(s, slot.Base, tBoxes[static_cast<std::size_t>(row)]);
            *points += potentialBase + slot.GoePoints;
        } else {
            *points += slot.Points;
        }
        s.PotentialMaxElements += potentialBase + slot.GoeMax;
        s.PotentialMinElements += potentialBase + slot.GoeMin;
    }

    s.PotentialMaxTotal = s.PotentialMaxElements;
    // Slots 20 and 21 feed the technical component sum and slots 22..24 the presentation sum. For
    // example, Points 2 and Base 7.5 add 15 to the sum and 20 to PotentialMaxTotal, which takes 10
    // in place of Base.
    for (int slotIndex = FirstComponentSlot; slotIndex <= LastComponentSlot; ++slotIndex) {
        const ContentRecord& slot = s.ProgramContent(s.CurrentSkater, slotIndex);
        Single& total = slotIndex < FirstPresentationSlot ? s.PointsFromTechnicalPC : s.PointsFromPresentationPC;
        total += slot.Points * slot.Base;
        s.PotentialMaxTotal += slot.Points * Single(10);
    }

    // The categories are added one at a time in a fixed order, starting with jump combinations;
    // with Single sums, a different order can change the rounding.
    Single actual = s.PointsFromJumpCombinations;
    actual += s.PointsFromJumps;
    actual += s.PointsFromSpins;
    actual += s.PointsFromSequences;
    actual += s.PointsFromLifts;
    actual += s.PointsFromThrows;
    actual += s.PointsFromDeathSpirals;
    actual += s.PointsFromTwizzles;
    actual += s.PointsFromTechnicalPC;
    actual += s.PointsFromPresentationPC;
    s.ActualTotal = actual;
}

Single RunningPoints(const SharedState& s, const ContentRecord& slot) {
    // An invalid row adds nothing, not even its GoE value.
    if (IsSet(slot.Invalid)) return 0;
    return RaisedBase(s, slot.Base, IsSet(slot.SecondHalf)) + slot.GoePoints;
}

Single RunningElementTotal(SharedState& s) {
    // Reset before the skater check, so an out-of-range skater leaves ElementTotal at 0.
    s.ElementTotal = 0;
    if (!ValidSkater(s)) return 0;
    for (int row = 0; row < ElementRows; ++row)
        s.ElementTotal += RunningPoints(s, s.ProgramContent(s.CurrentSkater, row));
    return s.ElementTotal;
}

QString RunningTotalText(Single total) { return FormatFixed(total, 2); }

}  // namespace duv
