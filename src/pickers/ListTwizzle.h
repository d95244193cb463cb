#pragma once
// "Twizzles": one-click picker of synchronized twizzles, kind "TWIZZLE".

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class ListTwizzle : public PickerDialog {
    Q_OBJECT
public:
    explicit ListTwizzle(SharedState& s, QWidget* parent = nullptr);
    static QStringList allCodes();

    // Faces 1, 2, 3, 4, F left to right.
    picker::RibbonLine TwizzleButton{};
    QPushButton* CancelButton = nullptr;
};

}  // namespace duv
