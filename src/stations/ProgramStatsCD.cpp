/*
 * Opens the statistics window with the compulsory dance report.
 */
#include "stations/ProgramStatsCD.h"

namespace duv {

ProgramStatsCD::ProgramStatsCD(const SharedState& s, QWidget* parent)
    : ProgramStatsWindow(s, StatisticsReport::CompulsoryDance, parent) {}

}  // namespace duv
