#pragma once
// "Compulsory Dance": the station asks which compulsory dance is skated.
// Choosing an entry of Combo1 sets SelectedDance at once; "OK" closes the
// dialog only when an entry is chosen. Closing it through its close box
// leaves SelectedDance as the choices so far left it.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace duv {

struct SharedState;

class SelectDance : public QDialog {
    Q_OBJECT
public:
    explicit SelectDance(SharedState& state, QWidget* parent = nullptr);

    // The fourteen dances, in the order of the list.
    static const QStringList& DanceNames();

    QLabel* Label1 = nullptr;         // "Select a Compulsory Dance"
    QComboBox* Combo1 = nullptr;      // the dances
    QPushButton* Command1 = nullptr;  // "OK"

private:
    void danceChosen(int index);
    void okClicked();

    SharedState& state_;
};

}  // namespace duv
