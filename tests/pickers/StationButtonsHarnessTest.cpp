// A stand-in for the station's element-kind buttons: each button clears the
// hand-back and shows its picker centred through the modal runner, as the
// station does. A scripted action then clicks one button of the picker.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QPushButton>
#include <QWidget>

#include "pickers/CodeBox.h"
#include "pickers/ListDanceLift.h"
#include "pickers/ListDanceSpin.h"
#include "pickers/ListDanceStep.h"
#include "pickers/ListDeath.h"
#include "pickers/ListFoot.h"
#include "pickers/ListJumpC.h"
#include "pickers/ListMITF.h"
#include "pickers/ListPairLift.h"
#include "pickers/ListPairSpin.h"
#include "pickers/ListSpin.h"
#include "pickers/ListThrow.h"
#include "pickers/ListTwizzle.h"
#include "pickers/ListUser.h"
#include "pickers/Pickers.h"
#include "platform/SSRibbon.h"
#include "support/ModalDouble.h"

namespace duv {

namespace {

// The "MITF / CM" button opens the MITF picker, which can hand back either "MITF" or "CM". The
// test table checks each caption against the kind it opens.
class StationDouble : public QWidget {
public:
    StationDouble(SharedState& s, ModalRunner& modal) : s_(s), modal_(modal) {
        Command11 = button("JUMP", "JUMP");
        Command12 = button("SPIN", "SPIN");
        Command13 = button("SEQN", "SEQN");
        Command14 = button("MITF / CM", "MITF");
        Command21 = button("PAIR LIFT", "PLIFT");
        Command22 = button("PAIR SPIN", "PSPIN");
        Command23 = button("THROW", "THROW");
        Command24 = button("DEATH SPIRAL", "DEATHSP");
        Command31 = button("DANCE LIFT", "DLIFT");
        Command32 = button("DANCE SPIN", "DSPIN");
        Command33 = button("DANCE SEQN", "DSEQN");
        Command34 = button("TWIZZLE", "TWIZZLE");
    }

    // Re-identifying a row of the kind: no clearing, the dialog's own place.
    void reidentify(const QString& kind) { ShowPicker(kind, s_, modal_); }

    // Public so the test table can name each button through a pointer-to-member.
    QPushButton *Command11, *Command12, *Command13, *Command14, *Command21, *Command22, *Command23, *Command24,
        *Command31, *Command32, *Command33, *Command34;

private:
    // The button is parented to the station, so Qt deletes it with the station. The kind is
    // captured as a QString copy rather than the char pointer.
    QPushButton* button(const char* caption, const char* kind) {
        auto* b = new QPushButton(caption, this);
        const QString k = kind;
        // The hand-back is cleared before the picker is shown. A left-over code can therefore only
        // survive if the picker writes one itself.
        connect(b, &QPushButton::clicked, this, [this, k] {
            s_.PickedCode.clear();
            s_.PickedKind.clear();
            ShowPicker(k, s_, modal_, PickerPlacement::Centred);
        });
        return b;
    }

    // Held by reference: the SharedState and the ModalRunner must outlive the station.
    SharedState& s_;
    ModalRunner& modal_;
};

// Adapts a typed callback to a ModalDouble action. The shown dialog is cast to the expected picker
// type, and the test fails there if another picker was shown.
template <typename Dialog>
ModalDouble::Action Do(std::function<void(Dialog&)> f) {
    return [f](QDialog& d) {
        auto* picker = dynamic_cast<Dialog*>(&d);
        ASSERT_NE(picker, nullptr);
        f(*picker);
    };
}

}  // namespace

// Each case gives a station button, its caption, the title the modal double must see, the clicks
// made inside the picker, and the kind and code that must come back. The two "MITF / CM" cases get
// both kinds from one picker.
TEST(StationButtons, EachKindButtonShowsItsPickerAndGetsACodeBack) {
    const struct {
        QPushButton* StationDouble::*button;
        const char* stationCaption;
        const char* pickerCaption;
        ModalDouble::Action action;
        const char* kind;
        const char* code;
    } cases[] = {
        {&StationDouble::Command11, "JUMP", "Jump Elements",
         Do<ListJumpC>([](ListJumpC& d) { d.Command9->click(); d.Command7->click(); d.Command23->click(); }), "JUMP", "3A+2T+comb"},
        {&StationDouble::Command12, "SPIN", "Spin Elements",
         Do<ListSpin>([](ListSpin& d) { d.SSRibbon6->click(); d.SSRibbon15->click(); }), "SPIN", "fcsp3"},
        {&StationDouble::Command13, "SEQN", "Footwork Sequence",
         Do<ListFoot>([](ListFoot& d) { d.StepButton[2][3]->click(); }), "SEQN", "sest3"},
        {&StationDouble::Command14, "MITF / CM", "MOVES IN THE FIELD",
         Do<ListMITF>([](ListMITF& d) { d.MoveButton[5][3]->click(); }), "MITF", "NM3b"},
        {&StationDouble::Command14, "MITF / CM", "MOVES IN THE FIELD",
         Do<ListMITF>([](ListMITF& d) { d.Command1[1]->click(); }), "CM", "BwStroke"},
        {&StationDouble::Command21, "PAIR LIFT", "Pair Lifts",
         Do<ListPairLift>([](ListPairLift& d) { d.LiftButton[5][2]->click(); }), "PLIFT", "5ali2"},
        {&StationDouble::Command22, "PAIR SPIN", "Pair Spin List",
         Do<ListPairSpin>([](ListPairSpin& d) { d.SpinButton[1][4]->click(); }), "PSPIN", "pcosp"},
        {&StationDouble::Command23, "THROW", "Throw",
         Do<ListThrow>([](ListThrow& d) { d.ThrowButton[4][4]->click(); }), "THROW", "4LTh"},
        {&StationDouble::Command24, "DEATH SPIRAL", "Death Spiral List",
         Do<ListDeath>([](ListDeath& d) { d.DeathButton[2][1]->click(); }), "DEATHSP", "bods1"},
        {&StationDouble::Command31, "DANCE LIFT", "Dance Lifts",
         Do<ListDanceLift>([](ListDanceLift& d) { d.Command6[3]->click(); d.Command8->click(); }), "DLIFT", "rroli3"},
        {&StationDouble::Command32, "DANCE SPIN", "Dance Spins",
         Do<ListDanceSpin>([](ListDanceSpin& d) { d.SpinButton[0][2]->click(); }), "DSPIN", "sp2"},
        {&StationDouble::Command33, "DANCE SEQN", "Dance Step Sequence",
         Do<ListDanceStep>([](ListDanceStep& d) { d.StepButton[6][4]->click(); }), "DSEQN", "ntmist4"},
        {&StationDouble::Command34, "TWIZZLE", "Twizzles",
         Do<ListTwizzle>([](ListTwizzle& d) { d.TwizzleButton[3]->click(); }), "TWIZZLE", "stw4"},
    };
    for (const auto& c : cases) {
        auto s = std::make_unique<SharedState>();
        // Two compulsory moves are listed so that the CM case has a captioned button at index 1.
        // PickedCode starts non-empty to show that the station button clears it.
        s->CompulsoryMoveCodes[0] = "FwStroke";
        s->CompulsoryMoveCodes[1] = "BwStroke";
        s->CompulsoryMoveCount = 2;
        s->PickedCode = "left over";
        ModalDouble modal;
        StationDouble station(*s, modal);
        QPushButton* b = station.*c.button;
        EXPECT_EQ(b->text(), QString(c.stationCaption));
        modal.expect(c.pickerCaption, c.action);
        b->click();
        // The double records every title it showed, so exactly one picker must have been shown for
        // the click.
        EXPECT_EQ(modal.shown(), QStringList{c.pickerCaption});
        EXPECT_EQ(s->PickedKind, QString(c.kind)) << c.stationCaption;
        EXPECT_EQ(s->PickedCode, QString(c.code)) << c.stationCaption;
    }
}

// A compulsory move entered through "MITF / CM" comes back with the kind
// "CM"; re-identifying that row shows ListUser, and cancelling it keeps
// nothing of the earlier code.
TEST(StationButtons, ACompulsoryMoveIsReidentifiedThroughListUser) {
    auto s = std::make_unique<SharedState>();
    s->CompulsoryMoveCodes[0] = "FwStroke";
    s->CompulsoryMoveCount = 1;
    ModalDouble modal;
    StationDouble station(*s, modal);
    modal.expect("MOVES IN THE FIELD", Do<ListMITF>([](ListMITF& d) { d.Command1[0]->click(); }));
    station.Command14->click();
    ASSERT_EQ(s->PickedKind, QString("CM"));
    ASSERT_EQ(s->PickedCode, QString("FwStroke"));

    // Re-identifying with the kind "CM" shows ListUser. reidentify clears nothing itself, yet
    // cancelling still empties the code, and the kind stays "CM".
    modal.expect("CUSTOM  ELEMENTS", Do<ListUser>([](ListUser& d) { d.CancelButton->click(); }));
    station.reidentify(s->PickedKind);
    EXPECT_EQ(s->PickedCode, QString());
    EXPECT_EQ(s->PickedKind, QString("CM"));

    // A second reopen, this time with a real pick, shows that the same path can hand a code back.
    modal.expect("CUSTOM  ELEMENTS", Do<ListUser>([](ListUser& d) { d.Command1[0]->click(); }));
    station.reidentify("CM");
    EXPECT_EQ(s->PickedCode, QString("FwStroke"));
}

// Closing the window acts like CANCEL. The preset "csp3" is gone because ListSpin blanks the
// hand-back when it loads.
TEST(StationButtons, ReopenedSpinPickerCancelledHandsBackNothing) {
    auto s = std::make_unique<SharedState>();
    s->PickedCode = "csp3";
    s->PickedKind = "SPIN";
    ModalDouble modal;
    StationDouble station(*s, modal);
    modal.expect("Spin Elements", Do<ListSpin>([](ListSpin& d) { d.close(); }));
    station.reidentify("SPIN");
    EXPECT_EQ(s->PickedCode, QString());
    EXPECT_EQ(s->PickedKind, QString("SPIN"));
}

}  // namespace duv
