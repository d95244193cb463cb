#pragma once
// "Level of Step": the level of a step sequence from features picked in
// option groups, under singles or pairs rules. Every change recomputes the
// result lines.

#include "levels/LevelFeatureForm.h"
#include "levels/StepLevelRules.h"

class QCheckBox;
class QGroupBox;

namespace duv {

struct SharedState;

class LevelOfStep : public LevelFeatureForm {
    Q_OBJECT
public:
    explicit LevelOfStep(SharedState& state, QWidget* parent = nullptr);

    // Reads the controls and writes the level lines.
    void StepLevel();
    StepFeatures features() const;

    QGroupBox* DifficultyFrame = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QGroupBox* DirectionFrame = nullptr;
    QRadioButton* Option4a = nullptr;
    QRadioButton* Option4b = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QGroupBox* SpeedFrame = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;
    QRadioButton* Option9 = nullptr;
    QGroupBox* UpperBodyFrame = nullptr;
    QRadioButton* Option10 = nullptr;
    QRadioButton* Option11 = nullptr;
    QRadioButton* Option12 = nullptr;
    QGroupBox* TurnsFrame = nullptr;
    QRadioButton* Option13 = nullptr;
    QRadioButton* Option14 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* EventFrame = nullptr;
    QRadioButton* SRules = nullptr;
    QRadioButton* PRules = nullptr;

private:
    void buildLayout();
    void eventSwitch();
};

}  // namespace duv
