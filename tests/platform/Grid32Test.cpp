/*
 * Drives a Grid32 widget through its setters and through key and mouse events sent with
 * QApplication::sendEvent, then checks cell text, sizes, the selection and the signals the grid
 * raises. Each test gets the fixture's shown 6 by 5 grid, whose row 0 and column 0 are fixed. Keys
 * go to the grid's focus proxy and clicks go to its cell area at the centre of a cell's rect, so
 * the grid must expose both. Widths and heights are set and read in twips and compared with pixel
 * rects at 15 twips per pixel. Positions outside the grid must be ignored without failure.
 */
#include "platform/Grid32.h"

#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace duv {

namespace {

// Input as the window system delivers it.
QString KeyText(Qt::Key key) {
    // Letters map to lower case, since no Shift is considered. Keys outside this list yield an
    // empty text, so the grid sees no character.
    switch (key) {
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Period: return QStringLiteral(".");
    case Qt::Key_Minus: return QStringLiteral("-");
    default:
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar('0' + (key - Qt::Key_0)));
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar('a' + (key - Qt::Key_A)));
        return {};  // arrows and the like carry no character
    }
}

// Sends the press and then the release, both with the same text, as one keystroke delivers.
void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, KeyText(key));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, KeyText(key));
    QApplication::sendEvent(w, &release);
}

// A left-button press and then a release at pos. The release reports no buttons held, and the
// global position is taken from mapToGlobal.
void MouseClick(QWidget* w, QPoint pos, Qt::KeyboardModifiers mods = {}) {
    const QPointF global = w->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton, mods);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(w, &release);
}

// A shown 6 x 5 grid with one heading row and one heading column.
struct GridFixture : ::testing::Test {
    Grid32 grid;
    // The grid is resized and shown so that its cells have on-screen rects for clicks and for the
    // cellRect checks.
    void SetUp() override {
        grid.setRows(6);
        grid.setCols(5);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.resize(500, 300);
        grid.show();
    }
    // Fails the test when the cell has no rect, as fixed cells do, and otherwise clicks its centre
    // within the cell area.
    void click(int row, int col, Qt::KeyboardModifiers mods = {}) {
        const QRect r = grid.cellRect(row, col);
        ASSERT_FALSE(r.isEmpty()) << row << "," << col;
        MouseClick(grid.cellArea(), r.center(), mods);
    }
    // Start row, end row, start column, end column; the defaulted == compares all four.
    struct Sel {
        int r1, r2, c1, c2;
        bool operator==(const Sel&) const = default;
    };
    Sel selection() const { return {grid.SelStartRow(), grid.SelEndRow(), grid.SelStartCol(), grid.SelEndCol()}; }
};

// Text must round-trip exactly, CR LF and tab included, in fixed cells as well as body cells. A
// cell never written reads as empty.
TEST_F(GridFixture, CellTextIsKeptExactlyInHeadingsCornerAndCells) {
    const struct {
        int row, col;
        QString text;
    } cases[] = {
        {0, 0, "corner"}, {0, 3, "heading"}, {4, 0, "side"}, {2, 2, "a\r\nb\r\n"}, {5, 4, "tab\there"},
    };
    for (const auto& c : cases) grid.setTextMatrix(c.row, c.col, c.text);
    for (const auto& c : cases) EXPECT_EQ(grid.TextMatrix(c.row, c.col), c.text) << c.row << "," << c.col;
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());

    // Outside the grid: nothing read, nothing written, no failure.
    grid.setTextMatrix(6, 1, "x");
    // Row 6 and column 5 are each one past the last index.
    grid.setTextMatrix(1, 5, "x");
    grid.setTextMatrix(-1, 0, "x");
    EXPECT_EQ(grid.TextMatrix(6, 1), QString());
    EXPECT_EQ(grid.TextMatrix(-1, 0), QString());
}

TEST_F(GridFixture, SizeChangesKeepTheFixedRowAndColumn) {
    // With only the heading row there is no current row: Row and SelStartRow read -1 and
    // setSelection is ignored. Heading text stays writable and survives the later growth.
    grid.setRows(1);  // the heading row alone
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Row(), -1);
    EXPECT_EQ(grid.SelStartRow(), -1);
    grid.setTextMatrix(0, 2, "head");
    EXPECT_EQ(grid.TextMatrix(0, 2), "head");
    grid.setSelection(0, 0, 3, 3);  // nothing to select: no failure
    EXPECT_EQ(grid.SelStartCol(), -1);

    grid.setRows(27);
    grid.setCols(41);
    EXPECT_EQ(grid.Rows(), 27);
    EXPECT_EQ(grid.Cols(), 41);
    grid.setTextMatrix(26, 40, "last");
    EXPECT_EQ(grid.TextMatrix(26, 40), "last");
    EXPECT_EQ(grid.TextMatrix(0, 2), "head");
}

TEST_F(GridFixture, FixedCellsCannotBeSelected) {
    // The requested rows 0..2 and columns 0..3 are clipped to 1..2 and 1..3, and the current cell
    // moves to the top-left unfixed cell. Fixed cells report empty rects, so they cannot be
    // clicked.
    grid.setSelection(0, 0, 2, 3);
    EXPECT_EQ(selection(), (Sel{1, 2, 1, 3}));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(grid.cellRect(0, 2).isEmpty());
    EXPECT_TRUE(grid.cellRect(2, 0).isEmpty());

    grid.setRow(0);  // a heading row is not a current row
    EXPECT_EQ(grid.Row(), 1);
    // Moving the current cell collapses the selection onto it.
    grid.setRow(4);
    grid.setCol(3);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(selection(), (Sel{4, 4, 3, 3}));
}

// Each key with a character must emit exactly one KeyPress with its code: 8 for Backspace, 13 for
// Return, 9 for Tab. The grid must not change the cell text itself.
TEST_F(GridFixture, EveryKeyWithACharacterIsHandedOverAndNothingIsEdited) {
    std::vector<int> typed;
    QObject::connect(&grid, &Grid32::KeyPress, [&](int c) { typed.push_back(c); });
    grid.setSelection(2, 2, 2, 2);
    grid.setTextMatrix(2, 2, "1.5");
    QWidget* keys = grid.focusProxy();
    ASSERT_NE(keys, nullptr);
    const struct {
        Qt::Key key;
        int expected;
    } cases[] = {
        {Qt::Key_A, 'a'}, {Qt::Key_5, '5'}, {Qt::Key_Period, '.'}, {Qt::Key_Minus, '-'},
        {Qt::Key_Backspace, 8}, {Qt::Key_Return, 13}, {Qt::Key_Tab, 9}, {Qt::Key_Space, ' '},
    };
    for (const auto& c : cases) {
        typed.clear();
        PressKey(keys, c.key);
        // Stops at the first key that emits no signal or more than one.
        ASSERT_EQ(typed.size(), 1u) << c.expected;
        EXPECT_EQ(typed[0], c.expected);
    }
    EXPECT_EQ(grid.TextMatrix(2, 2), "1.5");
    EXPECT_EQ(grid.Row(), 2);  // Enter and TAB do not move
    EXPECT_EQ(grid.Col(), 2);
}

// Down moves the current cell from (1,1) to (2,1). Shift+Down then Shift+Right extend from there
// to rows 2-3 and columns 1-2. Arrows carry no text, so no KeyPress is raised.
TEST_F(GridFixture, ArrowKeysMoveAndExtendTheSelectionWithoutAKeyPress) {
    int typed = 0;
    QObject::connect(&grid, &Grid32::KeyPress, [&](int) { ++typed; });
    grid.setSelection(1, 1, 1, 1);
    QWidget* keys = grid.focusProxy();
    PressKey(keys, Qt::Key_Down);
    EXPECT_EQ(selection(), (Sel{2, 2, 1, 1}));
    PressKey(keys, Qt::Key_Down, Qt::ShiftModifier);
    PressKey(keys, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selection(), (Sel{2, 3, 1, 2}));
    EXPECT_EQ(typed, 0);
}

// MouseDown must see the selection the click already made: first (2,3), then a Shift-click
// extending it to rows 2-4 and columns 3-4. The button is reported as 1, and shift as 0 or 1. Each
// click also raises one MouseUp, and the current row follows the last click.
TEST_F(GridFixture, MouseButtonSelectsTheCellFirstThenReportsButtonShiftAndPosition) {
    std::vector<Sel> seenAtEvent;
    std::vector<std::pair<int, int>> buttons;
    QObject::connect(&grid, &Grid32::MouseDown, [&](int button, int shift, float x, float y) {
        seenAtEvent.push_back(selection());
        buttons.emplace_back(button, shift);
        EXPECT_GT(x, 0.0f);
        EXPECT_GT(y, 0.0f);
    });
    int ups = 0;
    QObject::connect(&grid, &Grid32::MouseUp, [&](int, int, float, float) { ++ups; });

    click(2, 3);
    click(4, 4, Qt::ShiftModifier);
    ASSERT_EQ(seenAtEvent.size(), 2u);
    EXPECT_EQ(seenAtEvent[0], (Sel{2, 2, 3, 3}));
    EXPECT_EQ(seenAtEvent[1], (Sel{2, 4, 3, 4}));
    EXPECT_EQ(buttons[0], std::make_pair(1, 0));
    EXPECT_EQ(buttons[1], std::make_pair(1, 1));
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(grid.Row(), 4);
}

// Fixed sizes read back exactly. Others are allowed 15 twips, one pixel at the 15-twip scale used
// here. Cell rects exclude the grid line, so their tolerance is 30. Column 7 lies outside and
// reads 0.
TEST_F(GridFixture, WidthsAndHeightsAreInTwips) {
    grid.setColWidth(0, 1800);
    grid.setColWidth(2, 1600);
    grid.setRowHeight(3, 1100);
    grid.setRowHeight(0, 300);
    EXPECT_EQ(grid.ColWidth(0), 1800);
    EXPECT_NEAR(grid.ColWidth(2), 1600, 15);
    EXPECT_NEAR(grid.RowHeight(3), 1100, 15);
    EXPECT_EQ(grid.RowHeight(0), 300);
    // The shown cell: the size less the one-pixel grid line.
    EXPECT_NEAR(grid.cellRect(2, 2).width() * 15, 1600, 30);
    EXPECT_NEAR(grid.cellRect(3, 1).height() * 15, 1100, 30);
    EXPECT_EQ(grid.ColWidth(7), 0);  // outside: nothing
}

// Widening to short text leaves 1600 alone. A two-line cell widens the column past its longest
// line's width, and the heading column widens too.
TEST_F(GridFixture, ColumnsWidenToTheirLongestLineButNeverNarrow) {
    grid.setColWidth(2, 1600);
    grid.setTextMatrix(1, 2, "short");
    grid.widenColToText(2);
    EXPECT_NEAR(grid.ColWidth(2), 1600, 15);

    const QString longLine = QStringLiteral("a rather long line of text in a cell");
    grid.setTextMatrix(3, 2, "x\r\n" + longLine + "\r\n");
    grid.widenColToText(2);
    EXPECT_GT(grid.ColWidth(2), QFontMetrics(grid.font()).horizontalAdvance(longLine) * 15);

    grid.setColWidth(0, 300);  // the heading column as well
    grid.setTextMatrix(2, 0, longLine);
    grid.widenColToText(0);
    EXPECT_GT(grid.ColWidth(0), QFontMetrics(grid.font()).horizontalAdvance(longLine) * 15);
}

// After growth the last cell is out of view. scrollToCell brings it in and pushes the first body
// cell out, while the heading row's text is kept. The view rect is taken before the scroll, since
// only the cells move.
TEST_F(GridFixture, ScrollsTheCellsUnderTheHeadings) {
    grid.setRows(200);
    grid.setCols(30);
    grid.setTextMatrix(0, 29, "far");
    const QRect view = grid.cellArea()->rect();
    EXPECT_FALSE(view.intersects(grid.cellRect(199, 29)));
    grid.scrollToCell(199, 29);
    EXPECT_TRUE(view.intersects(grid.cellRect(199, 29)));
    EXPECT_FALSE(view.intersects(grid.cellRect(1, 1)));
    EXPECT_EQ(grid.TextMatrix(0, 29), "far");
}

}  // namespace

}  // namespace duv
