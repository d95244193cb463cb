/*
 * Builds the pair spin picker of kind "PSPIN" from two rows, each with faces 0 to 3 and F.
 * ribbonRows lays them out, the lines go to SpinButton, and the cancel button sits below the
 * reported bottom. allCodes reads the same rows.
 */
#include "pickers/ListPairSpin.h"

#include <QPushButton>

namespace duv {

namespace {

const picker::Row kRows[2] = {
    {"PAIR SPIN", {{{"0", "psp0"}, {"1", "psp1"}, {"2", "psp2"}, {"3", "psp3"}, {"F", "psp"}}}},
    {"PAIR COMBINATION SPIN", {{{"0", "pcosp0"}, {"1", "pcosp1"}, {"2", "pcosp2"}, {"3", "pcosp3"}, {"F", "pcosp"}}}},
};

constexpr picker::Frame kFrame{"Pair Spin List", 6615, 3255, 285, 1575, picker::NoTitleButtons};

}  // namespace

QStringList ListPairSpin::allCodes() { return picker::CodesOf(kRows, 2); }

ListPairSpin::ListPairSpin(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("PSPIN"), kFrame, parent) {
    int bottom = 0;
    const auto grid = ribbonRows(kRows, 2, 60, &bottom);
    std::copy(grid.begin(), grid.end(), SpinButton.begin());
    CancelButton = cancelButton(bottom + 120);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
