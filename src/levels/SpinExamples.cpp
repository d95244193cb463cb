/*
 * Supplies the example texts shown in "Recommend a Spin". The three Level 2 choices become a mask
 * from 0 to 7, and a fixed table gives three examples for each mask from 1 to 7: an upright, a sit
 * and a camel one. The heading and body builders end every line with kLineEnd, so the text is in
 * CR LF form.
 */
#include "levels/SpinExamples.h"

#include <array>

#include "levels/LevelText.h"

namespace duv {

// Example: back entry and change of edge give 1 + 0 + 4 = 5.
int ExampleMaskFor(bool backEntry, bool oneDifficultVariation, bool changeOfEdge) {
    return (backEntry ? 1 : 0) + (oneDifficultVariation ? 2 : 0) + (changeOfEdge ? 4 : 0);
}

SpinExampleSet SpinExamplesFor(int mask) {
    // One row per mask 1..7: upright, sit, camel.
    static const std::array<std::array<const char*, 3>, 7> kExamples{{
        {".back..U.", ".back..S.", ".back..C."},
        {".U..U*.", ".S..S*.", ".C..C*."},
        {".back..U..U*.", ".back..S..S*.", ".back..C..C*."},
        {".U..coe.", ".S..coe.", ".C..coe."},
        {".back..U..coe.", ".back..S..coe.", ".back..C..coe."},
        {".U..coe..U*.  or  .U..U*..coe.", ".S..coe..S*.  or  .S..S*..coe.",
         ".C..coe..C*.  or  .C..C*..coe."},
        {".back..U..coe..U*.  or  .back..U..U*..coe.", ".back..S..coe..S*.  or  .back..S..S*..coe.",
         ".back..C..coe..C*.  or  .back..C..C*..coe."},
    }};
    // Mask 0 or anything outside 1..7 gives three empty strings, before the table is indexed.
    if (mask < 1 || mask > 7) return {};
    const auto& row = kExamples[static_cast<std::size_t>(mask - 1)];
    return {QLatin1String(row[0]), QLatin1String(row[1]), QLatin1String(row[2])};
}

// Only mask 7, all three criteria at once, counts as overkill.
bool IsOverkill(int mask) { return mask == 7; }

QString ExamplesHeading() {
    return QStringLiteral("Examples of spins on one foot in one position.") + kLineEnd + kLineEnd;
}

// Order: upright, sit, camel, an empty line, then the two reminders.
QString ExamplesBody(const SpinExampleSet& e) {
    return e.upright + kLineEnd + e.sit + kLineEnd + e.camel + kLineEnd + kLineEnd +
           QStringLiteral("It is the responsibility of skaters and coaches to insure the content of "
                          "their programs meets current requirements!") +
           kLineEnd + QStringLiteral("Always verify your program content against the current rulebooks!") +
           kLineEnd;
}

}  // namespace duv
