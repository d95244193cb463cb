// "Select Conditions" and the results screen's Analysis "Anomalies" and
// "Bias" and Tools "Set Bias", answered through the dialog doubles.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/AnalysisMenus.h"
#include "analysis/Cabal.h"
#include "model/ProtocolReader.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"
#include "ui/MESSAGE1.h"
#include "support/TestServices.h"
#include "AnomalyFixture.h"

namespace duv {
namespace {

// Building the dialog clears the cancel flag and fills the four lists from the results state. Each
// pick then writes straight back into that state, or into the choice for the judge list, without
// waiting for a button.
TEST(CabalTest, ShowsTheSettingsAndEachPickWritesItsSettingAtOnce) {
    auto r = std::make_unique<ResultsState>();
    r->PanelSize = 7;
    r->GroupSize = 2;
    r->GoeIncrement = 2;
    r->PcIncrement = 0.75f;
    BiasChoice choice;
    // The flag is set first so the checks that follow show that building the dialog clears it.
    choice.CabalCancelled = FlagSet;
    Cabal d(*r, choice);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Select Conditions"));
    EXPECT_EQ(choice.CabalCancelled, FlagClear);
    EXPECT_EQ(d.Combo1->currentText(), QStringLiteral("7"));
    EXPECT_EQ(d.Combo2->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.Combo3->currentText(), QStringLiteral("2"));
    EXPECT_EQ(d.Combo4->currentText(), QStringLiteral("0.75"));
    EXPECT_EQ(d.Combo5->currentIndex(), -1);  // no judge chosen yet
    // The judge list has fourteen entries, one for each seat of the largest panel.
    EXPECT_EQ(d.Combo5->count(), 14);

    d.Combo1->setCurrentIndex(4);
    d.Combo2->setCurrentIndex(3);
    d.Combo3->setCurrentIndex(0);
    d.Combo4->setCurrentIndex(4);
    // Index 13 is the last judge entry; the choice stores the judge as index plus one, so the
    // judge becomes 14.
    d.Combo5->setCurrentIndex(13);
    // These pairs show each list's order: panel index 4 gives 3, group index 3 gives 4, GoE index
    // 0 gives 0 and mark index 4 gives 1.0.
    EXPECT_EQ(r->PanelSize, 3);
    EXPECT_EQ(r->GroupSize, 4);
    EXPECT_EQ(r->GoeIncrement, 0);
    EXPECT_EQ(r->PcIncrement, 1.0f);
    EXPECT_EQ(choice.BiasJudge, 14);

    // Text typed into a box is not a pick.
    d.Combo1->lineEdit()->setText(QStringLiteral("9"));
    EXPECT_EQ(r->PanelSize, 3);

    // "Cancel" keeps what was picked.
    d.Command2->click();
    EXPECT_EQ(choice.CabalCancelled, FlagSet);
    EXPECT_EQ(r->PanelSize, 3);

    // A second dialog over the same state starts from the last picks, including judge 14, and
    // clears the flag again; OK leaves it clear.
    Cabal again(*r, choice);
    EXPECT_EQ(choice.CabalCancelled, FlagClear);
    EXPECT_EQ(again.Combo5->currentText(), QStringLiteral("14"));
    EXPECT_EQ(again.Combo1->currentText(), QStringLiteral("3"));
    again.Command1->click();
    EXPECT_EQ(choice.CabalCancelled, FlagClear);
}

// The fixture builds the results screen on a whole-step model with the analysis menus attached.
// Teardown checks that every expected file dialog and message was met and every queued modal
// answer was used.
class AnalysisScreenTest : public ::testing::Test {
protected:
    AnalysisScreenTest() {
        AddWholeStepModel(s);
        form = std::make_unique<ROREzivodu>(ctx);
        AttachAnalysis(*form);
    }
    ~AnalysisScreenTest() override {
        // The screen is destroyed before verifying, so the checks cover its whole lifetime.
        form.reset();
        ts.dialogs.verify();
        EXPECT_TRUE(ts.modal.allUsed());
    }

    // Two skaters of a ladies' short program, three judges, opened on the screen.
    void openProtocol() {
        const QString file = ts.path(QStringLiteral("protocol.txt"));
        SegmentBuilder b("Spring Cup", "lsp", 3);
        const int ann = b.skater("Ann Adams");
        // The 3T has a base value of 4 and one grade per judge; Ann's judge 1 gives +1, which the
        // Set Bias tests read back unchanged.
        b.element(ann, "3T", 4, {1, 0, -1});
        b.allMarks(ann, {5, 5, 5});
        const int bea = b.skater("Bea Brown");
        b.element(bea, "3T", 4, {0, 0, 0});
        b.allMarks(bea, {5, 5, 6});
        b.appendTo(file);
        ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), file);
        // File item 1 asks for a file and gets the path queued under "Open Protocol".
        form->mnuFileItem[1]->trigger();
        // This stops the test when the file did not load both skaters, since every later check
        // indexes them.
        ASSERT_EQ(s.SegmentRecord.NumSkaters, 2);
    }

    // The dialog answered by picking judge `judge` (0: none) and pressing a button.
    void answerConditions(int judge, bool ok) {
        ts.modal.expect(QStringLiteral("Select Conditions"), [judge, ok](QDialog& d) {
            auto& cabal = dynamic_cast<Cabal&>(d);
            // Judges are numbered from one and the list from zero; judge 0 leaves the list
            // unpicked.
            if (judge > 0) cabal.Combo5->setCurrentIndex(judge - 1);
            (ok ? cabal.Command1 : cabal.Command2)->click();
        });
    }

    // The order of these members matters, because ctx and s bind to ts.state while they are
    // initialised, so ts must come first.
    TestServices ts;
    AppContext ctx{*ts.state, ts.services};
    SharedState& s = *ts.state;
    std::unique_ptr<ROREzivodu> form;
};

TEST(CabalTest, NoControlCoversAnother) {
    // The lists' drop-down arrows must stay clickable: the buttons sit beside
    // the judge list, not on it, and every control lies inside the dialog.
    auto r = std::make_unique<ResultsState>();
    BiasChoice choice;
    Cabal d(*r, choice);
    const QList<QWidget*> controls = {d.Combo1, d.Combo2, d.Combo3, d.Combo4, d.Combo5, d.Command1, d.Command2};
    for (int i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(d.rect().contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
    }
    // Each button's label, plus 8 pixels of margin, must fit inside the button.
    for (QPushButton* b : {d.Command1, d.Command2})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
}

TEST_F(AnalysisScreenTest, MenuItemsAreEnabled) {
    EXPECT_TRUE(form->mnuAnalysisItem[0]->isEnabled());
    EXPECT_TRUE(form->mnuAnalysisItem[1]->isEnabled());
    EXPECT_TRUE(form->mnuToolsItem[3]->isEnabled());
}

// With no judge picked, Set Bias only shows its message. Grades, the change mark and the shown
// total all stay as they were.
TEST_F(AnalysisScreenTest, SetBiasWithoutAJudgeOnlySaysSo) {
    openProtocol();
    const QString shown = form->JudgeTotal[1]->text();
    answerConditions(0, true);
    ts.dialogs.expectMessage(QStringLiteral("No judge selected"));
    form->mnuToolsItem[3]->trigger();
    EXPECT_EQ(s.SegmentRecord.Skaters[0].Elements[0].Grade[0], 1);
    EXPECT_FALSE(IsSet(s.SegmentRecord.SetBiasChanged));
    EXPECT_EQ(form->JudgeTotal[1]->text(), shown);
}

// Judge 2 helps Ann by one grade and 0.25 per mark: 4 + 1 + 5 x 5.25 = 31.25.
TEST_F(AnalysisScreenTest, SetBiasShowsTheRecomputedSkater) {
    openProtocol();
    answerConditions(2, true);
    form->mnuToolsItem[3]->trigger();
    // Judge 2's grade on Ann's 3T rises from 0 to 1, and the record is marked as changed.
    EXPECT_EQ(s.SegmentRecord.Skaters[0].Elements[0].Grade[1], 1);
    EXPECT_TRUE(IsSet(s.SegmentRecord.SetBiasChanged));
    EXPECT_EQ(form->JudgeTotal[2]->text(), QStringLiteral("31.25"));
}

// Cancelling either path stops before any work: no grade moves, no report text is built and the
// Message Center stays hidden.
TEST_F(AnalysisScreenTest, CancelStopsSetBiasAndTheBiasReport) {
    openProtocol();
    answerConditions(1, false);
    form->mnuToolsItem[3]->trigger();
    answerConditions(1, false);
    form->mnuAnalysisItem[1]->trigger();
    EXPECT_EQ(s.SegmentRecord.Skaters[0].Elements[0].Grade[0], 1);
    // Checking that the Message Center is loaded first keeps this check from loading it.
    EXPECT_FALSE(ctx.messageCenterLoaded() && ctx.messageCenter().isVisible());
    EXPECT_TRUE(s.Reports.MessageCenterText.isEmpty());
}

// The eight segments the competition lacks are named once each in the
// Message Center, and one box gives their count.
TEST_F(AnalysisScreenTest, AnomaliesShowTheMessageCenterAndOneNoticeOfTheMissingSegments) {
    // The competition has only the LSP segment, so each of the other eight codes is reported
    // missing.
    openProtocol();
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found: 8 segments\n"
                                            "The whole list is in the Message Center."));
    form->mnuAnalysisItem[0]->trigger();
    ASSERT_TRUE(ctx.messageCenterLoaded());
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    const QString text = ctx.messageCenter().Text1->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("ANOMALY ANALYSIS FOR  Spring Cup LSP\n\nANOMALY SCORES")));
    for (const char* code : {"LFS", "MSP", "MFS", "PSP", "PFS", "DCD", "DOD", "DFD"})
        EXPECT_EQ(text.count(SegmentNotFoundText + QStringLiteral(": ") + QLatin1String(code) +
                             QStringLiteral(" (Spring Cup)\n")),
                  1)
            << code;
    EXPECT_FALSE(text.contains(QStringLiteral("Not Found: LSP")));
    // The event list is left on DFD, the last code the analysis looked up.
    EXPECT_EQ(form->EventList->currentText(), QStringLiteral("DFD"));
}

TEST_F(AnalysisScreenTest, BiasReportRunsAfterTheDialogAndRestoresTheScreen) {
    openProtocol();
    // Bea is selected so the test can check that the report puts the selection back afterwards.
    form->selectSkater(1);
    answerConditions(0, true);
    form->mnuAnalysisItem[1]->trigger();
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    EXPECT_TRUE(ctx.messageCenter().Text1->toPlainText().contains(QStringLiteral("Ave Hinder")));
    EXPECT_EQ(form->SkaterList->currentIndex(), 1);
    // The simulation undoes its changes, so judge 1's grade on Ann's 3T is still +1.
    EXPECT_EQ(s.SegmentRecord.Skaters[0].Elements[0].Grade[0], 1);
}

}  // namespace
}  // namespace duv
