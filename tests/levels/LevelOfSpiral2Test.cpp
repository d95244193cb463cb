/*
 * Tests the spiral-level form. Building it resets the shared undo count and sets fixed captions.
 * Each edge button appends its token to the description box, and the report box recounts changes
 * of position and difficult variations. The three level lines keep their loaded text through
 * edits, check boxes and clearing. Command12 removes the last token and Command2 clears
 * everything. The fixture builds a fresh form over the TestServices state before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "LevelTestHelpers.h"
#include "levels/LevelOfSpiral2.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Fixture holding the test services and the form under test; the form reads and writes the shared
// state in ts.state.
class LevelOfSpiral2Test : public ::testing::Test {
protected:
    // A test that needs state set before construction rebuilds the form itself, as
    // LoadsInItsDesignState does.
    void SetUp() override { form = std::make_unique<LevelOfSpiral2>(*ts.state); }

    // Reads the three level labels in display order so they can be compared in one step with
    // kDesignLevelLines.
    QStringList levelLines() const { return {form->Label3->text(), form->Label7->text(), form->Label8->text()}; }

    TestServices ts;
    std::unique_ptr<LevelOfSpiral2> form;
};

// The level labels as loaded; the tests expect these texts to survive clicks, check boxes and
// Command2.
const QStringList kDesignLevelLines{"This Spiral is Level X", "0 Level 2 criteria met", "0 Level 3 criteria met"};

}  // namespace

TEST_F(LevelOfSpiral2Test, LoadsInItsDesignState) {
    // A non-zero count set before rebuilding lets the next check show that the constructor resets
    // it.
    ts.state->UndoCount = 3;
    form = std::make_unique<LevelOfSpiral2>(*ts.state);
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Level of Spiral Sequence"));
    EXPECT_EQ(form->Label10->text(), QStringLiteral("Spiral Sequence for Singles and Pairs (Free Skating)"));
    EXPECT_EQ(form->Label9->text(), QStringLiteral("Some Short Program requirements differ."));
    EXPECT_EQ(levelLines(), kDesignLevelLines);
}

TEST_F(LevelOfSpiral2Test, EdgeButtonsCarryTheirTokens) {
    // Pairs all 16 edge buttons with their captions; the eight captions ending in " *" are the
    // difficult variations that the report counts below.
    const struct {
        QPushButton* button;
        const char* caption;
    } edges[] = {
        {form->Command4, "RFO"},   {form->Command8, "RFO *"},  {form->Command18, "RFI"}, {form->Command9, "RFI *"},
        {form->Command5, "RBO"},   {form->Command1, "RBO *"},  {form->Command7, "RBI"},  {form->Command6, "RBI *"},
        {form->Command15, "LFO"},  {form->Command14, "LFO *"}, {form->Command3, "LFI"},  {form->Command10, "LFI *"},
        {form->Command46, "LBO"},  {form->Command22, "LBO *"}, {form->Command13, "LBI"}, {form->Command11, "LBI *"},
    };
    QString expected;
    for (const auto& e : edges) {
        EXPECT_EQ(e.button->text(), QLatin1String(e.caption));
        e.button->click();
        // The caption loses its space before wrapping, so "RFO *" is expected in the box as the
        // token RFO*.
        expected += WrapToken(QString::fromLatin1(e.caption).remove(QLatin1Char(' ')));
    }
    EXPECT_EQ(form->Text1->text(), expected);
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("1 change(s) of position\n8 difficult variation(s)\n"));
    // One undo step per button press: 16 clicks give 16.
    EXPECT_EQ(ts.state->UndoCount, 16);
}

TEST_F(LevelOfSpiral2Test, ReportCountsAndLevelLinesStayAsLoaded) {
    Press({form->Command4, form->Command14, form->Command7});  // RFO, LFO *, RBI
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("2 change(s) of position\n1 difficult variation(s)\n"));
    // Clearing between the two sequences makes the second report count only RFO, RBI * and RFI *.
    form->Command2->click();
    Press({form->Command4, form->Command6, form->Command9});  // RFO, RBI *, RFI *
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("0 change(s) of position\n2 difficult variation(s)\n"));
    // Ticking a check box rewrites the report, but the level lines must still read as loaded.
    form->Check5->click();
    EXPECT_EQ(levelLines(), kDesignLevelLines);
}

TEST_F(LevelOfSpiral2Test, CheckBoxesRewriteTheReportFromTheBox) {
    form->Command4->click();
    // setText stands for typing; the report is only rewritten when the check box is clicked on the
    // next line, and it then counts from the box's text.
    form->Text1->setText(QStringLiteral(".LBI*..RFO."));  // typed
    form->Check1->click();
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("1 change(s) of position\n1 difficult variation(s)\n"));
}

TEST_F(LevelOfSpiral2Test, UndoAndClear) {
    Press({form->Command4, form->Command14});
    // Undo drops the last token (LFO *), leaving ".RFO.", and the report is recounted to zero.
    form->Command12->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".RFO."));
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("0 change(s) of position\n0 difficult variation(s)\n"));
    form->Command12->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
    // An empty description changes nothing.
    EXPECT_EQ(form->Text2->toPlainText(), QStringLiteral("0 change(s) of position\n0 difficult variation(s)\n"));
    // A third undo on an already empty box; the count must end at 0.
    form->Command12->click();
    EXPECT_EQ(ts.state->UndoCount, 0);

    // Ticks three check boxes after one edge, so the clear below is shown to untick them, empty
    // both boxes and reset the undo count.
    Press({form->Command4, form->Check1, form->Check2, form->Check5});
    form->Command2->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_TRUE(form->Text2->toPlainText().isEmpty());
    EXPECT_FALSE(form->Check1->isChecked() || form->Check2->isChecked() || form->Check5->isChecked());
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(levelLines(), kDesignLevelLines);
}

}  // namespace duv
