// The program statistics and the running element total, figures worked out
// by hand from the content slots.

#include <vector>

#include <gtest/gtest.h>

#include <memory>

#include "model/SharedState.h"
#include "stations/ProgramScoring.h"

#include "ProgramSlots.h"

namespace duv {

namespace {

using Element = ElementSlot;

// The level is set to SENIOR because at that level the raised base of a ticked element is rounded.
class ProgramScoringTest : public ::testing::Test {
protected:
    ProgramScoringTest() {
        s->CurrentSkater = 3;
        s->EventSetup.EventLevel = QStringLiteral("SENIOR");
    }

    // The stored Points becomes base + GoE value, and the code "x" keeps the row counted.
    void put(int row, const Element& e) { PutElementSlot(*s, row, e); }

    // A component slot holds the mark in Base and its weight in Points, and CalcPoints multiplies
    // the two.
    void mark(int slot, Single mark, Single weight) {
        ContentRecord& r = s->ProgramContent(s->CurrentSkater, slot);
        r.Base = mark;
        r.Points = weight;
    }

    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    SecondHalfBoxes boxes{};
};

TEST(ScoringCategory, EachDisciplinesWordsFallIntoOneClassAndOnlyExactWordsCount) {
    // The kind and group words of every discipline for one family share a class.
    const std::vector<std::vector<const char*>> families = {
        {"JUMP", "SBSJUMP", "CM"},
        {"SPIN", "SBSSPIN", "PSPIN", "DSPIN"},
        {"SEQN", "PSEQN", "DSTEP", "DSEQN", "MITF", "CDSEQ"},
        {"PLIFT", "TWIST", "DLIFT"},
    };
    // Each family must map to a category other than None, and every word in the family must map to
    // that same category.
    for (const auto& family : families) {
        const ScoringCategory first = CategoryOf(QString::fromLatin1(family.front()));
        EXPECT_NE(first, ScoringCategory::None) << family.front();
        for (const char* word : family) EXPECT_EQ(CategoryOf(QString::fromLatin1(word)), first) << word;
    }
    // Words are compared exactly; anything else counts nowhere.
    for (const char* word : {"", "jump", "JUMP ", "M1A", "LFS"})
        EXPECT_EQ(CategoryOf(QString::fromLatin1(word)), ScoringCategory::None) << word;
}

TEST_F(ProgramScoringTest, AnEmptyProgramHasOnlyTheComponentPotential) {
    s->Weight1 = 1.6f;
    s->Weight2 = 1.6f;
    s->Weight3 = 0.8f;
    s->Weight4 = 0.8f;
    s->Weight5 = 0.5f;
    // ClearSkaterInput gives the component slots their weights. The stale 99 and 5 show that
    // CalcPoints resets its totals before it adds anything.
    ClearSkaterInput(*s, -1);  // component slots take their weights
    s->ActualTotal = 99;
    s->PointsFromSpins = 5;
    CalcPoints(*s, boxes);
    EXPECT_EQ(s->ActualTotal, 0);
    EXPECT_EQ(s->PointsFromSpins, 0);
    EXPECT_EQ(s->PotentialMaxElements, 0);
    EXPECT_EQ(s->PotentialMinElements, 0);
    EXPECT_FLOAT_EQ(s->PotentialMaxTotal, 53.0f);  // 10 x (1.6 + 1.6 + 0.8 + 0.8 + 0.5)
    EXPECT_EQ(RunningElementTotal(*s), 0);
}

// A jump with base 6.0 and GoE value 1.0 whose "T" box is ticked: 6.6 + 1.0.
TEST_F(ProgramScoringTest, JumpsTakeTheBonusFromTheTBoxIntoTheirCategory) {
    // Reuses row 0 and the same state for the plain, combination and sequence cases, so the zero
    // in the other jump category shows that each CalcPoints call clears the categories again.
    const struct {
        bool combination;
        bool sequence;
    } flags[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& f : flags) {
        put(0, {"JUMP", 6.0f, 1.0f, 3.0f, -3.0f, false, f.combination, f.sequence});
        boxes[0] = true;
        CalcPoints(*s, boxes);
        const bool combined = f.combination || f.sequence;
        EXPECT_FLOAT_EQ(combined ? s->PointsFromJumpCombinations : s->PointsFromJumps, 7.6f);
        EXPECT_EQ(combined ? s->PointsFromJumps : s->PointsFromJumpCombinations, 0);
        EXPECT_FLOAT_EQ(s->PotentialMaxElements, 9.6f);  // 6.6 + 3
        EXPECT_FLOAT_EQ(s->PotentialMinElements, 3.6f);  // 6.6 - 3
        EXPECT_FLOAT_EQ(s->ActualTotal, 7.6f);
    }
}

TEST_F(ProgramScoringTest, TheRaisedBaseIsRoundedOnlyAtTheFullRuleLevels) {
    // 2.25 × 1.1 = 2.475. SENIOR rounds this to 2.5, JUVENILE keeps 2.475, and an unticked box
    // leaves the plain 2.25 because the GoE value is 0.
    put(0, {"JUMP", 2.25f, 0});
    boxes[0] = true;
    CalcPoints(*s, boxes);
    EXPECT_FLOAT_EQ(s->PointsFromJumps, 2.5f);  // 2.475 rounded at SENIOR

    s->EventSetup.EventLevel = QStringLiteral("JUVENILE");
    CalcPoints(*s, boxes);
    EXPECT_FLOAT_EQ(s->PointsFromJumps, 2.475f);

    boxes[0] = false;
    CalcPoints(*s, boxes);
    EXPECT_FLOAT_EQ(s->PointsFromJumps, 2.25f);
}

// CalcPoints takes a spin's stored points whatever its "T" box says; the
// running total gives it the bonus from its stored flag.
TEST_F(ProgramScoringTest, ASpinGetsTheBonusOnlyInTheRunningTotal) {
    // Potentials are 2.3 + 1.5 = 3.8 and 2.3 − 1.0 = 1.3.
    put(0, {"SPIN", 2.3f, 0.5f, 1.5f, -1.0f, true});
    boxes[0] = true;
    CalcPoints(*s, boxes);
    EXPECT_FLOAT_EQ(s->PointsFromSpins, 2.8f);
    EXPECT_FLOAT_EQ(s->PotentialMaxElements, 3.8f);
    EXPECT_FLOAT_EQ(s->PotentialMinElements, 1.3f);
    EXPECT_FLOAT_EQ(RunningElementTotal(*s), 3.0f);  // RoundForLevel(2.53) = 2.5, + 0.5
    EXPECT_FLOAT_EQ(s->ElementTotal, 3.0f);
}

TEST_F(ProgramScoringTest, AnInvalidElementCountsInTheStatisticsButNotInTheRunningTotal) {
    // Throw 8.5 + 1.0 = 9.5 and death spiral 3.0 − 0.7 = 2.3. The statistics add both, while the
    // running total leaves out the invalid throw.
    put(0, {"THROW", 8.5f, 1.0f, 3.0f, -3.0f, false, false, false, true});
    put(1, {"DEATHSP", 3.0f, -0.7f, 2.1f, -2.1f});
    CalcPoints(*s, boxes);
    EXPECT_FLOAT_EQ(s->PointsFromThrows, 9.5f);
    EXPECT_FLOAT_EQ(s->PointsFromDeathSpirals, 2.3f);
    EXPECT_FLOAT_EQ(s->PotentialMaxElements, 11.5f + 5.1f);
    EXPECT_FLOAT_EQ(s->PotentialMinElements, 5.5f + 0.9f);
    EXPECT_FLOAT_EQ(s->ActualTotal, 11.8f);
    EXPECT_FLOAT_EQ(RunningElementTotal(*s), 2.3f);
}

// TWIZZLE has a category of its own. "jump" in lower case and the empty kind are dropped from
// every total, including the potentials.
TEST_F(ProgramScoringTest, EveryKindGoesToItsCategoryAndUnknownKindsAreSkipped) {
    put(0, {"DSEQN", 6.2f, 1.0f});
    put(1, {"CDSEQ", 1.7f, 0.5f});
    put(2, {"PLIFT", 5.5f, 0.7f});
    put(3, {"DLIFT", 4.9f, 0});
    put(4, {"TWIZZLE", 4.7f, -0.5f});
    put(5, {"DSPIN", 3.0f, 0});
    put(6, {"CM", 1.0f, 0.5f});
    put(7, {"jump", 9.0f, 9.0f, 9.0f, 9.0f});
    put(8, {"", 9.0f, 9.0f, 9.0f, 9.0f});
    CalcPoints(*s, boxes);
    EXPECT_FLOAT_EQ(s->PointsFromSequences, 9.4f);  // 7.2 + 2.2
    EXPECT_FLOAT_EQ(s->PointsFromLifts, 11.1f);     // 6.2 + 4.9
    EXPECT_FLOAT_EQ(s->PointsFromTwizzles, 4.2f);
    EXPECT_FLOAT_EQ(s->PointsFromSpins, 3.0f);
    EXPECT_FLOAT_EQ(s->PointsFromJumps, 1.5f);  // a custom move counts with the jumps
    EXPECT_FLOAT_EQ(s->PotentialMaxElements, 6.2f + 1.7f + 5.5f + 4.9f + 4.7f + 3.0f + 1.0f);
    EXPECT_FLOAT_EQ(s->ActualTotal, 9.4f + 11.1f + 4.2f + 3.0f + 1.5f);
}

// Slots 20 and 21 feed the technical component points and slots 22 to 24 the presentation points.
// The potential total is 4 + 3 for the jump plus 10 × 1.6 × 5 = 80. The header deduction and the
// misc deduction change no figure here.
TEST_F(ProgramScoringTest, ComponentsAreWeightedMarksAndDeductionsCountNowhere) {
    put(0, {"JUMP", 4.0f, 1.0f, 3.0f, -3.0f});
    mark(20, 5.5f, 1.6f);
    mark(21, 6.0f, 1.6f);
    mark(22, 7.0f, 1.6f);
    mark(23, 7.0f, 1.6f);
    mark(24, 7.25f, 1.6f);
    s->ProgramContent(s->CurrentSkater, SkaterHeaderSlot).Deduction = 3;
    s->MiscDeductions(s->CurrentSkater, 5) = 3;
    CalcPoints(*s, boxes);
    EXPECT_FLOAT_EQ(s->PointsFromTechnicalPC, 18.4f);     // 8.8 + 9.6
    EXPECT_FLOAT_EQ(s->PointsFromPresentationPC, 34.0f);  // 11.2 + 11.2 + 11.6
    EXPECT_FLOAT_EQ(s->PotentialMaxTotal, 7.0f + 80.0f);
    EXPECT_FLOAT_EQ(s->ActualTotal, 5.0f + 18.4f + 34.0f);
    EXPECT_FLOAT_EQ(RunningElementTotal(*s), 5.0f);
}

TEST_F(ProgramScoringTest, OnlyTheCurrentSkaterCounts) {
    // The element is written for skater 3, so after the switch CalcPoints and the running total
    // read skater 4's empty slots.
    put(0, {"JUMP", 4.0f, 1.0f});
    s->CurrentSkater = 4;
    CalcPoints(*s, boxes);
    EXPECT_EQ(s->ActualTotal, 0);
    EXPECT_EQ(RunningElementTotal(*s), 0);
}

// The text always has two decimals; 5.625 rounds to 5.63.
TEST(RunningTotalText, HasTwoDecimals) {
    EXPECT_EQ(RunningTotalText(0), QStringLiteral("0.00"));
    EXPECT_EQ(RunningTotalText(11.3f), QStringLiteral("11.30"));
    EXPECT_EQ(RunningTotalText(5.625f), QStringLiteral("5.63"));
}

}  // namespace

}  // namespace duv
