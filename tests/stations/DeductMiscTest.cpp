// The deduction dialogs driven through their boxes and time box, and the
// station's "Deductions" around them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "stations/DeductMisc.h"
#include "stations/DeductMiscDance.h"
#include "EntryDialogFixture.h"

namespace duv {
namespace {

const QString kTitle = QStringLiteral("Deductions");
const QColor kRed(255, 0, 0);

// Every test uses a free-skating segment and skater 7, with the deduction amounts set by
// UseTestDeductionAmounts.
class DeductMiscTest : public EntryDialogTest {
protected:
    DeductMiscTest() {
        s.CurrentSegmentCode = "FS";
        s.CurrentSkater = 7;
        UseTestDeductionAmounts(s);
    }
    // Direct access to the current skater's stored deduction k, used to check what the dialog
    // wrote and to seed values before it opens.
    Single& item(int k) { return s.MiscDeductions(s.CurrentSkater, k); }
    // Ticked boxes get a red caption and unticked ones black, read from the WindowText colour.
    static QColor captionColour(const QCheckBox* box) { return box->palette().color(QPalette::WindowText); }
    // The texts of the dialog's labels, in the order they were made.
    static QStringList labelTexts(const QDialog& d) {
        QStringList out;
        for (const QLabel* l : d.findChildren<QLabel*>()) out << l->text();
        return out;
    }
};

TEST_F(DeductMiscTest, SinglesDialogShowsItsItemsAndHelp) {
    DeductMisc d(ctx);
    EXPECT_EQ(d.windowTitle(), kTitle);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.Heading->text(), "MISC. DEDUCTIONS");
    EXPECT_EQ(d.TimeLabel->text(), "Time");
    EXPECT_EQ(d.TimeDeduction->text(), "0.0");
    EXPECT_EQ(d.Command3->text(), "ENTER");
    EXPECT_EQ(d.DeductList[2]->text(), "Costume");
    EXPECT_EQ(d.DeductList[3]->text(), "Music");
    EXPECT_TRUE(d.DeductList[3]->isEnabled());
    EXPECT_EQ(d.IllegalFrame->title(), "Illegal Element");
    EXPECT_EQ(d.FallsFrame->title(), "Falls");
    // The singles dialog has no dance frames; their DeductList entries are null, so loops over the
    // list must skip nulls.
    EXPECT_EQ(d.ExtraFrame, nullptr);
    EXPECT_EQ(d.InterruptionsFrame, nullptr);
    // Illegal-element boxes 4..7 are captioned 1..4, and falls boxes 11..18 are captioned 1..8.
    for (int i = 4; i <= 7; ++i) EXPECT_EQ(d.DeductList[i]->text(), QString::number(i - 3));
    for (int i = 11; i <= 18; ++i) EXPECT_EQ(d.DeductList[i]->text(), QString::number(i - 10));
    EXPECT_EQ(d.DeductList[21], nullptr);
    EXPECT_EQ(d.DeductList[31], nullptr);
    const QStringList labels = labelTexts(d);
    EXPECT_TRUE(labels.contains("1.0 for every 5 seconds"));
    EXPECT_TRUE(labels.contains("Fall by both in Pairs"));
    EXPECT_TRUE(labels.contains("(simultaneous) enter 1 fall."));
    EXPECT_FALSE(labels.contains("Also see Interruptions."));
    // Building the dialog logs nothing; only ticks do.
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(DeductMiscTest, DanceDialogAddsExtraElementsAndInterruptionsAndDisablesMusic) {
    DeductMiscDance d(ctx);
    EXPECT_EQ(d.windowTitle(), kTitle);
    EXPECT_EQ(d.Heading->text(), "DANCE MISC. DEDUCTIONS");
    EXPECT_FALSE(d.DeductList[3]->isEnabled());
    EXPECT_EQ(d.ExtraFrame->title(), "Extra Element");
    EXPECT_EQ(d.InterruptionsFrame->title(), "Interruptions");
    for (int i = 21; i <= 24; ++i) EXPECT_EQ(d.DeductList[i]->text(), QString::number(i - 20));
    for (int i = 31; i <= 36; ++i) EXPECT_EQ(d.DeductList[i]->text(), QString::number(i - 30));
    const QStringList labels = labelTexts(d);
    for (const char* help : {"1.0 for every 5 seconds", "Fall by both, enter 2 falls.", "Also see Interruptions.",
                             "In excess of 5 seconds", "1.0 for each missing 10% of program.",
                             "Fall in excess of 10 seconds", "1.0 for each 10 seconds."})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(help))) << help;
    EXPECT_FALSE(labels.contains("Fall by both in Pairs"));
}

// Box 13 is three falls and stores 3 in item 5. A tick logs the amount and then its description,
// at the fixture clock's time. Unticking logs the amount as 0.0 and no description.
TEST_F(DeductMiscTest, TickingThreeFallsStoresLogsAndTurnsRed) {
    DeductMisc d(ctx);
    d.DeductList[13]->click();
    EXPECT_FLOAT_EQ(item(5), 3.0F);
    EXPECT_EQ(captionColour(d.DeductList[13]), kRed);
    EXPECT_EQ(logLines(), (QStringList{"02:05:09 pm  MDd5=3", "02:05:09 pm  Desc(1)='3'"}));
    d.DeductList[13]->click();
    EXPECT_FLOAT_EQ(item(5), 0.0F);
    EXPECT_EQ(captionColour(d.DeductList[13]), QColor(Qt::black));
    EXPECT_EQ(logLines().last(), "02:05:09 pm  MDd5=0.0");
}

// The falls boxes act as a single choice: ticking 4 unticks 2 and leaves only 4 stored. The four
// log lines are two per tick; the forced untick adds none.
TEST_F(DeductMiscTest, FallsTwoThenFourLeavesOnlyFour) {
    DeductMisc d(ctx);
    d.DeductList[12]->click();
    d.DeductList[14]->setChecked(true);  // from code: the same as a click
    EXPECT_FALSE(d.DeductList[12]->isChecked());
    EXPECT_TRUE(d.DeductList[14]->isChecked());
    EXPECT_EQ(captionColour(d.DeductList[12]), QColor(Qt::black));
    EXPECT_EQ(captionColour(d.DeductList[14]), kRed);
    EXPECT_FLOAT_EQ(item(5), 4.0F);
    EXPECT_EQ(logLines().size(), 4);
}

TEST_F(DeductMiscTest, CostumeTickAndUntickLog) {
    s.CostumeDeduction = 0.5F;
    DeductMisc d(ctx);
    d.DeductList[2]->click();
    d.DeductList[2]->click();
    EXPECT_EQ(logLines(), (QStringList{"02:05:09 pm  MDd2=0.5", "02:05:09 pm  Desc(1)='Costume'",
                                       "02:05:09 pm  MDd2=0.0"}));
    // The costume amount is 0.5 here, and unticking returns item 2 to zero.
    EXPECT_FLOAT_EQ(item(2), 0.0F);
}

// The time box writes item 1 on every text change. Text that is not a number, or is negative, is
// stored as 0, and no edit is logged.
TEST_F(DeductMiscTest, TypedTimeIsStoredAtEveryChangeAndShownOnReopening) {
    {
        DeductMisc d(ctx);
        d.TimeDeduction->setText("2");
        EXPECT_FLOAT_EQ(item(1), 2.0F);
        d.TimeDeduction->setText("2.5");
        EXPECT_FLOAT_EQ(item(1), 2.5F);
    }
    {
        DeductMisc d(ctx);
        EXPECT_EQ(d.TimeDeduction->text(), "2.5");
        d.TimeDeduction->setText("abc");
        EXPECT_FLOAT_EQ(item(1), 0.0F);
        d.TimeDeduction->setText("-3");
        EXPECT_FLOAT_EQ(item(1), 0.0F);
    }
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(DeductMiscTest, ReopeningAfterThreeFallsTicksAndLogsAgain) {
    {
        DeductMisc d(ctx);
        d.DeductList[13]->click();
    }
    ts.clock.set(QDateTime(QDate(2005, 3, 1), QTime(14, 6, 0)));
    DeductMisc d(ctx);
    EXPECT_TRUE(d.DeductList[13]->isChecked());
    EXPECT_EQ(captionColour(d.DeductList[13]), kRed);
    EXPECT_FLOAT_EQ(item(5), 3.0F);
    // Reopening re-ticks the box from the stored 3 and logs it again at the new time; mid(2) skips
    // the first opening's two lines.
    EXPECT_EQ(logLines().mid(2), (QStringList{"02:06:00 pm  MDd5=3", "02:06:00 pm  Desc(1)='3'"}));
}

// No falls box shows 9, and no illegal-element box can match while that amount is 0. So nothing is
// ticked, and item 5 keeps its 9 unlogged.
TEST_F(DeductMiscTest, AnAmountNoBoxShowsTicksNothing) {
    item(5) = 9.0F;
    s.IllegalElementDeduction = 0;
    item(4) = 2.0F;
    DeductMisc d(ctx);
    for (QCheckBox* box : d.DeductList) {
        if (box) {
            EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
        }
    }
    EXPECT_FLOAT_EQ(item(5), 9.0F);
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(DeductMiscTest, EscapeDoesNotCloseOnlyEnterDoes) {
    answer<DeductMisc>(kTitle, [](DeductMisc& d) {
        // reject is what Escape calls; the dialog stays open through it.
        d.reject();
        EXPECT_TRUE(d.isVisible());
        d.Command3->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    RunDeductions(ctx);
}

TEST_F(DeductMiscTest, TheStationSumsIntoTheHeaderSlotAndShowsMinus) {
    // Clearing item 40 makes the sum hold only what is ticked: two falls give 2.0, so -3.00 leaves
    // 1.0 for the costume under the test amounts.
    item(40) = 0;  // nothing beyond the dialog's items
    answer<DeductMisc>(kTitle, [](DeductMisc& d) {
        d.DeductList[2]->click();
        d.DeductList[12]->click();
        d.Command3->click();
    });
    // The result is the negated sum with two decimals; the same sum is written to the skater's
    // header slot.
    EXPECT_EQ(EnterDeductions(ctx), "-3.00");
    EXPECT_FLOAT_EQ(s.ProgramContent(s.CurrentSkater, SkaterHeaderSlot).Deduction, 3.0F);
}

TEST_F(DeductMiscTest, NoDeductionShowsMinusZero) {
    s.ProgramContent(s.CurrentSkater, SkaterHeaderSlot).Deduction = 5;
    answer<DeductMisc>(kTitle, [](DeductMisc& d) { d.Command3->click(); });
    // The stale 5 in the header is replaced, and even a zero sum is shown with a minus sign.
    EXPECT_EQ(EnterDeductions(ctx), "-0.00");
    EXPECT_FLOAT_EQ(s.ProgramContent(s.CurrentSkater, SkaterHeaderSlot).Deduction, 0.0F);
}

TEST_F(DeductMiscTest, DanceInterruptionsCountOneEach) {
    // The exact code "DOD" opens the dance dialog. Box 32 is two interruptions, counted 1.0 each
    // into item 7. Box 21 is one extra element at 2.0 into item 6, giving -4.00.
    s.CurrentSegmentCode = "DOD";
    s.ExtraElementDeduction = 2.0F;
    answer<DeductMiscDance>(kTitle, [](DeductMiscDance& d) {
        d.DeductList[32]->click();
        d.DeductList[21]->click();
        d.Command3->click();
    });
    EXPECT_EQ(EnterDeductions(ctx), "-4.00");
    EXPECT_FLOAT_EQ(item(7), 2.0F);
    EXPECT_FLOAT_EQ(item(6), 2.0F);
}

TEST_F(DeductMiscTest, LowerCaseDanceCodeOpensTheSinglesDialog) {
    // Lower-case "dod" does not match the dance code, so the singles dialog opens.
    s.CurrentSegmentCode = "dod";
    answer<DeductMisc>(kTitle, [](DeductMisc& d) {
        EXPECT_EQ(dynamic_cast<DeductMiscDance*>(&d), nullptr);
        d.Command3->click();
    });
    EnterDeductions(ctx);
}

TEST_F(DeductMiscTest, ATimeFromTheClockIsShownAndANegativeOneCountsAsZero) {
    item(1) = 3.0F;
    item(2) = 1.0F;
    answer<DeductMisc>(kTitle, [](DeductMisc& d) {
        // A time already stored shows with one decimal and joins the sum: 3.0 + 1.0 gives -4.00.
        EXPECT_EQ(d.TimeDeduction->text(), "3.0");
        d.Command3->click();
    });
    EXPECT_EQ(EnterDeductions(ctx), "-4.00");
    // A negative stored time shows 0.0 and counts as zero, so only item 2's 1.0 remains.
    item(1) = -2.0F;
    answer<DeductMisc>(kTitle, [](DeductMisc& d) {
        EXPECT_EQ(d.TimeDeduction->text(), "0.0");
        d.Command3->click();
    });
    EXPECT_EQ(EnterDeductions(ctx), "-1.00");
}

TEST_F(DeductMiscTest, ASkaterOutsideTheTableOpensEmptyAndStoresNothing) {
    // MaxSkaters is one past the table. The dialog still opens, and the clicks and typed time go
    // nowhere, so every MiscDeductions entry stays zero.
    s.CurrentSkater = MaxSkaters;
    answer<DeductMiscDance>(kTitle, [](DeductMiscDance& d) {
        d.DeductList[13]->click();
        d.TimeDeduction->setText("4");
        d.Command3->click();
    });
    // Switching to "DCD" after registering the handler makes EnterDeductions open the dance dialog
    // that handler expects.
    s.CurrentSegmentCode = "DCD";
    EXPECT_EQ(EnterDeductions(ctx), "-0.00");
    for (Single v : s.MiscDeductions) EXPECT_EQ(v, 0.0F);
}

}  // namespace
}  // namespace duv
