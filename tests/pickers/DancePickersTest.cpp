/*
 * Tests the four ice-dance pickers: spins, twizzles, step sequences and lifts. Each case builds a
 * fresh SharedState and dialog, clicks a button, and reads the result back from the state's
 * PickedCode and PickedKind. Spin, twizzle and step buttons pick with a single click. Lift buttons
 * instead append tokens to the Text1 code box, which is handed back by ENTER (Command8) or by
 * Command23; Command39 undoes through the undo entries counted by SharedState's UndoCount. Each
 * allCodes size is checked against the size of its button grid.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QPushButton>

#include "pickers/CodeBox.h"
#include "pickers/ListDanceLift.h"
#include "pickers/ListDanceSpin.h"
#include "pickers/ListDanceStep.h"
#include "pickers/ListTwizzle.h"
#include "platform/SSRibbon.h"

namespace duv {

// Row 0 holds plain spins and row 1 holds "co" spins. Places 0–3 show a digit that is appended to
// the code, while place 4 shows "F" and gives the bare base, e.g. row 1, place 4 gives "cosp".
TEST(ListDanceSpin, EveryButtonHandsBackItsCode) {
    const struct {
        int row;
        int place;
        const char* face;
        const char* code;
    } cases[] = {
        {0, 0, "0", "sp0"},   {0, 1, "1", "sp1"},   {0, 2, "2", "sp2"},   {0, 3, "3", "sp3"},   {0, 4, "F", "sp"},
        {1, 0, "0", "cosp0"}, {1, 1, "1", "cosp1"}, {1, 2, "2", "cosp2"}, {1, 3, "3", "cosp3"}, {1, 4, "F", "cosp"},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        // PickedCode starts as "old", so an equal result can only come from the click overwriting
        // it.
        s->PickedCode = "old";
        ListDanceSpin d(*s);
        SSRibbon* b = d.SpinButton[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.place)];
        EXPECT_EQ(b->faceText(), QString(c.face));
        b->click();
        EXPECT_TRUE(d.picked());
        EXPECT_EQ(s->PickedCode, QString(c.code));
        EXPECT_EQ(s->PickedKind, QString("DSPIN"));
    }
}

// Five twizzle buttons. Places 0–3 append digits 1–4, and place 4 ("F") gives "stw" with no digit.
TEST(ListTwizzle, EveryButtonHandsBackItsCode) {
    const struct {
        int place;
        const char* face;
        const char* code;
    } cases[] = {{0, "1", "stw1"}, {1, "2", "stw2"}, {2, "3", "stw3"}, {3, "4", "stw4"}, {4, "F", "stw"}};
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        s->PickedCode = "old";
        ListTwizzle d(*s);
        SSRibbon* b = d.TwizzleButton[static_cast<std::size_t>(c.place)];
        EXPECT_EQ(b->faceText(), QString(c.face));
        b->click();
        EXPECT_TRUE(d.picked());
        EXPECT_EQ(s->PickedCode, QString(c.code));
        EXPECT_EQ(s->PickedKind, QString("TWIZZLE"));
    }
    // Left to right: the leftmost "stw1", the rightmost "stw".
    auto s = std::make_unique<SharedState>();
    ListTwizzle d(*s);
    // Each button's left edge, mapped into dialog coordinates, lies right of the previous button's
    // left edge.
    for (int i = 1; i < 5; ++i) {
        EXPECT_GT(d.TwizzleButton[static_cast<std::size_t>(i)]->mapTo(&d, QPoint()).x(),
                  d.TwizzleButton[static_cast<std::size_t>(i - 1)]->mapTo(&d, QPoint()).x());
    }
}

// Seven columns of five rows. Each button's face is its row number, and the code is the column's
// base plus that digit, e.g. column 3, row 2 gives "acist2". There is no "F" row, so the total is
// 7 × 5 = 35.
TEST(ListDanceStep, EveryButtonHandsBackItsColumnAndRow) {
    const char* bases[7] = {"slst", "mist", "dist", "acist", "ccist", "sest", "ntmist"};
    const char* codes[7][5] = {
        {"slst0", "slst1", "slst2", "slst3", "slst4"},      {"mist0", "mist1", "mist2", "mist3", "mist4"},
        {"dist0", "dist1", "dist2", "dist3", "dist4"},      {"acist0", "acist1", "acist2", "acist3", "acist4"},
        {"ccist0", "ccist1", "ccist2", "ccist3", "ccist4"}, {"sest0", "sest1", "sest2", "sest3", "sest4"},
        {"ntmist0", "ntmist1", "ntmist2", "ntmist3", "ntmist4"},
    };
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 5; ++r) {
            auto s = std::make_unique<SharedState>();
            s->PickedCode = "old";
            ListDanceStep d(*s);
            SSRibbon* b = d.StepButton[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->faceText(), QString::number(r));
            if (r > 0) {
                // Row r sits lower in the dialog than row r−1, so each column reads top to bottom
                // in level order.
                EXPECT_GT(b->mapTo(&d, QPoint()).y(),
                          d.StepButton[static_cast<std::size_t>(c)][static_cast<std::size_t>(r - 1)]->mapTo(&d, QPoint()).y());
            }
            b->click();
            EXPECT_TRUE(d.picked());
            EXPECT_EQ(s->PickedCode, QString(codes[c][r])) << bases[c];
            EXPECT_EQ(s->PickedKind, QString("DSEQN"));
        }
    }
    EXPECT_EQ(ListDanceStep::allCodes().size(), 35);
}

namespace {
using LiftColumn = std::array<QPushButton*, 6> ListDanceLift::*;
}

// Six lift columns, each an array of six buttons reached through a pointer to member. Index 5 is
// captioned "F" and adds the bare base because digits[5] is empty. The total is 6 × 6 = 36 codes.
TEST(ListDanceLift, EveryLiftButtonAddsItsToken) {
    const struct {
        LiftColumn column;
        const char* base;
    } columns[] = {
        {&ListDanceLift::Command1, "stali"}, {&ListDanceLift::Command2, "slli"}, {&ListDanceLift::Command3, "culi"},
        {&ListDanceLift::Command4, "roli"},  {&ListDanceLift::Command5, "seli"}, {&ListDanceLift::Command6, "rroli"},
    };
    const char* captions[6] = {"0", "1", "2", "3", "4", "F"};
    const char* digits[6] = {"0", "1", "2", "3", "4", ""};
    for (const auto& col : columns) {
        for (int i = 0; i < 6; ++i) {
            auto s = std::make_unique<SharedState>();
            s->PickedCode = "old";
            ListDanceLift d(*s);
            QPushButton* b = (d.*col.column)[static_cast<std::size_t>(i)];
            EXPECT_EQ(b->text(), QString(captions[i]));
            b->click();
            // A lift click only appends its token, and nothing is handed back until ENTER.
            d.Command8->click();  // ENTER
            EXPECT_EQ(s->PickedCode, QString(col.base) + digits[i]);
            EXPECT_EQ(s->PickedKind, QString("DLIFT"));
        }
    }
    EXPECT_EQ(ListDanceLift::allCodes().size(), 36);
}

// Lifts are joined with "+", and the first token gets no leading plus. Text typed into Text1 stays
// as the first part. Command23 appends "+comb" and picks even on an empty box. Command39 drops the
// last lift, and a second undo on an empty list leaves "". An undo after Command14 gives "", not
// the cleared lift. Command57 hands back "". A box holding only spaces enters as "". Commas, stars
// and tabs inserted into the box are dropped.
TEST(ListDanceLift, BuildsCodesFromSeveralButtons) {
    using Steps = std::function<void(ListDanceLift&)>;
    const struct {
        const char* name;
        Steps steps;
        const char* code;
    } cases[] = {
        {"three lifts entered", [](ListDanceLift& d) { d.Command1[4]->click(); d.Command2[5]->click(); d.Command4[2]->click(); d.Command8->click(); }, "stali4+slli+roli2"},
        {"three lifts combined", [](ListDanceLift& d) { d.Command1[4]->click(); d.Command2[5]->click(); d.Command4[2]->click(); d.Command23->click(); }, "stali4+slli+roli2+comb"},
        {"undo drops the last lift", [](ListDanceLift& d) { d.Command1[4]->click(); d.Command2[5]->click(); d.Command4[2]->click(); d.Command39->click(); d.Command8->click(); }, "stali4+slli"},
        {"first lift has no leading plus", [](ListDanceLift& d) { d.Command3[0]->click(); d.Command8->click(); }, "culi0"},
        {"second lift adds a plus", [](ListDanceLift& d) { d.Command3[0]->click(); d.Command6[1]->click(); d.Command8->click(); }, "culi0+rroli1"},
        {"typed text then a lift", [](ListDanceLift& d) { d.Text1->setText("x"); d.Command5[3]->click(); d.Command8->click(); }, "x+seli3"},
        {"undo back to typed text", [](ListDanceLift& d) { d.Text1->setText("x"); d.Command5[3]->click(); d.Command39->click(); d.Command8->click(); }, "x"},
        {"comb on empty box", [](ListDanceLift& d) { d.Command23->click(); }, "+comb"},
        {"enter on empty box", [](ListDanceLift& d) { d.Command8->click(); }, ""},
        {"enter on blank box", [](ListDanceLift& d) { d.Text1->setText("  "); d.Command8->click(); }, ""},
        {"clear then undo", [](ListDanceLift& d) { d.Command1[1]->click(); d.Command14->click(); d.Command39->click(); d.Command8->click(); }, ""},
        {"two undos after one lift", [](ListDanceLift& d) { d.Command1[1]->click(); d.Command39->click(); d.Command39->click(); d.Command8->click(); }, ""},
        {"cancel after lifts", [](ListDanceLift& d) { d.Command1[1]->click(); d.Command57->click(); }, ""},
        {"refused characters", [](ListDanceLift& d) { d.Text1->insert("stali1,*\tslli"); d.Command8->click(); }, "stali1slli"},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        s->PickedCode = "old";
        ListDanceLift d(*s);
        // Each steps lambda drives the dialog to its end state, and that step alone writes
        // PickedCode.
        c.steps(d);
        EXPECT_EQ(s->PickedCode, QString(c.code)) << c.name;
        EXPECT_EQ(s->PickedKind, QString("DLIFT")) << c.name;
    }
}

// Building the dialog resets UndoCount from 9 to 0. Each click stores the text from before it, and
// the list keeps 64 entries, so of 66 clicks only those from clicks 3 to 66 remain, holding texts
// of 2 to 65 tokens. After 64 undos the box is back to two tokens, and the 65th undo changes
// nothing.
TEST(ListDanceLift, LoadResetsTheUndoListAndAFullListDropsItsOldest) {
    auto s = std::make_unique<SharedState>();
    s->UndoCount = 9;
    ListDanceLift d(*s);
    EXPECT_EQ(s->UndoCount, 0);
    for (int i = 0; i < 66; ++i) d.Command1[0]->click();
    EXPECT_EQ(s->UndoCount, 64);
    for (int i = 0; i < 65; ++i) d.Command39->click();
    EXPECT_EQ(d.Text1->text(), QString("stali0+stali0"));
}

}  // namespace duv
