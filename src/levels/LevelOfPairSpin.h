#pragma once
// "Level of Pair Spin": a pair spin is described with token buttons (both
// partners' positions, entry and transitions), edited with UNDO and CLEAR over
// the shared undo list, and rated as a pair spin or pair spin combination.

#include <QDialog>

#include "levels/DescriptionForm.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace duv {

struct Services;
struct SharedState;

class LevelOfPairSpin : public QDialog, public DescriptionForm {
    Q_OBJECT
public:
    LevelOfPairSpin(SharedState& state, Services& services, QWidget* parent = nullptr);

    // Reads the description, writes the report and, unless the description is
    // the entry alone, the result lines. An empty description changes nothing.
    void PairSpinLevel(const QString& description);

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command27 = nullptr;  // Backward
    QPushButton* Command24 = nullptr;  // COF
    QPushButton* Command32 = nullptr;  // COF L
    QPushButton* Command33 = nullptr;  // COF M
    QPushButton* Command23 = nullptr;  // COD
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    // The position grid, one row per pair, columns plain, "*" and "**".
    QPushButton* Command4 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command15 = nullptr;
    QPushButton* Command18 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command16 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command28 = nullptr;
    QPushButton* Command26 = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command14 = nullptr;
    QPushButton* Command46 = nullptr;
    QPushButton* Command22 = nullptr;
    QPushButton* Command13 = nullptr;
    QPushButton* Command21 = nullptr;
    QPushButton* Command25 = nullptr;
    QPushButton* Command20 = nullptr;
    QPushButton* Command31 = nullptr;
    QPushButton* Command30 = nullptr;
    QPushButton* Command29 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command17 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label6 = nullptr;  // the class line

private:
    void buildLayout();
    void recalculate() override;
    void resetResultLines() override;
    void transitionButton(const QString& token);
    void backwardButton();

    Services& services_;
};

}  // namespace duv
