/*
 * Writes element entries into the current skater's program content rows and empties them again.
 * store and grade both go through put. put values the element (a compulsory dance pattern by its
 * own pattern lookup, any other kind by the station lookup), hands the values to
 * StoreElementInput, sets the row's second-half flag through decide, and runs the running total
 * again. Only a new element sets the row's kind and its GOE bounds. stampEntry records the entry
 * time and whether the running program clock is past half time, and decide can later use that for
 * a new element. Emptying a row or all skaters also resets the per-slot arrays in SharedState.
 */
#include "stations/ElementEntry.h"

#include <algorithm>

#include <QTime>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/ElementValues.h"
#include "stations/ProgramClock.h"
#include "stations/ProgramScoring.h"

namespace duv {

namespace {

// Elements of this kind are valued from the selected dance's pattern rows, not by the station
// lookup.
const QString CompulsoryDanceKind = QStringLiteral("CDSEQ");
const QString JumpKind = QStringLiteral("JUMP");

bool IsRow(int row) { return row >= 0 && row < ElementRows; }

// IsuModelCount is clamped so that a bad count never reads past the point model table.
int ModelRowCount(const SharedState& s) { return std::clamp(static_cast<int>(s.IsuModelCount), 0, PointModelRows); }

// What an emptied row loses beyond what ClearSkaterInput clears.
void ForgetRowMarks(ContentRecord& slot) {
    slot.Invalid = FlagClear;
    slot.Combination = FlagClear;
    slot.GoeMax = 0;
    slot.GoeMin = 0;
}

bool IsPatternRowOf(const PointModelRow& row, const QString& dance) {
    // A pattern row has no Extra and belongs to the selected dance's group. The group is compared
    // ignoring case, while DancePatternRow compares the code exactly.
    return row.Extra == 0 && row.Group.compare(dance, Qt::CaseInsensitive) == 0;
}

}  // namespace

ElementEntry::ElementEntry(SharedState& state, const Clock& clock, const ProgramClock* programClock)
    : s_(state), clock_(clock), programClock_(programClock) {}

int ElementEntry::firstEmptyRow() const {
    for (int r = 0; r < ElementRows; ++r) {
        if (s_.SlotKinds[static_cast<std::size_t>(r)].isEmpty()) return r;
    }
    return -1;
}

void ElementEntry::stampEntry() {
    const QTime now = clock_.now().time();
    // Seconds are kept and milliseconds dropped before the time is stored.
    s_.ElementClockTime = Variant::fromDate(ToOaTime(QTime(now.hour(), now.minute(), now.second())));
    const bool running = programClock_ && programClock_->state() == ProgramClock::State::Running;
    // Without a program clock the stamp is 0 seconds and not running, so the flag is cleared.
    stampedRunningSeconds_ = programClock_ ? programClock_->runningSeconds() : 0;
    // Set only on the caller station, with the clock running and strictly past half time: 120
    // running seconds against a half time of 120 leaves it clear, and 121 sets it.
    s_.SecondHalfFlag =
        ToFlag(IsSet(s_.CallerStation) && running && beyondHalfTime(stampedRunningSeconds_, s_.SegmentHalfTime));
}

bool ElementEntry::beyondHalfTime(long long runningSeconds, Single halfTime) {
    return static_cast<double>(runningSeconds) > static_cast<double>(halfTime);
}

Single ElementEntry::value(const QString& kind, const QString& code, Single grade) {
    if (kind != CompulsoryDanceKind) return StationElementPoints(s_, kind, code, grade, s_.CurrentSegmentCode);
    // Nothing of the previous element carries over, as in every station lookup.
    s_.ElementGoeValue = 0;
    s_.LastModelRow = NoModelRow;
    s_.CombinationFlag = FlagClear;
    s_.SequenceFlag = FlagClear;
    const int row = DancePatternRow(s_, code);
    // An unknown code is worth 0, with no model row and a GOE value of 0.
    if (row < 0) return 0;
    s_.LastModelRow = static_cast<Integer>(row);
    s_.ElementGoeValue = GoeValue(s_, row, grade);
    return s_.IsuPointModel[static_cast<std::size_t>(row)].Base;
}

Integer ElementEntry::store(int row, const QString& kind, const QString& code, Single grade,
                            const SecondHalfInput& half) {
    // A new element: also sets the row's kind and its GOE bounds.
    return put(row, kind, code, grade, half, true);
}

Integer ElementEntry::grade(int row, const QString& kind, const QString& code, Single grade,
                            const SecondHalfInput& half) {
    // A new grade for an element already in the row: kind and bounds stay as they are.
    return put(row, kind, code, grade, half, false);
}

Integer ElementEntry::put(int row, const QString& kind, const QString& code, Single grade,
                          const SecondHalfInput& half, bool newElement) {
    // A bad row or skater changes nothing and returns FlagClear.
    if (!IsRow(row) || s_.CurrentSkater < 0 || s_.CurrentSkater >= MaxSkaters) return FlagClear;
    const auto i = static_cast<std::size_t>(row);
    ContentRecord& slot = s_.ProgramContent(s_.CurrentSkater, row);
    // Read before storing, so decide sees the flag the slot had before this entry.
    const Integer previous = slot.SecondHalf;
    if (newElement) s_.SlotKinds[i] = kind;

    s_.ElementGrade = grade;
    s_.ElementDeduction = 0;
    s_.ElementBase = value(kind, code, grade);
    // value has already set ElementGoeValue, so the points are GOE plus base.
    s_.ElementPoints = s_.ElementGoeValue + s_.ElementBase;
    StoreElementInput(s_, clock_, static_cast<Integer>(row), kind, code, s_.ElementBase, s_.ElementGrade,
                      s_.ElementGoeValue, s_.ElementDeduction, s_.ElementPoints);
    const Integer flag = decide(kind, half, previous);
    // A row left without a code never keeps the second-half flag.
    slot.SecondHalf = !slot.Code.isEmpty() && IsSet(flag) ? FlagSet : FlagClear;
    // These flags are only ever set here, never cleared. Only emptyRow and emptySkaters clear
    // them.
    if (IsSet(s_.SequenceFlag)) slot.Sequence = FlagSet;
    if (IsSet(s_.CombinationFlag)) slot.Combination = FlagSet;
    RunningElementTotal(s_);

    if (newElement) {
        // The bounds are the GOE at grades +3 and -3, taken from the model row the lookup above
        // left in LastModelRow.
        s_.SlotGoeMax[i] = GoeValue(s_, s_.LastModelRow, 3);
        s_.SlotGoeMin[i] = GoeValue(s_, s_.LastModelRow, -3);
        slot.GoeMax = s_.SlotGoeMax[i];
        slot.GoeMin = s_.SlotGoeMin[i];
    }
    return slot.SecondHalf;
}

// On the caller and the practice station the row's "T" box is the truth,
// except for a new element of another kind than "JUMP" entered by a kind
// button, which takes the half-time result of its entry. A jump's box also
// becomes SecondHalfFlag. Elsewhere (a judge station) the slot keeps the flag
// it had.
Integer ElementEntry::decide(const QString& kind, const SecondHalfInput& half, Integer previous) {
    if (!half.entersElements) return previous;
    const bool jump = kind == JumpKind;
    // For example, a spin entered by its kind button takes the SecondHalfFlag stamped at entry.
    if (!jump && half.newEntry) return s_.SecondHalfFlag;
    const Integer flag = ToFlag(half.tBox);
    // Until the next stampEntry, a later non-jump new entry by a kind button takes this jump's
    // box.
    if (jump) s_.SecondHalfFlag = flag;
    return flag;
}

void ElementEntry::emptyRow(int row) {
    if (!IsRow(row) || s_.CurrentSkater < 0 || s_.CurrentSkater >= MaxSkaters) return;
    const auto i = static_cast<std::size_t>(row);
    // With its kind cleared, the row counts as empty again for firstEmptyRow.
    s_.SlotKinds[i].clear();
    ClearSkaterInput(s_, static_cast<Integer>(row));
    ForgetRowMarks(s_.ProgramContent(s_.CurrentSkater, row));
    s_.SlotGoeMax[i] = 0;
    s_.SlotGoeMin[i] = 0;
    RunningElementTotal(s_);
}

void ElementEntry::emptySkaters(int count) {
    const int skaters = std::clamp(count, 0, MaxSkaters);
    for (int k = 0; k < skaters; ++k) {
        // ClearSkaterInput takes no skater, so CurrentSkater is set to each skater in turn.
        s_.CurrentSkater = static_cast<Integer>(k);
        ClearSkaterInput(s_, -1);
        for (int r = 0; r < ElementRows; ++r) ForgetRowMarks(s_.ProgramContent(k, r));
    }
    // CurrentSkater ends at 0, whatever it was before.
    s_.CurrentSkater = 0;
    s_.SlotKinds.fill(QString());
    s_.SlotGoeMax.fill(0);
    s_.SlotGoeMin.fill(0);
}

std::vector<int> DancePatternRows(const SharedState& s) {
    std::vector<int> rows;
    const int count = ModelRowCount(s);
    for (int i = 0; i < count; ++i)
        if (IsPatternRowOf(s.IsuPointModel[static_cast<std::size_t>(i)], s.SelectedDance)) rows.push_back(i);
    return rows;
}

int DancePatternRow(const SharedState& s, const QString& code) {
    // An empty code never matches a row.
    if (code.isEmpty()) return -1;
    const int count = ModelRowCount(s);
    for (int i = 0; i < count; ++i) {
        const PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
        if (row.Code == code && IsPatternRowOf(row, s.SelectedDance)) return i;
    }
    return -1;
}

}  // namespace duv
