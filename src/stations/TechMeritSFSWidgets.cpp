#include "stations/TechMeritSFSWidgets.h"

#include <QMouseEvent>
#include <QPalette>

namespace duv {

namespace {

bool IsLeftClickInside(const QWidget* w, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton && w->rect().contains(event->position().toPoint());
}

}  // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // codes are shown as they stand, never as markup
    setText(text);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::setBackColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor ClickLabel::backColour() const { return palette().color(QPalette::Window); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (IsLeftClickInside(this, event)) emit clicked();
}

ClickBox::ClickBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setReadOnly(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickBox::setBackColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

QColor ClickBox::backColour() const { return palette().color(QPalette::Base); }

void ClickBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (IsLeftClickInside(this, event)) emit clicked();
}

void ClickBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace duv
