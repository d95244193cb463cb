/*
 * Tests the order-of-finish table: the computing core that turns each judge's entries into one
 * line per judge under every skater, and the form that shows those lines in a scrollable picture.
 * TwoSkatersThreeJudges fills a SharedState with figures worked out by hand, and HandWorked holds
 * the exact padded text they must produce. The core tests compare OrderOfFinishLines,
 * OrderOfFinishHeading and ComputeJudgeLine with these figures, and check that the ProgramContent
 * working copy stays equal to a snapshot. The form tests change marks, then click or activate the
 * window and check the redrawn lines, that the open window is reused, and that a shorter table
 * leaves no ink below it.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QMouseEvent>

#include "model/SharedState.h"
#include "stations/OrderOfFinish.h"
#include "stations/OrderOfFinishCore.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

// A left click on the widget, as a person makes it.
void Click(QWidget* w) {
    const QPointF at(10, 10);
    // The press carries LeftButton as the held button; the release carries NoButton, because no
    // button is down once it is released.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

QString Spaces(int n) { return QString(n, QLatin1Char(' ')); }

// Returns a reference into the judge table, so callers assign in place; the arguments go skater,
// slot, judge.
ContentRecord& Mark(SharedState& s, int skater, int slot, int judge) {
    return s.JudgeMarksTable(skater, slot, judge);
}

void SetMarks(SharedState& s, int skater, int judge, std::array<Single, 5> marks) {
    // Slots 20..24 hold the five component marks in Base; for example, {6,6,6,6,6} for skater 0
    // and judge 0 writes slots 20..24 of that block, and slot 25 carries the deduction.
    for (int c = 0; c < 5; ++c) Mark(s, skater, 20 + c, judge).Base = marks[static_cast<std::size_t>(c)];
}

// Two skaters, three judges, weights 1.0, 0.8, 0.8, 0.5, 0.5 (sum 3.6).
void TwoSkatersThreeJudges(SharedState& s) {
    s.EventSetup.NumJudges = 3;
    s.SkaterNameCount = 2;
    s.SkaterNames[0] = FixedText32(QStringLiteral("Ann Adams"));
    s.SkaterNames[1] = FixedText32(QStringLiteral("Bo Berg"));
    s.Weight1 = 1.0f;
    s.Weight2 = 0.8f;
    s.Weight3 = 0.8f;
    s.Weight4 = 0.5f;
    s.Weight5 = 0.5f;

    // Ann, judge 1: 5.0 "T" with GoE 1.0 = 6.5; 3.0 flagged "X" does not
    // count; 2.0 with 0.25 = 2.25. Elements 8.75; marks 6.00 x 3.6 = 21.6;
    // deduction 1.00. Total 21.6 + 8.75 - 1.0 = 29.35.
    Mark(s, 0, 0, 0) = {QStringLiteral("JUMP"), QStringLiteral("3F"), 5.0f, 1, 1.0f, 0, 0, FlagSet, 0, 0, 0, 0, 0, {}};
    // Per the fixture comment this row is flagged "X", so its 3.0 base and -0.5 GoE add nothing;
    // Ann's 8.75 comes only from 6.5 + 2.25.
    Mark(s, 0, 1, 0) = {QStringLiteral("JUMP"), QStringLiteral("2A"), 3.0f, -1, -0.5f, 0, 0, 0, 0, 0, FlagSet, 0, 0, {}};
    Mark(s, 0, 2, 0) = {QStringLiteral("SPIN"), QStringLiteral("CSp2"), 2.0f, 1, 0.25f, 0, 0, 0, 0, 0, 0, 0, 0, {}};
    SetMarks(s, 0, 0, {6, 6, 6, 6, 6});
    Mark(s, 0, 25, 0).Deduction = 1.0f;
    // Ann, judge 2: 5.0 without "T" or GoE; marks 5.50 x 3.6 = 19.8. Total 24.8.
    Mark(s, 0, 0, 1).Base = 5.0f;
    SetMarks(s, 0, 1, {5.5f, 5.5f, 5.5f, 5.5f, 5.5f});
    // Ann, judge 3: nothing entered.

    // Bo, judge 1: the last element row 1.5 - 0.3 = 1.2; slot 17 is no
    // element row. Marks 7.25 + 0.8 x 7.00 + 0.8 x 6.75 + 0.5 x 6.50 +
    // 0.5 x 6.25 = 24.625; deduction 2.00. Total 24.625 + 1.2 - 2 = 23.825.
    Mark(s, 1, 16, 0).Base = 1.5f;
    Mark(s, 1, 16, 0).GoePoints = -0.3f;
    // The 9.0 in slot 17 must not reach Bo's elements: the expected 1.200 shows that 16 is the
    // last slot read as an element.
    Mark(s, 1, 17, 0).Base = 9.0f;
    SetMarks(s, 1, 0, {7.25f, 7.0f, 6.75f, 6.5f, 6.25f});
    Mark(s, 1, 25, 0).Deduction = 2.0f;
    // Bo, judge 2: 4.0 "T" + 0.6 = 5.0, 2.0 "X" dropped, deduction 0.50: 4.5.
    Mark(s, 1, 3, 1) = {QStringLiteral("LIFT"), QStringLiteral("SlLi4"), 4.0f, 1, 0.6f, 0, 0, FlagSet, 0, 0, 0, 0, 0, {}};
    Mark(s, 1, 4, 1).Base = 2.0f;
    Mark(s, 1, 4, 1).Invalid = FlagSet;
    Mark(s, 1, 25, 1).Deduction = 0.5f;
    // Bo, judge 3: only a fall, 1.00: total -1.
    Mark(s, 1, 25, 2).Deduction = 1.0f;
}

// The expected table, column by column: "Skater", "Elements" at 21, "PC1"..
// "PC5" at 32, 39, 46, 53, 60, "Deduct" at 67, "Total" at 78; values:
// Elements at 23, marks at 32.., deduction at 68, total at 78.
const QString Heading = QStringLiteral("Skater") + Spaces(14) + "Elements" + Spaces(3) + "PC1" + Spaces(4) +
                        "PC2" + Spaces(4) + "PC3" + Spaces(4) + "PC4" + Spaces(4) + "PC5" + Spaces(4) +
                        "Deduct" + Spaces(5) + "Total";

// Each four-character mark plus three spaces is seven wide, which puts the marks at columns 32,
// 39, 46, 53 and 60.
QString Marks(const char* m1, const char* m2, const char* m3, const char* m4, const char* m5) {
    return QString::fromLatin1(m1) + Spaces(3) + m2 + Spaces(3) + m3 + Spaces(3) + m4 + Spaces(3) + m5;
}

// After the heading and a blank line, each skater gets one line per judge and a closing blank
// line; only the first line carries the name, and the others start with 22 spaces. Totals show two
// integer digits: 4.5 as "04.500", -1 as "-01.000", and zero as "00.000".
const QStringList HandWorked = {
    Heading,
    QString(),
    "Ann Adams" + Spaces(13) + "8.750" + Spaces(4) + Marks("6.00", "6.00", "6.00", "6.00", "6.00") + Spaces(4) +
        "1.00" + Spaces(6) + "29.350",
    Spaces(22) + "5.000" + Spaces(4) + Marks("5.50", "5.50", "5.50", "5.50", "5.50") + Spaces(4) + "0.00" +
        Spaces(6) + "24.800",
    Spaces(22) + "0.000" + Spaces(4) + Marks("0.00", "0.00", "0.00", "0.00", "0.00") + Spaces(4) + "0.00" +
        Spaces(6) + "00.000",
    QString(),
    "Bo Berg" + Spaces(15) + "1.200" + Spaces(4) + Marks("7.25", "7.00", "6.75", "6.50", "6.25") + Spaces(4) +
        "2.00" + Spaces(6) + "23.825",
    Spaces(22) + "5.000" + Spaces(4) + Marks("0.00", "0.00", "0.00", "0.00", "0.00") + Spaces(4) + "0.50" +
        Spaces(6) + "04.500",
    Spaces(22) + "0.000" + Spaces(4) + Marks("0.00", "0.00", "0.00", "0.00", "0.00") + Spaces(4) + "1.00" +
        Spaces(6) + "-01.000",
    QString(),
};

void ExpectLines(const QStringList& actual, const QStringList& expected) {
    // ASSERT stops the test before indexing when the counts differ, and prints the whole output.
    ASSERT_EQ(actual.size(), expected.size()) << actual.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i;
    }
}

// A working copy unlike every judge's block.
void FillWorkingCopy(SharedState& s) {
    for (int k = 0; k < ProgramContentTable::Count; ++k) {
        // Every entry gets its own code and a base of 0.125 x (k mod 9), so reading or writing the
        // working copy instead of the judge table would change the lines or break the equality
        // checks.
        s.ProgramContent.flat(k).Code = QStringLiteral("working %1").arg(k);
        s.ProgramContent.flat(k).Base = 0.125f * static_cast<Single>(k % 9);
    }
}

// ---- the computing core ------------------------------------------------------

TEST(OrderOfFinishCore, LinesOfTwoSkatersAndThreeJudgesWorkedOutByHand) {
    auto s = std::make_unique<SharedState>();
    TwoSkatersThreeJudges(*s);
    FillWorkingCopy(*s);
    const ProgramContentTable before = s->ProgramContent;

    ExpectLines(OrderOfFinishLines(*s), HandWorked);
    EXPECT_EQ(OrderOfFinishHeading(), Heading);
    EXPECT_TRUE(s->ProgramContent == before);  // the working copy is the accountant's, untouched
}

TEST(OrderOfFinishCore, AFiveBaseTJumpWithGoeOneAndFullMarksGiveTwentyNinePointFive) {
    auto s = std::make_unique<SharedState>();
    // The weights sum to 4.0. Elements are 5.0 x 1.1 for "T" plus 1.0, giving 6.5; the marks give
    // 6 x 4.0 = 24; the total is 24 + 6.5 - 1 = 29.5. Skater 4 and judge 9 lie outside the
    // fixture's ranges, so they are read directly.
    s->Weight1 = s->Weight2 = s->Weight3 = s->Weight4 = s->Weight5 = 0.8f;
    Mark(*s, 4, 6, 9) = {QStringLiteral("JUMP"), QStringLiteral("3S"), 5.0f, 1, 1.0f, 0, 0, FlagSet, 0, 0, 0, 0, 0, {}};
    SetMarks(*s, 4, 9, {6, 6, 6, 6, 6});
    Mark(*s, 4, 25, 9).Deduction = 1.0f;
    const JudgeLineFigures f = ComputeJudgeLine(*s, 4, 9);
    EXPECT_FLOAT_EQ(f.elements, 6.5f);
    EXPECT_FLOAT_EQ(f.total, 29.5f);
    EXPECT_FLOAT_EQ(f.deduction, 1.0f);
}

TEST(OrderOfFinishCore, WithoutJudgesEachSkaterIsABlankLine) {
    auto s = std::make_unique<SharedState>();
    TwoSkatersThreeJudges(*s);
    s->EventSetup.NumJudges = 0;
    // With no judge lines, each of the two skaters is reduced to its closing blank line.
    ExpectLines(OrderOfFinishLines(*s), {Heading, QString(), QString(), QString()});
}

TEST(OrderOfFinishCore, ALongNameKeepsTheColumnsOnTheNextLine) {
    auto s = std::make_unique<SharedState>();
    TwoSkatersThreeJudges(*s);
    s->EventSetup.NumJudges = 1;
    s->SkaterNameCount = 1;
    // The name is wider than the 22-character field, so it stands on its own line. The figures
    // follow on the next line: mid(9) drops "Ann Adams" and 9 spaces restore the 22-space indent.
    s->SkaterNames[0] = FixedText32(QStringLiteral("Annemarie Adamczewska-Berg"));  // 26 characters
    const QStringList lines = OrderOfFinishLines(*s);
    ExpectLines(lines, {Heading, QString(), QStringLiteral("Annemarie Adamczewska-Berg"), HandWorked[2].mid(9).prepend(Spaces(9)),
                        QString()});
}

// ---- the form ----------------------------------------------------------------

class OrderOfFinishForm : public ::testing::Test {
protected:
    void SetUp() override { TwoSkatersThreeJudges(s); }
    TestServices ts;
    // ts is declared first, so it exists before s binds to its state and ctx is built from both.
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
};

TEST_F(OrderOfFinishForm, RedrawsTheNewTotalsWhenClickedOrActivated) {
    FillWorkingCopy(s);
    const ProgramContentTable before = s.ProgramContent;
    QWidget screen;
    OrderOfFinish* form = ShowOrderOfFinish(ctx, &screen);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Order of Finish"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Current Marks and Deductions"));
    ExpectLines(form->Picture1->lines(), HandWorked);

    // Judge 2 corrects Ann's element: 5.0 becomes 5.0 with GoE 1.5.
    Mark(s, 0, 0, 1).GoePoints = 1.5f;
    Click(form->Picture1);
    const QStringList clicked = form->Picture1->lines();
    EXPECT_TRUE(clicked.contains(Spaces(22) + "6.500" + Spaces(4) + Marks("5.50", "5.50", "5.50", "5.50", "5.50") +
                                 Spaces(4) + "0.00" + Spaces(6) + "26.300"));
    EXPECT_FALSE(clicked.contains(HandWorked[3]));
    EXPECT_EQ(clicked.size(), HandWorked.size());

    // The accountant adds a deduction for Bo (judge 1) and comes back to the window.
    Mark(s, 1, 25, 0).Deduction = 3.0f;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activate);
    const QStringList activated = form->Picture1->lines();
    EXPECT_TRUE(activated.contains("Bo Berg" + Spaces(15) + "1.200" + Spaces(4) +
                                   Marks("7.25", "7.00", "6.75", "6.50", "6.25") + Spaces(4) + "3.00" + Spaces(6) +
                                   "22.825"));
    EXPECT_FALSE(activated.contains(HandWorked[6]));
    EXPECT_TRUE(s.ProgramContent == before);

    // A second show reuses the open window.
    EXPECT_EQ(ShowOrderOfFinish(ctx, &screen), form);
    EXPECT_EQ(screen.findChildren<OrderOfFinish*>().size(), 1);
}

TEST_F(OrderOfFinishForm, AShorterTableLeavesNothingOfTheLongerOne) {
    s.SkaterNameCount = 40;
    s.EventSetup.NumJudges = 14;
    // Skaters 0 and 1 keep their fixture names; 2..39 get generated names.
    for (int i = 2; i < 40; ++i) s.SkaterNames[static_cast<std::size_t>(i)] = FixedText32(QStringLiteral("Skater %1").arg(i));
    OrderOfFinish form(s);
    form.resize(700, 500);
    form.show();
    QApplication::processEvents();

    // 40 skaters of 14 judges: 2 heading lines and 40 groups of 15 lines.
    ASSERT_EQ(form.Picture1->lines().size(), 2 + 40 * 15);
    const int lineHeight = form.Picture1->lineHeight();
    EXPECT_GE(form.Picture1->height(), 602 * lineHeight);
    QScrollBar* vertical = form.PictureArea->verticalScrollBar();
    EXPECT_TRUE(vertical->isVisible());
    // The scroll range covers exactly the picture height beyond the viewport, so the maximum value
    // brings the last lines into view.
    EXPECT_EQ(vertical->maximum(), form.Picture1->height() - form.PictureArea->viewport()->height());
    vertical->setValue(vertical->maximum());
    // This covers the bottom five text lines of the picture.
    const QRect lastLine(0, form.Picture1->height() - 5 * lineHeight, form.Picture1->width(), 5 * lineHeight);
    EXPECT_TRUE(form.Picture1->visibleRegion().intersects(lastLine));

    // Back to one skater: the area shrinks and holds only the new table.
    s.SkaterNameCount = 1;
    // The redraw is called directly after the count drops: 14 judge lines plus a blank give the
    // 15.
    form.draw();
    ASSERT_EQ(form.Picture1->lines().size(), 2 + 15);
    const QImage image = form.PictureArea->viewport()->grab().toImage();
    // The 17 table lines plus 10 pixels of margin. No pixel below this row may be darker than
    // lightness 128, while some ink above it proves that the table was drawn.
    const int tableBottom = (2 + 15) * lineHeight + 10;
    ASSERT_GT(image.height(), tableBottom);
    bool inkBelow = false;
    for (int y = tableBottom; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) inkBelow = inkBelow || image.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_FALSE(inkBelow);
    bool inkAbove = false;
    for (int y = 0; y < tableBottom; ++y) {
        for (int x = 0; x < image.width(); ++x) inkAbove = inkAbove || image.pixelColor(x, y).lightness() < 128;
    }
    EXPECT_TRUE(inkAbove);
}

}  // namespace

}  // namespace duv
