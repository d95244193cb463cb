/*
 * Editor window for one point-model table held in SharedState. The constructor binds references to
 * either the ISU or the DUV table and its row count, and load fills a Grid32 with a header row
 * plus one row per model entry. Each typed key is appended to every selected cell and written
 * straight back into the table through storeCell. A mouse press or release empties the selected
 * cells on screen only, and the table keeps those values until a key is typed there.
 * ShowPointModelEditor brings forward a visible editor of the same kind and state, or creates a
 * new one, which deletes itself when closed.
 */
#include "startform/PointModelGrid.h"

#include <algorithm>

#include <QApplication>

#include "model/Numbers.h"
#include "platform/TabOrder.h"
#include "platform/WindowPlacement.h"
#include "ui/AppContext.h"
#include "startform/ContentGrid.h"

namespace duv {

namespace {

// Ten columns: group, code, base and seven GoE values; ValueField maps columns 2..9 to the row's
// fields.
constexpr int GridColumns = 10;
constexpr int GroupColumnTwips = 1800;
constexpr int ValueColumnTwips = 800;
constexpr int CodeColumn = 1;

// The Single field that a value column (2..9) shows and writes.
Single* ValueField(PointModelRow& row, int col) {
    // Columns 0 and 1 and anything past 9 give nullptr, so storeCell writes no Single for them.
    switch (col) {
    case 2: return &row.Base;
    case 3: return &row.GoeMinus3;
    case 4: return &row.GoeMinus2;
    case 5: return &row.GoeMinus1;
    case 6: return &row.GoeZero;
    case 7: return &row.GoePlus1;
    case 8: return &row.GoePlus2;
    case 9: return &row.GoePlus3;
    default: return nullptr;
    }
}

// Characters a code never holds: the point-model file is TAB- and line-based.
bool BreaksCode(int keyAscii) { return keyAscii == '\t' || keyAscii == '\r' || keyAscii == '\n'; }

}  // namespace

// rows_ and count_ refer into the shared state, so every edit lands directly in the chosen table;
// the kind fixes which table for the editor's whole life.
PointModelGrid::PointModelGrid(SharedState& state, PointModelKind kind, QWidget* parent)
    : QWidget(parent),
      state_(state),
      kind_(kind),
      rows_(kind == PointModelKind::Isu ? state.IsuPointModel : state.DuvPointModel),
      count_(kind == PointModelKind::Isu ? state.IsuModelCount : state.DuvModelCount) {
    // A closed editor is deleted, so the next ShowPointModelEditor call builds and loads a fresh
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind == PointModelKind::Isu ? QStringLiteral("ISU Point Model") : QStringLiteral("DUV Point Model"));
    Grid1 = new Grid32(this);
    connect(Grid1, &Grid32::KeyPress, this, &PointModelGrid::keyTyped);
    connect(Grid1, &Grid32::MouseDown, this, [this](int, int, float, float) { clearSelectedCells(); });
    // A drag extends the selection after the button went down: the cells it
    // took in start empty as well.
    connect(Grid1, &Grid32::MouseUp, this, [this](int, int, float, float) { clearSelectedCells(); });
    resize(700, 480);
    load();
    TabOrderFollowsLayout(*this);
}

// A negative count shows no rows, and a count above PointModelRows is cut to the table size, so
// load never indexes past the table.
int PointModelGrid::rowCount() const { return std::clamp<int>(count_, 0, PointModelRows); }

void PointModelGrid::load() {
    const int count = rowCount();
    Grid1->setCols(GridColumns);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(1);
    // One extra row for the fixed header, so model row i appears in grid row i + 1.
    Grid1->setRows(count + 1);
    Grid1->setColWidth(0, GroupColumnTwips);
    for (int col = 1; col < GridColumns; ++col) Grid1->setColWidth(col, ValueColumnTwips);
    for (int i = 0; i < count; ++i) {
        PointModelRow& row = rows_[static_cast<std::size_t>(i)];
        Grid1->setTextMatrix(i + 1, 0, row.Group);
        Grid1->setTextMatrix(i + 1, CodeColumn, row.Code);
        for (int col = 2; col < GridColumns; ++col) Grid1->setTextMatrix(i + 1, col, FormatGeneral(*ValueField(row, col)));
    }
    // Long group names and codes stay readable: those columns are widened to their text.
    Grid1->widenColToText(0);
    Grid1->widenColToText(CodeColumn);
}

void PointModelGrid::keyTyped(int keyAscii) {
    const int firstRow = Grid1->SelStartRow(), lastRow = Grid1->SelEndRow();
    const int firstCol = Grid1->SelStartCol(), lastCol = Grid1->SelEndCol();
    // Row 0 and column 0 are fixed, so a selection that starts there is ignored and the group
    // column is never edited.
    if (firstRow < 1 || firstCol < 1) return;  // nothing selectable
    // Each key only appends its character; nothing here removes text.
    const QChar typed(static_cast<char16_t>(keyAscii));
    for (int col = firstCol; col <= lastCol; ++col) {
        // Only the code column skips TAB, CR and LF; any value columns in the same selection still
        // get the character.
        if (col == CodeColumn && BreaksCode(keyAscii)) continue;  // refused for codes
        for (int row = firstRow; row <= lastRow; ++row) {
            Grid1->setTextMatrix(row, col, Grid1->TextMatrix(row, col) + typed);
            // Stored after every key, so the table always matches what is on screen for typed
            // cells.
            storeCell(row, col);
        }
    }
}

void PointModelGrid::storeCell(int gridRow, int gridCol) {
    // Grid row 1 is model row 0; a row outside the table is dropped without a write.
    const int index = gridRow - 1;
    if (index < 0 || index >= PointModelRows) return;
    PointModelRow& row = rows_[static_cast<std::size_t>(index)];
    const QString text = Grid1->TextMatrix(gridRow, gridCol);
    if (gridCol == CodeColumn) {
        row.Code = text;
        // Rebuilt at the next element lookup, not at every key.
        if (kind_ == PointModelKind::Isu) state_.IsuModelIndex.invalidate();
        return;
    }
    Single* field = ValueField(row, gridCol);
    if (!field) return;
    // The leading number of the text; one too big for a Single leaves the value.
    if (const std::optional<Single> value = ValSingle(text)) *field = *value;
}

// Clears only the grid text; the table keeps the old values until storeCell runs for those cells.
void PointModelGrid::clearSelectedCells() {
    const int firstRow = Grid1->SelStartRow(), lastRow = Grid1->SelEndRow();
    const int firstCol = Grid1->SelStartCol(), lastCol = Grid1->SelEndCol();
    if (firstRow < 1 || firstCol < 1) return;
    for (int col = firstCol; col <= lastCol; ++col) {
        for (int row = firstRow; row <= lastRow; ++row) Grid1->setTextMatrix(row, col, QString());
    }
}

void PointModelGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The base class handles the resize first, then the grid is fitted to the new window size.
    FitGridToWindow(*this, *Grid1);
}

ISUGrid::ISUGrid(SharedState& state, QWidget* parent) : PointModelGrid(state, PointModelKind::Isu, parent) {}

DUVGrid::DUVGrid(SharedState& state, QWidget* parent) : PointModelGrid(state, PointModelKind::Duv, parent) {}

// A match needs the same kind, the same SharedState object and a visible window; a hidden editor
// is passed over and a second one is created. The new editor has no parent, so it opens as its own
// top-level window.
void ShowPointModelEditor(AppContext& ctx, PointModelKind kind) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* open = qobject_cast<PointModelGrid*>(w);
        if (open && open->isVisible() && open->kind() == kind && &open->state() == &ctx.state) {
            BringForward(*open);
            return;
        }
    }
    PointModelGrid* editor = nullptr;
    if (kind == PointModelKind::Isu)
        editor = new ISUGrid(ctx.state);
    else
        editor = new DUVGrid(ctx.state);
    editor->show();
}

}  // namespace duv
