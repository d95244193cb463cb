/*
 * Builds the spiral-sequence level form: five option frames of features, three check boxes, the
 * level lines, a pairs-only note and red event and program rules frames. Every feature control is
 * wired to SpiralLevel, which reads the controls through features() and passes RateSpiral's result
 * to showLevelLines. Choosing an event or a program retitles Label6 through SpiralTitle and
 * recomputes the level. Choosing an event also resets the controls that depend on Pairs.
 */
#include "levels/LevelOfSpiral.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include "levels/LevelWidgets.h"
#include "model/SharedState.h"

namespace duv {

LevelOfSpiral::LevelOfSpiral(SharedState& state, QWidget* parent)
    : LevelFeatureForm(QStringLiteral("Level of Spiral"), parent) {
    buildLayout();
    // The shared undo count is set to zero while the form is built, before finishLoad runs.
    state.UndoCount = 0;
    finishLoad();
}

void LevelOfSpiral::buildLayout() {
    QHBoxLayout* groups = nullptr;
    // beginLayout sets groups through its reference parameter, and the option frames and check
    // boxes are placed in that row.
    QVBoxLayout* root = beginLayout(QStringLiteral("Spiral Sequence for Singles Free Skating"), groups);
    PositionsFrame = MakeOptionFrame(QStringLiteral("POSITIONS"),
                                     {{&Option1, "1"}, {&Option2, "2"}, {&Option3, "3 or more"}}, this);
    VariationFrame = MakeOptionFrame(QStringLiteral("DIFFICULT VARIATION"),
                                     {{&Option4, "None"}, {&Option5, "1"}, {&Option6, "2 or more"}}, this);
    DirectionFrame = MakeOptionFrame(QStringLiteral("DIRECTION"),
                                     {{&Option7, "One only"}, {&Option8, "Forwards and Backwards"}}, this);
    EdgesFrame = MakeOptionFrame(QStringLiteral("EDGES"),
                                 {{&Option10, "One only"}, {&Option11, "Inside and Outside"}}, this);
    BalanceFrame = MakeOptionFrame(QStringLiteral("BALANCE OF PARTNERS"),
                                   {{&Option12, "None"}, {&Option13, "Some"}, {&Option14, "Complete"}}, this);
    // These are the first button of each frame, so the defaults are the lowest features: 1
    // position, no variation, one direction, one edge and no balance.
    for (QRadioButton* o : {Option1, Option4, Option7, Option10, Option12}) o->setChecked(true);
    // Partner balance starts disabled because Singles is the default event; eventSwitch enables it
    // only for Pairs.
    BalanceFrame->setEnabled(false);
    for (QGroupBox* g : {PositionsFrame, VariationFrame, DirectionFrame, EdgesFrame, BalanceFrame}) {
        groups->addWidget(g);
    }
    auto* checks = new QVBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Unsupported change of edge"), this);
    Check2 = new QCheckBox(QStringLiteral("Unsupported position"), this);
    Check3 = new QCheckBox(QStringLiteral("Full split position"), this);
    checks->addWidget(Check1);
    checks->addWidget(Check2);
    checks->addWidget(Check3);
    checks->addStretch();
    groups->addLayout(checks);

    // These are the starting captions for the default choices, shown until a handler first writes
    // the lines.
    addLevelLines(*root, QStringLiteral("This Spiral Sequence is Level 1"),
                  QStringLiteral("0 Level 2 criteria met.  3 Required."),
                  QStringLiteral("0 Level 3 criteria met.  5 Required."));
    Label3 = MakeLabel(QStringLiteral("BOTH partners must execute the difficulty factors."), 0, true, this);
    // Shown only for Pairs.
    HideKeepingRoom(*Label3);
    Label3->setAlignment(Qt::AlignCenter);
    root->addWidget(Label3);

    // The trailing true makes both rules frames with red captions through MakeRedFrame.
    EventFrame = MakeOptionFrame(QStringLiteral("EVENT"), {{&SRules, "Singles"}, {&PRules, "Pairs"}}, this, true);
    ProgramFrame = MakeOptionFrame(QStringLiteral("PROGRAM"), {{&SPRules, "SP"}, {&LPRules, "LP"}}, this, true);
    // Singles and LP are checked before the handlers are connected, so neither eventSwitch nor
    // programSwitch runs while the form is built.
    SRules->setChecked(true);
    LPRules->setChecked(true);
    addRulesRow(*root, {EventFrame, ProgramFrame});

    // Connected after the design state is set: loading computes nothing.
    onEveryChange({Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option10, Option11,
                   Option12, Option13, Option14},
                  {Check1, Check2, Check3}, [this] { SpiralLevel(); });
    OnSelected(SRules, this, [this] { eventSwitch(); });
    OnSelected(PRules, this, [this] { eventSwitch(); });
    OnSelected(SPRules, this, [this] { programSwitch(); });
    OnSelected(LPRules, this, [this] { programSwitch(); });
}

SpiralFeatures LevelOfSpiral::features() const {
    SpiralFeatures f;
    // Each chain tests the highest choice first and falls back to the lowest. With Option2
    // checked, positions is 2; with none checked, it is 1.
    f.positions = Option3->isChecked() ? 3 : Option2->isChecked() ? 2 : 1;
    f.difficultVariations = Option6->isChecked() ? 2 : Option5->isChecked() ? 1 : 0;
    f.forwardsAndBackwards = Option8->isChecked();
    f.insideAndOutside = Option11->isChecked();
    f.partnerBalance = Option14->isChecked() ? 2 : Option13->isChecked() ? 1 : 0;
    f.unsupportedChangeOfEdge = Check1->isChecked();
    f.unsupportedPosition = Check2->isChecked();
    f.fullSplitPosition = Check3->isChecked();
    f.event = SRules->isChecked() ? SkatingEvent::Singles : SkatingEvent::Pairs;
    f.program = SPRules->isChecked() ? ProgramRules::ShortProgram : ProgramRules::LongProgram;
    return f;
}

void LevelOfSpiral::SpiralLevel() {
    showLevelLines(RateSpiral(features()));
}

// Runs when either event button becomes the selected one, so it must leave the controls right for
// both Singles and Pairs.
void LevelOfSpiral::eventSwitch() {
    const bool pairs = PRules->isChecked();
    const SpiralFeatures f = features();
    Label6->setText(SpiralTitle(f.event, f.program));
    // Full split is unticked before it is disabled, so a tick left from Singles cannot count while
    // the box is greyed out under Pairs.
    Check3->setChecked(false);
    Check3->setEnabled(!pairs);
    Label3->setVisible(pairs);
    BalanceFrame->setEnabled(pairs);
    // Balance returns to "None" on every switch, so a balance picked under Pairs is not carried
    // into Singles, where its frame is disabled.
    Option12->setChecked(true);
    // Called directly so the level lines follow the new event even if none of the resets above
    // changed a control.
    SpiralLevel();
}

// Only the title depends on the program here; features() reads the program from SPRules when the
// level is recomputed.
void LevelOfSpiral::programSwitch() {
    const SpiralFeatures f = features();
    Label6->setText(SpiralTitle(f.event, f.program));
    SpiralLevel();
}

}  // namespace duv
