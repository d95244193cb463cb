/*
 * Builds the grey "User Input Required" prompt and copies the line edit's text into UserInputText
 * both in done and when the dialog is hidden, so the answer is stored however it closes. Closing
 * through done stores it twice, because QDialog::done hides the dialog; both writes hold the same
 * text.
 */
#include "startform/UserInput.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/SharedState.h"
#include "platform/TabOrder.h"

namespace duv {

UserInput::UserInput(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("User Input Required"));
    // No maximise, minimise or close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    Text1 = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    // Enter presses OK, which accepts the dialog.
    Command1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    // Accepting goes through the overridden done, which stores the answer first.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    TabOrderFollowsLayout(*this);
}

void UserInput::storeAnswer() { state_.UserInputText = Text1->text(); }

void UserInput::done(int result) {
    storeAnswer();
    QDialog::done(result);
}

void UserInput::hideEvent(QHideEvent* event) {
    storeAnswer();
    QDialog::hideEvent(event);
}

// UserAnswer is set before reject, so it is in place when a modal run returns; reject also stores
// Text1's text through done.
void UserInput::answerNo() {
    state_.UserAnswer = QStringLiteral("no");
    reject();
}

}  // namespace duv
