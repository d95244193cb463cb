// Element entry on the screen: the element-kind buttons, the entry core
// behind every row click (correction, clear mode, entries from the
// handshake), the "T" and "X" boxes, the clear-mode label and "UNDO". What is
// stored is decided by the element entry core (ElementEntry); this file opens
// the pickers, shows the rows, sends the messages and writes the log.

#include <algorithm>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/Numbers.h"
#include "model/SharedState.h"
#include "pickers/Pickers.h"
#include "ui/AppContext.h"
#include "stations/Evaluate.h"
#include "stations/HandshakeSender.h"
#include "stations/ProgramScoring.h"
#include "stations/TechMeritSFS.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int HandshakeOffset = 100;

}  // namespace

void TechMeritSFS::wireEntry() {
    const struct {
        QPushButton* button;
        const char* kind;
    } kinds[] = {
        {Command11, "JUMP"},  {Command12, "SPIN"},  {Command13, "SEQN"},    {Command14, "MITF"},
        {Command21, "PLIFT"}, {Command22, "PSPIN"}, {Command23, "THROW"},   {Command24, "DEATHSP"},
        {Command31, "DLIFT"}, {Command32, "DSPIN"}, {Command33, "DSEQN"},   {Command34, "TWIZZLE"},
    };
    for (const auto& k : kinds) {
        const QString kind = QString::fromLatin1(k.kind);
        connect(k.button, &QPushButton::clicked, this, [this, kind] { kindButtonClicked(kind); });
    }
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        connect(IDLabel[i], &ClickLabel::clicked, this, [this, r] { RowClick(r); });
        connect(Check1[i], &QCheckBox::toggled, this, [this, r](bool ticked) { secondHalfClicked(r, ticked); });
        connect(Check2[i], &QCheckBox::toggled, this, [this, r](bool ticked) { invalidClicked(r, ticked); });
    }
    connect(ClearElement, &ClickLabel::clicked, this, &TechMeritSFS::clearModeClicked);
    connect(UndoCommand, &QPushButton::clicked, this, &TechMeritSFS::undoClicked);
}

void TechMeritSFS::send(const QString& message) {
    if (isCaller()) sender_->SendHandshake(message);
}

void TechMeritSFS::kindButtonClicked(const QString& kind) {
    if (!entersElements()) return;
    const int row = entry_.firstEmptyRow();
    if (row < 0) {
        ctx_.services.dialogs.message(QStringLiteral("All 17 element rows are in use."));
        return;
    }
    s_.PickedCode.clear();
    s_.PickedKind.clear();
    ShowPicker(kind, s_, ctx_.services.modal, PickerPlacement::Centred);
    if (s_.PickedCode.isEmpty()) return;

    // A new element ends clear mode: the next row click corrects, never empties.
    setClearMode(false);
    entry_.stampEntry();
    IDLabel[static_cast<std::size_t>(row)]->setText(s_.PickedCode);
    s_.NextSlot = static_cast<Integer>(row + 1);
    logElement(row);
    entryCore(row, false);
}

void TechMeritSFS::RowClick(int index) { entryCore(index, true); }

void TechMeritSFS::entryCore(int index, bool fromRowClick) {
    const bool fromHandshake = index >= HandshakeOffset;
    if (!fromHandshake && !entersElements()) return;
    const int row = fromHandshake ? index - HandshakeOffset : index;
    if (row < 0 || row >= ElementRows) return;
    const auto i = static_cast<std::size_t>(row);

    // Clear mode empties the row clicked (never a row an element-kind button fills).
    if (fromRowClick && IsSet(s_.ClearMode)) {
        emptyRow(row);
        setClearMode(false);
        return;
    }

    if (fromHandshake) {
        if (s_.PickedCode.isEmpty()) return;
        IDLabel[i]->setText(s_.PickedCode);
        s_.SlotKinds[i] = s_.PickedKind;
        logElement(row);
    } else if (fromRowClick && !s_.SlotKinds[i].isEmpty()) {
        // Re-identify the element through the picker of its kind, at the
        // picker's own place. A compulsory-dance row has none.
        s_.PickedCode.clear();
        ShowPicker(s_.SlotKinds[i], s_, ctx_.services.modal, PickerPlacement::Stored);
        if (s_.PickedCode.isEmpty()) return;
        IDLabel[i]->setText(s_.PickedCode);
        s_.SlotKinds[i] = s_.PickedKind;
        logElement(row);
    }

    // Only a row that holds a code is stored: a click on an empty row does nothing.
    if (IDLabel[i]->text() == RowTag(row)) return;
    storeRow(row, !fromRowClick);
}

// The element PickedCode in the row, numbered as the row's tag (row 0 is
// Element01) on every station, whether entered, corrected or received.
void TechMeritSFS::logElement(int row) {
    log(timeText() + QStringLiteral("  Element") + FormatPadded(row + 1, 2) + QStringLiteral(" = ") + s_.PickedCode +
        CrLf);
}

SecondHalfInput TechMeritSFS::secondHalfInput(int row, bool newEntry) const {
    return {entersElements(), Check1[static_cast<std::size_t>(row)]->isChecked(), newEntry};
}

// On the caller and the practice station the row's "T" box shows the flag
// stored.
void TechMeritSFS::showSecondHalf(int row, Integer flag) {
    if (!entersElements()) return;
    QCheckBox* box = Check1[static_cast<std::size_t>(row)];
    const QSignalBlocker quiet(box);
    box->setChecked(IsSet(flag));
}

// Stores PickedCode / PickedKind into the row: the element message, the
// green label, the values looked up for the grade the row's box shows.
void TechMeritSFS::storeRow(int row, bool newEntry) {
    const QString code = s_.PickedCode;
    const QString kind = s_.PickedKind;
    s_.HandshakeText = ElementMessage(row, code, kind);
    send(s_.HandshakeText);
    showRowStored(row, code);
    const Single grade = GoeFromText(Assess[static_cast<std::size_t>(row)]->text());
    showSecondHalf(row, entry_.store(row, kind, code, grade, secondHalfInput(row, newEntry)));
    showRunningTotal();
}

// Empties the row, then shows it, sends the clear message and logs it.
void TechMeritSFS::emptyRow(int row) {
    entry_.emptyRow(row);
    showRowEmpty(row);
    showRunningTotal();
    send(ClearMessage(row));
    log(timeText() + QStringLiteral("  Clear Element ") + FormatGeneral(static_cast<Single>(row)) + CrLf);
}

void TechMeritSFS::secondHalfClicked(int row, bool ticked) {
    if (!entersElements()) return;
    s_.ProgramContent(s_.CurrentSkater, row).SecondHalf = ToFlag(ticked);
    UpdateRunningTotal();
}

void TechMeritSFS::invalidClicked(int row, bool ticked) {
    if (!isCaller() || !elementEntryOn_) return;
    s_.ProgramContent(s_.CurrentSkater, row).Invalid = ToFlag(ticked);
    UpdateRunningTotal();
}

void TechMeritSFS::setClearMode(bool on) {
    s_.ClearMode = ToFlag(on);
    ClearElement->setText(on ? QStringLiteral("Clear") : QStringLiteral("Enter"));
}

void TechMeritSFS::clearModeClicked() {
    if (!elementEntryOn_) return;
    setClearMode(!IsSet(s_.ClearMode));
}

void TechMeritSFS::undoClicked() {
    if (!elementEntryOn_ || s_.NextSlot <= 0) return;
    s_.NextSlot = static_cast<Integer>(std::min<int>(s_.NextSlot, ElementRows) - 1);
    emptyRow(s_.NextSlot);
}

}  // namespace duv
