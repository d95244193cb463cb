// Element entry: the element-kind buttons, the entry core behind every row
// click (correction, clear mode, entries from the handshake), the "T" and
// "X" boxes, the clear-mode label and "UNDO".

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QPushButton>

#include "model/Dates.h"
#include "model/ElementValues.h"
#include "model/Numbers.h"
#include "model/SharedState.h"
#include "pickers/Pickers.h"
#include "ui/AppContext.h"
#include "stations/Evaluate.h"
#include "stations/HandshakeSender.h"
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

int TechMeritSFS::firstEmptyRow() const {
    for (int r = 0; r < ElementRows; ++r) {
        if (s_.SlotKinds[static_cast<std::size_t>(r)].isEmpty()) return r;
    }
    return -1;
}

// The caller's half-time test: the time from START to the element, hours
// included, beyond the half time.
bool TechMeritSFS::afterHalfTime() const {
    if (!IsSet(s_.CallerStation) || !IsSet(s_.ClockRunning)) return false;
    constexpr double SecondsPerDay = 86400.0;
    long long seconds = std::llround((s_.ElementClockTime.value - s_.ClockStart.value) * SecondsPerDay);
    if (seconds < 0) seconds += static_cast<long long>(SecondsPerDay);
    return static_cast<double>(seconds) > static_cast<double>(s_.SegmentHalfTime);
}

void TechMeritSFS::kindButtonClicked(const QString& kind) {
    if (!entersElements()) return;
    const int row = firstEmptyRow();
    if (row < 0) {
        ctx_.services.dialogs.message(QStringLiteral("All 17 element rows are in use."));
        return;
    }
    s_.PickedCode.clear();
    s_.PickedKind.clear();
    ShowPicker(kind, s_, ctx_.services.modal, PickerPlacement::Centred);
    if (s_.PickedCode.isEmpty()) return;

    QTime now = ctx_.services.clock.now().time();
    now = QTime(now.hour(), now.minute(), now.second());
    s_.ElementClockTime = Variant::fromDate(ToOaTime(now));
    s_.SecondHalfFlag = ToFlag(afterHalfTime());

    IDLabel[static_cast<std::size_t>(row)]->setText(s_.PickedCode);
    s_.NextSlot = static_cast<Integer>(row + 1);
    log(timeText() + QStringLiteral("  Element") + FormatPadded(row + 1, 2) + QStringLiteral(" = ") + s_.PickedCode +
        CrLf);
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
        s_.ClearMode = FlagClear;
        ClearElement->setText(QStringLiteral("Enter"));
        return;
    }

    if (fromHandshake) {
        if (s_.PickedCode.isEmpty()) return;
        IDLabel[i]->setText(s_.PickedCode);
        s_.SlotKinds[i] = s_.PickedKind;
        log(timeText() + QStringLiteral("  Element") + FormatPadded(row, 2) + QStringLiteral(" = ") + s_.PickedCode +
            CrLf);
    } else if (fromRowClick && !s_.SlotKinds[i].isEmpty()) {
        // Re-identify the element through the picker of its kind, at the
        // picker's own place. A compulsory-dance row has none.
        s_.PickedCode.clear();
        ShowPicker(s_.SlotKinds[i], s_, ctx_.services.modal, PickerPlacement::Stored);
        if (s_.PickedCode.isEmpty()) return;
        IDLabel[i]->setText(s_.PickedCode);
        s_.SlotKinds[i] = s_.PickedKind;
        log(timeText() + QStringLiteral("  Element") + FormatPadded(row + 1, 2) + QStringLiteral(" = ") +
            s_.PickedCode + CrLf);
    }

    // Only a row that holds a code is stored: a click on an empty row does nothing.
    if (IDLabel[i]->text() == RowTag(row)) return;
    storeRow(row, !fromRowClick);
}

// Stores PickedCode / PickedKind into the row: the element message, the
// green label, the values looked up for the grade the row's box shows.
void TechMeritSFS::storeRow(int row, bool newEntry) {
    const auto i = static_cast<std::size_t>(row);
    const Integer previousSecondHalf = s_.ProgramContent(s_.CurrentSkater, row).SecondHalf;
    s_.SlotKinds[i] = s_.PickedKind;
    const QString code = s_.PickedCode;
    s_.HandshakeText = ElementMessage(row, code, s_.PickedKind);
    send(s_.HandshakeText);
    showRowStored(row, code);

    s_.ElementGrade = GoeFromText(Assess[i]->text());
    s_.ElementDeduction = 0;
    s_.ElementBase = StationElementPoints(s_, s_.SlotKinds[i], code, s_.ElementGrade, s_.CurrentSegmentCode);
    s_.ElementPoints = s_.ElementGoeValue + s_.ElementBase;
    StoreElementInput(s_, ctx_.services.clock, static_cast<Integer>(row), s_.SlotKinds[i], code, s_.ElementBase,
                      s_.ElementGrade, s_.ElementGoeValue, s_.ElementDeduction, s_.ElementPoints);
    applySecondHalf(row, newEntry, previousSecondHalf);
    ContentRecord& slot = s_.ProgramContent(s_.CurrentSkater, row);
    if (IsSet(s_.SequenceFlag)) slot.Sequence = FlagSet;
    if (IsSet(s_.CombinationFlag)) slot.Combination = FlagSet;
    UpdateRunningTotal();

    s_.SlotGoeMax[i] = GoeValue(s_, s_.LastModelRow, 3);
    s_.SlotGoeMin[i] = GoeValue(s_, s_.LastModelRow, -3);
    slot.GoeMax = s_.SlotGoeMax[i];
    slot.GoeMin = s_.SlotGoeMin[i];
}

// Empties the row: display, content slot (with its Invalid, Combination and
// GoE range), the running total, the clear message and the log.
void TechMeritSFS::emptyRow(int row) {
    const auto i = static_cast<std::size_t>(row);
    s_.SlotKinds[i].clear();
    showRowEmpty(row);
    ClearSkaterInput(s_, static_cast<Integer>(row));
    ContentRecord& slot = s_.ProgramContent(s_.CurrentSkater, row);
    slot.Invalid = FlagClear;
    slot.Combination = FlagClear;
    slot.GoeMax = 0;
    slot.GoeMin = 0;
    s_.SlotGoeMax[i] = 0;
    s_.SlotGoeMin[i] = 0;
    UpdateRunningTotal();
    send(ClearMessage(row));
    log(timeText() + QStringLiteral("  Clear Element ") + FormatGeneral(static_cast<Single>(row)) + CrLf);
}

void TechMeritSFS::secondHalfClicked(int row, bool ticked) {
    if (!entersElements()) return;
    s_.ProgramContent(s_.CurrentSkater, row).SecondHalf = ToFlag(ticked);
    UpdateRunningTotal();
}

void TechMeritSFS::invalidClicked(int row, bool ticked) {
    if (!isCaller()) return;
    s_.ProgramContent(s_.CurrentSkater, row).Invalid = ToFlag(ticked);
    UpdateRunningTotal();
}

void TechMeritSFS::clearModeClicked() {
    s_.ClearMode = IsSet(s_.ClearMode) ? FlagClear : FlagSet;
    ClearElement->setText(IsSet(s_.ClearMode) ? QStringLiteral("Clear") : QStringLiteral("Enter"));
}

void TechMeritSFS::undoClicked() {
    if (s_.NextSlot <= 0) return;
    s_.NextSlot = static_cast<Integer>(std::min<int>(s_.NextSlot, ElementRows) - 1);
    emptyRow(s_.NextSlot);
}

}  // namespace duv
