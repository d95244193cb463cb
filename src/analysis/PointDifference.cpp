/*
 * Builds a cumulative distribution of the point gaps between records a fixed number of places
 * apart, over every competition of the walk, as a curve for the graph control. Each competition is
 * selected and its event totals are fetched from eventResults. Each gap from record k to k +
 * separation is binned in tenths of a point and counted in its bin and in every bin above it. The
 * counts are divided by the sum of n - 1 over all competitions. Any failure ends the walk at once
 * and shows the failing position without restoring the selections.
 */
#include "analysis/PointDifference.h"

#include <algorithm>
#include <cmath>

#include "analysis/ElementStatisticsWalk.h"
#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/Reports.h"
#include "platform/CursorGuard.h"

namespace duv {

namespace {

constexpr int kLastBin = PointDifferenceBins - 1;

// Listing lines are written only when showList is 1.
void List(SharedState& s, bool showList, const QString& text) {
    if (showList) ReportText(s, ReportToMessageCenter, text + kLineBreak);
}

// The graph control's settings of the study, in the order they are given.
std::vector<GraphSetting> CurveSettings() {
    return {{20, 5},
            {18, 0},
            {63, 0},
            {155, 0},
            {115, 0},
            {53, 5},
            {103, 5},
            {57, QStringLiteral("Frequency")},
            {58, 1},
            {8, QStringLiteral("Point Difference")}};
}

// What a failed walk shows: the gap position with the totals of its two
// records, then the last bin a count reached.
void ShowFailure(AnalysisWalk& walk, int k, const EventTotals& last, int lastBin) {
    // A position outside 0..MaxSkaters-1 shows "n/a" instead of a total.
    const auto total = [&](int record) {
        return record >= 0 && record < MaxSkaters ? FormatGeneral(last.totals[static_cast<std::size_t>(record)])
                                                  : QStringLiteral("n/a");
    };
    walk.show({QString::number(k) + QLatin1Char(' ') + total(k) + QLatin1Char(' ') + total(k + 1),
               QString::number(lastBin)});
}

}  // namespace

PointDifferenceOutcome PointDifference(AnalysisWalk& walk, int separation, int showList,
                                       const EventTotalsSource& eventResults) {
    SharedState& s = walk.shared();
    const bool listing = showList == 1;
    const AnalysisWalk::Selection before = walk.remember();
    CursorGuard busy;

    PointDifferenceOutcome out;
    std::array<Single, PointDifferenceBins> counters{};
    for (int i = 0; i < PointDifferenceBins; ++i)
        out.curve.GraphX[static_cast<std::size_t>(i)] = static_cast<Single>(static_cast<double>(i) / 10.0);
    int denominator = 0;
    int k = 0;        // the gap position
    int lastBin = 0;  // the index the last cumulative count reached
    EventTotals last;

    for (const int c : walk.competitions()) {
        walk.selectCompetition(c);
        // Without a source the totals are default EventTotals; the run stops at the first
        // competition whose totals are not ok.
        last = eventResults ? eventResults() : EventTotals{};
        if (!last.ok) {
            ShowFailure(walk, k, last, lastBin);
            return out;
        }
        List(s, listing, walk.session().competitionListText() + walk.session().eventListText());
        const int n = std::clamp(last.count, 0, MaxSkaters);
        // Example: n = 10 and separation 1 give k = 0..8.
        for (k = 0; k <= n - 1 - separation; ++k) {
            if (k + separation < 0) {  // a record before the first
                ShowFailure(walk, k, last, lastBin);
                return out;
            }
            const Single gap =
                last.totals[static_cast<std::size_t>(k)] - last.totals[static_cast<std::size_t>(k + separation)];
            // Example: a gap of 1.27 gives bin 12 and a gap of 0.05 gives bin 0; a gap of -0.1 or
            // less, or NaN, fails the test below.
            const double bin = std::trunc(static_cast<double>(gap) * 10.0);
            if (!(bin >= 0)) {  // no bin below 0 points
                ShowFailure(walk, k, last, lastBin);
                return out;
            }
            List(s, listing,
                 QString::number(k) + QLatin1Char(' ') + FormatGeneral(gap) + QLatin1Char(' ') +
                     QString::number(bin, 'f', 0));
            if (bin <= kLastBin) {
                // A gap counts in its bin and in every higher one, so bin i counts the gaps under
                // (i + 1) / 10 points; a gap past the last bin counts nowhere.
                for (lastBin = static_cast<int>(bin); lastBin <= kLastBin; ++lastBin)
                    counters[static_cast<std::size_t>(lastBin)] += 1;
            }
        }
        // n - 1 is added whatever the separation.
        if (n >= 1) denominator += n - 1;
    }

    out.gaps = denominator;
    // With no gaps, drawn stays false and no shares are written.
    if (denominator == 0) {
        walk.show({NoPointDifferencesText});
        busy.release();
        walk.restore(before);
        return out;
    }
    for (int i = 0; i < PointDifferenceBins; ++i) {
        // Example: 30 counts over 60 gaps give a share of 0.5.
        const Single share = counters[static_cast<std::size_t>(i)] / static_cast<Single>(denominator);
        List(s, listing, QString::number(i) + QLatin1Char(' ') + FormatGeneral(share));
        out.curve.GraphY[static_cast<std::size_t>(i)] = share;
    }
    // The hourglass is released before the selections are restored and their handlers run.
    busy.release();
    walk.restore(before);
    out.curve.settings = CurveSettings();
    out.drawn = true;
    out.showMessageCenter = listing;
    return out;
}

}  // namespace duv
