// The Analysis menu items "Elements", "Program Components" and "Point
// Difference" on the results screen.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/AnalysisMenus.h"
#include "analysis/PointDifference.h"
#include "results/ScreenFixture.h"
#include "startform/UserInput.h"
#include "ui/MESSAGE1.h"

namespace duv {

class StatisticsScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        form = open();
        AttachAnalysis(*form);
    }

    // Spring Cup and Autumn Trophy with both ladies' segments (9 and 3
    // judges); each block is one entry of the competition list.
    void openLadies() {
        const QString file = ts.path(QStringLiteral("ladies.txt"));
        appendSegment(file, {"Spring Cup", "lsp", 9, 4});
        appendSegment(file, {"Spring Cup", "lfs", 9, 4});
        appendSegment(file, {"Autumn Trophy", "lsp", 3, 3});
        appendSegment(file, {"Autumn Trophy", "lfs", 3, 3});
        openProtocol(*form, file);
        form->selectSegment(0);
        form->selectCompetition(2);
        form->selectSkater(1);
    }

    void answerPrompt(const QString& typed) {
        ts.modal.expect(QStringLiteral("User Input Required"), [this, typed](QDialog& d) {
            auto& prompt = dynamic_cast<UserInput&>(d);
            prompt.show();
            promptText = prompt.Label1->text();
            prompt.Text1->setText(typed);
            prompt.Command1->click();
        });
    }

    QString messageCenterText() { return ctx.messageCenter().Text1->toPlainText(); }

    std::unique_ptr<ROREzivodu> form;
    QString promptText;
};

TEST_F(StatisticsScreenTest, ElementsAsksForTheCodeAndShowsTheReport) {
    openLadies();
    answerPrompt(QStringLiteral("2a"));
    form->mnuAnalysisItem[2]->trigger();

    EXPECT_TRUE(ts.modal.allUsed());
    EXPECT_EQ(promptText, QStringLiteral("Enter Element Description"));
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    const QString text = messageCenterText();
    // Nine judges in Spring Cup, every skater has 2A: 4 attempts, then 3 in
    // Autumn Trophy. Each competition counts once, though the list names it
    // once per segment block.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Statistics for: 2a\n\n\tJ1\tJ2\tJ3\tJ4\tJ5\tJ6\tJ7\tJ8\tJ9\n\n")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Statistics for: 2a")), 2);
    for (int n : {4, 7}) EXPECT_TRUE(text.contains(QStringLiteral("attempted %1 times.").arg(n))) << n;
    // The analyst's Autumn Trophy skater is shown again.
    EXPECT_EQ(form->CompetitionList->currentIndex(), 2);
    EXPECT_EQ(form->SkaterList->currentIndex(), 1);
    EXPECT_EQ(s.SegmentRecord.Competition, QStringLiteral("Autumn Trophy"));
}

TEST_F(StatisticsScreenTest, BlankElementAnswerShowsNothing) {
    openLadies();
    answerPrompt(QStringLiteral("  "));
    form->mnuAnalysisItem[2]->trigger();
    EXPECT_FALSE(ctx.messageCenterLoaded() && ctx.messageCenter().isVisible());
    EXPECT_EQ(s.Reports.MessageCenterText, QString());
    EXPECT_EQ(form->SkaterList->currentIndex(), 1);
}

TEST_F(StatisticsScreenTest, ProgramComponentsReportsEveryCompetition) {
    openLadies();
    form->mnuAnalysisItem[4]->trigger();
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    const QString text = messageCenterText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ordinal Sheet for individual PC marks.\n\n"))) << text.toStdString();
    // The loaded Autumn Trophy's 3 skaters in the ordinal spans, then each
    // competition once: 4, then 4 + 3 skater rows.
    EXPECT_EQ(text.count(QStringLiteral("3 sets of marks.")), 2);
    EXPECT_EQ(text.count(QStringLiteral(" sets of marks.")), 4);
    EXPECT_TRUE(text.contains(QStringLiteral("\n4 sets of marks.")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n7 sets of marks.")));
    EXPECT_EQ(form->CompetitionList->currentIndex(), 2);
    EXPECT_EQ(form->SkaterList->currentIndex(), 1);
}

TEST_F(StatisticsScreenTest, PointDifferenceHandsTheCurveToTheDrawer) {
    openLadies();
    std::vector<PointDifferenceCurve> drawn;
    SetPointDifferenceDrawer(*form, [&](const PointDifferenceCurve& c) { drawn.push_back(c); });
    form->mnuAnalysisItem[7]->trigger();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].count, 101);
    EXPECT_EQ(drawn[0].GraphX[100], 10.0f);
    // 3 + 2 gaps between neighbouring places; with separation 1 every
    // gap counts, so the last point is the share within 10.1 points.
    EXPECT_GT(drawn[0].GraphY[100], 0.0f);
    EXPECT_LE(drawn[0].GraphY[100], 1.0f);
    EXPECT_FALSE(ctx.messageCenterLoaded() && ctx.messageCenter().isVisible());  // showList 0
    EXPECT_EQ(form->CompetitionList->currentIndex(), 2);
    EXPECT_EQ(form->SkaterList->currentIndex(), 1);
}

TEST_F(StatisticsScreenTest, PointDifferenceWithoutDrawerDrawsNothing) {
    openLadies();
    EXPECT_FALSE(PointDifferenceDrawerOf(*form));
    const PointDifferenceOutcome out = PointDifference(*form, 1, 1);
    EXPECT_TRUE(out.drawn);
    EXPECT_EQ(out.gaps, 5);
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    EXPECT_TRUE(messageCenterText().startsWith(QStringLiteral("Spring CupLSP\n0 "))) << messageCenterText().toStdString();
}

}  // namespace duv
