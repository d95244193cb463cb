// The Manual Accounting screen: its set-up from the caller's content file,
// the skater list, the segment marks file, and the questions before marks
// entered since the last save are thrown away.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>

#include "model/Reports.h"
#include "startform/HelloForm.h"
#include "support/WriteFailure.h"
#include "TechMeritACTFixture.h"

namespace duv {

namespace {

// The fixed opening of the question asked before unsaved marks are dropped. The parameterized
// tests append the action's own words and a question mark to it.
const char DropQuestionStart[] = "Marks have been entered since the last save and will be lost.";

// The caller's file names three judges. The columns from the fourth to MaxJudges keep the label
// "JUDGE" and are disabled, but the Assess grid still holds a box for every judge and row.
TEST_F(AccountingTest, OpeningShowsTheCallersSegmentForFourteenJudgeColumns) {
    open(writeCallerFile());
    EXPECT_EQ(screen->windowTitle(), "SENIOR  LSP  ACCOUNTANT  SENIOR  LSP  0.8  0.8  0.8  0.8  0.8");
    for (int j = 0; j < MaxJudges; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        EXPECT_EQ(screen->Label1[jj]->text(), j < 3 ? QStringLiteral("Judge %1").arg(j + 1) : "JUDGE") << j;
        EXPECT_EQ(screen->Text4[jj]->isEnabled(), j < 3) << j;
        EXPECT_EQ(box(j, 0)->isEnabled(), j < 3) << j;
    }
    EXPECT_EQ(screen->Assess.size(), std::size_t{MaxJudges * ElementRows});
    ASSERT_EQ(screen->SkaterList->count(), 2);
    // A list entry is the skater's name followed by the club padded to 32 characters by
    // FixedText32.
    EXPECT_EQ(screen->SkaterList->itemText(1), "Skater 2" + FixedText32("Club 2"));
    EXPECT_EQ(screen->IDLabel[0]->text(), "3T");
    EXPECT_EQ(screen->IDLabel[2]->text(), "2A");
    // Row 3 is past skater 0's three elements, so it shows the placeholder "E4". Check1[2] is
    // ticked because the 2A was called in the second half, and Text5 shows the fall of 1.0 as
    // "-1.00".
    EXPECT_EQ(screen->IDLabel[3]->text(), "E4");
    EXPECT_TRUE(screen->Check1[2]->isChecked());
    EXPECT_EQ(screen->Text5->text(), "-1.00");
    EXPECT_EQ(s.LogToTextBox, FlagClear);
    // All MaxJudges blocks of skater 1 start as copies of the caller's content for that skater,
    // including the unused columns.
    for (int j = 0; j < MaxJudges; ++j)
        for (int slot = 0; slot < ElementRows; ++slot) ASSERT_EQ(judgeSlot(j, slot, 1), s.ProgramContent(1, slot));
    EXPECT_FALSE(screen->marks().changed());
}

// The data files hold no event model for CLUB LSP. The screen says so and selects no skater, so
// the rows keep their placeholders and a grade box opens no GoE dialog.
TEST_F(AccountingTest, ASegmentWithoutAnEventModelSelectsNoSkater) {
    ts.dialogs.answerOpen("Open Program Content", writeCallerFile("CLUB", "LSP"));
    ts.dialogs.expectMessage("Event Model for CLUB LSP Not Found");
    screen = std::make_unique<TechMeritACT>(ctx);
    EXPECT_EQ(screen->SkaterList->currentIndex(), -1);
    EXPECT_EQ(screen->IDLabel[0]->text(), "E1");
    box(0, 0)->click();  // no GoE dialog: nothing to grade
    EXPECT_TRUE(ts.modal.shown().isEmpty());
}

// Command2[0] steps forward and Command3[0] steps back. A step past either end of the two-skater
// list leaves CurrentSkater where it was.
TEST_F(AccountingTest, TheStepButtonsMoveThroughTheListAndStopAtItsEnds) {
    open(writeCallerFile());
    screen->Command3[0]->click();
    EXPECT_EQ(s.CurrentSkater, 0);
    screen->Command2[0]->click();
    EXPECT_EQ(s.CurrentSkater, 1);
    EXPECT_EQ(screen->IDLabel[0]->text(), "3F");
    // Skater 1 has two elements, so row 2 shows the placeholder "E3". Check2[1] is ticked because
    // sest3 was called invalid. Skater 1 has no deduction, yet the minus sign is still shown.
    EXPECT_EQ(screen->IDLabel[2]->text(), "E3");
    EXPECT_TRUE(screen->Check2[1]->isChecked());
    EXPECT_EQ(screen->Text5->text(), "-0.00");
    screen->Command2[0]->click();
    EXPECT_EQ(s.CurrentSkater, 1);
    screen->Command3[0]->click();
    EXPECT_EQ(s.CurrentSkater, 0);
}

// Only Return renames, and a TAB in the typed text is dropped. The new name reaches the list, the
// padded SkaterNames entry and the event set-up. It also counts as an unsaved change.
TEST_F(AccountingTest, EnterInTheSkaterListRenamesTheCurrentSkater) {
    open(writeCallerFile());
    screen->Command2[0]->click();
    QLineEdit* edit = screen->SkaterList->lineEdit();
    edit->setText(QStringLiteral("Clara\tCurie"));  // TAB is refused
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(edit, &other);  // any other key renames nothing
    EXPECT_EQ(s.EventSetup.SkaterName[1], "Skater 2");
    edit->setText(QStringLiteral("Clara\tCurie"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    EXPECT_EQ(screen->SkaterList->itemText(1), "ClaraCurie");
    EXPECT_EQ(s.SkaterNames[1], FixedText32("ClaraCurie"));
    EXPECT_EQ(s.EventSetup.SkaterName[1], "ClaraCurie");
    EXPECT_EQ(s.CurrentSkater, 1);
    EXPECT_TRUE(screen->marks().changed());
}

TEST_F(AccountingTest, SavedMarksLoadBackExactlyAndJudgeZeroBecomesTheWorkingCopy) {
    open(writeCallerFile());
    grade(1, 0, "+2");
    grade(2, 2, "-1");
    ts.dialogs.answerSave("Save Segment Scoring", ts.path("marks.seg"));
    screen->SaveSegmentCommand->click();
    // There are two file requests: the caller's file at opening and this save. The suggested name
    // is built from the fixture clock's date and time, and the filter is given in pipe-separated
    // form.
    ASSERT_EQ(ts.dialogs.fileRequests().size(), 2);
    EXPECT_EQ(ts.dialogs.fileRequests().back().initialName, "20050301_143005.seg");
    EXPECT_EQ(ts.dialogs.fileRequests().back().filter, "SEG files (*.seg)|*.seg|All files (*.*)|*.*");
    EXPECT_EQ(s.SegmentFilePath, ts.path("marks.seg"));
    EXPECT_FALSE(screen->marks().changed());

    // The whole table is copied before the marks are wiped, so the load can be compared with it
    // field for field.
    auto saved = std::make_unique<JudgeMarksTableType>(s.JudgeMarksTable);
    const EventSetupRecord setup = s.EventSetup;
    s.JudgeMarksTable.fill(ContentRecord{});
    ts.dialogs.answerOpen("Open Segment Content", ts.path("marks.seg"));
    screen->LoadSegmentCommand->click();
    EXPECT_TRUE(std::equal(saved->begin(), saved->end(), s.JudgeMarksTable.begin()));
    EXPECT_EQ(s.EventSetup, setup);
    EXPECT_EQ(box(1, 0)->text(), "+2");
    EXPECT_EQ(box(2, 2)->text(), "-1");
    EXPECT_EQ(screen->SkaterList->itemText(0), "Skater 1");
    // After the load, judge 0's block for the current skater's rows is copied into ProgramContent.
    for (int slot = 0; slot < ElementRows; ++slot) EXPECT_EQ(s.ProgramContent(1, slot), judgeSlot(0, slot, 1));
}

// A cancelled save only sets ErrorCancelled. A save into a folder that does not exist fails with
// error 76 and a non-empty message, and in both cases the grade stays unsaved.
TEST_F(AccountingTest, AFailedSaveKeepsTheMarksUnsavedAndSaysWhy) {
    open(writeCallerFile());
    grade(0, 0, "+1");
    ts.dialogs.cancelSave("Save Segment Scoring");
    screen->SaveSegmentCommand->click();
    EXPECT_EQ(s.LastError, ErrorCancelled);

    ts.dialogs.answerSave("Save Segment Scoring", ts.path("missing/marks.seg"));
    // Accepts a message with any text; the next check only requires that it is not empty.
    ts.dialogs.expectMessageStartingWith("");
    screen->SaveSegmentCommand->click();
    EXPECT_FALSE(ts.dialogs.messages().back().isEmpty());
    EXPECT_EQ(s.LastError, 76);
    EXPECT_TRUE(screen->marks().changed());
}

// The first save writes more than 100000 bytes, so a 4096-byte limit stops the second save part
// way. The test then checks that the file on disk is byte for byte the first one.
TEST_F(AccountingTest, ASaveThatFailsPartWayKeepsTheEarlierFile) {
    open(writeCallerFile());
    ts.dialogs.answerSave("Save Segment Scoring", ts.path("marks.seg"));
    screen->SaveSegmentCommand->click();
    const QByteArray before = FileBytes(ts.path("marks.seg"));
    ASSERT_GT(before.size(), 100000);
    grade(0, 0, "+3");
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        ts.dialogs.answerSave("Save Segment Scoring", ts.path("marks.seg"));
        ts.dialogs.expectMessageStartingWith("");
        screen->SaveSegmentCommand->click();
    }
    EXPECT_EQ(FileBytes(ts.path("marks.seg")), before);
    EXPECT_TRUE(screen->marks().changed());
}

// Ask is answered yes because a grade is unsaved. A program content file is refused with code 62,
// followed by a second message of any text, and the table, the box and the unsaved state all stay
// as they were.
TEST_F(AccountingTest, AProgramContentFileIsNoSegmentMarksFileAndChangesNothing) {
    const QString caller = writeCallerFile();
    open(caller);
    grade(0, 0, "+1");
    auto before = std::make_unique<JudgeMarksTableType>(s.JudgeMarksTable);
    ts.dialogs.answerAsk(true);
    ts.dialogs.answerOpen("Open Segment Content", caller);
    ts.dialogs.expectMessage("Segment Content not loaded 62");
    ts.dialogs.expectMessageStartingWith("");
    screen->LoadSegmentCommand->click();
    EXPECT_TRUE(std::equal(before->begin(), before->end(), s.JudgeMarksTable.begin()));
    EXPECT_EQ(box(0, 0)->text(), "+1");
    EXPECT_TRUE(screen->marks().changed());
}

// What the accountant asks for, with marks entered since the last save.
enum class Drop { LoadCallerContent, LoadSegmentMarks, Close };

struct DropCase {
    Drop action;
    const char* name;
    const char* question;
};

// Makes gtest print a case by its name instead of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class AccountingDropQuestionTest : public AccountingTest, public ::testing::WithParamInterface<DropCase> {
protected:
    void act() {
        switch (GetParam().action) {
        case Drop::LoadCallerContent:
            screen->LoadContentCommand->click();
            break;
        case Drop::LoadSegmentMarks:
            screen->LoadSegmentCommand->click();
            break;
        case Drop::Close:
            screen->close();
            break;
        }
    }
};

// After a No, the only message is the question itself and no file dialog follows. The grade, its
// box and the unsaved state are kept, and Close does not end the program.
TEST_P(AccountingDropQuestionTest, NoKeepsEveryMarkAndTheScreen) {
    open(writeCallerFile());
    grade(1, 1, "-2");
    const QString question = QString(DropQuestionStart) + " " + GetParam().question + "?";
    ts.dialogs.answerAsk(false, question);
    act();
    EXPECT_EQ(ts.dialogs.messages(), QStringList{question});
    EXPECT_EQ(ts.dialogs.fileRequests().size(), 1);  // the opening's alone
    EXPECT_EQ(judgeSlot(1, 1).Grade, -2.0F);
    EXPECT_EQ(box(1, 1)->text(), "-2");
    EXPECT_EQ(programEnded, 0);
    EXPECT_TRUE(screen->marks().changed());
}

// Saving before the grade gives marks.seg a zero grade at that row. The grade entered afterwards
// is then the only unsaved change.
TEST_P(AccountingDropQuestionTest, YesGoesOnAndNothingIsAskedWithoutNewMarks) {
    const QString caller = writeCallerFile();
    open(caller);
    ts.dialogs.answerSave("Save Segment Scoring", ts.path("marks.seg"));
    screen->SaveSegmentCommand->click();
    grade(1, 1, "-2");
    ts.dialogs.answerAsk(true);
    const auto answerFile = [&] {
        if (GetParam().action == Drop::LoadCallerContent) ts.dialogs.answerOpen("Open Program Content", caller);
        if (GetParam().action == Drop::LoadSegmentMarks) ts.dialogs.answerOpen("Open Segment Content", ts.path("marks.seg"));
    };
    answerFile();
    act();
    if (GetParam().action == Drop::Close) {
        EXPECT_EQ(programEnded, 1);
        return;
    }
    // Both loads replace the -2 with 0: the caller's file carries no grades, and marks.seg was
    // saved before the grade was entered.
    EXPECT_EQ(judgeSlot(1, 1).Grade, 0.0F);
    EXPECT_FALSE(screen->marks().changed());
    // Straight after a load nothing new is entered: no question.
    answerFile();
    act();
    // allAnswered shows the second file answer was used, which means the load went ahead without a
    // question; the one yes answer was spent on the first load.
    EXPECT_TRUE(ts.dialogs.allAnswered());
}

// Each case's name becomes the test's suffix, and its question text completes DropQuestionStart.
INSTANTIATE_TEST_SUITE_P(Accounting, AccountingDropQuestionTest,
                         ::testing::Values(DropCase{Drop::LoadCallerContent, "LoadCallerContent", "Load Caller Content"},
                                           DropCase{Drop::LoadSegmentMarks, "LoadSegmentMarks", "Load Segment Marks"},
                                           DropCase{Drop::Close, "Close", "Close Manual Accounting"}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// The question is answered yes but the file dialog is cancelled. Nothing is loaded, so the grade
// and the unsaved state survive.
TEST_F(AccountingTest, ACancelledLoadOfCallerContentKeepsTheJudgesMarks) {
    open(writeCallerFile());
    grade(2, 0, "+3");
    ts.dialogs.answerAsk(true);
    ts.dialogs.cancelOpen("Open Program Content");
    screen->LoadContentCommand->click();
    EXPECT_EQ(judgeSlot(2, 0).Grade, 3.0F);
    EXPECT_EQ(box(2, 0)->text(), "+3");
    EXPECT_TRUE(screen->marks().changed());
}

// A DCD segment with a dance name puts the name in the title and shows eight pattern rows. Each
// row is a CDSEQ with base 1.7, and a +1 grade there gives 0.5 GoE points.
TEST_F(AccountingTest, ACompulsoryDanceShowsItsPatternRowsAndKeepsTheirGradesThroughTheMarksFile) {
    danceName = QStringLiteral("Blues");
    open(writeCallerFile("SENIOR", "DCD"));
    EXPECT_EQ(screen->windowTitle(), "SENIOR  DCD  ACCOUNTANT  Blues  SENIOR  DCD  0.8  0.8  0.8  0.8  0.8");
    EXPECT_EQ(s.DanceRowCount, 8);
    EXPECT_EQ(screen->IDLabel[0]->text(), "1S1");
    EXPECT_TRUE(screen->IDLabel[7]->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->IDLabel[8]->isVisibleTo(screen.get()));
    EXPECT_EQ(judgeSlot(2, 0, 1).Kind, "CDSEQ");
    EXPECT_FLOAT_EQ(judgeSlot(2, 0, 1).Base, 1.7F);

    grade(1, 0, "+1");
    EXPECT_FLOAT_EQ(judgeSlot(1, 0).GoePoints, 0.5F);
    // A pattern row has no picker: its label changes nothing.
    screen->IDLabel[0]->click();
    EXPECT_EQ(screen->IDLabel[0]->text(), "1S1");
    // allUsed shows the one queued Evaluate handler was consumed and the label click opened no
    // further dialog.
    EXPECT_TRUE(ts.modal.allUsed());

    ts.dialogs.answerSave("Save Segment Scoring", ts.path("dance.seg"));
    screen->SaveSegmentCommand->click();
    ts.dialogs.answerOpen("Open Segment Content", ts.path("dance.seg"));
    screen->LoadSegmentCommand->click();
    EXPECT_EQ(box(1, 0)->text(), "+1");
    EXPECT_EQ(judgeSlot(1, 0).Grade, 1.0F);
    // The save and load round trip keeps the pattern row's grade, and row 8 stays hidden.
    EXPECT_FALSE(screen->IDLabel[8]->isVisibleTo(screen.get()));
}

// Command32 calls ctx.showAccounting once and hides the start form.
TEST_F(AccountingTest, TheStartFormsManualAccountingButtonOpensTheScreenAndUnloadsTheForm) {
    int opened = 0;
    ctx.showAccounting = [&opened] { ++opened; };
    HelloForm form(ctx);
    form.show();
    ASSERT_TRUE(form.Command32->isEnabled());
    form.Command32->click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(form.isVisible());
}

// The input history is loaded first, so the final check shows that closing releases it as well as
// ending the program.
TEST_F(AccountingTest, ClosingWithoutNewMarksEndsTheProgramWithoutAQuestion) {
    open(writeCallerFile());
    ctx.inputHistory();
    screen->close();
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(ctx.inputHistoryLoaded());
}

}  // namespace

}  // namespace duv
