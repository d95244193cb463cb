/*
 * Opens the statistics window with the singles report.
 */
#include "stations/ProgramStats.h"

namespace duv {

ProgramStats::ProgramStats(const SharedState& s, QWidget* parent)
    : ProgramStatsWindow(s, StatisticsReport::Singles, parent) {}

}  // namespace duv
