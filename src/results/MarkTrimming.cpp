// The trims: marks of the current skater are excluded from the row statistics
// by the highest and lowest mark, the highest and lowest judge, the majority
// and the modal band. No trim excludes the last counted mark of a row.

#include <algorithm>
#include <cmath>

#include "model/Numbers.h"
#include "results/ResultsSession.h"

namespace duv {

namespace {
// NoBin marks a judge who has no place in the histogram, either because the judge is not counted
// or because the value falls outside the bins; such entries are skipped when the histogram is
// filled.
constexpr int NoBin = -1;
// Shifting by 3 puts grade -3 in bin 0 and grade +3 in bin 6, so the grades index the histogram
// directly.
constexpr int MajorityGradeOffset = 3;
constexpr int AnomalyGradeOffset = 4;  // keeps the bin below grade -3 inside the table

// Truncates a value in [0, HistogramBins) to its bin. A negative value, one that is too large, or
// NaN gives NoBin; the negated comparison catches NaN because every comparison with NaN is false.
int BinOf(double value) {
    if (!(value >= 0 && value < HistogramBins)) return NoBin;
    return static_cast<int>(value);
}
}  // namespace

// Counts the marks in the row that belong to counted judges and carry no exclusion flag.
// excludeMark uses this as its guard, so it must stay consistent with the flags.
int ResultsSession::countedMarks(int row) const {
    int n = 0;
    for (int j = 0; j < GridJudges; ++j)
        if (judgeCounted(j) && r_.ExclusionFlags[static_cast<std::size_t>(CellIndex(row, j))] == 0) ++n;
    return n;
}

// Refuses, returning false, when the mark is already excluded, when its judge is not counted, or
// when it is the row's last counted mark. With two marks left, one exclusion succeeds and the next
// is refused.
bool ResultsSession::excludeMark(int row, int judge) {
    Integer& flag = r_.ExclusionFlags[static_cast<std::size_t>(CellIndex(row, judge))];
    if (flag != 0 || !judgeCounted(judge) || countedMarks(row) <= 1) return false;
    flag = FlagSet;
    return true;
}

// A row with no element record reads as grade 0 for every judge, so those judges meet a modal
// grade of 0.
int ResultsSession::storedGrade(int row, int judge) {
    const ElementRecord* e = elementAt(row);
    return e != nullptr ? e->Grade[static_cast<std::size_t>(judge)] : 0;
}

// Only judges below numJudges() who are counted get a bin. A grade whose shifted value falls
// outside the histogram stays NoBin, like an uncounted judge.
std::array<int, GridJudges> ResultsSession::gradeBins(int row, int offset) {
    std::array<int, GridJudges> bins;
    bins.fill(NoBin);
    for (int j = 0; j < numJudges(); ++j)
        if (judgeCounted(j)) bins[static_cast<std::size_t>(j)] = BinOf(storedGrade(row, j) + offset);
    return bins;
}

// Turns component marks into quarter-point bins: a mark of 7.25 goes to bin 29. A non-finite or
// huge value stays NoBin.
std::array<int, GridJudges> ResultsSession::componentBins(int row) const {
    std::array<int, GridJudges> bins;
    bins.fill(NoBin);
    for (int j = 0; j < numJudges(); ++j) {
        if (!judgeCounted(j)) continue;
        // The mark is parsed from the cell's text, not taken from the score matrix.
        const double quarters = Val(r_.Grid.Text1(CellIndex(row, j))) * 4;
        // Quarter points, a half going to the even bin.
        if (std::isfinite(quarters) && std::fabs(quarters) < 1e6)
            bins[static_cast<std::size_t>(j)] = BinOf(std::nearbyint(quarters));
    }
    return bins;
}

// Counts the bins into the shared MarkHistogram and returns the first bin with the highest count.
// When smoothing is asked for and that count is shared, each mark also adds 1 to both neighbouring
// bins. For example, two marks in bin 28, one in 29 and two in 30 smooth to 3, 5 and 3, so 29
// wins.
int ResultsSession::modeBin(bool smoothIfShared, const std::array<int, GridJudges>& bins) {
    auto& h = r_.MarkHistogram;
    auto mode = [&h] {
        int best = 0;
        // Starting below 0 lets an empty histogram still yield bin 0.
        Single top = -1;
        for (int b = 0; b < HistogramBins; ++b)
            if (h[static_cast<std::size_t>(b)] > top) {
                top = h[static_cast<std::size_t>(b)];
                best = b;
            }
        return best;
    };
    // trimAnomalies reads these counts after the call, so the histogram must end holding what was
    // counted last.
    h.fill(0);
    for (int b : bins)
        if (b != NoBin) h[static_cast<std::size_t>(b)] += 1;
    int best = mode();
    const Single top = h[static_cast<std::size_t>(best)];
    // Every bin is counted, empty ones included, so an empty row counts as a shared top and gets
    // smoothed.
    if (!smoothIfShared || std::count(h.begin(), h.end(), top) < 2) return best;
    h.fill(0);
    for (int b : bins) {
        if (b == NoBin) continue;
        for (int n = std::max(0, b - 1); n <= std::min(HistogramBins - 1, b + 1); ++n)
            h[static_cast<std::size_t>(n)] += 1;
    }
    return mode();
}

// For each element row in use and each component row, excludes one highest and then one lowest
// remaining mark from the score matrix. A tie goes to the first judge, because the comparisons are
// strict, and marks beyond ±1000 are never picked. The low pick runs after the high exclusion, so
// with two marks the second pick is refused by excludeMark.
void ResultsSession::trimMarks() {
    const int cs = currentSkater();
    if (cs < 0) return;
    auto trimRow = [&](int row) {
        const ScoreRow& sr = r_.ScoreMatrix(cs, row);
        auto pick = [&](double start, bool highest) {
            int found = -1;
            double best = start;
            for (int j = 0; j < GridJudges; ++j) {
                if (!judgeCounted(j) || r_.ExclusionFlags[static_cast<std::size_t>(CellIndex(row, j))] != 0)
                    continue;
                const double x = sr.Mark[static_cast<std::size_t>(j)];
                if (highest ? x > best : x < best) {
                    best = x;
                    found = j;
                }
            }
            if (found >= 0) excludeMark(row, found);
        };
        pick(-1000, true);
        pick(1000, false);
    };
    // Element rows stop at elementRowsInUse(); the rows between them and FirstComponentRow are
    // skipped.
    for (int row = 0; row < elementRowsInUse(); ++row) trimRow(row);
    for (int row = FirstComponentRow; row < GridRows; ++row) trimRow(row);
}

// Reads the skater record's judge totals, which must be current; applyTrimMethod renews them
// first. Every counted judge tied at the extreme loses all their marks, as far as excludeMark
// allows, and lowers ActiveJudgeCount by one. Requires a current skater, which trimJudges checks.
void ResultsSession::trimJudgesAt(bool highest) {
    const SkaterRecord& sk = s_.SegmentRecord.Skaters[static_cast<std::size_t>(currentSkater())];
    auto total = [&](int j) { return sk.JudgeTotal[static_cast<std::size_t>(j)]; };
    Single best = highest ? -1000 : 1000;
    for (int j = 0; j < GridJudges; ++j)
        if (judgeCounted(j) && (highest ? total(j) > best : total(j) < best)) best = total(j);
    for (int j = 0; j < GridJudges; ++j) {
        if (!judgeCounted(j) || total(j) != best) continue;
        for (int row = 0; row < elementRowsInUse(); ++row) excludeMark(row, j);
        for (int row = FirstComponentRow; row < GridRows; ++row) excludeMark(row, j);
        --r_.ActiveJudgeCount;
    }
}

void ResultsSession::trimJudges() {
    if (currentSkater() < 0) return;
    trimJudgesAt(true);
    trimJudgesAt(false);
}

// Element rows use the unsmoothed modal grade, and every stored grade differing from it is
// excluded. Component rows use the smoothed quarter-point mode turned back into points, so bin 29
// becomes 7.25, and marks that differ exactly are excluded.
void ResultsSession::trimMajority() {
    const int cs = currentSkater();
    if (cs < 0) return;
    for (int row = 0; row < elementRowsInUse(); ++row) {
        const int modal = modeBin(false, gradeBins(row, MajorityGradeOffset)) - MajorityGradeOffset;
        for (int j = 0; j < GridJudges; ++j)
            if (storedGrade(row, j) != modal) excludeMark(row, j);
    }
    for (int row = FirstComponentRow; row < GridRows; ++row) {
        const double modal = modeBin(true, componentBins(row)) / 4.0;
        for (int j = 0; j < GridJudges; ++j)
            if (r_.ScoreMatrix(cs, row).Mark[static_cast<std::size_t>(j)] != modal) excludeMark(row, j);
    }
}

// A grade two or more away from the modal grade is always excluded. A grade one away stays only if
// at least three counted judges gave it. For example, with modal 1, four judges at 0 and two at 2,
// the 0s stay while the 2s and any -1 go.
void ResultsSession::trimAnomalies() {
    const int cs = currentSkater();
    if (cs < 0) return;
    for (int row = 0; row < elementRowsInUse(); ++row) {
        const int modal = modeBin(false, gradeBins(row, AnomalyGradeOffset)) - AnomalyGradeOffset;
        auto judgesWith = [&](int grade) {
            const int b = grade + AnomalyGradeOffset;
            // The histogram still holds the raw counts of this row, because modeBin ran without
            // smoothing.
            return b >= 0 && b < HistogramBins ? r_.MarkHistogram[static_cast<std::size_t>(b)] : Single(0);
        };
        const bool lowerStays = judgesWith(modal - 1) >= 3;
        const bool upperStays = judgesWith(modal + 1) >= 3;
        for (int j = 0; j < GridJudges; ++j) {
            const int g = storedGrade(row, j);
            const bool anomaly = g <= modal - 2 || g >= modal + 2 || (g == modal - 1 && !lowerStays) ||
                                 (g == modal + 1 && !upperStays);
            if (anomaly) excludeMark(row, j);
        }
    }
    // Only ComponentRowCount component rows, clamped to the table, are checked here, unlike the
    // other trims.
    const int components = std::clamp<int>(s_.ComponentRowCount, 0, ComponentCount);
    for (int row = FirstComponentRow; row < FirstComponentRow + components; ++row) {
        const double modal = modeBin(true, componentBins(row)) / 4.0;
        // The bounds are in Single like the marks, so with a modal of 7.25 the marks 6.75 and 7.75
        // stay.
        const Single lower = static_cast<Single>(modal - 0.5);
        const Single upper = static_cast<Single>(modal + 0.5);
        for (int j = 0; j < GridJudges; ++j) {
            const Single x = r_.ScoreMatrix(cs, row).Mark[static_cast<std::size_t>(j)];
            if (x < lower || x > upper) excludeMark(row, j);
        }
    }
}

void ResultsSession::applyTrimMethod() { applyTrimMethod(Recompute::Everything); }

// Every method ends in calcSkater(scope), so the statistics reflect the new exclusions. For Med,
// ActiveJudgeCount starts at 0, drops by one per judge trimmed, then adds the counted judges. For
// example, seven counted judges with one high and one low judge trimmed give 5, hence two passes,
// leaving the middle mark. STM and DTM make one pass; Mean excludes nothing.
void ResultsSession::applyTrimMethod(Recompute scope) {
    r_.ActiveJudgeCount = 0;
    if (r_.TrimHighLowJudge) {
        // Only the judges' totals are read here; the last calcSkater renews
        // all that this one would.
        calcSkater(Recompute::PanelTotal);
        trimJudges();
    }
    switch (r_.TrimMethod) {
        case TrimMethodType::STM:
        case TrimMethodType::DTM: trimMarks(); break;
        case TrimMethodType::Anom: trimAnomalies(); break;
        case TrimMethodType::Med: {
            for (int j = 0; j < GridJudges; ++j)
                if (judgeCounted(j)) ++r_.ActiveJudgeCount;
            const int passes = (r_.ActiveJudgeCount - 1) / 2;
            for (int p = 0; p < passes; ++p) trimMarks();
            break;
        }
        case TrimMethodType::Maj: trimMajority(); break;
        case TrimMethodType::Mean: break;
    }
    calcSkater(scope);
}

}  // namespace duv
