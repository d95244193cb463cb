#pragma once
// "Warning!": a red window with a message and the button "OK", which closes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace duv {

struct SharedState;

class Warning : public QDialog {
    Q_OBJECT
public:
    explicit Warning(SharedState& state, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* OkButton = nullptr;  // "OK"

    // Sets UserAnswer to "no" and closes; no control is bound to it.
    void answerNo();

private:
    SharedState& state_;
};

}  // namespace duv
