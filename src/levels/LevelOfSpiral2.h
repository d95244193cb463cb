#pragma once
// "Level of Spiral Sequence": a spiral sequence is described edge by edge
// with token buttons, edited with UNDO and CLEAR over the shared undo list;
// the report counts the changes of foot letter and the difficult variations.
// The level lines keep the captions the dialog opens with.

#include <QDialog>

#include "levels/DescriptionForm.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace duv {

struct SharedState;

class LevelOfSpiral2 : public QDialog, public DescriptionForm {
    Q_OBJECT
public:
    explicit LevelOfSpiral2(SharedState& state, QWidget* parent = nullptr);

    // Writes the report box from the description; an empty one changes nothing.
    void SpiralLevel(const QString& description);

    QLabel* Label1 = nullptr;  // "POSITION"
    QPushButton* Command4 = nullptr;   // RFO
    QPushButton* Command8 = nullptr;   // RFO *
    QPushButton* Command18 = nullptr;  // RFI
    QPushButton* Command9 = nullptr;   // RFI *
    QPushButton* Command5 = nullptr;   // RBO
    QPushButton* Command1 = nullptr;   // RBO *
    QPushButton* Command7 = nullptr;   // RBI
    QPushButton* Command6 = nullptr;   // RBI *
    QPushButton* Command15 = nullptr;  // LFO
    QPushButton* Command14 = nullptr;  // LFO *
    QPushButton* Command3 = nullptr;   // LFI
    QPushButton* Command10 = nullptr;  // LFI *
    QPushButton* Command46 = nullptr;  // LBO
    QPushButton* Command22 = nullptr;  // LBO *
    QPushButton* Command13 = nullptr;  // LBI
    QPushButton* Command11 = nullptr;  // LBI *
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check5 = nullptr;
    QLabel* Label9 = nullptr;

private:
    void buildLayout();
    void recalculate() override;
};

}  // namespace duv
