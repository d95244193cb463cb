#pragma once
// The program statistics of pairs ("PSP", "PFS").

#include "stations/ProgramStatsWindow.h"

namespace duv {

class ProgramStatsP : public ProgramStatsWindow {
    Q_OBJECT
public:
    explicit ProgramStatsP(const SharedState& s, QWidget* parent = nullptr);
};

}  // namespace duv
