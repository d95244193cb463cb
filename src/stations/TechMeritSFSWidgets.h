#pragma once
// The small controls of the station screen that answer a click although Qt's
// own label and text box do not: a label (element code, clear mode) and a
// read-only text box (grade box, totals). click() emits clicked() exactly as
// a mouse click does, so code and tests act the way the user does.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace duv {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    void click() { emit clicked(); }
    // The back colour (the label fills its background).
    void setBackColour(const QColor& colour);
    QColor backColour() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class ClickBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ClickBox(const QString& text, QWidget* parent = nullptr);

    void click() { emit clicked(); }
    // A double click as the mouse makes it: the first click, then the
    // double click.
    void doubleClick() {
        emit clicked();
        emit doubleClicked();
    }
    void setBackColour(const QColor& colour);
    QColor backColour() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The application's font at a size in pixels.
QFont PixelFont(int pixels, bool bold);
// The face colour of a button in the application's palette.
QColor ButtonFace();

// The tag of an empty element row: "E1".."E17".
QString ElementRowTag(int row);
// The label of element row `row`, showing its tag: left-aligned bold in a
// sunken panel. The caller places and sizes it.
ClickLabel* MakeElementRowLabel(int row, QWidget* parent);
// An element row's label: the row's tag on the button face while the row is
// empty, the element code on light green once it is stored.
void ShowRowLabelEmpty(ClickLabel& label, int row);
void ShowRowLabelStored(ClickLabel& label, const QString& code);

}  // namespace duv
