#pragma once
// Small builders shared by the calculator forms: fonts, token buttons,
// frames, placement on the screen and the report boxes.

#include <initializer_list>

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QStringList>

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
// A read-only report box of several lines. Long lines wrap at the box's
// width; the box scrolls only up and down.
QPlainTextEdit* MakeReportBox(QWidget* parent = nullptr);
// Lets result lines wrap inside the room the form gave them at load, so a
// long result neither widens the form nor is cut.
void WrapResultLines(std::initializer_list<QLabel*> lines);
// Gives a label at least the width that shows the widest of these texts on
// one line, so the form is sized at load for the longest result it shows.
void ReserveWidthFor(QLabel& label, const QStringList& texts);
// A frame with a red caption (the rules frames); its contents keep their colour.
QGroupBox* MakeRedFrame(const QString& title, QWidget* parent = nullptr);

// A frame of option buttons, top to bottom; none is selected.
struct OptionEntry {
    QRadioButton** button;
    const char* caption;
};
QGroupBox* MakeOptionFrame(const QString& title, std::initializer_list<OptionEntry> options,
                           QWidget* parent, bool red = false);

// Hides a line that comes and goes with a choice while keeping its room, so
// the controls around it stay where they are when it is shown again.
void HideKeepingRoom(QWidget& line);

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
