/*
 * Tests the pair spin calculator through its buttons. A fixture builds one LevelOfPairSpin on
 * shared TestServices state, and each test clicks grid, transition, check, UNDO and CLEAR buttons.
 * It then reads the description in Text1, the report in Text2 and the four result labels gathered
 * by resultLines. Rejected clicks are expected through the dialog service's expectMessage, and
 * UndoCount in the shared state counts the steps UNDO can take back.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "LevelTestHelpers.h"
#include "levels/LevelOfPairSpin.h"
#include "levels/PairSpinLevelRules.h"
#include "support/TestServices.h"

namespace duv {

namespace {

class LevelOfPairSpinTest : public ::testing::Test {
protected:
    // ts is declared before form, so form is destroyed first and never outlives the state it was
    // built on.
    void SetUp() override { form = std::make_unique<LevelOfPairSpin>(*ts.state, ts.services); }

    QStringList resultLines() const {
        // Level line, class line, Level 2 count and Level 3 count, in that order.
        return {form->Label3->text(), form->Label6->text(), form->Label7->text(), form->Label8->text()};
    }

    TestServices ts;
    std::unique_ptr<LevelOfPairSpin> form;
};

}  // namespace

TEST_F(LevelOfPairSpinTest, LoadsInItsDesignState) {
    ts.state->UndoCount = 9;
    // Rebuilding after seeding UndoCount with 9 shows that constructing the form clears it.
    form = std::make_unique<LevelOfPairSpin>(*ts.state, ts.services);
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Level of Pair Spin"));
    EXPECT_EQ(form->Label10->text(), QStringLiteral(" Pair Spins"));
    EXPECT_EQ(resultLines(), (QStringList{"This Spin is Level X", "This is a xxx spin", "0 Level 2 criteria met",
                                          "0 Level 3 criteria met"}));
}

TEST_F(LevelOfPairSpinTest, GridButtonsCarryTheirTokens) {
    const struct {
        QPushButton* button;
        const char* caption;
        const char* token;
    } grid[] = {
        {form->Command4, "UU", "UU"},     {form->Command8, "UU *", "UU*"},   {form->Command15, "UU **", "UU**"},
        {form->Command18, "US", "US"},    {form->Command9, "US *", "US*"},   {form->Command16, "US **", "US**"},
        {form->Command5, "UC", "UC"},     {form->Command1, "UC *", "UC*"},   {form->Command11, "UC **", "UC**"},
        {form->Command28, "SU", "SU"},    {form->Command26, "SU *", "SU*"},  {form->Command19, "SU **", "SU**"},
        {form->Command7, "SS", "SS"},     {form->Command6, "SS *", "SS*"},   {form->Command14, "SS **", "SS**"},
        {form->Command46, "SC", "SC"},    {form->Command22, "SC *", "SC*"},  {form->Command13, "SC **", "SC**"},
        {form->Command21, "CU", "CU"},    {form->Command25, "CU *", "CU*"},  {form->Command20, "CU **", "CU**"},
        {form->Command31, "CS", "CS"},    {form->Command30, "CS *", "CS*"},  {form->Command29, "CS **", "CS**"},
        {form->Command3, "CC", "CC"},     {form->Command10, "CC *", "CC*"},  {form->Command17, "CC **", "CC**"},
        {form->Command24, "COF", "cof"},  {form->Command32, "COF L", "cofl"}, {form->Command33, "COF M", "cofm"},
        {form->Command23, "COD", "cod"},
    };
    for (const auto& g : grid) {
        SCOPED_TRACE(g.caption);
        EXPECT_EQ(g.button->text(), QLatin1String(g.caption));
        // CLEAR, then UU, then the button under test, so each button is tried on the same
        // one-token start and the expected text is ".UU." followed by its wrapped token.
        form->Command2->click();
        form->Command4->click();  // a position first, so that the transitions pass their guard
        g.button->click();
        // For transitions the caption and token differ: the caption "COF L" goes in as "cofl".
        EXPECT_EQ(form->Text1->text(), QStringLiteral(".UU.") + WrapToken(QLatin1String(g.token)));
    }
}

TEST_F(LevelOfPairSpinTest, ButtonsShowTheLevels) {
    form->Command15->click();  // UU **
    // One UU ** meets one Level 2 criterion against 1 required, which gives Level 2; Level 3 needs
    // 2 and has none yet.
    EXPECT_EQ(resultLines(), (QStringList{"This Spin is Level 2", "This is a pair spin",
                                          "1 Level 2 criteria met.  1 Required.",
                                          "0 Level 3 criteria met.  2 Required."}));
    form->Command14->click();  // SS **
    EXPECT_EQ(form->Label8->text(), QStringLiteral("1 Level 3 criteria met.  2 Required."));
    // SS ** has already added one Level 3 criterion; Check1 then lifts the spin to Level 3.
    form->Check1->click();
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level 3"));

    form->Command2->click();
    Press({form->Command27, form->Command4, form->Command24, form->Command7, form->Command23, form->Command3});
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".back..UU..cof..SS..cod..CC."));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a pair spin combination"));
    // A combination with two transitions meets three Level 2 criteria against 2 required; Check2
    // then meets the 3 Level 3 criteria a combination requires.
    EXPECT_EQ(form->Label7->text(), QStringLiteral("3 Level 2 criteria met.  2 Required."));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level 2"));
    form->Check2->click();
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level 3"));
    EXPECT_EQ(form->Label8->text(), QStringLiteral("3 Level 3 criteria met.  3 Required."));
}

TEST_F(LevelOfPairSpinTest, WarningsReplaceTheLevelOfACombination) {
    Press({form->Command4, form->Command32, form->Command7});  // UU, COF L, SS
    // COF L followed by SS draws a warning, which replaces the level line while the class line
    // still names a combination.
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This spin description does not meet requirements."));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a pair spin combination"));
    EXPECT_TRUE(form->Text2->toPlainText().endsWith(
        QStringLiteral("\n\nWARNING: Both man and lady must change feet in pair spin combinations.\n")));
    // The box must hold exactly what RatePairSpin reports for the same text with no options, so
    // the form adds nothing of its own to the report.
    EXPECT_EQ(form->Text2->toPlainText(), Shown(RatePairSpin(form->Text1->text(), {}).report));
}

TEST_F(LevelOfPairSpinTest, GuardsShowInvalidEntry) {
    ts.dialogs.expectMessage(QStringLiteral("Invalid entry"));
    form->Command24->click();  // COF on an empty box
    // Each expectMessage covers one rejected click; a transition on an empty box leaves it empty.
    EXPECT_TRUE(form->Text1->text().isEmpty());

    Press({form->Command7, form->Command27});  // SS, then Backward goes in front
    // Backward is accepted after SS and goes in front of it.
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".back..SS."));
    ts.dialogs.expectMessage(QStringLiteral("Invalid entry"));
    form->Command27->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".back..SS."));
    // A second Backward is rejected and UndoCount stays at the two accepted presses.
    EXPECT_EQ(ts.state->UndoCount, 2);

    form->Command2->click();
    form->Command27->click();
    // After CLEAR and Backward alone, each of the four transitions is rejected, each with its own
    // expected message.
    for (QPushButton* transition : {form->Command24, form->Command32, form->Command33, form->Command23}) {
        ts.dialogs.expectMessage(QStringLiteral("Invalid entry"));
        transition->click();  // not after the entry alone
    }
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".back."));
}

TEST_F(LevelOfPairSpinTest, EntryAloneKeepsTheResultLines) {
    form->Command27->click();
    // Backward alone changes the report but leaves the level and class lines at their load text.
    EXPECT_TRUE(form->Text2->toPlainText().startsWith(QStringLiteral("0  change(s) of position by lady\n")));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("This Spin is Level X"));
    EXPECT_EQ(form->Label6->text(), QStringLiteral("This is a xxx spin"));
}

TEST_F(LevelOfPairSpinTest, UndoAndClear) {
    Press({form->Command4, form->Command24, form->Command7});
    form->Check1->click();
    form->Command12->click();
    // UNDO removes SS, the last button press, even though Check1 was clicked after it; the
    // remaining UU and COF report a missing position.
    EXPECT_EQ(form->Text1->text(), QStringLiteral(".UU..cof."));
    EXPECT_TRUE(form->Text2->toPlainText().contains(QStringLiteral("WARNING: Positions required")));
    form->Command2->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_TRUE(form->Text2->toPlainText().isEmpty());
    EXPECT_FALSE(form->Check1->isChecked());
    EXPECT_EQ(ts.state->UndoCount, 0);
    // CLEAR's class line differs from the one at load.
    EXPECT_EQ(resultLines(), (QStringList{"This Spin is Level X", "This is a xxx pair spin",
                                          "0 Level 2 criteria met", "0 Level 3 criteria met"}));
    // CLEAR set UndoCount to 0, so UNDO has nothing to restore.
    form->Command12->click();
    EXPECT_TRUE(form->Text1->text().isEmpty());
}

TEST_F(LevelOfPairSpinTest, TypedDescriptionsNeverFail) {
    // Malformed typed texts: lone dots, a star token, a token without dots, dots with no tokens.
    // Each must still take a Check1 click and a CC ** press, with the new token appended at the
    // end.
    for (const char* typed : {".", "..", "U", ".U", ".U*.", ".**.", "....", ".S.C.U."}) {
        SCOPED_TRACE(typed);
        form->Text1->setText(QString::fromLatin1(typed));
        form->Check1->click();
        form->Command17->click();
        EXPECT_TRUE(form->Text1->text().endsWith(QStringLiteral(".CC**.")));
    }
}

}  // namespace duv
