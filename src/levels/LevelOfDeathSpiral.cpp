/*
 * Rates a death spiral from five two-choice option groups and one check box, on the shared
 * LevelFeatureForm layout. features() reads the controls, RateDeathSpiral turns them into the
 * three level lines, and showLevelLines writes those lines. Any option or box change calls
 * DeathSpLevel. Choosing SP or LP goes through programSwitch, which retitles the heading, unticks
 * the man's-variation box and enables it only for LP, then rates again. Handlers are connected
 * only after the defaults are set, so building the form triggers no rating.
 */
#include "levels/LevelOfDeathSpiral.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "levels/LevelWidgets.h"

namespace duv {

// finishLoad must follow buildLayout, because it sets the Tab order from the layout and sizes the
// form to fit what buildLayout added.
LevelOfDeathSpiral::LevelOfDeathSpiral(QWidget* parent)
    : LevelFeatureForm(QStringLiteral("Level of Death Spirals"), parent) {
    buildLayout();
    finishLoad();
}

void LevelOfDeathSpiral::buildLayout() {
    QHBoxLayout* groups = nullptr;
    QVBoxLayout* root = beginLayout(QStringLiteral("Death Spirals (Free Skating)"), groups);
    // The options are numbered 1, 3, 4, 6 and so on. features() reads only each group's second
    // option, so the first option always means the feature is absent.
    EntryFrame = MakeOptionFrame(QStringLiteral("ENTRY"), {{&Option1, "Basic"}, {&Option3, "Difficult"}}, this);
    ExitFrame = MakeOptionFrame(QStringLiteral("EXIT"), {{&Option4, "Basic"}, {&Option6, "Difficult"}}, this);
    HandholdFrame =
        MakeOptionFrame(QStringLiteral("HANDHOLD"), {{&Option7, "Basic"}, {&Option9, "Difficult"}}, this);
    PositionFrame = MakeOptionFrame(QStringLiteral("CHG. OF POS."), {{&Option10, "None"}, {&Option12, "1"}}, this);
    DirectionFrame = MakeOptionFrame(QStringLiteral("DIRECTION"), {{&Option13, "One"}, {&Option15, "Both"}}, this);
    // Every group starts on its first option, so no feature is present. This matches the first
    // texts "Level 1" and "0 ... criteria met".
    for (QRadioButton* o : {Option1, Option4, Option7, Option10, Option13}) o->setChecked(true);
    for (QGroupBox* g : {EntryFrame, ExitFrame, HandholdFrame, PositionFrame, DirectionFrame}) {
        groups->addWidget(g);
    }
    Check1 = new QCheckBox(QStringLiteral("Difficult Variation of Man's Position"), this);
    groups->addWidget(Check1, 0, Qt::AlignTop);

    addLevelLines(*root, QStringLiteral("This Death Spiral is Level 1"),
                  QStringLiteral("0 Level 2 criteria met.  1 Required."),
                  QStringLiteral("0 Level 3 criteria met.  3 Required."));

    ProgramFrame = MakeOptionFrame(QStringLiteral("PROGRAM"), {{&SPRules, "SP"}, {&LPRules, "LP"}}, this, true);
    // Long program is the starting rule, which leaves Check1 enabled when the form opens.
    LPRules->setChecked(true);
    addRulesRow(*root, {ProgramFrame});

    // Connected after the design state is set: loading computes nothing.
    onEveryChange({Option1, Option3, Option4, Option6, Option7, Option9, Option10, Option12, Option13, Option15},
                  {Check1}, [this] { DeathSpLevel(); });
    // SP and LP both lead to programSwitch, so either choice retitles the form and rates it again.
    OnSelected(SPRules, this, [this] { programSwitch(); });
    OnSelected(LPRules, this, [this] { programSwitch(); });
}

// For example, Difficult entry plus Both directions gives difficultEntry and bothDirections true
// and every other flag false.
DeathSpiralFeatures LevelOfDeathSpiral::features() const {
    DeathSpiralFeatures f;
    f.difficultEntry = Option3->isChecked();
    f.difficultExit = Option6->isChecked();
    f.difficultHandhold = Option9->isChecked();
    f.changeOfPosition = Option12->isChecked();
    f.bothDirections = Option15->isChecked();
    f.manVariation = Check1->isChecked();
    f.program = SPRules->isChecked() ? ProgramRules::ShortProgram : ProgramRules::LongProgram;
    return f;
}

void LevelOfDeathSpiral::DeathSpLevel() {
    showLevelLines(RateDeathSpiral(features()));
}

// Check1 is unticked before it can be disabled, so a tick made under LP never reaches a short
// program rating. If the box was ticked, unticking it fires its own handler and DeathSpLevel runs
// twice. Both runs read the same controls.
void LevelOfDeathSpiral::programSwitch() {
    const ProgramRules program = SPRules->isChecked() ? ProgramRules::ShortProgram : ProgramRules::LongProgram;
    Label6->setText(DeathSpiralTitle(program));
    Check1->setChecked(false);
    Check1->setEnabled(program == ProgramRules::LongProgram);
    DeathSpLevel();
}

}  // namespace duv
