#pragma once
// Analysis "Point Difference": how far apart in total points skaters finish.
// For the discipline of the selected segment the combined event result of
// every competition is built, the total-point gap between skaters a number of
// places apart is taken, and the cumulative share of the gaps below each
// tenth of a point from 0 to 10 points is handed on as a curve to draw.

#include <array>
#include <functional>
#include <vector>

#include <QString>
#include <QVariant>

#include "model/Records.h"

namespace duv {

class AnalysisWalk;
class ROREzivodu;

inline constexpr int PointDifferenceBins = 101;  // 0.0, 0.1, ..., 10.0 points

inline const QString NoPointDifferencesText =
    QStringLiteral("No point differences found: no competition has two or more skaters in this event.");

// The event result of the competition selected now, as the event results
// leave it: the number of skaters combined and the totals of the records in
// place order, best first (records from `count` on are empty). `ok` false: the
// event results could not be built.
struct EventTotals {
    bool ok = true;
    int count = 0;
    std::array<Single, MaxSkaters> totals{};
};
using EventTotalsSource = std::function<EventTotals()>;

// One numbered setting of the graph control, given in order before drawing.
struct GraphSetting {
    int number = 0;
    QVariant value;

    bool operator==(const GraphSetting&) const = default;
};

// What the graph side draws: the settings in order, then one new graph of
// `count` points (GraphX, GraphY) with the legend, drawn with the labels
// helper, then the graph window shown.
struct PointDifferenceCurve {
    std::vector<GraphSetting> settings;
    std::array<Single, PointDifferenceBins> GraphX{};
    std::array<Single, PointDifferenceBins> GraphY{};
    int count = PointDifferenceBins;
    QString legend;
};

struct PointDifferenceOutcome {
    bool drawn = false;             // the curve is to be drawn
    bool showMessageCenter = false; // the figures were listed
    int gaps = 0;                   // gaps between neighbouring places over all competitions
    PointDifferenceCurve curve;
};

// Runs the study: each competition selected in turn, its event result taken
// from `eventResults`, the gaps between records k and k + separation binned
// by tenths of a point (a gap of 10.1 points or more counts in no bin but in
// the denominator), and each bin's cumulative count divided by the number of
// gaps between neighbouring places. With showList 1 each competition's gaps
// and the 101 shares are listed in the Message Center. The competition,
// segment and skater selected before are selected again. When no competition
// has two skaters the walk says so in one message and nothing is drawn; any
// other failure shows the gap position and its totals, then the last bin
// counted, and leaves the selections where the walk left them.
PointDifferenceOutcome PointDifference(AnalysisWalk& walk, int separation, int showList,
                                       const EventTotalsSource& eventResults);

// The event result of the competition selected now, from a run of the event
// results.
struct EventResultsData;
EventTotals EventTotalsOf(const EventResultsData& data);

// The Analysis menu's "Point Difference" (separation 1, showList 0): the
// study over the screen's event results, the walk's messages through the
// message service, the curve handed to the screen's drawer, the Message
// Center shown when the figures were listed, the screen redrawn.
PointDifferenceOutcome PointDifference(ROREzivodu& screen, int separation, int showList);

// Draws a curve of the study; the results screen holds one. Unset, nothing is
// drawn. The graph library sets it when it attaches to the screen.
using PointDifferenceDrawer = std::function<void(const PointDifferenceCurve&)>;
void SetPointDifferenceDrawer(ROREzivodu& screen, PointDifferenceDrawer drawer);
PointDifferenceDrawer PointDifferenceDrawerOf(ROREzivodu& screen);

}  // namespace duv
