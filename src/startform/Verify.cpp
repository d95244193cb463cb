/*
 * Builds the red "Verify Action" dialog. YES writes "yes" to UserAnswer and accepts, and NO writes
 * "no" and rejects, so the result code and UserAnswer agree. Closing any other way, such as
 * Escape, rejects without touching UserAnswer, which keeps its earlier value.
 */
#include "startform/Verify.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/SharedState.h"
#include "platform/TabOrder.h"
#include "startform/RedWindow.h"

namespace duv {

Verify::Verify(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("Verify Action"));
    MakeRedWindow(*this);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    YesButton = new QPushButton(QStringLiteral("YES"), this);
    NoButton = new QPushButton(QStringLiteral("NO"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(YesButton);
    buttons->addWidget(NoButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    connect(YesButton, &QPushButton::clicked, this, [this] {
        state_.UserAnswer = QStringLiteral("yes");
        accept();
    });
    connect(NoButton, &QPushButton::clicked, this, [this] {
        state_.UserAnswer = QStringLiteral("no");
        reject();
    });
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
