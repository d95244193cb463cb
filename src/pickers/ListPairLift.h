#pragma once
// "Pair Lifts": one-click picker of pair lifts (groups 1 to 5A, levels) and
// twists, kind "PLIFT". Its load also resets the undo list.

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class SSRibbon;

class ListPairLift : public PickerDialog {
    Q_OBJECT
public:
    explicit ListPairLift(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // [column][place]: columns Group 1, 2, 3, 4, 5, 5A, Twist, Lateral Twist;
    // places 0 to 3 stacked (faces 0-3, twists 1-4), place 4 the F button.
    // nullptr where a place has no button.
    std::array<picker::RibbonLine, 8> LiftButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
