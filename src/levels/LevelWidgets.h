#pragma once
// Small builders shared by the calculator forms: fonts, token buttons,
// frames, placement on the screen and the report boxes.

#include <initializer_list>

#include <QAbstractButton>
#include <QObject>
#include <QString>

#include "platform/WindowPlacement.h"

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace duv {

QFont BoldFont(double points);

// A token button: window-background colour, 9.75-point bold.
QPushButton* MakeTokenButton(const QString& caption, QWidget* parent = nullptr);
// UNDO and CLEAR: 18-point bold.
QPushButton* MakeLargeButton(const QString& caption, QWidget* parent = nullptr);
// A label; points 0 keeps the default font.
QLabel* MakeLabel(const QString& text, double points = 0, bool bold = false, QWidget* parent = nullptr);
// The one-line description box: centred, 18-point bold.
QLineEdit* MakeDescriptionBox(QWidget* parent = nullptr);
// "See ISU documentation for definitions and requirements.", the note at the
// foot of every calculator.
QLabel* MakeDocumentationNote(QWidget* parent);
// A read-only report box of several lines.
QPlainTextEdit* MakeReportBox(QWidget* parent = nullptr);
// A frame with a red caption (the rules frames); its contents keep their colour.
QGroupBox* MakeRedFrame(const QString& title, QWidget* parent = nullptr);

// A frame of option buttons, top to bottom; none is selected.
struct OptionEntry {
    QRadioButton** button;
    const char* caption;
};
QGroupBox* MakeOptionFrame(const QString& title, std::initializer_list<OptionEntry> options,
                           QWidget* parent, bool red = false);

// Shows a text whose lines end in CR LF in a box of several lines.
void ShowReport(QPlainTextEdit& box, const QString& crlfText);


// Runs the handler when the option button becomes the selected one, by a
// click or from code.
template <class Handler>
void OnSelected(QAbstractButton* button, QObject* context, Handler handler) {
    QObject::connect(button, &QAbstractButton::toggled, context, [handler](bool on) {
        if (on) handler();
    });
}

// Runs the handler whenever a check box is ticked or unticked, by a click or
// from code.
template <class Handler>
void OnToggled(QAbstractButton* box, QObject* context, Handler handler) {
    QObject::connect(box, &QAbstractButton::toggled, context, [handler](bool) { handler(); });
}

}  // namespace duv
