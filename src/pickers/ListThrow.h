#pragma once
// "Throw": one-click picker of throw jumps, kind "THROW".

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListThrow : public PickerDialog {
    Q_OBJECT
public:
    explicit ListThrow(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // [row][column]: rows T, S, R, F, L, A; columns Pop, Single, Double, Triple, Quad.
    std::array<std::array<QPushButton*, 5>, 6> ThrowButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
