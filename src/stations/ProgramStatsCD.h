#pragma once
// The program statistics of compulsory dance ("DCD").

#include "stations/ProgramStatsWindow.h"

namespace duv {

class ProgramStatsCD : public ProgramStatsWindow {
    Q_OBJECT
public:
    explicit ProgramStatsCD(const SharedState& s, QWidget* parent = nullptr);
};

}  // namespace duv
