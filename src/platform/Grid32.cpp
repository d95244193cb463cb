/*
 * Wraps a QTableWidget so that grid coordinates, which count the heading row and column, map onto
 * table coordinates. The heading row is the table's horizontal header, the heading column is its
 * vertical header, and the corner cell is kept only as a string. Each accessor subtracts
 * fixedRows_ or fixedCols_ before touching the table and adds them back on the way out. Each cell
 * stores its raw text under a data role and displays a filtered copy. Grid32Table turns character
 * keys and mouse buttons into the grid's signals. Every size or fixed-count setter ends in
 * applyLayout.
 */
#include "platform/Grid32.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "platform/Twips.h"

namespace duv {

namespace {

// The raw text lives beside the display role, so TextMatrix can return the CR, TAB and trailing LF
// that DisplayText removes.
constexpr int RawTextRole = Qt::UserRole;

// Negative results become 0, so a negative twip size never reaches Qt as a negative pixel size.
int ToPixels(int twips) { return std::max(0, TwipsToPixels(twips)); }

// How a cell's text is drawn: CR dropped, LF breaks the line (a last line
// break adds no empty line), TAB a blank, other control characters dropped.
QString DisplayText(const QString& raw) {
    QString shown;
    shown.reserve(raw.size());
    // Example: "a\tb\r\n" becomes "a b\n" here: TAB turns into a blank and CR (code 13, below 32)
    // is dropped. The line below then chops the final LF.
    for (const QChar ch : raw) {
        if (ch == QLatin1Char('\n'))
            shown += ch;
        else if (ch == QLatin1Char('\t'))
            shown += QLatin1Char(' ');
        else if (ch.unicode() >= 32)
            shown += ch;
    }
    // Only one final LF is removed, so "x\n\n" shows as "x" followed by an empty line.
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    return shown;
}

// Both roles are written together so the raw and shown texts never disagree.
void SetItemText(QTableWidgetItem* item, const QString& raw) {
    item->setData(RawTextRole, raw);
    item->setText(DisplayText(raw));
}

// A cell that was never written has no item and reads as "", the same as a cell set to an empty
// string.
QString ItemText(const QTableWidgetItem* item) { return item ? item->data(RawTextRole).toString() : QString(); }

// Heading items start empty so the headers show blank sections instead of section numbers.
QTableWidgetItem* NewHeadingItem() {
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetItemText(item, QString());
    return item;
}

// Any other button maps to 0.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The bits combine, so Shift+Alt gives 1 | 4 = 5.
int ShiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

// The table inside the grid: keys with a character and mouse buttons go to
// the grid's events; the rest (moving, selecting, scrolling) is the table's.
class Grid32Table : public QTableWidget {
public:
    explicit Grid32Table(Grid32* owner) : QTableWidget(owner), owner_(owner) {}

protected:
    // The base event() would turn Tab and Backtab into focus changes before keyPressEvent runs, so
    // they are passed on directly here and reported as handled.
    bool event(QEvent* e) override {
        // TAB and Shift+TAB are characters of the grid, not focus moves.
        if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                keyPressEvent(key);
                return true;
            }
        }
        return QTableWidget::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override {
        QString text = e->text();
        // A Tab or Backtab that arrives with no text is given a TAB, so both still reach KeyPress
        // as 9.
        if (text.isEmpty() && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)) text = QStringLiteral("\t");
        // Only the first character is emitted. The event is accepted and the base handler is
        // skipped, so no navigation follows. Keys without text, such as the arrows, fall through
        // to the table.
        if (!text.isEmpty()) {
            e->accept();
            emit owner_->KeyPress(text.at(0).unicode());
            return;
        }
        QTableWidget::keyPressEvent(e);
    }

    void mousePressEvent(QMouseEvent* e) override {
        // The base handler runs first, so a MouseDown handler that reads Row() or the selection
        // sees the cell just clicked.
        QTableWidget::mousePressEvent(e);
        const QPointF p = e->position();
        // Pixels are scaled to twips: with 15 twips to a pixel, x = 10 becomes 150.
        emit owner_->MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()),
                               static_cast<float>(p.x() * TwipsPerPixel), static_cast<float>(p.y() * TwipsPerPixel));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        // Running the base first means a drag's final selection is in place when MouseUp fires.
        QTableWidget::mouseReleaseEvent(e);
        const QPointF p = e->position();
        emit owner_->MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()),
                             static_cast<float>(p.x() * TwipsPerPixel), static_cast<float>(p.y() * TwipsPerPixel));
    }

private:
    Grid32* owner_;
};

Grid32::Grid32(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new Grid32Table(this);
    layout->addWidget(table_);
    // Focusing the grid focuses the table, which is what receives the keys.
    setFocusProxy(table_);

    // No edit triggers, so cells are never edited in place; editing is left to KeyPress handlers.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    table_->horizontalHeader()->setSectionsClickable(false);
    table_->verticalHeader()->setSectionsClickable(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->verticalHeader()->setHighlightSections(false);
    // With the defaults of two rows, two columns and one fixed row and column, the table starts
    // with one body cell and both headers visible.
    applyLayout();
    fitRowsToFont();
}

void Grid32::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitRowsToFont();
}

void Grid32::fitRowsToFont() {
    // One line of text with a little room: rows not sized by the user.
    const int height = QFontMetrics(font()).height() + 5;
    table_->verticalHeader()->setMinimumSectionSize(8);
    table_->verticalHeader()->setDefaultSectionSize(height);
}

void Grid32::widenColToText(int col) {
    // A column outside the grid is ignored.
    if (col < 0 || col >= cols_) return;
    const QFontMetrics fm(font());
    int widest = 0;
    // rows_ includes the heading row, so TextMatrix also measures the heading text. Each display
    // line is measured separately because LF breaks the line on screen.
    for (int row = 0; row < rows_; ++row) {
        for (const QString& line : DisplayText(TextMatrix(row, col)).split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
    }
    // Example: a widest line of 88 pixels needs (88 + 12) * 15 = 1500 twips. The width is set only
    // if the column is narrower than that.
    const int needed = (widest + 12) * TwipsPerPixel;  // the cell's margins and grid line
    if (needed > ColWidth(col)) setColWidth(col, needed);
}

int Grid32::Rows() const { return rows_; }
int Grid32::Cols() const { return cols_; }

void Grid32::setRows(int rows) {
    // A negative count becomes 0. A count below the fixed count leaves no body cells, because
    // applyLayout also clamps the body to 0.
    rows_ = std::max(0, rows);
    applyLayout();
}

void Grid32::setCols(int cols) {
    cols_ = std::max(0, cols);
    applyLayout();
}

void Grid32::setFixedRows(int fixed) {
    // Any value above 1 becomes 1.
    fixedRows_ = std::clamp(fixed, 0, 1);
    applyLayout();
}

void Grid32::setFixedCols(int fixed) {
    fixedCols_ = std::clamp(fixed, 0, 1);
    applyLayout();
}

void Grid32::applyLayout() {
    // Texts are not moved when a fixed count changes. For example, setting fixedRows_ from 1 to 0
    // makes table row 0 the grid's row 0, and the old heading texts stay in the hidden header.
    const int bodyRows = std::max(0, rows_ - fixedRows_);
    const int bodyCols = std::max(0, cols_ - fixedCols_);
    table_->setRowCount(bodyRows);
    table_->setColumnCount(bodyCols);
    // Heading cells exist for every section, so that no numbers are shown.
    for (int c = 0; c < bodyCols; ++c) {
        // Items already present are kept, so existing heading texts survive growth.
        if (!table_->horizontalHeaderItem(c)) table_->setHorizontalHeaderItem(c, NewHeadingItem());
    }
    for (int r = 0; r < bodyRows; ++r) {
        if (!table_->verticalHeaderItem(r)) table_->setVerticalHeaderItem(r, NewHeadingItem());
    }
    QHeaderView* top = table_->horizontalHeader();
    QHeaderView* left = table_->verticalHeader();
    top->setVisible(fixedRows_ > 0);
    left->setVisible(fixedCols_ > 0);
    // Header sizes are pinned only after setRowHeight or setColWidth has given one; until then
    // each header sizes itself.
    if (headingRowHeight_ > 0) top->setFixedHeight(headingRowHeight_);
    if (headingColWidth_ > 0) left->setFixedWidth(headingColWidth_);
}

bool Grid32::isBodyCell(int row, int col) const {
    // Arguments are grid coordinates; heading cells and cells outside the grid are not body cells.
    return row >= fixedRows_ && row < rows_ && col >= fixedCols_ && col < cols_;
}

QString Grid32::TextMatrix(int row, int col) const {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
    const int r = row - fixedRows_;
    const int c = col - fixedCols_;
    // Both offsets are negative only for row 0 and column 0 when there is one fixed row and one
    // fixed column.
    if (r < 0 && c < 0) return corner_;
    if (r < 0) return ItemText(table_->horizontalHeaderItem(c));
    if (c < 0) return ItemText(table_->verticalHeaderItem(r));
    return ItemText(table_->item(r, c));
}

void Grid32::setTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    const int r = row - fixedRows_;
    const int c = col - fixedCols_;
    if (r < 0 && c < 0) {
        corner_ = text;  // kept; the corner shows no text
        return;
    }
    // applyLayout has created a heading item for every body section, so the header items used here
    // exist.
    if (r < 0) {
        SetItemText(table_->horizontalHeaderItem(c), text);
        return;
    }
    if (c < 0) {
        SetItemText(table_->verticalHeaderItem(r), text);
        return;
    }
    // Body items are created on first write; they are enabled and selectable but not editable.
    QTableWidgetItem* item = table_->item(r, c);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table_->setItem(r, c, item);
    }
    SetItemText(item, text);
}

int Grid32::Row() const {
    const int r = table_->currentRow();
    // A table index of -1 (no current cell) stays -1 instead of being shifted by fixedRows_.
    return r < 0 ? -1 : r + fixedRows_;
}

int Grid32::Col() const {
    const int c = table_->currentColumn();
    return c < 0 ? -1 : c + fixedCols_;
}

void Grid32::setRow(int row) {
    // The current column is kept, or column 0 when there is none. A heading row or an out-of-range
    // row is ignored. Example: with one fixed row, setRow(3) selects table row 2.
    const int c = std::max(0, table_->currentColumn());
    if (isBodyCell(row, c + fixedCols_)) table_->setCurrentCell(row - fixedRows_, c);
}

void Grid32::setCol(int col) {
    const int r = std::max(0, table_->currentRow());
    if (isBodyCell(r + fixedRows_, col)) table_->setCurrentCell(r, col - fixedCols_);
}

namespace {

struct Range {
    int top = -1, bottom = -1, left = -1, right = -1;
};

// The result is in table coordinates and covers the bounding box of all selected ranges. With
// nothing selected it is the current cell, and it is all -1 when there is no current cell.
Range SelectedRange(const QTableWidget* table) {
    Range range;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    if (ranges.isEmpty()) {
        range.top = range.bottom = table->currentRow();
        range.left = range.right = table->currentColumn();
        // Returning {} resets all four fields to -1, not just the one found negative.
        if (range.top < 0 || range.left < 0) return {};
        return range;
    }
    range = {ranges.front().topRow(), ranges.front().bottomRow(), ranges.front().leftColumn(),
             ranges.front().rightColumn()};
    for (const QTableWidgetSelectionRange& r : ranges) {
        range.top = std::min(range.top, r.topRow());
        range.bottom = std::max(range.bottom, r.bottomRow());
        range.left = std::min(range.left, r.leftColumn());
        range.right = std::max(range.right, r.rightColumn());
    }
    return range;
}

}  // namespace

int Grid32::SelStartRow() const {
    const int r = SelectedRange(table_).top;
    return r < 0 ? -1 : r + fixedRows_;
}

int Grid32::SelEndRow() const {
    const int r = SelectedRange(table_).bottom;
    return r < 0 ? -1 : r + fixedRows_;
}

int Grid32::SelStartCol() const {
    const int c = SelectedRange(table_).left;
    return c < 0 ? -1 : c + fixedCols_;
}

int Grid32::SelEndCol() const {
    const int c = SelectedRange(table_).right;
    return c < 0 ? -1 : c + fixedCols_;
}

void Grid32::setSelection(int row1, int col1, int row2, int col2) {
    const int bodyRows = table_->rowCount();
    const int bodyCols = table_->columnCount();
    // With no body cells there is nothing to select, and the clamps below would be given an empty
    // range.
    if (bodyRows == 0 || bodyCols == 0) return;
    const auto clampRow = [&](int r) { return std::clamp(r - fixedRows_, 0, bodyRows - 1); };
    // Heading and out-of-range indices are clipped into the body. Example: with one fixed row,
    // row1 = 0 becomes table row 0, which is grid row 1.
    const auto clampCol = [&](int c) { return std::clamp(c - fixedCols_, 0, bodyCols - 1); };
    const int r1 = clampRow(row1), r2 = clampRow(row2);
    const int c1 = clampCol(col1), c2 = clampCol(col2);
    table_->clearSelection();
    // The current cell is moved before the range is added because moving it can replace the
    // selection. The range is then added on top of it.
    table_->setCurrentCell(r1, c1);
    table_->setRangeSelected(QTableWidgetSelectionRange(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2),
                                                        std::max(c1, c2)),
                             true);
}

int Grid32::ColWidth(int col) const {
    if (col < 0 || col >= cols_) return 0;
    if (col < fixedCols_)
        return (headingColWidth_ > 0 ? headingColWidth_ : table_->verticalHeader()->sizeHint().width()) * TwipsPerPixel;
    return table_->columnWidth(col - fixedCols_) * TwipsPerPixel;
}

void Grid32::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) return;
    if (col < fixedCols_) {
        // A heading width is stored in pixels and pins the vertical header; applyLayout applies it
        // again after each layout change.
        headingColWidth_ = ToPixels(twips);
        table_->verticalHeader()->setFixedWidth(headingColWidth_);
        return;
    }
    table_->setColumnWidth(col - fixedCols_, ToPixels(twips));
}

int Grid32::RowHeight(int row) const {
    if (row < 0 || row >= rows_) return 0;
    if (row < fixedRows_)
        return (headingRowHeight_ > 0 ? headingRowHeight_ : table_->horizontalHeader()->sizeHint().height()) *
               TwipsPerPixel;
    return table_->rowHeight(row - fixedRows_) * TwipsPerPixel;
}

void Grid32::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rows_) return;
    if (row < fixedRows_) {
        // As with the heading column, the height is kept in pixels so applyLayout can apply it
        // again.
        headingRowHeight_ = ToPixels(twips);
        table_->horizontalHeader()->setFixedHeight(headingRowHeight_);
        return;
    }
    table_->setRowHeight(row - fixedRows_, ToPixels(twips));
}

QRect Grid32::cellRect(int row, int col) const {
    if (!isBodyCell(row, col)) return {};
    // The rectangle is in viewport coordinates, the same coordinates as the MouseDown and MouseUp
    // positions before scaling.
    return table_->visualRect(table_->model()->index(row - fixedRows_, col - fixedCols_));
}

QWidget* Grid32::cellArea() const { return table_->viewport(); }

void Grid32::scrollToCell(int row, int col) {
    if (!isBodyCell(row, col)) return;
    table_->scrollTo(table_->model()->index(row - fixedRows_, col - fixedCols_));
}

}  // namespace duv
