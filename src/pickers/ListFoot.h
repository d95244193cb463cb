#pragma once
// "Footwork Sequence": one-click picker of the step sequences at levels 0 to
// 3, kind "SEQN".

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListFoot : public PickerDialog {
    Q_OBJECT
public:
    explicit ListFoot(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // [column][face]: columns Sl, Ci, Se, Sp Step; faces 0 to 3 top to bottom
    // (place 4 is unused).
    std::array<picker::RibbonLine, 4> StepButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
