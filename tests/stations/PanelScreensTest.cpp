// What a person sees of the panel: a judge station that follows a caller, the
// component marks dialog and the deductions dialogs, each checked for
// controls whose text does not fit or that stand outside their frame.
//
// With DUV_SCREENSHOT_DIR set the screens are also saved there as PNG files
// (run under a display server with QT_QPA_PLATFORM=xcb to see them as they
// appear on a desktop).

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>

#include <vector>

#include "stations/DeductMisc.h"
#include "stations/ProgramComponents.h"
#include "PanelFixture.h"

namespace duv {

namespace {

QString Describe(const QWidget& w, const QString& text) {
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return name + QStringLiteral(" \"") + text + QStringLiteral("\"");
}

// The text a control shows, and the room it has for it.
struct Shown {
    QString text;
    QSize room;
};

std::optional<Shown> ShownText(const QWidget& w) {
    if (const auto* box = qobject_cast<const QCheckBox*>(&w)) {
        if (box->text().isEmpty()) return std::nullopt;
        // The indicator and its gap take their part of the width.
        const int indicator = box->sizeHint().width() - box->fontMetrics().size(0, box->text()).width();
        return Shown{box->text(), QSize(box->width() - indicator, box->height())};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return Shown{button->text(), button->rect().adjusted(2, 2, -2, -2).size()};
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText) return std::nullopt;
        return Shown{label->text(), label->contentsRect().size()};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        if (qobject_cast<const QComboBox*>(edit->parentWidget())) return std::nullopt;  // the combo's own box
        return Shown{edit->text(), edit->rect().adjusted(3, 1, -3, -1).size()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&w))
        return Shown{combo->currentText(), QSize(combo->width() - 24, combo->height() - 2)};
    if (const auto* group = qobject_cast<const QGroupBox*>(&w))
        return Shown{group->title(), QSize(group->width() - 8, group->height())};
    return std::nullopt;
}

// The visible controls of `top` whose text is cut, or that are cut by the
// edge of the widget that holds them.
QStringList ClippedControls(const QWidget& top) {
    QStringList clipped;
    for (const QWidget* w : top.findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(&top)) continue;
        const std::optional<Shown> shown = ShownText(*w);
        if (!shown) continue;
        const QWidget* parent = w->parentWidget();
        if (parent && !parent->rect().contains(w->geometry()))
            clipped << Describe(*w, shown->text) + QStringLiteral(" stands outside its frame");
        QString text = shown->text;
        text.remove(QLatin1Char('&'));
        if (text.isEmpty()) continue;
        const QSize need = w->fontMetrics().size(0, text);
        if (need.width() > shown->room.width() || need.height() > shown->room.height())
            clipped << Describe(*w, shown->text) + QStringLiteral(" needs %1x%2, has %3x%4")
                                                       .arg(need.width())
                                                       .arg(need.height())
                                                       .arg(shown->room.width())
                                                       .arg(shown->room.height());
    }
    return clipped;
}

// Saves the widget as DUV_SCREENSHOT_DIR/<name>.png when that is set.
void Keep(QWidget& w, const char* name) {
    const QString dir = qEnvironmentVariable("DUV_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
}

// Saves the whole desktop the same way.
void KeepDesktop(const char* name) {
    const QString dir = qEnvironmentVariable("DUV_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QApplication::processEvents();
    const QPixmap desktop = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(desktop.save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
}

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
    KeepDesktop("panel-desktop");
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
