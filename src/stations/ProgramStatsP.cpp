/*
 * Opens the statistics window with the pairs report.
 */
#include "stations/ProgramStatsP.h"

namespace duv {

ProgramStatsP::ProgramStatsP(const SharedState& s, QWidget* parent)
    : ProgramStatsWindow(s, StatisticsReport::Pairs, parent) {}

}  // namespace duv
