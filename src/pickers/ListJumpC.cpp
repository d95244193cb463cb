/*
 * Builds a jump code by adding one token per button click to the text box, with undo, then picks
 * it as typed (ENTER) or closed as a combination or sequence (COMB, SEQ). One table drives the 44
 * jump buttons. The constructor creates each button from it, stores it in its public member
 * through a member pointer and wires it to addToken, while allCodes lists the same tokens. The
 * level in force at construction decides whether the BASIC-only buttons are shown and whether the
 * window is cut short. addToken and closeWith hand the text and the shared state to the
 * code-building helpers and show their result.
 */
#include "pickers/ListJumpC.h"

#include <QLabel>
#include <QPushButton>

#include "model/UndoList.h"
#include "pickers/CodeBox.h"
#include "pickers/CodeBuilding.h"

namespace duv {

namespace {

// Client width in twips. The full height leaves room for the BASIC rows: the lowest ends at 6060 +
// 480 = 6540, below 6675.
constexpr int kClientWidth = 8550;
constexpr int kFullClientHeight = 6675;
// The outer height at levels without the BASIC jumps; the rows at y 5580 and
// 6060 then lie below the client area while "1/2 R" (to y 5280) stays in view.
constexpr int kShortOuterHeight = 5865;
// Caption bar and borders of the dialog's frame, in twips.
constexpr int kFrameAllowance = 435;

constexpr int kJumpWidth = 1200;
constexpr int kJumpHeight = 480;

// One row of the button table. member names the public field that receives the button, so the loop
// fills all 44 fields without naming each one.
struct JumpButton {
    QPushButton* ListJumpC::*member;
    const char* name;
    const char* caption;
    const char* token;
    int x;
    int y;
    bool basicOnly;
};

// Left edges step by 1320 (1200 wide plus a 120 gap). Rows step by 480, the button height, so
// buttons touch vertically, except that the W row drops to 4260, 720 below the A row.
constexpr int kCols[5] = {180, 1500, 2820, 4140, 5460};
constexpr int kRows[7] = {1140, 1620, 2100, 2580, 3060, 3540, 4260};

// The 44 jump buttons: the grid by rows, then the half loop and the BASIC jumps.
constexpr JumpButton kJumps[] = {
    {&ListJumpC::Command36, "Command36", "T", "T", kCols[0], kRows[0], false},
    {&ListJumpC::Command35, "Command35", "1 T", "1T", kCols[1], kRows[0], false},
    {&ListJumpC::Command7, "Command7", "2 T", "2T", kCols[2], kRows[0], false},
    {&ListJumpC::Command13, "Command13", "3 T", "3T", kCols[3], kRows[0], false},
    {&ListJumpC::Command15, "Command15", "4 T", "4T", kCols[4], kRows[0], false},
    {&ListJumpC::Command26, "Command26", "S", "S", kCols[0], kRows[1], false},
    {&ListJumpC::Command16, "Command16", "1 S", "1S", kCols[1], kRows[1], false},
    {&ListJumpC::Command1, "Command1", "2 S", "2S", kCols[2], kRows[1], false},
    {&ListJumpC::Command8, "Command8", "3 S", "3S", kCols[3], kRows[1], false},
    {&ListJumpC::Command21, "Command21", "4 S", "4S", kCols[4], kRows[1], false},
    {&ListJumpC::Command33, "Command33", "R", "R", kCols[0], kRows[2], false},
    {&ListJumpC::Command34, "Command34", "1 R", "1R", kCols[1], kRows[2], false},
    {&ListJumpC::Command6, "Command6", "2 R", "2R", kCols[2], kRows[2], false},
    {&ListJumpC::Command12, "Command12", "3 R", "3R", kCols[3], kRows[2], false},
    {&ListJumpC::Command17, "Command17", "4 R", "4R", kCols[4], kRows[2], false},
    {&ListJumpC::Command29, "Command29", "F", "F", kCols[0], kRows[3], false},
    {&ListJumpC::Command32, "Command32", "1 F", "1F", kCols[1], kRows[3], false},
    {&ListJumpC::Command5, "Command5", "2 F", "2F", kCols[2], kRows[3], false},
    {&ListJumpC::Command11, "Command11", "3 F", "3F", kCols[3], kRows[3], false},
    {&ListJumpC::Command18, "Command18", "4 F", "4F", kCols[4], kRows[3], false},
    {&ListJumpC::Command28, "Command28", "L", "L", kCols[0], kRows[4], false},
    {&ListJumpC::Command31, "Command31", "1 L", "1L", kCols[1], kRows[4], false},
    {&ListJumpC::Command4, "Command4", "2 L", "2L", kCols[2], kRows[4], false},
    {&ListJumpC::Command10, "Command10", "3 L", "3L", kCols[3], kRows[4], false},
    {&ListJumpC::Command19, "Command19", "4 L", "4L", kCols[4], kRows[4], false},
    {&ListJumpC::Command27, "Command27", "A", "A", kCols[0], kRows[5], false},
    {&ListJumpC::Command30, "Command30", "1 A", "1A", kCols[1], kRows[5], false},
    {&ListJumpC::Command2, "Command2", "2 A", "2A", kCols[2], kRows[5], false},
    {&ListJumpC::Command9, "Command9", "3 A", "3A", kCols[3], kRows[5], false},
    {&ListJumpC::Command20, "Command20", "4 A", "4A", kCols[4], kRows[5], false},
    {&ListJumpC::Command24, "Command24", "W", "W", kCols[0], kRows[6], false},
    {&ListJumpC::Command38, "Command38", "1 W", "1W", kCols[1], kRows[6], false},
    {&ListJumpC::Command44, "Command44", "2 W", "2W", kCols[2], kRows[6], false},
    {&ListJumpC::Command45, "Command45", "3 W", "3W", kCols[3], kRows[6], false},
    {&ListJumpC::Command46, "Command46", "4 W", "4W", kCols[4], kRows[6], false},
    {&ListJumpC::Command43, "Command43", "1/2 R", "HR", 1500, 4800, false},
    {&ListJumpC::Command25, "Command25", "B Hop", "BH", 180, 5580, true},
    {&ListJumpC::Command52, "Command52", "1/2 T", "HT", 1500, 5580, true},
    {&ListJumpC::Command51, "Command51", "1/2 S", "HS", 2820, 5580, true},
    {&ListJumpC::Command50, "Command50", "1/2 F", "HF", 4140, 5580, true},
    {&ListJumpC::Command49, "Command49", "1/2 L", "HL", 5460, 5580, true},
    {&ListJumpC::Command40, "Command40", "Waltz", "Wz", 180, 6060, true},
    {&ListJumpC::Command48, "Command48", "Falling L", "FL", 1500, 6060, true},
    {&ListJumpC::Command47, "Command47", "1/2 A", "HA", 2820, 6060, true},
};

constexpr picker::Frame kFrame{"Jump Elements", kClientWidth, kFullClientHeight, 645, 1155,
                               picker::NoTitleButtons};

}  // namespace

// Lists every token in table order, the BASIC-only ones included whatever the level, so the list
// does not follow which buttons are visible.
QStringList ListJumpC::allCodes() {
    QStringList codes;
    for (const JumpButton& j : kJumps) codes << QString::fromLatin1(j.token);
    return codes;
}

// Matches the two level names exactly; any other string, the empty one included, gives false.
bool ListJumpC::OffersBasicJumps(const QString& level) {
    return level == QLatin1String("BASIC 2") || level == QLatin1String("BASIC 1");
}

ListJumpC::ListJumpC(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("JUMP"), kFrame, parent) {
    using namespace picker;

    Text1 = new CodeBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(Font(18, true));
    Text1->setGeometry(TwipsRect(180, 120, 6495, 495));
    // A double click empties the box but, unlike CLEAR, leaves the undo list as it is.
    connect(Text1, &CodeBox::doubleClicked, this, [this] { Text1->clear(); });

    PopHead = SizedLabel(this, QStringLiteral("POP"), 12, true, 495, 780);
    SingleHead = SizedLabel(this, QStringLiteral("SINGLE"), 12, true, 1575, 780);
    DoubleHead = SizedLabel(this, QStringLiteral("DOUBLE"), 12, true, 2850, 780);
    TripleHead = SizedLabel(this, QStringLiteral("TRIPLE"), 12, true, 4320, 780);
    QuadHead = SizedLabel(this, QStringLiteral("QUAD"), 12, true, 5670, 780);

    // Read once here; a later change of SelectedLevel does not show or hide buttons on an open
    // dialog.
    const bool basic = OffersBasicJumps(state_.SelectedLevel);
    for (const JumpButton& j : kJumps) {
        QPushButton* b = Button(this, QString::fromLatin1(j.caption), 9.75,
                                TwipsRect(j.x, j.y, kJumpWidth, kJumpHeight), true);
        b->setObjectName(QString::fromLatin1(j.name));
        // Stores the button in the field named by the table row.
        this->*j.member = b;
        const QString token = QString::fromLatin1(j.token);
        // token is captured by value, so each button keeps its own copy after the loop moves on.
        connect(b, &QPushButton::clicked, this, [this, token] { addToken(token); });
        // Out of view at other levels, and not reachable by enlarging the window.
        if (j.basicOnly && !basic) b->hide();
    }

    // Makes one command button in the right-hand column at x 6900. member is taken by reference,
    // so the call sets the field itself.
    auto command = [this](QPushButton*& member, const char* name, const char* caption, int y) {
        member = Button(this, QString::fromLatin1(caption), 13.5, TwipsRect(6900, y, 1455, 492));
        member->setObjectName(QString::fromLatin1(name));
    };
    command(Command3, "Command3", "ENTER", 120);
    command(Command23, "Command23", "COMB", 1140);
    command(Command22, "Command22", "SEQ", 1740);
    command(Command39, "Command39", "UNDO", 2940);
    command(Command14, "Command14", "CLEAR", 3600);
    command(Command37, "Command37", "CANCEL", 4260);

    // ENTER picks the box text as EnteredCode returns it, with no comb or seq ending.
    connect(Command3, &QPushButton::clicked, this, [this] { pick(EnteredCode(Text1->text())); });
    connect(Command23, &QPushButton::clicked, this, [this] { closeWith(QStringLiteral("comb")); });
    connect(Command22, &QPushButton::clicked, this, [this] { closeWith(QStringLiteral("seq")); });
    connect(Command39, &QPushButton::clicked, this, [this] {
        // When PopUndo gives nothing, the box keeps its text.
        if (auto previous = PopUndo(state_)) Text1->setText(*previous);
    });
    connect(Command14, &QPushButton::clicked, this, [this] {
        Text1->clear();
        // CLEAR empties both the box and the undo list.
        ResetUndo(state_);
    });
    connect(Command37, &QPushButton::clicked, this, [this] { cancel(); });

    // The load step: a fresh undo list, and the height by the level in force.
    ResetUndo(state_);
    // 5865 - 435 leaves 5430 twips of client height, 150 below the end of "1/2 R". The width stays
    // as it is.
    if (!basic) resize(width(), TwipsToPixels(kShortOuterHeight - kFrameAllowance));
    TabOrderFollowsLayout(*this);
}

// AddCodeToken receives the shared state, the current text and the token, and its result replaces
// the box text.
void ListJumpC::addToken(const QString& token) {
    Text1->setText(AddCodeToken(state_, Text1->text(), token));
}

// CloseCode applies the "comb" or "seq" ending. The box is updated first, so the picked code is
// exactly what it shows.
void ListJumpC::closeWith(const QString& suffix) {
    Text1->setText(CloseCode(state_, Text1->text(), suffix));
    pick(Text1->text());
}

}  // namespace duv
