#pragma once
// "Jump Elements": builds the code of a jump, a jump combination ("+comb") or
// a jump sequence ("+seq") from one button per jump, with undo. Kind "JUMP".
// The jumps of the levels "BASIC 1" and "BASIC 2" are offered only there.

#include <QStringList>

#include "pickers/PickerDialog.h"

class QLabel;
class QPushButton;

namespace duv {

class CodeBox;

class ListJumpC : public PickerDialog {
    Q_OBJECT
public:
    explicit ListJumpC(SharedState& s, QWidget* parent = nullptr);

    // Every token a jump button adds, in button order (grid by rows, then
    // "1/2 R" and the BASIC-level jumps).
    static QStringList allCodes();
    // True when the level in force offers the BASIC-level jumps.
    static bool OffersBasicJumps(const QString& level);

    CodeBox* Text1 = nullptr;

    // The jump grid: POP, SINGLE, DOUBLE, TRIPLE, QUAD by rows T S R F L A W.
    QPushButton* Command36 = nullptr;  // T
    QPushButton* Command35 = nullptr;  // 1T
    QPushButton* Command7 = nullptr;   // 2T
    QPushButton* Command13 = nullptr;  // 3T
    QPushButton* Command15 = nullptr;  // 4T
    QPushButton* Command26 = nullptr;  // S
    QPushButton* Command16 = nullptr;  // 1S
    QPushButton* Command1 = nullptr;   // 2S
    QPushButton* Command8 = nullptr;   // 3S
    QPushButton* Command21 = nullptr;  // 4S
    QPushButton* Command33 = nullptr;  // R
    QPushButton* Command34 = nullptr;  // 1R
    QPushButton* Command6 = nullptr;   // 2R
    QPushButton* Command12 = nullptr;  // 3R
    QPushButton* Command17 = nullptr;  // 4R
    QPushButton* Command29 = nullptr;  // F
    QPushButton* Command32 = nullptr;  // 1F
    QPushButton* Command5 = nullptr;   // 2F
    QPushButton* Command11 = nullptr;  // 3F
    QPushButton* Command18 = nullptr;  // 4F
    QPushButton* Command28 = nullptr;  // L
    QPushButton* Command31 = nullptr;  // 1L
    QPushButton* Command4 = nullptr;   // 2L
    QPushButton* Command10 = nullptr;  // 3L
    QPushButton* Command19 = nullptr;  // 4L
    QPushButton* Command27 = nullptr;  // A
    QPushButton* Command30 = nullptr;  // 1A
    QPushButton* Command2 = nullptr;   // 2A
    QPushButton* Command9 = nullptr;   // 3A
    QPushButton* Command20 = nullptr;  // 4A
    QPushButton* Command24 = nullptr;  // W
    QPushButton* Command38 = nullptr;  // 1W
    QPushButton* Command44 = nullptr;  // 2W
    QPushButton* Command45 = nullptr;  // 3W
    QPushButton* Command46 = nullptr;  // 4W

    // Half loop (every level) and the BASIC-level jumps.
    QPushButton* Command43 = nullptr;  // "1/2 R"  HR
    QPushButton* Command25 = nullptr;  // "B Hop"  BH
    QPushButton* Command52 = nullptr;  // "1/2 T"  HT
    QPushButton* Command51 = nullptr;  // "1/2 S"  HS
    QPushButton* Command50 = nullptr;  // "1/2 F"  HF
    QPushButton* Command49 = nullptr;  // "1/2 L"  HL
    QPushButton* Command40 = nullptr;  // "Waltz"  Wz
    QPushButton* Command48 = nullptr;  // "Falling L"  FL
    QPushButton* Command47 = nullptr;  // "1/2 A"  HA

    // Commands.
    QPushButton* Command3 = nullptr;   // ENTER
    QPushButton* Command23 = nullptr;  // COMB
    QPushButton* Command22 = nullptr;  // SEQ
    QPushButton* Command39 = nullptr;  // UNDO
    QPushButton* Command14 = nullptr;  // CLEAR
    QPushButton* Command37 = nullptr;  // CANCEL

    QLabel* PopHead = nullptr;
    QLabel* SingleHead = nullptr;
    QLabel* DoubleHead = nullptr;
    QLabel* TripleHead = nullptr;
    QLabel* QuadHead = nullptr;

private:
    void addToken(const QString& token);
    void closeWith(const QString& suffix);
};

}  // namespace duv
