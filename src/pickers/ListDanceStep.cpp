/*
 * Builds the dance step sequence picker from seven columns of five level buttons, each pairing a
 * caption from 0 to 4 with a step code. The same column table feeds allCodes and ribbonColumns.
 * The resulting button grid is copied into StepButton, and the cancel button is placed beneath it.
 */
#include "pickers/ListDanceStep.h"

#include <QPushButton>

namespace duv {

namespace {

using picker::Column;

// There is no "F" face in these columns, unlike the lift and spin pickers, so every step token
// ends in a level digit.
const Column kColumns[7] = {
    {"Sl Step", nullptr, {{{"0", "slst0"}, {"1", "slst1"}, {"2", "slst2"}, {"3", "slst3"}, {"4", "slst4"}}}},
    {"Mi Step", nullptr, {{{"0", "mist0"}, {"1", "mist1"}, {"2", "mist2"}, {"3", "mist3"}, {"4", "mist4"}}}},
    {"Di Step", nullptr, {{{"0", "dist0"}, {"1", "dist1"}, {"2", "dist2"}, {"3", "dist3"}, {"4", "dist4"}}}},
    {"ACi Step", nullptr, {{{"0", "acist0"}, {"1", "acist1"}, {"2", "acist2"}, {"3", "acist3"}, {"4", "acist4"}}}},
    {"CCi Step", nullptr, {{{"0", "ccist0"}, {"1", "ccist1"}, {"2", "ccist2"}, {"3", "ccist3"}, {"4", "ccist4"}}}},
    {"Se Step", nullptr, {{{"0", "sest0"}, {"1", "sest1"}, {"2", "sest2"}, {"3", "sest3"}, {"4", "sest4"}}}},
    {"NtMi Step", nullptr, {{{"0", "ntmist0"}, {"1", "ntmist1"}, {"2", "ntmist2"}, {"3", "ntmist3"}, {"4", "ntmist4"}}}},
};

constexpr picker::Frame kFrame{"Dance Step Sequence", 9855, 4140, 630, 645,
                               picker::CloseBox | picker::MinimiseBox | picker::MaximiseBox};

}  // namespace

// The count 7 passed here and to ribbonColumns must match the number of entries in kColumns.
QStringList ListDanceStep::allCodes() { return picker::CodesOf(kColumns, 7); }

ListDanceStep::ListDanceStep(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("DSEQN"), kFrame, parent) {
    int bottom = 0;
    const auto grid = ribbonColumns(kColumns, 7, 5, false, 60, &bottom);
    std::copy(grid.begin(), grid.end(), StepButton.begin());
    // Cancel sits 150 twips below the bottom reported for the grid, slightly lower than in the
    // spin picker.
    CancelButton = cancelButton(bottom + 150);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
