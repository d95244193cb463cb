#include "platform/GraphAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace duv {

namespace {

using namespace graphset;

constexpr int MinTickGap = 4;  // ticks closer than this many pixels follow the labels

template <typename F>
void ForEachPoint(const GraphModel& model, F f) {
    for (std::size_t s = 0; s < model.series().size(); ++s)
        for (const GraphPoint& p : model.series()[s].points)
            if (p.given && FinitePoint(p)) f(s, p);
}

// A step of 1, 2 or 5 times a power of ten, near a fifth of the range.
double NiceStep(double range) {
    if (!(range > 0) || !std::isfinite(range)) return 1;
    const double raw = range / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    return (norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10) * magnitude;
}

// The next step of 1, 2 or 5 times a power of ten above `step`.
double NextNiceStep(double step) {
    if (!(step > 0) || !std::isfinite(step)) return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    for (double m : {1.0, 2.0, 5.0, 10.0, 20.0})
        if (m * magnitude > step * (1 + 1e-9)) return m * magnitude;
    return 20 * magnitude;
}

// Whether a step is 1, 2, 2.5 or 5 times a power of ten.
bool IsNiceStep(double step) {
    if (!(step > 0) || !std::isfinite(step)) return false;
    const double norm = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (std::abs(norm - m) < 1e-6) return true;
    return false;
}

// The value rounded to 4 significant digits: X values kept as single
// precision numbers (0.1, 0.2 ... 10.0) differ by a step a little off.
double Significant(double v) {
    if (!(v > 0) || !std::isfinite(v)) return v;
    const double scale = std::pow(10.0, 3 - std::floor(std::log10(v)));
    return std::round(v * scale) / scale;
}

// A whole number of at least 1, or nothing (0, fractions, negatives).
std::optional<double> WholeInterval(double v) {
    if (v >= 1 && v <= 1e9 && v == std::floor(v)) return v;
    return std::nullopt;
}

// Ends on multiples of the label step: the axis then starts with a label.
void SnapEnds(GraphAxis& axis) {
    axis.min = std::floor(axis.min / axis.labelStep) * axis.labelStep;
    axis.max = std::ceil(axis.max / axis.labelStep) * axis.labelStep;
    if (axis.max <= axis.min) axis.max = axis.min + axis.labelStep;
    axis.first = axis.min;
}

// The decimals that show every multiple of the step (2.5: one; 1.25: two).
int Decimals(double step) {
    if (!(step > 0) || !std::isfinite(step)) return 0;
    for (int digits = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9))); digits < 6; ++digits) {
        const double scaled = step * std::pow(10.0, digits);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) return digits;
    }
    return 6;
}

}  // namespace

bool FinitePoint(const GraphPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool GraphDrawsBars(const GraphModel& model) { return model.number(DrawStyle) == StyleBars; }

double GraphXSpacing(const GraphModel& model) {
    std::vector<double> xs;
    for (const GraphPoint& p : model.series().front().points)
        if (p.given && FinitePoint(p)) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    double gap = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] - xs[i - 1] > 0) gap = std::min(gap, xs[i] - xs[i - 1]);
    return std::isfinite(gap) ? Significant(gap) : 1;
}

QString AxisLabel(double v, double step) {
    if (std::abs(v) < step * 1e-9) v = 0;
    return QString::number(v, 'f', Decimals(step));
}

void FitAxisToLength(GraphAxis& axis, int length, bool snapped, const std::function<int(const GraphAxis&)>& room) {
    auto fits = [&] { return axis.labelStep * length / (axis.max - axis.min) >= room(axis); };
    if (!axis.automatic && !fits()) {
        const double given = axis.labelStep;
        std::optional<double> plain;
        for (int k = 2; k <= 100000; k = k < 20 ? k + 1 : k * 2) {
            axis.labelStep = given * k;
            if (!fits()) continue;
            if (!plain) plain = axis.labelStep;
            if (IsNiceStep(axis.labelStep) || k > 20) break;
        }
        axis.labelStep = IsNiceStep(axis.labelStep) && fits() ? axis.labelStep : plain.value_or(axis.labelStep);
    }
    for (int k = 0; k < 30 && axis.automatic && !fits(); ++k) {
        axis.labelStep = NextNiceStep(axis.labelStep);
        if (snapped) SnapEnds(axis);
        else axis.first = std::ceil(axis.min / axis.labelStep) * axis.labelStep;
    }
    if (axis.tickStep > axis.labelStep || axis.tickStep * length / (axis.max - axis.min) < MinTickGap)
        axis.tickStep = axis.labelStep;
}

GraphAxis GraphXAxis(const GraphModel& model) {
    GraphAxis axis;
    if (model.number(XScale) == ScaleGiven) {
        const double lo = model.number(XMin), hi = model.number(XMax), divisions = model.number(XDivisions);
        if (hi > lo && divisions >= 1 && divisions <= MaxAxisMarks) {
            axis = {lo, hi, (hi - lo) / std::floor(divisions), (hi - lo) / std::floor(divisions), lo, false};
            return axis;
        }
    }
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    bool whole = true;  // places, judges, competitions: labels on whole numbers
    ForEachPoint(model, [&](std::size_t, const GraphPoint& p) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
        whole = whole && p.x == std::floor(p.x);
    });
    if (!std::isfinite(lo)) lo = 0, hi = 1;
    const double dataLo = lo;
    const double spacing = GraphXSpacing(model);
    const double pad = GraphDrawsBars(model) || lo == hi ? spacing / 2 : 0;
    lo -= pad;
    hi += pad;
    // Intervals are counted in points: so many gaps between neighbouring X values.
    const auto labels = WholeInterval(model.number(XLabelInterval));
    const auto ticks = WholeInterval(model.number(XTickInterval));
    const double range = hi - lo;
    if (labels && range / (*labels * spacing) <= MaxAxisMarks) {
        // An interval that leaves fewer than three labels on the axis gives
        // way to the largest whole divisor of it that leaves three.
        double interval = *labels;
        for (double d = interval - 1; d >= 1 && std::floor((hi - dataLo) / (interval * spacing) + 1e-9) < 2; --d)
            if (std::fmod(*labels, d) == 0) interval = d;
        axis.min = lo;
        axis.max = hi;
        axis.labelStep = interval * spacing;
        axis.tickStep = ticks && range / (*ticks * spacing) <= MaxAxisMarks ? std::min(*ticks * spacing, axis.labelStep)
                                                                           : axis.labelStep;
        axis.first = dataLo;
        axis.automatic = false;
        return axis;
    }
    axis.labelStep = axis.tickStep = whole ? std::max(1.0, NiceStep(range)) : NiceStep(range);
    axis.min = lo;
    axis.max = hi;
    if (pad == 0) SnapEnds(axis);
    else axis.first = std::ceil(lo / axis.labelStep) * axis.labelStep;
    return axis;
}

GraphAxis GraphYAxis(const GraphModel& model) {
    const bool errorBars = model.number(ErrorBars) != 0;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    ForEachPoint(model, [&](std::size_t, const GraphPoint& p) {
        lo = std::min(lo, errorBars ? p.y - p.below : p.y);
        hi = std::max(hi, errorBars ? p.y + p.above : p.y);
    });
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    if (GraphDrawsBars(model)) lo = std::min(lo, 0.0), hi = std::max(hi, 0.0);
    if (hi == lo) lo -= 1, hi += 1;
    GraphAxis axis;
    axis.labelStep = axis.tickStep = NiceStep(hi - lo);
    axis.min = lo;
    axis.max = hi;
    SnapEnds(axis);
    return axis;
}

}  // namespace duv
