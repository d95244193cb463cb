#pragma once
// "MOVES IN THE FIELD": one-click picker of the 43 test moves (kind "MITF")
// and of the point model's compulsory moves (kind "CM").

#include <array>

#include <QStringList>

#include "pickers/CompulsoryMoveButtons.h"
#include "pickers/PickerDialog.h"

class QLabel;
class QPushButton;

namespace duv {

class ListMITF : public PickerDialog {
    Q_OBJECT
public:
    explicit ListMITF(SharedState& s, QWidget* parent = nullptr);
    // The 43 test-move codes (the compulsory moves come from the point model).
    static QStringList allCodes();

    // [column][place]: columns Pre-Pre, Prelim, Pre-Juv, Juvenile, Int,
    // Novice, Junior, Senior; nullptr where a column has no move.
    std::array<std::array<QPushButton*, 7>, 8> MoveButton{};
    // The compulsory-move buttons, index 0 to 47.
    std::array<QPushButton*, CompulsoryMoveButtonCount> Command1{};
    QPushButton* CancelButton = nullptr;

private:
    std::array<QString, CompulsoryMoveButtonCount> moveCodes_{};
};

}  // namespace duv
