/*
 * Builds the anomaly report of a whole competition. AnalyzeAnomalies selects each protocol segment
 * in turn and counts every skater's GoE and component anomalies. AnomalyWalk then adds deviation
 * passes over total and skill points, rates each judge and writes one table per segment. A final
 * summary counts the ratings over all segments. The walk shares AnomalyTables with the counting
 * code, which reuses the per-skater rows and the result row, so the order of the steps in each
 * segment matters. Detail lines reach the Message Center only when the results state asks for
 * anomaly details.
 */
#include "analysis/AnomalyReport.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/AnomalyCounting.h"
#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/ProtocolReader.h"
#include "model/Reports.h"
#include "platform/CursorGuard.h"

namespace duv {

namespace {

constexpr Single DeviationLimit = 0.075f;  // more than 7.5 % from the panel
constexpr Single FractionDivisor = 7.0f;   // also when the compulsory dance sums six squares
constexpr int SkillMetrics = 5;
constexpr int SequencesSkill = 2;

constexpr int McOnly = ReportToMessageCenter;
constexpr int McHeading = ReportToMessageCenter | ReportAsHeading;
constexpr int McAndTable = ReportToMessageCenter | ReportToTable;
constexpr int TableOnly = ReportToTable;

// " 0.000;-0.000": a blank before zero and positive values.
QString SignedShare(Single value) {
    // Example: -0.0123 gives "-0.012" and 0.05 gives " 0.050", which keeps the columns aligned.
    return value < 0 ? QLatin1Char('-') + FormatFixed(-value, 3) : QLatin1Char(' ') + FormatFixed(value, 3);
}

class AnomalyWalk {
public:
    AnomalyWalk(ResultsSession& session, AnomalyTables& t)
        : s_(session.shared()), r_(session.state()), t_(t),
          details_(session.state().ShowAnomalyDetails != 0) {}

    int judges() const { return std::clamp<int>(s_.SegmentRecord.NumJudges, 0, AnomalyJudges - 1); }
    int skaters() const { return std::clamp<int>(s_.SegmentRecord.NumSkaters, 0, AnomalyResultRow); }
    bool compulsoryDance() const {
        return s_.SegmentRecord.EventSegment.compare(QLatin1String("dcd"), Qt::CaseInsensitive) == 0;
    }

    void detail(const QString& text) {
        if (details_) ReportText(s_, McOnly, text);
    }
    QString judgeHeadings() const {
        QString text;
        for (int j = 0; j < judges(); ++j) text += QStringLiteral("J%1\t").arg(j + 1);
        return text;
    }

    // Called at the start of each segment. A metric no pass reaches, such as the sequences skill
    // of a compulsory dance, keeps MetricNotComputed.
    void startSegment() {
        t_.DeviationCount = 0;
        for (int j = 0; j < AnomalyJudges; ++j) {
            t_.JudgeBias[static_cast<std::size_t>(j)] = 0;
            for (int m = 0; m <= TotalsMetric; ++m) t_.AnomalyMetrics(j, m) = MetricNotComputed;
        }
    }

    // One deviation pass: d = (P - V) / P per skater and judge (0 when P is
    // 0), summed into the judge's bias; the share of skaters with |d| over
    // 7.5 % goes to metric m.
    void deviationPass(const QString& title, const std::function<Single(int)>& panel,
                       const std::function<Single(int, int)>& judgeValue, int metric) {
        const int nj = judges();
        const int ns = skaters();
        detail(title + kLineBreak + kLineBreak);
        detail(judgeHeadings() + kLineBreak + kLineBreak);
        // This clears the per-skater rows filled by the GoE and PC counting before each pass
        // reuses them.
        for (int i = 0; i < ns; ++i)
            for (int j = 0; j < nj; ++j) t_.AnomalyCounts(i, j) = t_.MarkCounts(i, j) = 0;
        for (int i = 0; i < ns; ++i) {
            const Single p = panel(i);
            QString line;
            for (int j = 0; j < nj; ++j) {
                // Example: panel 100 and judge 92 give d = 0.08, which is over the limit, so the
                // judge scores an anomaly on that skater. A judge above the panel gives a negative
                // d.
                const Single d = p == 0 ? 0.0f : (p - judgeValue(i, j)) / p;
                t_.JudgeBias[static_cast<std::size_t>(j)] += d;
                if (details_) line += SignedShare(d) + kTab;
                if (std::fabs(d) > DeviationLimit) t_.AnomalyCounts(i, j) += 1.0f;
                t_.MarkCounts(i, j) += 1.0f;
            }
            // DeviationCount grows by one per skater in every pass of the segment, capped at
            // 32767. The bias later divided by it is therefore the mean d over all passes.
            if (t_.DeviationCount < 32767) ++t_.DeviationCount;
            detail(line + kLineBreak);
        }
        detail(kLineBreak);
        QString fractions;
        for (int j = 0; j < nj; ++j) {
            SumIntoResultRow(t_, ns, j);
            const Single marks = t_.MarkCounts(AnomalyResultRow, j);
            // With no skaters nothing was counted, and the metric stays MetricNotComputed.
            if (marks == 0) continue;
            t_.AnomalyMetrics(j, metric) = t_.AnomalyCounts(AnomalyResultRow, j) / marks;
            if (details_) fractions += SignedShare(t_.AnomalyMetrics(j, metric)) + kTab;
        }
        detail(fractions);
        detail(kLineBreak + kLineBreak);
    }

    void deviationPasses() {
        const auto cs = [](int i) { return static_cast<std::size_t>(i); };
        // The totals pass compares each judge's total with the mean judge total and writes
        // TotalsMetric. Each skill pass compares the judge's skill points with the panel column
        // and writes the metric of that skill's index.
        deviationPass(
            QStringLiteral("DEVIATIONS FOR TOTAL POINTS"), [this, cs](int i) { return r_.MeanJudgeTotal[cs(i)]; },
            [this, cs](int i, int j) { return s_.SegmentRecord.Skaters[cs(i)].JudgeTotal[cs(j)]; }, TotalsMetric);
        for (int skill = 0; skill < SkillMetrics; ++skill) {
            // The sequences skill is skipped for the compulsory dance, segment code dcd in any
            // letter case.
            if (skill == SequencesSkill && compulsoryDance()) continue;
            deviationPass(
                QStringLiteral("DEVIATIONS FOR SKILL %1").arg(skill + 1),
                [this, skill](int i) { return r_.SkillPoints(i, PanelColumn, skill); },
                [this, skill](int i, int j) { return r_.SkillPoints(i, j, skill); }, skill);
        }
    }

    void anomalyFractions() {
        for (int j = 0; j < judges(); ++j) {
            Single squares = 0;
            // Squares the judge's metrics 0..TotalsMetric, skipping the sequences metric for a
            // compulsory dance; the divisor does not change with the skip.
            for (int m = 0; m <= TotalsMetric; ++m) {
                if (m == SequencesSkill && compulsoryDance()) continue;
                squares += t_.AnomalyMetrics(j, m) * t_.AnomalyMetrics(j, m);
            }
            t_.AnomalyMetrics(j, AnomalyFractionMetric) = std::sqrt(squares / FractionDivisor);
        }
    }

    // A labelled row of the HTML table; the Message Center shows the values only.
    void tableRow(const QString& label, const QString& values, const QString& ending) {
        ReportText(s_, TableOnly, label + kTab);
        ReportText(s_, McAndTable, values);
        ReportText(s_, McAndTable, ending);
    }

    void scoresSection() {
        const int nj = judges();
        // The table is cleared for each section, so WriteHtmlTable at its end writes only this
        // segment's scores.
        ClearReportTable(s_);
        ReportText(s_, McOnly, QStringLiteral("ANOMALY SCORES") + kLineBreak + kLineBreak);
        ReportText(s_, TableOnly, QStringLiteral("METRIC\t"));
        ReportText(s_, McAndTable, judgeHeadings());
        ReportText(s_, McAndTable, kLineBreak + kLineBreak);
        if (details_) {
            for (int m = 0; m <= TotalsMetric; ++m) {
                QString line;
                for (int j = 0; j < nj; ++j) line += FormatFixed(t_.AnomalyMetrics(j, m), 3) + kTab;
                ReportText(s_, McOnly, line + kLineBreak);
            }
        }
        anomalyFractions();
        QString fractions;
        QString ratings;
        for (int j = 0; j < nj; ++j) {
            const Single f = t_.AnomalyMetrics(j, AnomalyFractionMetric);
            fractions += PercentText(f) + kTab;
            // AnomalyRating counts each judge's rating, and the counts keep growing across
            // segments until the next run of AnalyzeAnomalies.
            ratings += AnomalyRating(f, t_) + kTab;
        }
        tableRow(QStringLiteral("Anomaly Fraction"), fractions, kLineBreak);
        tableRow(QStringLiteral("Anomaly Rating"), ratings, kLineBreak + kLineBreak);

        QString biases;
        QString biasRatings;
        for (int j = 0; j < nj; ++j) {
            Single& bias = t_.JudgeBias[static_cast<std::size_t>(j)];
            // Divides in place, so from here JudgeBias holds the mean d. For example, a sum of 0.6
            // over 60 deviations gives 0.01, rated 5; with no deviations the zero sum is left.
            if (t_.DeviationCount != 0) bias /= static_cast<Single>(t_.DeviationCount);
            biases += PercentText(bias) + kTab;
            biasRatings += BiasRating(bias, t_) + kTab;
        }
        ReportText(s_, McOnly, QStringLiteral("PERSONAL BIAS SCORES") + kLineBreak + kLineBreak);
        ReportText(s_, McOnly, judgeHeadings() + kLineBreak + kLineBreak);
        tableRow(QStringLiteral("Systematic Bias"), biases, kLineBreak);
        tableRow(QStringLiteral("Bias Rating"), biasRatings, kLineBreak + kLineBreak);
        WriteHtmlTable(s_);
    }

    void summary(const QString& competition) {
        ClearReportTable(s_);
        ReportText(s_, McHeading, QStringLiteral("ANOMALY SUMMARY FOR  ") + competition + kLineBreak + kLineBreak);
        ReportText(s_, McOnly, QStringLiteral("RATING\tANOM\tBIAS") + kLineBreak);
        ReportText(s_, TableOnly, QStringLiteral("RATING\tANOMALIES\tBIAS") + kLineBreak);
        QString counts;
        QString rows;
        for (int k = 0; k < RatingSteps; ++k) {
            const auto b = static_cast<std::size_t>(k);
            // Each rating step shows how many judges, over all segments, got it for anomalies and
            // for bias.
            const QString figures = QStringLiteral("%1\t%2").arg(t_.AnomalyRatingCounts[b]).arg(t_.BiasRatingCounts[b]);
            counts += JudgeRatingSummaryWord(k) + kTab + figures + kLineBreak;
            rows += JudgeRatingHtmlWord(k) + kTab + figures + kLineBreak;
        }
        ReportText(s_, McOnly, counts);
        ReportText(s_, TableOnly, rows);
        ReportText(s_, McOnly, kLineBreak);
        WriteHtmlTable(s_);
    }

    SharedState& s_;
    ResultsState& r_;
    AnomalyTables& t_;
    bool details_;
};

}  // namespace

// Example: 0.0734 gives "7.3%".
QString PercentText(Single share) { return FormatFixed(share * 100.0f, 1) + QLatin1Char('%'); }

void AnalyzeAnomalies(ResultsSession& session, AnomalyTables& t, const WalkMessages& show) {
    // The hourglass cursor stays for the whole walk of all segments.
    CursorGuard hourglass;
    SharedState& s = session.shared();
    ResultsState& r = session.state();
    AnomalyWalk walk(session, t);
    // Rating counts are reset once per run, so the final summary covers every segment.
    t.AnomalyRatingCounts.fill(0);
    t.BiasRatingCounts.fill(0);
    const QStringList& codes = ProtocolSegmentCodes();
    for (int k = 0; k < codes.size(); ++k) {
        // Each selection returns messages that are shown through the caller's callback. Selecting
        // a skater is what fills the screen state that CountAnomalies reads.
        show(session.selectSegment(k));
        ReportText(s, McHeading,
                   QStringLiteral("ANOMALY ANALYSIS FOR  ") + session.competitionListText() + QLatin1Char(' ') + codes.at(k) +
                       kLineBreak + kLineBreak);
        walk.startSegment();
        for (int i = 0; i < r.SkaterList.size(); ++i) {
            show(session.selectSkaterEntry(i));
            CountAnomalies(s, r, t);
        }
        walk.detail(QStringLiteral("GoE and PC ANOMALIES") + kLineBreak + kLineBreak);
        // Must run before the deviation passes, which overwrite the per-skater rows it reads.
        AnomalySummary(s, t, r.ShowAnomalyDetails != 0);
        walk.deviationPasses();
        walk.scoresSection();
    }
    walk.summary(session.competitionListText());
}

}  // namespace duv
