/*
 * Rates a pair lift from five option groups and two check boxes. Four groups offer three grades,
 * and the one-hand-holds group offers five. features() turns each group's checked option into a
 * grade from 0 to 2 or into a OneHandHolds value. RatePairLift rates those features, and LiftLevel
 * shows the result through showLevelLines. Every option and box is wired to LiftLevel after the
 * defaults are set. This form places the note under the level lines and has no rules row.
 */
#include "levels/LevelOfPairLift.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "levels/LevelWidgets.h"

namespace duv {

LevelOfPairLift::LevelOfPairLift(QWidget* parent) : LevelFeatureForm(QStringLiteral("Level of Pair Lifts"), parent) {
    buildLayout();
    finishLoad();
}

void LevelOfPairLift::buildLayout() {
    QHBoxLayout* groups = nullptr;
    QVBoxLayout* root = beginLayout(QStringLiteral("Pair Lifts"), groups);
    // The options are picked out by pointer, not by number. The one-hand group holds Option10 to
    // Option12 plus Option16 and Option17, and landing holds Option13 to Option15.
    TakeoffFrame = MakeOptionFrame(QStringLiteral("TAKEOFF"),
                                   {{&Option1, "Basic"}, {&Option2, "Variation"}, {&Option3, "Difficult"}}, this);
    HoldFrame = MakeOptionFrame(QStringLiteral("CHG. OF HOLD/POSITION"),
                                {{&Option4, "None"}, {&Option5, "1"}, {&Option6, "2 or more"}}, this);
    CarryFrame = MakeOptionFrame(QStringLiteral("CARRY"),
                                 {{&Option7, "None"}, {&Option8, "Simple"}, {&Option9, "Difficult"}}, this);
    OneHandFrame = MakeOptionFrame(QStringLiteral("ONE HAND HOLDS"),
                                   {{&Option10, "None"},
                                    {&Option11, "1 Simple"},
                                    {&Option12, "1 Difficult"},
                                    {&Option16, "2 Difficult"},
                                    {&Option17, "3 Difficult"}},
                                   this);
    LandingFrame = MakeOptionFrame(QStringLiteral("LANDING"),
                                   {{&Option13, "Basic"}, {&Option14, "Variation"}, {&Option15, "Difficult"}}, this);
    // Each group starts on its lowest choice, which agrees with the first text "This Pair Lift is
    // Level 1".
    for (QRadioButton* o : {Option1, Option4, Option7, Option10, Option13}) o->setChecked(true);
    for (QGroupBox* g : {TakeoffFrame, HoldFrame, CarryFrame, OneHandFrame, LandingFrame}) groups->addWidget(g);
    // The two check boxes share one column beside the groups. The trailing stretch keeps them at
    // the top.
    auto* checks = new QVBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Man Changes Direction of Rotation"), this);
    Check2 = new QCheckBox(QStringLiteral("Unexpected Takeoff"), this);
    checks->addWidget(Check1);
    checks->addWidget(Check2);
    checks->addStretch();
    groups->addLayout(checks);

    addLevelLines(*root, QStringLiteral("This Pair Lift is Level 1"),
                  QStringLiteral("0 Level 2 criteria met.  3 Required."),
                  QStringLiteral("0 Level 3 criteria met.  4 Required."));
    addNote(*root);

    // Connected after the design state is set: loading computes nothing.
    onEveryChange({Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9, Option10,
                   Option11, Option12, Option16, Option17, Option13, Option14, Option15},
                  {Check1, Check2}, [this] { LiftLevel(); });
}

PairLiftFeatures LevelOfPairLift::features() const {
    PairLiftFeatures f;
    // Each group is tested highest choice first, and its first option is never read: it falls
    // through to 0. A Variation takeoff (Option2) gives 1, and "2 or more" hold changes (Option6)
    // give 2.
    f.takeoff = Option3->isChecked() ? 2 : Option2->isChecked() ? 1 : 0;
    f.holdChanges = Option6->isChecked() ? 2 : Option5->isChecked() ? 1 : 0;
    f.carry = Option9->isChecked() ? 2 : Option8->isChecked() ? 1 : 0;
    // Checking Option16 gives TwoDifficult. Checking Option10 reaches None only by falling past
    // every test.
    f.oneHandHolds = Option17->isChecked()   ? OneHandHolds::ThreeDifficult
                     : Option16->isChecked() ? OneHandHolds::TwoDifficult
                     : Option12->isChecked() ? OneHandHolds::OneDifficult
                     : Option11->isChecked() ? OneHandHolds::OneSimple
                                             : OneHandHolds::None;
    f.landing = Option15->isChecked() ? 2 : Option14->isChecked() ? 1 : 0;
    f.manChangesDirection = Check1->isChecked();
    f.unexpectedTakeoff = Check2->isChecked();
    return f;
}

// Runs on every option or box change, so the level lines always match the controls.
void LevelOfPairLift::LiftLevel() {
    showLevelLines(RatePairLift(features()));
}

}  // namespace duv
