/*
 * Builds the dance-lift picker: a code box, six lift columns of level buttons, and the ENTER,
 * COMB, UNDO, CLEAR and CANCEL commands. Each level button appends its token through AddCodeToken,
 * which first pushes the old text on the shared undo list. UNDO pops that text back, and CLEAR
 * empties the box and resets the list. ENTER hands back the box text, or "" when it is blank, and
 * COMB closes the code with "+comb" before picking it.
 */
#include "pickers/ListDanceLift.h"

#include <QPushButton>

#include "model/UndoList.h"
#include "pickers/CodeBox.h"
#include "pickers/CodeBuilding.h"

namespace duv {

namespace {

struct LiftColumn {
    // A pointer to member ties each column to its button array, so one loop can lay out and fill
    // all six arrays.
    std::array<QPushButton*, 6> ListDanceLift::*member;
    const char* name;
    const char* label;
    const char* base;
};

const LiftColumn kColumns[6] = {
    {&ListDanceLift::Command1, "Command1", "Stat.", "stali"},
    {&ListDanceLift::Command2, "Command2", "Str. Line", "slli"},
    {&ListDanceLift::Command3, "Command3", "Curve", "culi"},
    {&ListDanceLift::Command4, "Command4", "Rot.", "roli"},
    {&ListDanceLift::Command5, "Command5", "Serp.", "seli"},
    {&ListDanceLift::Command6, "Command6", "Rev. Rot.", "rroli"},
};

// These are the captions by button index; index 5 is "F", whose token is the column's base alone.
const char* const kLevelCaptions[6] = {"0", "1", "2", "3", "4", "F"};

// The token of button index i (0 to 5) of a column: the base and the digit,
// or the base alone for "F".
QString LiftToken(const char* base, int index) {
    QString token = QString::fromLatin1(base);
    // Indexes 0 to 4 append the caption digit: base "culi" with index 3 gives "culi3", while index
    // 5 gives plain "culi".
    if (index <= 4) token += QString::fromLatin1(kLevelCaptions[index]);
    return token;
}

constexpr int kClientWidth = 9840;
constexpr int kMargin = 120;
constexpr int kColumnWidth = 1260;
constexpr int kButtonWidth = 1140;
constexpr int kButtonHeight = 480;
constexpr int kFirstRow = 1080;
constexpr int kRowStep = 540;
// The command column starts 120 twips right of the six lift columns, at 120 + 7560 + 120 = 7800,
// which leaves it 9840 - 7800 - 120 = 1920 twips wide.
constexpr int kCommandLeft = kMargin + 6 * kColumnWidth + 120;
constexpr int kCommandWidth = kClientWidth - kCommandLeft - kMargin;

constexpr picker::Frame kFrame{"Dance Lifts", kClientWidth, 4725, 750, 765, picker::NoTitleButtons};

}  // namespace

QStringList ListDanceLift::allCodes() {
    QStringList codes;
    for (const LiftColumn& c : kColumns) {
        for (int i = 0; i < 6; ++i) codes << LiftToken(c.base, i);
    }
    return codes;
}

ListDanceLift::ListDanceLift(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("DLIFT"), kFrame, parent) {
    using namespace picker;

    Text1 = new CodeBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(Font(18, true));
    Text1->setGeometry(TwipsRect(kMargin, 120, 6 * kColumnWidth, 495));

    Command8 = Button(this, QStringLiteral("ENTER"), 13.5, TwipsRect(kCommandLeft, 120, kCommandWidth, 495));
    Command8->setObjectName(QStringLiteral("Command8"));

    for (int c = 0; c < 6; ++c) {
        const LiftColumn& col = kColumns[c];
        const int left = kMargin + c * kColumnWidth;
        Label(this, QString::fromLatin1(col.label), 9.75, true, TwipsRect(left, 720, kColumnWidth, 300));
        std::array<QPushButton*, 6>& buttons = this->*col.member;
        for (int i = 0; i < 6; ++i) {
            // Each button is centred in its 1260-twip column, with (1260 - 1140) / 2 = 60 twips on
            // either side.
            QPushButton* b = Button(this, QString::fromLatin1(kLevelCaptions[i]), 9.75,
                                    TwipsRect(left + (kColumnWidth - kButtonWidth) / 2, kFirstRow + i * kRowStep,
                                              kButtonWidth, kButtonHeight));
            b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(col.name)).arg(i));
            const QString token = LiftToken(col.base, i);
            // The token is captured by value, so each button keeps its own text after the loop
            // ends.
            connect(b, &QPushButton::clicked, this, [this, token] { addToken(token); });
            buttons[static_cast<std::size_t>(i)] = b;
        }
    }

    auto command = [this](QPushButton*& member, const char* name, const char* caption, int row) {
        member = Button(this, QString::fromLatin1(caption), 13.5,
                        TwipsRect(kCommandLeft, kFirstRow + row * kRowStep, kCommandWidth, kButtonHeight));
        member->setObjectName(QString::fromLatin1(name));
    };
    // The commands sit on lift rows 0, 2, 3 and 5; rows 1 and 4 of the command column stay empty.
    command(Command23, "Command23", "COMB", 0);
    command(Command39, "Command39", "UNDO", 2);
    command(Command14, "Command14", "CLEAR", 3);
    command(Command57, "Command57", "CANCEL", 5);

    connect(Command8, &QPushButton::clicked, this, [this] { pick(EnteredCode(Text1->text())); });
    connect(Command23, &QPushButton::clicked, this, [this] {
        // COMB makes no blank test, so an empty box hands back "+comb".
        Text1->setText(CloseCode(state_, Text1->text(), QStringLiteral("comb")));
        pick(Text1->text());
    });
    connect(Command39, &QPushButton::clicked, this, [this] {
        // With nothing on the undo list, the box keeps its text.
        if (auto previous = PopUndo(state_)) Text1->setText(*previous);
    });
    connect(Command14, &QPushButton::clicked, this, [this] {
        Text1->clear();
        ResetUndo(state_);
    });
    connect(Command57, &QPushButton::clicked, this, [this] { cancel(); });

    // The load step: a fresh undo list.
    ResetUndo(state_);
    TabOrderFollowsLayout(*this);
}

void ListDanceLift::addToken(const QString& token) {
    Text1->setText(AddCodeToken(state_, Text1->text(), token));
}

}  // namespace duv
