#pragma once
// "Pair Spin List": one-click picker of pair spins and pair combination
// spins, kind "PSPIN".

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListPairSpin : public PickerDialog {
    Q_OBJECT
public:
    explicit ListPairSpin(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // [row][face]: rows "PAIR SPIN", "PAIR COMBINATION SPIN"; faces 0, 1, 2, 3, F.
    std::array<picker::RibbonLine, 2> SpinButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
