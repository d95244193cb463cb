#pragma once
// "Level of Spin": a solo spin is described with token buttons, edited with
// UNDO and CLEAR over the shared undo list, and given its class and level
// under the chosen event and program. Shown modeless; it lives on its own
// (no parent) and is deleted when closed.

#include <QWidget>

#include "levels/DescriptionForm.h"
#include "levels/SpinLevelRules.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace duv {

struct Services;
struct SharedState;

class LevelOfSpin : public QWidget, public DescriptionForm {
    Q_OBJECT
public:
    LevelOfSpin(SharedState& state, Services& services);

    // Reads the description, writes the report and, when it holds a position,
    // the result lines. An empty description changes nothing.
    void SpinLevel(const QString& description);

    SharedState& state() const { return state_; }

    QLabel* Label4 = nullptr;  // "ENTRY"
    QLabel* Label5 = nullptr;  // "TRANSITION"
    QLabel* Label1 = nullptr;  // "POSITION"
    QPushButton* Command61 = nullptr;  // Flying
    QPushButton* Command27 = nullptr;  // Backward
    QPushButton* Command24 = nullptr;  // COF
    QPushButton* Command33 = nullptr;  // COE
    QPushButton* Command23 = nullptr;  // COD
    QPushButton* Command4 = nullptr;   // Upright
    QPushButton* Command8 = nullptr;   // Upright *
    QPushButton* Command18 = nullptr;  // Layback
    QPushButton* Command9 = nullptr;   // Layback *
    QPushButton* Command5 = nullptr;   // Side Lean
    QPushButton* Command1 = nullptr;   // Side Lean *
    QPushButton* Command7 = nullptr;   // Sit
    QPushButton* Command6 = nullptr;   // Sit *
    QPushButton* Command46 = nullptr;  // Camel
    QPushButton* Command22 = nullptr;  // Camel *
    QLabel* Label12 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* EventFrame = nullptr;
    QRadioButton* SRules = nullptr;
    QRadioButton* PRules = nullptr;
    QGroupBox* ProgramFrame = nullptr;
    QRadioButton* SPRules = nullptr;
    QRadioButton* LPRules = nullptr;
    QLabel* Label6 = nullptr;  // the class line

private:
    void buildLayout();
    void connectHandlers();
    void recalculate() override;
    void resetResultLines() override;
    void backwardButton();
    void flyingButton();
    void rulesChanged(bool eventChanged);

    Services& services_;
};

}  // namespace duv
