/*
 * Tests RateSpin for solo spins. For each description, check boxes, event and program, it checks
 * the spin class, the Level 2 and Level 3 counts, the level line, the class line and the criteria
 * lines. The required counts depend on class and event, and a warning forces the not-met line.
 * Further tests pin the report text and warnings, output when no position is given, robustness to
 * typed input, headings and captions, the backward-entry guard, the full list of class lines, and
 * LevelFromCounts. Descriptions come from Desc so tokens are wrapped as the buttons wrap them.
 */
#include <gtest/gtest.h>

#include <QSet>

#include <vector>

#include "levels/SpinLevelRules.h"
#include "LevelTestHelpers.h"

namespace duv {

namespace {

// Maps the check box numbers 1–5 to the SpinChecks flags; any other number is ignored.
SpinChecks Ticked(std::initializer_list<int> boxes) {
    SpinChecks c;
    for (int b : boxes) {
        if (b == 1) c.bielmannAfterLayback = true;
        if (b == 2) c.speedIncreaseInLayback = true;
        if (b == 3) c.landsOnTakeoffFoot = true;
        if (b == 4) c.difficultAirOrLanding = true;
        if (b == 5) c.balancedRotations = true;
    }
    return c;
}

// One table row: the input, the expected class and counts, the required counts, and both expected
// lines.
struct SpinCase {
    const char* name;
    QString description;
    SpinChecks checks;
    SkatingEvent event;
    ProgramRules program;
    SpinClass spinClass;
    int level2;
    int level3;
    int required2;
    int required3;
    const char* levelLine;
    const char* classLine;
};

// Short aliases that keep the table rows narrow.
constexpr auto S = SkatingEvent::Singles;
constexpr auto P = SkatingEvent::Pairs;
constexpr auto SP = ProgramRules::ShortProgram;
constexpr auto LP = ProgramRules::LongProgram;

}  // namespace

TEST(SpinLevelRules, ClassesCountsAndLevels) {
    const char* notMet = "This spin description does not meet requirements.";
    // Thresholds are inclusive: "level 3 reached at exactly 2" meets 2 of 2. The same sit change
    // foot spin gives 2 and 1. Under Pairs (2 and 3 required) that is Level 2. Under Singles Free
    // Skating (3 and 4) it is Level 1. In the Singles Short Program its two changes of foot give
    // the not-met line. An upright then a layback counts as one position, and a flying layback is
    // classed as a flying spin in one position.
    const std::vector<SpinCase> cases = {
        // One foot, one position (2 and 2 required).
        {"camel variation alone", Desc({"C*"}), {}, S, LP, SpinClass::OneFootOnePosition, 1, 0, 2, 2,
         "This Spin is Level 1", "This is a spin on one foot in one position"},
        {"backward, camel, camel variation", Desc({"back", "C", "C*"}), {}, S, LP, SpinClass::OneFootOnePosition,
         2, 1, 2, 2, "This Spin is Level 2", "This is a spin on one foot in one position"},
        {"backward, two variations, edge", Desc({"back", "C*", "coe", "C*"}), {}, S, LP,
         SpinClass::OneFootOnePosition, 3, 3, 2, 2, "This Spin is Level 3",
         "This is a spin on one foot in one position"},
        {"level 3 reached at exactly 2", Desc({"back", "S*", "S*"}), {}, S, LP, SpinClass::OneFootOnePosition, 2,
         2, 2, 2, "This Spin is Level 3", "This is a spin on one foot in one position"},
        {"upright then layback is one position", Desc({"U", "LB"}), {}, S, LP, SpinClass::OneFootOnePosition, 0,
         0, 2, 2, "This Spin is Level 1", "This is a spin on one foot in one position"},
        // Layback (2 and 3 required).
        {"layback, side lean variation, speed", Desc({"LB", "LS*"}), Ticked({2}), S, LP, SpinClass::Layback, 3, 3,
         2, 3, "This Spin is Level 3", "This is a layback spin"},
        {"the same with Bielmann", Desc({"LB", "LS*"}), Ticked({1, 2}), S, LP, SpinClass::Layback, 3, 4, 2, 3,
         "This Spin is Level 3", "This is a layback spin"},
        {"backward layback", Desc({"back", "LB"}), {}, S, LP, SpinClass::Layback, 0, 0, 2, 3,
         "This Spin is Level 1", "This is a layback spin"},
        {"layback at the Level 2 threshold", Desc({"LB", "LS"}), Ticked({2}), S, LP, SpinClass::Layback, 2, 2, 2,
         3, "This Spin is Level 2", "This is a layback spin"},
        {"layback one short", Desc({"LB", "LS"}), {}, S, LP, SpinClass::Layback, 1, 1, 2, 3,
         "This Spin is Level 1", "This is a layback spin"},
        {"layback with an edge change is still a layback spin", Desc({"LB", "coe", "LB*"}), {}, S, LP,
         SpinClass::Layback, 1, 1, 2, 3, "This Spin is Level 1", "This is a layback spin"},
        // Flying, one position (2 and 3 required).
        {"flying, two camel variations, lands on takeoff foot", Desc({"fly", "C*", "C*"}), Ticked({3}), S, LP,
         SpinClass::FlyingOnePosition, 2, 2, 2, 3, "This Spin is Level 2",
         "This is a flying spin on one foot in one position"},
        {"flying at the Level 3 threshold", Desc({"fly", "C*", "C*"}), Ticked({3, 4}), S, LP,
         SpinClass::FlyingOnePosition, 3, 3, 2, 3, "This Spin is Level 3",
         "This is a flying spin on one foot in one position"},
        {"flying layback is no layback spin", Desc({"fly", "LB"}), {}, S, LP, SpinClass::FlyingOnePosition, 0, 0, 2,
         3, "This Spin is Level 1", "This is a flying spin on one foot in one position"},
        // Change foot (Singles 3 and 4, Pairs 2 and 3).
        {"upright, change of foot: no position after it", Desc({"U", "cof"}), {}, S, LP, SpinClass::ChangeFoot, 0,
         0, 3, 4, notMet, "This is a change foot spin"},
        {"sit, two changes of foot, Singles LP", Desc({"S", "cof", "S*", "cof", "S"}), {}, S, LP,
         SpinClass::ChangeFoot, 2, 1, 3, 4, "This Spin is Level 1", "This is a change foot spin"},
        {"the same under Pairs", Desc({"S", "cof", "S*", "cof", "S"}), {}, P, LP, SpinClass::ChangeFoot, 2, 1, 2,
         3, "This Spin is Level 2", "This is a change foot spin"},
        {"the same under Singles SP", Desc({"S", "cof", "S*", "cof", "S"}), {}, S, SP, SpinClass::ChangeFoot, 2, 1,
         3, 4, notMet, "This is a change foot spin"},
        {"one change of foot is fine in SP", Desc({"back", "S*", "coe", "cof", "S*"}), Ticked({5}), S, SP,
         SpinClass::ChangeFoot, 3, 4, 3, 4, "This Spin is Level 3", "This is a change foot spin"},
        {"flying change foot, direction counts as foot", Desc({"fly", "C", "cod", "C"}), {}, S, LP,
         SpinClass::ChangeFoot, 2, 2, 3, 4, "This Spin is Level 1", "This is a flying change foot spin"},
        // Change position.
        {"camel, sit, upright", Desc({"C", "S", "U"}), {}, S, LP, SpinClass::ChangePosition, 1, 1, 3, 4,
         "This Spin is Level 1", "This is a change position spin"},
        {"with backward entry and an edge", Desc({"back", "C", "S", "coe", "U"}), {}, S, LP,
         SpinClass::ChangePosition, 3, 3, 3, 4, "This Spin is Level 2", "This is a change position spin"},
        {"and balanced rotations", Desc({"back", "C", "S", "coe", "U"}), Ticked({5}), S, LP,
         SpinClass::ChangePosition, 3, 4, 3, 4, "This Spin is Level 3", "This is a change position spin"},
        {"Pairs thresholds of a change position spin", Desc({"back", "C", "S", "U"}), {}, P, LP,
         SpinClass::ChangePosition, 2, 2, 2, 3, "This Spin is Level 2", "This is a change position spin"},
        // Spin combination (3 and 4 required).
        {"Pairs combination with balanced rotations", Desc({"U*", "S*", "cof", "C*", "S", "cof", "U"}),
         Ticked({5}), P, LP, SpinClass::Combination, 3, 4, 3, 4, "This Spin is Level 3",
         "This is a spin combination"},
        {"Singles combination, variations on both feet", Desc({"back", "C*", "cof", "S*", "U", "cof", "C"}), {}, S,
         LP, SpinClass::Combination, 4, 2, 3, 4, "This Spin is Level 2", "This is a spin combination"},
        {"Singles combination one short of level 3", Desc({"back", "C*", "cof", "S*", "U", "cof", "C"}),
         Ticked({5}), S, LP, SpinClass::Combination, 4, 3, 3, 4, "This Spin is Level 2",
         "This is a spin combination"},
        {"Singles combination at the Level 3 threshold", Desc({"back", "C*", "cof", "S*", "U", "C", "coe", "S"}),
         Ticked({5}), S, LP, SpinClass::Combination, 4, 5, 3, 4, "This Spin is Level 3",
         "This is a spin combination"},
        {"two changes of foot in an SP combination", Desc({"back", "C*", "cof", "S*", "U", "cof", "C"}), {}, S, SP,
         SpinClass::Combination, 4, 2, 3, 4, notMet, "This is a spin combination"},
        {"flying combination", Desc({"fly", "C", "cof", "S"}), {}, S, LP, SpinClass::Combination, 1, 1, 3, 4,
         "This Spin is Level 1", "This is a flying spin combination"},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SpinRating r = RateSpin(c.description, c.checks, c.event, c.program);
        // Every row has a position, so both the report and the result must be written before the
        // lines are read.
        ASSERT_TRUE(r.reportWritten);
        ASSERT_TRUE(r.resultWritten);
        EXPECT_EQ(r.spinClass, c.spinClass);
        EXPECT_EQ(r.lines.level2Count, c.level2);
        EXPECT_EQ(r.lines.level3Count, c.level3);
        EXPECT_EQ(r.lines.levelLine, QLatin1String(c.levelLine));
        EXPECT_EQ(r.classLine, QLatin1String(c.classLine));
        // The criteria line is built from the same count and threshold, so its format is checked
        // for every class.
        EXPECT_EQ(r.lines.level2Line, CriteriaLine(c.level2, 2, c.required2));
        EXPECT_EQ(r.lines.level3Line, CriteriaLine(c.level3, 3, c.required3));
    }
}

TEST(SpinLevelRules, ReportOfACamelVariation) {
    // The report lists the counts, then two indented lines that group the variations by foot and
    // by position, then three number lines.
    const SpinRating r = RateSpin(Desc({"C*"}), {}, S, LP);
    EXPECT_EQ(r.report, QStringLiteral("0 change(s) of position\r\n"
                                       "1 difficult variation(s)\r\n"
                                       "  Difficult variation(s) on 1 foot\r\n"
                                       "  Difficult variation(s) in 1 position\r\n"
                                       "0 change(s) of foot\r\n"
                                       "0 change(s) of edge\r\n"
                                       "0 change(s) of direction\r\n"
                                       "2\r\n0\r\n2\r\n"));
    // Format: count, level, two spaces, required count.
    EXPECT_EQ(r.lines.level2Line, QStringLiteral("1 Level 2 criteria met.  2 Required."));
}

TEST(SpinLevelRules, ReportOfVariationsOnBothFeetInThreeGroups) {
    // U, S, C, S and U give 4 changes of position. The cof and cod tokens both count as changes of
    // foot, which makes 2, while cod also counts 1 change of direction. Two changes of foot in the
    // Short Program bring the warning and mark the requirements as not met.
    const SpinRating r = RateSpin(Desc({"U*", "S*", "cof", "C*", "S", "cod", "U"}), {}, P, SP);
    EXPECT_EQ(r.report, QStringLiteral("4 change(s) of position\r\n"
                                       "3 difficult variation(s)\r\n"
                                       "  Difficult variation(s) on 2 feet\r\n"
                                       "  Difficult variation(s) in 3 positions\r\n"
                                       "2 change(s) of foot\r\n"
                                       "0 change(s) of edge\r\n"
                                       "1 change(s) of direction\r\n"
                                       "7\r\n0\r\n7\r\n"
                                       "\r\nWARNING: Only one change of foot permitted in Short Program.\r\n"));
    EXPECT_TRUE(r.requirementsNotMet);
}

TEST(SpinLevelRules, BothWarningsInOrder) {
    // The warning about positions after the change of foot comes before the Short Program warning,
    // and either one forces the not-met level line.
    const SpinRating r = RateSpin(Desc({"S", "cof", "cof"}), {}, S, SP);
    EXPECT_TRUE(r.report.endsWith(QStringLiteral("\r\nWARNING: Positions required after change of foot.\r\n"
                                                 "\r\nWARNING: Only one change of foot permitted in Short Program.\r\n")));
    EXPECT_EQ(r.lines.levelLine, QStringLiteral("This spin description does not meet requirements."));
}

TEST(SpinLevelRules, VariationGroupLinesAndTwoPositions) {
    // A layback variation and a camel variation count as two positions on one foot.
    const SpinRating r = RateSpin(Desc({"LB*", "C*"}), {}, S, LP);
    EXPECT_TRUE(r.report.contains(QStringLiteral("  Difficult variation(s) in 2 positions\r\n")));
    EXPECT_TRUE(r.report.contains(QStringLiteral("  Difficult variation(s) on 1 foot\r\n")));
    EXPECT_EQ(r.counts.VariationGroups, 3);
    EXPECT_EQ(r.counts.LaybackKinds, 1);
}

TEST(SpinLevelRules, WithoutPositionsOnlyTheReport) {
    // A change of foot with no position writes only the report and warns; fly alone writes only
    // the report, without a warning; an empty description writes nothing.
    const SpinRating cof = RateSpin(Desc({"cof"}), {}, S, LP);
    EXPECT_TRUE(cof.reportWritten);
    EXPECT_FALSE(cof.resultWritten);
    EXPECT_TRUE(cof.report.endsWith(QStringLiteral("\r\n\r\nWARNING: Positions required after change of foot.\r\n")));
    const SpinRating fly = RateSpin(Desc({"fly"}), {}, S, LP);
    EXPECT_TRUE(fly.reportWritten);
    EXPECT_FALSE(fly.resultWritten);
    EXPECT_FALSE(fly.report.contains(QStringLiteral("WARNING")));
    const SpinRating empty = RateSpin(QString(), {}, S, LP);
    EXPECT_FALSE(empty.reportWritten);
}

TEST(SpinLevelRules, TypedDescriptionsNeverFail) {
    // Malformed input with every box ticked under Pairs Short Program: a report must still be
    // written and the level must stay between 1 and 3.
    for (const char* typed : {".", "..", "...", "U", ".U", ".U.", "*", ".*.", "....", ".LB*..cof", "abc.def",
                              ".fly..fly.", ". .", ".L.", ".LS", ".cod..cod..cod.", "x.y.z"}) {
        SCOPED_TRACE(typed);
        const SpinRating r = RateSpin(QString::fromLatin1(typed), Ticked({1, 2, 3, 4, 5}), P, SP);
        EXPECT_TRUE(r.reportWritten);
        EXPECT_GE(r.lines.level, 1);
        EXPECT_LE(r.lines.level, 3);
    }
    // A one-letter token typed by hand is a position.
    const SpinRating u = RateSpin(QStringLiteral(".U"), {}, S, LP);
    EXPECT_TRUE(u.resultWritten);
    EXPECT_EQ(u.spinClass, SpinClass::OneFootOnePosition);
}

TEST(SpinLevelRules, HeadingsCaptionsAndBackwardGuard) {
    EXPECT_EQ(SpinHeading(S, SP), QStringLiteral("Solo Spins for Singles Short Program"));
    EXPECT_EQ(SpinHeading(S, LP), QStringLiteral("Solo Spins for Singles Free Skating"));
    EXPECT_EQ(SpinHeading(P, SP), QStringLiteral("Solo Spins for Pairs Short Program"));
    EXPECT_EQ(SpinHeading(P, LP), QStringLiteral("Solo Spins for Pairs Free Skating"));
    EXPECT_EQ(BalancedRotationsCaption(S), QStringLiteral("Rotations balanced among positions"));
    EXPECT_EQ(BalancedRotationsCaption(P), QStringLiteral("Rotations balanced among feet (*)"));
    // A backward entry is allowed on an empty description or after fly alone, and refused once a
    // position has been given.
    EXPECT_TRUE(SpinBackwardAllowed(QString()));
    EXPECT_TRUE(SpinBackwardAllowed(QStringLiteral(".fly.")));
    EXPECT_FALSE(SpinBackwardAllowed(QStringLiteral(".C.")));
    EXPECT_FALSE(SpinBackwardAllowed(QStringLiteral(".fly..C.")));
}

// The calculator sizes its class line for the widest of SpinClassLines():
// every line a rating gives must be among them.
TEST(SpinLevelRules, ClassLinesListEveryLineARatingGives) {
    // The list must hold nine distinct lines.
    const QStringList all = SpinClassLines();
    EXPECT_EQ(all.size(), 9);
    EXPECT_EQ(all.size(), QSet<QString>(all.begin(), all.end()).size());
    QSet<QString> given;
    // Rates five token sets, each with and without fly, which makes ten ratings. The flying
    // layback and flying upright share the line for a flying spin in one position, so they give
    // nine distinct lines, matching the list.
    for (const QString& fly : {QString(), QStringLiteral("fly")}) {
        for (std::initializer_list<const char*> tokens :
             {std::initializer_list<const char*>{"LB"}, {"U"}, {"S", "cof", "S"}, {"S", "C"}, {"U", "cof", "S", "C"}}) {
            QString d = Desc(tokens);
            if (!fly.isEmpty()) d.prepend(WrapToken(fly));
            const SpinRating r = RateSpin(d, {}, S, LP);
            ASSERT_TRUE(r.resultWritten) << d.toStdString();
            EXPECT_TRUE(all.contains(r.classLine)) << r.classLine.toStdString();
            given.insert(r.classLine);
        }
    }
    // Every listed line must be produced by some rating, not just contained in the list.
    EXPECT_EQ(given.size(), all.size());
}

// Arguments are the Level 2 count, the Level 3 count, then their required counts. With 2, 5, 3, 5,
// Level 3 is met (5 of 5) even though Level 2 is not (2 of 3), giving 3. With 3, 4, 3, 5, only
// Level 2 is met. With 2, 4, 3, 5, neither is met, giving 1.
TEST(LevelText, LevelThreeWinsOverAMissedLevelTwo) {
    EXPECT_EQ(LevelFromCounts(2, 5, 3, 5), 3);
    EXPECT_EQ(LevelFromCounts(3, 4, 3, 5), 2);
    EXPECT_EQ(LevelFromCounts(2, 4, 3, 5), 1);
    EXPECT_EQ(CriteriaLine(4, 3, 4), QStringLiteral("4 Level 3 criteria met.  4 Required."));
}

}  // namespace duv
