/*
 * Turns two criteria counts into a level and builds the three result-line texts that every
 * calculator shows.
 */
#include "levels/LevelText.h"

namespace duv {

int LevelFromCounts(int level2Count, int level3Count, int level2Required, int level3Required) {
    // Level 3 is tested first. For example, counts 2 and 5 against thresholds 3 and 5 give level 3
    // even though the Level 2 count falls short.
    if (level3Count >= level3Required) return 3;
    if (level2Count >= level2Required) return 2;
    return 1;
}

QString CriteriaLine(int count, int levelNumber, int required) {
    return QString::number(count) + QStringLiteral(" Level ") + QString::number(levelNumber) +
           QStringLiteral(" criteria met.  ") + QString::number(required) + QStringLiteral(" Required.");
}

LevelLines MakeLevelLines(int level2Count, int level3Count, int level2Required, int level3Required,
                          const QString& levelPrefix) {
    LevelLines l;
    l.level2Count = level2Count;
    l.level3Count = level3Count;
    l.level2Required = level2Required;
    l.level3Required = level3Required;
    l.level = LevelFromCounts(level2Count, level3Count, level2Required, level3Required);
    // For example, the prefix "This Spin is Level " with level 2 gives "This Spin is Level 2".
    l.levelLine = levelPrefix + QString::number(l.level);
    l.level2Line = CriteriaLine(level2Count, 2, level2Required);
    l.level3Line = CriteriaLine(level3Count, 3, level3Required);
    return l;
}

}  // namespace duv
