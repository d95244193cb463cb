#pragma once
// An element row of the current skater's content slots as the scoring tests
// enter it: the stored points are base + GoE value, the code a placeholder.

#include <QString>

#include "model/SharedState.h"

namespace duv {

struct ElementSlot {
    const char* kind;
    Single base;
    Single goe;  // the GoE value in points
    Single goeMax = 0;
    Single goeMin = 0;
    bool secondHalf = false;
    bool combination = false;
    bool sequence = false;
    bool invalid = false;
};

inline void PutElementSlot(SharedState& s, int row, const ElementSlot& e) {
    ContentRecord& r = s.ProgramContent(s.CurrentSkater, row);
    r.Kind = QString::fromLatin1(e.kind);
    r.Code = QStringLiteral("x");
    r.Base = e.base;
    r.GoePoints = e.goe;
    r.Points = e.base + e.goe;
    r.GoeMax = e.goeMax;
    r.GoeMin = e.goeMin;
    r.SecondHalf = ToFlag(e.secondHalf);
    r.Combination = ToFlag(e.combination);
    r.Sequence = ToFlag(e.sequence);
    r.Invalid = ToFlag(e.invalid);
}

}  // namespace duv
