/*
 * Builds the 48-button compulsory-move grid from the point model's code list. The listed count is
 * clamped first. Codes holding refused characters are then filtered out, and the remaining codes
 * caption the buttons in order while the rest stay blank. Each button's code is stored beside it
 * in the returned block.
 */
#include "pickers/CompulsoryMoveButtons.h"

#include <algorithm>

#include <QPushButton>

#include "pickers/CodeBuilding.h"
#include "pickers/PickerDialog.h"

namespace duv {

namespace {
constexpr int kMargin = 120;
constexpr int kButtonWidth = 1220;
constexpr int kButtonHeight = 480;
constexpr int kRowStep = 510;
}  // namespace

int ListedCompulsoryMoves(const PointModelModule& pm) {
    // The upper bound is the smaller of 48 and the array size, so a negative count gives 0 and a
    // large one cannot index past CompulsoryMoveCodes.
    return std::clamp<int>(pm.CompulsoryMoveCount, 0,
                           std::min<int>(CompulsoryMoveButtonCount, static_cast<int>(pm.CompulsoryMoveCodes.size())));
}

bool UsableCompulsoryMove(const QString& code) {
    return std::none_of(code.begin(), code.end(), IsRefusedCodeCharacter);
}

namespace {
QStringList ListedCodes(const PointModelModule& pm, bool usable) {
    QStringList codes;
    const int listed = ListedCompulsoryMoves(pm);
    for (int i = 0; i < listed; ++i) {
        const QString& code = pm.CompulsoryMoveCodes[static_cast<std::size_t>(i)];
        // One pass serves both lists: usable picks which side of the test is kept, so the two
        // lists together hold every listed code exactly once.
        if (UsableCompulsoryMove(code) == usable) codes << code;
    }
    return codes;
}
}  // namespace

QStringList CompulsoryMoveButtonCodes(const PointModelModule& pm) { return ListedCodes(pm, true); }

QStringList RefusedCompulsoryMoves(const PointModelModule& pm) { return ListedCodes(pm, false); }

CompulsoryMoveBlock MakeCompulsoryMoveButtons(QWidget* parent, const PointModelModule& pm, int top,
                                              int clientWidth, int* bottom) {
    CompulsoryMoveBlock block;
    // Eight equal columns fit between the side margins; for example, a client width of 10000 gives
    // (10000 - 240) / 8 = 1220, exactly one button wide, with each button centred in its column.
    const int columnWidth = (clientWidth - 2 * kMargin) / 8;
    const QStringList shown = CompulsoryMoveButtonCodes(pm);
    for (int i = 0; i < CompulsoryMoveButtonCount; ++i) {
        const int column = i / 6;
        const int row = i % 6;
        const int x = kMargin + column * columnWidth + (columnWidth - kButtonWidth) / 2;
        const QString code = i < shown.size() ? shown.at(i) : QString();
        QPushButton* b = picker::Button(parent, code, 9.75,
                                        TwipsRect(x, top + row * kRowStep, kButtonWidth, kButtonHeight), true);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        block.buttons[static_cast<std::size_t>(i)] = b;
        block.codes[static_cast<std::size_t>(i)] = code;
    }
    // The last row is row 5, so the block ends one button height below that row's top.
    if (bottom) *bottom = top + 5 * kRowStep + kButtonHeight;
    return block;
}

}  // namespace duv
