#pragma once
// A point model row for tests whose GoE values are whole steps: grade g
// (-3 .. +3) is worth g times the step.

#include "model/SharedState.h"

namespace duv {

inline void AddSteppedModelRow(SharedState& s, const char* group, const char* code, Single base, Single step) {
    PointModelRow& m = s.IsuPointModel[static_cast<std::size_t>(s.IsuModelCount++)];
    m.Group = QLatin1String(group);
    m.Code = QLatin1String(code);
    m.Base = base;
    m.GoePlus3 = 3 * step;
    m.GoePlus2 = 2 * step;
    m.GoePlus1 = step;
    m.GoeMinus1 = -step;
    m.GoeMinus2 = -2 * step;
    m.GoeMinus3 = -3 * step;
}

}  // namespace duv
