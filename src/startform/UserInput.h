#pragma once
// "User Input Required": the general prompt. The caller puts the question into
// Label1 (and may propose an answer in Text1), runs the dialog through the
// modal runner and reads UserInputText, which holds Text1's text whenever the
// dialog has closed, whatever the way.

#include <QDialog>

class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace duv {

struct SharedState;

class UserInput : public QDialog {
    Q_OBJECT
public:
    explicit UserInput(SharedState& state, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // the question
    QLineEdit* Text1 = nullptr;      // the answer
    QPushButton* Command1 = nullptr; // "OK"

    void done(int result) override;
    // Sets UserAnswer to "no" and closes; no control is bound to it.
    void answerNo();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void storeAnswer();
    SharedState& state_;
};

}  // namespace duv
