/*
 * Checks which modal form each calculator button opens. Each case registers a handler with the
 * test modal service under the window title, calls ShowLevelCalculator, and checks two things
 * inside the handler: the dialog's concrete type, and the shared UndoCount at the moment the
 * dialog is shown. The second test shows the same calculator twice. It relies on the first handler
 * serving the first call and the second handler serving the second, so choices made in the first
 * showing must be gone in the second.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QRadioButton>

#include "levels/LevelCalculators.h"
#include "levels/LevelOfDeathSpiral.h"
#include "levels/LevelOfPairLift.h"
#include "levels/LevelOfPairSpin.h"
#include "levels/LevelOfSpiral.h"
#include "levels/LevelOfSpiral2.h"
#include "levels/LevelOfStep.h"
#include "levels/RecommendSpin.h"
#include "support/TestServices.h"

namespace duv {

TEST(LevelCalculators, EachButtonShowsItsCalculatorModal) {
    // Each row pairs a button with the title the modal service matches on, a type check for the
    // form, and whether showing it clears UndoCount. Two rows share the title "Recommend a Spin",
    // so only the type check tells them apart.
    const struct {
        CalculatorButton button;
        const char* title;
        std::function<bool(QDialog&)> isRightForm;
        // False for the pair lift and death spiral forms: showing them leaves UndoCount at the
        // seeded 5.
        bool resetsUndo;
    } cases[] = {
        {CalculatorButton::CalcStepSeq, "Level of Step", [](QDialog& d) { return qobject_cast<LevelOfStep*>(&d); },
         true},
        {CalculatorButton::CalcSpiralSeq, "Level of Spiral",
         [](QDialog& d) { return qobject_cast<LevelOfSpiral*>(&d); }, true},
        {CalculatorButton::CalcPairLifts, "Level of Pair Lifts",
         [](QDialog& d) { return qobject_cast<LevelOfPairLift*>(&d); }, false},
        {CalculatorButton::CalcPairSpins, "Level of Pair Spin",
         [](QDialog& d) { return qobject_cast<LevelOfPairSpin*>(&d); }, true},
        {CalculatorButton::CalcDeathSpirals, "Level of Death Spirals",
         [](QDialog& d) { return qobject_cast<LevelOfDeathSpiral*>(&d); }, false},
        {CalculatorButton::CalcDanceLifts, "Recommend a Spin",
         [](QDialog& d) { return qobject_cast<RecommendSpin*>(&d); }, true},
        {CalculatorButton::CalcDanceSpins, "Recommend a Spin",
         [](QDialog& d) { return qobject_cast<RecommendSpin2*>(&d); }, true},
        {CalculatorButton::CalcTwizzles, "Level of Spiral Sequence",
         [](QDialog& d) { return qobject_cast<LevelOfSpiral2*>(&d); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh TestServices per case, so no expectation or undo count carries over between
        // rows.
        TestServices ts;
        // A nonzero seed, so a reset to 0 can be seen inside the handler.
        ts.state->UndoCount = 5;
        bool ran = false;
        ts.modal.expect(QLatin1String(c.title), [&](QDialog& d) {
            ran = true;
            EXPECT_TRUE(c.isRightForm(d));
            // Checked inside the handler, so it sees UndoCount while the form is shown, after any
            // reset its constructor made.
            EXPECT_EQ(ts.state->UndoCount, c.resetsUndo ? 0 : 5);
        });
        ShowLevelCalculator(c.button, *ts.state, ts.services);
        // ran proves the handler matched this title; allUsed proves no registered expectation was
        // left unclaimed.
        EXPECT_TRUE(ran);
        EXPECT_TRUE(ts.modal.allUsed());
    }
}

TEST(LevelCalculators, EachShowingStartsFromTheDesignState) {
    TestServices ts;
    ts.modal.expect(QStringLiteral("Level of Death Spirals"), [](QDialog& d) {
        auto& f = dynamic_cast<LevelOfDeathSpiral&>(d);
        // Changing the rules and an option, and seeing the title label follow, gives the second
        // showing something it must not keep.
        f.SPRules->click();
        f.Option3->click();
        EXPECT_EQ(f.Label6->text(), QStringLiteral("Death Spirals (Short Program)"));
    });
    ts.modal.expect(QStringLiteral("Level of Death Spirals"), [](QDialog& d) {
        auto& f = dynamic_cast<LevelOfDeathSpiral&>(d);
        // The second showing must be back on LP rules and Option1, with the free skating title and
        // the Level 1 line.
        EXPECT_TRUE(f.LPRules->isChecked());
        EXPECT_TRUE(f.Option1->isChecked());
        EXPECT_EQ(f.Label6->text(), QStringLiteral("Death Spirals (Free Skating)"));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("This Death Spiral is Level 1"));
    });
    ShowLevelCalculator(CalculatorButton::CalcDeathSpirals, *ts.state, ts.services);
    ShowLevelCalculator(CalculatorButton::CalcDeathSpirals, *ts.state, ts.services);
}

}  // namespace duv
