/*
 * Builds the modal grade picker and converts between grade texts and numbers. The constructor lays
 * seven SSRibbon buttons inside a red-bordered frame, using one table to fill both the named
 * members and GradeButtons. Each button's click goes to pick(), which writes GoeText and GoeColour
 * into the shared state and then accepts. Because reject() is overridden to do nothing, pick() is
 * the only way to accept. PickGoe chains construction, placement and the runner, while GoeFromText
 * and GoeLabelAndColour map a grade box's text to its number and back, the latter also setting
 * GoeColour.
 */
#include "stations/Evaluate.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QScreen>

#include "model/Numbers.h"
#include "model/SharedState.h"
#include "platform/ModalRunner.h"
#include "platform/SSRibbon.h"
#include "platform/TabOrder.h"
#include "platform/WindowPlacement.h"

namespace duv {

namespace {

// One table row per button: a pointer-to-member naming the Evaluate field that receives the
// button, its face text and its colour.
struct GradeButton {
    SSRibbon* Evaluate::*member;
    const char* text;
    Long colour;
};

// Left to right.
constexpr std::array<GradeButton, 7> kButtons = {{
    {&Evaluate::SSRibbon140, "-3", LightYellow},
    {&Evaluate::SSRibbon144, "-2", LightYellow},
    {&Evaluate::SSRibbon143, "-1", LightYellow},
    {&Evaluate::SSRibbon142, "00", LightGreen},
    {&Evaluate::SSRibbon141, "+1", LightCyan},
    {&Evaluate::SSRibbon139, "+2", LightCyan},
    {&Evaluate::SSRibbon145, "+3", LightCyan},
}};

// Also used for the content margins, so the buttons clear the frame's line.
constexpr int FrameWidth = 8;
const QSize FaceSize(56, 40);

}  // namespace

Evaluate::Evaluate(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("Evaluate"));
    // No control box: left only through a grade button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Plain);
    Frame1->setLineWidth(FrameWidth);
    QPalette red = Frame1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Frame1->setPalette(red);
    outer->addWidget(Frame1);

    auto* row = new QHBoxLayout(Frame1);
    // Each margin is 8 + 4 = 12 pixels, which keeps the buttons 4 pixels inside the red line.
    row->setContentsMargins(FrameWidth + 4, FrameWidth + 4, FrameWidth + 4, FrameWidth + 4);
    row->setSpacing(4);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const GradeButton& b = kButtons[i];
        auto* button = new SSRibbon(Frame1);
        const QString text = QString::fromLatin1(b.text);
        button->setFace(text, Qt::black, ToQColor(b.colour), FaceSize);
        row->addWidget(button);
        // Stores the button through the pointer-to-member; for i = 0 this sets SSRibbon140, and
        // GradeButtons[0] gets the same button.
        this->*(b.member) = button;
        GradeButtons[i] = button;
        const Long colour = b.colour;
        // The text and colour are captured by value, so each button reports its own pair; the int
        // that Click carries is ignored.
        connect(button, &SSRibbon::Click, this, [this, text, colour](int) { pick(text, colour); });
    }
    adjustSize();
    TabOrderFollowsLayout(*this);
}

// The state is written before accept(), so a caller reading GoeText after the run sees the picked
// grade.
void Evaluate::pick(const QString& text, Long colour) {
    state_.GoeText = text;
    state_.GoeColour = colour;
    accept();
}

void Evaluate::reject() {
    // Cannot be cancelled: a grade must be picked.
}

void Evaluate::placeOnScreen() {
    // Measures again so that PlaceOnScreen works from the dialog's current size.
    adjustSize();
    PlaceOnScreen(*this, 0.5, 0.6);
}

bool PickGoe(SharedState& state, ModalRunner& modal, QWidget* parent) {
    Evaluate dialog(state, parent);
    dialog.placeOnScreen();
    // Only pick() accepts, so Accepted means GoeText and GoeColour were just set.
    return modal.run(dialog) == QDialog::Accepted;
}

Single GoeFromText(const QString& text) {
    if (text == QLatin1String("failed")) return -100;
    // ValSingle gives an empty optional for text with no number, and value_or turns that into
    // grade 0.
    return ValSingle(text).value_or(0);
}

QString GoeLabelAndColour(SharedState& state, Single grade) {
    struct Label {
        Single grade;
        const char* text;
        Long colour;
    };
    static constexpr Label kLabels[] = {
        {-100, "failed", LightRed}, {-3, "-3", LightYellow}, {-2, "-2", LightYellow},
        {-1, "-1", LightYellow},    {0, "0", LightGreen},    {1, "+1", LightCyan},
        {2, "+2", LightCyan},       {3, "+3", LightCyan},
    };
    // Linear search with exact comparison. Grade 2 matches {2, "+2", LightCyan}, sets GoeColour to
    // light cyan and returns "+2"; grade 2.5 matches no row and falls through to the empty result.
    for (const Label& l : kLabels) {
        if (grade == l.grade) {
            state.GoeColour = l.colour;
            return QString::fromLatin1(l.text);
        }
    }
    return QString();
}

// Forwards unchanged, so calling it also writes GoeColour.
QString GoeLabel(SharedState& state, Single grade) { return GoeLabelAndColour(state, grade); }

}  // namespace duv
