// The results screen driven through its controls: opening a protocol, walking
// every skater of every segment, trimming methods, omitted judges and
// excluded marks, a damaged file, "Start Protocol" and closing.

#include <algorithm>
#include <set>
#include <vector>

#include <QPushButton>
#include <QCoreApplication>
#include <QMouseEvent>

#include "ScreenFixture.h"
#include "model/Numbers.h"

namespace duv {
namespace {

using ScreenFormTest = ScreenTest;

// A mouse release on a box with the keys held.
void Release(QLineEdit* box, Qt::KeyboardModifiers keys) {
    const QPointF at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, keys);
    QCoreApplication::sendEvent(box, &release);
}

TEST_F(ScreenFormTest, OpensWithTheSegmentListAndNothingSelected) {
    auto form = open();
    EXPECT_EQ(form->windowTitle().trimmed(), QString());
    ASSERT_EQ(form->EventList->count(), 9);
    EXPECT_EQ(form->EventList->itemText(0), "LSP");
    EXPECT_EQ(form->EventList->itemText(8), "DFD");
    EXPECT_EQ(form->EventList->currentIndex(), -1);
    EXPECT_EQ(form->CompetitionList->count(), 0);
    EXPECT_EQ(form->SkaterList->count(), 0);
    EXPECT_TRUE(form->Option[0]->isChecked());
    EXPECT_EQ(form->results().ElementRowCount, 14);
    EXPECT_EQ(s.ComponentRowCount, 5);
    for (QAction* item : form->mnuOptionsItem) EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    // The reports and graphs come later: their items are there but disabled.
    for (QAction* item : form->mnuAnalysisItem) EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(form->mnuBivariate->isEnabled());
    EXPECT_EQ(form->mnuToolsItem[3]->text(), "Set Bias");
    EXPECT_FALSE(form->mnuToolsItem[3]->isEnabled());
    for (QAction* item : form->mnuFileItem) EXPECT_TRUE(item->isEnabled());
}

TEST_F(ScreenFormTest, ChoosingASegmentWithoutAProtocolSetsItsRowsAndFactors) {
    auto form = open();
    form->EventList->setCurrentIndex(3);  // MFS
    EXPECT_EQ(form->results().ElementRowCount, 14);
    for (int row = 15; row < 20; ++row) {
        EXPECT_EQ(form->BaseValue[static_cast<std::size_t>(row)]->text(), "2.0");
        EXPECT_EQ(form->results().ScoreMatrix(s.CurrentSkater, row).Base, 2.0f);
    }
    form->EventList->setCurrentIndex(6);  // DCD
    EXPECT_EQ(form->results().ElementRowCount, 8);
    EXPECT_EQ(s.ComponentRowCount, 3);
    EXPECT_EQ(form->BaseValue[15]->text(), "");
    EXPECT_EQ(s.SegmentRecord.EventSegment, "dcd");
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
}

TEST_F(ScreenFormTest, OpenProtocolShowsTheFirstSegmentAndWalksEverySkaterOfEverySegment) {
    const QString path = writeTwoCompetitions();
    auto form = open();
    openProtocol(*form, path);
    // One entry per competition line: each segment block carries one.
    ASSERT_EQ(form->CompetitionList->count(), 4);
    EXPECT_EQ(form->CompetitionList->itemText(1), "Spring Cup");
    EXPECT_EQ(form->CompetitionList->itemText(2), "Autumn Trophy");
    EXPECT_EQ(form->CompetitionList->currentIndex(), 0);
    EXPECT_EQ(form->EventList->currentText(), "LSP");
    ASSERT_EQ(form->SkaterList->count(), 4);
    EXPECT_EQ(form->SkaterList->currentIndex(), 0);
    EXPECT_EQ(form->results().SegmentFound, FlagSet);

    struct Walk {
        int competition;
        const char* code;
        int judges;
        int skaters;
    };
    const Walk walks[] = {{0, "LSP", 9, 4}, {1, "LFS", 9, 5}, {2, "MSP", 5, 3}, {3, "MFS", 7, 2}};
    std::set<QString> totals;
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.code);
        // The other competition has no such segment until the code is chosen.
        if (w.competition == 2) ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found"));
        form->CompetitionList->setCurrentIndex(w.competition);
        form->EventList->setCurrentIndex(form->EventList->findText(QLatin1String(w.code)));
        ASSERT_EQ(form->SkaterList->count(), w.skaters);
        for (int j = 0; j < GridJudges; ++j)
            EXPECT_EQ(form->Check1[static_cast<std::size_t>(j)]->isChecked(), j >= w.judges) << j;
        for (int i = 0; i < w.skaters; ++i) {
            if (i > 0) form->Forward->click();
            EXPECT_EQ(s.CurrentSkater, i);
            EXPECT_EQ(form->SkaterList->currentIndex(), i);
            const SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)];
            EXPECT_EQ(form->Descr[0]->text(), sk.Elements[0].Code);
            EXPECT_EQ(form->Class[0]->text(), "JUMP");
            EXPECT_EQ(form->results().ElementRowCount, sk.NumElements);
            EXPECT_EQ(form->AveTotal->text(), FormatFixed(form->results().PanelTotal[static_cast<std::size_t>(i)], 2));
            EXPECT_FALSE(form->JudgeTotal[static_cast<std::size_t>(w.judges)]->text().isEmpty());
            EXPECT_TRUE(form->JudgeTotal[static_cast<std::size_t>(w.judges + 1)]->text().isEmpty());
            EXPECT_TRUE(Cell(*form, 0, w.judges)->text().isEmpty());
            totals.insert(form->AveTotal->text());
        }
        form->Forward->click();  // on the last skater nothing happens
        EXPECT_EQ(s.CurrentSkater, w.skaters - 1);
    }
    EXPECT_GE(totals.size(), 10u);  // the skaters score differently
    form->Back->click();
    EXPECT_EQ(s.CurrentSkater, 0);
    form->Back->click();
    EXPECT_EQ(s.CurrentSkater, 0);
}

TEST_F(ScreenFormTest, ASegmentTheCompetitionLacksIsReportedAndTheSkaterListStays) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found"));
    form->EventList->setCurrentIndex(form->EventList->findText("DCD"));
    EXPECT_EQ(form->results().SegmentFound, 0);
    EXPECT_EQ(form->SkaterList->count(), 4);
    // The grid was cleared before the segment was looked for.
    EXPECT_EQ(form->Descr[0]->text(), QString());
}

// A segment written without skaters is not found: the screen says so, as for
// any missing segment, no skater stays chosen, and moving along never crashes.
TEST_F(ScreenFormTest, ASegmentWithoutSkatersIsReportedAndNothingBreaks) {
    const QString path = ts.path(QStringLiteral("protocol.txt"));
    appendSegment(path, {"Spring Cup", "lfs", 5, 3});
    appendSegment(path, {"Spring Cup", "lsp", 5, 0});
    auto form = open();
    openProtocol(*form, path);
    ASSERT_EQ(form->SkaterList->count(), 3);

    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found"));
    form->EventList->setCurrentIndex(form->EventList->findText(QStringLiteral("LSP")));
    EXPECT_NE(form->results().SegmentFound, FlagSet);
    EXPECT_EQ(form->Descr[0]->text(), QString());
    EXPECT_EQ(form->results().SkaterListIndex, -1);
    form->Back->click();
    EXPECT_EQ(form->results().SkaterListIndex, -1);
    form->Forward->click();
    EXPECT_EQ(form->results().SkaterListIndex, 0);
    form->Forward->click();
    EXPECT_EQ(form->results().SkaterListIndex, 1);
    form->Back->click();
    EXPECT_EQ(form->results().SkaterListIndex, 0);
    EXPECT_EQ(form->SkaterList->count(), 3);
}

TEST_F(ScreenFormTest, ChoosingTheSegmentAlreadySelectedLoadsItAgain) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    form->SkaterList->setCurrentIndex(2);
    s.SegmentRecord.Skaters[0].Elements[0].Code = QStringLiteral("changed");
    form->selectSegment(form->EventList->currentIndex());
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(form->Descr[0]->text(), "3T");
}

TEST_F(ScreenFormTest, TrimmingMethodsOmittedJudgesAndExcludedMarksChangeTheResults) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    form->EventList->setCurrentIndex(form->EventList->findText("LFS"));
    form->SkaterList->setCurrentIndex(1);
    const QString mean = form->QualAve[15]->text();
    const QString meanTotal = form->AveTotal->text();
    for (int j = 0; j < 9; ++j) EXPECT_FALSE(Red(Cell(*form, 15, j)));

    // A method counts from the next skater selection on.
    form->Option[1]->click();  // STM
    EXPECT_EQ(form->AveTotal->text(), meanTotal);
    form->selectSkater(1);
    int red = 0;
    for (int j = 0; j < 9; ++j) red += Red(Cell(*form, 15, j)) ? 1 : 0;
    EXPECT_EQ(red, 2);  // the highest and the lowest mark
    const QString stm = form->AveTotal->text();
    form->Option[2]->click();  // DTM: the same single pass
    form->selectSkater(1);
    EXPECT_EQ(form->AveTotal->text(), stm);
    form->Option[4]->click();  // Med: 4 passes with 9 judges
    form->selectSkater(1);
    red = 0;
    for (int j = 0; j < 9; ++j) red += Red(Cell(*form, 15, j)) ? 1 : 0;
    EXPECT_EQ(red, 8);
    // The mark left is the median of the nine.
    std::vector<Single> marks;
    Single kept = -1;
    for (int j = 0; j < 9; ++j) {
        marks.push_back(Mark(1, 0, j));
        if (!Red(Cell(*form, 15, j))) kept = Mark(1, 0, j);
    }
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(kept, marks[4]);
    for (int method : {3, 5}) {
        form->Option[static_cast<std::size_t>(method)]->click();
        form->selectSkater(1);
        EXPECT_FALSE(form->AveTotal->text().isEmpty()) << method;
    }

    // An omitted judge counts from the next selection: the judge's totals go blank.
    form->Option[0]->click();
    form->Check1[3]->setChecked(true);
    form->selectSkater(1);
    EXPECT_TRUE(form->JudgeTotal[4]->text().isEmpty());
    EXPECT_FALSE(Cell(*form, 15, 3)->text().isEmpty());
    EXPECT_NE(form->QualAve[15]->text(), mean);
    const QString omitted = form->AveTotal->text();

    // Shift+click excludes one mark; Tools "Calc" takes it into account.
    QLineEdit* cell = Cell(*form, 15, 1);
    Release(cell, Qt::ShiftModifier);
    EXPECT_TRUE(Red(cell));
    EXPECT_EQ(form->AveTotal->text(), omitted);
    form->mnuToolsItem[0]->trigger();
    EXPECT_NE(form->AveTotal->text(), omitted);
    Release(cell, Qt::ShiftModifier);
    EXPECT_FALSE(Red(cell));
    Release(cell, Qt::NoModifier);  // a plain click changes nothing
    EXPECT_FALSE(Red(cell));
    form->mnuToolsItem[0]->trigger();
    EXPECT_EQ(form->AveTotal->text(), omitted);

    // "Trim H / L Judge" drops two whole judges before the method.
    form->mnuOptionsItem[0]->trigger();
    EXPECT_TRUE(form->mnuOptionsItem[0]->isChecked());
    form->selectSkater(1);
    for (int row : {0, 15, 19}) {
        int red = 0;
        for (int j = 0; j < 9; ++j) red += Red(Cell(*form, row, j)) ? 1 : 0;
        EXPECT_EQ(red, 2) << row;
    }
    EXPECT_EQ(form->results().ActiveJudgeCount, -2);
}

TEST_F(ScreenFormTest, TypingIntoACellFeedsTheGridModel) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    form->SkaterList->setCurrentIndex(3);
    Cell(*form, 15, 2)->setText("7.5");
    EXPECT_EQ(form->results().ScoreMatrix(3, 15).Mark[2], 7.5f);
    Cell(*form, 15, 2)->setText("abc");
    EXPECT_EQ(form->results().ScoreMatrix(3, 15).Mark[2], 0.0f);
}

TEST_F(ScreenFormTest, ADamagedProtocolGivesTheReadersMessageAndChangesNothing) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    form->SkaterList->setCurrentIndex(2);
    const QString total = form->AveTotal->text();
    const QString name = s.SegmentRecord.Skaters[0].Name;

    ts.writeFile(QStringLiteral("damaged.txt"),
                 "Competition\tBroken\t2005-03-01 12:00:00\r\nSegment\tlsp\t2\t08\t3\t3\r\n1\tA\tB\tX\tnot a number\r\n");
    ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), ts.path(QStringLiteral("damaged.txt")));
    // The reader's two messages in one box, one a line.
    ts.dialogs.expectMessageStartingWith(QStringLiteral("Error in: '"));
    form->mnuFileItem[1]->trigger();
    EXPECT_TRUE(ts.dialogs.messages().constLast().endsWith(QStringLiteral("'\nProtocol not loaded")))
        << ts.dialogs.messages().constLast().toStdString();
    EXPECT_EQ(form->CompetitionList->count(), 4);
    EXPECT_EQ(form->CompetitionList->itemText(0), "Spring Cup");
    EXPECT_EQ(form->SkaterList->count(), 4);
    EXPECT_EQ(s.CurrentSkater, 2);
    EXPECT_EQ(form->AveTotal->text(), total);
    EXPECT_EQ(s.SegmentRecord.Skaters[0].Name, name);
    // The file open before still serves the lists.
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found"));
    form->CompetitionList->setCurrentIndex(2);
    form->EventList->setCurrentIndex(form->EventList->findText("MSP"));
    EXPECT_EQ(form->SkaterList->count(), 3);
}

TEST_F(ScreenFormTest, CancellingTheProtocolDialogIsSilent) {
    auto form = open();
    openProtocol(*form, writeTwoCompetitions());
    const QString total = form->AveTotal->text();
    ts.dialogs.cancelOpen(QStringLiteral("Open Protocol"));
    form->mnuFileItem[1]->trigger();
    EXPECT_EQ(form->AveTotal->text(), total);
    EXPECT_TRUE(ts.dialogs.messages().isEmpty());
    ASSERT_FALSE(ts.dialogs.fileRequests().isEmpty());
    EXPECT_EQ(ts.dialogs.fileRequests().last().filter, "*.txt");
}

TEST_F(ScreenFormTest, StartProtocolShowsTheRecordInMemoryWithTheListsDisabled) {
    auto form = open();
    ts.dialogs.expectMessage(QStringLiteral("Empty skater list"));
    form->mnuFileItem[2]->trigger();

    openProtocol(*form, writeTwoCompetitions());
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found"));
    form->CompetitionList->setCurrentIndex(2);
    form->EventList->setCurrentIndex(form->EventList->findText("MSP"));
    form->mnuFileItem[2]->trigger();
    EXPECT_FALSE(form->CompetitionList->isEnabled());
    EXPECT_FALSE(form->EventList->isEnabled());
    EXPECT_EQ(form->CompetitionList->currentText(), "");
    EXPECT_EQ(form->CompetitionList->placeholderText(), "Autumn Trophy");
    EXPECT_EQ(form->EventList->placeholderText(), "MSP");
    EXPECT_EQ(form->SkaterList->count(), 3);
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_FALSE(form->AveTotal->text().isEmpty());
    // "Open Protocol" enables them again.
    openProtocol(*form, ts.path(QStringLiteral("protocol.txt")));
    EXPECT_TRUE(form->CompetitionList->isEnabled());
    EXPECT_EQ(form->EventList->currentText(), "LSP");
}

TEST_F(ScreenFormTest, ClosingShowsTheStartFormAndClosesTheHistoryFile) {
    int shown = 0;
    ctx.showStartForm = [&shown] { ++shown; };
    auto form = open();
    form->mnuOptionsItem[4]->trigger();
    ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    form->close();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.HistoryFileOpen, 0);
}

}  // namespace
}  // namespace duv
