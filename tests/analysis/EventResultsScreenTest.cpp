// The Analysis menu items "Event" and "Segment" on the results screen: the
// walk's messages through the message service, the Message Center shown and
// the screen's selections afterwards.

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>

#include "analysis/AnalysisMenus.h"
#include "analysis/EventResults.h"
#include "EventReportFixture.h"
#include "model/ProtocolReader.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

using namespace eventfixture;

// Drives the results form through its menus: the fixture's point model is put on the shared state,
// then the form is built on an application context over the test services and gets the analysis
// menus.
class EventResultsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPointModel(s);
        form = std::make_unique<ROREzivodu>(ctx);
        AttachAnalysis(*form);
    }

    void openProtocol(const std::vector<SegmentSpec>& segments) {
        const QString path = ts.path(QStringLiteral("protocol.txt"));
        for (const SegmentSpec& seg : segments) AppendSegment(path, seg);
        // The Open dialog is answered with the written file before File item 1 is triggered, so
        // that menu's open reads this protocol.
        ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), path);
        form->mnuFileItem[1]->trigger();
    }
    void show(const char* competition, int segment, int skater) {
        // The competition is looked up by name in the state's list; with one entry per block,
        // indexOf gives the first block of that name.
        form->selectCompetition(static_cast<int>(s.CompetitionList.indexOf(QString::fromUtf8(competition))));
        form->selectSegment(segment);
        form->selectSkater(skater);
    }
    QString messageCenterText() { return ctx.messageCenter().Text1->toPlainText(); }

    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
    std::unique_ptr<ROREzivodu> form;
};

// Nine judges; the second skater has the same name as the first.
SegmentSpec NineJudges(const char* code) {
    const std::vector<int> up(9, 1);
    const std::vector<int> zero(9, 0);
    // With 3T at base 4 and step 1 and CSp at base 2 and step 0.5, the first Mia scores 5 + 2 + 15
    // = 22, the second 4 + 2 + 10 = 16 and Nora 4 + 2.5 + 10 = 16.5, so Nora splits the two Mias.
    return {"Grand Prix", code, 9,
            {{"Mia Roth", "", {{"3T", up}, {"CSp", zero}}, SameComponents(5, std::vector<Single>(9, 3))},
             {"Mia Roth", "", {{"3T", zero}, {"CSp", zero}}, SameComponents(5, std::vector<Single>(9, 2))},
             {"Nora Falk", "", {{"3T", zero}, {"CSp", up}}, SameComponents(5, std::vector<Single>(9, 2))}}};
}

TEST_F(EventResultsScreenTest, EventWithAMissingSegmentSaysSoThroughTheMessageServiceAndRestoresTheScreen) {
    openProtocol({NineJudges("lfs")});
    show("Grand Prix", 1, 2);
    // The short program is not there: one box names it.
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found: LSP (Grand Prix)"));
    // Item 3 is Event; the file holds only the free program, so the missing short program is named
    // in one box through the dialog service, which verify then checks.
    form->mnuAnalysisItem[3]->trigger();
    ts.dialogs.verify();
    const EventResultsData& data = LastEventResults(*form);
    // The records come from the free program alone: the first Mia leads with 22 and Nora follows
    // with 16.5.
    ASSERT_EQ(data.EventResultCount, 3);
    EXPECT_EQ(data.EventResultRecords[0].Name.toStdString(), "Mia Roth");
    EXPECT_FLOAT_EQ(data.EventResultRecords[0].Total, 5.0f + 2.0f + 15.0f);
    EXPECT_EQ(data.EventResultRecords[1].Name.toStdString(), "Nora Falk");
    // The screen shows what it showed before, recomputed.
    EXPECT_EQ(form->EventList->currentIndex(), 1);
    EXPECT_EQ(form->SkaterList->currentIndex(), 2);
    EXPECT_EQ(form->SkaterList->currentText().toStdString(), "Nora Falk");
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    const QString text = messageCenterText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Competition:  Grand Prix\n\nSegment\t\tJumps"))) << text.toStdString();
    // The notice follows the report in the Message Center.
    EXPECT_TRUE(text.endsWith(QStringLiteral("** 0 of 3 places are NOT statistically significant!\n\n"
                                             "NOT FOUND AND OTHER MESSAGES OF THIS RUN\n"
                                             "Event Segment Not Found: LSP (Grand Prix)\n\n")))
        << text.toStdString();
}

TEST_F(EventResultsScreenTest, SegmentReportEmptiesTheMessageCenterAndLeavesTheLastSkaterShown) {
    openProtocol({NineJudges("lsp"), NineJudges("lfs")});
    show("Grand Prix", 0, 0);
    ReportText(s, ReportToMessageCenter, QStringLiteral("older report\r\n"));
    // Item 5 is the segment report; it replaces the Message Center's earlier text and steps
    // through the skaters, leaving the last one, index 2, selected.
    form->mnuAnalysisItem[5]->trigger();
    ts.dialogs.verify();
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    EXPECT_EQ(form->SkaterList->currentIndex(), 2);
    const QString text = messageCenterText();
    // Mia's 22 is first for all nine judges, and the second Mia's 16 falls below Nora's 16.5, so
    // she is third.
    EXPECT_TRUE(text.startsWith(QStringLiteral("POINT TOTALS AND PLACES FOR EACH JUDGE FOR Grand Prix LSP\n\n"
                                               "J1\tJ2\tJ3\tJ4\tJ5\tJ6\tJ7\tJ8\tJ9\t\n\n"
                                               "1\t1\t1\t1\t1\t1\t1\t1\t1\tMia Roth\n"
                                               "22.00\t22.00\t22.00\t22.00\t22.00\t22.00\t22.00\t22.00\t22.00\t\n\n"
                                               "3\t3\t3\t3\t3\t3\t3\t3\t3\tMia Roth\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("older report")));

    // "Event" on the free program: each "Mia Roth" of the free program goes
    // to its own record.
    form->selectSegment(1);
    // Both segments are in the file, so no box is expected. The free program's two Mias are
    // matched in order to the short program's, giving 44 and 32 rather than one merged record.
    form->mnuAnalysisItem[3]->trigger();
    const EventResultsData& data = LastEventResults(*form);
    ASSERT_EQ(data.EventResultCount, 3);
    // Mia 22 + 22, Nora 16.5 + 16.5, the second Mia 16 + 16.
    EXPECT_EQ(data.EventResultRecords[0].Name.toStdString(), "Mia Roth");
    EXPECT_FLOAT_EQ(data.EventResultRecords[0].Total, 44.0f);
    EXPECT_EQ(data.EventResultRecords[1].Name.toStdString(), "Nora Falk");
    EXPECT_FLOAT_EQ(data.EventResultRecords[1].Total, 33.0f);
    EXPECT_EQ(data.EventResultRecords[2].Name.toStdString(), "Mia Roth");
    EXPECT_FLOAT_EQ(data.EventResultRecords[2].Total, 32.0f);
    EXPECT_EQ(data.EventResultRecords[2].Place, 3);
    EXPECT_EQ(form->EventList->currentIndex(), 1);
}

}  // namespace

}  // namespace duv
