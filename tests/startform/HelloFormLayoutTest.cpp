// The start form as a person sees it: Tab walks the three columns in turn,
// each from top to bottom.

#include <tuple>

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include "startform/HelloForm.h"
#include "support/TabChain.h"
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
    ShowAndSettle(form);

    const QList<QWidget*> chain = TabChain(&form);
    ASSERT_GE(chain.size(), 20) << NamesOf(chain).join(' ').toStdString();
    EXPECT_EQ(chain.at(0), form.Combo1);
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
