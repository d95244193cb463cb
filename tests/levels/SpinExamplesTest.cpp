/*
 * Tests the spin-example tables: ExampleMaskFor packs back entry, variation and edge into bits 1,
 * 2 and 4, and SpinExamplesFor gives an upright, sit and camel example for each mask. Masks 6 and
 * 7 give two alternatives joined by "  or  ", and masks outside 1–7 give empty strings. IsOverkill
 * is true only at 7. The heading and body use CR LF. The second test rates each single-alternative
 * example with the spin rules, tying the examples to the criteria they claim.
 */
#include <gtest/gtest.h>

#include "levels/SpinExamples.h"
#include "levels/SpinLevelRules.h"

namespace duv {

TEST(SpinExamples, MaskTableAndReminders) {
    // Each row: the three flags, the mask they pack to, and the examples expected for that mask.
    const struct {
        bool back, variation, edge;
        int mask;
        const char* upright;
        const char* sit;
        const char* camel;
    } cases[] = {
        {true, false, false, 1, ".back..U.", ".back..S.", ".back..C."},
        {false, true, false, 2, ".U..U*.", ".S..S*.", ".C..C*."},
        {true, true, false, 3, ".back..U..U*.", ".back..S..S*.", ".back..C..C*."},
        {false, false, true, 4, ".U..coe.", ".S..coe.", ".C..coe."},
        {true, false, true, 5, ".back..U..coe.", ".back..S..coe.", ".back..C..coe."},
        {false, true, true, 6, ".U..coe..U*.  or  .U..U*..coe.", ".S..coe..S*.  or  .S..S*..coe.",
         ".C..coe..C*.  or  .C..C*..coe."},
        {true, true, true, 7, ".back..U..coe..U*.  or  .back..U..U*..coe.",
         ".back..S..coe..S*.  or  .back..S..S*..coe.", ".back..C..coe..C*.  or  .back..C..C*..coe."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(ExampleMaskFor(c.back, c.variation, c.edge), c.mask);
        const SpinExampleSet e = SpinExamplesFor(c.mask);
        EXPECT_EQ(e.upright, QLatin1String(c.upright));
        EXPECT_EQ(e.sit, QLatin1String(c.sit));
        EXPECT_EQ(e.camel, QLatin1String(c.camel));
        // IsOverkill is true only for mask 7, with all three options ticked.
        EXPECT_EQ(IsOverkill(c.mask), c.mask == 7);
    }
    EXPECT_EQ(ExampleMaskFor(false, false, false), 0);
    // 0, the first value past the table, and a negative value all give empty examples.
    for (int outside : {0, 8, -1}) {
        const SpinExampleSet e = SpinExamplesFor(outside);
        EXPECT_TRUE(e.upright.isEmpty() && e.sit.isEmpty() && e.camel.isEmpty());
    }
    EXPECT_EQ(ExamplesHeading(), QStringLiteral("Examples of spins on one foot in one position.\r\n\r\n"));
    // The body is the three examples, a blank line, and two reminder lines, all ending in CR LF.
    EXPECT_EQ(ExamplesBody(SpinExamplesFor(1)),
              QStringLiteral(".back..U.\r\n.back..S.\r\n.back..C.\r\n\r\n"
                             "It is the responsibility of skaters and coaches to insure the content of their "
                             "programs meets current requirements!\r\n"
                             "Always verify your program content against the current rulebooks!\r\n"));
}

// Masks 6 and 7 are left out because their strings hold two alternatives, not one description.
TEST(SpinExamples, SingleExamplesMeetLevelTwoOfTheSpinTheyShow) {
    // Each single-alternative example is a spin on one foot in one position;
    // two criteria reach Level 2.
    for (int mask : {1, 2, 3, 4, 5}) {
        const SpinExampleSet e = SpinExamplesFor(mask);
        for (const QString& d : {e.upright, e.sit, e.camel}) {
            SCOPED_TRACE(d.toStdString());
            // Rated with no boxes ticked as Singles Free Skating, so only the example's own tokens
            // count.
            const SpinRating r = RateSpin(d, {}, SkatingEvent::Singles, ProgramRules::LongProgram);
            EXPECT_EQ(r.spinClass, SpinClass::OneFootOnePosition);
            // Counts the set bits: mask 5 (back and edge) gives 2, the expected Level 2 count.
            const int ticked = (mask & 1 ? 1 : 0) + (mask & 2 ? 1 : 0) + (mask & 4 ? 1 : 0);
            EXPECT_EQ(r.lines.level2Count, ticked);
        }
    }
}

}  // namespace duv
