#include "pickers/CodeBox.h"

#include <QMouseEvent>

#include "pickers/CodeBuilding.h"

QValidator::State CodeBoxValidator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    int keptPos = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (IsRefusedCodeCharacter(c)) continue;
        kept += c;
        if (i < pos) ++keptPos;
    }
    if (kept.size() != input.size()) {
        input = kept;
        pos = keptPos;
    }
    return Acceptable;
}

CodeBox::CodeBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new CodeBoxValidator(this));
    setAlignment(Qt::AlignCenter);
}

void CodeBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}
