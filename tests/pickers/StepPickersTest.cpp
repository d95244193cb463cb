/*
 * Tests the step-sequence picker (ListFoot), the moves-in-the-field picker (ListMITF) and the
 * custom-elements picker (ListUser). Each test builds a dialog on a fresh SharedState, usually
 * with a stale PickedCode, clicks a button through the dialog's public button arrays, and checks
 * PickedCode and PickedKind. ListMITF and ListUser share a block of 48 compulsory-move buttons,
 * captioned from CompulsoryMoveCodes up to CompulsoryMoveCount. A shared template checks that
 * block with empty, full, negative and oversized counts. Further tests check the block's grid
 * placement, literal ampersands, cancel behaviour, and that none of the three pickers changes
 * UndoCount.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QPushButton>

#include "pickers/ListFoot.h"
#include "pickers/ListMITF.h"
#include "pickers/ListUser.h"
#include "platform/SSRibbon.h"

namespace duv {

namespace {

// Copies at most 48 codes but stores the count as given, even a negative one or one beyond 48, so
// the dialogs' own bounds handling is exercised.
void SetMoves(SharedState& s, const QStringList& codes, int count) {
    for (int i = 0; i < codes.size() && i < 48; ++i) s.CompulsoryMoveCodes[static_cast<std::size_t>(i)] = codes[i];
    s.CompulsoryMoveCount = static_cast<Integer>(count);
}

// Distinct codes "CM0", "CM1" and so on, so each button's caption shows which list entry it took.
QStringList Numbered(int n) {
    QStringList codes;
    for (int i = 0; i < n; ++i) codes << QString("CM%1").arg(i);
    return codes;
}

}  // namespace

// The column selects the prefix (slst, cist, sest, spst) and the face digit gives the level:
// column 2, face 3 gives "sest3".
TEST(ListFoot, EveryButtonHandsBackItsCode) {
    const struct {
        int column;
        int face;
        const char* code;
    } cases[] = {
        {0, 0, "slst0"}, {0, 1, "slst1"}, {0, 2, "slst2"}, {0, 3, "slst3"},
        {1, 0, "cist0"}, {1, 1, "cist1"}, {1, 2, "cist2"}, {1, 3, "cist3"},
        {2, 0, "sest0"}, {2, 1, "sest1"}, {2, 2, "sest2"}, {2, 3, "sest3"},
        {3, 0, "spst0"}, {3, 1, "spst1"}, {3, 2, "spst2"}, {3, 3, "spst3"},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        s->PickedCode = "old";
        ListFoot d(*s);
        SSRibbon* b = d.StepButton[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.face)];
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->faceText(), QString::number(c.face));
        b->click();
        EXPECT_TRUE(d.picked());
        EXPECT_EQ(s->PickedCode, QString(c.code));
        EXPECT_EQ(s->PickedKind, QString("SEQN"));
    }
    auto s = std::make_unique<SharedState>();
    ListFoot d(*s);
    // Slot 4 of every column must be empty, which leaves 4 columns times 4 levels, or 16 codes.
    for (const auto& column : d.StepButton) EXPECT_EQ(column[4], nullptr);  // no button without a level
    EXPECT_EQ(ListFoot::allCodes().size(), 16);
}

// The code is the caption with its blank removed, as "NM 3a" gives "NM3a". Columns hold 4 to 7
// buttons, so the unused slots must be nullptr, and the count below must come to 43.
TEST(ListMITF, EveryTestMoveHandsBackItsCaptionWithoutTheBlank) {
    const struct {
        int column;
        int place;
        const char* caption;
        const char* code;
    } cases[] = {
        {0, 0, "PPM 1", "PPM1"}, {0, 1, "PPM 2", "PPM2"}, {0, 2, "PPM 3", "PPM3"}, {0, 3, "PPM 4", "PPM4"},
        {1, 0, "PM 1", "PM1"},   {1, 1, "PM 2", "PM2"},   {1, 2, "PM 3", "PM3"},   {1, 3, "PM 4", "PM4"},   {1, 4, "PM 5", "PM5"},
        {2, 0, "PJM 1", "PJM1"}, {2, 1, "PJM 2", "PJM2"}, {2, 2, "PJM 3", "PJM3"}, {2, 3, "PJM 4", "PJM4"}, {2, 4, "PJM 5", "PJM5"}, {2, 5, "PJM 6", "PJM6"},
        {3, 0, "JM 1", "JM1"},   {3, 1, "JM 2", "JM2"},   {3, 2, "JM 3", "JM3"},   {3, 3, "JM 4", "JM4"},
        {4, 0, "IM 1", "IM1"},   {4, 1, "IM 2", "IM2"},   {4, 2, "IM 3", "IM3"},   {4, 3, "IM 4", "IM4"},   {4, 4, "IM 5", "IM5"},   {4, 5, "IM 6", "IM6"},
        {5, 0, "NM 1", "NM1"},   {5, 1, "NM 2", "NM2"},   {5, 2, "NM 3a", "NM3a"}, {5, 3, "NM 3b", "NM3b"}, {5, 4, "NM 4", "NM4"},   {5, 5, "NM 5", "NM5"}, {5, 6, "NM 6", "NM6"},
        {6, 0, "JRM 1", "JRM1"}, {6, 1, "JRM 2", "JRM2"}, {6, 2, "JRM 3a", "JRM3a"}, {6, 3, "JRM 3b", "JRM3b"}, {6, 4, "JRM 4", "JRM4"}, {6, 5, "JRM 5", "JRM5"},
        {7, 0, "SRM 1", "SRM1"}, {7, 1, "SRM 2", "SRM2"}, {7, 2, "SRM 3a", "SRM3a"}, {7, 3, "SRM 3b", "SRM3b"}, {7, 4, "SRM 4", "SRM4"},
    };
    EXPECT_EQ(std::size(cases), 43u);
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        s->PickedCode = "old";
        ListMITF d(*s);
        QPushButton* b = d.MoveButton[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.place)];
        ASSERT_NE(b, nullptr) << c.caption;
        EXPECT_EQ(b->text(), QString(c.caption));
        b->click();
        EXPECT_TRUE(d.picked());
        EXPECT_EQ(s->PickedCode, QString(c.code));
        EXPECT_EQ(s->PickedKind, QString("MITF"));
    }
    auto s = std::make_unique<SharedState>();
    ListMITF d(*s);
    int buttons = 0;
    for (const auto& column : d.MoveButton) {
        for (auto* b : column) buttons += b ? 1 : 0;
    }
    EXPECT_EQ(buttons, 43);
    EXPECT_EQ(ListMITF::allCodes().size(), 43);
}

// The compulsory-move block is the same in both dialogs; ListMITF's hands
// back the kind "CM", ListUser's keeps the "CM" of its load.
template <typename Dialog>
void ExpectCompulsoryMoves(const char* kindOnLoad) {
    // captioned is the count clamped to the range 0 to 48: a count of -4 captions nothing, and 300
    // captions all 48.
    const struct {
        const char* name;
        QStringList codes;
        int count;
        int captioned;
    } cases[] = {
        {"three", {"A", "B", "C"}, 3, 3},
        {"none", {"A", "B"}, 0, 0},
        {"full", Numbered(48), 48, 48},
        {"negative count", {"A"}, -4, 0},
        {"count beyond the list", Numbered(48), 300, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All 48 buttons are tried in every case, each on a fresh dialog, since a click hands a
        // code back.
        for (int i = 0; i < 48; ++i) {
            auto s = std::make_unique<SharedState>();
            SetMoves(*s, c.codes, c.count);
            s->PickedCode = "old";
            Dialog d(*s);
            EXPECT_EQ(s->PickedKind, QString(kindOnLoad));
            QPushButton* b = d.Command1[static_cast<std::size_t>(i)];
            // A button past the count is still visible and enabled, and clicking it hands back an
            // empty code with the kind "CM".
            const QString expected = i < c.captioned ? c.codes[i] : QString();
            EXPECT_EQ(b->text(), expected) << i;
            EXPECT_TRUE(b->isVisibleTo(&d));
            EXPECT_TRUE(b->isEnabled());
            b->click();
            EXPECT_TRUE(d.picked());
            EXPECT_EQ(s->PickedCode, expected) << i;
            EXPECT_EQ(s->PickedKind, QString("CM"));
        }
    }
}

TEST(ListMITF, CompulsoryMoveButtonsHandBackTheListedCodesAsCM) { ExpectCompulsoryMoves<ListMITF>("MITF"); }

TEST(ListUser, CompulsoryMoveButtonsHandBackTheListedCodes) { ExpectCompulsoryMoves<ListUser>("CM"); }

// Button i stands in column i/6, row i%6. For example, button 7 sits under button 6 and to the
// right of button 1.
TEST(CompulsoryMoves, ButtonsStandInEightColumnsOfSix) {
    auto s = std::make_unique<SharedState>();
    SetMoves(*s, Numbered(48), 48);
    ListUser d(*s);
    for (int i = 0; i < 48; ++i) {
        const QRect g = d.Command1[static_cast<std::size_t>(i)]->geometry();
        if (i % 6 != 0) {
            const QRect above = d.Command1[static_cast<std::size_t>(i - 1)]->geometry();
            EXPECT_EQ(g.left(), above.left()) << i;
            EXPECT_GT(g.top(), above.bottom()) << i;
        }
        if (i >= 6) {
            const QRect left = d.Command1[static_cast<std::size_t>(i - 6)]->geometry();
            EXPECT_EQ(g.top(), left.top()) << i;
            EXPECT_GT(g.left(), left.right()) << i;
        }
    }
    // The last column must end inside the dialog.
    EXPECT_LE(d.Command1[47]->geometry().right(), d.width());
}

TEST(CompulsoryMoves, AmpersandIsShownAsItselfAndHandedBackUnchanged) {
    for (int which = 0; which < 2; ++which) {
        auto s = std::make_unique<SharedState>();
        SetMoves(*s, {"Fw&Bw", "R&&B"}, 2);
        std::unique_ptr<PickerDialog> d;
        // The button array is copied before ownership moves into d, so the buttons stay reachable
        // while d keeps the dialog alive.
        std::array<QPushButton*, 48> buttons{};
        if (which == 0) {
            auto m = std::make_unique<ListMITF>(*s);
            buttons = m->Command1;
            d = std::move(m);
        } else {
            auto u = std::make_unique<ListUser>(*s);
            buttons = u->Command1;
            d = std::move(u);
        }
        // "&&" in a button caption is a literal "&".
        EXPECT_EQ(buttons[0]->text(), QString("Fw&&Bw"));
        // Each "&" in the code is doubled in the caption, yet the code handed back is the stored
        // string, unchanged.
        EXPECT_EQ(buttons[1]->text(), QString("R&&&&B"));
        buttons[1]->click();
        EXPECT_EQ(s->PickedCode, QString("R&&B"));
    }
}

// CANCEL clears the stale code, and the kind stays "MITF" from the load rather than becoming "CM".
TEST(ListMITF, CancelKeepsTheKindOfTheLoad) {
    auto s = std::make_unique<SharedState>();
    SetMoves(*s, {"A"}, 1);
    s->PickedCode = "old";
    ListMITF d(*s);
    d.CancelButton->click();
    EXPECT_EQ(s->PickedCode, QString());
    EXPECT_EQ(s->PickedKind, QString("MITF"));
}

// Each loader builds a dialog and destroys it at once. An UndoCount preset to 3 must survive all
// three.
TEST(StepPickers, NoneTouchesTheUndoList) {
    const std::vector<std::function<void(SharedState&)>> loads = {
        [](SharedState& s) { ListFoot d(s); }, [](SharedState& s) { ListMITF d(s); },
        [](SharedState& s) { ListUser d(s); }};
    for (const auto& load : loads) {
        auto s = std::make_unique<SharedState>();
        s->UndoCount = 3;
        load(*s);
        EXPECT_EQ(s->UndoCount, 3);
    }
}

}  // namespace duv
