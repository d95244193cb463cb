/*
 * Builds the dance-spin picker from a two-row table of captions and codes. allCodes and the button
 * grid both read that table, so each button's code is defined in one place.
 */
#include "pickers/ListDanceSpin.h"

#include <QPushButton>

namespace duv {

namespace {

const picker::Row kRows[2] = {
    {"DANCE SPIN", {{{"0", "sp0"}, {"1", "sp1"}, {"2", "sp2"}, {"3", "sp3"}, {"F", "sp"}}}},
    {"DANCE COMBINATION SPIN", {{{"0", "cosp0"}, {"1", "cosp1"}, {"2", "cosp2"}, {"3", "cosp3"}, {"F", "cosp"}}}},
};

constexpr picker::Frame kFrame{"Dance Spins", 6600, 3255, 285, 1575, picker::NoTitleButtons};

}  // namespace

QStringList ListDanceSpin::allCodes() { return picker::CodesOf(kRows, 2); }

ListDanceSpin::ListDanceSpin(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("DSPIN"), kFrame, parent) {
    int bottom = 0;
    const auto grid = ribbonRows(kRows, 2, 60, &bottom);
    std::copy(grid.begin(), grid.end(), SpinButton.begin());
    // The cancel button goes 120 twips below the bottom that ribbonRows reports for the last row.
    CancelButton = cancelButton(bottom + 120);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
