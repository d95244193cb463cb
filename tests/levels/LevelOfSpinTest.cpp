/*
 * Tests the solo spin calculator and its modeless entry point. A fixture holds one LevelOfSpin
 * through a QPointer because the form deletes itself on close, and TearDown's delete does nothing
 * once it is gone. Tests press buttons, toggle check boxes and switch event and program rules,
 * then read Text1, the Text2 report, the four result lines and UndoCount in the shared state. The
 * undo list lives in that shared state, so CLEAR or loading another calculator empties it, and it
 * holds at most 64 entries.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "LevelTestHelpers.h"
#include "levels/LevelCalculators.h"
#include "levels/LevelOfPairSpin.h"
#include "levels/LevelOfSpin.h"
#include "support/TestServices.h"

namespace duv {

namespace {

class LevelOfSpinTest : public ::testing::Test {
protected:
    void SetUp() override { form = new LevelOfSpin(*ts.state, ts.services); }
    void TearDown() override { delete form.data(); }

    QStringList resultLines() const {
        return {form->Label3->text(), form->Label6->text(), form->Label7->text(), form->Label8->text()};
    }

    TestServices ts;
    QPointer<LevelOfSpin> form;
};

}  // namespace

TEST_F(LevelOfSpinTest, LoadsInItsDesignState) {
    ts.state->UndoCount = 7;
    // Rebuilding after seeding UndoCount with 7 shows that loading the form clears it.
    delete form.data();
    form = new LevelOfSpin(*ts.state, ts.services);
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Level of Spin"));
    EXPECT_EQ(form->parent(), nullptr);
    // No parent and WA_DeleteOnClose: once shown, the form ends its own life, which is why the
    // fixture holds it through a QPointer.
    EXPECT_TRUE(form->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(form->Label10->text(), QStringLiteral("Solo Spins for Singles Free Skating"));
    EXPECT_TRUE(form->SRules->isChecked());
    EXPECT_TRUE(form->LPRules->isChecked());
    // isVisibleTo the form, because the form itself is never shown in this test; Label9 is hidden
    // under singles rules.
    EXPECT_FALSE(form->Label9->isVisibleTo(form));
    EXPECT_EQ(resultLines(), (QStringList{"This Spin is Level X", "This is a xxx spin", "0 Level 2 criteria met",
                                          "0 Level 3 criteria met"}));
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_EQ(form->Command22->text(), QStringLiteral("Camel *"));
    EXPECT_EQ(form->Check5->text(), QStringLiteral("Rotations balanced among positions"));
}

TEST_F(LevelOfSpinTest, ButtonsBuildTheDescriptionAndShowTheLevel) {
    Press({form->Command27, form->Command46, form->Command22});  // Backward, Camel, Camel *
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".back..C..C*."));
    // Backward, Camel and Camel * meet two Level 2 criteria against 2 required, which gives Level
    // 2.
    EXPECT_EQ(resultLines(), (QStringList{"This Spin is Level 2", "This is a spin on one foot in one position",
                                          "2 Level 2 criteria met.  2 Required.",
                                          "1 Level 3 criteria met.  2 Required."}));
    EXPECT_TRUE(form->Text2->toPlainText().startsWith(QStringLiteral("0 change(s) of position\n1 difficult")));

    form->Command2->click();  // CLEAR
    Press({form->Command22});  // Camel * alone
    // A lone C* must give exactly RateSpin's report under singles long program rules with no
    // options: the rules at load, which CLEAR keeps.
    EXPECT_EQ(form->Text2->toPlainText(),
              Shown(RateSpin(Desc({"C*"}), {}, SkatingEvent::Singles, ProgramRules::LongProgram).report));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level 1"));
}

TEST_F(LevelOfSpinTest, CheckBoxesRecalculate) {
    Press({form->Command18, form->Command1});  // Layback, Side Lean *
    // Layback and Side Lean * meet the 2 required. The speed increase gives the third Level 3
    // criterion, and Bielmann lifts the count to 4 without changing the class line.
    EXPECT_EQ(form->Label7->text(), QStringLiteral("2 Level 2 criteria met.  2 Required."));
    form->Check2->click();  // speed increase
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level 3"));
    EXPECT_EQ(form->Label8->text(), QStringLiteral("3 Level 3 criteria met.  3 Required."));
    form->Check1->click();  // Bielmann
    EXPECT_EQ(form->Label8->text(), QStringLiteral("4 Level 3 criteria met.  3 Required."));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a layback spin"));
}

TEST_F(LevelOfSpinTest, EntryGuardsShowInvalidEntryAndChangeNothing) {
    Press({form->Command27, form->Command7, form->Command61});  // Backward, Sit, Flying
    // Flying is pressed last but goes first; the count is three, one per accepted press.
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".fly..back..S."));
    EXPECT_EQ(ts.state->UndoCount, 3);

    ts.dialogs.expectMessage(QStringLiteral("Invalid entry"));
    form->Command61->click();  // a second Flying
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".fly..back..S."));
    // A rejected press neither changes the text nor adds an undo entry.
    EXPECT_EQ(ts.state->UndoCount, 3);

    form->Command2->click();
    Press({form->Command61, form->Command27});  // Flying then Backward is allowed
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".fly..back."));

    form->Command2->click();
    form->Command46->click();
    ts.dialogs.expectMessage(QStringLiteral("Invalid entry"));
    form->Command27->click();  // Camel then Backward
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".C."));
    // Backward after a position is rejected, so only Camel counts.
    EXPECT_EQ(ts.state->UndoCount, 1);
}

TEST_F(LevelOfSpinTest, UndoStepsBackAndEmptyKeepsTheLines) {
    Press({form->Command24, form->Command7, form->Command22});  // COF, Sit, Camel *
    const QStringList shown = resultLines();
    const QString report = form->Text2->toPlainText();
    form->Command12->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".cof..S."));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a change foot spin"));
    form->Command12->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".cof."));
    // Without a position only the report changes.
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a change foot spin"));
    EXPECT_TRUE(form->Text2->toPlainText().endsWith(QStringLiteral("\n\nWARNING: Positions required after change of foot.\n")));
    form->Command12->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
    const QString before = form->Text2->toPlainText();
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a change foot spin"));
    // UNDO on an empty list leaves both the text and the report as they were.
    form->Command12->click();  // nothing left
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_EQ(form->Text2->toPlainText(), before);
    EXPECT_NE(report, before);
    // The final report and lines differ from those after the three presses, so UNDO did update
    // them on the way back.
    EXPECT_NE(shown, resultLines());
}

TEST_F(LevelOfSpinTest, ClearResetsBoxesLinesAndTheUndoList) {
    form->Check5->click();
    form->PRules->click();
    Press({form->Command8, form->Command6, form->Command24, form->Command22});
    form->Command2->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_TRUE(form->Text2->toPlainText().isEmpty());
    EXPECT_FALSE(form->Check5->isChecked());
    // CLEAR empties both boxes, unchecks Check5, resets the lines and UndoCount, but keeps the
    // Pairs rules.
    EXPECT_TRUE(form->PRules->isChecked());  // the rules stay
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(resultLines(), (QStringList{"This Spin is Level X", "This is a xxx spin", "0 Level 2 criteria met",
                                          "0 Level 3 criteria met"}));
    form->Command12->click();  // UNDO right after CLEAR does nothing
    EXPECT_TRUE(form->Text1->text().isEmpty());
}

TEST_F(LevelOfSpinTest, RulesRetitleRecaptionAndChangeThresholds) {
    Press({form->Command7, form->Command24, form->Command6, form->Command24, form->Command7});
    // Under singles, two Level 2 criteria fall short of the 3 required, which gives Level 1.
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level 1"));
    EXPECT_EQ(form->Label7->text(), QStringLiteral("2 Level 2 criteria met.  3 Required."));
    form->Check5->click();
    form->PRules->click();
    EXPECT_EQ(form->Label10->text(), QStringLiteral("Solo Spins for Pairs Free Skating"));
    EXPECT_EQ(form->Check5->text(), QStringLiteral("Rotations balanced among feet (*)"));
    // Check5 keeps its checked state across the switch to pairs while its caption changes.
    EXPECT_TRUE(form->Check5->isChecked());
    EXPECT_TRUE(form->Label9->isVisibleTo(form));
    // Under pairs only 2 are required, so the same description becomes Level 2.
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level 2"));
    EXPECT_EQ(form->Label7->text(), QStringLiteral("2 Level 2 criteria met.  2 Required."));
    EXPECT_EQ(form->Label8->text(), QStringLiteral("2 Level 3 criteria met.  3 Required."));

    form->SPRules->click();
    EXPECT_EQ(form->Label10->text(), QStringLiteral("Solo Spins for Pairs Short Program"));
    // Short program allows one change of foot; this description has two, so the warning replaces
    // the level line.
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This spin description does not meet requirements."));
    EXPECT_TRUE(form->Text2->toPlainText().endsWith(
        QStringLiteral("\n\nWARNING: Only one change of foot permitted in Short Program.\n")));

    form->SRules->click();
    // Back to singles: the title keeps Short Program, Check5 regains its singles caption and
    // Label9 hides again.
    EXPECT_EQ(form->Label10->text(), QStringLiteral("Solo Spins for Singles Short Program"));
    EXPECT_EQ(form->Check5->text(), QStringLiteral("Rotations balanced among positions"));
    EXPECT_FALSE(form->Label9->isVisibleTo(form));
}

TEST_F(LevelOfSpinTest, UndoListDropsItsOldestEntryWhenFull) {
    // 70 presses against a limit of 64, so UndoCount stops at 64.
    for (int i = 0; i < 70; ++i) form->Command4->click();  // Upright, 70 times
    EXPECT_EQ(ts.state->UndoCount, 64);
    int undone = 0;
    // Undoes until the text empties or stops changing; the cap of 100 ends the loop even if UNDO
    // kept changing the text forever.
    while (!form->Text1->text().isEmpty() && undone < 100) {
        const QString before = form->Text1->text();
        form->Command12->click();
        if (form->Text1->text() == before) break;
        ++undone;
    }
    EXPECT_EQ(undone, 64);
    // The six oldest descriptions were dropped: the earliest left holds six tokens.
    EXPECT_EQ(ReadTokens(form->Text1->text()).size(), 6);
    EXPECT_EQ(ts.state->UndoCount, 0);
}

TEST_F(LevelOfSpinTest, TypedDescriptionsAreReadAtTheNextChange) {
    // Empty, malformed and repeated typed texts; the form reads Text1 again at the next change, so
    // both a check box click and a COE press must work on each of them.
    for (const char* typed : {"", ".", "..", "U", ".U", "*", ".*.", "....", "x.y.z", ".fly..fly..", "LB*"}) {
        SCOPED_TRACE(typed);
        form->Text1->setText(QString::fromLatin1(typed));
        form->Check3->click();
        form->Command33->click();  // COE appends to whatever is typed
        EXPECT_TRUE(form->Text1->text().endsWith(QStringLiteral(".coe.")));
    }
    form->Text1->setText(QStringLiteral(".C..S"));
    form->Check4->click();
    // An unclosed typed token ".S" is still read: after Check4 the class line reports a change
    // position spin.
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a change position spin"));
}

TEST_F(LevelOfSpinTest, AnotherDialogLoadingTakesAwayTheUndoEntries) {
    Press({form->Command4, form->Command7});
    {
        // The pair form's constructor zeroes the shared UndoCount, dropping the solo form's two
        // entries. Its own presses then store an empty description and ".UU.".
        LevelOfPairSpin pair(*ts.state, ts.services);
        EXPECT_EQ(ts.state->UndoCount, 0);
        Press({pair.Command4, pair.Command7});  // UU, SS
    }
    // The solo calculator's UNDO now steps through what the pair dialog left.
    form->Command12->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".UU."));
    form->Command12->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
    form->Command12->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
}

TEST(LevelOfSpinEntry, ShowsOneModelessCalculatorThatOutlivesItsOpener) {
    TestServices ts;
    QPointer<LevelOfSpin> first = ShowLevelOfSpin(*ts.state, ts.services);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    first->Command7->click();
    // One accepted press in the shown form gives one undo entry.
    EXPECT_EQ(ts.state->UndoCount, 1);

    // "Spins" again shows the same calculator without loading it afresh.
    ShowLevelCalculator(CalculatorButton::CalcSpins, *ts.state, ts.services);
    LevelOfSpin* second = ShowLevelOfSpin(*ts.state, ts.services);
    EXPECT_EQ(second, first.data());
    EXPECT_EQ(first->Text1->text(), QStringLiteral(".S."));
    EXPECT_EQ(ts.state->UndoCount, 1);
    // No modal was shown, so the Spins button reached the open modeless form instead.
    EXPECT_TRUE(ts.modal.shown().isEmpty());

    // Closing unloads it; the next "Spins" loads a fresh one.
    first->close();
    // close with WA_DeleteOnClose posts a deferred delete; sending DeferredDelete events runs it,
    // so the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    QPointer<LevelOfSpin> fresh = ShowLevelOfSpin(*ts.state, ts.services);
    EXPECT_TRUE(fresh->Text1->text().isEmpty());
    // The fresh form's load cleared UndoCount again.
    EXPECT_EQ(ts.state->UndoCount, 0);
    // Deleted by hand because it was never closed.
    delete fresh.data();
}

}  // namespace duv
