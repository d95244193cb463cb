/*
 * Builds the pair lift picker of kind "PLIFT" from a table of eight columns: lift groups 1 to 5A
 * by level plus F, then plain and lateral twists by rotation plus F. The constructor lays the
 * table out through ribbonColumns, keeps the lines in LiftButton, places the cancel button below
 * the reported bottom and starts a fresh undo list. allCodes reads the same table.
 */
#include "pickers/ListPairLift.h"

#include <QPushButton>

#include "model/UndoList.h"

namespace duv {

namespace {

using picker::Column;

// Empty places mark levels a group lacks, such as place 0 of groups 1, 5 and 5A and place 3 of
// group 1. The twist columns number places by rotation, so "3Tw" sits at place 2.
const Column kColumns[8] = {
    {"Group 1", "Armpit", {{{}, {"1", "1li1"}, {"2", "1li2"}, {}, {"F", "1li"}}}},
    {"Group 2", "H2Waist", {{{"0", "2li0"}, {"1", "2li1"}, {"2", "2li2"}, {"3", "2li3"}, {"F", "2li"}}}},
    {"Group 3", "H2Hip", {{{"0", "3li0"}, {"1", "3li1"}, {"2", "3li2"}, {"3", "3li3"}, {"F", "3li"}}}},
    {"Group 4", "Press", {{{"0", "4li0"}, {"1", "4li1"}, {"2", "4li2"}, {"3", "4li3"}, {"F", "4li"}}}},
    {"Group 5", "Lasso", {{{}, {"1", "5li1"}, {"2", "5li2"}, {"3", "5li3"}, {"F", "5li"}}}},
    {"Group 5A", "Axel Lasso", {{{}, {"1", "5ali1"}, {"2", "5ali2"}, {"3", "5ali3"}, {"F", "5ali"}}}},
    {"Twist", nullptr, {{{"1", "1Tw"}, {"2", "2Tw"}, {"3", "3Tw"}, {"4", "4Tw"}, {"F", "Tw"}}}},
    {"Twist", "Lateral", {{{"1", "1LTw"}, {"2", "2LTw"}, {"3", "3LTw"}, {"4", "4LTw"}, {"F", "LTw"}}}},
};

constexpr picker::Frame kFrame{"Pair Lifts", 10995, 4860, 750, 765, picker::NoTitleButtons};

}  // namespace

QStringList ListPairLift::allCodes() { return picker::CodesOf(kColumns, 8); }

ListPairLift::ListPairLift(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("PLIFT"), kFrame, parent) {
    int bottom = 0;
    const auto grid = ribbonColumns(kColumns, 8, 4, true, 60, &bottom);
    std::copy(grid.begin(), grid.end(), LiftButton.begin());
    CancelButton = cancelButton(bottom + 300);
    ResetUndo(state_);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
