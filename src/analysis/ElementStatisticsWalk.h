#pragma once
// What the element, component and point-difference statistics share:
// walking the results screen's lists through the results session (each list
// selection runs its whole handler; its messages go to the walk's hooks at
// once), putting the selections back, and the rows of a distribution of
// counters and shares.

#include <vector>

#include <QString>
#include <QStringList>

#include "model/SharedState.h"
#include "analysis/SegmentReportWalk.h"
#include "results/ResultsSession.h"

namespace duv {

class AnalysisWalk {
public:
    // The walk keeps a reference to the hooks: they must outlive it, so a
    // temporary is refused.
    AnalysisWalk(ResultsSession& session, const ReportWalkHooks& hooks) : session_(session), hooks_(hooks) {}
    AnalysisWalk(ResultsSession& session, ReportWalkHooks&& hooks) = delete;

    SharedState& shared() { return session_.shared(); }
    ResultsSession& session() { return session_; }

    // The CompetitionList positions a walk visits: each competition once
    // (ResultsSession::competitionsToWalk).
    std::vector<int> competitions() const { return session_.competitionsToWalk(); }
    // Entries of SkaterList.
    int skaterEntryCount() const;

    // Selecting an entry of a list, as the analyst's selection does.
    void selectCompetition(int index) { show(session_.selectCompetition(index)); }
    void selectSegment(int index) { show(session_.selectSegment(index)); }
    void selectSkater(int index) { show(session_.selectSkaterEntry(index)); }

    // The selected positions of the three lists.
    struct Selection {
        int competition = -1;
        int event = -1;
        int skater = -1;
    };
    Selection remember() const;
    // The competition, the segment and the skater selected again, each with
    // its handler.
    void restore(const Selection& at);

    void show(const QStringList& messages) { hooks_.show(messages); }

private:
    ResultsSession& session_;
    const ReportWalkHooks& hooks_;
};

// Writes text to the Message Center and, while the history file is open, as a
// heading to it.
void ReportLine(SharedState& s, const QString& text);

// A share count / divisor as "0.0%" (0.25 is "25.0%").
QString PercentText(double count, double divisor);

// The rows of a distribution, one ReportLine per item: the labels (each after
// a TAB, closed by a line break), each counter after a TAB, "Total = " with
// the sum of the counters, and each counter's share of that sum (no shares
// when the sum is 0). Returns the sum.
long long WriteDistribution(SharedState& s, const QStringList& labels, const std::vector<long long>& counters);

}  // namespace duv
