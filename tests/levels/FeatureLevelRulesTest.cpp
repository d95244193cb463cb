/*
 * Checks the rating functions behind the level forms without any widgets. Each Rate function takes
 * a features struct and returns LevelLines with the Level 2 and Level 3 counts, the level line and
 * the two criteria lines. Cases are tables built through a local lambda and checked through
 * ExpectLines with the counts each element requires: spiral 3 and 5, step 3 and 4, pair lift 3 and
 * 4, death spiral 1 with 3 in the long program or 2 in the short. Titles and the spiral edge
 * report are checked on their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levels/DeathSpiralLevelRules.h"
#include "levels/PairLiftLevelRules.h"
#include "levels/SpiralEdgeRules.h"
#include "levels/SpiralLevelRules.h"
#include "levels/StepLevelRules.h"

namespace duv {

namespace {

// Only the counts are compared as numbers; both criteria lines must match what CriteriaLine builds
// from the count, the level and the requirement, so its wording is never fixed here.
void ExpectLines(const LevelLines& l, int level2, int level3, int level, const char* prefix, int required2,
                 int required3) {
    EXPECT_EQ(l.level2Count, level2);
    EXPECT_EQ(l.level3Count, level3);
    EXPECT_EQ(l.levelLine, QLatin1String(prefix) + QString::number(level));
    EXPECT_EQ(l.level2Line, CriteriaLine(level2, 2, required2));
    EXPECT_EQ(l.level3Line, CriteriaLine(level3, 3, required3));
}

// Short names for the events and programs used in the tables.
constexpr auto S = SkatingEvent::Singles;
constexpr auto P = SkatingEvent::Pairs;
constexpr auto SP = ProgramRules::ShortProgram;
constexpr auto LP = ProgramRules::LongProgram;

}  // namespace

// The level follows the counts: 2 and 5 give Level 3, 2 and 4 give Level 1, and a Level 2 count of
// 3 gives Level 2.
TEST(SpiralLevelRules, CountsAndLevels) {
    struct Case {
        const char* name;
        SpiralFeatures f;
        int level2, level3, level;
    };
    // Starts from a default SpiralFeatures, which the cases treat as Singles in the long program,
    // and applies the given edit.
    auto f = [](auto edit) {
        SpiralFeatures x;
        edit(x);
        return x;
    };
    const std::vector<Case> cases = {
        {"design state", {}, 0, 0, 1},
        {"3 or more, 2 or more variations, both directions", f([](SpiralFeatures& x) {
             x.positions = 3;
             x.difficultVariations = 2;
             x.forwardsAndBackwards = true;
         }),
         3, 3, 2},
        {"3 or more, both directions, three boxes: level 3 without level 2", f([](SpiralFeatures& x) {
             x.positions = 3;
             x.forwardsAndBackwards = true;
             x.unsupportedChangeOfEdge = x.unsupportedPosition = x.fullSplitPosition = true;
         }),
         2, 5, 3},
        {"one short of level 3", f([](SpiralFeatures& x) {
             x.positions = 3;
             x.forwardsAndBackwards = true;
             x.unsupportedChangeOfEdge = x.unsupportedPosition = true;
         }),
         2, 4, 1},
        {"2 positions count nothing under Singles", f([](SpiralFeatures& x) { x.positions = 2; }), 0, 0, 1},
        {"2 positions count for both under Pairs", f([](SpiralFeatures& x) {
             x.positions = 2;
             x.event = P;
         }),
         1, 1, 1},
        {"one variation counts for Level 2 only", f([](SpiralFeatures& x) { x.difficultVariations = 1; }), 1, 0,
         1},
        {"balance is not read under Singles", f([](SpiralFeatures& x) { x.partnerBalance = 2; }), 0, 0, 1},
        {"some balance under Pairs", f([](SpiralFeatures& x) {
             x.partnerBalance = 1;
             x.event = P;
         }),
         1, 0, 1},
        {"complete balance under Pairs", f([](SpiralFeatures& x) {
             x.partnerBalance = 2;
             x.event = P;
         }),
         1, 1, 1},
        {"Singles maximum", f([](SpiralFeatures& x) {
             x.positions = 3;
             x.difficultVariations = 2;
             x.forwardsAndBackwards = x.insideAndOutside = true;
             x.unsupportedChangeOfEdge = x.unsupportedPosition = x.fullSplitPosition = true;
         }),
         4, 7, 3},
        {"Pairs maximum", f([](SpiralFeatures& x) {
             x.event = P;
             x.positions = 3;
             x.difficultVariations = 2;
             x.forwardsAndBackwards = x.insideAndOutside = true;
             x.partnerBalance = 2;
             x.unsupportedChangeOfEdge = x.unsupportedPosition = true;
         }),
         5, 7, 3},
        {"Level 2 at exactly 3", f([](SpiralFeatures& x) {
             x.difficultVariations = 1;
             x.forwardsAndBackwards = x.insideAndOutside = true;
         }),
         3, 2, 2},
        {"Level 2 one short", f([](SpiralFeatures& x) {
             x.difficultVariations = 1;
             x.forwardsAndBackwards = true;
         }),
         2, 1, 1},
    };
    // Names the case in any failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLines(RateSpiral(c.f), c.level2, c.level3, c.level, "This Spiral Sequence is Level ", 3, 5);
    }
}

// A short program with too few positions gives Level 1 and the requirement line, even with every
// other feature set.
TEST(SpiralLevelRules, ShortProgramPositionRequirement) {
    SpiralFeatures f;
    f.program = SP;
    f.positions = 2;
    f.difficultVariations = 2;
    f.forwardsAndBackwards = f.insideAndOutside = true;
    f.unsupportedChangeOfEdge = f.unsupportedPosition = f.fullSplitPosition = true;
    LevelLines l = RateSpiral(f);
    EXPECT_EQ(l.levelLine, QStringLiteral("This Spiral Sequence is Level 1"));
    EXPECT_EQ(l.level2Line, QStringLiteral("In Short Program THREE positions REQUIRED"));
    EXPECT_EQ(l.level3Line, QString());

    // Three positions turn the same features into counts of 4 and 7 and Level 3.
    f.positions = 3;  // restores both count lines
    ExpectLines(RateSpiral(f), 4, 7, 3, "This Spiral Sequence is Level ", 3, 5);

    SpiralFeatures p;
    p.event = P;
    p.program = SP;
    // Under Pairs with no positions the requirement is two; two positions then give the plain
    // counts 1 and 1.
    l = RateSpiral(p);
    EXPECT_EQ(l.level2Line, QStringLiteral("In Short Program TWO positions REQUIRED"));
    EXPECT_EQ(l.level3Line, QString());
    p.positions = 2;
    ExpectLines(RateSpiral(p), 1, 1, 1, "This Spiral Sequence is Level ", 3, 5);

    // The long program has no such check.
    SpiralFeatures lp;
    lp.positions = 1;
    lp.difficultVariations = 1;
    lp.forwardsAndBackwards = lp.insideAndOutside = true;
    ExpectLines(RateSpiral(lp), 3, 2, 2, "This Spiral Sequence is Level ", 3, 5);
}

TEST(SpiralLevelRules, Titles) {
    EXPECT_EQ(SpiralTitle(S, SP), QStringLiteral("Spiral Sequences for Singles Short Program"));
    EXPECT_EQ(SpiralTitle(S, LP), QStringLiteral("Spiral Sequences for Singles Free Skating"));
    EXPECT_EQ(SpiralTitle(P, SP), QStringLiteral("Spiral Sequences for Pairs Short Program"));
    EXPECT_EQ(SpiralTitle(P, LP), QStringLiteral("Spiral Sequences for Pairs Free Skating"));
}

TEST(StepLevelRules, CountsAndLevels) {
    struct Case {
        const char* name;
        StepFeatures f;
        int level2, level3, level;
    };
    // Builds a StepFeatures from the arguments in this order: difficulty, direction changes,
    // speed, upper body, quick turns, hold changes, event.
    auto f = [](int difficulty, int directions, int speed, int body, bool turns, bool hold, SkatingEvent e) {
        StepFeatures x;
        x.difficulty = difficulty;
        x.directionChanges = directions;
        x.speedChange = speed;
        x.upperBody = body;
        x.quickTurns = turns;
        x.holdAndPositionChanges = hold;
        x.event = e;
        return x;
    };
    // Quick turns count for Level 3 only, and hold changes only under Pairs, so the Pairs maximum
    // reaches 6 Level 3 criteria against 5 for Singles.
    const std::vector<Case> cases = {
        {"design state", f(0, 1, 0, 0, false, false, S), 0, 0, 1},
        {"variety, 3, some, modest", f(1, 3, 1, 1, false, false, S), 4, 0, 2},
        {"complex, 4 or more, quick, full", f(2, 4, 2, 2, false, false, S), 4, 4, 3},
        {"quick turns alone", f(0, 1, 0, 0, true, false, S), 0, 1, 1},
        {"2 directions count nothing under Singles", f(0, 2, 0, 0, false, false, S), 0, 0, 1},
        {"2 directions count for Level 2 under Pairs", f(0, 2, 0, 0, false, false, P), 1, 0, 1},
        {"3 directions under Singles", f(0, 3, 0, 0, false, false, S), 1, 0, 1},
        {"3 directions under Pairs", f(0, 3, 0, 0, false, false, P), 1, 1, 1},
        {"hold changes are not read under Singles", f(0, 1, 0, 0, false, true, S), 0, 0, 1},
        {"Pairs: complex, 3, quick turns, hold changes", f(2, 3, 0, 0, true, true, P), 2, 4, 3},
        {"Level 2 at exactly 3", f(1, 1, 1, 1, false, false, S), 3, 0, 2},
        {"Level 2 one short", f(1, 1, 1, 0, false, false, S), 2, 0, 1},
        {"Level 3 one short", f(2, 4, 2, 0, false, false, S), 3, 3, 2},
        {"Singles maximum", f(2, 4, 2, 2, true, true, S), 4, 5, 3},
        {"Pairs maximum", f(2, 4, 2, 2, true, true, P), 4, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLines(RateStep(c.f), c.level2, c.level3, c.level, "This Step Sequence is Level ", 3, 4);
    }
    EXPECT_EQ(StepTitle(S), QStringLiteral("Step Sequences for Singles"));
    EXPECT_EQ(StepTitle(P), QStringLiteral("Step Sequences for Pairs"));
}

TEST(PairLiftLevelRules, CountsAndLevels) {
    struct Case {
        const char* name;
        PairLiftFeatures f;
        int level2, level3, level;
    };
    // Builds a PairLiftFeatures from takeoff, hold changes, carry, one hand holds, landing, the
    // man's change of direction and an unexpected takeoff.
    auto f = [](int takeoff, int hold, int carry, OneHandHolds hands, int landing, bool man, bool unexpected) {
        PairLiftFeatures x;
        x.takeoff = takeoff;
        x.holdChanges = hold;
        x.carry = carry;
        x.oneHandHolds = hands;
        x.landing = landing;
        x.manChangesDirection = man;
        x.unexpectedTakeoff = unexpected;
        return x;
    };
    using H = OneHandHolds;
    // One difficult one hand hold counts once for each level, while two or three count for Level 3
    // only.
    const std::vector<Case> cases = {
        {"design state", f(0, 0, 0, H::None, 0, false, false), 0, 0, 1},
        {"variation takeoff, 1 change, simple carry", f(1, 1, 1, H::None, 0, false, false), 3, 0, 2},
        {"3 difficult one hand holds and unexpected takeoff", f(0, 0, 0, H::ThreeDifficult, 0, false, true), 0,
         4, 3},
        {"2 difficult one hand holds alone", f(0, 0, 0, H::TwoDifficult, 0, false, false), 0, 2, 1},
        {"1 difficult one hand hold", f(0, 0, 0, H::OneDifficult, 0, false, false), 1, 1, 1},
        {"1 simple one hand hold", f(0, 0, 0, H::OneSimple, 0, false, false), 1, 0, 1},
        {"difficult takeoff, 2 changes, difficult carry and landing", f(2, 2, 2, H::None, 2, false, false), 4, 4,
         3},
        {"Level 3 one short", f(2, 2, 2, H::None, 0, false, false), 3, 3, 2},
        {"Level 2 one short", f(1, 1, 0, H::None, 0, true, false), 2, 1, 1},
        {"variation landing", f(0, 0, 0, H::None, 1, false, false), 1, 0, 1},
        {"maximum", f(2, 2, 2, H::ThreeDifficult, 2, true, true), 4, 9, 3},
        {"most Level 2 criteria", f(2, 2, 2, H::OneDifficult, 2, false, false), 5, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLines(RatePairLift(c.f), c.level2, c.level3, c.level, "This Pair Lift is Level ", 3, 4);
    }
}

TEST(DeathSpiralLevelRules, CountsAndLevels) {
    struct Case {
        const char* name;
        DeathSpiralFeatures f;
        int level2, level3, level, required3;
    };
    // Builds a DeathSpiralFeatures from the six feature flags and the program.
    auto f = [](bool entry, bool exit, bool hand, bool position, bool both, bool man, ProgramRules p) {
        DeathSpiralFeatures x;
        x.difficultEntry = entry;
        x.difficultExit = exit;
        x.difficultHandhold = hand;
        x.changeOfPosition = position;
        x.bothDirections = both;
        x.manVariation = man;
        x.program = p;
        return x;
    };
    // The same two features give Level 2 in the long program, where three are required, and Level
    // 3 in the short, where two are.
    const std::vector<Case> cases = {
        {"design state", f(false, false, false, false, false, false, LP), 0, 0, 1, 3},
        {"LP difficult entry", f(true, false, false, false, false, false, LP), 1, 1, 2, 3},
        {"LP entry, exit and the man's variation", f(true, true, false, false, false, true, LP), 2, 3, 3, 3},
        {"LP two features", f(true, false, false, false, true, false, LP), 2, 2, 2, 3},
        {"SP entry and both directions", f(true, false, false, false, true, false, SP), 2, 2, 3, 2},
        {"SP one feature", f(false, false, true, false, false, false, SP), 1, 1, 2, 2},
        {"SP design state", f(false, false, false, false, false, false, SP), 0, 0, 1, 2},
        {"man's variation alone", f(false, false, false, false, false, true, LP), 0, 1, 1, 3},
        {"everything", f(true, true, true, true, true, true, LP), 5, 6, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLines(RateDeathSpiral(c.f), c.level2, c.level3, c.level, "This Death Spiral is Level ", 1,
                    c.required3);
    }
    EXPECT_EQ(DeathSpiralTitle(SP), QStringLiteral("Death Spirals (Short Program)"));
    EXPECT_EQ(DeathSpiralTitle(LP), QStringLiteral("Death Spirals (Free Skating)"));
}

// Foot letter changes count between the tokens that have a foot letter, and a variation is a token
// with a foot letter and an asterisk; ".RFO..LFO*..RBI." gives R to L to R, two changes, and one
// variation.
TEST(SpiralEdgeRules, ReportCountsFootLetterChangesAndVariations) {
    const struct {
        const char* description;
        int changes;
        int variations;
    } cases[] = {
        {".RFO..LFO*..RBI.", 2, 1},
        {".RFO..RBI*..RFI*.", 0, 2},
        {".LBI*.", 0, 1},
        {".RFO..xyz..LFO.", 1, 0},  // a token without a foot letter counts for nothing
        {".*..RFO.", 0, 0},
        {"..", 0, 0},
        {".R", 0, 0},
        {".L*.R*", 0, 1},  // the "R" stands where an opening dot belongs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Every case here, even ".." with one empty token, must write a report.
        const SpiralEdgeReport r = ReportSpiralEdges(QString::fromLatin1(c.description));
        ASSERT_TRUE(r.reportWritten);
        // Both report lines end in CRLF.
        EXPECT_EQ(r.report, QString::number(c.changes) + QStringLiteral(" change(s) of position\r\n") +
                                QString::number(c.variations) + QStringLiteral(" difficult variation(s)\r\n"));
    }
    // An empty description writes no report.
    EXPECT_FALSE(ReportSpiralEdges(QString()).reportWritten);
}

}  // namespace duv
