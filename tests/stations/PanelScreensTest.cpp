// What a person sees of the panel: a judge station that follows a caller, the
// component marks dialog and the deductions dialogs, each checked for
// controls whose text does not fit or that stand outside their frame.
//
// With DUV_SCREENSHOT_DIR set the screens are also saved there as PNG files
// (run under a display server with QT_QPA_PLATFORM=xcb to see them as they
// appear on a desktop).

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <functional>
#include <vector>

#include "stations/DeductMisc.h"
#include "stations/ProgramComponents.h"
#include "support/ScreenChecks.h"
#include "PanelFixture.h"

namespace duv {

namespace {

// Saves the widget as DUV_SCREENSHOT_DIR/<name>.png when that is set.
void Keep(QWidget& w, const char* name) { EXPECT_TRUE(KeepScreenshot(w, name)) << name; }

class PanelScreensTest : public PanelTest {
protected:
    // The two windows side by side, as on one desktop.
    void showSideBySide() {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QWidget* windows[] = {caller.screen.get(), judge(0).screen.get()};
        for (int i = 0; i < 2; ++i) {
            windows[i]->resize(screen.width() / 2, screen.height());
            windows[i]->move(i * screen.width() / 2, 0);
            windows[i]->show();
        }
        QApplication::processEvents();
    }

    void expectWhole(const QWidget& w, const char* what) {
        const QStringList clipped = ClippedControls(w);
        EXPECT_TRUE(clipped.isEmpty()) << what << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
    }
};

// The check itself: a caption too long for its button and a box pushed past
// the edge of its window are found; a caption that fits is not.
TEST(ClippedControlsTest, FindsACutCaptionAndAControlOutsideItsFrame) {
    QWidget window;
    window.resize(200, 100);
    auto* fits = new QPushButton(QStringLiteral("OK"), &window);
    fits->setGeometry(0, 0, 80, 30);
    auto* cut = new QPushButton(QStringLiteral("Initialize Event"), &window);
    cut->setObjectName(QStringLiteral("cut"));
    cut->setGeometry(0, 40, 30, 30);
    auto* outside = new QLineEdit(QStringLiteral("7"), &window);
    outside->setObjectName(QStringLiteral("outside"));
    outside->setGeometry(180, 40, 60, 30);
    const QStringList clipped = ClippedControls(window);
    ASSERT_EQ(clipped.size(), 2) << clipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(clipped[0].startsWith(QLatin1String("cut \"Initialize Event\" needs")));
    EXPECT_EQ(clipped[1], QStringLiteral("outside \"7\" stands outside its frame"));
}

// The columns where a control's text leaves ink: the control painted with its
// text against the same control painted without it.
struct Ink {
    int left = -1;
    int right = -1;
    int span() const { return left < 0 ? 0 : right - left + 1; }
};

Ink TextInk(QWidget& w, const std::function<void(QWidget&, const QString&)>& setText, const QString& text) {
    setText(w, QString());
    const QImage blank = w.grab().toImage();
    setText(w, text);
    const QImage shown = w.grab().toImage();
    Ink ink;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixel(x, y) != blank.pixel(x, y)) {
                if (ink.left < 0) ink.left = x;
                ink.right = x;
                break;
            }
    return ink;
}

struct ControlCase {
    const char* name;
    const char* text;
    std::function<QWidget*(QWidget*)> make;
    std::function<void(QWidget&, const QString&)> setText;
};

class ClippedControlsKindTest : public ::testing::TestWithParam<ControlCase> {};

// The check against the pixels: at every width where the painted text loses
// ink the control is reported, and a control is not reported more than three
// pixels before its text starts to lose ink (a text's ink is a little narrower
// than its advance).
TEST_P(ClippedControlsKindTest, ReportsExactlyTheWidthsWhereThePaintedTextIsCut) {
    const ControlCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    QWidget window;
    window.resize(800, 60);
    QWidget* w = c.make(&window);
    QFont font = w->font();
    font.setPixelSize(12);
    w->setFont(font);
    w->setGeometry(0, 0, 600, 26);
    const int whole = TextInk(*w, c.setText, text).span();
    ASSERT_GT(whole, 0);
    int firstCut = -1;
    int firstReported = -1;
    for (int width = 600; width > 20 && (firstCut < 0 || firstReported < 0); --width) {
        w->setGeometry(0, 0, width, 26);
        const bool cut = TextInk(*w, c.setText, text).span() < whole;
        const bool reported = !ClippedControls(window).isEmpty();
        if (cut && firstCut < 0) firstCut = width;
        if (reported && firstReported < 0) firstReported = width;
        EXPECT_TRUE(!cut || reported) << c.name << " is cut at width " << width << " and not reported";
    }
    ASSERT_GT(firstCut, 0);
    EXPECT_LE(firstReported - firstCut, 3) << c.name << ": reported from " << firstReported << ", cut from " << firstCut;
}

void SetButtonText(QWidget& w, const QString& t) { static_cast<QAbstractButton&>(w).setText(t); }

INSTANTIATE_TEST_SUITE_P(
    Controls, ClippedControlsKindTest,
    ::testing::Values(
        ControlCase{"CentredBox", "222.486",
                    [](QWidget* p) {
                        auto* box = new QLineEdit(p);
                        box->setAlignment(Qt::AlignCenter);
                        box->setReadOnly(true);
                        return box;
                    },
                    [](QWidget& w, const QString& t) { static_cast<QLineEdit&>(w).setText(t); }},
        ControlCase{"ComboEntry", "ISU GP 2017 Skate Canada International",
                    [](QWidget* p) { return new QComboBox(p); },
                    [](QWidget& w, const QString& t) {
                        auto& combo = static_cast<QComboBox&>(w);
                        combo.clear();
                        combo.addItem(t);
                    }},
        ControlCase{"ComboPlaceholder", "ISU GP 2017 Skate Canada International",
                    [](QWidget* p) { return new QComboBox(p); },
                    [](QWidget& w, const QString& t) { static_cast<QComboBox&>(w).setPlaceholderText(t); }},
        ControlCase{"Option", "Anom", [](QWidget* p) { return new QRadioButton(p); }, SetButtonText},
        ControlCase{"TickBox", "Omit", [](QWidget* p) { return new QCheckBox(p); }, SetButtonText},
        ControlCase{"Button", "Initialize Event", [](QWidget* p) { return new QPushButton(p); }, SetButtonText}),
    [](const ::testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

TEST_F(PanelScreensTest, AJudgeFollowingTheCallerShowsEveryControlWhole) {
    startPanel(1);
    initializeAndSendStartOrder();
    callerScreen().Command2[0]->click();  // ">" to Berta Brandt
    callerScreen().StartTimer->click();
    deliver();
    callJump(&ListJumpC::Command9);  // 3A
    callSpin();
    callSequence();
    callerScreen().PauseTimer->click();
    deliver();
    judge(0).ts.modal.expect("Evaluate", Answer<Evaluate>([](Evaluate& d) { GradeButton(d, "+2")->click(); }));
    judge(0).screen->Assess[0]->click();
    showSideBySide();

    TechMeritSFS& judgeScreen = *judge(0).screen;
    EXPECT_EQ(judgeScreen.SkaterList->currentText(), QStringLiteral("Berta Brandt"));
    EXPECT_EQ(judgeScreen.IDLabel[2]->text(), QStringLiteral("sest3"));
    EXPECT_EQ(judgeScreen.Assess[0]->text(), QStringLiteral("+2"));
    EXPECT_EQ(judgeScreen.PauseTimer->text(), QStringLiteral("CONT"));
    expectWhole(callerScreen(), "caller");
    expectWhole(judgeScreen, "judge");
    Keep(callerScreen(), "panel-caller");
    Keep(judgeScreen, "panel-judge");
    EXPECT_TRUE(KeepDesktop("panel-desktop"));
}

TEST_F(PanelScreensTest, TheComponentMarksDialogShowsEveryControlWhole) {
    startPanel(1);
    initializeAndSendStartOrder();
    judge(0).ts.modal.expect("Program Component Marks", Answer<ProgramComponents>([this](ProgramComponents& d) {
                                 d.wholeRibbon(0, 7)->click();
                                 d.quarterRibbon(0, 3)->click();
                                 d.wholeRibbon(4, 10)->click();
                                 d.show();
                                 expectWhole(d, "components");
                                 Keep(d, "components");
                                 d.Command2->click();
                             }));
    judge(0).screen->Command1->click();
    EXPECT_TRUE(judge(0).ts.modal.allUsed());
}

// The caller's "Deductions" for a segment, with boxes ticked, looked at.
struct DeductionsCase {
    const char* segment;
    const char* shot;
    std::vector<int> ticks;
};

class DeductionsScreenTest : public PanelScreensTest, public ::testing::WithParamInterface<DeductionsCase> {};

TEST_P(DeductionsScreenTest, ShowsEveryControlWhole) {
    const DeductionsCase& c = GetParam();
    startPanel(0);
    initializeAndSendStartOrder();
    caller.state().CurrentSegmentCode = QString::fromLatin1(c.segment);
    caller.ts.modal.expect("Deductions", Answer<DeductionsDialog>([this, &c](DeductionsDialog& d) {
                               for (int box : c.ticks) d.DeductList[static_cast<std::size_t>(box)]->click();
                               d.show();
                               expectWhole(d, c.shot);
                               Keep(d, c.shot);
                               d.Command3->click();
                           }));
    callerScreen().DeductionsCommand->click();
    EXPECT_TRUE(caller.ts.modal.allUsed());
    EXPECT_NE(callerScreen().Text5->text(), QStringLiteral("-0.00"));
}

INSTANTIATE_TEST_SUITE_P(SinglesAndDance, DeductionsScreenTest,
                         ::testing::Values(DeductionsCase{"LFS", "deductions", {2, 12}},
                                           DeductionsCase{"DFD", "deductions-dance", {2, 12, 31}}),
                         [](const ::testing::TestParamInfo<DeductionsCase>& info) {
                             return std::string(info.param.segment);
                         });

}  // namespace

}  // namespace duv
