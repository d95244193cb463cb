/*
 * Drives the ISU and DUV point-model editors with key and mouse events sent straight to their
 * Grid32, then checks both the shown cell text (TextMatrix) and the SharedState table that each
 * keystroke writes into. The fixture fills four model rows and opens an ISUGrid on them; `open()`
 * builds a fresh editor, which reads the table again. The tests cover these behaviours: loading
 * and layout; a click that clears a cell versus a keyboard selection that appends to it; parsing
 * of number cells; the code column refusing tabs and line breaks; the locked group column and
 * heading row; bad row counts; ShowPointModelEditor reusing an open window; and the start form
 * saving what was edited.
 */
#include "startform/PointModelGrid.h"

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "model/ModelFiles.h"
#include "ui/AppContext.h"
#include "startform/HelloForm.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Input as the window system delivers it: a key with its character, a click.
void Type(Grid32& grid, const QString& text) {
    // Each character goes out as its own KeyPress with Qt::Key_unknown and the character as event
    // text, so the editor works from the text alone; no KeyRelease is sent.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        // The focus proxy is the widget that takes keys for the grid, so the event reaches the
        // editor the same way real typing would.
        QApplication::sendEvent(grid.focusProxy(), &press);
    }
}

// `mods` lets a caller Shift+click to extend a selection that an earlier plain click started.
void Click(Grid32& grid, int row, int col, Qt::KeyboardModifiers mods = {}) {
    // Scrolling first makes the cell visible, so cellRect gives a usable rectangle.
    grid.scrollToCell(row, col);
    const QRect r = grid.cellRect(row, col);
    // An empty rect means the cell cannot be hit; the ASSERT stops this helper early and the row
    // and column go into the failure message.
    ASSERT_FALSE(r.isEmpty()) << row << "," << col;
    const QPointF pos = r.center();
    // Both positions are computed from the same cell-area point, the local one as given and the
    // global one through mapToGlobal, so press and release land on the same cell.
    QMouseEvent press(QEvent::MouseButtonPress, pos, grid.cellArea()->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, mods);
    QApplication::sendEvent(grid.cellArea(), &press);
    // At release the button that changed is LeftButton, but no button is held any longer, hence
    // Qt::NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, grid.cellArea()->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, mods);
    QApplication::sendEvent(grid.cellArea(), &release);
}

// Builds one table row from its group, code, base value and the seven GOE values from −3 to +3, in
// the same order the grid columns show them.
PointModelRow Row(const char* group, const char* code, Single base, Single m3, Single m2, Single m1, Single zero,
                  Single p1, Single p2, Single p3) {
    PointModelRow r;
    r.Group = group;
    r.Code = code;
    r.Base = base;
    r.GoeMinus3 = m3;
    r.GoeMinus2 = m2;
    r.GoeMinus1 = m1;
    r.GoeZero = zero;
    r.GoePlus1 = p1;
    r.GoePlus2 = p2;
    r.GoePlus3 = p3;
    // Extra is fixed at 7 so the test at 268 can check that a field the grid does not show is left
    // untouched.
    r.Extra = 7;
    return r;
}

struct EditorFixture : ::testing::Test {
    TestServices t;
    SharedState& s = *t.state;
    std::unique_ptr<ISUGrid> editor;

    void SetUp() override {
        // Four rows in three groups; rows 2 and 3 hold −1 in GoeMinus3, and the selection test at
        // 197 relies on that.
        s.IsuPointModel[0] = Row("JUMP", "3A", 7.5f, -3, -2, -1, 0, 1, 2, 3);
        s.IsuPointModel[1] = Row("JUMP", "2A", 3.5f, -2.1f, -1.4f, -0.7f, 0, 0.5f, 1, 1.5f);
        s.IsuPointModel[2] = Row("SPIN", "CoSp3", 2.1f, -1, -0.6f, -0.3f, 0, 0.5f, 1, 1.5f);
        s.IsuPointModel[3] = Row("SEQN", "SlSt2", 2.3f, -1, -0.7f, -0.3f, 0, 0.5f, 1, 1.5f);
        // With four rows the grid must show five, because one heading row comes first.
        s.IsuModelCount = 4;
        open();
    }
    void open() {
        editor = std::make_unique<ISUGrid>(s);
        // A fixed window size keeps the cell positions that Click computes the same in every test.
        editor->resize(700, 400);
        editor->show();
    }
    Grid32& g() { return *editor->Grid1; }
};

TEST_F(EditorFixture, LoadShowsEveryRowWithGeneralNumbers) {
    EXPECT_EQ(editor->windowTitle(), "ISU Point Model");
    // Ten columns: group, code, base and the seven GOE values; Extra has no column.
    EXPECT_EQ(g().Rows(), 5);
    EXPECT_EQ(g().Cols(), 10);
    EXPECT_EQ(g().FixedRows(), 1);
    EXPECT_EQ(g().FixedCols(), 1);
    EXPECT_EQ(g().ColWidth(0), 1800);
    // Every column after the group column is expected to be 800 units wide, give or take 15.
    for (int col = 1; col < 10; ++col) EXPECT_NEAR(g().ColWidth(col), 800, 15) << col;
    for (int col = 0; col < 10; ++col) EXPECT_EQ(g().TextMatrix(0, col), "") << col;  // no headings

    const QStringList row2{"JUMP", "2A", "3.5", "-2.1", "-1.4", "-0.7", "0", "0.5", "1", "1.5"};
    // Numbers are shown in their shortest form: 0 as "0" and 1.0 as "1", with no trailing zeros.
    for (int col = 0; col < 10; ++col) EXPECT_EQ(g().TextMatrix(2, col), row2[col]) << col;
    EXPECT_EQ(g().TextMatrix(4, 1), "SlSt2");
}

TEST_F(EditorFixture, ClickedBaseCellTakesTheTypedNumberKeyByKey) {
    // A mouse click empties the shown text, but the model keeps 7.5 until a key arrives.
    Click(g(), 1, 2);
    EXPECT_EQ(g().TextMatrix(1, 2), "");  // shown empty
    EXPECT_EQ(s.IsuPointModel[0].Base, 7.5f);  // the model is not changed by the click
    const struct {
        const char* key;
        Single base;
    } steps[] = {{"1", 1}, {".", 1}, {"5", 1.5f}};
    for (const auto& step : steps) {
        Type(g(), step.key);
        EXPECT_EQ(s.IsuPointModel[0].Base, step.base) << step.key;
    }
    EXPECT_EQ(g().TextMatrix(1, 2), "1.5");

    editor->close();
    // Reopening reads the table again, so "1.5" showing there proves the edit reached SharedState.
    open();
    EXPECT_EQ(g().TextMatrix(1, 2), "1.5");
}

TEST_F(EditorFixture, NegativeValueTypedIntoAClearedCell) {
    Click(g(), 2, 5);
    std::vector<Single> stored;
    for (const QChar ch : QStringLiteral("-0.5")) {
        Type(g(), ch);
        stored.push_back(s.IsuPointModel[1].GoeMinus1);
    }
    // "-", "-0" and "-0." each have a leading number of 0, so only the fourth key changes the
    // stored value, to −0.5.
    EXPECT_EQ(stored, (std::vector<Single>{0, 0, 0, -0.5f}));
}

TEST_F(EditorFixture, KeyboardSelectedCellKeepsItsTextAndTheKeyIsAppended) {
    // A selection made with setSelection counts as a keyboard selection: the text "2.1" stays, and
    // "5" makes it "2.15".
    g().setSelection(3, 2, 3, 2);
    Type(g(), "5");
    EXPECT_EQ(g().TextMatrix(3, 2), "2.15");
    EXPECT_EQ(s.IsuPointModel[2].Base, 2.15f);
}

TEST_F(EditorFixture, EveryCellOfTheSelectionTakesTheKey) {
    // Selected with the keyboard: the key is appended to each cell.
    g().setSelection(1, 3, 4, 3);
    Type(g(), "3");
    // Column 3 holds GoeMinus3. Appending "3" turns −3 into "-33", −2.1 into "-2.13", and −1
    // (shown as "-1") into "-13" on rows 3 and 4.
    const Single expected[] = {-33, -2.13f, -13, -13};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.IsuPointModel[i].GoeMinus3, expected[i]) << i;
    EXPECT_EQ(g().TextMatrix(2, 3), "-2.13");

    // Selected with the mouse (click, then Shift+click): each starts empty.
    Click(g(), 1, 4);
    // Shift+click extends the clicked cell down to row 4, and every cell of a selection made with
    // the mouse is cleared.
    Click(g(), 4, 4, Qt::ShiftModifier);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(g().TextMatrix(row, 4), "") << row;
    Type(g(), "3");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.IsuPointModel[i].GoeMinus2, 3.0f) << i;
    // GoeMinus1 sits in column 5, so keeping its −1 shows that typing reaches only the selected
    // column.
    EXPECT_EQ(s.IsuPointModel[0].GoeMinus1, -1.0f);  // the next column is untouched
}

// Clicking without typing must not write to the model, even though the click cleared the shown
// text.
TEST_F(EditorFixture, ClickingAndClosingWithoutTypingKeepsTheValue) {
    const PointModelRow before = s.IsuPointModel[1];
    Click(g(), 2, 2);
    Click(g(), 2, 1);
    editor->close();
    EXPECT_EQ(s.IsuPointModel[1], before);
    open();
    EXPECT_EQ(g().TextMatrix(2, 2), "3.5");
    EXPECT_EQ(g().TextMatrix(2, 1), "2A");
}

TEST_F(EditorFixture, NumberCellsStoreTheLeadingNumberOfTheirText) {
    const struct {
        const char* typed;
        Single stored;
    } cases[] = {
        {"abc", 0}, {"1.5kg", 1.5f}, {"-.5", -0.5f}, {"2e1", 20}, {"x1", 0}, {"1\b", 1}, {"0.7\r", 0.7f}, {"1\t", 1},
    };
    for (const auto& c : cases) {
        // Each case starts with a click, so the cell is empty again before the next text is typed.
        Click(g(), 3, 8);
        Type(g(), c.typed);
        EXPECT_EQ(s.IsuPointModel[2].GoePlus2, c.stored) << c.typed;
        EXPECT_EQ(g().TextMatrix(3, 8), c.typed);
    }
}

TEST_F(EditorFixture, ANumberTooBigForASingleLeavesTheValue) {
    Click(g(), 1, 9);
    Type(g(), "1e3");
    EXPECT_EQ(s.IsuPointModel[0].GoePlus3, 1000.0f);
    // 1e39 is larger than the largest float, about 3.4e38, so the stored value keeps the last one
    // that fitted.
    Type(g(), "9");  // 1e39 does not fit
    EXPECT_EQ(s.IsuPointModel[0].GoePlus3, 1000.0f);
}

TEST_F(EditorFixture, CodeColumnStoresTheWholeTextButNeverTabOrLineBreaks) {
    // The code column takes its text as typed, with "+" included, and no number parsing applies to
    // it.
    Click(g(), 2, 1);
    Type(g(), "3Lz+3T");
    EXPECT_EQ(s.IsuPointModel[1].Code, "3Lz+3T");

    g().setSelection(1, 1, 1, 1);
    Type(g(), "<");
    EXPECT_EQ(s.IsuPointModel[0].Code, "3A<");
    // Tab, CR and LF are dropped from code cells, both in the stored code and in the shown text.
    Type(g(), "\t\r\n");
    EXPECT_EQ(s.IsuPointModel[0].Code, "3A<");
    EXPECT_EQ(g().TextMatrix(1, 1), "3A<");

    // A selection over code and base: Enter goes to the base cell only.
    g().setSelection(1, 1, 1, 2);
    // The same CR goes into the base cell as text, "7.5\r", while its leading number keeps Base at
    // 7.5.
    Type(g(), "\r");
    EXPECT_EQ(g().TextMatrix(1, 1), "3A<");
    EXPECT_EQ(g().TextMatrix(1, 2), "7.5\r");
    EXPECT_EQ(s.IsuPointModel[0].Base, 7.5f);
}

TEST_F(EditorFixture, GroupColumnAndHeadingRowCannotBeChanged) {
    // The selection is clamped to start at row 1, column 1, so neither the heading row nor the
    // group column can be selected.
    g().setSelection(0, 0, 4, 9);  // asks for everything
    EXPECT_EQ(g().SelStartRow(), 1);
    EXPECT_EQ(g().SelStartCol(), 1);
    Type(g(), "9");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g().TextMatrix(i + 1, 0), s.IsuPointModel[i].Group);
        // The selection spans every code cell, so each code gets the "9" appended.
        EXPECT_TRUE(s.IsuPointModel[i].Code.endsWith('9'));
        EXPECT_EQ(s.IsuPointModel[i].Extra, 7.0f);  // neither shown nor changed
    }
    EXPECT_EQ(s.IsuPointModel[0].Group, "JUMP");
    EXPECT_EQ(s.IsuPointModel[2].Group, "SPIN");
    for (int col = 0; col < 10; ++col) EXPECT_EQ(g().TextMatrix(0, col), "");
}

TEST(PointModelGridTest, TablesWithoutRowsOrWithABadCountDoNotFail) {
    TestServices t;
    SharedState& s = *t.state;
    const struct {
        Integer count;
        int rows;
    } cases[] = {{0, 1}, {-5, 1}, {1, 2}, {5000, 1001}};
    for (const auto& c : cases) {
        s.DuvModelCount = c.count;
        DUVGrid editor(s);
        editor.show();
        EXPECT_EQ(editor.Grid1->Rows(), c.rows) << c.count;
        // Typing into an empty grid and shrinking the window to 3×3 must not fail.
        Type(*editor.Grid1, "1");
        editor.resize(300, 200);
        editor.resize(3, 3);
    }
}

TEST(PointModelGridTest, DuvEditorEditsTheDuvModelOnly) {
    TestServices t;
    SharedState& s = *t.state;
    s.DuvPointModel[0] = Row("JUMP", "1A", 1.1f, -0.3f, -0.2f, -0.1f, 0, 0.1f, 0.2f, 0.3f);
    s.DuvModelCount = 1;
    // The ISU table holds the same row, so a change that leaked into it would show up.
    s.IsuPointModel[0] = s.DuvPointModel[0];
    s.IsuModelCount = 1;
    DUVGrid editor(s);
    editor.show();
    EXPECT_EQ(editor.windowTitle(), "DUV Point Model");
    EXPECT_EQ(editor.Grid1->TextMatrix(1, 1), "1A");
    // Column 6 is GoeZero; only the DUV copy of it may change.
    editor.Grid1->setSelection(1, 6, 1, 6);
    Type(*editor.Grid1, "5");
    EXPECT_EQ(s.DuvPointModel[0].GoeZero, 5.0f);
    EXPECT_EQ(s.IsuPointModel[0].GoeZero, 0.0f);
}

// Counts the visible top-level editors of one kind; the test uses it to prove a second show did
// not open a second window.
int OpenEditors(PointModelKind kind) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* e = qobject_cast<PointModelGrid*>(w);
        if (e && e->isVisible() && e->kind() == kind) ++n;
    }
    return n;
}

// Returns the first visible top-level editor of that kind, or nullptr if there is none.
PointModelGrid* OpenEditor(PointModelKind kind) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* e = qobject_cast<PointModelGrid*>(w);
        if (e && e->isVisible() && e->kind() == kind) return e;
    }
    return nullptr;
}

TEST(PointModelGridTest, ShowingAnOpenEditorOnlyBringsItForward) {
    TestServices t;
    SharedState& s = *t.state;
    s.IsuPointModel[0] = Row("JUMP", "3A", 7.5f, -3, -2, -1, 0, 1, 2, 3);
    s.IsuModelCount = 1;
    AppContext ctx(s, t.services);

    // One call per kind opens one editor each, an ISUGrid for Isu and a DUVGrid for Duv.
    ShowPointModelEditor(ctx, PointModelKind::Isu);
    ShowPointModelEditor(ctx, PointModelKind::Duv);
    PointModelGrid* isu = OpenEditor(PointModelKind::Isu);
    ASSERT_NE(isu, nullptr);
    EXPECT_NE(qobject_cast<ISUGrid*>(isu), nullptr);
    EXPECT_NE(qobject_cast<DUVGrid*>(OpenEditor(PointModelKind::Duv)), nullptr);

    // A change made elsewhere is not shown by the open copy.
    s.IsuPointModel[0].Base = 8;
    isu->showMinimized();
    // Showing again restores the minimized window and reuses it; the table changed while it was
    // open, but the window does not reload.
    ShowPointModelEditor(ctx, PointModelKind::Isu);
    EXPECT_EQ(OpenEditors(PointModelKind::Isu), 1);
    EXPECT_EQ(OpenEditor(PointModelKind::Isu), isu);
    EXPECT_FALSE(isu->isMinimized());
    EXPECT_EQ(isu->Grid1->TextMatrix(1, 2), "7.5");

    // Closed and opened again: loaded from the table.
    isu->close();
    // Runs the deferred deletions that are pending, before the editor is shown again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShowPointModelEditor(ctx, PointModelKind::Isu);
    ASSERT_EQ(OpenEditors(PointModelKind::Isu), 1);
    // The new editor reads the table, so it now shows the 8 stored at 350.
    EXPECT_EQ(OpenEditor(PointModelKind::Isu)->Grid1->TextMatrix(1, 2), "8");

    OpenEditor(PointModelKind::Isu)->close();
    OpenEditor(PointModelKind::Duv)->close();
    // The deferred deletions are run again so neither editor is left behind after the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

namespace {

// An edit made in the editor opened from the start form is what the start
// form's save button writes.
TEST(PointModelGridTest, StartFormSavesWhatWasEdited) {
    TestServices t;
    // The real data files are installed, so the form loads a non-empty ISU model at start-up.
    t.installDataFiles();
    AppContext ctx(*t.state, t.services);
    HelloForm form(ctx);
    SharedState& s = *t.state;
    ASSERT_EQ(s.IsuPointModel[0].Code.isEmpty(), false);

    // Command24 opens the ISU editor; the loop then finds it among the visible top-level widgets.
    form.Command24->click();
    ISUGrid* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<ISUGrid*>(w); e && e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    Click(*editor->Grid1, 1, 2);
    Type(*editor->Grid1, "9.25");
    Click(*editor->Grid1, 1, 1);
    Type(*editor->Grid1, "X\tY");  // the TAB is refused in a code
    EXPECT_FLOAT_EQ(s.IsuPointModel[0].Base, 9.25f);
    EXPECT_EQ(s.IsuPointModel[0].Code, "XY");
    editor->close();

    // Command27 saves the ISU table; reading the file into a fresh SharedState checks the saved
    // values and the row count.
    form.Command27->click();
    auto back = std::make_unique<SharedState>();
    ASSERT_TRUE(LoadPointModel(*back, back->IsuPointModel, t.path("ISUPointModel.txt")).ok);
    EXPECT_FLOAT_EQ(back->IsuPointModel[0].Base, 9.25f);
    EXPECT_EQ(back->IsuPointModel[0].Code, "XY");
    EXPECT_EQ(back->LoadedRowCount, s.IsuModelCount);
}

}  // namespace

}  // namespace duv
