#pragma once
// The axes of a graph: where an axis runs and where its labels and ticks go,
// from the graph's settings and points, then fitted to the length it is
// drawn so that its labels leave room between them.

#include <functional>

#include <QString>

#include "platform/GraphModel.h"

namespace duv {

// At most this many labels or ticks on an axis; a finer interval is automatic.
inline constexpr double MaxAxisMarks = 200;

// An axis as drawn: its ends, where its labels and ticks go.
struct GraphAxis {
    double min = 0;
    double max = 1;
    double labelStep = 1;  // labels at first, first + labelStep, ... up to max
    double tickStep = 1;
    double first = 0;      // the first label and tick
    bool automatic = true;
};

// The X axis before it is fitted to a picture: from settings 111, 112 and
// 116 when setting 115 asks for a given scale that makes sense, else from
// the points; label and tick intervals from 53 and 103, counted in points
// (a whole number of the gaps between neighbouring X values; one that leaves
// fewer than three labels gives way to its largest whole divisor that
// leaves three), else automatic.
GraphAxis GraphXAxis(const GraphModel& model);
// The Y axis before it is fitted: always from the points and their error
// bars (bars from 0).
GraphAxis GraphYAxis(const GraphModel& model);

// Widens the label step of an axis drawn `length` pixels long until each
// label has the room `room` says it needs. A given step becomes the smallest
// whole multiple of itself that fits, one of 1, 2, 2.5 or 5 times a power of
// ten where such a one fits within 20 times; an automatic step the next
// step of 1, 2 or 5 that fits, its ends kept on labels when they were
// (`snapped`), else its labels from the first multiple of the step. Ticks
// closer than a few pixels follow the labels.
void FitAxisToLength(GraphAxis& axis, int length, bool snapped, const std::function<int(const GraphAxis&)>& room);

// Calls f(v) for v = first, first + step ... within the axis's ends.
template <typename F>
void ForEachMark(const GraphAxis& axis, double step, F f) {
    const double eps = step * 1e-6;
    for (double v = axis.first, i = 0; v <= axis.max + eps && i <= MaxAxisMarks; ++i, v = axis.first + i * step)
        if (v >= axis.min - eps) f(v);
}

// The label of a value on an axis of this step, with the decimals that show
// every multiple of the step (2.5: one; 1.25: two).
QString AxisLabel(double value, double step);

// Whether a point's X and Y values are finite.
bool FinitePoint(const GraphPoint& p);
// Whether the graph draws bars (drawing style 5).
bool GraphDrawsBars(const GraphModel& model);
// The smallest gap between neighbouring X values of the first set, to 4
// significant digits (1 without any).
double GraphXSpacing(const GraphModel& model);

}  // namespace duv
