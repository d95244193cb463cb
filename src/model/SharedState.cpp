/*
 * Holds the few operations on SharedState: the component weight by index, clearing a whole content
 * record, and clearing or filling slots of the current skater. Both slot routines do nothing
 * unless CurrentSkater lies in 0..MaxSkaters-1, and they write ProgramContent at the current
 * skater's row.
 */
#include "model/SharedState.h"

#include "model/Clock.h"
#include "model/Dates.h"

namespace duv {

// Indices outside 0 to 4 give a weight of 0.
Single SharedState::weight(int index) const {
    switch (index) {
    case 0: return Weight1;
    case 1: return Weight2;
    case 2: return Weight3;
    case 3: return Weight4;
    case 4: return Weight5;
    default: return 0;
    }
}

// EntryTime is set explicitly to the Double 0.0 rather than left as the record's default.
void ClearContentRecord(ContentRecord& r) {
    r = ContentRecord{};
    r.EntryTime = Variant::fromDouble(0.0);
}

namespace {
void ClearSlot(SharedState& s, int slot) {
    ContentRecord& r = s.ProgramContent(s.CurrentSkater, slot);
    r.Kind.clear();
    r.Code.clear();
    r.Base = 0;
    r.Grade = 0;
    r.GoePoints = 0;
    r.Deduction = 0;
    r.Points = 0;
    r.SecondHalf = FlagClear;
    r.Sequence = FlagClear;
    r.EntryTime = Variant::fromDouble(0.0);
    // GoeMax, GoeMin, Combination and Invalid keep their values.
    if (slot >= FirstComponentSlot && slot < FirstComponentSlot + ComponentCount)
        r.Points = s.weight(slot - FirstComponentSlot);
}
}  // namespace

void ClearSkaterInput(SharedState& s, Integer slot) {
    if (s.CurrentSkater < 0 || s.CurrentSkater >= MaxSkaters) return;
    // -1 clears every slot, and other out-of-range values clear nothing.
    if (slot == -1) {
        for (int k = 0; k < SlotsPerSkater; ++k) ClearSlot(s, k);
    } else if (slot >= 0 && slot < SlotsPerSkater) {
        ClearSlot(s, slot);
    }
}

void StoreElementInput(SharedState& s, const Clock& clock, Integer slot, const QString& kind,
                       const QString& code, Single base, Single grade, Single goeValue,
                       Single deduction, Single points) {
    if (s.CurrentSkater < 0 || s.CurrentSkater >= MaxSkaters) return;
    if (slot < 0 || slot >= SlotsPerSkater) return;
    ContentRecord& r = s.ProgramContent(s.CurrentSkater, slot);
    r.Kind = kind;
    r.Code = code;
    r.Base = base;
    r.Grade = grade;
    r.GoePoints = goeValue;
    r.Deduction = deduction;
    r.Points = points;
    r.SecondHalf = FlagClear;
    r.Combination = FlagClear;
    r.Sequence = FlagClear;
    // Unlike ClearSlot, this routine also clears Combination. It leaves Invalid, GoeMax and GoeMin
    // unchanged.
    r.EntryTime = Variant::fromDate(ToOaTime(clock.now().time()));
}

}  // namespace duv
