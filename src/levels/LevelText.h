#pragma once
// What every level calculator shares: the choice of event and program, the
// rule that turns two criteria counts into a level, and the texts of the
// Level 2 and Level 3 lines.

#include <QString>

namespace duv {

enum class SkatingEvent { Singles, Pairs };
enum class ProgramRules { ShortProgram, LongProgram };

// The line end of every report box text.
inline const QString kLineEnd = QStringLiteral("\r\n");

// The level line of a spin description that breaks a requirement.
inline const QString kNotMeetRequirements =
    QStringLiteral("This spin description does not meet requirements.");

// Level 3 when the Level 3 count reaches its threshold (whatever the Level 2
// count), else level 2 when the Level 2 count reaches its own, else level 1.
int LevelFromCounts(int level2Count, int level3Count, int level2Required, int level3Required);

// "<count> Level <n> criteria met.  <required> Required." (two blanks before
// the required count).
QString CriteriaLine(int count, int levelNumber, int required);

// The counts of one calculation, the thresholds they were held against, the
// level they give and the three result lines a calculator shows.
struct LevelLines {
    int level2Count = 0;
    int level3Count = 0;
    int level2Required = 0;
    int level3Required = 0;
    int level = 1;
    QString levelLine;   // levelPrefix + the level digit
    QString level2Line;
    QString level3Line;
};

// levelPrefix is the calculator's own wording, such as "This Spin is Level ".
LevelLines MakeLevelLines(int level2Count, int level3Count, int level2Required, int level3Required,
                          const QString& levelPrefix);

// The Level 2 and Level 3 criteria counts of one calculation as the rules
// add to them.
struct CriteriaCounts {
    int level2 = 0;
    int level3 = 0;

    // A criterion that counts for both levels.
    void both(bool holds) {
        if (holds) {
            ++level2;
            ++level3;
        }
    }

    // A count that meets the Level 2 criterion from level2From and the Level 3
    // criterion from level3From.
    void counted(int count, int level2From, int level3From) {
        if (count >= level2From) ++level2;
        if (count >= level3From) ++level3;
    }

    LevelLines lines(int level2Required, int level3Required, const QString& levelPrefix) const {
        return MakeLevelLines(level2, level3, level2Required, level3Required, levelPrefix);
    }
};

}  // namespace duv
