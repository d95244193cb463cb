// The start form's controls and their placement: the station and merge
// buttons on the left, the level calculators in the middle, the about box and
// the point-model, content, event and exit buttons on the right.

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

#include "startform/HelloForm.h"

#include "ui/AppContext.h"

namespace duv {

namespace {

// Small enough that the event builder finds room beside the form on a
// 1280 x 1024 or 1600 x 1000 desktop.
constexpr int kButtonHeight = 25;
constexpr int kSpacing = 4;
constexpr int kLeftWidth = 250;
constexpr int kMiddleWidth = 125;
constexpr int kRightWidth = 235;
constexpr int kAboutHeight = 120;  // the about box: the required-elements note fits

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedHeight(kButtonHeight);
    b->setAutoDefault(false);
    return b;
}

QLabel* MakeHeading(QWidget* parent, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return l;
}

}  // namespace

void HelloForm::buildControls() {
    setWindowTitle(QStringLiteral("DUV Scoring Tool"));
    // A title bar with a minimise button only: no close box, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);

    // Left part.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Command1 = MakeButton(this, QStringLiteral("Judge an Event"), "Command1");
    Command17 = MakeButton(this, QStringLiteral("Game an Event"), "Command17");
    CallerFlag = new QCheckBox(QStringLiteral("I Am Caller"), this);
    CallerFlag->setObjectName(QStringLiteral("CallerFlag"));
    Command32 = MakeButton(this, QStringLiteral("Manual Accounting"), "Command32");
    AutomatedLabel = MakeHeading(this, QStringLiteral("Automated"));
    Command30 = MakeButton(this, QStringLiteral("First Judge"), "Command30");
    Command29 = MakeButton(this, QStringLiteral("Add Judge"), "Command29");
    Command31 = MakeButton(this, QStringLiteral("Add Caller"), "Command31");
    Command2 = MakeButton(this, QStringLiteral("Save Protocol"), "Command2");
    RulesNote = new QLabel(
        QStringLiteral("NOTE:  For Intermediate and below, modified scoring rules are used."), this);
    RulesNote->setTextFormat(Qt::PlainText);
    RulesNote->setWordWrap(true);
    RulesNote->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette notePalette = RulesNote->palette();
    notePalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    RulesNote->setPalette(notePalette);

    auto* left = new QVBoxLayout;
    auto* choices = new QHBoxLayout;
    choices->addWidget(Combo1, 1);
    choices->addWidget(Combo2, 1);
    left->addLayout(choices);
    auto* stations = new QHBoxLayout;
    stations->addWidget(Command1, 1);
    stations->addWidget(Command17, 1);
    left->addLayout(stations);
    left->addWidget(CallerFlag, 0, Qt::AlignHCenter);
    left->addWidget(Command32);
    left->addSpacing(10);
    left->addWidget(AutomatedLabel);
    for (QPushButton* b : {Command30, Command29, Command31, Command2}) left->addWidget(b);
    left->addStretch(1);
    left->addWidget(RulesNote);

    // Middle part.
    CalculatorLabel = MakeHeading(this, QStringLiteral("Level Calculator"));
    CalcSpins = MakeButton(this, QStringLiteral("Spins"), "CalcSpins");
    CalcStepSeq = MakeButton(this, QStringLiteral("Step Seq."), "CalcStepSeq");
    CalcSpiralSeq = MakeButton(this, QStringLiteral("Spiral Seq."), "CalcSpiralSeq");
    CalcPairLifts = MakeButton(this, QStringLiteral("Pair Lifts"), "CalcPairLifts");
    CalcPairSpins = MakeButton(this, QStringLiteral("Pair Spins"), "CalcPairSpins");
    CalcDeathSpirals = MakeButton(this, QStringLiteral("Death Spirals"), "CalcDeathSpirals");
    CalcDanceLifts = MakeButton(this, QStringLiteral("Dance Lifts"), "CalcDanceLifts");
    CalcDanceSpins = MakeButton(this, QStringLiteral("Dance Spins"), "CalcDanceSpins");
    CalcTwizzles = MakeButton(this, QStringLiteral("Twizzles"), "CalcTwizzles");
    CalcDanceSteps = MakeButton(this, QStringLiteral("Dance Step Seq."), "CalcDanceSteps");

    auto* middle = new QVBoxLayout;
    middle->addWidget(CalculatorLabel);
    for (QPushButton* b : {CalcSpins, CalcStepSeq, CalcSpiralSeq, CalcPairLifts, CalcPairSpins,
                           CalcDeathSpirals, CalcDanceLifts, CalcDanceSpins, CalcTwizzles,
                           CalcDanceSteps})
        middle->addWidget(b);
    middle->addStretch(1);

    // Right part.
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAcceptRichText(false);
    Text1->setLineWrapMode(QTextEdit::WidgetWidth);
    Text1->setFixedHeight(kAboutHeight);
    Text1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, QColor(192, 192, 192));
    textPalette.setColor(QPalette::Text, QColor(0, 0, 0));
    Text1->setPalette(textPalette);
    Command23 = MakeButton(this, QStringLiteral("Edit DUV Point Model"), "Command23");
    Command24 = MakeButton(this, QStringLiteral("Edit ISU Point Model"), "Command24");
    Command21 = MakeButton(this, QStringLiteral("Content Grid"), "Command21");
    Command28 = MakeButton(this, QStringLiteral("Save DUV Point Model"), "Command28");
    Command27 = MakeButton(this, QStringLiteral("Save ISU Point Model"), "Command27");
    Command22 = MakeButton(this, QStringLiteral("Print Content"), "Command22");
    Command26 = MakeButton(this, QStringLiteral("Build Event"), "Command26");
    Command25 = MakeButton(this, QStringLiteral("Event  Analysis"), "Command25");
    Command10 = MakeButton(this, QStringLiteral("EXIT"), "Command10");

    auto* right = new QVBoxLayout;
    right->addWidget(Text1);
    for (QPushButton* b : {Command23, Command24, Command21, Command28, Command27, Command22,
                           Command26, Command25, Command10})
        right->addWidget(b);

    // The three parts side by side.
    auto* leftBox = new QWidget(this);
    leftBox->setLayout(left);
    leftBox->setFixedWidth(kLeftWidth);
    auto* middleBox = new QWidget(this);
    middleBox->setLayout(middle);
    middleBox->setFixedWidth(kMiddleWidth);
    auto* rightBox = new QWidget(this);
    rightBox->setLayout(right);
    rightBox->setFixedWidth(kRightWidth);
    for (QVBoxLayout* column : {left, middle, right}) {
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(kSpacing);
    }

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(12, 12, 12, 12);
    columns->setSpacing(12);
    columns->addWidget(leftBox);
    columns->addWidget(middleBox);
    columns->addWidget(rightBox);
    columns->setSizeConstraint(QLayout::SetFixedSize);
}

void HelloForm::disableLaterButtons() {
    // A button whose screen the program has not installed is disabled rather
    // than opening nothing.
    Command32->setEnabled(static_cast<bool>(ctx_.showAccounting));
    Command25->setEnabled(static_cast<bool>(ctx_.showResults));
    Command26->setEnabled(static_cast<bool>(ctx_.showBuildEvent));
    Command1->setEnabled(static_cast<bool>(ctx_.showStation));
    Command17->setEnabled(static_cast<bool>(ctx_.showStation));
}

}  // namespace duv
