/*
 * Checks the spin picker, where a code is built from two halves, a position ribbon and a level
 * ribbon, clicked in either order, while a change-of-position ribbon hands back a whole code in
 * one click. The tables pair each ribbon, held as a pointer-to-member of ListSpin, with its face
 * text and the fragment it adds. Each test clicks through those pointers on a fresh SharedState
 * and reads PickedCode and PickedKind back. Loading the dialog blanks the hand-back and both
 * halves kept in SharedState (SpinPosition, SpinLevelPart), so every dialog starts with nothing
 * chosen. The full code list is then compared with every code the tables can produce.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QPushButton>

#include "pickers/ListSpin.h"
#include "platform/SSRibbon.h"

namespace duv {

namespace {

using Ribbon = SSRibbon* ListSpin::*;

// One half of a spin code. flying marks the frame the ribbon stands in, and it only matters when
// that ribbon is the half clicked second.
struct Half {
    Ribbon button;
    const char* face;
    const char* half;
    bool flying;
};

// The position buttons of the two upper frames.
const Half kPositions[] = {
    {&ListSpin::SSRibbon4, "Upright", "u", false},  {&ListSpin::SSRibbon1, "Layback", "l", false},
    {&ListSpin::SSRibbon3, "Camel", "c", false},    {&ListSpin::SSRibbon2, "Sit", "s", false},
    {&ListSpin::SSRibbon65, "Upright", "u", true},  {&ListSpin::SSRibbon13, "Layback", "l", true},
    {&ListSpin::SSRibbon15, "Camel", "c", true},    {&ListSpin::SSRibbon14, "Sit", "s", true},
    {&ListSpin::SSRibbon28, "Upright", "cu", false}, {&ListSpin::SSRibbon25, "Layback", "cl", false},
    {&ListSpin::SSRibbon27, "Camel", "cc", false},  {&ListSpin::SSRibbon26, "Sit", "cs", false},
    {&ListSpin::SSRibbon19, "Upright", "cu", true}, {&ListSpin::SSRibbon10, "Layback", "cl", true},
    {&ListSpin::SSRibbon12, "Camel", "cc", true},   {&ListSpin::SSRibbon11, "Sit", "cs", true},
};

// The level buttons of the two upper frames.
const Half kLevels[] = {
    {&ListSpin::SSRibbon8, "0", "sp0", false},  {&ListSpin::SSRibbon5, "1", "sp1", false},
    {&ListSpin::SSRibbon7, "2", "sp2", false},  {&ListSpin::SSRibbon6, "3", "sp3", false},
    {&ListSpin::SSRibbon9, "F", "sp", false},   {&ListSpin::SSRibbon66, "0", "sp0", true},
    {&ListSpin::SSRibbon16, "1", "sp1", true},  {&ListSpin::SSRibbon18, "2", "sp2", true},
    {&ListSpin::SSRibbon17, "3", "sp3", true},  {&ListSpin::SSRibbon82, "F", "sp", true},
    {&ListSpin::SSRibbon32, "0", "sp0", false}, {&ListSpin::SSRibbon29, "1", "sp1", false},
    {&ListSpin::SSRibbon31, "2", "sp2", false}, {&ListSpin::SSRibbon30, "3", "sp3", false},
    {&ListSpin::SSRibbon33, "F", "sp", false},  {&ListSpin::SSRibbon23, "0", "sp0", true},
    {&ListSpin::SSRibbon20, "1", "sp1", true},  {&ListSpin::SSRibbon22, "2", "sp2", true},
    {&ListSpin::SSRibbon21, "3", "sp3", true},  {&ListSpin::SSRibbon24, "F", "sp", true},
};

// A ribbon whose click alone hands back its full code, whatever half is pending.
struct OneClick {
    Ribbon button;
    const char* face;
    const char* code;
};

// The change-of-position buttons of the two lower frames.
const OneClick kOneClick[] = {
    {&ListSpin::SSRibbon61, "0", "cosp0"},   {&ListSpin::SSRibbon49, "1", "cosp1"},
    {&ListSpin::SSRibbon51, "2", "cosp2"},   {&ListSpin::SSRibbon50, "3", "cosp3"},
    {&ListSpin::SSRibbon89, "F", "cosp"},    {&ListSpin::SSRibbon62, "0", "fcosp0"},
    {&ListSpin::SSRibbon52, "1", "fcosp1"},  {&ListSpin::SSRibbon54, "2", "fcosp2"},
    {&ListSpin::SSRibbon53, "3", "fcosp3"},  {&ListSpin::SSRibbon90, "F", "fcosp"},
    {&ListSpin::SSRibbon63, "0", "ccosp0"},  {&ListSpin::SSRibbon55, "1", "ccosp1"},
    {&ListSpin::SSRibbon57, "2", "ccosp2"},  {&ListSpin::SSRibbon56, "3", "ccosp3"},
    {&ListSpin::SSRibbon91, "F", "ccosp"},   {&ListSpin::SSRibbon64, "0", "fccosp0"},
    {&ListSpin::SSRibbon58, "1", "fccosp1"}, {&ListSpin::SSRibbon60, "2", "fccosp2"},
    {&ListSpin::SSRibbon59, "3", "fccosp3"}, {&ListSpin::SSRibbon92, "F", "fccosp"},
};

// The "f" prefix comes from the half that completes the code. For example, Camel "c" followed by a
// flying level 3 "sp3" gives "fcsp3", but a flying Camel followed by a plain level 3 gives "csp3".
QString Expected(bool completingFlying, const Half& position, const Half& level) {
    return QString(completingFlying ? "f" : "") + position.half + level.half;
}

}  // namespace

// All four fields are preset with stale values. Constructing ListSpin must blank the code and both
// halves, and it sets the kind to "SPIN".
TEST(ListSpin, LoadClearsTheHandBackAndBothHalves) {
    auto s = std::make_unique<SharedState>();
    s->PickedCode = "csp3";
    s->PickedKind = "JUMP";
    s->SpinPosition = "c";
    s->SpinLevelPart = "sp2";
    ListSpin d(*s);
    EXPECT_EQ(s->PickedCode, QString());
    EXPECT_EQ(s->PickedKind, QString("SPIN"));
    EXPECT_EQ(s->SpinPosition, QString());
    EXPECT_EQ(s->SpinLevelPart, QString());
}

// 16 positions times 20 levels, each pair tried in both orders on a fresh state. The first click
// must never pick anything or write PickedCode.
TEST(ListSpin, EveryPositionAndLevelCompleteInEitherOrder) {
    for (const Half& p : kPositions) {
        for (const Half& l : kLevels) {
            {  // level first: the position completes the code
                auto s = std::make_unique<SharedState>();
                ListSpin d(*s);
                EXPECT_EQ((d.*l.button)->faceText(), QString(l.face));
                (d.*l.button)->click();
                EXPECT_FALSE(d.picked());
                EXPECT_EQ(s->PickedCode, QString());
                (d.*p.button)->click();
                EXPECT_TRUE(d.picked());
                EXPECT_EQ(s->PickedCode, Expected(p.flying, p, l)) << p.half << " after " << l.half;
            }
            {  // position first: the level completes the code
                auto s = std::make_unique<SharedState>();
                ListSpin d(*s);
                EXPECT_EQ((d.*p.button)->faceText(), QString(p.face));
                (d.*p.button)->click();
                EXPECT_FALSE(d.picked());
                (d.*l.button)->click();
                EXPECT_TRUE(d.picked());
                EXPECT_EQ(s->PickedCode, Expected(l.flying, p, l)) << l.half << " after " << p.half;
            }
        }
    }
}

// Sit is clicked first, so a half is already pending. The one-click ribbon must still hand back
// exactly its own code.
TEST(ListSpin, EveryChangeOfPositionButtonPicksAtOnce) {
    for (const OneClick& c : kOneClick) {
        auto s = std::make_unique<SharedState>();
        ListSpin d(*s);
        // A later half of the same type replaces the earlier one: Upright, then Layback, then
        // level 1 gives "lsp1", not "usp1".
        d.SSRibbon2->click();  // "Sit": a half already chosen is dropped
        EXPECT_EQ((d.*c.button)->faceText(), QString(c.face));
        (d.*c.button)->click();
        EXPECT_TRUE(d.picked());
        EXPECT_EQ(s->PickedCode, QString(c.code));
        EXPECT_EQ(s->PickedKind, QString("SPIN"));
    }
}

// "plain position, flying level of the other frame" shows the prefix following the completing
// half: Upright "u" then flying "sp0" gives "fusp0".
TEST(ListSpin, ClickSequences) {
    const struct {
        const char* name;
        std::vector<Ribbon> clicks;
        const char* code;
    } cases[] = {
        {"level then camel", {&ListSpin::SSRibbon6, &ListSpin::SSRibbon3}, "csp3"},
        {"camel then level", {&ListSpin::SSRibbon3, &ListSpin::SSRibbon6}, "csp3"},
        {"a later position replaces the first", {&ListSpin::SSRibbon4, &ListSpin::SSRibbon1, &ListSpin::SSRibbon5}, "lsp1"},
        {"a later level replaces the first", {&ListSpin::SSRibbon8, &ListSpin::SSRibbon9, &ListSpin::SSRibbon2}, "ssp"},
        {"flying position first, plain level completes", {&ListSpin::SSRibbon65, &ListSpin::SSRibbon8}, "usp0"},
        {"plain position, flying level of the other frame", {&ListSpin::SSRibbon4, &ListSpin::SSRibbon23}, "fusp0"},
        {"F then flying sit with change of foot", {&ListSpin::SSRibbon24, &ListSpin::SSRibbon11}, "fcssp"},
        {"2 then flying camel", {&ListSpin::SSRibbon7, &ListSpin::SSRibbon15}, "fcsp2"},
        {"F then flying camel with change of foot", {&ListSpin::SSRibbon9, &ListSpin::SSRibbon12}, "fccsp"},
        {"change-of-foot position, level of the other frame", {&ListSpin::SSRibbon27, &ListSpin::SSRibbon7}, "ccsp2"},
        {"sit then a one-click button", {&ListSpin::SSRibbon2, &ListSpin::SSRibbon51}, "cosp2"},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        ListSpin d(*s);
        for (Ribbon r : c.clicks) (d.*r)->click();
        EXPECT_TRUE(d.picked()) << c.name;
        EXPECT_EQ(s->PickedCode, QString(c.code)) << c.name;
    }
}

// Command4 is the CANCEL button, as LayoutAndFaces shows. The pending level "sp3" must not reach
// PickedCode, and the kind stays "SPIN".
TEST(ListSpin, CancelAfterOneHalfHandsBackNothing) {
    auto s = std::make_unique<SharedState>();
    ListSpin d(*s);
    d.show();
    d.SSRibbon6->click();
    EXPECT_EQ(s->SpinLevelPart, QString("sp3"));
    d.Command4->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(s->PickedCode, QString());
    EXPECT_EQ(s->PickedKind, QString("SPIN"));
}

// The expected list holds the 8 distinct position fragments times the 5 level fragments, each with
// and without "f", which is 80 codes, plus the 20 one-click codes, for 100. removeDuplicates is
// needed because the plain and flying ribbons of a position share a fragment.
TEST(ListSpin, AllCodesAreTheHundredCodes) {
    QStringList codes = ListSpin::allCodes();
    EXPECT_EQ(codes.size(), 100);
    EXPECT_EQ(codes.removeDuplicates(), 0);
    QStringList expected;
    for (const Half& p : kPositions) {
        for (const Half& l : kLevels) {
            expected << Expected(true, p, l) << Expected(false, p, l);
        }
    }
    for (const OneClick& c : kOneClick) expected << c.code;
    expected.removeDuplicates();
    expected.sort();
    codes.sort();
    EXPECT_EQ(codes, expected);
}

// The position ribbons are four times as wide as the square level ribbons, which the two icon
// sizes check.
TEST(ListSpin, LayoutAndFaces) {
    auto s = std::make_unique<SharedState>();
    ListSpin d(*s);
    EXPECT_EQ(d.windowTitle(), QString("Spin Elements"));
    EXPECT_EQ(d.size(), QSize(895, 436));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(d.SSRibbon4->iconSize(), QSize(96, 24));
    EXPECT_EQ(d.SSRibbon8->iconSize(), QSize(24, 24));
    EXPECT_EQ(d.Command4->text(), QString("CANCEL"));
}

}  // namespace duv
