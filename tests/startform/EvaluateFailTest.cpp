/*
 * Tests the grade-of-execution dialog. Each of its eight buttons, clicked while the dialog runs
 * modally, writes its face text and colour into the shared state's GoeText and GoeColour and
 * closes the dialog as accepted. The buttons stand in one row in left-to-right order, and the
 * window has no close box.
 */
#include "startform/EvaluateFail.h"

#include <gtest/gtest.h>

#include "platform/SSRibbon.h"
#include "support/TestServices.h"

namespace duv {

namespace {

TEST(EvaluateFailTest, EachButtonHandsBackItsGradeAndColourAndCloses) {
    struct Case {
        const char* text;
        Long colour;
    };
    // Left to right. Colours as R + 256 G + 65536 B.
    const Case cases[] = {
        {"failed", 255},       // light red
        {"-3", 65535},         // light yellow
        {"-2", 65535},
        {"-1", 65535},
        {"00", 65280},         // light green
        {"+1", 16776960},      // light cyan
        {"+2", 16776960},
        {"+3", 16776960},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(cases[i].text);
        TestServices t;
        t.state->GoeText = QStringLiteral("earlier");
        // The preset text and colour match no case, so a passing check shows that the button wrote
        // both fields.
        t.state->GoeColour = -1;
        EvaluateFail dialog(*t.state);
        ASSERT_EQ(dialog.GradeButtons.size(), 8u);
        EXPECT_EQ(dialog.GradeButtons[i]->faceText().toStdString(), cases[i].text);
        // The handler runs only once a dialog titled GoE is being shown modally. The button's
        // click is what ends the modal run with Accepted.
        t.modal.expect(QStringLiteral("GoE"), [&](QDialog&) {
            dialog.GradeButtons[i]->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(t.services.modal.run(dialog), QDialog::Accepted);
        EXPECT_EQ(t.state->GoeText.toStdString(), cases[i].text);
        EXPECT_EQ(t.state->GoeColour, cases[i].colour);
    }
}

TEST(EvaluateFailTest, ButtonsStandLeftToRightAndTheDialogHasNoCloseBox) {
    TestServices t;
    EvaluateFail dialog(*t.state);
    dialog.show();
    for (int i = 1; i < 8; ++i) {
        EXPECT_GT(dialog.GradeButtons[i]->x(), dialog.GradeButtons[i - 1]->x());
        EXPECT_EQ(dialog.GradeButtons[i]->y(), dialog.GradeButtons[0]->y());
    }
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace

}  // namespace duv
