/*
 * Lays out a fixed grid of throw buttons, six rows of throw letters under five headings from Pop
 * to Quad, and hands back the code of the clicked button through pick. The same kThrows table
 * drives both the buttons and allCodes, so the code list follows the buttons row by row and column
 * by column.
 */
#include "pickers/ListThrow.h"

#include <QPushButton>

namespace duv {

namespace {

struct ThrowDef {
    const char* caption;
    const char* code;
};

const char* const kHeadings[5] = {"Pop", "Single", "Double", "Triple", "Quad"};

const ThrowDef kThrows[6][5] = {
    {{"T", "TTh"}, {"1 T", "1TTh"}, {"2 T", "2TTh"}, {"3 T", "3TTh"}, {"4 T", "4TTh"}},
    {{"S", "STh"}, {"1 S", "1STh"}, {"2 S", "2STh"}, {"3 S", "3STh"}, {"4 S", "4STh"}},
    {{"R", "RTh"}, {"1 R", "1RTh"}, {"2 R", "2RTh"}, {"3 R", "3RTh"}, {"4 R", "4RTh"}},
    {{"F", "FTh"}, {"1 F", "1FTh"}, {"2 F", "2FTh"}, {"3 F", "3FTh"}, {"4 F", "4FTh"}},
    {{"L", "LTh"}, {"1 L", "1LTh"}, {"2 L", "2LTh"}, {"3 L", "3LTh"}, {"4  L", "4LTh"}},
    {{"A", "ATh"}, {"1 A", "1ATh"}, {"2 A", "2ATh"}, {"3 A", "3ATh"}, {"4 A", "4ATh"}},
};

constexpr int kClientWidth = 6975;
constexpr int kMargin = 120;
// (6975 - 2 * 120) / 5 = 1347 twips per column, so each 1200-twip button sits 73 twips in from its
// column's left edge.
constexpr int kColumnWidth = (kClientWidth - 2 * kMargin) / 5;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 420;
constexpr int kFirstRow = 420;
constexpr int kRowStep = 480;

constexpr picker::Frame kFrame{"Throw", kClientWidth, 4395, 2580, 2070, picker::NoTitleButtons};

}  // namespace

QStringList ListThrow::allCodes() {
    QStringList codes;
    for (const auto& row : kThrows) {
        for (const ThrowDef& t : row) codes << QString::fromLatin1(t.code);
    }
    return codes;
}

ListThrow::ListThrow(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("THROW"), kFrame, parent) {
    using namespace picker;
    for (int c = 0; c < 5; ++c) {
        Label(this, QString::fromLatin1(kHeadings[c]), 12, true, TwipsRect(kMargin + c * kColumnWidth, 60, kColumnWidth, 330));
    }
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 5; ++c) {
            const ThrowDef& t = kThrows[r][c];
            // Centres the button in its column: for column 2, x = 120 + 2 * 1347 + 73 = 2887.
            const int x = kMargin + c * kColumnWidth + (kColumnWidth - kButtonWidth) / 2;
            QPushButton* b = Button(this, QString::fromLatin1(t.caption), 9.75,
                                    TwipsRect(x, kFirstRow + r * kRowStep, kButtonWidth, kButtonHeight), true);
            const QString code = QString::fromLatin1(t.code);
            // The code is captured by value, so each button keeps its own code after the loop
            // moves on.
            connect(b, &QPushButton::clicked, this, [this, code] { pick(code); });
            ThrowButton[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = b;
        }
    }
    CancelButton = cancelButton(kFirstRow + 6 * kRowStep + 180);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
