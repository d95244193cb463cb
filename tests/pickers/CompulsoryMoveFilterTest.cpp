// Compulsory-move codes that cannot travel in a comma- and line-separated
// message are left out of the buttons; the others move up in list order.

#include <gtest/gtest.h>

#include <memory>

#include <QPushButton>

#include "pickers/CompulsoryMoveButtons.h"
#include "pickers/ListUser.h"
#include "pickers/Pickers.h"

namespace duv {

namespace {

// Fixture with eight codes in a fixed order: one each with a comma, tab, CR, LF or star, two
// usable codes, and the empty string last. The count is set to eight, so expected button and
// refused lists can be written out by position.
struct FilterTest : ::testing::Test {
    FilterTest() {
        const QStringList codes{"Comma,Code", "Keep1", "Tab\tCode", "Cr\rCode", "Lf\nCode", "Star*", "Keep & 2", ""};
        for (int i = 0; i < codes.size(); ++i) s.CompulsoryMoveCodes[static_cast<std::size_t>(i)] = codes.at(i);
        s.CompulsoryMoveCount = static_cast<Integer>(codes.size());
    }
    SharedState s;
};

// A comma, tab, CR, LF or star anywhere in a code makes it unusable, wherever it sits. Spaces,
// "&", other punctuation and the empty string all pass.
TEST_F(FilterTest, OnlyCodesWithoutSeparatorsOrStarAreUsable) {
    for (const char* bad : {",", "a,", "\t", "x\r", "\ny", "*", "3A*"}) EXPECT_FALSE(UsableCompulsoryMove(bad)) << bad;
    for (const char* good : {"", "FwStroke", "Keep & 2", "a b", "+-./"}) EXPECT_TRUE(UsableCompulsoryMove(good)) << good;
}

// Of the eight fixture codes, "Keep1", "Keep & 2" and "" are offered in their list order. The
// other five come back from RefusedCompulsoryMoves in their own order. The "CM" picker lists
// exactly the offered three.
TEST_F(FilterTest, TheButtonsShowTheUsableCodesInListOrder) {
    EXPECT_EQ(CompulsoryMoveButtonCodes(s), QStringList({"Keep1", "Keep & 2", ""}));
    EXPECT_EQ(RefusedCompulsoryMoves(s),
              QStringList({"Comma,Code", "Tab\tCode", "Cr\rCode", "Lf\nCode", "Star*"}));
    EXPECT_EQ(PickerCodes("CM", s), QStringList({"Keep1", "Keep & 2", ""}));

    ListUser d(s);
    EXPECT_EQ(d.Command1[0]->text(), "Keep1");
    // Qt reads a single "&" in button text as a shortcut marker, so the caption must hold "&&" for
    // one "&" to appear.
    EXPECT_EQ(d.Command1[1]->text(), "Keep && 2");  // "&" shown as itself
    // From index 2 on, every button has empty text yet stays visible. This covers the empty code
    // at index 2 and each slot past the last usable code.
    for (int i = 2; i < CompulsoryMoveButtonCount; ++i) {
        EXPECT_EQ(d.Command1[static_cast<std::size_t>(i)]->text(), "") << i;
        EXPECT_TRUE(d.Command1[static_cast<std::size_t>(i)]->isVisibleTo(&d));
    }
    // The click hands back the code with its single "&", not the doubled caption text.
    d.Command1[1]->click();
    EXPECT_EQ(s.PickedCode, "Keep & 2");
    EXPECT_EQ(s.PickedKind, "CM");
}

// A count of 2 covers only the first two entries, giving one usable code and one refused code. A
// count of 500 is held to the array, so every slot is either offered or refused. A negative count
// offers nothing.
TEST_F(FilterTest, ACountBeyondTheListListsNoMore) {
    s.CompulsoryMoveCount = 2;  // "Comma,Code", "Keep1"
    EXPECT_EQ(CompulsoryMoveButtonCodes(s), QStringList({"Keep1"}));
    EXPECT_EQ(RefusedCompulsoryMoves(s), QStringList({"Comma,Code"}));
    s.CompulsoryMoveCount = 500;
    EXPECT_EQ(CompulsoryMoveButtonCodes(s).size() + RefusedCompulsoryMoves(s).size(), CompulsoryMoveButtonCount);
    s.CompulsoryMoveCount = -3;
    EXPECT_TRUE(CompulsoryMoveButtonCodes(s).isEmpty());
}

}  // namespace

}  // namespace duv
