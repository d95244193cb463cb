/*
 * Builds the red "Warning!" message box. Its OK button only accepts and leaves UserAnswer
 * untouched.
 */
#include "startform/Warning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/SharedState.h"
#include "platform/TabOrder.h"
#include "startform/RedWindow.h"

namespace duv {

Warning::Warning(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("Warning!"));
    MakeRedWindow(*this);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    OkButton = new QPushButton(QStringLiteral("OK"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    TabOrderFollowsLayout(*this);
}

// The answer is written before reject, so it is in place when a modal caller resumes.
void Warning::answerNo() {
    state_.UserAnswer = QStringLiteral("no");
    reject();
}

}  // namespace duv
