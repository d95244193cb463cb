/*
 * Counts the foot changes and starred variations in the edge tokens of a spiral description, and
 * turns the counts into a two-line report.
 */
#include "levels/SpiralEdgeRules.h"

#include "levels/DescriptionEditor.h"
#include "levels/LevelText.h"

namespace duv {

SpiralEdgeCounts ReadSpiralEdges(const QString& description) {
    SpiralEdgeCounts c;
    for (const QString& t : ReadTokens(description)) {
        if (!t.startsWith(QLatin1Char('R')) && !t.startsWith(QLatin1Char('L'))) continue;
        const QString foot = t.left(1);
        // The first edge token only sets LastFootLetter; each later token on the other foot adds
        // one change. For example, R, R, L, R gives 2 changes.
        if (foot != c.LastFootLetter) {
            if (!c.LastFootLetter.isEmpty()) ++c.PositionChanges;
            c.LastFootLetter = foot;
        }
        if (t.endsWith(QLatin1Char('*'))) ++c.VariationCount;
    }
    return c;
}

SpiralEdgeReport ReportSpiralEdges(const QString& description) {
    SpiralEdgeReport r;
    // An empty description returns early, with reportWritten false and zero counts.
    if (description.isEmpty()) return r;
    r.counts = ReadSpiralEdges(description);
    r.reportWritten = true;
    r.report = QString::number(r.counts.PositionChanges) + QStringLiteral(" change(s) of position") + kLineEnd +
               QString::number(r.counts.VariationCount) + QStringLiteral(" difficult variation(s)") + kLineEnd;
    return r;
}

}  // namespace duv
