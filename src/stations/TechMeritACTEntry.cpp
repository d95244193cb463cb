// Mark entry on the Manual Accounting screen: one judge's grade, the
// re-identification of an element through its picker, the "T" and "X" boxes,
// the deductions and one judge's component marks. What is stored where is
// decided by AccountingMarks; this file opens the dialogs, shows the result,
// sends the element message and writes the log.

#include <algorithm>
#include <array>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/SharedState.h"
#include "pickers/Pickers.h"
#include "ui/AppContext.h"
#include "ui/GradeColours.h"
#include "ui/InputLog.h"
#include "stations/DeductMisc.h"
#include "stations/Deductions.h"
#include "stations/Evaluate.h"
#include "stations/HandshakeSender.h"
#include "stations/ProgramComponents.h"
#include "stations/TechMeritACT.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

void TechMeritACT::wireEntry() {
    for (int i = 0; i < AccountingJudgeColumns * ElementRows; ++i)
        connect(Assess[static_cast<std::size_t>(i)], &ClickBox::clicked, this, [this, i] { assessClicked(i); });
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        connect(IDLabel[i], &ClickLabel::clicked, this, [this, r] { rowLabelClicked(r); });
        connect(Check1[i], &QCheckBox::toggled, this, [this, r](bool ticked) { secondHalfClicked(r, ticked); });
        connect(Check2[i], &QCheckBox::toggled, this, [this, r](bool ticked) { invalidClicked(r, ticked); });
    }
    for (int j = 0; j < AccountingJudgeColumns; ++j)
        connect(Text3[static_cast<std::size_t>(j)], &ClickBox::clicked, this, [this, j] { componentsClicked(j); });
    connect(DeductionsCommand, &QPushButton::clicked, this, &TechMeritACT::deductionsClicked);
}

void TechMeritACT::log(const QString& entry) { LogInput(ctx_, entry); }

QString TechMeritACT::timeText() const { return LogTime(ctx_.services.clock.now().time()); }

// Judge column j := index / 17, row r := the rest.
void TechMeritACT::assessClicked(int index) {
    const int judge = index / ElementRows;
    const int row = index % ElementRows;
    const auto i = static_cast<std::size_t>(row);
    if (!skaterShown_ || judge >= marks_.judgeCount() || s_.SlotKinds[i].isEmpty()) return;
    if (!PickGoe(s_, ctx_.services.modal, this)) return;
    showGrade(index, s_.GoeText, ToQColor(s_.GoeColour));
    const Single grade = GoeFromText(Assess[static_cast<std::size_t>(index)]->text());
    marks_.grade(judge, row, s_.SlotKinds[i], IDLabel[i]->text(), grade, Check1[i]->isChecked(),
                 Check2[i]->isChecked());
    showElementTotal(judge);
}

// A stored element is identified again through the picker of its kind; every
// judge's grade of it stands and is valued for the new element.
void TechMeritACT::rowLabelClicked(int row) {
    const auto i = static_cast<std::size_t>(row);
    if (!skaterShown_ || s_.SlotKinds[i].isEmpty()) return;
    s_.PickedCode.clear();
    ShowPicker(s_.SlotKinds[i], s_, ctx_.services.modal, PickerPlacement::Stored);
    if (s_.PickedCode.isEmpty()) return;
    const QString code = s_.PickedCode;
    const QString kind = s_.PickedKind;
    IDLabel[i]->setText(code);
    s_.SlotKinds[i] = kind;
    log(timeText() + QStringLiteral("  Element") + FormatPadded(row + 1, 2) + QStringLiteral(" = ") + code +
        QStringLiteral("\r\n"));
    if (IDLabel[i]->text() == RowTag(row)) return;

    s_.HandshakeText = ElementMessage(row, code, kind);
    sender_->SendHandshake(s_.HandshakeText);  // sent only when this machine is the caller
    showRowStored(row, code);
    const Single columnZeroGrade = GoeFromText(Assess[static_cast<std::size_t>(AssessIndex(0, row))]->text());
    marks_.reidentify(row, kind, code, columnZeroGrade, Check1[i]->isChecked(), Check2[i]->isChecked());
    for (int j = 0; j < marks_.judgeCount(); ++j) showElementTotal(j);
}

void TechMeritACT::secondHalfClicked(int row, bool ticked) {
    if (!skaterShown_) return;
    marks_.setSecondHalf(row, ticked);
    for (int j = 0; j < marks_.judgeCount(); ++j) showElementTotal(j);
}

void TechMeritACT::invalidClicked(int row, bool ticked) {
    if (!skaterShown_) return;
    marks_.setInvalid(row, ticked);
    for (int j = 0; j < marks_.judgeCount(); ++j) showElementTotal(j);
}

// The deduction dialog of the discipline; the total goes to every judge.
void TechMeritACT::deductionsClicked() {
    if (!skaterShown_) return;
    const int skater = s_.CurrentSkater;
    std::array<Single, DeductionItems> before{};
    for (int item = 0; item < DeductionItems; ++item)
        before[static_cast<std::size_t>(item)] = s_.MiscDeductions(skater, item);
    Text5->setText(EnterDeductions(ctx_, this));
    marks_.setDeduction(DeductionTotal(s_, skater));
    for (int item = 0; item < DeductionItems; ++item)
        if (before[static_cast<std::size_t>(item)] != s_.MiscDeductions(skater, item)) marks_.markChanged();
}

// The component dialog shows and edits judge j's marks of the current skater.
void TechMeritACT::componentsClicked(int judge) {
    if (!skaterShown_ || judge >= marks_.judgeCount()) return;
    marks_.skaterFromJudge(judge);
    RunProgramComponents(s_, ctx_.services.clock, ctx_.services.modal, this);
    Text3[static_cast<std::size_t>(judge)]->setText(FormatFixed(s_.ComponentTotal, 3));
    marks_.componentsToJudge(judge);
}

}  // namespace duv
