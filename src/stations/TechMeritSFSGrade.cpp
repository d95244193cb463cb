// Grading an element through the GoE dialog, the second-half flag of a
// stored slot, the running element total and the program statistics.

#include <QCheckBox>
#include <QSignalBlocker>

#include "model/ElementValues.h"
#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "ui/GradeColours.h"
#include "stations/Evaluate.h"
#include "stations/ProgramScoring.h"
#include "stations/TechMeritSFS.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

namespace {

const QString CrLf = QStringLiteral("\r\n");

}  // namespace

void TechMeritSFS::wireGrading() {
    for (int r = 0; r < ElementRows; ++r)
        connect(Assess[static_cast<std::size_t>(r)], &ClickBox::clicked, this, [this, r] { assessClicked(r); });
    connect(Text4, &ClickBox::clicked, this, &TechMeritSFS::UpdateRunningTotal);
    connect(Text3, &ClickBox::clicked, this, &TechMeritSFS::text3Clicked);
}

void TechMeritSFS::assessClicked(int row) {
    const auto i = static_cast<std::size_t>(row);
    if (s_.SlotKinds[i].isEmpty()) return;
    const QString kind = s_.SlotKinds[i];
    if (!PickGoe(s_, ctx_.services.modal, this)) return;
    // The code as the row holds it once the dialog has closed; a row emptied
    // meanwhile is not graded.
    if (s_.SlotKinds[i].isEmpty()) return;
    const QString code = IDLabel[i]->text();
    log(timeText() + QStringLiteral("  Qual of ") + code + QStringLiteral(" = ") + s_.GoeText + CrLf);
    showGrade(row, s_.GoeText, ToQColor(s_.GoeColour));

    s_.ElementGrade = GoeFromText(Assess[i]->text());
    s_.ElementDeduction = 0;
    const Integer previousSecondHalf = s_.ProgramContent(s_.CurrentSkater, row).SecondHalf;
    s_.ElementBase = StationElementPoints(s_, kind, code, s_.ElementGrade, s_.CurrentSegmentCode);
    s_.ElementPoints = s_.ElementGoeValue + s_.ElementBase;
    StoreElementInput(s_, ctx_.services.clock, static_cast<Integer>(row), kind, code, s_.ElementBase,
                      s_.ElementGrade, s_.ElementGoeValue, s_.ElementDeduction, s_.ElementPoints);
    applySecondHalf(row, false, previousSecondHalf);
    ContentRecord& slot = s_.ProgramContent(s_.CurrentSkater, row);
    if (IsSet(s_.SequenceFlag)) slot.Sequence = FlagSet;
    if (IsSet(s_.CombinationFlag)) slot.Combination = FlagSet;
    UpdateRunningTotal();
}

// The second-half flag of a slot just stored. On the caller and the practice
// station the row's "T" box is the truth, except for a new element of
// another kind than "JUMP" entered by a kind button, which takes the
// half-time result; the box then shows what was stored. On a judge station
// the slot keeps the flag it had.
void TechMeritSFS::applySecondHalf(int row, bool newEntry, Integer previousFlag) {
    const auto i = static_cast<std::size_t>(row);
    ContentRecord& slot = s_.ProgramContent(s_.CurrentSkater, row);
    Integer flag = previousFlag;
    if (entersElements()) {
        const bool jump = s_.SlotKinds[i] == QLatin1String("JUMP");
        if (jump || !newEntry) {
            flag = ToFlag(Check1[i]->isChecked());
            if (jump) s_.SecondHalfFlag = flag;
        } else {
            flag = s_.SecondHalfFlag;
        }
        const QSignalBlocker quiet(Check1[i]);
        Check1[i]->setChecked(IsSet(flag));
    }
    slot.SecondHalf = !slot.Code.isEmpty() && IsSet(flag) ? FlagSet : FlagClear;
}

void TechMeritSFS::UpdateRunningTotal() { Text4->setText(RunningTotalText(RunningElementTotal(s_))); }

void TechMeritSFS::CalcPoints() {
    SecondHalfBoxes boxes{};
    for (int r = 0; r < ElementRows; ++r)
        boxes[static_cast<std::size_t>(r)] = Check1[static_cast<std::size_t>(r)]->isChecked();
    duv::CalcPoints(s_, boxes);
}

void TechMeritSFS::text3Clicked() {
    if (!isPractice()) return;
    CalcPoints();
    // The double click that shows the program statistics comes with them.
}

}  // namespace duv
