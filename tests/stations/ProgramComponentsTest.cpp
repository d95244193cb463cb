// The component marks dialog driven through its ribbons and buttons, and the
// station's "Enter PCs" around it.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/SSRibbon.h"
#include "stations/ProgramComponents.h"
#include "EntryDialogFixture.h"

namespace duv {
namespace {

// The answer helper finds the dialog by this window title, so it must match what the constructor
// sets; the first test checks it against windowTitle.
const QString kTitle = QStringLiteral("Program Component Marks");

// The constructor sets segment FS and gives all five weights 1.0, so every row starts visible; the
// dialog and the slot helpers work on skater 5.
class ProgramComponentsTest : public EntryDialogTest {
protected:
    ProgramComponentsTest() {
        s.CurrentSegmentCode = "FS";
        s.Weight1 = 1.0F;
        s.Weight2 = 1.0F;
        s.Weight3 = 1.0F;
        s.Weight4 = 1.0F;
        s.Weight5 = 1.0F;
        s.CurrentSkater = 5;
    }
    // Component c, from 0 to 4, lives in content slot FirstComponentSlot + c of the current
    // skater.
    ContentRecord& slot(int c) { return s.ProgramContent(s.CurrentSkater, FirstComponentSlot + c); }
    // Writes a mark as if it had been entered before. Points is set to 9, which matches no weight,
    // so a test can tell whether the dialog stored the slot again with the weight in force (then
    // Points is 1.0) or left it alone (then Points stays 9).
    void storeMark(int c, Single mark) {
        ContentRecord& r = slot(c);
        r.Kind = r.Code = ComponentCode(c);
        r.Base = mark;
        r.Points = 9;
    }
    // The ribbons of a row that are down.
    static std::vector<int> wholeDown(const ProgramComponents& d, int c) {
        // Ribbons 0 to 10 inclusive: eleven whole-number ribbons per row.
        std::vector<int> down;
        for (int n = 0; n <= 10; ++n)
            if (d.wholeRibbon(c, n)->value()) down.push_back(n);
        return down;
    }
    static std::vector<int> quarterDown(const ProgramComponents& d, int c) {
        std::vector<int> down;
        // Four quarter ribbons per row, for .00, .25, .50 and .75.
        for (int q = 0; q < 4; ++q)
            if (d.quarterRibbon(c, q)->value()) down.push_back(q);
        return down;
    }
    // The title label decides the answer, and the other three widgets must agree with it, so a row
    // is shown or hidden as a unit.
    static bool rowVisible(const ProgramComponents& d, int c) {
        const bool title = !d.titleLabel(c)->isHidden();
        EXPECT_EQ(!d.wholePanel(c)->isHidden(), title);
        EXPECT_EQ(!d.quarterPanel(c)->isHidden(), title);
        EXPECT_EQ(!d.markBox(c)->isHidden(), title);
        return title;
    }
};

TEST_F(ProgramComponentsTest, OpensWithTitlesRibbonsBoxesAndButtons) {
    ProgramComponents d(s, ts.clock);
    EXPECT_EQ(d.windowTitle(), kTitle);
    EXPECT_EQ(d.Label1->text(), "Skating Skills");
    EXPECT_EQ(d.Label2->text(), "Transitions");
    EXPECT_EQ(d.Label3->text(), "Performance / Execution");
    EXPECT_EQ(d.Label4->text(), "Choreography");
    EXPECT_EQ(d.Label5->text(), "Interpretation");
    EXPECT_EQ(d.Label6->text(), "PRESENTATION");
    EXPECT_EQ(d.Command2->text(), "ENTER MARKS");
    EXPECT_EQ(d.Command1->text(), "CANCEL");
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(rowVisible(d, c)) << c;
        EXPECT_EQ(d.markBox(c)->text(), "0.0");
        EXPECT_FALSE(d.markBox(c)->isEnabled());
        EXPECT_TRUE(wholeDown(d, c).empty());
        EXPECT_EQ(d.wholeRibbon(c, 10)->faceText(), "10");
        EXPECT_EQ(d.quarterRibbon(c, 3)->faceText(), ".75");
    }
    // The named arrays are the same widgets as the accessors: letters A to E are rows 0 to 4,
    // suffix 1 is the whole ribbons, suffix 2 the quarters, and Text1 to Text5 are the mark boxes.
    EXPECT_EQ(d.MarkC1[4], d.wholeRibbon(2, 4));
    EXPECT_EQ(d.MarkE2[1], d.quarterRibbon(4, 1));
    EXPECT_EQ(d.Text4, d.markBox(3));
}

TEST_F(ProgramComponentsTest, CompulsoryDanceRenamesRowsAndHidesTheFifth) {
    s.CurrentSegmentCode = "DCD";
    storeMark(4, 2.0F);
    ProgramComponents d(s, ts.clock);
    EXPECT_EQ(d.Label1->text(), "Skating Skills");
    EXPECT_EQ(d.Label2->text(), "Timing");
    EXPECT_EQ(d.Label3->text(), "Performance");
    EXPECT_EQ(d.Label4->text(), "Interpretation");
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(rowVisible(d, c)) << c;
    EXPECT_FALSE(rowVisible(d, 4));
    // 5 on the first row plus the stored 2.0 of the hidden fifth row gives 7.0.
    d.MarkA1[5]->click();
    // The hidden fifth component still counts.
    EXPECT_FLOAT_EQ(s.ComponentTotal, 7.0F);
}

TEST_F(ProgramComponentsTest, AWeightZeroRowIsHidden) {
    // A zero weight hides row 1. Nothing is clicked, so its stored 6.0 is left as it was and
    // ComponentTotal stays 0.
    s.Weight2 = 0;
    storeMark(1, 6.0F);
    ProgramComponents d(s, ts.clock);
    EXPECT_FALSE(rowVisible(d, 1));
    EXPECT_TRUE(rowVisible(d, 0));
    EXPECT_FLOAT_EQ(slot(1).Base, 6.0F);
    EXPECT_FLOAT_EQ(s.ComponentTotal, 0.0F);
}

TEST_F(ProgramComponentsTest, TenAfterAQuarterPutsTheQuarterBackToZero) {
    ProgramComponents d(s, ts.clock);
    // .75 followed by 10 would give 10.75, so the quarter falls back to 0 and the mark shows
    // 10.00. A later quarter click on the same row is refused, and the mark stays 10.00.
    d.MarkB2[3]->click();
    EXPECT_EQ(d.Text2->text(), "0.75");
    d.MarkB1[10]->click();
    EXPECT_EQ(d.Text2->text(), "10.00");
    EXPECT_EQ(quarterDown(d, 1), std::vector<int>{0});
    EXPECT_EQ(wholeDown(d, 1), std::vector<int>{10});
    EXPECT_FLOAT_EQ(slot(1).Base, 10.0F);
    d.MarkB2[2]->click();
    EXPECT_EQ(d.Text2->text(), "10.00");
    EXPECT_EQ(quarterDown(d, 1), std::vector<int>{0});
    EXPECT_FLOAT_EQ(slot(1).Base, 10.0F);
}

TEST_F(ProgramComponentsTest, QuarterAndWholeInEitherOrderGiveTheSameMark) {
    ProgramComponents d(s, ts.clock);
    // Row A takes the quarter before the whole, and row D takes the whole before the quarter; both
    // give 7.50.
    d.MarkA2[2]->click();
    d.MarkA1[7]->click();
    d.MarkD1[7]->click();
    d.MarkD2[2]->click();
    EXPECT_EQ(d.Text1->text(), "7.50");
    EXPECT_EQ(d.Text4->text(), "7.50");
    EXPECT_FLOAT_EQ(slot(0).Base, 7.5F);
    EXPECT_FLOAT_EQ(slot(3).Base, 7.5F);
    // One ribbon of a row at a time, and clicking the one that is down keeps it down.
    d.MarkA1[8]->click();
    // The second click on the ribbon that is already down leaves it down. The total is 8 + .50 for
    // row A plus 7.5 for row D.
    d.MarkA1[8]->click();
    EXPECT_EQ(wholeDown(d, 0), std::vector<int>{8});
    EXPECT_EQ(quarterDown(d, 0), std::vector<int>{2});
    EXPECT_FLOAT_EQ(s.ComponentTotal, 8.5F + 7.5F);
    // The face tells which ribbon is down.
    auto corner = [](SSRibbon* r) { return r->icon().pixmap(r->iconSize()).toImage().pixelColor(1, 1); };
    EXPECT_EQ(corner(d.MarkA1[8]), QColor(0, 255, 255));
    EXPECT_EQ(corner(d.MarkA1[7]), QColor(Qt::white));
    EXPECT_EQ(corner(d.MarkA2[2]), QColor(0, 255, 255));
}

TEST_F(ProgramComponentsTest, ReopeningShowsTheStoredMark) {
    // 7.75 splits into whole ribbon 7 and quarter ribbon 3 (.75).
    storeMark(2, 7.75F);
    ProgramComponents d(s, ts.clock);
    EXPECT_EQ(wholeDown(d, 2), std::vector<int>{7});
    EXPECT_EQ(quarterDown(d, 2), std::vector<int>{3});
    EXPECT_EQ(d.Text3->text(), "7.75");
    EXPECT_FLOAT_EQ(slot(2).Points, 1.0F);  // stored again with the weight in force
}

TEST_F(ProgramComponentsTest, ADamagedMarkIsShownClampedAndStoredOnlyOnAClick) {
    // 11.6 is shown clamped to 10.00. 3.1 is shown as 3.00, with its part below a quarter dropped.
    // Neither slot changes until a click. Quarter 1 on row B then stores 3.25 and leaves row A's
    // 11.6 as it was.
    storeMark(0, 11.6F);
    storeMark(1, 3.1F);
    ProgramComponents d(s, ts.clock);
    EXPECT_EQ(d.Text1->text(), "10.00");
    EXPECT_EQ(wholeDown(d, 0), std::vector<int>{10});
    EXPECT_EQ(d.Text2->text(), "3.00");
    EXPECT_FLOAT_EQ(slot(0).Base, 11.6F);
    EXPECT_FLOAT_EQ(slot(0).Points, 9.0F);
    EXPECT_FLOAT_EQ(slot(1).Base, 3.1F);
    d.MarkB2[1]->click();
    EXPECT_FLOAT_EQ(slot(1).Base, 3.25F);
    EXPECT_FLOAT_EQ(slot(0).Base, 11.6F);
}

TEST_F(ProgramComponentsTest, EnterPCsWithoutMarksClearsSlotsAndLogsFiveZeroes) {
    // Points is zeroed first, so the weights it holds afterwards were written by the Enter step.
    // Weight3 of 1.6 checks that each slot gets its own weight.
    for (int c = 0; c < 5; ++c) slot(c).Points = 0;
    s.Weight3 = 1.6F;
    // The handler is queued for the modal dialog; allUsed confirms the dialog was shown and
    // answered.
    answer<ProgramComponents>(kTitle, [](ProgramComponents& d) { d.Command2->click(); });
    EXPECT_EQ(EnterComponents(ctx), "0.000");
    EXPECT_TRUE(ts.modal.allUsed());
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(slot(c).Code.isEmpty());
        EXPECT_FLOAT_EQ(slot(c).Points, s.weight(c));
    }
    // One log line per component, at the fixture clock's time, even when every mark is 0.
    EXPECT_EQ(logLines(), (QStringList{"02:05:09 pm  M1A=0.00", "02:05:09 pm  M1B=0.00", "02:05:09 pm  M2A=0.00",
                                       "02:05:09 pm  M2B=0.00", "02:05:09 pm  M2C=0.00"}));
}

TEST_F(ProgramComponentsTest, CancelKeepsTheMarksAndTheStationLogsThem) {
    // With Weight1 of 0.5: 6.25 × 0.5 = 3.125, plus 9 × 1 = 12.125. PCMarkParts holds the first
    // mark split into its whole part, 6, and its hundredths, 25.
    s.Weight1 = 0.5F;
    answer<ProgramComponents>(kTitle, [](ProgramComponents& d) {
        d.MarkA1[6]->click();
        d.MarkA2[1]->click();
        d.MarkE1[9]->click();
        d.Command1->click();
    });
    EXPECT_EQ(EnterComponents(ctx), "12.125");
    EXPECT_FLOAT_EQ(slot(0).Base, 6.25F);
    EXPECT_FLOAT_EQ(slot(0).Points, 0.5F);
    EXPECT_FLOAT_EQ(slot(4).Base, 9.0F);
    EXPECT_EQ(s.PCMarkParts[0], 6);
    EXPECT_EQ(s.PCMarkParts[1], 25);
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "02:05:09 pm  M1A=6.25");
    EXPECT_EQ(lines[4], "02:05:09 pm  M2C=9.00");
    EXPECT_TRUE(logBox.toPlainText().endsWith('\n'));
}

TEST_F(ProgramComponentsTest, TheCloseBoxKeepsTheMarksToo) {
    answer<ProgramComponents>(kTitle, [](ProgramComponents& d) {
        d.MarkC1[4]->click();
        // Closing by the window's close box stores the clicked marks, as CANCEL does.
        d.close();
    });
    RunProgramComponents(s, ts.clock, ts.modal);
    EXPECT_FLOAT_EQ(slot(2).Base, 4.0F);
    EXPECT_FLOAT_EQ(s.ComponentTotal, 4.0F);
}

TEST_F(ProgramComponentsTest, EachLogLineReadsTheClockAfresh) {
    // The dialog is answered without any clicks, so all five marks log as 0.00.
    answer<ProgramComponents>(kTitle, [](ProgramComponents&) {});
    // Every read of the clock moves it on by one second.
    class TickingClock final : public Clock {
    public:
        // Each call returns start plus the number of earlier reads, in seconds.
        QDateTime now() const override { return start.addSecs(reads++); }
        qint64 elapsedMs() const override { return 0; }
        QDateTime start{QDate(2005, 3, 1), QTime(23, 59, 58)};
        mutable int reads = 0;
    } ticking;
    // Same services as the fixture except the clock.
    Services services{ts.dialogs, ts.modal, ticking, ts.printers, ProgramFolder(ts.dir.path()), DriveMap()};
    AppContext tickingCtx(s, services);
    EnterComponents(tickingCtx);
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 5);
    // The first line is at start + 0 and the fifth at start + 4 (23:59:58 to 00:00:02), so the
    // five lines used consecutive reads and the times cross midnight.
    EXPECT_EQ(lines[0], "11:59:58 pm  M1A=0.00");
    EXPECT_EQ(lines[4], "12:00:02 am  M2C=0.00");
}

}  // namespace
}  // namespace duv
