/*
 * Builds the death spiral picker of kind "DEATHSP" from one table of four columns. The constructor
 * lays the table out through ribbonColumns, keeps the lines in DeathButton, puts the cancel button
 * below the reported bottom edge and resets the undo list. allCodes reads the same table.
 */
#include "pickers/ListDeath.h"

#include <QPushButton>

#include "model/UndoList.h"

namespace duv {

namespace {

using picker::Column;

// A code is the lowercased heading plus the face digit, and F drops the digit. For example, BODS
// face 2 gives "bods2" and BODS F gives "bods".
const Column kColumns[4] = {
    {"FIDS", nullptr, {{{"0", "fids0"}, {"1", "fids1"}, {"2", "fids2"}, {"3", "fids3"}, {"F", "fids"}}}},
    {"BIDS", nullptr, {{{"0", "bids0"}, {"1", "bids1"}, {"2", "bids2"}, {"3", "bids3"}, {"F", "bids"}}}},
    {"BODS", nullptr, {{{"0", "bods0"}, {"1", "bods1"}, {"2", "bods2"}, {"3", "bods3"}, {"F", "bods"}}}},
    {"FODS", nullptr, {{{"0", "fods0"}, {"1", "fods1"}, {"2", "fods2"}, {"3", "fods3"}, {"F", "fods"}}}},
};

constexpr picker::Frame kFrame{"Death Spiral List", 6015, 4365, 1785, 2460, picker::NoTitleButtons};

}  // namespace

QStringList ListDeath::allCodes() { return picker::CodesOf(kColumns, 4); }

ListDeath::ListDeath(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("DEATHSP"), kFrame, parent) {
    int bottom = 0;
    const auto grid = ribbonColumns(kColumns, 4, 4, true, 60, &bottom);
    std::copy(grid.begin(), grid.end(), DeathButton.begin());
    CancelButton = cancelButton(bottom + 210);
    ResetUndo(state_);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
