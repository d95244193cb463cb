/*
 * Implements the walk's saving and restoring of the three list selections, and the writing of
 * distribution rows. Every row goes through ReportLine as one Message Center heading line, and
 * WriteDistribution uses PercentText for the shares.
 */
#include "analysis/ElementStatisticsWalk.h"

#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/Reports.h"

namespace duv {

int AnalysisWalk::skaterEntryCount() const { return static_cast<int>(session_.state().SkaterList.size()); }

AnalysisWalk::Selection AnalysisWalk::remember() const {
    const SharedState& s = session_.shared();
    return {s.CompetitionListIndex, s.EventListIndex, session_.state().SkaterListIndex};
}

// Lists are restored in order: competition, segment, skater; a competition or skater of -1 is
// skipped, but the segment is selected even when it is -1.
void AnalysisWalk::restore(const Selection& at) {
    if (at.competition >= 0) selectCompetition(at.competition);
    selectSegment(at.event);
    if (at.skater >= 0) selectSkater(at.skater);
}

void ReportLine(SharedState& s, const QString& text) { ReportText(s, ReportToMessageCenter | ReportAsHeading, text); }

// Example: count 1 and divisor 4 give "25.0%"; WriteDistribution never passes a divisor of 0.
QString PercentText(double count, double divisor) {
    return FormatFixedDouble(count / divisor * 100.0, 1) + QLatin1Char('%');
}

// Example: counters {3, 1} write the rows 3 and 1, then "Total = 4", then 75.0% and 25.0%.
long long WriteDistribution(SharedState& s, const QStringList& labels, const std::vector<long long>& counters) {
    ReportLine(s, kTab + labels.join(kTab) + kLineBreak);
    long long total = 0;
    for (long long c : counters) {
        ReportLine(s, kTab + QString::number(c));
        total += c;
    }
    ReportLine(s, kTab + kTab + QStringLiteral("Total = ") + QString::number(total) + kLineBreak);
    if (total != 0)
        for (long long c : counters) ReportLine(s, kTab + PercentText(static_cast<double>(c), static_cast<double>(total)));
    return total;
}

}  // namespace duv
