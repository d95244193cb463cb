// The results screen's run of the point-difference study and the drawer of
// its curve that the screen holds.

#include <QObject>

#include "analysis/ElementStatisticsWalk.h"
#include "analysis/EventResults.h"
#include "analysis/PointDifference.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

// HolderOf finds the holder among the screen's children by this object name, so both sides must
// use it.
const char* const kDrawerName = "PointDifferenceDrawer";

// Holds the screen's drawer; a child of the screen, so it lives as long.
class DrawerHolder : public QObject {
public:
    explicit DrawerHolder(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kDrawerName)); }
    PointDifferenceDrawer drawer;
};

// Only direct children with that name are searched. The result is nullptr until the first
// SetPointDifferenceDrawer.
DrawerHolder* HolderOf(ROREzivodu& screen) {
    return screen.findChild<DrawerHolder*>(QLatin1String(kDrawerName), Qt::FindDirectChildrenOnly);
}

}  // namespace

EventTotals EventTotalsOf(const EventResultsData& data) {
    EventTotals out;
    out.count = data.EventResultCount;
    // All MaxSkaters totals are copied in place order. count is taken as the event results give
    // it.
    for (std::size_t k = 0; k < out.totals.size(); ++k) out.totals[k] = data.EventResultRecords[k].Total;
    return out;
}

void SetPointDifferenceDrawer(ROREzivodu& screen, PointDifferenceDrawer drawer) {
    DrawerHolder* holder = HolderOf(screen);
    // The first call creates the holder as a child of the screen. Later calls only replace the
    // drawer in it, so a screen has at most one holder.
    if (!holder) holder = new DrawerHolder(&screen);
    holder->drawer = std::move(drawer);
}

PointDifferenceDrawer PointDifferenceDrawerOf(ROREzivodu& screen) {
    const DrawerHolder* holder = HolderOf(screen);
    // Returns a copy, which is empty when no drawer was set. Callers test it before calling.
    return holder ? holder->drawer : PointDifferenceDrawer();
}

PointDifferenceOutcome PointDifference(ROREzivodu& screen, int separation, int showList) {
    AppContext& ctx = screen.context();
    const ReportWalkHooks hooks = ScreenWalkHooks(screen);
    AnalysisWalk walk(screen.session(), hooks);
    // The event results are rebuilt on every call of the source, once for each competition the
    // walk selects.
    const EventTotalsSource eventResults = [&screen] { return EventTotalsOf(EventResults(screen, 0)); };
    PointDifferenceOutcome outcome;
    {
        // The batch closes before FinishScreenWalk, so the gathered text reaches the window before
        // it is shown and the screen refreshed.
        MessageCenterBatch batch(ctx.state);
        outcome = PointDifference(walk, separation, showList, eventResults);
    }
    FinishScreenWalk(screen, outcome.showMessageCenter);
    // Drawing follows the refresh, and is skipped when the study drew nothing or no drawer is set.
    if (outcome.drawn)
        if (const PointDifferenceDrawer draw = PointDifferenceDrawerOf(screen)) draw(outcome.curve);
    return outcome;
}

}  // namespace duv
