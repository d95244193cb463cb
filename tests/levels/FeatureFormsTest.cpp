/*
 * Checks the level calculator forms for spirals, steps, pair lifts and death spirals by clicking
 * their widgets and reading the result labels. Label1 carries the level, Label4 and Label5 the
 * Level 2 and Level 3 criteria counts, and Label6 the title that the rule buttons switch. The
 * spiral and step forms are built on the services' shared state and set its UndoCount to zero when
 * they are made; the pair lift and death spiral forms take no state and leave it alone. Switching
 * event or program changes which boxes and options are enabled and recounts the criteria.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "LevelTestHelpers.h"
#include "levels/LevelOfDeathSpiral.h"
#include "levels/LevelOfPairLift.h"
#include "levels/LevelOfSpiral.h"
#include "levels/LevelOfStep.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Works on any form with Label1, Label4 and Label5, giving the level line first and then the two
// criteria lines.
template <class Form>
QStringList Lines(const Form& f) {
    return {f.Label1->text(), f.Label4->text(), f.Label5->text()};
}

}  // namespace

// A new form shows Level 1 with no criteria, without any click.
TEST(LevelOfSpiralForm, LoadsInItsDesignStateWithoutComputing) {
    TestServices ts;
    ts.state->UndoCount = 4;
    LevelOfSpiral f(*ts.state);
    // Building the form empties the undo list, here from 4 to 0.
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Level of Spiral"));
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Spiral Sequence for Singles Free Skating"));
    EXPECT_EQ(Lines(f), (QStringList{"This Spiral Sequence is Level 1", "0 Level 2 criteria met.  3 Required.",
                                     "0 Level 3 criteria met.  5 Required."}));
    // The default choice of each option group and the Singles and long program rule buttons.
    for (QRadioButton* o : {f.Option1, f.Option4, f.Option7, f.Option10, f.Option12, f.SRules, f.LPRules}) {
        EXPECT_TRUE(o->isChecked()) << o->text().toStdString();
    }
    // Option13 is only enabled under Pairs, and Label3 only shown there.
    EXPECT_FALSE(f.Option13->isEnabled());
    EXPECT_TRUE(f.Check3->isEnabled());
    EXPECT_FALSE(f.Label3->isVisibleTo(&f));
}

TEST(LevelOfSpiralForm, OptionsAndBoxesGiveTheLevel) {
    TestServices ts;
    LevelOfSpiral f(*ts.state);
    // Three Level 2 and three Level 3 criteria make Level 2.
    Press({f.Option3, f.Option6, f.Option8});
    EXPECT_EQ(Lines(f), (QStringList{"This Spiral Sequence is Level 2", "3 Level 2 criteria met.  3 Required.",
                                     "3 Level 3 criteria met.  5 Required."}));
    // Option4 drops the Level 2 count to 2, yet five Level 3 criteria still give Level 3.
    Press({f.Option4, f.Check1, f.Check2, f.Check3});
    EXPECT_EQ(Lines(f), (QStringList{"This Spiral Sequence is Level 3", "2 Level 2 criteria met.  3 Required.",
                                     "5 Level 3 criteria met.  5 Required."}));
}

// Under the short program too few positions replace the Level 2 line with the requirement and
// blank the Level 3 line.
TEST(LevelOfSpiralForm, ShortProgramRequiresPositions) {
    TestServices ts;
    LevelOfSpiral f(*ts.state);
    f.SPRules->click();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Spiral Sequences for Singles Short Program"));
    Press({f.Option6, f.Option8, f.Option11, f.Check1, f.Check2, f.Check3, f.Option2});
    EXPECT_EQ(Lines(f), (QStringList{"This Spiral Sequence is Level 1", "In Short Program THREE positions REQUIRED",
                                     ""}));
    // Option3 meets the requirement, bringing back counts of 4 and 7 and Level 3.
    f.Option3->click();
    EXPECT_EQ(Lines(f), (QStringList{"This Spiral Sequence is Level 3", "4 Level 2 criteria met.  3 Required.",
                                     "7 Level 3 criteria met.  5 Required."}));

    // Under Pairs the short program requirement is two positions; Option1 falls short and Option2
    // meets it.
    f.PRules->click();
    Press({f.Option1});
    EXPECT_EQ(Lines(f), (QStringList{"This Spiral Sequence is Level 1", "In Short Program TWO positions REQUIRED",
                                     ""}));
    f.Option2->click();
    EXPECT_EQ(f.Label4->text(), QStringLiteral("4 Level 2 criteria met.  3 Required."));
}

// The load title reads "Spiral Sequence for", while a rule switch writes "Spiral Sequences for".
TEST(LevelOfSpiralForm, EventSwitch) {
    TestServices ts;
    LevelOfSpiral f(*ts.state);
    f.Check3->click();
    f.PRules->click();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Spiral Sequences for Pairs Free Skating"));
    // Switching to Pairs unchecks and disables Check3, so the box counts nothing there.
    EXPECT_FALSE(f.Check3->isChecked());
    EXPECT_FALSE(f.Check3->isEnabled());
    EXPECT_TRUE(f.Label3->isVisibleTo(&f));
    EXPECT_TRUE(f.Option13->isEnabled());
    EXPECT_TRUE(f.Option12->isChecked());
    // Option13 adds one to the Level 2 count only, Option14 one to the Level 3 count.
    f.Option13->click();
    EXPECT_EQ(f.Label4->text(), QStringLiteral("1 Level 2 criteria met.  3 Required."));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("0 Level 3 criteria met.  5 Required."));
    f.Option14->click();
    EXPECT_EQ(f.Label5->text(), QStringLiteral("1 Level 3 criteria met.  5 Required."));

    // Back under Singles Option12 is checked again and Option13 disabled, so the Level 2 count
    // returns to 0.
    f.SRules->click();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Spiral Sequences for Singles Free Skating"));
    EXPECT_TRUE(f.Option12->isChecked());
    EXPECT_FALSE(f.Option13->isEnabled());
    EXPECT_FALSE(f.Label3->isVisibleTo(&f));
    EXPECT_TRUE(f.Check3->isEnabled());
    EXPECT_EQ(f.Label4->text(), QStringLiteral("0 Level 2 criteria met.  3 Required."));
}

TEST(LevelOfStepForm, LoadOptionsAndEventSwitch) {
    TestServices ts;
    ts.state->UndoCount = 2;
    LevelOfStep f(*ts.state);
    EXPECT_EQ(ts.state->UndoCount, 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Level of Step"));
    // The load text is singular, while StepTitle and the rule switch below give "Step Sequences
    // for".
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Step Sequence for Singles"));
    EXPECT_EQ(Lines(f), (QStringList{"This Step Sequence is Level 1", "0 Level 2 criteria met.  3 Required.",
                                     "0 Level 3 criteria met.  4 Required."}));
    // Check1 stays disabled under Singles.
    EXPECT_FALSE(f.Check1->isEnabled());

    Press({f.Option2, f.Option5, f.Option8, f.Option11});
    EXPECT_EQ(Lines(f), (QStringList{"This Step Sequence is Level 2", "4 Level 2 criteria met.  3 Required.",
                                     "0 Level 3 criteria met.  4 Required."}));
    Press({f.Option3, f.Option6, f.Option9, f.Option12});
    EXPECT_EQ(Lines(f), (QStringList{"This Step Sequence is Level 3", "4 Level 2 criteria met.  3 Required.",
                                     "4 Level 3 criteria met.  4 Required."}));
    // Every Level 2 criterion is undone here, while Option14 alone counts for Level 3.
    Press({f.Option1, f.Option4a, f.Option7, f.Option10, f.Option14});
    EXPECT_EQ(Lines(f), (QStringList{"This Step Sequence is Level 1", "0 Level 2 criteria met.  3 Required.",
                                     "1 Level 3 criteria met.  4 Required."}));
    f.Option4b->click();
    EXPECT_EQ(f.Label4->text(), QStringLiteral("0 Level 2 criteria met.  3 Required."));

    // The switch to Pairs alone raises the Level 2 count from 0 to 1 and enables Check1 unchecked.
    f.PRules->click();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Step Sequences for Pairs"));
    EXPECT_TRUE(f.Check1->isEnabled());
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_EQ(f.Label4->text(), QStringLiteral("1 Level 2 criteria met.  3 Required."));
    Press({f.Option3, f.Option5, f.Check1});
    EXPECT_EQ(Lines(f), (QStringList{"This Step Sequence is Level 3", "2 Level 2 criteria met.  3 Required.",
                                     "4 Level 3 criteria met.  4 Required."}));
    // Back under Singles Check1 is unchecked and disabled again.
    f.SRules->click();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Step Sequences for Singles"));
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_FALSE(f.Check1->isEnabled());
}

TEST(LevelOfPairLiftForm, LoadAndOptions) {
    TestServices ts;
    ts.state->UndoCount = 5;
    // Built without the shared state, so the undo count set above stays at 5.
    LevelOfPairLift f;
    EXPECT_EQ(ts.state->UndoCount, 5);  // this calculator leaves the undo list alone
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Level of Pair Lifts"));
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Pair Lifts"));
    EXPECT_EQ(Lines(f), (QStringList{"This Pair Lift is Level 1", "0 Level 2 criteria met.  3 Required.",
                                     "0 Level 3 criteria met.  4 Required."}));
    Press({f.Option2, f.Option5, f.Option8});
    EXPECT_EQ(Lines(f), (QStringList{"This Pair Lift is Level 2", "3 Level 2 criteria met.  3 Required.",
                                     "0 Level 3 criteria met.  4 Required."}));
    // Four Level 3 criteria give Level 3 though no Level 2 criterion is met.
    Press({f.Option1, f.Option4, f.Option7, f.Option17, f.Check2});
    EXPECT_EQ(Lines(f), (QStringList{"This Pair Lift is Level 3", "0 Level 2 criteria met.  3 Required.",
                                     "4 Level 3 criteria met.  4 Required."}));
    // The second press of Check2 turns it off again.
    Press({f.Check2, f.Option16});
    EXPECT_EQ(Lines(f), (QStringList{"This Pair Lift is Level 1", "0 Level 2 criteria met.  3 Required.",
                                     "2 Level 3 criteria met.  4 Required."}));
    f.Option12->click();
    EXPECT_EQ(f.Label4->text(), QStringLiteral("1 Level 2 criteria met.  3 Required."));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("1 Level 3 criteria met.  4 Required."));
    Press({f.Option10, f.Option3, f.Option6, f.Option9, f.Option15});
    EXPECT_EQ(Lines(f), (QStringList{"This Pair Lift is Level 3", "4 Level 2 criteria met.  3 Required.",
                                     "4 Level 3 criteria met.  4 Required."}));
    // Counts may pass the requirement: five Level 3 criteria where four are required.
    f.Check1->click();
    EXPECT_EQ(f.Label5->text(), QStringLiteral("5 Level 3 criteria met.  4 Required."));
}

TEST(LevelOfDeathSpiralForm, LoadOptionsAndProgramSwitch) {
    TestServices ts;
    ts.state->UndoCount = 5;
    LevelOfDeathSpiral f;
    EXPECT_EQ(ts.state->UndoCount, 5);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Level of Death Spirals"));
    // Death spirals require one Level 2 criterion, and three for Level 3 in free skating.
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Death Spirals (Free Skating)"));
    EXPECT_EQ(Lines(f), (QStringList{"This Death Spiral is Level 1", "0 Level 2 criteria met.  1 Required.",
                                     "0 Level 3 criteria met.  3 Required."}));
    EXPECT_TRUE(f.Check1->isEnabled());

    f.Option3->click();
    EXPECT_EQ(Lines(f), (QStringList{"This Death Spiral is Level 2", "1 Level 2 criteria met.  1 Required.",
                                     "1 Level 3 criteria met.  3 Required."}));
    Press({f.Option6, f.Check1});
    EXPECT_EQ(Lines(f), (QStringList{"This Death Spiral is Level 3", "2 Level 2 criteria met.  1 Required.",
                                     "3 Level 3 criteria met.  3 Required."}));

    // The short program unchecks and disables Check1 and lowers the Level 3 requirement to two.
    f.SPRules->click();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Death Spirals (Short Program)"));
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_FALSE(f.Check1->isEnabled());
    Press({f.Option4, f.Option15});
    EXPECT_EQ(Lines(f), (QStringList{"This Death Spiral is Level 3", "2 Level 2 criteria met.  1 Required.",
                                     "2 Level 3 criteria met.  2 Required."}));
    // Back in free skating Check1 is enabled but stays unchecked, so three Level 3 criteria are
    // required again and the level falls to 2.
    f.LPRules->click();
    EXPECT_EQ(f.Label6->text(), QStringLiteral("Death Spirals (Free Skating)"));
    EXPECT_TRUE(f.Check1->isEnabled());
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_EQ(f.Label1->text(), QStringLiteral("This Death Spiral is Level 2"));
}

}  // namespace duv
