/*
 * Builds the moves-in-the-field picker: eight level columns of test-move buttons taken from a
 * caption table, then a block of compulsory-move buttons made by MakeCompulsoryMoveButtons. A
 * test-move click picks the caption with its blank removed and leaves PickedKind as it is. A
 * compulsory-move click first sets PickedKind to "CM", then picks the code stored for its index in
 * moveCodes_. allCodes walks the same caption table, so it covers the test moves only.
 */
#include "pickers/ListMITF.h"

#include <QLabel>
#include <QPushButton>

namespace duv {

namespace {

const char* const kHeadings[8] = {"Pre-Pre", "Prelim", "Pre-Juv", "Juvenile", "Int", "Novice", "Junior", "Senior"};

// Captions by column and place; the code is the caption without its blank.
const char* const kMoves[8][7] = {
    {"PPM 1", "PPM 2", "PPM 3", "PPM 4", nullptr, nullptr, nullptr},
    {"PM 1", "PM 2", "PM 3", "PM 4", "PM 5", nullptr, nullptr},
    {"PJM 1", "PJM 2", "PJM 3", "PJM 4", "PJM 5", "PJM 6", nullptr},
    {"JM 1", "JM 2", "JM 3", "JM 4", nullptr, nullptr, nullptr},
    {"IM 1", "IM 2", "IM 3", "IM 4", "IM 5", "IM 6", nullptr},
    {"NM 1", "NM 2", "NM 3a", "NM 3b", "NM 4", "NM 5", "NM 6"},
    {"JRM 1", "JRM 2", "JRM 3a", "JRM 3b", "JRM 4", "JRM 5", nullptr},
    {"SRM 1", "SRM 2", "SRM 3a", "SRM 3b", "SRM 4", nullptr, nullptr},
};

// Removes every blank: "NM 3a" becomes "NM3a" and "JRM 1" becomes "JRM1".
QString MoveCode(const char* caption) { return QString::fromLatin1(caption).remove(QLatin1Char(' ')); }

constexpr int kClientWidth = 10725;
constexpr int kMargin = 120;
// (10725 - 240) / 8 = 1310 in integer division. Each 1220-wide button sits (1310 - 1220) / 2 = 45
// twips in from its column edge.
constexpr int kColumnWidth = (kClientWidth - 2 * kMargin) / 8;
constexpr int kButtonWidth = 1220;
constexpr int kButtonHeight = 480;
constexpr int kFirstMoveRow = 780;
constexpr int kRowStep = 510;

constexpr picker::Frame kFrame{"MOVES IN THE FIELD", kClientWidth, 9015, 1905, 945,
                               picker::CloseBox | picker::MaximiseBox};

}  // namespace

// Walks column by column and place by place, skipping empty places: 4+5+6+4+6+7+6+5 gives 43
// codes.
QStringList ListMITF::allCodes() {
    QStringList codes;
    for (const auto& column : kMoves) {
        for (const char* caption : column) {
            if (caption) codes << MoveCode(caption);
        }
    }
    return codes;
}

ListMITF::ListMITF(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("MITF"), kFrame, parent) {
    using namespace picker;
    Label(this, QStringLiteral("MITF"), 13.5, true, TwipsRect(kMargin, 60, kClientWidth - 2 * kMargin, 360));
    for (int c = 0; c < 8; ++c) {
        const int left = kMargin + c * kColumnWidth;
        Label(this, QString::fromLatin1(kHeadings[c]), 9.75, true, TwipsRect(left, 450, kColumnWidth, 300));
        for (int p = 0; p < 7; ++p) {
            const char* caption = kMoves[c][p];
            // An empty place gets no button and keeps nullptr in MoveButton.
            if (!caption) continue;
            QPushButton* b = Button(this, QString::fromLatin1(caption), 9.75,
                                    TwipsRect(left + (kColumnWidth - kButtonWidth) / 2, kFirstMoveRow + p * kRowStep,
                                              kButtonWidth, kButtonHeight),
                                    true);
            const QString code = MoveCode(caption);
            connect(b, &QPushButton::clicked, this, [this, code] { pick(code); });
            MoveButton[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)] = b;
        }
    }

    // The heading is placed below the seventh row whether or not any column uses it: 780 + 6 × 510
    // + 480 + 120 = 4440.
    const int cmHeading = kFirstMoveRow + 6 * kRowStep + kButtonHeight + 120;
    Label(this, QStringLiteral("Compulsory Moves"), 12, true, TwipsRect(kMargin, cmHeading, kClientWidth - 2 * kMargin, 330));
    int bottom = 0;
    // The load step captions the compulsory moves after PickedKind is set.
    CompulsoryMoveBlock block = MakeCompulsoryMoveButtons(this, state_, cmHeading + 390, kClientWidth, &bottom);
    Command1 = block.buttons;
    // The codes are kept beside the buttons, so each click looks up its own code by index i.
    moveCodes_ = block.codes;
    for (int i = 0; i < CompulsoryMoveButtonCount; ++i) {
        connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            // Setting the kind before pick marks this choice as a compulsory move, while the
            // test-move buttons above leave PickedKind unchanged.
            state_.PickedKind = QStringLiteral("CM");
            pick(moveCodes_[static_cast<std::size_t>(i)]);
        });
    }
    CancelButton = cancelButton(bottom + 240);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
