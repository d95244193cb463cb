#pragma once
// "Select Conditions": the settings of the help-and-hinder simulation and of
// "Set Bias". Each pick writes its setting at once; "OK" closes the dialog,
// "Cancel" closes it with CabalCancelled set (settings already picked stay).

#include <QDialog>

#include "analysis/AnomalyTables.h"
#include "results/ResultsState.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace duv {

class Cabal : public QDialog {
    Q_OBJECT
public:
    // Clears CabalCancelled and shows the current settings.
    Cabal(ResultsState& settings, BiasChoice& choice, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;  // "Panel Size"
    QComboBox* Combo2 = nullptr;  // "Group Size"
    QComboBox* Combo3 = nullptr;  // "GoE Increment"
    QComboBox* Combo4 = nullptr;  // "PC Increment"
    QComboBox* Combo5 = nullptr;  // "Judge"
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Cancel"

private:
    QComboBox* addList(const QString& caption, const QStringList& entries, int x, int y);
    void pick(QComboBox* list, int index);

    ResultsState& settings_;
    BiasChoice& choice_;
};

}  // namespace duv
