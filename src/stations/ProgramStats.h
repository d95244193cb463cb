#pragma once
// The program statistics of singles and every segment code without a form of its own.

#include "stations/ProgramStatsWindow.h"

namespace duv {

class ProgramStats : public ProgramStatsWindow {
    Q_OBJECT
public:
    explicit ProgramStats(const SharedState& s, QWidget* parent = nullptr);
};

}  // namespace duv
