#pragma once
// The block of 48 compulsory-move buttons of "MOVES IN THE FIELD" and
// "CUSTOM  ELEMENTS": 8 columns of 6, index i in column i / 6 and row i % 6,
// captioned at every load with the codes of the point model's "CM" rows.

#include <array>

#include <QString>

#include "model/SharedState.h"

class QPushButton;
class QWidget;

namespace duv {

constexpr int CompulsoryMoveButtonCount = 48;

struct CompulsoryMoveBlock {
    std::array<QPushButton*, CompulsoryMoveButtonCount> buttons{};
    // The code each button hands back: its caption as listed ("" when blank).
    std::array<QString, CompulsoryMoveButtonCount> codes{};
};

// How many of CompulsoryMoveCodes are listed: CompulsoryMoveCount held to
// 0..48, whatever the count says.
int ListedCompulsoryMoves(const PointModelModule& pm);

// Lays the 48 buttons out from y = top (twips) across the client width
// (twips), and captions buttons 0..listed-1 from CompulsoryMoveCodes ("&"
// shown as itself); the others stay blank, visible and enabled.
CompulsoryMoveBlock MakeCompulsoryMoveButtons(QWidget* parent, const PointModelModule& pm, int top,
                                              int clientWidth, int* bottom);

}  // namespace duv
