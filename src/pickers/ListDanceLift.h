#pragma once
// "Dance Lifts": builds the code of one or more dance lifts joined by "+",
// optionally closed by "+comb", with undo. Kind "DLIFT".

#include <array>

#include <QStringList>

#include "pickers/PickerDialog.h"

class QPushButton;

namespace duv {

class CodeBox;

class ListDanceLift : public PickerDialog {
    Q_OBJECT
public:
    explicit ListDanceLift(SharedState& s, QWidget* parent = nullptr);
    // Every token a lift button adds, column by column.
    static QStringList allCodes();

    CodeBox* Text1 = nullptr;
    QPushButton* Command8 = nullptr;  // ENTER

    // Lift columns Stat., Str. Line, Curve, Rot., Serp., Rev. Rot.; index 0 to
    // 5 the buttons "0", "1", "2", "3", "4", "F".
    std::array<QPushButton*, 6> Command1{};
    std::array<QPushButton*, 6> Command2{};
    std::array<QPushButton*, 6> Command3{};
    std::array<QPushButton*, 6> Command4{};
    std::array<QPushButton*, 6> Command5{};
    std::array<QPushButton*, 6> Command6{};

    QPushButton* Command23 = nullptr;  // COMB
    QPushButton* Command39 = nullptr;  // UNDO
    QPushButton* Command14 = nullptr;  // CLEAR
    QPushButton* Command57 = nullptr;  // CANCEL

private:
    void addToken(const QString& token);
};

}  // namespace duv
