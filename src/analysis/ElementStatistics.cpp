/*
 * Counts how the judges graded one element code across the competitions the walk visits. For each
 * competition it writes a judge header, then for each skater entry one row of grades per element
 * whose code matches the answer regardless of case, then a summary. The grades -3..+3 are tallied
 * in one Counts shared by all competitions, so each summary is cumulative. The summary gives the
 * attempts, the distribution, and each grade from -2 to +3 as a share of all grades except -3. The
 * former selection is restored at the end.
 */
#include "analysis/ElementStatistics.h"

#include <algorithm>
#include <vector>

#include "analysis/ElementStatisticsWalk.h"
#include "analysis/ReportTexts.h"
#include "model/Records.h"
#include "platform/CursorGuard.h"

namespace duv {

namespace {

constexpr int kGrades = 7;  // -3..+3, counter index = grade + 3

struct Counts {
    long long attempts = 0;
    std::vector<long long> grades = std::vector<long long>(kGrades, 0);
};

int JudgeCount(const SharedState& s) { return std::clamp<int>(s.SegmentRecord.NumJudges, 0, MaxJudges); }

void WriteHeading(SharedState& s, const QString& answer) {
    ReportLine(s, QStringLiteral("Statistics for: ") + answer + kLineBreak + kLineBreak);
    const int judges = JudgeCount(s);
    for (int n = 1; n <= judges; ++n) ReportLine(s, kTab + QLatin1Char('J') + QString::number(n));
    ReportLine(s, kLineBreak + kLineBreak);
}

// One row per matching element of the skater at list position `entry`.
void WriteAttempts(AnalysisWalk& walk, int entry, const QString& wanted, Counts& counts) {
    SharedState& s = walk.shared();
    if (entry < 0 || entry >= MaxSkaters) return;
    const SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(entry)];
    const int elements = std::clamp<int>(sk.NumElements, 0, MaxSkaterElements);
    const int judges = JudgeCount(s);
    for (int k = 0; k < elements; ++k) {
        const ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
        // Both sides are lowercased, so the answer "3A" matches the code "3a".
        if (e.Code.toLower() != wanted) continue;
        for (int j = 0; j < judges; ++j) {
            const int grade = e.Grade[static_cast<std::size_t>(j)];
            ReportLine(s, kTab + QString::number(grade));
            // A grade of -3 falls in bin 0 and +3 in bin 6. Any other value is still printed in
            // the row but goes to the messages instead of a bin.
            const int bin = grade + 3;
            if (bin >= 0 && bin < kGrades)
                ++counts.grades[static_cast<std::size_t>(bin)];
            else
                walk.show({QString::number(grade)});
        }
        // Counted once per matching element, however many judges graded it.
        ++counts.attempts;
        ReportLine(s, kLineBreak);
    }
}

void WriteSummary(SharedState& s, const Counts& counts) {
    ReportLine(s, kLineBreak + QStringLiteral("This element attempted ") + QString::number(counts.attempts) +
                      QStringLiteral(" times.") + kLineBreak + kLineBreak);
    const long long total =
        WriteDistribution(s, {QStringLiteral("-3"), QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral(" 0"),
                              QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3")},
                          counts.grades);
    ReportLine(s, kLineBreak);
    ReportLine(s, kTab);  // the empty cell under -3
    // The total returned by WriteDistribution, less the -3 count. With counts -3: 2, 0: 6, +1: 2,
    // the 0 column is taken as 6 of 8.
    const long long withoutMinus3 = total - counts.grades[0];
    // If nothing but -3 was counted, the percentage row stays empty apart from the first cell.
    if (withoutMinus3 != 0)
        for (int bin = 1; bin < kGrades; ++bin)
            ReportLine(s, kTab + PercentText(static_cast<double>(counts.grades[static_cast<std::size_t>(bin)]),
                                             static_cast<double>(withoutMinus3)));
    ReportLine(s, kLineBreak + kLineBreak);
}

}  // namespace

bool ElementStatistics(AnalysisWalk& walk, const QString& answer) {
    // A blank answer returns false before anything is selected or written.
    if (answer.trimmed().isEmpty()) return false;
    SharedState& s = walk.shared();
    const AnalysisWalk::Selection before = walk.remember();
    CursorGuard busy;
    const QString wanted = answer.toLower();
    Counts counts;

    for (const int c : walk.competitions()) {
        walk.selectCompetition(c);
        WriteHeading(s, answer);
        const int entries = walk.skaterEntryCount();
        for (int entry = 0; entry < entries; ++entry) {
            walk.selectSkater(entry);
            WriteAttempts(walk, entry, wanted, counts);
        }
        WriteSummary(s, counts);
    }
    busy.release();
    walk.restore(before);
    return true;
}

}  // namespace duv
