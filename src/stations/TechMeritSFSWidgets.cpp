/*
 * Gives ClickLabel and ClickBox their click behaviour and back colours, and builds and repaints
 * the element-row labels. Both controls let the base class handle the mouse release first, then
 * emit clicked() only for a left button released inside the widget. The label keeps its colour in
 * the Window role and the box in the Base role, so backColour() reads back what setBackColour()
 * wrote. The row helpers switch a label between its "E" tag on the button face and a stored code
 * on light green.
 */
#include "stations/TechMeritSFSWidgets.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPalette>

#include "ui/GradeColours.h"

namespace duv {

namespace {

// A press that is dragged off the widget and released outside it emits nothing.
bool IsLeftClickInside(const QWidget* w, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton && w->rect().contains(event->position().toPoint());
}

}  // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // codes are shown as they stand, never as markup
    setText(text);
    // Without this the Window colour set by setBackColour would not be painted.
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
    // Read-only, so a click never lets the user type into a grade or total box.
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
    // No inside check here, unlike clicked(); only the button is tested.
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

QFont PixelFont(int pixels, bool bold) {
    // Starts from the application font so the family follows it; the pixel size replaces its point
    // size.
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// Row 0 gives "E1" and row 16 gives "E17".
QString ElementRowTag(int row) { return QStringLiteral("E%1").arg(row + 1); }

ClickLabel* MakeElementRowLabel(int row, QWidget* parent) {
    auto* label = new ClickLabel(ElementRowTag(row), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(PixelFont(15, true));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(6);
    return label;
}

void ShowRowLabelEmpty(ClickLabel& label, int row) {
    label.setText(ElementRowTag(row));
    label.setBackColour(ButtonFace());
}

void ShowRowLabelStored(ClickLabel& label, const QString& code) {
    label.setText(code);
    label.setBackColour(ToQColor(LightGreen));
}

}  // namespace duv
