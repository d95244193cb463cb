#pragma once
// "Level of Pair Lifts": the level of a pair lift from features picked in
// option groups and check boxes. Every change recomputes the result lines.

#include "levels/LevelFeatureForm.h"
#include "levels/PairLiftLevelRules.h"

class QCheckBox;
class QGroupBox;

namespace duv {

class LevelOfPairLift : public LevelFeatureForm {
    Q_OBJECT
public:
    explicit LevelOfPairLift(QWidget* parent = nullptr);

    // Reads the controls and writes the level lines.
    void LiftLevel();
    PairLiftFeatures features() const;

    QGroupBox* TakeoffFrame = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QGroupBox* HoldFrame = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QGroupBox* CarryFrame = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;
    QRadioButton* Option9 = nullptr;
    QGroupBox* OneHandFrame = nullptr;
    QRadioButton* Option10 = nullptr;
    QRadioButton* Option11 = nullptr;
    QRadioButton* Option12 = nullptr;
    QRadioButton* Option16 = nullptr;
    QRadioButton* Option17 = nullptr;
    QGroupBox* LandingFrame = nullptr;
    QRadioButton* Option13 = nullptr;
    QRadioButton* Option14 = nullptr;
    QRadioButton* Option15 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;

private:
    void buildLayout();
};

}  // namespace duv
