/*
 * Tests the Verify dialog. YES and NO each store "yes" or "no" in the shared UserAnswer, hide the
 * dialog and end the modal run with Accepted or Rejected respectively. A second test checks the
 * red window colour and the captions of the label and both buttons.
 */
#include "startform/Verify.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace duv {

namespace {

TEST(VerifyTest, EachButtonSetsTheAnswerAndCloses) {
    struct Case {
        bool yes;
        const char* answer;
        int result;
    };
    for (const Case& c : {Case{true, "yes", QDialog::Accepted}, Case{false, "no", QDialog::Rejected}}) {
        SCOPED_TRACE(c.answer);
        // A fresh TestServices for each case keeps the first case's answer and handler from
        // carrying into the second.
        TestServices t;
        Verify dialog(*t.state);
        t.modal.expect(QStringLiteral("Verify Action"), [&](QDialog&) {
            (c.yes ? dialog.YesButton : dialog.NoButton)->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(t.services.modal.run(dialog), c.result);
        EXPECT_EQ(t.state->UserAnswer.toStdString(), c.answer);
    }
}

TEST(VerifyTest, IsARedWindowWithLabelAndButtons) {
    TestServices t;
    Verify dialog(*t.state);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(dialog.Label1->text().toStdString(), "Label1");
    EXPECT_EQ(dialog.YesButton->text().toStdString(), "YES");
    EXPECT_EQ(dialog.NoButton->text().toStdString(), "NO");
}

}  // namespace

}  // namespace duv
