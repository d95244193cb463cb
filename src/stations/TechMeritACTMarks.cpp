/*
 * Keeps the current skater's working copy (ProgramContent) and the judges' mark blocks
 * (JudgeMarksTable) in step. Each entry method first writes the working slot, often valued through
 * the ElementEntry member, and then copies the affected fields into the judge blocks concerned.
 * changed_ is set only when a judge record actually differs. The bulk copy methods move whole
 * tables for every skater. Totals are read back from one judge's block.
 */
#include "stations/TechMeritACTMarks.h"

#include <algorithm>
#include <cmath>

#include "stations/ProgramScoring.h"

namespace duv {

namespace {

bool IsRow(int row) { return row >= 0 && row < ElementRows; }
bool IsJudge(int judge) { return judge >= 0 && judge < MaxJudges; }

}  // namespace

AccountingMarks::AccountingMarks(SharedState& state, const Clock& clock) : s_(state), entry_(state, clock) {}

// Clamping keeps a bad setup value from indexing past the judge blocks: a stored 20 gives
// MaxJudges, and a negative value gives 0.
int AccountingMarks::judgeCount() const { return std::clamp(static_cast<int>(s_.EventSetup.NumJudges), 0, MaxJudges); }

bool AccountingMarks::skaterValid() const { return s_.CurrentSkater >= 0 && s_.CurrentSkater < MaxSkaters; }

ContentRecord& AccountingMarks::working(int slot) { return s_.ProgramContent(s_.CurrentSkater, slot); }

ContentRecord& AccountingMarks::judgeSlot(int judge, int slot) {
    return s_.JudgeMarksTable(s_.CurrentSkater, slot, judge);
}

const ContentRecord& AccountingMarks::judgeSlot(int judge, int slot) const {
    return s_.JudgeMarksTable(s_.CurrentSkater, slot, judge);
}

void AccountingMarks::judgesFromWorkingCopy(int first, int last) {
    // Bounds are clamped rather than rejected, and a first above last copies nothing. Every
    // skater's slots are copied, not only the current skater's.
    first = std::max(first, 0);
    last = std::min(last, MaxJudges - 1);
    for (int j = first; j <= last; ++j)
        for (int slot = 0; slot < SlotsPerSkater; ++slot)
            for (int skater = 0; skater < MaxSkaters; ++skater)
                s_.JudgeMarksTable(skater, slot, j) = s_.ProgramContent(skater, slot);
}

void AccountingMarks::workingCopyFromJudge(int judge) {
    if (!IsJudge(judge)) return;
    for (int slot = 0; slot < SlotsPerSkater; ++slot)
        for (int skater = 0; skater < MaxSkaters; ++skater)
            s_.ProgramContent(skater, slot) = s_.JudgeMarksTable(skater, slot, judge);
}

void AccountingMarks::skaterFromJudge(int judge) {
    if (!IsJudge(judge) || !skaterValid()) return;
    for (int slot = 0; slot < SlotsPerSkater; ++slot) working(slot) = judgeSlot(judge, slot);
}

Integer AccountingMarks::grade(int judge, int row, const QString& kind, const QString& code, Single grade, bool tBox,
                               bool xBox) {
    // Out of range, nothing is stored and FlagClear is returned.
    if (!IsJudge(judge) || !IsRow(row) || !skaterValid()) return FlagClear;
    const Integer half = entry_.grade(row, kind, code, grade, SecondHalfInput{true, tBox, false});
    ContentRecord& slot = working(row);
    // The X box is applied after valuing, so it overrides whatever Invalid the entry core left in
    // the slot.
    slot.Invalid = ToFlag(xBox);
    ContentRecord& mark = judgeSlot(judge, row);
    // Re-entering an identical grade leaves changed_ as it was.
    if (!(mark == slot)) changed_ = true;
    mark = slot;
    return half;
}

void AccountingMarks::reidentify(int row, const QString& kind, const QString& code, Single columnZeroGrade, bool tBox,
                                 bool xBox) {
    if (!IsRow(row) || !skaterValid()) return;
    entry_.store(row, kind, code, columnZeroGrade, SecondHalfInput{true, tBox, false});
    ContentRecord& slot = working(row);
    slot.Invalid = ToFlag(xBox);
    // This snapshot fixes the new identity before the loop revalues each judge's grade through the
    // shared element values.
    const ContentRecord identity = slot;
    for (int j = 0; j < judgeCount(); ++j) {
        ContentRecord& mark = judgeSlot(j, row);
        const ContentRecord before = mark;
        mark.Kind = identity.Kind;
        mark.Code = identity.Code;
        mark.SecondHalf = identity.SecondHalf;
        mark.Combination = identity.Combination;
        mark.Sequence = identity.Sequence;
        mark.Invalid = identity.Invalid;
        mark.GoeMax = identity.GoeMax;
        mark.GoeMin = identity.GoeMin;
        // Each judge's grade stands; its values follow the new element.
        mark.Base = entry_.value(identity.Kind, identity.Code, mark.Grade);
        // The GoE points are read straight after valuing this judge's grade. Moving the read below
        // a later valuation would give every judge the wrong GoE.
        mark.GoePoints = s_.ElementGoeValue;
        mark.Points = mark.Base + mark.GoePoints;
        mark.EntryTime = identity.EntryTime;
        if (!(mark == before)) changed_ = true;
    }
    // The element working values are those of the working slot again.
    entry_.value(identity.Kind, identity.Code, identity.Grade);
    // The loop left the shared element values at the last judge's grade, so they are reset from
    // the snapshot.
    s_.ElementBase = identity.Base;
    s_.ElementGrade = identity.Grade;
    s_.ElementPoints = identity.Points;
}

void AccountingMarks::setFlag(int row, Integer ContentRecord::*flag, bool ticked) {
    if (!IsRow(row) || !skaterValid()) return;
    // A pointer to member lets this one loop serve both the T and X flags. Only judges below
    // judgeCount() are updated.
    const Integer value = ToFlag(ticked);
    working(row).*flag = value;
    for (int j = 0; j < judgeCount(); ++j) {
        Integer& mark = judgeSlot(j, row).*flag;
        if (mark != value) changed_ = true;
        mark = value;
    }
}

void AccountingMarks::setSecondHalf(int row, bool ticked) { setFlag(row, &ContentRecord::SecondHalf, ticked); }

void AccountingMarks::setInvalid(int row, bool ticked) { setFlag(row, &ContentRecord::Invalid, ticked); }

void AccountingMarks::setDeduction(Single total) {
    if (!skaterValid()) return;
    working(SkaterHeaderSlot).Deduction = total;
    // Unlike the flags, the deduction goes to all MaxJudges blocks, whatever NumJudges says.
    for (int j = 0; j < MaxJudges; ++j) {
        Single& mark = judgeSlot(j, SkaterHeaderSlot).Deduction;
        if (mark != total) changed_ = true;
        mark = total;
    }
}

void AccountingMarks::componentsToJudge(int judge) {
    if (!IsJudge(judge) || !skaterValid()) return;
    // The component marks sit in ComponentCount consecutive slots starting at FirstComponentSlot.
    for (int slot = FirstComponentSlot; slot < FirstComponentSlot + ComponentCount; ++slot) {
        ContentRecord& mark = judgeSlot(judge, slot);
        if (!(mark == working(slot))) changed_ = true;
        mark = working(slot);
    }
}

Single AccountingMarks::elementTotal(int judge) const {
    if (!IsJudge(judge) || !skaterValid()) return 0;
    Single total = 0;
    // RunningPoints decides what each row contributes, so this total matches the running element
    // total.
    for (int row = 0; row < ElementRows; ++row) total += RunningPoints(s_, judgeSlot(judge, row));
    return total;
}

Single AccountingMarks::componentTotal(int judge) const {
    if (!IsJudge(judge) || !skaterValid()) return 0;
    Single total = 0;
    for (int c = 0; c < ComponentCount; ++c) {
        const ContentRecord& mark = judgeSlot(judge, FirstComponentSlot + c);
        // A component slot without a code has no mark and adds nothing.
        if (mark.Code.isEmpty()) continue;
        const double whole = std::trunc(static_cast<double>(mark.Base));
        // Rounding to hundredths undoes float error. A Base stored as 7.2499 gives whole 7 and
        // hundredths 25, so 7.25, and with a weight of 0.8 it adds 5.8.
        const double hundredths = std::nearbyint((static_cast<double>(mark.Base) - whole) * 100.0);
        total += static_cast<Single>((whole + hundredths / 100.0) * static_cast<double>(s_.weight(c)));
    }
    return total;
}

}  // namespace duv
