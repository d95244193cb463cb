#pragma once
// Anomaly counting and the judge ratings: per skater, how many of each
// judge's GoE grades and component marks stray from the panel's modal mark;
// per segment, each judge's root-mean-square anomaly fraction; and the rating
// words that grade a judge's Anomaly Fraction and systematic bias.

#include <QString>

#include "analysis/AnomalyTables.h"
#include "model/SharedState.h"
#include "results/ResultsState.h"

namespace duv {

// Counts the anomalies of the current skater, just selected on the results
// screen: writes AnomalyCounts and MarkCounts of (CurrentSkater, judges
// 0..NumJudges - 1) and leaves MarkHistogram holding the last row examined.
// Every judge counts, omitted or not. A grade outside -3..+3 (a failed
// element) is not examined: neither binned, nor counted as a mark or an
// anomaly.
void CountAnomalies(const SharedState& s, ResultsState& r, AnomalyTables& t);

// Row 40 of both tables for one judge: the sums over skaters 0..skaters - 1.
void SumIntoResultRow(AnomalyTables& t, int skaters, int judge);

// After CountAnomalies ran for every skater of the segment: row 40 of both
// tables and metric 5 of every judge (the root mean square of the per-skater
// anomaly fractions). With details on, prints its detail lines to the
// Message Center.
void AnomalySummary(SharedState& s, AnomalyTables& t, bool details);

// The per-judge rating word of an Anomaly Fraction or of a systematic bias;
// each adds 1 to its count table at the rating's index. Compared in single
// precision: a fraction or bias exactly on a bound gets the better word where
// the bound is inclusive.
QString AnomalyRating(Single fraction, AnomalyTables& t);
QString BiasRating(Single bias, AnomalyTables& t);

// The index 0..5 of each rating, without counting.
int AnomalyRatingIndex(Single fraction);
int BiasRatingIndex(Single bias);

}  // namespace duv
