#pragma once
// The block of 48 compulsory-move buttons of "MOVES IN THE FIELD" and
// "CUSTOM  ELEMENTS": 8 columns of 6, index i in column i / 6 and row i % 6,
// captioned at every load with the codes of the point model's "CM" rows.
//
// A code goes to the judges inside a comma- and line-separated message, so a
// code holding ",", TAB, CR, LF or "*" (which no code box lets anyone type)
// is left out of the buttons; the codes after it move up. The stations log
// the codes left out (RefusedCompulsoryMoves).

#include <array>

#include <QString>
#include <QStringList>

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

// False for a code that holds a character a code box refuses
// (IsRefusedCodeCharacter: ",", TAB, CR, LF or "*").
bool UsableCompulsoryMove(const QString& code);

// The codes the buttons show, in list order: the listed codes that are usable.
QStringList CompulsoryMoveButtonCodes(const PointModelModule& pm);

// The listed codes that are left out, in list order.
QStringList RefusedCompulsoryMoves(const PointModelModule& pm);

// Lays the 48 buttons out from y = top (twips) across the client width
// (twips), and captions the first buttons with CompulsoryMoveButtonCodes
// ("&" shown as itself); the others stay blank, visible and enabled.
CompulsoryMoveBlock MakeCompulsoryMoveButtons(QWidget* parent, const PointModelModule& pm, int top,
                                              int clientWidth, int* bottom);

}  // namespace duv
