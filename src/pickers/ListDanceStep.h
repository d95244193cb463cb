#pragma once
// "Dance Step Sequence": one-click picker of the dance step sequences at
// levels 0 to 4, kind "DSEQN".

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListDanceStep : public PickerDialog {
    Q_OBJECT
public:
    explicit ListDanceStep(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // [column][face]: columns Sl, Mi, Di, ACi, CCi, Se, NtMi Step; faces 0 to
    // 4 top to bottom.
    std::array<picker::RibbonLine, 7> StepButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
