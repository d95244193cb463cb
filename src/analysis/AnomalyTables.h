#pragma once
// The judge-analysis tables of the results screen and the settings of the
// bias dialog that are not the screen's own: what the anomaly counting, the
// anomaly report and the help-and-hinder simulation fill and read. One set
// lives beside each results screen; tests build their own.

#include <array>
#include <functional>

#include <QString>
#include <QStringList>

#include "model/Types.h"

namespace duv {

constexpr int AnomalyRows = 41;        // skaters 0..39, row 40 the per-judge column
constexpr int AnomalyJudges = 15;      // judges 0..14
constexpr int AnomalyResultRow = 40;
constexpr int AnomalyMetricCount = 8;  // 0..4 skills, 5 GoE/PC, 6 totals, 7 Anomaly Fraction
constexpr int GoePcMetric = 5;
constexpr int TotalsMetric = 6;
constexpr int AnomalyFractionMetric = 7;
constexpr int RatingSteps = 6;         // JudgeRating 0 (worst) .. 5 (best)
constexpr Single MetricNotComputed = -1.0f;

struct AnomalyTables {
    // Single (skater 0..40, judge 0..14), skater fastest.
    Table2<Single, AnomalyRows, AnomalyJudges> AnomalyCounts;
    Table2<Single, AnomalyRows, AnomalyJudges> MarkCounts;
    // Single (judge 0..14, metric 0..7), judge fastest.
    Table2<Single, AnomalyJudges, AnomalyMetricCount> AnomalyMetrics;
    std::array<Single, AnomalyJudges> JudgeBias{};
    Integer DeviationCount = 0;
    std::array<Integer, RatingSteps> AnomalyRatingCounts{};
    std::array<Integer, RatingSteps> BiasRatingCounts{};
};

// The bias dialog's settings kept beside the screen's own (PanelSize,
// GroupSize, GoeIncrement and PcIncrement live in ResultsState).
struct BiasChoice {
    Integer BiasJudge = 0;       // 1..14; 0 while no judge was chosen
    Integer CabalCancelled = 0;  // -1 when the dialog was left with "Cancel"
};

// Shows the messages a walk meets (a segment that is not found, an element
// the decoding does not know), in order, without waiting on the walk.
using WalkMessages = std::function<void(const QStringList&)>;

// The three wordings of a judge rating (index 0..5).
QString JudgeRatingWord(int index);          // per judge: "Incomp" .. "Excl"
QString JudgeRatingSummaryWord(int index);   // Message Center summary: "Incomp" .. "Exc"
QString JudgeRatingHtmlWord(int index);      // HTML summary: "Incompetent" .. "Excellent"

}  // namespace duv
