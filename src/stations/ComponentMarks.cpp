/*
 * Handles the program component marks of the current skater. Each component's mark is held as a
 * whole part and a hundredths part in PCMarkParts, at indexes 2c and 2c + 1, and is limited to
 * quarter steps. load reads each mark from the skater's content slot FirstComponentSlot + c.
 * selectWhole and selectQuarter each change one part, recompute ComponentTotal as the weighted
 * sum, and store the mark back through StoreElementInput. The wholeDown_, quarterDown_ and shown_
 * arrays record which choice is down for each component and whether its mark is shown.
 */
#include "stations/ComponentMarks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/Numbers.h"
#include "model/SharedState.h"

namespace duv {

namespace {

struct ComponentText {
    const char* code;
    const char* title;
    const char* danceTitle;
};

// Each entry holds a code, a normal title and a compulsory-dance title; the fifth entry has an
// empty dance title because that row is hidden in compulsory dance.
constexpr std::array<ComponentText, ComponentCount> kComponents = {{
    {"M1A", "Skating Skills", "Skating Skills"},
    {"M1B", "Transitions", "Timing"},
    {"M2A", "Performance / Execution", "Performance"},
    {"M2B", "Choreography", "Interpretation"},
    {"M2C", "Interpretation", ""},
}};

// at() throws std::out_of_range for a component outside the table.
const ComponentText& Text(int component) { return kComponents.at(static_cast<std::size_t>(component)); }

bool IsCompulsoryDance(const QString& segmentCode) { return segmentCode == QLatin1String("DCD"); }

constexpr int DanceHiddenRow = 4;

// Quarter step 3 gives 75 hundredths.
int Hundredths(int quarter) { return quarter * 25; }

}  // namespace

QString ComponentCode(int component) { return QString::fromLatin1(Text(component).code); }

QString ComponentTitle(int component, const QString& segmentCode) {
    const ComponentText& t = Text(component);
    return QString::fromLatin1(IsCompulsoryDance(segmentCode) ? t.danceTitle : t.title);
}

// In compulsory dance the fifth row is always hidden; otherwise a weight of zero hides a row.
bool ComponentRowShown(int component, const QString& segmentCode, Single weight) {
    if (component == DanceHiddenRow && IsCompulsoryDance(segmentCode)) return false;
    return weight != 0;
}

// NaN gives 0 with exact false. Otherwise the mark is clamped to 0..MaxWholeMark, rounded to a
// whole number of steps and split into whole part and remainder. exact compares against the
// unclamped mark, so a mark between steps or out of range is reported as not exact.
QuarterMark SplitMark(Single mark) {
    if (std::isnan(mark)) return {0, 0, false};
    const double clamped = std::clamp(static_cast<double>(mark), 0.0, double(MaxWholeMark));
    const long quarters = std::lround(clamped * QuarterSteps);
    QuarterMark m;
    m.whole = static_cast<int>(quarters / QuarterSteps);
    m.quarter = static_cast<int>(quarters % QuarterSteps);
    m.exact = static_cast<double>(mark) * QuarterSteps == static_cast<double>(quarters);
    return m;
}

// Whole part 7 and hundredths 75 give 7.75.
double MarkFromParts(const std::array<Integer, 10>& parts, int component) {
    const auto i = static_cast<std::size_t>(2 * component);
    return parts.at(i) + parts.at(i + 1) / 100.0;
}

// Each component adds mark times weight; the running sum is cast back to Single after every step.
Single WeightedComponentTotal(const std::array<Integer, 10>& parts, const SharedState& state) {
    Single total = 0;
    for (int c = 0; c < ComponentCount; ++c) {
        total = static_cast<Single>(total + MarkFromParts(parts, c) * static_cast<double>(state.weight(c)));
    }
    return total;
}

ComponentMarks::ComponentMarks(SharedState& state, const Clock& clock) : s_(state), clock_(clock) {}

// Throws std::out_of_range rather than letting a bad component index the per-component arrays.
std::size_t ComponentMarks::index(int component) {
    if (component < 0 || component >= ComponentCount) throw std::out_of_range("component out of range");
    return static_cast<std::size_t>(component);
}

bool ComponentMarks::skaterValid() const { return s_.CurrentSkater >= 0 && s_.CurrentSkater < MaxSkaters; }

// All parts and down-states are reset first, so with no valid skater every component stays at 0
// and unshown.
void ComponentMarks::load() {
    s_.PCMarkParts.fill(0);
    for (int c = 0; c < ComponentCount; ++c) {
        const std::size_t i = index(c);
        wholeDown_[i] = -1;
        quarterDown_[i] = -1;
        shown_[i] = false;
        const int slot = FirstComponentSlot + c;
        if (!skaterValid()) continue;
        const ContentRecord& r = s_.ProgramContent(s_.CurrentSkater, slot);
        // An empty code clears that slot's input and leaves the row unshown.
        if (r.Code.isEmpty()) {
            ClearSkaterInput(s_, static_cast<Integer>(slot));
            continue;
        }
        const QuarterMark m = SplitMark(r.Base);
        s_.PCMarkParts[2 * i] = static_cast<Integer>(m.whole);
        s_.PCMarkParts[2 * i + 1] = static_cast<Integer>(Hundredths(m.quarter));
        wholeDown_[i] = m.whole;
        quarterDown_[i] = m.quarter;
        shown_[i] = true;
        // A damaged mark stays as it is until the user picks one.
        if (m.exact) store(c);
    }
    // The total is recomputed once, after all components are read.
    recomputeTotal();
}

void ComponentMarks::selectWhole(int component, int n) {
    const std::size_t i = index(component);
    // Out-of-range choices are ignored and change nothing.
    if (n < 0 || n > MaxWholeMark) return;
    s_.PCMarkParts[2 * i] = static_cast<Integer>(n);
    wholeDown_[i] = n;
    // Choosing the maximum whole mark forces the quarter to 0, so the mark never exceeds
    // MaxWholeMark.
    if (n == MaxWholeMark) {
        quarterDown_[i] = 0;
        s_.PCMarkParts[2 * i + 1] = 0;
    }
    shown_[i] = true;
    recomputeTotal();
    store(component);
}

void ComponentMarks::selectQuarter(int component, int q) {
    const std::size_t i = index(component);
    if (q < 0 || q >= QuarterSteps) return;
    // While the maximum whole mark is down, any quarter choice is stored as 0.
    if (wholeDown_[i] == MaxWholeMark) {
        quarterDown_[i] = 0;
        s_.PCMarkParts[2 * i + 1] = 0;
    } else {
        quarterDown_[i] = q;
        s_.PCMarkParts[2 * i + 1] = static_cast<Integer>(Hundredths(q));
    }
    shown_[i] = true;
    recomputeTotal();
    store(component);
}

Single ComponentMarks::mark(int component) const {
    return static_cast<Single>(MarkFromParts(s_.PCMarkParts, static_cast<int>(index(component))));
}

QString ComponentMarks::markText(int component) const {
    // An unchosen mark shows "0.0"; a chosen one always shows two decimals.
    return shown_.at(index(component)) ? FormatFixed(mark(component), 2) : QStringLiteral("0.0");
}

bool ComponentMarks::rowShown(int component) const {
    return ComponentRowShown(component, s_.CurrentSegmentCode, s_.weight(component));
}

QString ComponentMarks::title(int component) const { return ComponentTitle(component, s_.CurrentSegmentCode); }

void ComponentMarks::store(int component) {
    const QString code = ComponentCode(component);
    // The component code serves as both code arguments, and the mark goes in as the base value.
    StoreElementInput(s_, clock_, static_cast<Integer>(FirstComponentSlot + component), code, code, mark(component), 0,
                      0, 0, s_.weight(component));
}

void ComponentMarks::recomputeTotal() { s_.ComponentTotal = WeightedComponentTotal(s_.PCMarkParts, s_); }

}  // namespace duv
