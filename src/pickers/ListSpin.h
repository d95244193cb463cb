#pragma once
// "Spin Elements": the singles spin picker, kind "SPIN". A spin in one
// position takes two clicks, a position and a level in either order; the
// click that supplies the second half completes the code (with "f" when that
// click lies on a flying row) and closes. A change-of-position spin takes one
// click.

#include <QStringList>

#include "pickers/PickerDialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace duv {

class SSPanel;
class SSRibbon;

class ListSpin : public PickerDialog {
    Q_OBJECT
public:
    explicit ListSpin(SharedState& s, QWidget* parent = nullptr);

    // The 100 codes the dialog can hand back.
    static QStringList allCodes();

    // Ribbon buttons (see the table in the source for the half or code of each).
    SSRibbon* SSRibbon1 = nullptr;
    SSRibbon* SSRibbon2 = nullptr;
    SSRibbon* SSRibbon3 = nullptr;
    SSRibbon* SSRibbon4 = nullptr;
    SSRibbon* SSRibbon5 = nullptr;
    SSRibbon* SSRibbon6 = nullptr;
    SSRibbon* SSRibbon7 = nullptr;
    SSRibbon* SSRibbon8 = nullptr;
    SSRibbon* SSRibbon9 = nullptr;
    SSRibbon* SSRibbon10 = nullptr;
    SSRibbon* SSRibbon11 = nullptr;
    SSRibbon* SSRibbon12 = nullptr;
    SSRibbon* SSRibbon13 = nullptr;
    SSRibbon* SSRibbon14 = nullptr;
    SSRibbon* SSRibbon15 = nullptr;
    SSRibbon* SSRibbon16 = nullptr;
    SSRibbon* SSRibbon17 = nullptr;
    SSRibbon* SSRibbon18 = nullptr;
    SSRibbon* SSRibbon19 = nullptr;
    SSRibbon* SSRibbon20 = nullptr;
    SSRibbon* SSRibbon21 = nullptr;
    SSRibbon* SSRibbon22 = nullptr;
    SSRibbon* SSRibbon23 = nullptr;
    SSRibbon* SSRibbon24 = nullptr;
    SSRibbon* SSRibbon25 = nullptr;
    SSRibbon* SSRibbon26 = nullptr;
    SSRibbon* SSRibbon27 = nullptr;
    SSRibbon* SSRibbon28 = nullptr;
    SSRibbon* SSRibbon29 = nullptr;
    SSRibbon* SSRibbon30 = nullptr;
    SSRibbon* SSRibbon31 = nullptr;
    SSRibbon* SSRibbon32 = nullptr;
    SSRibbon* SSRibbon33 = nullptr;
    SSRibbon* SSRibbon49 = nullptr;
    SSRibbon* SSRibbon50 = nullptr;
    SSRibbon* SSRibbon51 = nullptr;
    SSRibbon* SSRibbon52 = nullptr;
    SSRibbon* SSRibbon53 = nullptr;
    SSRibbon* SSRibbon54 = nullptr;
    SSRibbon* SSRibbon55 = nullptr;
    SSRibbon* SSRibbon56 = nullptr;
    SSRibbon* SSRibbon57 = nullptr;
    SSRibbon* SSRibbon58 = nullptr;
    SSRibbon* SSRibbon59 = nullptr;
    SSRibbon* SSRibbon60 = nullptr;
    SSRibbon* SSRibbon61 = nullptr;
    SSRibbon* SSRibbon62 = nullptr;
    SSRibbon* SSRibbon63 = nullptr;
    SSRibbon* SSRibbon64 = nullptr;
    SSRibbon* SSRibbon65 = nullptr;
    SSRibbon* SSRibbon66 = nullptr;
    SSRibbon* SSRibbon82 = nullptr;
    SSRibbon* SSRibbon89 = nullptr;
    SSRibbon* SSRibbon90 = nullptr;
    SSRibbon* SSRibbon91 = nullptr;
    SSRibbon* SSRibbon92 = nullptr;

    // One panel per row of buttons.
    SSPanel* SSPanel1 = nullptr;
    SSPanel* SSPanel2 = nullptr;
    SSPanel* SSPanel3 = nullptr;
    SSPanel* SSPanel4 = nullptr;
    SSPanel* SSPanel5 = nullptr;
    SSPanel* SSPanel6 = nullptr;
    SSPanel* SSPanel7 = nullptr;
    SSPanel* SSPanel8 = nullptr;
    SSPanel* SSPanel17 = nullptr;
    SSPanel* SSPanel18 = nullptr;
    SSPanel* SSPanel19 = nullptr;
    SSPanel* SSPanel20 = nullptr;

    // The four frames: one position without and with change of foot (top),
    // change of position without and with change of foot (bottom).
    QFrame* FrameOnePosition = nullptr;
    QFrame* FrameOnePositionCof = nullptr;
    QFrame* FrameChangePosition = nullptr;
    QFrame* FrameChangePositionCof = nullptr;

    QPushButton* Command4 = nullptr;  // CANCEL

private:
    void choosePosition(const QString& half, bool flyingRow);
    void chooseLevel(const QString& half, bool flyingRow);
    void completeIfBoth(bool flyingRow);
};

}  // namespace duv
