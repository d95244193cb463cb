#pragma once
// The rules of the miscellaneous deductions, without widgets: which boxes
// each dialog has, what a tick stores in the current skater's row of
// MiscDeductions and what it logs, which boxes a stored row ticks, and the
// skater's deduction total.
//
// Items: 1 time (typed), 2 costume, 3 music, 4 illegal elements (boxes 4..7,
// count 1..4), 5 falls (11..18, 1..8), and in ice dance 6 extra elements
// (21..24, 1..4) and 7 interruptions (31..36, 1..6, 1.0 each). The count
// boxes of one item act as one choice: ticking one unticks the others.

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/Types.h"

namespace duv {

struct SharedState;

enum class DeductionForm { Singles, Dance };

// The dance form when the segment code begins with "D" (exactly, upper case).
DeductionForm DeductionFormFor(const QString& segmentCode);

constexpr int DeductionBoxCount = 37;  // box indexes 0..36 (not all exist)
constexpr int TimeItem = 1;

struct DeductionBox {
    int index = 0;
    int item = 0;
    int count = 0;  // 0 for costume and music
    QString caption;
};

// The boxes of a form in index order.
const std::vector<DeductionBox>& DeductionBoxes(DeductionForm form);
// The box of an index, or nullptr when the form has none.
const DeductionBox* FindDeductionBox(DeductionForm form, int index);

// The amount one tick of an item stands for: the event model's costume,
// music, illegal-element, fall and extra-element deductions; 1.0 for an
// interruption; 0 for any other item.
Single PerUnitDeduction(const SharedState& state, int item);

// The box that shows a stored amount of an item: for costume and music the
// box when the amount is not 0; for a count item the box whose count times
// the per-unit amount is the amount. -1 when no box shows it (no amount, a
// per-unit amount of 0, a count beyond the boxes or between two of them).
int BoxForAmount(DeductionForm form, int item, Single amount, Single perUnit);

// The time deduction a typed text stands for: its leading number ("." as the
// decimal point, 0 when none); a negative number counts as 0.
Single TimeDeductionValue(const QString& text);

// The skater's deduction total: items 1..40 added in order as a Single, a
// negative time deduction counted as 0. 0 for a skater outside the table.
Single DeductionTotal(const SharedState& state, int skater);
// The total as the station shows it: a minus sign before "0.00" (3 gives
// "-3.00", none "-0.00").
QString DeductionTotalText(Single total);

// The dialog's state over the current skater's row. Each change returns the
// log entries it makes, without their time and line end ("  MDd5=3",
// "  Desc(1)='3'").
class Deductions {
public:
    Deductions(SharedState& state, DeductionForm form);

    DeductionForm form() const { return form_; }
    // The opening: stores the time as the box will show it, then ticks the
    // boxes that show the stored items (each tick stores and logs again).
    QStringList load();
    // The time box's text as the opening shows it ("0.0").
    QString timeBoxText() const;
    // A change of the time box's text: stores item 1. Logs nothing.
    void setTime(const QString& text);
    // A tick or untick of a box. Ticking unticks the other boxes of its item.
    QStringList setTicked(int index, bool ticked);
    bool ticked(int index) const;

private:
    bool skaterValid() const;
    Single& item(int item);

    SharedState& s_;
    DeductionForm form_;
    std::array<bool, DeductionBoxCount> ticked_{};
};

}  // namespace duv
