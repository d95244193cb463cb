#pragma once
// "GoE" with a "failed" choice: eight ribbon buttons, from left to right
// "failed", "-3", "-2", "-1", "00", "+1", "+2", "+3". A pick hands back
// GoeText and GoeColour and closes the dialog.

#include <array>

#include <QDialog>

#include "model/Types.h"
#include "ui/GradeColours.h"

namespace duv {

struct SharedState;
class SSRibbon;

class EvaluateFail : public QDialog {
    Q_OBJECT
public:
    explicit EvaluateFail(SharedState& state, QWidget* parent = nullptr);

    // Index 0..7, left to right.
    std::array<SSRibbon*, 8> GradeButtons{};

private:
    SharedState& state_;
};

}  // namespace duv
