#pragma once
// "Death Spiral List": one-click picker of death spirals, kind "DEATHSP". Its
// load also resets the undo list.

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListDeath : public PickerDialog {
    Q_OBJECT
public:
    explicit ListDeath(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // [column][place]: columns FIDS, BIDS, BODS, FODS; places faces 0-3, then F.
    std::array<picker::RibbonLine, 4> DeathButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
