#pragma once
// The rules of the program component marks, without widgets: which rows the
// dialog shows and under which titles, how a stored mark splits into a whole
// mark and a quarter, what a click stores, and the weighted total.
//
// The five components A..E are the content slots 20..24 ("M1A", "M1B",
// "M2A", "M2B", "M2C") of the current skater. Every click stores the mark at
// once in its slot, with the component's weight as its points, and updates
// PCMarkParts (whole mark and hundredths of each component) and
// ComponentTotal. The dialog ProgramComponents is a view over this class.

#include <array>

#include <QString>

#include "model/Types.h"

namespace duv {

class Clock;
struct SharedState;

constexpr int MaxWholeMark = 10;
constexpr int QuarterSteps = 4;  // .00 .25 .50 .75

// The component code of component 0..4 ("M1A" .. "M2C"), its kind and code.
QString ComponentCode(int component);
// The row title of a component for a segment code: the compulsory dance
// ("DCD" exactly) names rows B, C and D "Timing", "Performance" and
// "Interpretation".
QString ComponentTitle(int component, const QString& segmentCode);
// Whether the dialog shows the row: not when the weight is 0, and the fifth
// row not for the compulsory dance.
bool ComponentRowShown(int component, const QString& segmentCode, Single weight);

// A mark as the dialog shows it: a whole mark 0..10 and a quarter 0..3
// (10 takes none). `exact` is false when the value was not such a mark (only a
// damaged file holds one): it is then shown clamped to 0..10 and taken to the
// nearest quarter (NaN as 0).
struct QuarterMark {
    int whole = 0;
    int quarter = 0;
    bool exact = true;
    bool operator==(const QuarterMark&) const = default;
};
QuarterMark SplitMark(Single mark);

// The mark of component 0..4 in PCMarkParts: whole + hundredths / 100.
double MarkFromParts(const std::array<Integer, 10>& parts, int component);

// The weighted total of five marks given as PCMarkParts (whole mark and
// hundredths per component, A..E): the sum of mark x weight in that order,
// held as a Single. All five enter, shown or not.
Single WeightedComponentTotal(const std::array<Integer, 10>& parts, const SharedState& state);

class ComponentMarks {
public:
    ComponentMarks(SharedState& state, const Clock& clock);

    // The dialog's opening: clears PCMarkParts; for each component takes the
    // stored mark (storing it again with the weight in force) or clears the
    // empty slot (which puts the weight into its points); then the total. A
    // damaged mark is shown clamped and stays in its slot as it is until the
    // user clicks that row.
    void load();
    // A click on whole-mark ribbon n (0..10): 10 forces the quarter .00.
    void selectWhole(int component, int n);
    // A click on quarter ribbon q (0..3): ignored (kept at .00) while 10 is down.
    void selectQuarter(int component, int q);

    // The ribbon down in each row (-1: none).
    int wholeDown(int component) const { return wholeDown_.at(index(component)); }
    int quarterDown(int component) const { return quarterDown_.at(index(component)); }
    // The mark of a component from PCMarkParts.
    Single mark(int component) const;
    // The mark box: "0.0" until the row holds a mark, then the mark as "0.00".
    QString markText(int component) const;
    // Whether the component's row is shown (title, ribbons, mark box).
    bool rowShown(int component) const;
    QString title(int component) const;

private:
    static std::size_t index(int component);
    bool skaterValid() const;
    void store(int component);
    void recomputeTotal();

    SharedState& s_;
    const Clock& clock_;
    std::array<int, 5> wholeDown_{-1, -1, -1, -1, -1};
    std::array<int, 5> quarterDown_{-1, -1, -1, -1, -1};
    std::array<bool, 5> shown_{};  // the mark box shows a mark
};

}  // namespace duv
