#pragma once
// "CUSTOM  ELEMENTS": the point model's compulsory moves alone, kind "CM".
// Shown to re-identify an element of that kind.

#include <array>

#include <QStringList>

#include "pickers/CompulsoryMoveButtons.h"
#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListUser : public PickerDialog {
    Q_OBJECT
public:
    explicit ListUser(SharedState& s, QWidget* parent = nullptr);
    // The codes its buttons hand back: the listed compulsory moves that can
    // go into a message.
    static QStringList allCodes(const PointModelModule& pm);

    // The compulsory-move buttons, index 0 to 47.
    std::array<QPushButton*, CompulsoryMoveButtonCount> Command1{};
    QPushButton* CancelButton = nullptr;

private:
    std::array<QString, CompulsoryMoveButtonCount> moveCodes_{};
};

}  // namespace duv
