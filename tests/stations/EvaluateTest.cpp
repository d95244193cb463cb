/*
 * Tests the Evaluate dialog that picks a grade of execution and the conversions around it. Each
 * grade button writes its text and colour into the shared state and closes the dialog; PickGoe
 * runs the dialog through the modal runner and reports whether a pick was made, and escape, reject
 * and close do not end it. Scripted actions registered with t.modal.expect run when a modal dialog
 * with that title opens. Separate tests cover layout, screen placement, reading a grade back from
 * text, labelling a grade with its colour, and converting colour values to QColor.
 */
#include "stations/Evaluate.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <gtest/gtest.h>

#include "platform/SSRibbon.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Colours as R + 256 G + 65536 B, written out by hand.
constexpr Long Yellow = 65535;    // 255, 255, 0
constexpr Long Green = 65280;     // 0, 255, 0
constexpr Long Cyan = 16776960;   // 0, 255, 255
constexpr Long Red = 255;         // 255, 0, 0

// A pointer to a button member lets one table drive every button; the table's order must match
// GradeButtons, since entry i is compared with GradeButtons[i].
struct ButtonCase {
    SSRibbon* Evaluate::*member;
    const char* text;
    Long colour;
    Single grade;
};

// Left to right as the dialog shows them.
const ButtonCase kButtonCases[] = {
    {&Evaluate::SSRibbon140, "-3", Yellow, -3}, {&Evaluate::SSRibbon144, "-2", Yellow, -2},
    {&Evaluate::SSRibbon143, "-1", Yellow, -1}, {&Evaluate::SSRibbon142, "00", Green, 0},
    {&Evaluate::SSRibbon141, "+1", Cyan, 1},    {&Evaluate::SSRibbon139, "+2", Cyan, 2},
    {&Evaluate::SSRibbon145, "+3", Cyan, 3},
};

// A fresh TestServices per case keeps one pick from leaking into the next; the "earlier" text and
// colour -1 show whether the click wrote both values.
TEST(EvaluateTest, EachGradeButtonHandsBackItsTextAndColourAndCloses) {
    for (std::size_t i = 0; i < std::size(kButtonCases); ++i) {
        const ButtonCase& c = kButtonCases[i];
        SCOPED_TRACE(c.text);
        TestServices t;
        t.state->GoeText = QStringLiteral("earlier");
        t.state->GoeColour = -1;
        Evaluate dialog(*t.state);
        SSRibbon* button = dialog.*(c.member);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(dialog.GradeButtons[i], button);
        EXPECT_EQ(button->faceText().toStdString(), c.text);
        // The action runs while the dialog is modal: a click must hide it at once, and the run
        // then returns Accepted.
        t.modal.expect(QStringLiteral("Evaluate"), [&](QDialog&) {
            button->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(t.services.modal.run(dialog), QDialog::Accepted);
        EXPECT_EQ(t.state->GoeText.toStdString(), c.text);
        EXPECT_EQ(t.state->GoeColour, c.colour);
        // The grade box that shows the text reads back the grade.
        EXPECT_EQ(GoeFromText(t.state->GoeText), c.grade);
    }
}

TEST(EvaluateTest, PickGoeReportsThePick) {
    TestServices t;
    t.modal.expect(QStringLiteral("Evaluate"), [](QDialog& d) {
        // SSRibbon139 is the "+2" button in the table above.
        static_cast<Evaluate&>(d).SSRibbon139->click();
    });
    EXPECT_TRUE(PickGoe(*t.state, t.services.modal));
    EXPECT_EQ(t.state->GoeText, QStringLiteral("+2"));
    EXPECT_EQ(t.state->GoeColour, Cyan);
}

// Escape, reject and close are all tried, and the dialog is still visible after them; only the
// runner's forced end closes it, and then PickGoe reports no pick and leaves the earlier text and
// colour.
TEST(EvaluateTest, CannotBeCancelledAndAnEndWithoutPickChangesNothing) {
    TestServices t;
    t.state->GoeText = QStringLiteral("-1");
    t.state->GoeColour = Yellow;
    bool stayedOpen = false;
    t.modal.expect(QStringLiteral("Evaluate"), [&](QDialog& d) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &escape);
        d.reject();
        d.close();
        stayedOpen = d.isVisible();
    });
    // The runner ends the dialog without a pick (as a test runner does).
    EXPECT_FALSE(PickGoe(*t.state, t.services.modal));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(t.state->GoeText, QStringLiteral("-1"));
    EXPECT_EQ(t.state->GoeColour, Yellow);
}

TEST(EvaluateTest, LayoutButtonsInARedFrameWithoutCloseBox) {
    TestServices t;
    Evaluate dialog(*t.state);
    // Shown first so the frame and button geometry are laid out before it is checked.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Evaluate"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_NE(dialog.Frame1, nullptr);
    EXPECT_EQ(dialog.Frame1->lineWidth(), 8);
    EXPECT_EQ(dialog.Frame1->palette().color(QPalette::WindowText), QColor(Qt::red));
    for (std::size_t i = 0; i < dialog.GradeButtons.size(); ++i) {
        SSRibbon* b = dialog.GradeButtons[i];
        EXPECT_EQ(b->parentWidget(), dialog.Frame1);
        // Wholly inside the frame's border.
        EXPECT_TRUE(dialog.Frame1->contentsRect().contains(b->geometry())) << i;
        if (i > 0) {
            // Each button starts right of the previous one's right edge, on the first button's
            // row.
            EXPECT_GT(b->x(), dialog.GradeButtons[i - 1]->geometry().right());
            EXPECT_EQ(b->y(), dialog.GradeButtons[0]->y());
        }
    }
}

// Worked example: on a 1080-high screen a 200-high dialog has 880 spare, and 880 × 0.6 = 528 from
// the top, truncated to an int; the width's slack is halved.
TEST(EvaluateTest, PlacedAtHalfTheWidthAndSixTenthsOfTheHeight) {
    TestServices t;
    Evaluate dialog(*t.state);
    dialog.placeOnScreen();
    const QRect area = dialog.screen()->geometry();
    EXPECT_EQ(dialog.x() - area.x(), (area.width() - dialog.width()) / 2);
    EXPECT_EQ(dialog.y() - area.y(), static_cast<int>((area.height() - dialog.height()) * 0.6));
}

// Only the exact text "failed" reads as -100; "Failed" and "failed " read as 0, and any other text
// gives its leading number, so "2x" is 2.
TEST(EvaluateTest, GoeFromTextReadsTheLeadingNumber) {
    const struct {
        const char* text;
        Single grade;
    } cases[] = {
        {"failed", -100}, {"00", 0},   {"0", 0},     {"+2", 2},   {"-3", -3}, {"+3", 3},
        {"", 0},          {"abc", 0},  {"Failed", 0}, {"1.5", 1.5f}, {"2x", 2}, {"failed ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GoeFromText(QString::fromLatin1(c.text)), c.grade) << '"' << c.text << '"';
    }
}

// Colour is reset to -1 before each call, proving that both functions set it; zero is labelled
// "0", though its button shows "00".
TEST(EvaluateTest, GoeLabelAndColourOfEachGrade) {
    const struct {
        Single grade;
        const char* text;
        Long colour;
    } cases[] = {
        {-100, "failed", Red}, {-3, "-3", Yellow}, {-2, "-2", Yellow}, {-1, "-1", Yellow},
        {0, "0", Green},       {1, "+1", Cyan},    {2, "+2", Cyan},    {3, "+3", Cyan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TestServices t;
        t.state->GoeColour = -1;
        EXPECT_EQ(GoeLabelAndColour(*t.state, c.grade).toStdString(), c.text);
        EXPECT_EQ(t.state->GoeColour, c.colour);
        t.state->GoeColour = -1;
        EXPECT_EQ(GoeLabel(*t.state, c.grade).toStdString(), c.text);
        EXPECT_EQ(t.state->GoeColour, c.colour);
        // The label reads back as its grade.
        EXPECT_EQ(GoeFromText(QString::fromLatin1(c.text)), c.grade);
    }
}

// The grade must match an entry exactly: 2.0001 and the half grades give no text and leave the
// colour as it was.
TEST(EvaluateTest, AGradeOutsideTheTableGivesNoTextAndKeepsTheColour) {
    TestServices t;
    for (Single grade : {0.5f, -0.5f, 4.0f, -4.0f, -99.0f, 2.0001f}) {
        t.state->GoeColour = Green;
        EXPECT_TRUE(GoeLabelAndColour(*t.state, grade).isEmpty()) << grade;
        EXPECT_TRUE(GoeLabel(*t.state, grade).isEmpty()) << grade;
        EXPECT_EQ(t.state->GoeColour, Green) << grade;
    }
}

TEST(EvaluateTest, ColourValuesConvertToTheirColours) {
    EXPECT_EQ(ToQColor(LightYellow), QColor(255, 255, 0));
    EXPECT_EQ(ToQColor(LightGreen), QColor(0, 255, 0));
    EXPECT_EQ(ToQColor(LightCyan), QColor(0, 255, 255));
    EXPECT_EQ(ToQColor(LightRed), QColor(255, 0, 0));
    // Grey is the one colour here that is not built from only 0 and 255.
    EXPECT_EQ(ToQColor(LightGrey), QColor(192, 192, 192));
}

}  // namespace

}  // namespace duv
