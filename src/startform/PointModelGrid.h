#pragma once
// The point-model grid editors: ISUGrid ("ISU Point Model") edits
// IsuPointModel, DUVGrid ("DUV Point Model") edits DuvPointModel. The grid is
// a copy of the table made at load; every key typed into selected cells goes
// into the table at once. Nothing is written to disk here.

#include <QWidget>

#include "model/SharedState.h"
#include "platform/Grid32.h"

namespace duv {

class AppContext;

enum class PointModelKind { Isu, Duv };

class PointModelGrid : public QWidget {
    Q_OBJECT
public:
    // Grid columns: 0 group (fixed), 1 code, 2 base, 3..9 GoE values of the
    // grades -3..+3. Grid row r shows model row r - 1.
    Grid32* Grid1 = nullptr;

    PointModelKind kind() const { return kind_; }
    const SharedState& state() const { return state_; }

protected:
    PointModelGrid(SharedState& state, PointModelKind kind, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    int rowCount() const;
    void keyTyped(int keyAscii);
    void clearSelectedCells();
    void storeCell(int gridRow, int gridCol);

    SharedState& state_;
    PointModelKind kind_;
    PointModelTable& rows_;
    Integer& count_;
};

class ISUGrid : public PointModelGrid {
    Q_OBJECT
public:
    explicit ISUGrid(SharedState& state, QWidget* parent = nullptr);
};

class DUVGrid : public PointModelGrid {
    Q_OBJECT
public:
    explicit DUVGrid(SharedState& state, QWidget* parent = nullptr);
};

// Shows the editor of the chosen model, not modal; when it is open already it
// is only brought forward (and not loaded again).
void ShowPointModelEditor(AppContext& ctx, PointModelKind kind);

}  // namespace duv
