#pragma once
// "Level of Death Spirals": the level of a death spiral from features picked
// in option groups and one check box, under short or long program rules.
// Every change recomputes the result lines.

#include "levels/DeathSpiralLevelRules.h"
#include "levels/LevelFeatureForm.h"

class QCheckBox;
class QGroupBox;

namespace duv {

class LevelOfDeathSpiral : public LevelFeatureForm {
    Q_OBJECT
public:
    explicit LevelOfDeathSpiral(QWidget* parent = nullptr);

    // Reads the controls and writes the level lines.
    void DeathSpLevel();
    DeathSpiralFeatures features() const;

    QGroupBox* EntryFrame = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option3 = nullptr;
    QGroupBox* ExitFrame = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option6 = nullptr;
    QGroupBox* HandholdFrame = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option9 = nullptr;
    QGroupBox* PositionFrame = nullptr;
    QRadioButton* Option10 = nullptr;
    QRadioButton* Option12 = nullptr;
    QGroupBox* DirectionFrame = nullptr;
    QRadioButton* Option13 = nullptr;
    QRadioButton* Option15 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* ProgramFrame = nullptr;
    QRadioButton* SPRules = nullptr;
    QRadioButton* LPRules = nullptr;

private:
    void buildLayout();
    void programSwitch();
};

}  // namespace duv
