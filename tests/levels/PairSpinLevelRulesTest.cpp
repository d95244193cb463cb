/*
 * Tests the pair-spin rules: RatePairSpin classes a description as a pair spin or a combination,
 * counts Level 2 and Level 3 criteria, and writes the level line, class line, criteria lines and a
 * CR LF report with warnings. A plain pair spin needs 1 and 2 criteria; a combination needs 2 and
 * 3. Other tests cover the report text and warnings, a description with only an entry, malformed
 * typed input through ReadPairSpin, and PairSpinTransitionAllowed. Descriptions are built with
 * Desc, so each token is wrapped as the buttons wrap it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LevelTestHelpers.h"
#include "levels/PairSpinLevelRules.h"

namespace duv {

namespace {

// One table row: the description, the two check flags, and the expected class, counts and level
// line.
struct PairCase {
    const char* name;
    QString description;
    PairSpinChecks checks;
    bool combination;
    int level2;
    int level3;
    const char* levelLine;
};

// The level line given when a warning makes the description fail, whatever the counts.
const char* kNotMet = "This spin description does not meet requirements.";

}  // namespace

TEST(PairSpinLevelRules, ClassesCountsAndLevels) {
    // The first flag is balanced difficulty and the second is balance of partners, as the case
    // names below show.
    const PairSpinChecks balanced{true, false};
    const PairSpinChecks partners{false, true};
    // In a position token such as "UC", the first letter is the lady's and the second the man's;
    // "*" marks a variation by one partner and "**" by both. Example: "UU**","SS**" gives 1 and 1,
    // so only Level 2 (1 of 1) is met; ticking balanced difficulty raises Level 3 to 2 of 2,
    // giving Level 3. In the combination rows, 3 and 2 meet only Level 2 (2 required), and 4 and 3
    // reach Level 3.
    const std::vector<PairCase> cases = {
        {"UU alone", Desc({"UU"}), {}, false, 0, 0, "This Spin is Level 1"},
        {"UU both in variation", Desc({"UU**"}), {}, false, 1, 0, "This Spin is Level 2"},
        {"two same-position variations", Desc({"UU**", "SS**"}), {}, false, 1, 1, "This Spin is Level 2"},
        {"and balanced difficulty", Desc({"UU**", "SS**"}), balanced, false, 1, 2, "This Spin is Level 3"},
        {"one partner, same positions counts nothing", Desc({"UU*"}), {}, false, 0, 0, "This Spin is Level 1"},
        {"one partner, different positions", Desc({"UC*"}), {}, false, 1, 0, "This Spin is Level 2"},
        {"backward, both in different variations", Desc({"back", "US**"}), {}, false, 2, 2,
         "This Spin is Level 3"},
        {"balance of partners is not read for a pair spin", Desc({"UU"}), partners, false, 0, 0,
         "This Spin is Level 1"},
        {"lady alone changes foot", Desc({"UU", "cofl", "SS"}), {}, true, 0, 0, kNotMet},
        {"no position after the change", Desc({"UU", "cof"}), {}, true, 0, 0, kNotMet},
        {"two changes of foot, plain positions", Desc({"UU", "cof", "SS", "cof", "CC"}), {}, true, 1, 0,
         "This Spin is Level 1"},
        {"backward and a change of direction", Desc({"back", "UU", "cof", "SS", "cod", "CC"}), {}, true, 3, 2,
         "This Spin is Level 2"},
        {"and balance of partners", Desc({"back", "UU", "cof", "SS", "cod", "CC"}), partners, true, 4, 3,
         "This Spin is Level 3"},
        {"balanced difficulty is not read for a combination", Desc({"back", "UU", "cof", "SS", "cod", "CC"}),
         balanced, true, 3, 2, "This Spin is Level 2"},
        {"change of direction makes a combination without warnings", Desc({"UU", "cod", "SS"}), {}, true, 1, 1,
         "This Spin is Level 1"},
        {"combination variations at their thresholds",
         Desc({"UU**", "cof", "SS**", "cof", "CC**", "UC*", "SU*"}), {}, true, 3, 3, "This Spin is Level 3"},
        {"two different-position variations", Desc({"US**", "cof", "SC**"}), {}, true, 1, 1,
         "This Spin is Level 1"},
    };
    // SCOPED_TRACE tags each failure with the case name, because all rows share one test.
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PairSpinRating r = RatePairSpin(c.description, c.checks);
        // Every row holds a position, so a result is always expected; ASSERT stops this row before
        // reading lines that were not written.
        ASSERT_TRUE(r.resultWritten);
        EXPECT_EQ(r.combination, c.combination);
        EXPECT_EQ(r.lines.level2Count, c.level2);
        EXPECT_EQ(r.lines.level3Count, c.level3);
        EXPECT_EQ(r.lines.levelLine, QLatin1String(c.levelLine));
        EXPECT_EQ(r.classLine, c.combination ? QStringLiteral("This is a pair spin combination")
                                             : QStringLiteral("This is a pair spin"));
        // The required counts depend only on the class: 1 and 2 for a pair spin, 2 and 3 for a
        // combination.
        EXPECT_EQ(r.lines.level2Line, CriteriaLine(c.level2, 2, c.combination ? 2 : 1));
        EXPECT_EQ(r.lines.level3Line, CriteriaLine(c.level3, 3, c.combination ? 3 : 2));
    }
}

TEST(PairSpinLevelRules, ReportLinesAndWarnings) {
    // A change of foot with nothing after it gives both warnings, each after a blank CR LF line.
    // The expected text keeps the exact spacing, including the trailing space after "same
    // positions".
    const PairSpinRating r = RatePairSpin(Desc({"UU", "cof"}), {});
    EXPECT_EQ(r.report, QStringLiteral("0  change(s) of position by lady\r\n"
                                       "0  change(s) of position by man\r\n"
                                       "1  change(s) of foot by lady\r\n"
                                       "1  change(s) of foot by man\r\n"
                                       "0  difficult variation(s) one partner   - different positions\r\n"
                                       "0  difficult variation(s) both partners - same positions \r\n"
                                       "0  difficult variation(s) both partners - different positions\r\n"
                                       "0   change(s) of direction\r\n"
                                       "\r\nWARNING: Both man and lady must change position in pair spin combinations.\r\n"
                                       "\r\nWARNING: Positions required after change of foot.\r\n"));

    // "cofl" changes only the lady's foot, so the feet warning comes last in the report.
    const PairSpinRating lady = RatePairSpin(Desc({"UU", "cofl", "SS"}), {});
    EXPECT_TRUE(lady.report.endsWith(
        QStringLiteral("\r\n\r\nWARNING: Both man and lady must change feet in pair spin combinations.\r\n")));

    // "cofm" changes only the man's foot, and UU to US changes only the man's position, so both
    // warnings appear and the counts are 0 for the lady and 1 for the man.
    const PairSpinRating man = RatePairSpin(Desc({"UU", "cofm", "US"}), {});
    EXPECT_TRUE(man.report.contains(QStringLiteral("Both man and lady must change feet")));
    EXPECT_TRUE(man.report.contains(QStringLiteral("Both man and lady must change position")));
    EXPECT_EQ(man.counts.LadyPositionChanges, 0);
    EXPECT_EQ(man.counts.ManPositionChanges, 1);

    // A change of direction alone makes a combination but is neither a change of foot nor a cause
    // of warnings.
    const PairSpinRating cod = RatePairSpin(Desc({"UU", "cod", "SS"}), {});
    EXPECT_FALSE(cod.report.contains(QStringLiteral("WARNING")));
    EXPECT_FALSE(cod.counts.FootChangeSeen);
    EXPECT_EQ(cod.counts.DirectionChanges, 1);
}

TEST(PairSpinLevelRules, EntryAloneWritesOnlyTheReport) {
    // An entry with no position writes the report but no result; an empty description writes
    // neither.
    const PairSpinRating back = RatePairSpin(Desc({"back"}), {});
    EXPECT_TRUE(back.reportWritten);
    EXPECT_FALSE(back.resultWritten);
    EXPECT_TRUE(back.report.startsWith(QStringLiteral("0  change(s) of position by lady\r\n")));
    EXPECT_FALSE(RatePairSpin(QString(), {}).reportWritten);
}

TEST(PairSpinLevelRules, TypedDescriptionsNeverFail) {
    // Malformed descriptions with both flags set; the only requirement is that a report is still
    // written.
    for (const char* typed : {".", "..", ".U.", ".U*.", ".U**.", ".S", "*", ".**.", "....", ".cofl..cofm.",
                              ".UU.x", "U.U.U.", ".C*S*."}) {
        SCOPED_TRACE(typed);
        const PairSpinRating r = RatePairSpin(QString::fromLatin1(typed), {true, true});
        EXPECT_TRUE(r.reportWritten);
    }
    // A one-letter position has an empty man's letter.
    const PairSpinCounts c = ReadPairSpin(QStringLiteral(".U..SS."));
    EXPECT_EQ(c.LadyPositionChanges, 1);
    EXPECT_EQ(c.ManPositionChanges, 0);
}

// The transition is refused for an empty or backward-only description and allowed once a position
// appears, even after back.
TEST(PairSpinLevelRules, TransitionGuard) {
    EXPECT_FALSE(PairSpinTransitionAllowed(QString()));
    EXPECT_FALSE(PairSpinTransitionAllowed(QStringLiteral(".back.")));
    EXPECT_TRUE(PairSpinTransitionAllowed(QStringLiteral(".UU.")));
    EXPECT_TRUE(PairSpinTransitionAllowed(QStringLiteral(".back..UU.")));
}

}  // namespace duv
