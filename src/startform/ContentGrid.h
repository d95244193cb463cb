#pragma once
// The Content Matrix: one cell per skater of the list and content slot 0..24,
// each showing the slot's code, base, grade, deduction and weight. The user
// only looks and scrolls; nothing is changed.

#include <QWidget>

#include "model/SharedState.h"
#include "platform/Grid32.h"

namespace duv {

class AppContext;

class ContentGrid : public QWidget {
    Q_OBJECT
public:
    // Loads the grid from the program content table.
    explicit ContentGrid(const SharedState& state, QWidget* parent = nullptr);

    // 27 rows and 41 columns: a heading row of names, a heading column of the
    // kind words, and a column for each of up to 40 skaters.
    Grid32* Grid1 = nullptr;

    const SharedState& state() const { return state_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();

    const SharedState& state_;
};

// Shows the Content Matrix (maximised, not modal); when one is open already it
// is only brought forward.
void ShowContentGrid(AppContext& ctx);

// Puts "List" (ListContent) and "Grid" (ShowContentGrid) behind the input
// history window's Report menu.
void InstallContentViews(AppContext& ctx);

// Grid size rule of the Content Matrix and the point-model editors: the grid
// is 120 twips narrower and 400 twips lower than the window; a size that the
// grid cannot take is ignored.
void FitGridToWindow(QWidget& window, QWidget& grid);

}  // namespace duv
