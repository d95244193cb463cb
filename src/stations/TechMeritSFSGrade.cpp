// Grading an element through the GoE dialog (the element entry core values
// it), the running element total, the component marks, the deductions and
// the program statistics.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "ui/GradeColours.h"
#include "stations/DeductMisc.h"
#include "stations/Evaluate.h"
#include "stations/ProgramComponents.h"
#include "stations/ProgramStatsWindow.h"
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
    connect(Text3, &ClickBox::doubleClicked, this, &TechMeritSFS::text3DoubleClicked);
    connect(Command1, &QPushButton::clicked, this, &TechMeritSFS::enterComponentsClicked);
    connect(DeductionsCommand, &QPushButton::clicked, this, &TechMeritSFS::deductionsClicked);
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

    const Single grade = GoeFromText(Assess[i]->text());
    showSecondHalf(row, entry_.grade(row, kind, code, grade, secondHalfInput(row, false)));
    showRunningTotal();
}

void TechMeritSFS::UpdateRunningTotal() {
    RunningElementTotal(s_);
    showRunningTotal();
}

void TechMeritSFS::showRunningTotal() { Text4->setText(RunningTotalText(s_.ElementTotal)); }

void TechMeritSFS::CalcPoints() {
    SecondHalfBoxes boxes{};
    for (int r = 0; r < ElementRows; ++r)
        boxes[static_cast<std::size_t>(r)] = Check1[static_cast<std::size_t>(r)]->isChecked();
    duv::CalcPoints(s_, boxes);
}

void TechMeritSFS::text3Clicked() {
    if (!isPractice()) return;
    CalcPoints();
}

// The practice station's statistics, from the values as they stand now.
void TechMeritSFS::text3DoubleClicked() {
    if (!isPractice()) return;
    CalcPoints();
    ShowProgramStatistics(ctx_, this);
}

// Every role gives the current skater's component marks.
void TechMeritSFS::enterComponentsClicked() {
    if (!elementEntryOn_) return;
    Text3->setText(EnterComponents(ctx_, this));
}

// Only the caller enters deductions.
void TechMeritSFS::deductionsClicked() {
    if (!isCaller() || !elementEntryOn_) return;
    Text5->setText(EnterDeductions(ctx_, this));
}

}  // namespace duv
