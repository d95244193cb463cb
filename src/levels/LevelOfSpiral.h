#pragma once
// "Level of Spiral": the level of a spiral sequence from features picked in
// option groups and check boxes, under singles or pairs and short or long
// program rules. Every change recomputes the result lines.

#include "levels/LevelFeatureForm.h"
#include "levels/SpiralLevelRules.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace duv {

struct SharedState;

class LevelOfSpiral : public LevelFeatureForm {
    Q_OBJECT
public:
    explicit LevelOfSpiral(SharedState& state, QWidget* parent = nullptr);

    // Reads the controls and writes the level lines.
    void SpiralLevel();
    // The features the controls show.
    SpiralFeatures features() const;

    QGroupBox* PositionsFrame = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QGroupBox* VariationFrame = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QGroupBox* DirectionFrame = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;
    QGroupBox* EdgesFrame = nullptr;
    QRadioButton* Option10 = nullptr;
    QRadioButton* Option11 = nullptr;
    QGroupBox* BalanceFrame = nullptr;
    QRadioButton* Option12 = nullptr;
    QRadioButton* Option13 = nullptr;
    QRadioButton* Option14 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QGroupBox* EventFrame = nullptr;
    QRadioButton* SRules = nullptr;
    QRadioButton* PRules = nullptr;
    QGroupBox* ProgramFrame = nullptr;
    QRadioButton* SPRules = nullptr;
    QRadioButton* LPRules = nullptr;
    QLabel* Label3 = nullptr;  // the pairs note

private:
    void buildLayout();
    void eventSwitch();
    void programSwitch();
};

}  // namespace duv
