#pragma once
// The input history window ("Content"): the log box of the Manual Accounting
// screen. The start form opens it minimised at start-up; the station and
// accounting screens unload it.

#include <QMainWindow>

class QAction;
class QPlainTextEdit;

namespace duv {

class AppContext;

class InputHistory : public QMainWindow {
    Q_OBJECT
public:
    explicit InputHistory(AppContext& ctx, QWidget* parent = nullptr);

    // The log box: multi-line, vertical scroll bar, fills the window.
    QPlainTextEdit* content = nullptr;
    // Menu "Report".
    QAction* ListItem = nullptr;  // "List"
    QAction* GridItem = nullptr;  // "Grid"

private:
    AppContext& ctx_;
};

}  // namespace duv
