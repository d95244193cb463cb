// Mark entry on the Manual Accounting screen: one judge's grade, "T" and "X",
// re-identification through the pickers with the element message, the
// deductions and one judge's component marks.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "model/Numbers.h"
#include "pickers/ListJumpC.h"
#include "stations/DeductMisc.h"
#include "stations/DeductMiscDance.h"
#include "stations/HandshakeSender.h"
#include "TechMeritACTFixture.h"

namespace duv {

namespace {

class AccountingEntryTest : public AccountingTest {
protected:
    // Re-identifies row r as the single jump of a picker button.
    void reidentifyAsJump(int row, QPushButton* ListJumpC::*button) {
        ts.modal.expect(QStringLiteral("Jump Elements"), [button](QDialog& d) {
            auto* picker = dynamic_cast<ListJumpC*>(&d);
            ASSERT_NE(picker, nullptr);
            (picker->*button)->click();
            picker->Command3->click();
        });
        screen->IDLabel[static_cast<std::size_t>(row)]->click();
    }
    void mapMailboxes() {
        for (const char* letter : {"Q", "R", "S", "T"}) {
            QDir(ts.dir.path()).mkpath(letter);
            ts.services.drives.map(QLatin1Char(letter[0]), ts.path(letter));
        }
    }
};

TEST_F(AccountingEntryTest, TheBoxOfJudgeColumnThreeOnRowFiveGradesThatJudgeAlone) {
    open(writeCallerFile("SENIOR", "LSP", 5));
    // Row 5 needs an element: the caller's skater 1 has three; grade row 2 of
    // judge 3 through box 17 x 3 + 2, and check box 56 is judge 3's row 5.
    EXPECT_EQ(TechMeritACT::AssessIndex(3, 5), 56);
    const ContentRecord before0 = judgeSlot(0, 2);
    const ContentRecord before4 = judgeSlot(4, 2);
    const QString totalBefore = text4(3);
    grade(3, 2, "+2");
    EXPECT_EQ(judgeSlot(3, 2).Grade, 2.0F);
    EXPECT_FLOAT_EQ(judgeSlot(3, 2).GoePoints, 2.0F);  // 2A at +2
    EXPECT_EQ(judgeSlot(0, 2), before0);
    EXPECT_EQ(judgeSlot(4, 2), before4);
    EXPECT_NE(text4(3), totalBefore);
    EXPECT_EQ(box(3, 2)->text(), "+2");
    // An empty row takes no grade: no dialog opens.
    box(3, 5)->click();
    EXPECT_TRUE(judgeSlot(3, 5).Code.isEmpty());
}

TEST_F(AccountingEntryTest, EachRowsOwnTBoxDecidesTheSecondHalfOfAGrade) {
    open(writeCallerFile());
    // Row 2 (2A) carries the caller's "T"; a grade keeps it and counts 1.1 x
    // the base rounded to 0.1: 3T 4.0 + 1.0, fcsp3 2.3, 2A 3.6 + 0.
    EXPECT_TRUE(screen->Check1[2]->isChecked());
    grade(0, 0, "+1");
    grade(0, 2, "00");
    EXPECT_EQ(judgeSlot(0, 2).SecondHalf, FlagSet);
    EXPECT_EQ(text4(0), "10.90");
    // The spin right after, its own box clear, stays in the first half.
    grade(0, 1, "00");
    EXPECT_EQ(judgeSlot(0, 1).SecondHalf, FlagClear);
    EXPECT_EQ(text4(0), "10.90");
    // Ticking "T" on the spin counts it 1.1 times for every judge: 2.3 x 1.1 = 2.5.
    screen->Check1[1]->setChecked(true);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(judgeSlot(j, 1).SecondHalf, FlagSet) << j;
    EXPECT_EQ(text4(0), "11.10");
}

TEST_F(AccountingEntryTest, XDropsTheElementForTheEventsJudgesOnly) {
    open(writeCallerFile());
    screen->Check2[0]->setChecked(true);
    EXPECT_EQ(s.ProgramContent(0, 0).Invalid, FlagSet);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(judgeSlot(j, 0).Invalid, FlagSet) << j;
    for (int j = 3; j < MaxJudges; ++j) EXPECT_EQ(judgeSlot(j, 0).Invalid, FlagClear) << j;
    // 3T gone: fcsp3 2.3 + 2A 3.6.
    EXPECT_EQ(text4(0), "5.90");
    EXPECT_EQ(text4(2), "5.90");
}

TEST_F(AccountingEntryTest, ReidentifyingValuesEachJudgesOwnGradeForTheNewElement) {
    open(writeCallerFile());
    grade(0, 0, "+1");
    grade(1, 0, "-2");
    grade(2, 0, "+3");
    components(1, {{{7, 0}, {7, 1}, {7, 2}, {7, 3}, {8, 0}}});
    const ContentRecord spinOfJudge2 = judgeSlot(2, 1);
    const ContentRecord marksOfJudge1 = judgeSlot(1, FirstComponentSlot + 1);

    reidentifyAsJump(0, &ListJumpC::Command11);  // 3F, base 5.5
    EXPECT_EQ(screen->IDLabel[0]->text(), "3F");
    const std::array<std::pair<Single, Single>, 3> expected{{{1, 1.0F}, {-2, -2.0F}, {3, 3.0F}}};
    for (int j = 0; j < 3; ++j) {
        const ContentRecord& r = judgeSlot(j, 0);
        EXPECT_EQ(r.Code, "3F") << j;
        EXPECT_EQ(r.Grade, expected[static_cast<std::size_t>(j)].first) << j;
        EXPECT_FLOAT_EQ(r.Base, 5.5F) << j;
        EXPECT_FLOAT_EQ(r.GoePoints, expected[static_cast<std::size_t>(j)].second) << j;
        EXPECT_FLOAT_EQ(r.Points, 5.5F + expected[static_cast<std::size_t>(j)].second) << j;
        EXPECT_EQ(box(j, 0)->text(), GoeLabel(s, expected[static_cast<std::size_t>(j)].first)) << j;
    }
    EXPECT_EQ(judgeSlot(2, 1), spinOfJudge2);
    EXPECT_EQ(judgeSlot(1, FirstComponentSlot + 1), marksOfJudge1);
    EXPECT_TRUE(ctx.inputHistoryLoaded());
    // Judges beyond the event keep the caller's element.
    EXPECT_EQ(judgeSlot(3, 0).Code, "3T");
}

TEST_F(AccountingEntryTest, ReidentifyingSendsTheElementMessageOnlyFromTheCaller) {
    mapMailboxes();
    open(writeCallerFile());
    reidentifyAsJump(2, &ListJumpC::Command11);
    for (const char* letter : {"Q", "R", "S", "T"})
        EXPECT_FALSE(QFile::exists(ts.path(QString(letter) + "/handshake.txt"))) << letter;

    s.CallerStation = FlagSet;
    reidentifyAsJump(2, &ListJumpC::Command13);  // 3T
    for (const char* letter : {"Q", "R", "S", "T"})
        EXPECT_EQ(ts.readFile(QString(letter) + "/handshake.txt"), QByteArray("Element,02,3T,JUMP\r\n")) << letter;
}

TEST_F(AccountingEntryTest, AClosedPickerOrACompulsoryDanceRowChangesNothing) {
    open(writeCallerFile());
    const ContentRecord before = judgeSlot(0, 0);
    ts.modal.expect(QStringLiteral("Jump Elements"), [](QDialog& d) { d.reject(); });
    screen->IDLabel[0]->click();
    EXPECT_EQ(screen->IDLabel[0]->text(), "3T");
    EXPECT_EQ(judgeSlot(0, 0), before);
    EXPECT_FALSE(screen->marks().changed());
    // An empty row has no picker.
    screen->IDLabel[5]->click();
    EXPECT_EQ(screen->IDLabel[5]->text(), "E6");
}

TEST_F(AccountingEntryTest, DeductionsGoToEveryJudgeAndFollowTheSegmentCodesFirstLetter) {
    open(writeCallerFile());
    EXPECT_EQ(screen->Text5->text(), "-1.00");
    ts.modal.expect(QStringLiteral("Deductions"), [](QDialog& d) {
        auto* dialog = dynamic_cast<DeductMisc*>(&d);
        ASSERT_NE(dialog, nullptr);
        d.accept();
    });
    s.MiscDeductions(0, 3) = 1.0F;  // music, as a tick stores it
    screen->DeductionsCommand->click();
    EXPECT_EQ(screen->Text5->text(), "-2.00");
    for (int j = 0; j < MaxJudges; ++j) EXPECT_EQ(judgeSlot(j, SkaterHeaderSlot).Deduction, 2.0F) << j;

    s.CurrentSegmentCode = QStringLiteral("DOD");
    ts.modal.expect(QString(), [](QDialog& d) {
        EXPECT_NE(dynamic_cast<DeductMiscDance*>(&d), nullptr);
        d.accept();
    });
    screen->DeductionsCommand->click();
    s.CurrentSegmentCode = QStringLiteral("dod");
    ts.modal.expect(QString(), [](QDialog& d) {
        EXPECT_NE(dynamic_cast<DeductMisc*>(&d), nullptr);
        d.accept();
    });
    screen->DeductionsCommand->click();
}

TEST_F(AccountingEntryTest, ComponentMarksOfOneJudgeGoToThatJudgeAlone) {
    open(writeCallerFile());
    components(2, {{{6, 0}, {6, 1}, {6, 2}, {6, 3}, {7, 0}}});
    // (6 + 6.25 + 6.5 + 6.75 + 7) x 0.8 = 26.0
    EXPECT_EQ(screen->Text3[2]->text(), "26.000");
    EXPECT_FLOAT_EQ(judgeSlot(2, FirstComponentSlot + 3).Base, 6.75F);
    for (int j : {0, 1}) EXPECT_TRUE(judgeSlot(j, FirstComponentSlot).Code.isEmpty()) << j;
    // Showing the skater again totals the judge's marks from its block.
    screen->SkaterList->setCurrentIndex(1);
    screen->SkaterList->setCurrentIndex(0);
    EXPECT_EQ(screen->Text3[2]->text(), "26.000");
    EXPECT_EQ(screen->Text3[0]->text(), "0.000");
}

}  // namespace

}  // namespace duv
