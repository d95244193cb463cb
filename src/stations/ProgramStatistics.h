#pragma once
// The program statistics report of the practice station, without widgets:
// the text that the four statistics forms show, written from the values that
// CalcPoints (stations/ProgramScoring.h) has just computed for the current
// skater.
//
// One report per discipline. Lines end with CR LF and columns are separated
// by TABs; points figures are written "0.000" and shares "0.0".

#include <QString>

namespace duv {

struct SharedState;

// The report of a discipline; each has its own form.
enum class StatisticsReport {
    Singles,          // ProgramStats: every segment code not named below
    Pairs,            // ProgramStatsP: "PSP", "PFS"
    Dance,            // ProgramStatsD: "DOD", "DFD"
    CompulsoryDance,  // ProgramStatsCD: "DCD"
};

// The report of a segment code (whole word, case-sensitive).
StatisticsReport StatisticsReportFor(const QString& segmentCode);

// The report as its form shows it, from the statistics values of the shared
// state (and, for the singles title, SelectedLevel and CurrentSegmentCode).
QString ProgramStatisticsText(const SharedState& s, StatisticsReport report);

}  // namespace duv
