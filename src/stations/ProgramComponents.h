#pragma once
// "Program Component Marks": the current skater's five component marks, each
// a whole mark 0..10 and a quarter picked with ribbon buttons. Every click
// stores the mark at once (see stations/ComponentMarks.h); "ENTER MARKS",
// "CANCEL" and the close box only close the dialog.
//
// The caller sets CurrentSkater, runs the dialog and reads the hand-back in
// the shared state: slots 20..24 of the skater, PCMarkParts, ComponentTotal.
// The station's "Enter PCs" and Manual Accounting use the functions at the
// end of this file.

#include <array>

#include <QDialog>

#include "stations/ComponentMarks.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace duv {

class AppContext;
class Clock;
class ModalRunner;
class SSPanel;
class SSRibbon;
struct SharedState;

class ProgramComponents : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its opening for the current skater.
    ProgramComponents(SharedState& state, const Clock& clock, QWidget* parent = nullptr);

    // Row titles A..E and the heading "PRESENTATION".
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    // Whole-mark ribbons 0..10 and quarter ribbons 0..3 (.00 .25 .50 .75) of
    // each row.
    std::array<SSRibbon*, 11> MarkA1{}, MarkB1{}, MarkC1{}, MarkD1{}, MarkE1{};
    std::array<SSRibbon*, 4> MarkA2{}, MarkB2{}, MarkC2{}, MarkD2{}, MarkE2{};
    // Quarter panels (odd) and whole-mark panels (even), two per row.
    SSPanel *SSPanel1 = nullptr, *SSPanel2 = nullptr, *SSPanel3 = nullptr, *SSPanel4 = nullptr,
            *SSPanel5 = nullptr, *SSPanel6 = nullptr, *SSPanel7 = nullptr, *SSPanel8 = nullptr,
            *SSPanel9 = nullptr, *SSPanel10 = nullptr;
    // The mark boxes A..E.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QPushButton* Command1 = nullptr;  // "CANCEL"
    QPushButton* Command2 = nullptr;  // "ENTER MARKS"

    // The controls of component 0..4 (A..E).
    SSRibbon* wholeRibbon(int component, int n) const;
    SSRibbon* quarterRibbon(int component, int q) const;
    QLineEdit* markBox(int component) const;
    QLabel* titleLabel(int component) const;
    SSPanel* wholePanel(int component) const;
    SSPanel* quarterPanel(int component) const;

    const ComponentMarks& marks() const { return marks_; }

private:
    void build();
    void showRows();
    void sync(int component);

    ComponentMarks marks_;
};

// Shows the dialog modal for CurrentSkater and waits until it has closed.
void RunProgramComponents(SharedState& state, const Clock& clock, ModalRunner& modal, QWidget* parent = nullptr);

// The station's "Enter PCs": the dialog, then one log line per component
// ("hh:mm:ss am/pm  M1A=7.50" ..., the time read for each line). Returns the
// text for the station's component total box (ComponentTotal as "0.000").
QString EnterComponents(AppContext& ctx, QWidget* parent = nullptr);

}  // namespace duv
