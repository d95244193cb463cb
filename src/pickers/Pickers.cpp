/*
 * Maps each kind word to its picker in three parallel places: the PickerKinds table, CreatePicker
 * and PickerCodes, all using the same thirteen words. ShowPicker builds the picker through
 * CreatePicker, optionally centres it, runs it through the ModalRunner and destroys it on return;
 * the dialog itself leaves the result in SharedState. A new kind must go into all three, or it is
 * listed but not shown, or shown with no codes.
 */
#include "pickers/Pickers.h"

#include <QGuiApplication>
#include <QScreen>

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
#include "platform/ModalRunner.h"
#include "platform/WindowPlacement.h"

namespace duv {

const std::vector<PickerInfo>& PickerKinds() {
    // Built once, on the first call, then shared by reference; "CM" alone has an empty station
    // button.
    static const std::vector<PickerInfo> kinds = {
        {QStringLiteral("JUMP"), QStringLiteral("Jump Elements"), QStringLiteral("JUMP")},
        {QStringLiteral("SPIN"), QStringLiteral("Spin Elements"), QStringLiteral("SPIN")},
        {QStringLiteral("SEQN"), QStringLiteral("Footwork Sequence"), QStringLiteral("SEQN")},
        {QStringLiteral("MITF"), QStringLiteral("MOVES IN THE FIELD"), QStringLiteral("MITF / CM")},
        {QStringLiteral("CM"), QStringLiteral("CUSTOM  ELEMENTS"), QString()},
        {QStringLiteral("PLIFT"), QStringLiteral("Pair Lifts"), QStringLiteral("PAIR LIFT")},
        {QStringLiteral("PSPIN"), QStringLiteral("Pair Spin List"), QStringLiteral("PAIR SPIN")},
        {QStringLiteral("THROW"), QStringLiteral("Throw"), QStringLiteral("THROW")},
        {QStringLiteral("DEATHSP"), QStringLiteral("Death Spiral List"), QStringLiteral("DEATH SPIRAL")},
        {QStringLiteral("DLIFT"), QStringLiteral("Dance Lifts"), QStringLiteral("DANCE LIFT")},
        {QStringLiteral("DSPIN"), QStringLiteral("Dance Spins"), QStringLiteral("DANCE SPIN")},
        {QStringLiteral("DSEQN"), QStringLiteral("Dance Step Sequence"), QStringLiteral("DANCE SEQN")},
        {QStringLiteral("TWIZZLE"), QStringLiteral("Twizzles"), QStringLiteral("TWIZZLE")},
    };
    return kinds;
}

std::unique_ptr<PickerDialog> CreatePicker(const QString& kind, SharedState& s) {
    // Kind words match exactly and case-sensitively; anything unmatched yields nullptr. Each
    // dialog is made without a parent, and its constructor has already set PickedKind.
    if (kind == QLatin1String("JUMP")) return std::make_unique<ListJumpC>(s);
    if (kind == QLatin1String("SPIN")) return std::make_unique<ListSpin>(s);
    if (kind == QLatin1String("SEQN")) return std::make_unique<ListFoot>(s);
    if (kind == QLatin1String("MITF")) return std::make_unique<ListMITF>(s);
    if (kind == QLatin1String("CM")) return std::make_unique<ListUser>(s);
    if (kind == QLatin1String("PLIFT")) return std::make_unique<ListPairLift>(s);
    if (kind == QLatin1String("PSPIN")) return std::make_unique<ListPairSpin>(s);
    if (kind == QLatin1String("THROW")) return std::make_unique<ListThrow>(s);
    if (kind == QLatin1String("DEATHSP")) return std::make_unique<ListDeath>(s);
    if (kind == QLatin1String("DLIFT")) return std::make_unique<ListDanceLift>(s);
    if (kind == QLatin1String("DSPIN")) return std::make_unique<ListDanceSpin>(s);
    if (kind == QLatin1String("DSEQN")) return std::make_unique<ListDanceStep>(s);
    if (kind == QLatin1String("TWIZZLE")) return std::make_unique<ListTwizzle>(s);
    return nullptr;
}

void ShowPicker(const QString& kind, SharedState& s, ModalRunner& modal, PickerPlacement placement) {
    std::unique_ptr<PickerDialog> dialog = CreatePicker(kind, s);
    if (!dialog) return;
    if (placement == PickerPlacement::Centred) {
        // The size is read after the load step, which may have changed it.
        PlaceOnScreen(*dialog, 0.5, 0.5);
    }
    // The unique_ptr destroys the dialog when ShowPicker returns; with Stored placement the dialog
    // stays where its constructor moved it.
    modal.run(*dialog);
}

QStringList PickerCodes(const QString& kind, const PointModelModule& pm) {
    // Same words as CreatePicker; only the "CM" list depends on the point model passed in.
    if (kind == QLatin1String("JUMP")) return ListJumpC::allCodes();
    if (kind == QLatin1String("SPIN")) return ListSpin::allCodes();
    if (kind == QLatin1String("SEQN")) return ListFoot::allCodes();
    if (kind == QLatin1String("MITF")) return ListMITF::allCodes();
    if (kind == QLatin1String("CM")) return ListUser::allCodes(pm);
    if (kind == QLatin1String("PLIFT")) return ListPairLift::allCodes();
    if (kind == QLatin1String("PSPIN")) return ListPairSpin::allCodes();
    if (kind == QLatin1String("THROW")) return ListThrow::allCodes();
    if (kind == QLatin1String("DEATHSP")) return ListDeath::allCodes();
    if (kind == QLatin1String("DLIFT")) return ListDanceLift::allCodes();
    if (kind == QLatin1String("DSPIN")) return ListDanceSpin::allCodes();
    if (kind == QLatin1String("DSEQN")) return ListDanceStep::allCodes();
    if (kind == QLatin1String("TWIZZLE")) return ListTwizzle::allCodes();
    return {};
}

}  // namespace duv
