/*
 * Opens the statistics window with the dance report.
 */
#include "stations/ProgramStatsD.h"

namespace duv {

ProgramStatsD::ProgramStatsD(const SharedState& s, QWidget* parent)
    : ProgramStatsWindow(s, StatisticsReport::Dance, parent) {}

}  // namespace duv
