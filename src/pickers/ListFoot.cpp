/*
 * Builds the footwork picker of kind "SEQN" from a table of four step columns with faces 0 to 3.
 * The constructor lays the table out through ribbonColumns, keeps the lines in StepButton and adds
 * the cancel button below the reported bottom. allCodes reads the same table.
 */
#include "pickers/ListFoot.h"

#include <QPushButton>

namespace duv {

namespace {

using picker::Column;

// Place 4 is left empty in every column, so these columns have no F entry.
const Column kColumns[4] = {
    {"Sl Step", nullptr, {{{"0", "slst0"}, {"1", "slst1"}, {"2", "slst2"}, {"3", "slst3"}, {}}}},
    {"Ci Step", nullptr, {{{"0", "cist0"}, {"1", "cist1"}, {"2", "cist2"}, {"3", "cist3"}, {}}}},
    {"Se Step", nullptr, {{{"0", "sest0"}, {"1", "sest1"}, {"2", "sest2"}, {"3", "sest3"}, {}}}},
    {"Sp Step", nullptr, {{{"0", "spst0"}, {"1", "spst1"}, {"2", "spst2"}, {"3", "spst3"}, {}}}},
};

constexpr picker::Frame kFrame{"Footwork Sequence", 6240, 3690, 630, 645,
                               picker::CloseBox | picker::MinimiseBox | picker::MaximiseBox};

}  // namespace

QStringList ListFoot::allCodes() { return picker::CodesOf(kColumns, 4); }

ListFoot::ListFoot(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("SEQN"), kFrame, parent) {
    int bottom = 0;
    const auto grid = ribbonColumns(kColumns, 4, 4, false, 60, &bottom);
    std::copy(grid.begin(), grid.end(), StepButton.begin());
    CancelButton = cancelButton(bottom + 210);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
