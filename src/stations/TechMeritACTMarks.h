#pragma once
// The marks of Manual Accounting, without widgets: the working copy
// (ProgramContent) and the judges' blocks (JudgeMarksTable) kept in step.
//
// Every entry is written to the working copy of the current skater first and
// then copied into the judges' blocks it concerns:
//   grade of judge j, row r      slot r of judge j := the working slot
//   re-identifying row r         judges 0..n-1 take the new identity, each
//                                valued again from that judge's own grade
//   "T" / "X" of row r           the flag in judges 0..n-1
//   deductions                   the header's Deduction in judges 0..13
//   component marks of judge j   slots 20..24 of judge j := the working copy
// (n = EventSetup.NumJudges, at most 14). The judges' element and component
// totals are read from the judges' blocks.
//
// The marks count as changed from the first entry that alters a judge's block
// or the deductions until markSaved(); the screen asks before a load or its
// closing throws such marks away.

#include <QString>

#include "model/SharedState.h"
#include "stations/ElementEntry.h"

namespace duv {

class Clock;

class AccountingMarks {
public:
    AccountingMarks(SharedState& state, const Clock& clock);

    // EventSetup.NumJudges within 0..14.
    int judgeCount() const;

    // Judge blocks first..last (within 0..13) := the whole working copy.
    void judgesFromWorkingCopy(int first, int last);
    // The whole working copy := judge j's block.
    void workingCopyFromJudge(int judge);
    // The current skater's 26 working slots := judge j's.
    void skaterFromJudge(int judge);

    // Judge j's grade of row r of the current skater: the working slot is
    // valued for the grade (the second-half flag from the row's "T" box, the
    // invalid flag from its "X" box) and copied into judge j's block.
    // Returns the second-half flag stored.
    Integer grade(int judge, int row, const QString& kind, const QString& code, Single grade, bool tBox, bool xBox);

    // The element of row r becomes code / kind: the working slot is stored
    // for the grade of judge column 0, and every judge 0..n-1 takes the new
    // identity (kind, code, base, flags, GoE +3 / -3) with its own grade
    // valued again for the new code. The judges' other slots stay.
    void reidentify(int row, const QString& kind, const QString& code, Single columnZeroGrade, bool tBox, bool xBox);

    // The second-half ("T") or invalid ("X") flag of row r in the working copy
    // and in judges 0..n-1.
    void setSecondHalf(int row, bool ticked);
    void setInvalid(int row, bool ticked);

    // The current skater's deduction total in the working copy's header and
    // in judges 0..13.
    void setDeduction(Single total);

    // Judge j's component slots 20..24 of the current skater := the working
    // copy's.
    void componentsToJudge(int judge);

    // Judge j's element total of the current skater: its rows as the running
    // element total counts them (RunningPoints, stations/ProgramScoring.h).
    Single elementTotal(int judge) const;
    // Judge j's weighted component total of the current skater: each mark
    // with a code, as whole + hundredths, times its weight.
    Single componentTotal(int judge) const;

    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }
    void markSaved() { changed_ = false; }

    ElementEntry& entry() { return entry_; }

private:
    bool skaterValid() const;
    ContentRecord& working(int slot);
    ContentRecord& judgeSlot(int judge, int slot);
    const ContentRecord& judgeSlot(int judge, int slot) const;
    void setFlag(int row, Integer ContentRecord::*flag, bool ticked);

    SharedState& s_;
    ElementEntry entry_;
    bool changed_ = false;
};

}  // namespace duv
