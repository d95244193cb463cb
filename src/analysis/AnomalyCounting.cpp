/*
 * Measures how far each judge strays from the panel. For the skater on show, CountAnomalies
 * compares each GoE grade and component mark with the modal mark of its row. It tallies marks and
 * anomalies into that skater's row of AnomalyTables. Once every skater of a segment is counted,
 * AnomalySummary folds those rows into one root-mean-square fraction per judge, using the result
 * row first for sums and then for that figure. The rating functions map a fraction or bias to an
 * index 0..5 and count it.
 */
#include "analysis/AnomalyCounting.h"

#include <algorithm>
#include <cmath>

#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/Reports.h"

namespace duv {

namespace {

constexpr int LowestGrade = -3;
constexpr int HighestGrade = 3;
constexpr int GradeBinOffset = 4;       // grades -3..+3 fill bins 1..7
constexpr int FewJudges = 3;            // a grade next to the mode is an anomaly below this
constexpr Single ComponentTolerance = 0.5f;

// Clamped so indices stay inside the tables; skater rows end just below AnomalyResultRow, the row
// kept for totals.
int JudgesOf(const SharedState& s) { return std::clamp<int>(s.SegmentRecord.NumJudges, 0, AnomalyJudges - 1); }
int SkatersOf(const SharedState& s) { return std::clamp<int>(s.SegmentRecord.NumSkaters, 0, AnomalyResultRow); }

bool ExaminedGrade(int grade) { return grade >= LowestGrade && grade <= HighestGrade; }

// The modal bin: the greatest count, the lowest bin among equal counts.
int ModalBin(const std::array<Single, HistogramBins>& bins) {
    int modal = 0;
    // Starting below any count lets bin 0 win when all bins are empty. The strict comparison keeps
    // the lowest bin on a tie, so counts of 3 in bins 4 and 5 give bin 4.
    Single best = -1000.0f;
    for (int b = 0; b < HistogramBins; ++b) {
        if (bins[static_cast<std::size_t>(b)] > best) {
            best = bins[static_cast<std::size_t>(b)];
            modal = b;
        }
    }
    return modal;
}

void AddToBin(std::array<Single, HistogramBins>& bins, int bin) {
    if (bin >= 0 && bin < HistogramBins) bins[static_cast<std::size_t>(bin)] += 1.0f;
}

Single BinCount(const std::array<Single, HistogramBins>& bins, int bin) {
    return bin >= 0 && bin < HistogramBins ? bins[static_cast<std::size_t>(bin)] : 0.0f;
}

// A grade two or more steps from the mode is always an anomaly; a neighbour of the mode is one
// only when fewer than three judges gave it. Example: grades 1, 1, 1, 0, 2 fill bin 5 three times
// and bins 4 and 6 once each. The mode is +1, and the 0 and the 2 are both anomalies.
bool GradeAnomaly(int grade, int modal, const std::array<Single, HistogramBins>& bins, int modalBin) {
    if (grade < modal - 1 || grade > modal + 1) return true;
    if (grade == modal - 1) return BinCount(bins, modalBin - 1) < FewJudges;
    if (grade == modal + 1) return BinCount(bins, modalBin + 1) < FewJudges;
    return false;
}

// A judge's fraction of anomalies on one row of the tables, "0.000"; empty
// when no mark was examined.
QString FractionText(const AnomalyTables& t, int row, int judge) {
    const Single marks = t.MarkCounts(row, judge);
    if (marks == 0) return {};
    return FormatFixed(t.AnomalyCounts(row, judge) / marks, 3);
}

}  // namespace

void SumIntoResultRow(AnomalyTables& t, int skaters, int judge) {
    Single anomalies = 0;
    Single marks = 0;
    for (int i = 0; i < skaters; ++i) {
        anomalies += t.AnomalyCounts(i, judge);
        marks += t.MarkCounts(i, judge);
    }
    t.AnomalyCounts(AnomalyResultRow, judge) = anomalies;
    t.MarkCounts(AnomalyResultRow, judge) = marks;
}

void CountAnomalies(const SharedState& s, ResultsState& r, AnomalyTables& t) {
    const int cs = s.CurrentSkater;
    // Without a valid selection nothing changes. Clearing the skater's row first means a skater
    // counted again is not doubled.
    if (cs < 0 || cs >= MaxSkaters) return;
    const int judges = JudgesOf(s);
    for (int j = 0; j < judges; ++j) {
        t.AnomalyCounts(cs, j) = 0;
        t.MarkCounts(cs, j) = 0;
    }
    auto& bins = r.MarkHistogram;
    const SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(cs)];

    // Element rows are limited by the rows on screen and by both the grid's and the record's
    // element capacity.
    const int elementRows = std::clamp<int>(r.ElementRowCount, 0, std::min(GridElementRows, MaxSkaterElements));
    for (int row = 0; row < elementRows; ++row) {
        const auto& grades = sk.Elements[static_cast<std::size_t>(row)].Grade;
        bins.fill(0);
        for (int j = 0; j < judges; ++j) {
            const int g = grades[static_cast<std::size_t>(j)];
            if (ExaminedGrade(g)) AddToBin(bins, g + GradeBinOffset);
        }
        const int modalBin = ModalBin(bins);
        const int modal = modalBin - GradeBinOffset;
        for (int j = 0; j < judges; ++j) {
            const int g = grades[static_cast<std::size_t>(j)];
            if (!ExaminedGrade(g)) continue;
            t.MarkCounts(cs, j) += 1.0f;
            if (GradeAnomaly(g, modal, bins, modalBin)) t.AnomalyCounts(cs, j) += 1.0f;
        }
    }

    const int componentRows = std::clamp<int>(s.ComponentRowCount, 0, GridRows - FirstComponentRow);
    for (int row = FirstComponentRow; row < FirstComponentRow + componentRows; ++row) {
        bins.fill(0);
        for (int j = 0; j < judges; ++j) {
            // Marks are binned in quarter points from the grid's cell text, so 7.25 gives bin 29.
            // Text that does not round to an integer is left out, and a bin beyond the histogram
            // is dropped by AddToBin.
            const std::optional<Integer> bin = RoundToInteger(Val(r.Grid.Text1(CellIndex(row, j))) * 4.0);
            if (bin) AddToBin(bins, *bin);
        }
        // The mode goes back to points, but each judge is checked against the numeric marks of
        // ScoreMatrix with half a point of tolerance. Around a mode of 7.25, a 6.5 is an anomaly
        // and a 6.75 is not. Every judge's component mark counts as a mark.
        const Single modal = static_cast<Single>(ModalBin(bins)) / 4.0f;
        const ScoreRow& marks = r.ScoreMatrix(cs, row);
        for (int j = 0; j < judges; ++j) {
            const Single mark = marks.Mark[static_cast<std::size_t>(j)];
            t.MarkCounts(cs, j) += 1.0f;
            if (mark < modal - ComponentTolerance || mark > modal + ComponentTolerance) t.AnomalyCounts(cs, j) += 1.0f;
        }
    }
}

void AnomalySummary(SharedState& s, AnomalyTables& t, bool details) {
    const int judges = JudgesOf(s);
    const int skaters = SkatersOf(s);
    // Without details every print is skipped, but the sums and the root mean square below are
    // still computed and stored.
    auto print = [&s, details](const QString& text) {
        if (details) ReportText(s, ReportToMessageCenter, text);
    };

    QString heading;
    for (int j = 0; j < judges; ++j) heading += QStringLiteral("J%1\t").arg(j + 1);
    print(heading + kLineBreak + kLineBreak);

    for (int j = 0; j < judges; ++j) SumIntoResultRow(t, skaters, j);
    if (details) {
        for (int i = 0; i < skaters; ++i) {
            QString line;
            for (int j = 0; j < judges; ++j) line += FractionText(t, i, j) + kTab;
            print(line + kLineBreak);
        }
        print(kLineBreak);
        QString totals;
        for (int j = 0; j < judges; ++j) totals += FractionText(t, AnomalyResultRow, j) + kTab;
        print(totals + kLineBreak);
    }

    QString rms;
    // The result row is reused: its mark count is zeroed, and its anomaly count becomes the root
    // mean square of the per-skater fractions. Skaters with no marks add nothing to the sum but
    // still count in the divisor, so fractions 0.2 and 0 give sqrt(0.04 / 2) = 0.141.
    for (int j = 0; j < judges; ++j) {
        t.AnomalyCounts(AnomalyResultRow, j) = 0;
        t.MarkCounts(AnomalyResultRow, j) = 0;
        if (skaters > 0) {
            Single squares = 0;
            for (int i = 0; i < skaters; ++i) {
                const Single marks = t.MarkCounts(i, j);
                if (marks == 0) continue;
                const Single f = t.AnomalyCounts(i, j) / marks;
                squares += f * f;
            }
            t.AnomalyCounts(AnomalyResultRow, j) = std::sqrt(squares / static_cast<Single>(skaters));
        }
        t.AnomalyMetrics(j, GoePcMetric) = t.AnomalyCounts(AnomalyResultRow, j);
        rms += FormatFixed(t.AnomalyMetrics(j, GoePcMetric), 3) + kTab;
    }
    print(rms);
    print(kLineBreak + kLineBreak);
}

// The bounds are mixed: 0.05, 0.15 and 0.3 are inclusive, while 0.5 and 0.66 are exclusive. So
// exactly 0.5 rates 1 and exactly 0.66 rates 0.
int AnomalyRatingIndex(Single fraction) {
    if (fraction <= 0.05f) return 5;
    if (fraction <= 0.15f) return 4;
    if (fraction <= 0.3f) return 3;
    if (fraction < 0.5f) return 2;
    if (fraction < 0.66f) return 1;
    return 0;
}

int BiasRatingIndex(Single bias) {
    // Only the size counts: biases of -0.03 and +0.03 both rate 3.
    const Single a = std::fabs(bias);
    if (a <= 0.01f) return 5;
    if (a <= 0.025f) return 4;
    if (a <= 0.05f) return 3;
    if (a <= 0.1f) return 2;
    if (a <= 0.15f) return 1;
    return 0;
}

QString AnomalyRating(Single fraction, AnomalyTables& t) {
    const int index = AnomalyRatingIndex(fraction);
    ++t.AnomalyRatingCounts[static_cast<std::size_t>(index)];
    return JudgeRatingWord(index);
}

QString BiasRating(Single bias, AnomalyTables& t) {
    const int index = BiasRatingIndex(bias);
    ++t.BiasRatingCounts[static_cast<std::size_t>(index)];
    return JudgeRatingWord(index);
}

namespace {
QString WordAt(const char* const (&words)[RatingSteps], int index) {
    return index >= 0 && index < RatingSteps ? QLatin1String(words[index]) : QString();
}
}  // namespace

QString JudgeRatingWord(int index) {
    static const char* const words[RatingSteps] = {"Incomp", "VPoor", "Poor", "Adq", "Good", "Excl"};
    return WordAt(words, index);
}

QString JudgeRatingSummaryWord(int index) {
    static const char* const words[RatingSteps] = {"Incomp", "G InAdq", "InAdq", "Adq", "Good", "Exc"};
    return WordAt(words, index);
}

QString JudgeRatingHtmlWord(int index) {
    static const char* const words[RatingSteps] = {"Incompetent", "Very Poor", "Poor", "Adequate", "Good", "Excellent"};
    return WordAt(words, index);
}

}  // namespace duv
