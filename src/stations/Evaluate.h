#pragma once
// GoE entry: the "Evaluate" dialog that picks one of the seven grades -3..+3,
// and the small grade procedures the stations and Manual Accounting share.
//
// The dialog is modal and can be left only through a grade button: a click
// sets GoeText ("-3", "-2", "-1", "00", "+1", "+2", "+3") and GoeColour (the
// grade's colour, see ui/GradeColours.h) in the shared state and
// accepts the dialog. Escape and the window's close request are ignored. If a
// runner ends it any other way, run() gives QDialog::Rejected and GoeText and
// GoeColour are untouched: the caller then does nothing.
//
//   SharedState& s = ...;
//   Evaluate dialog(s, this);
//   dialog.placeOnScreen();
//   if (services.modal.run(dialog) == QDialog::Accepted) {
//       Assess[r]->setText(s.GoeText);            // back colour ToQColor(s.GoeColour)
//       s.ElementGrade = GoeFromText(Assess[r]->text());
//       ...
//   }
//
// PickGoe() below does the construction, placing and running in one call.

#include <array>

#include <QDialog>
#include <QString>

#include "model/Types.h"
#include "ui/GradeColours.h"

class QFrame;

namespace duv {

struct SharedState;
class SSRibbon;
class ModalRunner;

class Evaluate : public QDialog {
    Q_OBJECT
public:
    explicit Evaluate(SharedState& state, QWidget* parent = nullptr);

    // The grade buttons, left to right: "-3", "-2", "-1", "00", "+1", "+2", "+3".
    SSRibbon* SSRibbon140 = nullptr;
    SSRibbon* SSRibbon144 = nullptr;
    SSRibbon* SSRibbon143 = nullptr;
    SSRibbon* SSRibbon142 = nullptr;
    SSRibbon* SSRibbon141 = nullptr;
    SSRibbon* SSRibbon139 = nullptr;
    SSRibbon* SSRibbon145 = nullptr;
    // The same seven buttons, index 0..6 left to right.
    std::array<SSRibbon*, 7> GradeButtons{};
    // The red frame (width 8) around the buttons.
    QFrame* Frame1 = nullptr;

    // Places the dialog on the primary screen: left = (screen width - dialog
    // width) x 0.5, top = (screen height - dialog height) x 0.6.
    void placeOnScreen();

public slots:
    // The dialog cannot be cancelled: Escape and close requests do nothing.
    void reject() override;

private:
    void pick(const QString& text, Long colour);

    SharedState& state_;
};

// Builds Evaluate, places it and runs it through the runner. True when a
// grade was picked (GoeText and GoeColour are set); false leaves them as they
// were.
bool PickGoe(SharedState& state, ModalRunner& modal, QWidget* parent = nullptr);

// The grade a grade box's text stands for: "failed" (exactly) gives -100;
// otherwise the leading number of the text ("00" and "0" give 0, "+2" gives
// 2, "-3" gives -3); a text without a number gives 0.
Single GoeFromText(const QString& text);

// The text of a grade, and its colour into state.GoeColour: -100 "failed"
// (light red); -3, -2, -1 "-3", "-2", "-1" (light yellow); 0 "0" (light
// green); 1, 2, 3 "+1", "+2", "+3" (light cyan). The grade is compared
// exactly; any other value gives "" and leaves GoeColour as it was.
QString GoeLabelAndColour(SharedState& state, Single grade);
// The same as GoeLabelAndColour (it also sets GoeColour).
QString GoeLabel(SharedState& state, Single grade);

}  // namespace duv
