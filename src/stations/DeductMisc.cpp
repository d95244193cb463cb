/*
 * Builds the deductions dialog's widgets over a Deductions core and keeps the two in step. The
 * constructor builds the rows, sets the time box, lets the core tick the boxes that show stored
 * items and logs those ticks, then copies the ticks to the widgets. A user's tick goes through
 * boxToggled to the core, which stores it and returns log lines. sync then sets every box from the
 * core with its signals blocked, so unticking a ticked box's siblings does not loop back.
 * RunDeductions picks the form from the segment code, and EnterDeductions copies the skater's
 * total into the header slot once the dialog has closed.
 */
#include "stations/DeductMisc.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/Dates.h"
#include "model/SharedState.h"
#include "platform/ModalRunner.h"
#include "platform/TabOrder.h"
#include "stations/DeductMiscDance.h"
#include "ui/AppContext.h"
#include "ui/InputLog.h"

namespace duv {

namespace {

// Used both for the help texts and for the caption of a ticked box.
const QColor LightRed(255, 0, 0);

// A help text: a red label, bold where marked with a leading "*".
QLabel* HelpLabel(QWidget* parent, QString text) {
    // The leading "*" only marks bold and is removed: "*In excess of 5 seconds" shows in bold as
    // "In excess of 5 seconds".
    const bool bold = text.startsWith(QLatin1Char('*'));
    if (bold) text.remove(0, 1);
    auto* label = new QLabel(text, parent);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, LightRed);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    return label;
}

void SetCaptionColour(QCheckBox* box, const QColor& colour) {
    QPalette p = box->palette();
    // Only the active and inactive groups are changed, so a disabled box, such as the music box in
    // dance, keeps the palette's disabled text colour.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, colour);
        p.setColor(g, QPalette::ButtonText, colour);
    }
    box->setPalette(p);
}

}  // namespace

DeductionsDialog::DeductionsDialog(AppContext& ctx, DeductionForm form, QWidget* parent)
    : QDialog(parent), ctx_(ctx), core_(ctx.state, form) {
    setWindowTitle(QStringLiteral("Deductions"));
    // No close box in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // build has to come first. It connects textChanged, so the setText below also stores the time
    // through core_.setTime, and sync needs DeductList filled.
    build();
    // The opening: the time as "0.0" (stored again as shown), then the boxes
    // that show the stored items, each stored and logged again.
    TimeDeduction->setText(core_.timeBoxText());
    // load changes only the core's ticks. sync then copies them to the boxes with signals blocked,
    // so these ticks are not stored and logged a second time through boxToggled.
    log(core_.load());
    sync();
    adjustSize();
    TabOrderFollowsLayout(*this);
}

void DeductionsDialog::build() {
    const bool dance = core_.form() == DeductionForm::Dance;
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);

    Heading = new QLabel(dance ? QStringLiteral("DANCE MISC. DEDUCTIONS") : QStringLiteral("MISC. DEDUCTIONS"), this);
    QFont headingFont = Heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    Heading->setFont(headingFont);
    Heading->setAlignment(Qt::AlignCenter);
    column->addWidget(Heading);

    auto* timeRow = new QHBoxLayout;
    TimeLabel = new QLabel(QStringLiteral("Time"), this);
    TimeDeduction = new QLineEdit(this);
    TimeDeduction->setFixedWidth(TimeDeduction->fontMetrics().horizontalAdvance(QStringLiteral("000.00")) + 16);
    TimeLabel->setBuddy(TimeDeduction);
    timeRow->addWidget(TimeLabel);
    timeRow->addWidget(TimeDeduction);
    timeRow->addSpacing(12);
    timeRow->addWidget(HelpLabel(this, QStringLiteral("*1.0 for every 5 seconds")));
    timeRow->addStretch(1);
    column->addLayout(timeRow);
    // Every edit is stored at once. "ENTER" stores nothing.
    connect(TimeDeduction, &QLineEdit::textChanged, this, [this](const QString& text) { core_.setTime(text); });

    auto* singles = new QHBoxLayout;
    // Indexes 2 and 3 are costume and music. Each box goes into DeductList at its own box index,
    // so the array is indexed by box index, not by position.
    for (int index : {2, 3}) {
        auto* box = new QCheckBox(FindDeductionBox(core_.form(), index)->caption, this);
        DeductList[static_cast<std::size_t>(index)] = box;
        singles->addWidget(box);
    }
    singles->addStretch(1);
    column->addLayout(singles);
    // In dance the music box is disabled but still created and connected. If a music deduction is
    // stored, load still ticks it and sync shows it ticked.
    if (dance) DeductList[3]->setEnabled(false);

    // Illegal elements: 4 boxes at indexes 4..7, with 4 per row.
    IllegalFrame = addGroup(column, QStringLiteral("Illegal Element"), 4, 4, 4, {});
    // Falls: 8 boxes at indexes 11..18, 4 per row, so they take two rows.
    FallsFrame = addGroup(column, QStringLiteral("Falls"), 11, 8, 4,
                          dance ? QStringList{QStringLiteral("*Fall by both, enter 2 falls."),
                                              QStringLiteral("Also see Interruptions.")}
                                : QStringList{QStringLiteral("*Fall by both in Pairs"),
                                              QStringLiteral("*(simultaneous) enter 1 fall.")});
    // In singles these frames stay null and indexes 21..36 of DeductList stay null.
    if (dance) {
        ExtraFrame = addGroup(column, QStringLiteral("Extra Element"), 21, 4, 4, {});
        InterruptionsFrame = addGroup(column, QStringLiteral("Interruptions"), 31, 6, 6,
                                      {QStringLiteral("*In excess of 5 seconds"),
                                       QStringLiteral("1.0 for each missing 10% of program."),
                                       QStringLiteral("*Fall in excess of 10 seconds"),
                                       QStringLiteral("1.0 for each 10 seconds.")});
    }

    // DeductionBoxes lists exactly the indexes that build has just created for this form, so no
    // null box is connected.
    for (const DeductionBox& b : DeductionBoxes(core_.form())) {
        const int index = b.index;
        connect(DeductList[static_cast<std::size_t>(index)], &QCheckBox::toggled, this,
                [this, index](bool on) { boxToggled(index, on); });
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Command3 = new QPushButton(QStringLiteral("ENTER"), this);
    Command3->setDefault(true);
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // "ENTER" only accepts. Every value is already stored.
    connect(Command3, &QPushButton::clicked, this, &QDialog::accept);
}

// Lays out boxes with consecutive indexes in a grid perRow wide. For falls, n = 4 is box 15 at row
// 1, column 0. The stretch on column perRow keeps the boxes to the left.
QGroupBox* DeductionsDialog::addGroup(QVBoxLayout* column, const QString& title, int firstIndex, int boxes,
                                      int perRow, const QStringList& help) {
    auto* frame = new QGroupBox(title, this);
    auto* inner = new QVBoxLayout(frame);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    for (int n = 0; n < boxes; ++n) {
        const int index = firstIndex + n;
        auto* box = new QCheckBox(FindDeductionBox(core_.form(), index)->caption, frame);
        DeductList[static_cast<std::size_t>(index)] = box;
        grid->addWidget(box, n / perRow, n % perRow);
    }
    grid->setColumnStretch(perRow, 1);
    inner->addLayout(grid);
    for (const QString& line : help) inner->addWidget(HelpLabel(frame, line));
    column->addWidget(frame);
    return frame;
}

// When one count box is ticked, the core unticks its siblings without touching the widgets, and
// sync brings the widgets along.
void DeductionsDialog::boxToggled(int index, bool ticked) {
    log(core_.setTicked(index, ticked));
    sync();
}

void DeductionsDialog::log(const QStringList& entries) {
    for (const QString& entry : entries)
        LogInput(ctx_, LogTime(ctx_.services.clock.now().time()) + entry + QStringLiteral("\r\n"));
}

// Blocking signals stops setChecked from re-entering boxToggled, which would store and log again.
// The caption colour is set on every pass: red when ticked, black when not.
void DeductionsDialog::sync() {
    for (const DeductionBox& b : DeductionBoxes(core_.form())) {
        QCheckBox* box = DeductList[static_cast<std::size_t>(b.index)];
        const bool on = core_.ticked(b.index);
        if (box->isChecked() != on) {
            const QSignalBlocker quiet(box);
            box->setChecked(on);
        }
        SetCaptionColour(box, on ? LightRed : QColor(Qt::black));
    }
}

// Escape and a close request both go through reject. Leaving it empty keeps the dialog open.
void DeductionsDialog::reject() {
    // Closed only through "ENTER".
}

DeductMisc::DeductMisc(AppContext& ctx, QWidget* parent) : DeductionsDialog(ctx, DeductionForm::Singles, parent) {}

void RunDeductions(AppContext& ctx, QWidget* parent) {
    // Segment codes that begin with an upper-case "D" get the dance form.
    if (DeductionFormFor(ctx.state.CurrentSegmentCode) == DeductionForm::Dance) {
        DeductMiscDance dialog(ctx, parent);
        ctx.services.modal.run(dialog);
    } else {
        DeductMisc dialog(ctx, parent);
        ctx.services.modal.run(dialog);
    }
}

QString EnterDeductions(AppContext& ctx, QWidget* parent) {
    SharedState& s = ctx.state;
    RunDeductions(ctx, parent);
    // Read after the dialog has closed, over all of the skater's items including the typed time.
    // It is 0 when CurrentSkater is out of range.
    const Single total = DeductionTotal(s, s.CurrentSkater);
    // The header slot is written only when the table has it. The text is returned either way.
    if (ProgramContentTable::contains(s.CurrentSkater, SkaterHeaderSlot))
        s.ProgramContent(s.CurrentSkater, SkaterHeaderSlot).Deduction = total;
    return DeductionTotalText(total);
}

}  // namespace duv
