#pragma once
// "Deductions" for ice dance: the singles dialog's items plus extra elements
// and interruptions, with the music box disabled (see stations/DeductMisc.h).

#include "stations/DeductMisc.h"

namespace duv {

class DeductMiscDance : public DeductionsDialog {
    Q_OBJECT
public:
    explicit DeductMiscDance(AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace duv
