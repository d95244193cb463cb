/*
 * Tests the pair pickers: lifts, pair spins and death spirals, whose buttons are ribbons, and
 * throws, whose buttons are push buttons. ExpectEveryRibbon runs a table of grid cases, building a
 * fresh dialog per case and reaching the button through a pointer to the dialog's two-level array
 * member. CountButtons counts the non-null slots, since the lift grid leaves some empty. Further
 * tests check which of these dialogs reset UndoCount when built, and that each showing hands back
 * only its own pick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QPushButton>

#include "pickers/ListDeath.h"
#include "pickers/ListPairLift.h"
#include "pickers/ListPairSpin.h"
#include "pickers/ListThrow.h"
#include "platform/SSRibbon.h"

namespace duv {

namespace {

// line selects the outer array and place the inner one, matching the member's [line][place]
// indexing.
struct GridCase {
    int line;  // column or row of the grid
    int place;
    const char* face;
    const char* code;
};

// Clicks every button of the table on a fresh dialog and checks its face and code.
template <typename Dialog, typename Member>
void ExpectEveryRibbon(Member member, const std::vector<GridCase>& cases, const char* kind) {
    for (const GridCase& c : cases) {
        auto s = std::make_unique<SharedState>();
        s->PickedCode = "old";
        Dialog d(*s);
        // d.*member picks this dialog's grid, so one helper serves any dialog with a two-level
        // button array.
        SSRibbon* b = (d.*member)[static_cast<std::size_t>(c.line)][static_cast<std::size_t>(c.place)];
        // ASSERT returns from the whole helper, so a null slot ends the run before any click on
        // it.
        ASSERT_NE(b, nullptr) << c.code;
        EXPECT_EQ(b->faceText(), QString(c.face)) << c.code;
        b->click();
        EXPECT_TRUE(d.picked()) << c.code;
        EXPECT_EQ(s->PickedCode, QString(c.code));
        EXPECT_EQ(s->PickedKind, QString(kind));
    }
}

// Walks every line and slot, counting only non-null buttons.
template <typename Member, typename Dialog>
int CountButtons(const Dialog& d, Member member) {
    int n = 0;
    for (const auto& line : d.*member) {
        for (auto* b : line) n += b ? 1 : 0;
    }
    return n;
}

}  // namespace

// Eight groups. Group 1 has places 1, 2 and 4 only, groups 5 and 5A have places 1–4, and the two
// twist rows use faces "1"–"4" starting from place 0. "F" always gives the bare base, e.g. "5ali".
// That makes 36 buttons.
TEST(ListPairLift, EveryButtonHandsBackItsCode) {
    const std::vector<GridCase> cases = {
        {0, 1, "1", "1li1"},  {0, 2, "2", "1li2"},  {0, 4, "F", "1li"},
        {1, 0, "0", "2li0"},  {1, 1, "1", "2li1"},  {1, 2, "2", "2li2"},  {1, 3, "3", "2li3"},  {1, 4, "F", "2li"},
        {2, 0, "0", "3li0"},  {2, 1, "1", "3li1"},  {2, 2, "2", "3li2"},  {2, 3, "3", "3li3"},  {2, 4, "F", "3li"},
        {3, 0, "0", "4li0"},  {3, 1, "1", "4li1"},  {3, 2, "2", "4li2"},  {3, 3, "3", "4li3"},  {3, 4, "F", "4li"},
        {4, 1, "1", "5li1"},  {4, 2, "2", "5li2"},  {4, 3, "3", "5li3"},  {4, 4, "F", "5li"},
        {5, 1, "1", "5ali1"}, {5, 2, "2", "5ali2"}, {5, 3, "3", "5ali3"}, {5, 4, "F", "5ali"},
        {6, 0, "1", "1Tw"},   {6, 1, "2", "2Tw"},   {6, 2, "3", "3Tw"},   {6, 3, "4", "4Tw"},   {6, 4, "F", "Tw"},
        {7, 0, "1", "1LTw"},  {7, 1, "2", "2LTw"},  {7, 2, "3", "3LTw"},  {7, 3, "4", "4LTw"},  {7, 4, "F", "LTw"},
    };
    ExpectEveryRibbon<ListPairLift>(&ListPairLift::LiftButton, cases, "PLIFT");

    auto s = std::make_unique<SharedState>();
    ListPairLift d(*s);
    // Group 1 has no level 0 or 3; groups 5 and 5A no level 0.
    EXPECT_EQ(d.LiftButton[0][0], nullptr);
    EXPECT_EQ(d.LiftButton[0][3], nullptr);
    EXPECT_EQ(d.LiftButton[4][0], nullptr);
    EXPECT_EQ(d.LiftButton[5][0], nullptr);
    // The number of present buttons and the size of allCodes both equal the 36 cases, so no button
    // goes unchecked.
    EXPECT_EQ(CountButtons(d, &ListPairLift::LiftButton), static_cast<int>(cases.size()));
    EXPECT_EQ(ListPairLift::allCodes().size(), static_cast<int>(cases.size()));
}

TEST(ListPairSpin, EveryButtonHandsBackItsCode) {
    const std::vector<GridCase> cases = {
        {0, 0, "0", "psp0"},   {0, 1, "1", "psp1"},   {0, 2, "2", "psp2"},   {0, 3, "3", "psp3"},   {0, 4, "F", "psp"},
        {1, 0, "0", "pcosp0"}, {1, 1, "1", "pcosp1"}, {1, 2, "2", "pcosp2"}, {1, 3, "3", "pcosp3"}, {1, 4, "F", "pcosp"},
    };
    ExpectEveryRibbon<ListPairSpin>(&ListPairSpin::SpinButton, cases, "PSPIN");
    // Two rows of five, 10 codes in all.
    EXPECT_EQ(ListPairSpin::allCodes().size(), 10);
}

TEST(ListDeath, EveryButtonHandsBackItsCode) {
    const std::vector<GridCase> cases = {
        {0, 0, "0", "fids0"}, {0, 1, "1", "fids1"}, {0, 2, "2", "fids2"}, {0, 3, "3", "fids3"}, {0, 4, "F", "fids"},
        {1, 0, "0", "bids0"}, {1, 1, "1", "bids1"}, {1, 2, "2", "bids2"}, {1, 3, "3", "bids3"}, {1, 4, "F", "bids"},
        {2, 0, "0", "bods0"}, {2, 1, "1", "bods1"}, {2, 2, "2", "bods2"}, {2, 3, "3", "bods3"}, {2, 4, "F", "bods"},
        {3, 0, "0", "fods0"}, {3, 1, "1", "fods1"}, {3, 2, "2", "fods2"}, {3, 3, "3", "fods3"}, {3, 4, "F", "fods"},
    };
    ExpectEveryRibbon<ListDeath>(&ListDeath::DeathButton, cases, "DEATHSP");
    // Four groups of five give 20 codes.
    EXPECT_EQ(ListDeath::allCodes().size(), 20);
}

// The throw grid uses push buttons, so captions are read with text() rather than faceText(). Row
// gives the jump letter and column the number, e.g. row 2, column 3 gives "3RTh".
TEST(ListThrow, EveryButtonHandsBackItsCode) {
    const struct {
        int row;
        int column;
        const char* caption;
        const char* code;
    } cases[] = {
        {0, 0, "T", "TTh"}, {0, 1, "1 T", "1TTh"}, {0, 2, "2 T", "2TTh"}, {0, 3, "3 T", "3TTh"}, {0, 4, "4 T", "4TTh"},
        {1, 0, "S", "STh"}, {1, 1, "1 S", "1STh"}, {1, 2, "2 S", "2STh"}, {1, 3, "3 S", "3STh"}, {1, 4, "4 S", "4STh"},
        {2, 0, "R", "RTh"}, {2, 1, "1 R", "1RTh"}, {2, 2, "2 R", "2RTh"}, {2, 3, "3 R", "3RTh"}, {2, 4, "4 R", "4RTh"},
        {3, 0, "F", "FTh"}, {3, 1, "1 F", "1FTh"}, {3, 2, "2 F", "2FTh"}, {3, 3, "3 F", "3FTh"}, {3, 4, "4 F", "4FTh"},
        {4, 0, "L", "LTh"}, {4, 1, "1 L", "1LTh"}, {4, 2, "2 L", "2LTh"}, {4, 3, "3 L", "3LTh"}, {4, 4, "4  L", "4LTh"},
        {5, 0, "A", "ATh"}, {5, 1, "1 A", "1ATh"}, {5, 2, "2 A", "2ATh"}, {5, 3, "3 A", "3ATh"}, {5, 4, "4 A", "4ATh"},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        s->PickedCode = "old";
        ListThrow d(*s);
        QPushButton* b = d.ThrowButton[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)];
        EXPECT_EQ(b->text(), QString(c.caption));
        b->click();
        EXPECT_TRUE(d.picked());
        EXPECT_EQ(s->PickedCode, QString(c.code));
        EXPECT_EQ(s->PickedKind, QString("THROW"));
    }
    // Six rows of five give 30 codes.
    EXPECT_EQ(ListThrow::allCodes().size(), 30);
}

// Each loader builds the dialog and destroys it at once, so only the constructor's effect on a
// count of 7 is observed: lifts and death spirals reset it to 0, spins and throws keep it.
TEST(PairPickers, OnlyTheLiftAndDeathSpiralLoadsResetTheUndoList) {
    const struct {
        const char* name;
        std::function<void(SharedState&)> load;
        int undoCountAfter;
    } cases[] = {
        {"ListPairLift", [](SharedState& s) { ListPairLift d(s); }, 0},
        {"ListDeath", [](SharedState& s) { ListDeath d(s); }, 0},
        {"ListPairSpin", [](SharedState& s) { ListPairSpin d(s); }, 7},
        {"ListThrow", [](SharedState& s) { ListThrow d(s); }, 7},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        s->UndoCount = 7;
        c.load(*s);
        EXPECT_EQ(s->UndoCount, c.undoCountAfter) << c.name;
    }
}

// Two dialogs share one state in turn, each destroyed at the end of its block. The second click
// overwrites PickedCode, so nothing carries over from the first showing.
TEST(PairPickers, EachShowingIsIndependent) {
    auto s = std::make_unique<SharedState>();
    {
        ListThrow d(*s);
        d.ThrowButton[5][3]->click();
    }
    EXPECT_EQ(s->PickedCode, QString("3ATh"));
    {
        ListThrow d(*s);
        d.ThrowButton[2][1]->click();
    }
    EXPECT_EQ(s->PickedCode, QString("1RTh"));
}

}  // namespace duv
