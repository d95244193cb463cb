/*
 * Builds and shows a read-only matrix of each skater's program content. The constructor sets up
 * the grid, font and size, then fills the grid once through load(), which reads the skater names
 * and ProgramContent from the SharedState it keeps by reference. Every resize refits the grid with
 * FitGridToWindow. ShowContentGrid reuses an open, visible window for the same state instead of
 * making another, and the window deletes itself when closed.
 */
#include "startform/ContentGrid.h"

#include <algorithm>

#include <QApplication>
#include <QFont>

#include "model/TextHelpers.h"
#include "platform/TabOrder.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "ui/AppContext.h"
#include "startform/ContentViews.h"

namespace duv {

namespace {

constexpr int MatrixRows = 27;
constexpr int MatrixCols = 41;  // heading column + 40 skaters
constexpr int MatrixSlots = 25;  // slots 0..24; the skater header slot 25 is not shown
constexpr int SkaterColumnTwips = 1600;
constexpr int SlotRowTwips = 1100;  // five lines of text

}  // namespace

ContentGrid::ContentGrid(const SharedState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Content Matrix"));
    Grid1 = new Grid32(this);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    Grid1->setFont(font);
    resize(800, 600);
    load();
    TabOrderFollowsLayout(*this);
}

void ContentGrid::load() {
    const SharedState& s = state_;
    // An empty LineBreak falls back to CR LF between the lines of a cell.
    const QString lb = s.LineBreak.isEmpty() ? QStringLiteral("\r\n") : s.LineBreak;
    Grid1->setRows(MatrixRows);
    Grid1->setCols(MatrixCols);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(1);

    // The count is clamped to 0..40, so neither the 40 skater columns nor MaxSkaters entries are
    // overrun.
    const int skaters = std::clamp<int>(s.SkaterNameCount, 0, std::min(MaxSkaters, MatrixCols - 1));
    for (int i = 1; i <= skaters; ++i) {
        Grid1->setColWidth(i, SkaterColumnTwips);
        Grid1->setTextMatrix(0, i, TrimBlanks(s.SkaterNames[i - 1]));
    }
    // Row headings come from skater 0's kind words, one row per slot.
    for (int slot = 0; slot < MatrixSlots; ++slot) Grid1->setTextMatrix(slot + 1, 0, s.ProgramContent(0, slot).Kind);

    for (int j = 0; j < skaters; ++j) {
        for (int slot = 0; slot < MatrixSlots; ++slot) {
            const ContentRecord& r = s.ProgramContent(j, slot);
            Grid1->setRowHeight(slot + 1, SlotRowTwips);
            // The five lines are appended to the cell's current text, each ending in a line break.
            // SlotRowTwips gives the row room for these five lines.
            const QString text = Grid1->TextMatrix(slot + 1, j + 1) + DescrpLine(slot, r) + lb + BaseLine(slot, r, 1) +
                                 lb + QualLine(slot, r) + lb + DeductLine(slot, r) + lb + WeightLine(slot, r, 1) + lb;
            Grid1->setTextMatrix(slot + 1, j + 1, text);
        }
        // Long codes and names stay readable: a column is widened to its text.
        Grid1->widenColToText(j + 1);
    }
}

void ContentGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitGridToWindow(*this, *Grid1);
}

void FitGridToWindow(QWidget& window, QWidget& grid) {
    // The window's outer size, less 120 by 400 twips, and never past the
    // inside of the window.
    const QSize outer = window.frameGeometry().size();
    // Taking the minimum with the inner size keeps the grid inside the window even when the frame
    // margin is thinner than the fixed twips.
    const int width = std::min(outer.width() - TwipsToPixels(120), window.width());
    const int height = std::min(outer.height() - TwipsToPixels(400), window.height());
    // A window smaller than the margins leaves the grid's geometry unchanged.
    if (width <= 0 || height <= 0) return;
    grid.setGeometry(0, 0, width, height);
}

void ShowContentGrid(AppContext& ctx) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* open = qobject_cast<ContentGrid*>(w);
        // Only a visible window bound to this same state counts; a hidden one is passed over and a
        // new window is made.
        if (open && open->isVisible() && &open->state() == &ctx.state) {
            BringForward(*open);
            return;
        }
    }
    // Created without a parent, so it is a top-level window, which WA_DeleteOnClose frees when it
    // is closed.
    auto* grid = new ContentGrid(ctx.state);
    grid->showMaximized();
}

void InstallContentViews(AppContext& ctx) {
    // Both lambdas capture ctx by reference, so ctx must outlive the installed callbacks.
    ctx.listContent = [&ctx](QPlainTextEdit& box) { ListContent(box, ctx.state); };
    ctx.showContentGrid = [&ctx] { ShowContentGrid(ctx); };
}

}  // namespace duv
