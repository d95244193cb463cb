/*
 * Builds the step-sequence level form: five option frames, one check box for hold and position
 * changes, the level lines and a red event frame, with no program choice. Every feature control is
 * wired to StepLevel, which reads the controls through features() and passes RateStep's result to
 * showLevelLines. Choosing an event retitles Label6 through StepTitle, turns the check box on or
 * off for Pairs and recomputes the level.
 */
#include "levels/LevelOfStep.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "levels/LevelWidgets.h"
#include "model/SharedState.h"

namespace duv {

LevelOfStep::LevelOfStep(SharedState& state, QWidget* parent)
    : LevelFeatureForm(QStringLiteral("Level of Step"), parent) {
    buildLayout();
    // The shared undo count is set to zero while the form is built, before finishLoad runs.
    state.UndoCount = 0;
    finishLoad();
}

void LevelOfStep::buildLayout() {
    QHBoxLayout* groups = nullptr;
    QVBoxLayout* root = beginLayout(QStringLiteral("Step Sequence for Singles"), groups);
    DifficultyFrame = MakeOptionFrame(QStringLiteral("DIFFICULTY"),
                                      {{&Option1, "Basic"}, {&Option2, "Variety"}, {&Option3, "Complex"}}, this);
    // Changes of direction has four buttons; Option4a and Option4b share one number position, and
    // Option5 and Option6 follow.
    DirectionFrame = MakeOptionFrame(
        QStringLiteral("CHANGES OF DIRECTION"),
        {{&Option4a, "1 or less"}, {&Option4b, "2"}, {&Option5, "3"}, {&Option6, "4 or more"}}, this);
    SpeedFrame = MakeOptionFrame(QStringLiteral("CHANGE OF SPEED"),
                                 {{&Option7, "None"}, {&Option8, "Some"}, {&Option9, "Quick"}}, this);
    UpperBodyFrame = MakeOptionFrame(QStringLiteral("UPPER BODY USE"),
                                     {{&Option10, "None / Little"}, {&Option11, "Modest"}, {&Option12, "Full"}},
                                     this);
    TurnsFrame = MakeOptionFrame(QStringLiteral("TURNS TO STEPS"),
                                 {{&Option13, "None / Slow"}, {&Option14, "Quick"}}, this);
    // The first button of each frame is checked, so the defaults are the lowest features: basic
    // difficulty, 1 or fewer direction changes, no speed change, little upper body use and no
    // quick turns.
    for (QRadioButton* o : {Option1, Option4a, Option7, Option10, Option13}) o->setChecked(true);
    for (QGroupBox* g : {DifficultyFrame, DirectionFrame, SpeedFrame, UpperBodyFrame, TurnsFrame}) {
        groups->addWidget(g);
    }
    Check1 = new QCheckBox(QStringLiteral("Changes of Hold and Position"), this);
    // Hold and position changes apply only under Pairs, so the box starts disabled for the default
    // Singles event.
    Check1->setEnabled(false);
    // The check box is placed top-aligned at the end of the option row, beside the frames rather
    // than in its own column.
    groups->addWidget(Check1, 0, Qt::AlignTop);

    addLevelLines(*root, QStringLiteral("This Step Sequence is Level 1"),
                  QStringLiteral("0 Level 2 criteria met.  3 Required."),
                  QStringLiteral("0 Level 3 criteria met.  4 Required."));

    EventFrame = MakeOptionFrame(QStringLiteral("EVENT"), {{&SRules, "Singles"}, {&PRules, "Pairs"}}, this, true);
    SRules->setChecked(true);
    addRulesRow(*root, {EventFrame});

    // Connected after the design state is set: loading computes nothing.
    onEveryChange({Option1, Option2, Option3, Option4a, Option4b, Option5, Option6, Option7, Option8, Option9,
                   Option10, Option11, Option12, Option13, Option14},
                  {Check1}, [this] { StepLevel(); });
    OnSelected(SRules, this, [this] { eventSwitch(); });
    OnSelected(PRules, this, [this] { eventSwitch(); });
}

StepFeatures LevelOfStep::features() const {
    StepFeatures f;
    f.difficulty = Option3->isChecked() ? 2 : Option2->isChecked() ? 1 : 0;
    // Option4a maps to 1, since "1 or less" counts as 1. Option5 maps to 3, and with none checked
    // the value falls back to 1.
    f.directionChanges = Option6->isChecked() ? 4 : Option5->isChecked() ? 3 : Option4b->isChecked() ? 2 : 1;
    f.speedChange = Option9->isChecked() ? 2 : Option8->isChecked() ? 1 : 0;
    f.upperBody = Option12->isChecked() ? 2 : Option11->isChecked() ? 1 : 0;
    f.quickTurns = Option14->isChecked();
    f.holdAndPositionChanges = Check1->isChecked();
    f.event = SRules->isChecked() ? SkatingEvent::Singles : SkatingEvent::Pairs;
    return f;
}

void LevelOfStep::StepLevel() {
    showLevelLines(RateStep(features()));
}

// The event is read straight from SRules; the title needs nothing else from features().
void LevelOfStep::eventSwitch() {
    const SkatingEvent event = SRules->isChecked() ? SkatingEvent::Singles : SkatingEvent::Pairs;
    Label6->setText(StepTitle(event));
    // The box is unticked on every switch, so a tick made under Pairs cannot count once Singles
    // disables it.
    Check1->setChecked(false);
    Check1->setEnabled(event == SkatingEvent::Pairs);
    StepLevel();
}

}  // namespace duv
