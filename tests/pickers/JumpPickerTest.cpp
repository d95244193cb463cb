/*
 * Tests the singles jump picker ListJumpC. A table maps each of the 44 jump buttons, by pointer to
 * member, to its caption and the token it appends to Text1. ENTER (Command3) hands the box text
 * back as PickedCode with kind "JUMP". Command22 and Command23 append "+seq" or "+comb" and pick
 * at once, Command39 undoes through SharedState's undo list, Command14 clears the box and
 * Command37 cancels. SelectedLevel decides whether eight basic-only buttons show, and with them
 * the dialog height.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "pickers/CodeBox.h"
#include "pickers/ListJumpC.h"

namespace duv {

namespace {

// A pointer to member lets one static table address the same button on every freshly built dialog.
struct JumpCase {
    QPushButton* ListJumpC::*button;
    const char* caption;
    const char* token;
};

// Every jump button, its caption and the token it adds.
const JumpCase kJumpButtons[] = {
    {&ListJumpC::Command36, "T", "T"},       {&ListJumpC::Command35, "1 T", "1T"},
    {&ListJumpC::Command7, "2 T", "2T"},     {&ListJumpC::Command13, "3 T", "3T"},
    {&ListJumpC::Command15, "4 T", "4T"},    {&ListJumpC::Command26, "S", "S"},
    {&ListJumpC::Command16, "1 S", "1S"},    {&ListJumpC::Command1, "2 S", "2S"},
    {&ListJumpC::Command8, "3 S", "3S"},     {&ListJumpC::Command21, "4 S", "4S"},
    {&ListJumpC::Command33, "R", "R"},       {&ListJumpC::Command34, "1 R", "1R"},
    {&ListJumpC::Command6, "2 R", "2R"},     {&ListJumpC::Command12, "3 R", "3R"},
    {&ListJumpC::Command17, "4 R", "4R"},    {&ListJumpC::Command29, "F", "F"},
    {&ListJumpC::Command32, "1 F", "1F"},    {&ListJumpC::Command5, "2 F", "2F"},
    {&ListJumpC::Command11, "3 F", "3F"},    {&ListJumpC::Command18, "4 F", "4F"},
    {&ListJumpC::Command28, "L", "L"},       {&ListJumpC::Command31, "1 L", "1L"},
    {&ListJumpC::Command4, "2 L", "2L"},     {&ListJumpC::Command10, "3 L", "3L"},
    {&ListJumpC::Command19, "4 L", "4L"},    {&ListJumpC::Command27, "A", "A"},
    {&ListJumpC::Command30, "1 A", "1A"},    {&ListJumpC::Command2, "2 A", "2A"},
    {&ListJumpC::Command9, "3 A", "3A"},     {&ListJumpC::Command20, "4 A", "4A"},
    {&ListJumpC::Command24, "W", "W"},       {&ListJumpC::Command38, "1 W", "1W"},
    {&ListJumpC::Command44, "2 W", "2W"},    {&ListJumpC::Command45, "3 W", "3W"},
    {&ListJumpC::Command46, "4 W", "4W"},    {&ListJumpC::Command43, "1/2 R", "HR"},
    {&ListJumpC::Command25, "B Hop", "BH"},  {&ListJumpC::Command52, "1/2 T", "HT"},
    {&ListJumpC::Command51, "1/2 S", "HS"},  {&ListJumpC::Command50, "1/2 F", "HF"},
    {&ListJumpC::Command49, "1/2 L", "HL"},  {&ListJumpC::Command40, "Waltz", "Wz"},
    {&ListJumpC::Command48, "Falling L", "FL"}, {&ListJumpC::Command47, "1/2 A", "HA"},
};

// The buttons offered only at "BASIC 1" and "BASIC 2".
QPushButton* ListJumpC::* const kBasicOnly[] = {
    &ListJumpC::Command25, &ListJumpC::Command52, &ListJumpC::Command51, &ListJumpC::Command50,
    &ListJumpC::Command49, &ListJumpC::Command40, &ListJumpC::Command48, &ListJumpC::Command47,
};

// Builds a new state with only the level set, since the level decides which buttons the dialog
// shows.
std::unique_ptr<SharedState> StateAt(const char* level) {
    auto s = std::make_unique<SharedState>();
    s->SelectedLevel = level;
    return s;
}

// Sends a left-button double-click at the widget's centre, with both local and global positions.
// sendEvent delivers it synchronously, so the handler has run before this returns.
void DoubleClick(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(ListJumpC, EveryJumpButtonAddsItsToken) {
    // Keeps the table complete; the allCodes test below compares against these same tokens.
    EXPECT_EQ(std::size(kJumpButtons), 44u);
    for (const JumpCase& c : kJumpButtons) {
        auto s = StateAt("BASIC 1");
        s->PickedCode = "old";
        ListJumpC d(*s);
        EXPECT_EQ((d.*c.button)->text(), QString(c.caption));
        (d.*c.button)->click();
        // The box starts empty, so after one click it holds just the token.
        EXPECT_EQ(d.Text1->text(), QString(c.token)) << c.caption;
        d.Command3->click();  // ENTER
        EXPECT_EQ(s->PickedCode, QString(c.token)) << c.caption;
        EXPECT_EQ(s->PickedKind, QString("JUMP"));
        EXPECT_TRUE(d.picked());
    }
}

// Only the exact strings "BASIC 1" and "BASIC 2" count: lower case, mixed case, a trailing space
// and the empty string all fail. The dialog height follows that choice.
TEST(ListJumpC, BasicJumpsAreOfferedOnlyAtTheBasicLevels) {
    const struct {
        const char* level;
        bool basic;
    } cases[] = {{"BASIC 1", true}, {"BASIC 2", true}, {"basic 1", false}, {"Basic 2", false},
                 {"BASIC 1 ", false}, {"SENIOR", false}, {"", false}};
    for (const auto& c : cases) {
        auto s = StateAt(c.level);
        ListJumpC d(*s);
        SCOPED_TRACE(c.level);
        // Full client height 6675 twips, or an outer height of 5865 twips.
        if (c.basic) {
            // 6675 twips at 15 twips per pixel is 445 pixels.
            EXPECT_EQ(d.height(), 445);
        } else {
            // The other levels give a height of at least 5280/15 = 352 and below 5580/15 = 372
            // pixels.
            EXPECT_LT(d.height(), 5580 / 15);
            EXPECT_GE(d.height(), 5280 / 15);
        }
        // Basic-only buttons are visible exactly at the basic levels. When shown, each must end
        // within the dialog's height.
        for (auto m : kBasicOnly) {
            EXPECT_EQ((d.*m)->isVisibleTo(&d), c.basic);
            if (c.basic) {
                EXPECT_LE((d.*m)->geometry().bottom(), d.height());
            }
        }
        // The half loop is in view at every level.
        EXPECT_TRUE(d.Command43->isVisibleTo(&d));
        EXPECT_LE(d.Command43->geometry().bottom(), d.height());
    }
}

// Every case runs at "BASIC 2" so the basic-only buttons can be clicked. Each path ends with the
// dialog hidden. Undo restores the text from before the last button, so typing after it is lost. A
// double-click empties the box but keeps the undo entries, so 2A, 3A, double-click, undo gives
// "2A". An undo after Command14 gives "", not the cleared 3A.
TEST(ListJumpC, BuildsCodesFromSeveralButtons) {
    using Steps = std::function<void(ListJumpC&)>;
    const struct {
        const char* name;
        Steps steps;
        const char* code;
    } cases[] = {
        {"combination", [](ListJumpC& d) { d.Command10->click(); d.Command13->click(); d.Command23->click(); }, "3L+3T+comb"},
        {"sequence", [](ListJumpC& d) { d.Command2->click(); d.Command35->click(); d.Command34->click(); d.Command22->click(); }, "2A+1T+1R+seq"},
        {"single jump", [](ListJumpC& d) { d.Command9->click(); d.Command3->click(); }, "3A"},
        {"comb after one jump", [](ListJumpC& d) { d.Command9->click(); d.Command23->click(); }, "3A+comb"},
        {"comb on empty box", [](ListJumpC& d) { d.Command23->click(); }, "+comb"},
        {"seq on empty box", [](ListJumpC& d) { d.Command22->click(); }, "+seq"},
        {"pop after triple", [](ListJumpC& d) { d.Command8->click(); d.Command36->click(); d.Command3->click(); }, "3S+T"},
        {"basic jumps mixed", [](ListJumpC& d) { d.Command25->click(); d.Command40->click(); d.Command43->click(); d.Command3->click(); }, "BH+Wz+HR"},
        {"typed text then a jump", [](ListJumpC& d) { d.Text1->setText("x"); d.Command9->click(); d.Command3->click(); }, "x+3A"},
        {"typed code entered unchanged", [](ListJumpC& d) { d.Text1->setText("3Lz+3Lo"); d.Command3->click(); }, "3Lz+3Lo"},
        {"enter on empty box", [](ListJumpC& d) { d.Command3->click(); }, ""},
        {"enter on blank box", [](ListJumpC& d) { d.Text1->setText("   "); d.Command3->click(); }, ""},
        {"undo after one jump", [](ListJumpC& d) { d.Command2->click(); d.Command39->click(); d.Command3->click(); }, ""},
        {"undo twice after two", [](ListJumpC& d) { d.Command2->click(); d.Command13->click(); d.Command39->click(); d.Command3->click(); }, "2A"},
        {"undo drops typing", [](ListJumpC& d) { d.Command2->click(); d.Text1->setText("2Axyz"); d.Command39->click(); d.Command3->click(); }, ""},
        {"undo after double-click", [](ListJumpC& d) { d.Command2->click(); d.Command9->click(); DoubleClick(d.Text1); EXPECT_EQ(d.Text1->text(), QString()); d.Command39->click(); d.Command3->click(); }, "2A"},
        {"clear then undo", [](ListJumpC& d) { d.Command9->click(); d.Command14->click(); d.Command39->click(); d.Command3->click(); }, ""},
        {"clear then build", [](ListJumpC& d) { d.Command9->click(); d.Command14->click(); d.Command15->click(); d.Command3->click(); }, "4T"},
        {"cancel after jumps", [](ListJumpC& d) { d.Command9->click(); d.Command15->click(); d.Command37->click(); }, ""},
    };
    for (const auto& c : cases) {
        auto s = StateAt("BASIC 2");
        s->PickedCode = "old";
        ListJumpC d(*s);
        c.steps(d);
        EXPECT_EQ(s->PickedCode, QString(c.code)) << c.name;
        EXPECT_EQ(s->PickedKind, QString("JUMP")) << c.name;
        // Every ending in the table, whether pick or cancel, leaves the dialog hidden.
        EXPECT_FALSE(d.isVisible()) << c.name;
    }
}

// The three clicks store "typed", "typed+3A" and "typed+3A+4T". Three undos walk back to "typed"
// with UndoCount 0, and a fourth undo finds nothing to restore.
TEST(ListJumpC, ThreeUndosRestoreTheStartAndAFourthDoesNothing) {
    auto s = StateAt("SENIOR");
    ListJumpC d(*s);
    d.Text1->setText("typed");
    d.Command9->click();
    d.Command15->click();
    d.Command36->click();
    EXPECT_EQ(d.Text1->text(), QString("typed+3A+4T+T"));
    for (int i = 0; i < 3; ++i) d.Command39->click();
    EXPECT_EQ(d.Text1->text(), QString("typed"));
    EXPECT_EQ(s->UndoCount, 0);
    d.Command39->click();
    EXPECT_EQ(d.Text1->text(), QString("typed"));
}

// The double-click empties the box but leaves both undo entries counted.
TEST(ListJumpC, DoubleClickEmptiesTheBoxWithoutTouchingTheUndoList) {
    auto s = StateAt("SENIOR");
    ListJumpC d(*s);
    d.Command9->click();
    d.Command13->click();
    DoubleClick(d.Text1);
    EXPECT_EQ(d.Text1->text(), QString());
    EXPECT_EQ(s->UndoCount, 2);
}

// Undo entries already in the shared state are dropped when the dialog is built. UNDO right after
// opening therefore leaves the empty box as it is.
TEST(ListJumpC, LoadResetsTheUndoListAndStartsEmpty) {
    auto s = StateAt("SENIOR");
    s->UndoCount = 5;
    s->UndoList[4] = "left by a level calculator";
    ListJumpC d(*s);
    EXPECT_EQ(s->UndoCount, 0);
    EXPECT_EQ(d.Text1->text(), QString());
    d.Command39->click();  // UNDO right after opening
    EXPECT_EQ(d.Text1->text(), QString());
}

// Click k stores a text of k−1 tokens, and the list holds 64 entries. After 70 clicks, only clicks
// 7 to 70 remain, holding texts of 6 to 69 tokens. Sixty-four undos reach the oldest, with six
// "T", and one more undo does nothing.
TEST(ListJumpC, AFullUndoListDropsItsOldestEntry) {
    auto s = StateAt("SENIOR");
    ListJumpC d(*s);
    for (int i = 0; i < 70; ++i) d.Command36->click();
    EXPECT_EQ(s->UndoCount, 64);
    for (int i = 0; i < 64; ++i) d.Command39->click();
    // The texts before the first six jumps were dropped: six "T" remain.
    EXPECT_EQ(d.Text1->text(), QString("T+T+T+T+T+T"));
    EXPECT_EQ(s->UndoCount, 0);
    d.Command39->click();
    EXPECT_EQ(d.Text1->text(), QString("T+T+T+T+T+T"));
}

// The box drops the comma, the star and the tab on insert, leaving "3A2T". Command22 then appends
// "+seq" and picks.
TEST(ListJumpC, CodeBoxRefusesSeparators) {
    auto s = StateAt("SENIOR");
    ListJumpC d(*s);
    d.Text1->insert("3A,2T*\t");
    d.Command22->click();
    EXPECT_EQ(s->PickedCode, QString("3A2T+seq"));
}

TEST(ListJumpC, HasNoTitleBarButtons) {
    auto s = StateAt("SENIOR");
    ListJumpC d(*s);
    EXPECT_EQ(d.windowTitle(), QString("Jump Elements"));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The width and position are the jump row of the stored sizes in PickerContractTest.
    EXPECT_EQ(d.width(), 570);
    EXPECT_EQ(d.pos(), QPoint(43, 77));
}

// Both lists are sorted, so only the set of tokens must match, not their order.
TEST(ListJumpC, AllCodesListsEveryButtonToken) {
    QStringList expected;
    for (const JumpCase& c : kJumpButtons) expected << c.token;
    QStringList codes = ListJumpC::allCodes();
    codes.sort();
    expected.sort();
    EXPECT_EQ(codes, expected);
}

}  // namespace duv
