// The start form as a person sees it: Tab walks the three columns in turn,
// each from top to bottom.

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include "startform/HelloForm.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

TEST(HelloFormLayoutTest, TabWalksTheColumnsInTurnFromTopToBottom) {
    TestServices ts;
    ts.installDataFiles();
    AppContext ctx{*ts.state, ts.services};
    ctx.showStation = [] {};
    HelloForm form(ctx);
    form.show();

    QList<QWidget*> chain{form.Combo1};
    for (QWidget* w = form.Combo1->nextInFocusChain(); w != form.Combo1; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(&form))
            chain << w;
    }
    ASSERT_GE(chain.size(), 20);
    // Where a widget stands: its column (the left edge of the part it is in),
    // its top and its left, in the form's coordinates.
    const auto place = [&form](const QWidget* w) {
        const QPoint at = w->mapTo(&form, QPoint(0, 0));
        const int column = w->parentWidget() == &form ? at.x() : w->parentWidget()->mapTo(&form, QPoint(0, 0)).x();
        return std::tuple(column, at.y(), at.x());
    };
    for (qsizetype i = 1; i < chain.size(); ++i) {
        EXPECT_LT(place(chain[i - 1]), place(chain[i]))
            << chain[i - 1]->objectName().toStdString() << " -> " << chain[i]->objectName().toStdString();
    }
    EXPECT_EQ(chain.at(1), form.Combo2);
}

}  // namespace

}  // namespace duv
