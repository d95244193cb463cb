#pragma once
// Element entry without widgets: storing an element in a row of the current
// skater, grading it, emptying a row, and the second-half decision on the
// program's running time. The station screen, the handshake receiver and
// Manual Accounting drive it; a screen shows what it leaves in the shared
// state (the slot, SlotKinds, SlotGoeMax / SlotGoeMin, ElementTotal).
//
// Every value comes from the stations' lookup of the ISU point model; a
// compulsory-dance row ("CDSEQ") is valued from the pattern row of
// SelectedDance that carries its code, the same row the screen's load found.

#include <vector>

#include <QString>

#include "model/SharedState.h"

namespace duv {

class Clock;
class ProgramClock;

// What decides the second-half flag of an element stored or graded.
struct SecondHalfInput {
    bool entersElements = false;  // caller or practice station: the row's "T" box is the truth
    bool tBox = false;            // the row's "T" box is ticked
    bool newEntry = false;        // a new element from an element-kind button
};

class ElementEntry {
public:
    // The program clock decides the second half of new entries; without one
    // (Manual Accounting) no entry falls in the second half.
    ElementEntry(SharedState& state, const Clock& clock, const ProgramClock* programClock = nullptr);

    // The first row of the current skater without an element (SlotKinds
    // empty), or -1 when all 17 hold one.
    int firstEmptyRow() const;

    // Stamps a new element-kind entry: ElementClockTime = the time of day in
    // whole seconds; SecondHalfFlag = whether the program's running time
    // (pauses excluded) is then beyond SegmentHalfTime, on the caller with
    // its clock running only.
    void stampEntry();

    // The program's running time at the last stamp in whole seconds, pauses
    // excluded; hours count, and an entry after midnight counts on.
    long long runningSeconds() const { return stampedRunningSeconds_; }
    static bool beyondHalfTime(long long runningSeconds, Single halfTime);

    // Stores the element in the row (0..16) of the current skater, valued for
    // the grade the row shows: kind, code, base, grade, GoE value, points,
    // the second-half flag (decide() below), the combination and sequence
    // marks, the GoE +3 / -3 values of the matched row in the slot and in
    // SlotGoeMax / SlotGoeMin, SlotKinds(row) = kind. Invalid is kept.
    // Returns the second-half flag stored. A row outside 0..16 does nothing.
    Integer store(int row, const QString& kind, const QString& code, Single grade, const SecondHalfInput& half);

    // Grades the element of the row again for the grade: as store(), but the
    // GoE +3 / -3 values and SlotKinds stay as they are.
    Integer grade(int row, const QString& kind, const QString& code, Single grade, const SecondHalfInput& half);

    // Empties the row: SlotKinds(row), the content slot (with its Invalid,
    // Combination, GoeMax and GoeMin) and SlotGoeMax / SlotGoeMin; the
    // running total is recomputed.
    void emptyRow(int row);

    // Empties the whole input of skaters 0..count-1 for a new segment
    // ("Initialize Event", a received "init"): every slot, and of each element
    // row also Invalid, Combination, GoeMax and GoeMin, as emptyRow() does;
    // SlotKinds and SlotGoeMax / SlotGoeMin emptied. CurrentSkater is 0
    // afterwards. Deductions are not touched.
    void emptySkaters(int count);

    // The value of an element for a grade (the base value; ElementGoeValue,
    // LastModelRow and the combination and sequence marks as the lookup
    // leaves them).
    Single value(const QString& kind, const QString& code, Single grade);

private:
    Integer put(int row, const QString& kind, const QString& code, Single grade, const SecondHalfInput& half,
                bool newElement);
    Integer decide(const QString& kind, const SecondHalfInput& half, Integer previous);

    SharedState& s_;
    const Clock& clock_;
    const ProgramClock* programClock_;
    long long stampedRunningSeconds_ = 0;
};

// The compulsory-dance pattern rows of SelectedDance: the IsuPointModel rows
// whose Extra is 0 and whose Group equals SelectedDance ignoring case, in
// file order, all of them (the screen shows the first 17).
std::vector<int> DancePatternRows(const SharedState& s);

// The first of those rows whose code equals the code exactly, or -1.
int DancePatternRow(const SharedState& s, const QString& code);

}  // namespace duv
