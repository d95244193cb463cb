/*
 * Checks the window that the context hands out for the input history: titled "Content", its log
 * box is the central widget, scrolls only vertically and stays editable, and a single Report menu
 * holds List and Grid in that order. It also checks that a first show opens the window minimised.
 */
#include "ui/InputHistory.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "ui/AppContext.h"
#include "support/TestServices.h"

namespace duv {

namespace {

TEST(InputHistoryTest, IsTheContentWindowWithItsLogBoxAndReportMenu) {
    TestServices t;
    AppContext ctx(*t.state, t.services);
    InputHistory& w = ctx.inputHistory();
    EXPECT_EQ(w.windowTitle().toStdString(), "Content");
    EXPECT_EQ(w.centralWidget(), w.content);
    EXPECT_EQ(w.content->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w.content->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(w.content->isReadOnly());

    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus.front()->text().toStdString(), "Report");
    // The menu's items are compared by pointer, so the List and Grid members must be the very
    // actions placed in the menu, in that order.
    const QList<QAction*> items = menus.front()->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], w.ListItem);
    EXPECT_EQ(items[1], w.GridItem);
    EXPECT_EQ(w.ListItem->text().toStdString(), "List");
    EXPECT_EQ(w.GridItem->text().toStdString(), "Grid");
}

TEST(InputHistoryTest, OpensMinimisedAndTheBoxFillsTheWindow) {
    TestServices t;
    AppContext ctx(*t.state, t.services);
    InputHistory& w = ctx.inputHistory();
    w.show();
    EXPECT_TRUE(w.isMinimized());
    // Restoring and resizing shows that the box follows the central widget's geometry.
    w.showNormal();
    w.resize(400, 300);
    EXPECT_EQ(w.content->geometry(), w.centralWidget()->geometry());
    EXPECT_GT(w.content->width(), 300);
}

}  // namespace

}  // namespace duv
