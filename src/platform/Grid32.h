#pragma once
// The grid control of the point-model editors and the Content Matrix: a table
// of text cells addressed by (row, column) from the top left corner, with at
// most one fixed heading row and one fixed heading column that stay in view
// while the cells scroll and cannot be selected.
//
// The grid does no editing of its own. Every key that carries a character
// (letters, digits, Backspace 8, TAB 9, Enter 13, ...) is handed to KeyPress
// and nothing else happens; the arrow and page keys move the current cell.
// A mouse button over the cells first moves the current cell and the
// selection, then emits MouseDown (and MouseUp when it is released, after a
// drag has extended the selection).
//
// Sizes are in twips (15 twips = 1 pixel). A cell's text is kept exactly as
// it was set; on screen CR is dropped and LF breaks the line.

#include <QRect>
#include <QString>
#include <QWidget>

class QTableWidget;

namespace duv {

class Grid32 : public QWidget {
    Q_OBJECT
public:
    explicit Grid32(QWidget* parent = nullptr);

    // Size of the grid, fixed rows and columns included.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    // Heading rows/columns: 0 or 1 each.
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixed);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int fixed);

    // Text of any cell, heading cells included; outside the grid: empty / ignored.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current cell (a non-fixed cell; -1 when the grid has none).
    int Row() const;
    int Col() const;
    void setRow(int row);
    void setCol(int col);

    // The selected range (start <= end); the current cell when nothing else
    // is selected; -1 each when the grid has no selectable cell.
    int SelStartRow() const;
    int SelEndRow() const;
    int SelStartCol() const;
    int SelEndCol() const;
    // Selects the rectangle of cells (clipped to the selectable cells) and
    // makes its first corner the current cell.
    void setSelection(int row1, int col1, int row2, int col2);

    // Column widths and row heights in twips.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Makes the column wide enough for the longest line of its cells,
    // heading included; a column is never made narrower.
    void widenColToText(int col);

    // Where a non-fixed cell is shown, in the coordinates of cellArea() (the
    // scrolled part, which receives the mouse); empty for a cell that is not
    // selectable or lies outside the grid.
    QRect cellRect(int row, int col) const;
    QWidget* cellArea() const;
    // Scrolls so that the cell is in view.
    void scrollToCell(int row, int col);

signals:
    void KeyPress(int keyAscii);
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt;
    // x, y: the position over the cells, in twips.
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class Grid32Table;
    bool isBodyCell(int row, int col) const;
    void applyLayout();
    void fitRowsToFont();

    QTableWidget* table_ = nullptr;
    int rows_ = 2;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QString corner_;            // the cell where the heading row and column meet
    int headingRowHeight_ = 0;  // pixels
    int headingColWidth_ = 0;   // pixels
};

}  // namespace duv
