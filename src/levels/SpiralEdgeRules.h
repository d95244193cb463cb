#pragma once
// What the edge-by-edge spiral calculator reads from its description: edge
// tokens of a foot letter ("R" or "L"), a direction ("F" or "B") and an edge
// ("O" or "I"), optionally followed by "*" for a difficult variation. A token
// that begins with neither foot letter counts for nothing.

#include <QString>

namespace duv {

struct SpiralEdgeCounts {
    int PositionChanges = 0;  // edge tokens whose foot letter differs from the previous one's
    int VariationCount = 0;   // edge tokens ending in "*"
    QString LastFootLetter;
};

SpiralEdgeCounts ReadSpiralEdges(const QString& description);

struct SpiralEdgeReport {
    // False for an empty description: nothing is shown.
    bool reportWritten = false;
    QString report;  // two lines, each ending in CR LF
    SpiralEdgeCounts counts;
};

SpiralEdgeReport ReportSpiralEdges(const QString& description);

}  // namespace duv
