#pragma once
// The program statistics of the dance segments "DOD" and "DFD".

#include "stations/ProgramStatsWindow.h"

namespace duv {

class ProgramStatsD : public ProgramStatsWindow {
    Q_OBJECT
public:
    explicit ProgramStatsD(const SharedState& s, QWidget* parent = nullptr);
};

}  // namespace duv
