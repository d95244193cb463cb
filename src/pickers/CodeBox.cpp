/*
 * Sets up the picker code box with a validator that strips refused code characters, and raises a
 * signal on a left double-click after the line edit's own handling.
 */
#include "pickers/CodeBox.h"

#include <QMouseEvent>

#include "pickers/CodeBuilding.h"

namespace duv {

CodeBoxValidator::CodeBoxValidator(QObject* parent)
    : RefusingValidator(RefusedCharacterTest(IsRefusedCodeCharacter), parent) {}

CodeBox::CodeBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new CodeBoxValidator(this));
    setAlignment(Qt::AlignCenter);
}

void CodeBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace duv
