/*
 * Tests the Warning dialog. OK accepts and leaves UserAnswer empty, answerNo stores "no" and hides
 * the window, and the window is red with its label and an OK caption.
 */
#include "startform/Warning.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace duv {

namespace {

TEST(WarningTest, OkClosesWithoutAnAnswer) {
    TestServices t;
    Warning dialog(*t.state);
    t.modal.expect(QStringLiteral("Warning!"), [&](QDialog&) {
        dialog.OkButton->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(t.services.modal.run(dialog), QDialog::Accepted);
    // An empty answer shows OK is an acknowledgement only and stores no yes/no value.
    EXPECT_TRUE(t.state->UserAnswer.isEmpty());
}

TEST(WarningTest, TheUnboundHandlerAnswersNoAndCloses) {
    TestServices t;
    Warning dialog(*t.state);
    t.modal.expect(QStringLiteral("Warning!"), [&](QDialog&) {
        dialog.answerNo();
        EXPECT_FALSE(dialog.isVisible());
    });
    // The run's result code is not checked here; only the stored answer is.
    t.services.modal.run(dialog);
    EXPECT_EQ(t.state->UserAnswer.toStdString(), "no");
}

TEST(WarningTest, IsARedWindowWithLabelAndOk) {
    TestServices t;
    Warning dialog(*t.state);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(dialog.Label1->text().toStdString(), "Label1");
    EXPECT_EQ(dialog.OkButton->text().toStdString(), "OK");
}

}  // namespace

}  // namespace duv
