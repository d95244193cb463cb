#pragma once
// "Verify Action": a red window with a question and the buttons "YES" and
// "NO", each of which sets UserAnswer and closes the dialog.

#include <QDialog>

class QLabel;
class QPushButton;

namespace duv {

struct SharedState;

class Verify : public QDialog {
    Q_OBJECT
public:
    explicit Verify(SharedState& state, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* YesButton = nullptr;  // "YES"
    QPushButton* NoButton = nullptr;   // "NO"

private:
    SharedState& state_;
};

}  // namespace duv
