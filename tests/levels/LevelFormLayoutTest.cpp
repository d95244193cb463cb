// How the calculator windows behave as windows: report boxes wrap their text
// instead of cutting it, the controls stay where they are while the form is
// in use, the recommenders centre their text, and Tab walks the controls in
// the order they are laid out.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "LevelTestHelpers.h"
#include "levels/LevelOfDeathSpiral.h"
#include "levels/LevelOfPairLift.h"
#include "levels/LevelOfPairSpin.h"
#include "levels/LevelOfSpin.h"
#include "levels/LevelOfSpiral.h"
#include "levels/LevelOfSpiral2.h"
#include "levels/LevelOfStep.h"
#include "levels/LevelText.h"
#include "levels/RecommendSpin.h"
#include "support/TabChain.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Lets the window's layout catch up with what changed.
void Settle(QWidget& window) {
    // Events first so pending show and resize events are handled, then the layout is applied at
    // once, then events again to deliver whatever the activation caused.
    QCoreApplication::processEvents();
    if (window.layout()) window.layout()->activate();
    QCoreApplication::processEvents();
}

// The controls Tab reaches from the window, in order, also those disabled
// for now (options that wait for a choice): their place counts once they
// are enabled.
QList<QWidget*> TabChainWithDisabled(QWidget& window) {
    QList<QWidget*> chain;
    // Walks the focus chain from the window until it comes back round to the window or ends. It
    // keeps widgets whose policy includes Tab focus and that would be visible with the window, and
    // it never tests isEnabled, which is how disabled controls stay in the list.
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window)) chain << w;
    }
    return chain;
}

// Where a control sits inside its window.
QRect Place(const QWidget* control, const QWidget& window) {
    // mapTo gives the control's top-left in window coordinates; paired with its size, this can be
    // compared between two moments of the same window.
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

QString Where(const QString& name, const QWidget& w, const QWidget& window) {
    const QRect r = Place(&w, window);
    // A button "CLEAR" at 10,20 sized 80x24 gives "CLEAR at 10,20 size 80x24", so a failed
    // comparison names the control and its geometry.
    return QStringLiteral("%1 at %2,%3 size %4x%5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the form's buttons and its report box sit.
QStringList ButtonPlaces(const QWidget& window, const QWidget* report = nullptr) {
    QStringList places;
    if (report) places << Where(QStringLiteral("report"), *report, window);
    // findChildren lists buttons in child order, which stays the same between calls while no
    // buttons are added or removed, so two lists can be compared element by element.
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) places << Where(b->text(), *b, window);
    return places;
}

// The widest line of a plain text in a font, in pixels.
int WidestLine(const QString& text, const QFont& font) {
    const QFontMetrics fm(font);
    int widest = 0;
    // Each line is measured on its own; "ab\nabcdef" gives the advance of "abcdef".
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// ---- Level of Spin holds still ---------------------------------------------

class LevelOfSpinLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made with new and held in a QPointer, so TearDown's delete does nothing if the form
        // already deleted itself.
        form = new LevelOfSpin(*ts.state, ts.services);
        ShowAndSettle(*form);
    }
    void TearDown() override { delete form.data(); }

    // The places of the controls a user reaches for again and again.
    QStringList places() const {
        // Each widget is paired with a name, so a moved control is named in the failure output.
        const std::pair<const char*, const QWidget*> controls[] = {
            {"EVENT", form->EventFrame}, {"PROGRAM", form->ProgramFrame}, {"Singles", form->SRules},
            {"Pairs", form->PRules},     {"SP", form->SPRules},           {"LP", form->LPRules},
            {"Check5", form->Check5},    {"report", form->Text2},         {"UNDO", form->Command12},
            {"CLEAR", form->Command2},   {"Camel *", form->Command22},
        };
        QStringList p;
        for (const auto& [name, w] : controls) p << Where(QLatin1String(name), *w, *form);
        return p;
    }

    TestServices ts;
    QPointer<LevelOfSpin> form;
};

TEST_F(LevelOfSpinLayoutTest, ControlsStayPutThroughEventChangesAndLongResults) {
    const QSize size = form->size();
    const QStringList before = places();
    // The centre of Singles before any change, used later to check that a click there still hits
    // it.
    const QPoint singles = Place(form->SRules, *form).center();

    // A short program with two changes of foot: the longest level line and a warning.
    form->SPRules->click();
    Press({form->Command61, form->Command24, form->Command7, form->Command24, form->Command22, form->Command33,
           form->Command9});
    // ASSERT, so the size and place checks below run only once the long level line and warning are
    // really shown.
    ASSERT_EQ(form->Label3->text(), kNotMeetRequirements);
    ASSERT_TRUE(form->Text2->toPlainText().contains(
        QStringLiteral("WARNING: Only one change of foot permitted in Short Program.")));
    Settle(*form);
    EXPECT_EQ(form->width(), size.width());
    EXPECT_EQ(form->height(), size.height());
    EXPECT_EQ(places(), before);

    // Pairs rules make Label9 visible; a label appearing is the change most likely to push the
    // others, so places are checked again after settling.
    form->PRules->click();
    Settle(*form);
    ASSERT_TRUE(form->Label9->isVisible());
    EXPECT_EQ(form->width(), size.width());
    EXPECT_EQ(form->height(), size.height());
    EXPECT_EQ(places(), before);
    // A second click where "Singles" was still lands on it.
    EXPECT_EQ(form->childAt(singles), form->SRules);

    form->SRules->click();
    Settle(*form);
    EXPECT_EQ(form->width(), size.width());
    EXPECT_EQ(form->height(), size.height());
    EXPECT_EQ(places(), before);
}

TEST_F(LevelOfSpinLayoutTest, LongestResultLinesStayWholeWithoutWideningTheForm) {
    const int width = form->width();
    // The longest level and class lines, both at once: the form keeps its
    // width and each line stays whole inside it (wrapping if it must).
    form->SPRules->click();
    Press({form->Command61, form->Command24, form->Command7, form->Command24, form->Command46});
    ASSERT_EQ(form->Label3->text(), kNotMeetRequirements);
    // CLEAR resets the level line, so after the second description Label3 is set back by hand to
    // show both long lines at once.
    form->Command2->click();
    Press({form->Command61, form->Command46});
    ASSERT_EQ(form->Label6->text(), QStringLiteral("This is a flying spin on one foot in one position"));
    form->Label3->setText(kNotMeetRequirements);  // as the first description left it
    Settle(*form);
    EXPECT_EQ(form->width(), width);
    for (const QLabel* l : {form->Label3, form->Label6}) {
        EXPECT_TRUE(l->wordWrap());
        EXPECT_LE(Place(l, *form).right(), form->width());
        // heightForWidth is the height the wrapped text needs at the label's current width; a
        // label shorter than that shows only part of its text.
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << "the wrapped line is cut";
    }
}

// ---- Report boxes wrap -------------------------------------------------------

struct ReportCase {
    // Names the case in failure output and in the generated test name.
    const char* name;
    // Opens the form and hands back its report box.
    std::function<std::unique_ptr<QWidget>(TestServices&, QPlainTextEdit*& report)> open;
    // Enters a description with the form's buttons.
    std::function<void(QWidget&)> enter;
    // The report line that is wider than the box: without wrapping it is cut.
    const char* wideLine;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ReportBoxTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportBoxTest, WrapsTheWholeReportAtTheBoxWidthAndTheFormKeepsItsWidth) {
    TestServices ts;
    QPlainTextEdit* report = nullptr;
    std::unique_ptr<QWidget> form = GetParam().open(ts, report);
    // open fills report with the form's Text2; the ASSERT stops the test if that did not happen.
    ASSERT_TRUE(report);
    ShowAndSettle(*form);
    const int loadWidth = form->width();
    // Taken after showing and settling, before any description is entered, as the baseline for the
    // places check.
    const QStringList before = ButtonPlaces(*form, report);
    GetParam().enter(*form);
    Settle(*form);
    // Every button and the report box stay where they were.
    EXPECT_EQ(ButtonPlaces(*form, report), before);

    EXPECT_EQ(report->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QString text = report->toPlainText();
    // A horizontal scroll bar maximum of 0 means no line overflows the viewport sideways.
    EXPECT_EQ(report->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(form->width(), loadWidth);

    // In a larger font (as a desktop set for larger text gives) the long
    // lines no longer fit: the box still shows the whole report, wrapped.
    QFont larger = report->font();
    // Scaling the point size by 1.5 makes lines that fitted at load wider than the box.
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    report->setFont(larger);
    Settle(*form);
    if (GetParam().wideLine) {
        const QString wide = QLatin1String(GetParam().wideLine);
        ASSERT_TRUE(text.contains(wide)) << text.toStdString();
        // The case means something only when the line is wider than the box.
        ASSERT_GT(WidestLine(wide, report->font()), report->viewport()->width());
    }
    // The text is the same after the font change, so the long lines fit by wrapping, not by being
    // cut or rewritten.
    EXPECT_EQ(report->toPlainText(), text);
    EXPECT_EQ(report->horizontalScrollBar()->maximum(), 0);
}

// Builds the form from the forwarded constructor arguments, points report at its Text2, and hands
// the form back as a QWidget owned by the caller.
template <class Form, class... Args>
std::unique_ptr<QWidget> Open(QPlainTextEdit*& report, Args&&... args) {
    auto f = std::make_unique<Form>(std::forward<Args>(args)...);
    report = f->Text2;
    return f;
}

// In the spiral case wideLine is null, so it checks only the wrap mode, the scroll bar, the form
// width and the places, not the larger-font overflow.
INSTANTIATE_TEST_SUITE_P(
    Calculators, ReportBoxTest,
    ::testing::Values(
        ReportCase{"SpinShortProgramWarning",
                   [](TestServices& ts, QPlainTextEdit*& report) {
                       return Open<LevelOfSpin>(report, *ts.state, ts.services);
                   },
                   [](QWidget& w) {
                       // The widget is the LevelOfSpin that open built, so the static_cast matches
                       // its type.
                       auto& f = static_cast<LevelOfSpin&>(w);
                       Press({f.SPRules, f.Command24, f.Command7, f.Command24, f.Command46, f.Command33});
                   },
                   "WARNING: Only one change of foot permitted in Short Program."},
        ReportCase{"PairSpinAllWarnings",
                   [](TestServices& ts, QPlainTextEdit*& report) {
                       return Open<LevelOfPairSpin>(report, *ts.state, ts.services);
                   },
                   [](QWidget& w) {
                       auto& f = static_cast<LevelOfPairSpin&>(w);
                       Press({f.Command4, f.Command32});  // UU, COF L
                       EXPECT_EQ(f.Label3->text(), kNotMeetRequirements);
                   },
                   "WARNING: Both man and lady must change position in pair spin combinations."},
        ReportCase{"SpiralByEdges",
                   [](TestServices& ts, QPlainTextEdit*& report) { return Open<LevelOfSpiral2>(report, *ts.state); },
                   [](QWidget& w) {
                       auto& f = static_cast<LevelOfSpiral2&>(w);
                       Press({f.Command4, f.Command14, f.Command1, f.Command22, f.Command10, f.Command13,
                              f.Command6, f.Command8});
                   },
                   nullptr}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// ---- The feature calculators hold still --------------------------------------

struct FeatureCase {
    const char* name;
    // Opens the form and runs through its choices, settling after each.
    std::function<void(TestServices&, const std::function<void(QWidget&)>& check)> run;
};

void PrintTo(const FeatureCase& c, std::ostream* os) { *os << c.name; }

class FeatureFormLayoutTest : public ::testing::TestWithParam<FeatureCase> {};

// The first call to the check records the settled size and button places as the baseline. Every
// later call compares against that baseline, and checks - 1 numbers the choice just clicked.
TEST_P(FeatureFormLayoutTest, ButtonsStayPutAndTheFormKeepsItsSizeThroughEveryChoice) {
    TestServices ts;
    QSize size;
    QStringList before;
    int checks = 0;
    GetParam().run(ts, [&](QWidget& form) {
        Settle(form);
        if (checks++ == 0) {
            size = form.size();
            before = ButtonPlaces(form);
            return;
        }
        EXPECT_EQ(form.width(), size.width()) << "after choice " << checks - 1;
        EXPECT_EQ(form.height(), size.height()) << "after choice " << checks - 1;
        EXPECT_EQ(ButtonPlaces(form), before) << "after choice " << checks - 1;
    });
    // More than two calls means the baseline and at least two choices were checked.
    EXPECT_GT(checks, 2);
}

// Shows the form, then clicks each button in turn, checking after each.
template <class Form>
void RunThrough(Form& form, const std::function<void(QWidget&)>& check,
                std::initializer_list<QAbstractButton*> buttons) {
    ShowAndSettle(form);
    // This first check is the baseline, taken after showing and before any click.
    check(form);
    for (QAbstractButton* b : buttons) {
        b->click();
        check(form);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, FeatureFormLayoutTest,
    ::testing::Values(
        FeatureCase{"SpiralByFeatures",
                    [](TestServices& ts, const std::function<void(QWidget&)>& check) {
                        // Each form lives on the stack inside run, so it is destroyed when its
                        // case ends.
                        LevelOfSpiral f(*ts.state);
                        RunThrough(f, check,
                                   {f.PRules, f.SPRules, f.Option3, f.Option6, f.Option8, f.Option14, f.Check1,
                                    f.SRules, f.LPRules, f.Check3});
                    }},
        FeatureCase{"Step",
                    [](TestServices& ts, const std::function<void(QWidget&)>& check) {
                        LevelOfStep f(*ts.state);
                        RunThrough(f, check, {f.PRules, f.Check1, f.Option3, f.Option6, f.Option9, f.SRules});
                    }},
        FeatureCase{"PairLift",
                    [](TestServices&, const std::function<void(QWidget&)>& check) {
                        // LevelOfPairLift and LevelOfDeathSpiral are built without the shared
                        // state.
                        LevelOfPairLift f;
                        RunThrough(f, check, {f.Option3, f.Option6, f.Option9, f.Option17, f.Option15, f.Check1});
                    }},
        FeatureCase{"DeathSpiral",
                    [](TestServices&, const std::function<void(QWidget&)>& check) {
                        LevelOfDeathSpiral f;
                        RunThrough(f, check, {f.SPRules, f.Option3, f.Option15, f.LPRules, f.Check1});
                    }}),
    [](const ::testing::TestParamInfo<FeatureCase>& info) { return std::string(info.param.name); });

// ---- The recommenders centre their text --------------------------------------

template <class Dialog>
void ExpectCentredWithoutSideScrolling() {
    TestServices ts;
    Dialog d(*ts.state, ts.services);
    ShowAndSettle(d);
    // Registered before the clicks, because the three check boxes together raise this message.
    ts.dialogs.expectMessage(QStringLiteral("This group of options is overkill!"));
    Press({d.Check30, d.Check6, d.Check5});  // the longest examples
    Settle(d);

    EXPECT_NE(d.Text1->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(d.Text1->horizontalScrollBar()->maximum(), 0);
    // The middle of the viewport in pixels. Each laid-out line's natural rectangle must centre
    // within 6 pixels of it, which left-aligned lines narrower than the box would fail.
    const double middle = d.Text1->viewport()->width() / 2.0;
    int lines = 0;
    for (QTextBlock b = d.Text1->document()->begin(); b.isValid(); b = b.next()) {
        // Empty blocks have no text to centre and are skipped.
        if (b.text().isEmpty()) continue;
        EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignHCenter) << b.text().toStdString();
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect();
            EXPECT_NEAR(line.center().x(), middle, 6.0) << b.text().toStdString();
            ++lines;
        }
    }
    // At least six non-empty laid-out lines, so the centring check covers several wrapped lines
    // rather than one short one.
    EXPECT_GE(lines, 6);
}

TEST(RecommendSpinLayout, TextIsCentredAndWrapsWithoutSideScrolling) {
    ExpectCentredWithoutSideScrolling<RecommendSpin>();
}

TEST(RecommendSpin2Layout, TextIsCentredAndWrapsWithoutSideScrolling) {
    ExpectCentredWithoutSideScrolling<RecommendSpin2>();
}

// ---- Tab order follows the layout --------------------------------------------

template <class Form>
void ExpectTabChain(Form& form, const QList<QWidget*>& expected) {
    // Names are compared first so a failure shows which controls are out of place; the pointer
    // comparison then catches controls that share a name.
    EXPECT_EQ(NamesOf(TabChainWithDisabled(form)), NamesOf(expected));
    EXPECT_EQ(TabChainWithDisabled(form), expected);
}

TEST(LevelFormTabOrder, LevelOfSpinGoesColumnByColumnThenRowByRow) {
    TestServices ts;
    std::unique_ptr<LevelOfSpin> f = std::make_unique<LevelOfSpin>(*ts.state, ts.services);
    ExpectTabChain(*f, {f->Text1,     f->Command61, f->Command27, f->Command24, f->Command33, f->Command23,
                        f->Command4,  f->Command8,  f->Command18, f->Command9,  f->Command5,  f->Command1,
                        f->Command7,  f->Command6,  f->Command46, f->Command22, f->Check1,    f->Check2,
                        f->Check3,    f->Check4,    f->Check5,    f->SRules,    f->PRules,    f->SPRules,
                        f->LPRules,   f->Text2,     f->Command12, f->Command2});
}

TEST(LevelFormTabOrder, LevelOfPairSpinReadsThePositionGridRowByRow) {
    TestServices ts;
    LevelOfPairSpin f(*ts.state, ts.services);
    ExpectTabChain(f, {f.Text1,     f.Command27, f.Command24, f.Command32, f.Command33, f.Command23,
                       f.Command4,  f.Command8,  f.Command15, f.Command18, f.Command9,  f.Command16,
                       f.Command5,  f.Command1,  f.Command11, f.Command28, f.Command26, f.Command19,
                       f.Command7,  f.Command6,  f.Command14, f.Command46, f.Command22, f.Command13,
                       f.Command21, f.Command25, f.Command20, f.Command31, f.Command30, f.Command29,
                       f.Command3,  f.Command10, f.Command17, f.Check1,    f.Check2,    f.Text2,
                       f.Command12, f.Command2});
}

TEST(LevelFormTabOrder, LevelOfSpiral2ReadsTheEdgeGridRowByRow) {
    TestServices ts;
    LevelOfSpiral2 f(*ts.state);
    // In this form Text2 comes last, after UNDO and CLEAR, unlike the spin forms where it precedes
    // them.
    ExpectTabChain(f, {f.Text1,     f.Command4,  f.Command8,  f.Command15, f.Command14, f.Command18,
                       f.Command9,  f.Command3,  f.Command10, f.Command5,  f.Command1,  f.Command46,
                       f.Command22, f.Command7,  f.Command6,  f.Command13, f.Command11, f.Check1,
                       f.Check2,    f.Check5,    f.Command12, f.Command2,  f.Text2});
}

TEST(LevelFormTabOrder, FeatureFormsGoFrameByFrameThenToTheRules) {
    TestServices ts;
    {
        LevelOfSpiral f(*ts.state);
        ExpectTabChain(f, {f.Option1, f.Option2, f.Option3, f.Option4, f.Option5, f.Option6, f.Option7, f.Option8,
                           f.Option10, f.Option11, f.Option12, f.Option13, f.Option14, f.Check1, f.Check2, f.Check3,
                           f.SRules, f.PRules, f.SPRules, f.LPRules});
    }
    {
        LevelOfStep f(*ts.state);
        ExpectTabChain(f, {f.Option1, f.Option2, f.Option3, f.Option4a, f.Option4b, f.Option5, f.Option6,
                           f.Option7, f.Option8, f.Option9, f.Option10, f.Option11, f.Option12, f.Option13,
                           f.Option14, f.Check1, f.SRules, f.PRules});
    }
    {
        LevelOfPairLift f;
        ExpectTabChain(f, {f.Option1, f.Option2, f.Option3, f.Option4, f.Option5, f.Option6, f.Option7,
                           f.Option8, f.Option9, f.Option10, f.Option11, f.Option12, f.Option16, f.Option17,
                           f.Option13, f.Option14, f.Option15, f.Check1, f.Check2});
    }
    {
        LevelOfDeathSpiral f;
        ExpectTabChain(f, {f.Option1, f.Option3, f.Option4, f.Option6, f.Option7, f.Option9, f.Option10,
                           f.Option12, f.Option13, f.Option15, f.Check1, f.SPRules, f.LPRules});
    }
}

// The recommenders' controls stand in a grid of frames: Tab reads the text
// box, then the frames row by row, left to right, each top to bottom.
template <class Dialog>
void ExpectFramesInReadingOrder() {
    TestServices ts;
    Dialog d(*ts.state, ts.services);
    ShowAndSettle(d);
    const QList<QWidget*> chain = TabChainWithDisabled(d);
    ASSERT_FALSE(chain.isEmpty());
    EXPECT_EQ(chain.front(), d.Text1);
    auto key = [&d](QWidget* w) {
        // A control whose parent is not a group box is keyed by the dialog itself.
        const QWidget* frame = qobject_cast<QGroupBox*>(w->parentWidget()) ? w->parentWidget() : &d;
        const QRect f = Place(frame, d);
        // The sort key is the frame's top (-1 for controls directly in the dialog, so they sort
        // first), then the frame's left, then the control's own top. Two frames at the same top
        // sort left before right, and within one frame controls go top to bottom.
        return std::make_tuple(frame == &d ? -1 : f.top(), f.left(), Place(w, d).top());
    };
    QList<QWidget*> reading = chain;
    // stable_sort keeps chain order among equal keys, so the lists differ only where the chain
    // breaks reading order.
    std::stable_sort(reading.begin(), reading.end(), [&key](QWidget* a, QWidget* b) { return key(a) < key(b); });
    EXPECT_EQ(NamesOf(chain), NamesOf(reading));
    EXPECT_EQ(chain, reading);
    // More than 30 controls, so the order check covers a real grid and not a near-empty chain.
    EXPECT_GT(chain.size(), 30);
}

TEST(LevelFormTabOrder, RecommendSpinReadsItsFramesInOrder) { ExpectFramesInReadingOrder<RecommendSpin>(); }

TEST(LevelFormTabOrder, RecommendSpin2ReadsItsFramesInOrder) { ExpectFramesInReadingOrder<RecommendSpin2>(); }

}  // namespace

}  // namespace duv
