#pragma once
// Analysis "Skater": the selected skater's panel points in the selected
// segment of every competition of the open protocol file, one row per
// competition in which the name stands in the skater list, then each
// column's average and its least-squares trend over the competitions. The
// walk that finds the skater also serves the trend graphs.

#include <array>
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/Types.h"
#include "platform/TextWidth.h"

namespace duv {

class AnalysisWalk;
class MESSAGE1;
class ROREzivodu;

constexpr int TrendRows = 100;

// The points of the least-squares trend, as the last report left them:
// TrendX 1..TrendCount and TrendY the total column.
struct TrendPoints {
    std::array<Single, TrendRows> TrendX{};
    std::array<Single, TrendRows> TrendY{};
    Integer TrendCount = 0;
};

// The least-squares slope of TrendY on TrendX over the first TrendCount
// points; -1000 for fewer than two points (and for points that all share one
// X, where no slope exists).
Single TrendSlope(const TrendPoints& points);

// The line said when the skater stands in more competitions than the report holds.
extern const QString TrendRowLimitText;

// Walks the competitions as the analyst would: each competition selected in
// turn (its segment loaded), every skater entry of a segment that was found
// selected in turn (the skater computed), and `found` told of each entry whose
// text is the name selected at the start while the segment list shows the
// segment code of the start. `found` gets the competition's name and returns
// false to end the walk. The competition, segment and skater of the start are
// selected again at the end. Nothing happens without a competition.
using TrendMatch = std::function<bool(const QString& competition)>;
void WalkSkaterTrend(AnalysisWalk& walk, const TrendMatch& found);

// The selected skater's name and the segment code when a walk starts.
QString TrendSkaterName(AnalysisWalk& walk);

// How a text box lines up TABs: the width of a text in its font, and the
// distance of its tab stops, both in twips.
struct TabLayout {
    TextWidthMeasure width;
    double tabStop = 0;
};
// The Message Center's: its text box's font and tab stops.
TabLayout MessageCenterLayout(MESSAGE1& center);

// The rows of cells as lines with TABs between the cells, so that in a text
// box of that layout every column starts at one tab stop: the first stop past
// the widest cell of the column before it and two blanks.
std::vector<QString> TabAlignedLines(const std::vector<QStringList>& rows, const TabLayout& layout);

// The report: to the Message Center with its columns lined up in `layout`
// whatever the length of the competitions' names, and while the history file
// is open the title as a heading and the figures as a table.
TrendPoints SkaterTrend(AnalysisWalk& walk, const TabLayout& layout);

// The results screen's "Skater": the hourglass while it walks, the walk's
// messages through the screen, the columns lined up for the Message Center,
// then the Message Center shown and the screen redrawn.
TrendPoints SkaterTrend(ROREzivodu& screen);

}  // namespace duv
