#pragma once
// "Dance Spins": one-click picker of dance spins and dance combination spins,
// kind "DSPIN".

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListDanceSpin : public PickerDialog {
    Q_OBJECT
public:
    explicit ListDanceSpin(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // [row][face]: rows "DANCE SPIN", "DANCE COMBINATION SPIN"; faces 0, 1, 2, 3, F.
    std::array<picker::RibbonLine, 2> SpinButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
