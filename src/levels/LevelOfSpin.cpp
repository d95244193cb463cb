/*
 * Rates a solo spin in its own top-level window. Entry, transition and position buttons build a
 * description in Text1, and five criteria boxes plus the event and program frames set how it is
 * rated. buildLayout creates every widget, connectHandlers wires them afterwards, and finishLoad
 * ends the loading. Each change reaches SpinLevel through recalculate, and SpinLevel calls
 * RateSpin with the checked event and program. Backward and Flying are refused with one shared
 * message when their tests fail. Choosing an event or program also rewrites the heading and, for
 * an event, the event-dependent captions.
 */
#include "levels/LevelOfSpin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "levels/DescriptionEditor.h"
#include "levels/LevelWidgets.h"
#include "model/SharedState.h"
#include "platform/Services.h"

namespace duv {

namespace {

// This is the one message shared by a refused Backward and a refused Flying.
const QString kInvalidEntry = QStringLiteral("Invalid entry");

}  // namespace

// With no parent and Qt::Window the form is its own window. WA_DeleteOnClose makes Qt delete it
// once it is closed.
LevelOfSpin::LevelOfSpin(SharedState& state, Services& services)
    : QWidget(nullptr, Qt::Window), DescriptionForm(state, *this), services_(services) {
    setWindowTitle(QStringLiteral("Level of Spin"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout();
    // connectHandlers reads the button and box pointers that buildLayout sets. If it ran first, it
    // would connect null pointers.
    connectHandlers();
    finishLoad();
}

void LevelOfSpin::buildLayout() {
    QVBoxLayout* root = beginLayout(QStringLiteral("Solo Spins for Singles Free Skating"));

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);

    QVBoxLayout* entry = beginButtonColumn(*buttons, Label4, QStringLiteral("ENTRY"));
    Command61 = MakeTokenButton(QStringLiteral("Flying"), this);
    Command27 = MakeTokenButton(QStringLiteral("Backward"), this);
    entry->addWidget(Command61);
    entry->addWidget(Command27);
    entry->addStretch();

    QVBoxLayout* transition = beginButtonColumn(*buttons, Label5, QStringLiteral("TRANSITION"));
    Command24 = MakeTokenButton(QStringLiteral("COF"), this);
    Command33 = MakeTokenButton(QStringLiteral("COE"), this);
    Command23 = MakeTokenButton(QStringLiteral("COD"), this);
    transition->addWidget(Command24);
    transition->addWidget(Command33);
    transition->addWidget(Command23);
    transition->addStretch();

    auto* position = new QGridLayout;
    Label1 = MakeLabel(QStringLiteral("POSITION"), 0, true, this);
    Label1->setAlignment(Qt::AlignCenter);
    position->addWidget(Label1, 0, 0, 1, 2);
    // Each position gets a plain button and a starred button whose caption adds " *". Their tokens
    // are assigned in connectHandlers.
    const struct {
        QPushButton** plain;
        QPushButton** star;
        const char* caption;
    } rows[] = {
        {&Command4, &Command8, "Upright"},   {&Command18, &Command9, "Layback"},
        {&Command5, &Command1, "Side Lean"}, {&Command7, &Command6, "Sit"},
        {&Command46, &Command22, "Camel"},
    };
    // Row 0 holds the POSITION heading, so the five positions take rows 1 to 5 and the footnote
    // goes in row 6.
    int row = 1;
    for (const auto& r : rows) {
        *r.plain = MakeTokenButton(QLatin1String(r.caption), this);
        *r.star = MakeTokenButton(QLatin1String(r.caption) + QStringLiteral(" *"), this);
        position->addWidget(*r.plain, row, 0);
        position->addWidget(*r.star, row, 1);
        ++row;
    }
    Label12 = MakeLabel(QStringLiteral("*  - Difficult variation of position."), 0, false, this);
    position->addWidget(Label12, row, 0, 1, 2);
    // The empty row under the footnote takes any spare height, so the buttons stay packed at the
    // top.
    position->setRowStretch(row + 1, 1);
    buttons->addLayout(position);

    auto* criteria = new QVBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Bielmann after layback"), this);
    Check2 = new QCheckBox(QStringLiteral("Speed increase in layback"), this);
    Check3 = new QCheckBox(QStringLiteral("Lands on takeoff foot"), this);
    Check4 = new QCheckBox(QStringLiteral("Difficult variation of air or landing position"), this);
    // The caption starts as the Singles version to match SRules' default. rulesChanged rewrites it
    // whenever the event changes.
    Check5 = new QCheckBox(BalancedRotationsCaption(SkatingEvent::Singles), this);
    Label9 = MakeLabel(QStringLiteral("*  - and positions for pair spin combination"), 0, false, this);
    // Shown only for Pairs.
    HideKeepingRoom(*Label9);
    // The casts give the list one element type, QWidget*, so check boxes and a label can share one
    // loop.
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2),
                       static_cast<QWidget*>(Check3), static_cast<QWidget*>(Check4),
                       static_cast<QWidget*>(Check5), static_cast<QWidget*>(Label9)}) {
        criteria->addWidget(w);
    }
    auto* rules = new QHBoxLayout;
    EventFrame = MakeRedFrame(QStringLiteral("EVENT"), this);
    SRules = new QRadioButton(QStringLiteral("Singles"), EventFrame);
    PRules = new QRadioButton(QStringLiteral("Pairs"), EventFrame);
    // Singles and LP are the starting rules, and SpinLevel reads them directly from these buttons.
    SRules->setChecked(true);
    auto* eventLayout = new QVBoxLayout(EventFrame);
    eventLayout->addWidget(SRules);
    eventLayout->addWidget(PRules);
    ProgramFrame = MakeRedFrame(QStringLiteral("PROGRAM"), this);
    SPRules = new QRadioButton(QStringLiteral("SP"), ProgramFrame);
    LPRules = new QRadioButton(QStringLiteral("LP"), ProgramFrame);
    LPRules->setChecked(true);
    auto* programLayout = new QVBoxLayout(ProgramFrame);
    programLayout->addWidget(SPRules);
    programLayout->addWidget(LPRules);
    rules->addWidget(EventFrame);
    rules->addWidget(ProgramFrame);
    rules->addStretch();
    criteria->addLayout(rules);
    criteria->addStretch();
    buttons->addLayout(criteria);

    auto* lower = new QHBoxLayout;
    root->addLayout(lower);
    lower->addWidget(makeReportBox(330, 200));
    auto* results = new QVBoxLayout;
    results->addLayout(makeEditButtons());
    addResultLines(*results, QStringLiteral("This Spin is Level X"), &Label6, QStringLiteral("This is a xxx spin"));
    ReserveWidthFor(*Label3, {kNotMeetRequirements});
    // Label6 is sized for every class line SpinClassLines lists, so a longer class name does not
    // resize the row.
    ReserveWidthFor(*Label6, SpinClassLines());
    results->addStretch();
    lower->addLayout(results, 1);

    addFootNote(*root);
}

// The tokens are short codes: Layback * adds "LB*", Side Lean adds "LS", and COE adds "coe".
// Backward and Flying are left out of the table because each must pass a test first.
void LevelOfSpin::connectHandlers() {
    const struct {
        QPushButton* button;
        const char* token;
    } tokens[] = {
        {Command24, "cof"}, {Command33, "coe"}, {Command23, "cod"}, {Command4, "U"},  {Command8, "U*"},
        {Command18, "LB"},  {Command9, "LB*"},  {Command5, "LS"},   {Command1, "LS*"}, {Command7, "S"},
        {Command6, "S*"},   {Command46, "C"},   {Command22, "C*"},
    };
    for (const auto& t : tokens) {
        const QString token = QLatin1String(t.token);
        connect(t.button, &QPushButton::clicked, this, [this, token] { tokenButton(token); });
    }
    connect(Command27, &QPushButton::clicked, this, [this] { backwardButton(); });
    connect(Command61, &QPushButton::clicked, this, [this] { flyingButton(); });
    watchCriteria({Check1, Check2, Check3, Check4, Check5});
    // The event buttons pass true so that the event-dependent captions are refreshed. The program
    // buttons only retitle the form and rate again.
    OnSelected(SRules, this, [this] { rulesChanged(true); });
    OnSelected(PRules, this, [this] { rulesChanged(true); });
    OnSelected(SPRules, this, [this] { rulesChanged(false); });
    OnSelected(LPRules, this, [this] { rulesChanged(false); });
}

void LevelOfSpin::recalculate() { SpinLevel(Text1->text()); }

// "back" is added as an ordinary token, but only when SpinBackwardAllowed accepts the current
// text. Otherwise the text stays unchanged and a message is shown.
void LevelOfSpin::backwardButton() {
    if (!SpinBackwardAllowed(Text1->text())) {
        services_.dialogs.message(kInvalidEntry);
        return;
    }
    tokenButton(QStringLiteral("back"));
}

// "fly" goes through prefixButton. When that call returns false, the message is shown.
void LevelOfSpin::flyingButton() {
    if (!prefixButton(QStringLiteral("fly"))) services_.dialogs.message(kInvalidEntry);
}

// After the base reset, the class line returns to its opening text.
void LevelOfSpin::resetResultLines() {
    DescriptionForm::resetResultLines();
    Label6->setText(QStringLiteral("This is a xxx spin"));
}

// For example, Pairs with SP gives the heading SpinHeading(Pairs, ShortProgram), the Pairs caption
// for Check5 and a visible Label9. Choosing SP or LP alone leaves Check5 and Label9 as they were.
// The spin is always rated again, because the rules passed to RateSpin have changed.
void LevelOfSpin::rulesChanged(bool eventChanged) {
    const SkatingEvent event = SRules->isChecked() ? SkatingEvent::Singles : SkatingEvent::Pairs;
    const ProgramRules program = SPRules->isChecked() ? ProgramRules::ShortProgram : ProgramRules::LongProgram;
    Label10->setText(SpinHeading(event, program));
    if (eventChanged) {
        Check5->setText(BalancedRotationsCaption(event));
        Label9->setVisible(event == SkatingEvent::Pairs);
    }
    recalculate();
}

// All five boxes and both rule choices are read fresh on each call, so the rating always matches
// the controls as they stand.
void LevelOfSpin::SpinLevel(const QString& description) {
    SpinChecks checks;
    checks.bielmannAfterLayback = Check1->isChecked();
    checks.speedIncreaseInLayback = Check2->isChecked();
    checks.landsOnTakeoffFoot = Check3->isChecked();
    checks.difficultAirOrLanding = Check4->isChecked();
    checks.balancedRotations = Check5->isChecked();
    const SkatingEvent event = SRules->isChecked() ? SkatingEvent::Singles : SkatingEvent::Pairs;
    const ProgramRules program = SPRules->isChecked() ? ProgramRules::ShortProgram : ProgramRules::LongProgram;

    const SpinRating r = RateSpin(description, checks, event, program);
    // The function stops if showReport returns false or the rating wrote no result. In that case
    // the level and class lines keep their earlier texts.
    if (!showReport(r) || !r.resultWritten) return;
    showLevelLines(r.lines);
    Label6->setText(r.classLine);
}

}  // namespace duv
