#pragma once
// What the stations use of the element pickers: the picker of each kind word,
// shown modal through the modal runner; the hand-back is PickedCode (""
// for nothing picked) and PickedKind.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/SharedState.h"

namespace duv {

class ModalRunner;
class PickerDialog;

struct PickerInfo {
    QString kind;           // the kind word the picker is shown for
    QString caption;        // its window caption
    QString stationButton;  // the station's element-kind button ("" when none)
};

// The thirteen kinds with a picker, in the order of the element-kind buttons
// ("JUMP" ... "TWIZZLE"); "MITF" and "CM" are shown by ListMITF and ListUser.
const std::vector<PickerInfo>& PickerKinds();

// A freshly loaded picker for the kind word (its load step has run), or
// nullptr for a kind without a picker ("CDSEQ", "", anything else).
std::unique_ptr<PickerDialog> CreatePicker(const QString& kind, SharedState& s);

enum class PickerPlacement {
    Stored,   // at the dialog's own stored position (re-identifying a row)
    Centred,  // centred on the screen by its size after loading (a new element)
};

// Loads the picker of the kind word and shows it modal through the runner;
// the picker is unloaded when it closes. A kind without a picker shows
// nothing and leaves PickedCode and PickedKind as they are.
void ShowPicker(const QString& kind, SharedState& s, ModalRunner& modal,
                PickerPlacement placement = PickerPlacement::Stored);

// Every code (every token, for the builders "JUMP" and "DLIFT") that the
// picker of a kind can hand back under that kind word; "CM" lists the
// compulsory moves of the point model. Empty for a kind without a picker.
QStringList PickerCodes(const QString& kind, const PointModelModule& pm);

}  // namespace duv
