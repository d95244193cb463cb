// Tab order from what the window shows: controls placed by hand are read by
// place, controls in layouts as the layouts nest, frames whole.

#include <gtest/gtest.h>

#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/TabOrder.h"
#include "support/TabChain.h"

namespace duv {

namespace {

// Makes a button named both on its face and as its object name, which is what TabNames reports;
// the 60x24 default gives every row control the same height, so only the tops differ.
QPushButton* At(QWidget* parent, const char* name, int x, int y, int w = 60, int h = 24) {
    auto* b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
}

// Made in an order unlike their places: a row whose tops differ a little, a
// frame of two stacked buttons beside a taller control, a last row.
struct PlacedWindow {
    QWidget window;
    PlacedWindow() {
        window.resize(400, 300);
        // Made in the order Bottom, RowRight, RowLeft, Frame with its lower button first, Tall,
        // RowMiddle; the row tops are 12, 10 and 8, so RowMiddle is the highest yet sits between
        // the other two.
        At(&window, "Bottom", 10, 200);
        At(&window, "RowRight", 200, 12);
        At(&window, "RowLeft", 10, 10);
        auto* frame = new QFrame(&window);
        frame->setObjectName(QStringLiteral("Frame"));
        frame->setGeometry(200, 60, 100, 100);
        At(frame, "InFrameLower", 5, 50);
        At(frame, "InFrameUpper", 5, 5);
        At(&window, "Tall", 10, 70, 150, 100);
        At(&window, "RowMiddle", 100, 8);
    }
};

TEST(TabOrder, ControlsPlacedByHandAreReadRowByRowAndFramesWhole) {
    PlacedWindow p;
    ShowAndSettle(p.window);
    // Before any reordering the chain still follows the order of making, so faults must be found;
    // this shows the later empty result comes from TabOrderFollowsLayout.
    EXPECT_FALSE(ReadingOrderFaults(&p.window).isEmpty()) << "the order of making is not the order of reading";
    TabOrderFollowsLayout(p.window);
    EXPECT_EQ(TabNames(&p.window), (QStringList{"RowLeft", "RowMiddle", "RowRight", "Tall", "InFrameUpper",
                                                "InFrameLower", "Bottom"}));
    EXPECT_EQ(ReadingOrderFaults(&p.window), QStringList());
}

TEST(TabOrder, HiddenControlsKeepTheirPlaceForWhenTheyShow) {
    PlacedWindow p;
    // Hidden before the order is built and before the window shows, so the ordering must still
    // give RowMiddle its slot between RowLeft and RowRight.
    p.window.findChild<QWidget*>(QStringLiteral("RowMiddle"))->hide();
    TabOrderFollowsLayout(p.window);
    ShowAndSettle(p.window);
    // While RowMiddle is hidden it is absent from the names, so Tall moves up to third; once shown
    // it reappears in its row slot rather than at the end.
    EXPECT_EQ(TabNames(&p.window).mid(0, 3), (QStringList{"RowLeft", "RowRight", "Tall"}));
    p.window.findChild<QWidget*>(QStringLiteral("RowMiddle"))->show();
    EXPECT_EQ(TabNames(&p.window).mid(0, 3), (QStringList{"RowLeft", "RowMiddle", "RowRight"}));
}

TEST(TabOrder, GridsAreReadRowByRowWhateverTheOrderTheyWereFilled) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    auto edit = [&window](const char* name) {
        auto* e = new QLineEdit(&window);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    // Filled column by column.
    grid->addWidget(edit("A1"), 0, 0);
    // Added as A1, B1, A2, B2, so the making order runs down each column, while reading runs
    // across row 0 (A1, A2) and then row 1.
    grid->addWidget(edit("B1"), 1, 0);
    grid->addWidget(edit("A2"), 0, 1);
    grid->addWidget(edit("B2"), 1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setObjectName(QStringLiteral("OK"));
    column->addWidget(ok);
    ShowAndSettle(window);
    EXPECT_FALSE(ReadingOrderFaults(&window).isEmpty());
    TabOrderFollowsLayout(window);
    EXPECT_EQ(TabNames(&window), (QStringList{"A1", "A2", "B1", "B2", "OK"}));
    EXPECT_EQ(ReadingOrderFaults(&window), QStringList());
}

TEST(TabOrder, ReadingOrderTakesALittleRaggedRowAsOneRow) {
    EXPECT_TRUE(ReadsBefore({10, 10, 24}, {200, 12, 24}));
    EXPECT_TRUE(ReadsBefore({10, 12, 24}, {200, 10, 24})) << "two pixels lower is still the same row";
    EXPECT_TRUE(ReadsBefore({200, 10, 24}, {10, 40, 24})) << "a row clearly lower reads later";
    // Here the second top is 11 pixels lower than the first and still counts as the same row, so
    // left position decides, and 200 does not read before 10.
    EXPECT_FALSE(ReadsBefore({200, 10, 24}, {10, 21, 24}));
}

}  // namespace

}  // namespace duv
