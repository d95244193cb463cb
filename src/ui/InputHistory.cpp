#include "ui/InputHistory.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "platform/TabOrder.h"
#include "ui/AppContext.h"

namespace duv {

InputHistory::InputHistory(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Content"));
    resize(480, 360);

    content = new QPlainTextEdit(this);
    content->setObjectName(QStringLiteral("content"));
    content->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(content);  // the box follows the window's size

    QMenu* report = menuBar()->addMenu(QStringLiteral("Report"));
    ListItem = report->addAction(QStringLiteral("List"));
    GridItem = report->addAction(QStringLiteral("Grid"));
    // "List" appends the current skater's content listing; "Grid" shows the
    // content matrix. Both views belong to the start form's library, which
    // installs them in the context.
    connect(ListItem, &QAction::triggered, this, [this] {
        if (ctx_.listContent) ctx_.listContent(*content);
    });
    connect(GridItem, &QAction::triggered, this, [this] {
        if (ctx_.showContentGrid) ctx_.showContentGrid();
    });

    // The window opens minimised whenever it is shown.
    setWindowState(Qt::WindowMinimized);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
