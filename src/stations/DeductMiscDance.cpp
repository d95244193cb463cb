/*
 * Opens the shared deductions dialog in its dance form.
 */
#include "stations/DeductMiscDance.h"

namespace duv {

DeductMiscDance::DeductMiscDance(AppContext& ctx, QWidget* parent)
    : DeductionsDialog(ctx, DeductionForm::Dance, parent) {}

}  // namespace duv
