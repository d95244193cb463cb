// The Manual Accounting screen's controls and their places: the skater bar
// and the six buttons above, the grid of element rows and judge columns below
// it, inside a scroll area for screens smaller than the grid.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/SharedState.h"
#include "platform/RefusingValidator.h"
#include "ui/GradeColours.h"
#include "stations/TechMeritACT.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

namespace {

// Pixel sizes of the grid cells. Every row label, grade box and check box is RowHeight tall, so
// the cells of one element row line up across all columns.
constexpr int RowHeight = 28;
constexpr int LabelWidth = 190;
constexpr int JudgeWidth = 68;
constexpr int CheckWidth = 26;
constexpr int HeadingHeight = 36;
// Grid columns: the row label, the judges, then "T" and "X".
constexpr int FirstJudgeColumn = 1;
// With 14 judge columns, the judges take grid columns 1..14, "T" takes column 15 and "X" takes
// column 16.
constexpr int TColumn = FirstJudgeColumn + AccountingJudgeColumns;
constexpr int XColumn = TColumn + 1;
// Grid rows: the headings, the 17 element rows, the element totals, the
// component totals.
constexpr int FirstElementRow = 1;
// With 17 element rows, the elements take grid rows 1..17, the element totals row 18 and the
// component totals row 19.
constexpr int ElementTotalRow = FirstElementRow + ElementRows;
constexpr int ComponentTotalRow = ElementTotalRow + 1;

// The boxes are read-only, so the user never types into them. Their text is set only by code, and
// a click is handled through ClickBox's clicked signal, which the entry and load wiring connect.
ClickBox* MakeBox(const QString& text, QWidget* parent, int width) {
    auto* box = new ClickBox(text, parent);
    box->setFixedSize(width, RowHeight);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setFont(PixelFont(14, true));
    return box;
}

QLabel* MakeHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(PixelFont(14, true));
    return label;
}

QPushButton* MakeButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setFont(PixelFont(13, true));
    b->setAutoDefault(false);
    b->setMinimumHeight(34);
    return b;
}

}  // namespace

// Delegates to the shared row-tag helper, so the tags the screen compares against are the same
// ones its row labels show.
QString TechMeritACT::RowTag(int row) { return ElementRowTag(row); }

// The button bar goes on top and the scroll area below. The scroll area gets stretch factor 1, so
// any extra window height goes to the grid.
void TechMeritACT::buildControls() {
    setFont(PixelFont(14, false));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    outer->addWidget(buildButtons());

    Scroller = new QScrollArea(this);
    Scroller->setFrameShape(QFrame::NoFrame);
    // With resizing off, the grid keeps the size buildGrid gave it. A smaller window gets scroll
    // bars instead of squeezing the fixed-size cells.
    Scroller->setWidgetResizable(false);
    Scroller->setWidget(buildGrid());
    outer->addWidget(Scroller, 1);
}

QWidget* TechMeritACT::buildButtons() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    // Command3 and Command2 are one-element arrays; index 0 is their only button.
    Command3[0] = MakeButton(QStringLiteral("<"), bar);
    Command3[0]->setFixedWidth(40);
    SkaterList = new QComboBox(bar);
    // Editable, so the current name can be typed over. NoInsert means Enter adds no new item; the
    // typed name is applied by renameSkater, which the load wiring connects to returnPressed.
    SkaterList->setEditable(true);
    SkaterList->setInsertPolicy(QComboBox::NoInsert);
    SkaterList->setMinimumWidth(300);
    SkaterList->setFont(PixelFont(14, true));
    // A name goes into the TAB-separated protocol: TAB and line breaks are refused.
    SkaterList->lineEdit()->setValidator(new RefusingValidator(QStringLiteral("\t\r\n"), SkaterList));
    Command2[0] = MakeButton(QStringLiteral(">"), bar);
    Command2[0]->setFixedWidth(40);
    row->addWidget(Command3[0]);
    row->addWidget(SkaterList);
    row->addWidget(Command2[0]);
    row->addSpacing(16);

    DeductionsCommand = MakeButton(QStringLiteral("Deductions"), bar);
    // Read-only: the deduction total is written only by the deductions dialog's handler and by
    // ShowSkater.
    Text5 = new QLineEdit(QStringLiteral("0.000"), bar);
    Text5->setReadOnly(true);
    Text5->setAlignment(Qt::AlignCenter);
    Text5->setFont(PixelFont(14, true));
    Text5->setFixedWidth(80);
    row->addWidget(DeductionsCommand);
    row->addWidget(Text5);
    // The stretch pushes the five file and report buttons to the right end of the bar.
    row->addStretch(1);

    LoadContentCommand = MakeButton(QStringLiteral("Load Caller Content"), bar);
    LoadSegmentCommand = MakeButton(QStringLiteral("Load Segment Marks"), bar);
    SaveSegmentCommand = MakeButton(QStringLiteral("Save Segment Marks"), bar);
    FinishOrder = MakeButton(QStringLiteral("Current Scores"), bar);
    Command1 = MakeButton(QStringLiteral("Protocol"), bar);
    for (QPushButton* b : {LoadContentCommand, LoadSegmentCommand, SaveSegmentCommand, FinishOrder, Command1})
        row->addWidget(b);
    return bar;
}

QWidget* TechMeritACT::buildGrid() {
    // Created without a parent. setWidget above reparents it into the scroll area, which then owns
    // it.
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(4);

    for (int j = 0; j < AccountingJudgeColumns; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        // Every heading starts as "JUDGE"; setUp replaces the headings of the event's judges with
        // their names. Word wrap in the fixed 68 x 36 box lets a longer name use two lines.
        auto* heading = MakeHeading(QStringLiteral("JUDGE"), grid);
        heading->setFont(PixelFont(12, true));
        heading->setWordWrap(true);
        heading->setFixedSize(JudgeWidth, HeadingHeight);
        Label1[jj] = heading;
        layout->addWidget(heading, 0, FirstJudgeColumn + j);
    }
    TLabel = MakeHeading(QStringLiteral("T"), grid);
    XLabel = MakeHeading(QStringLiteral("X"), grid);
    layout->addWidget(TLabel, 0, TColumn);
    layout->addWidget(XLabel, 0, XColumn);

    // Each element row holds its label in column 0, one grade box per judge column, then the "T"
    // and "X" check boxes.
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        ClickLabel* label = MakeElementRowLabel(r, grid);
        label->setFixedSize(LabelWidth, RowHeight);
        IDLabel[i] = label;
        layout->addWidget(label, FirstElementRow + r, 0);

        for (int j = 0; j < AccountingJudgeColumns; ++j) {
            ClickBox* box = MakeBox(QStringLiteral("00"), grid, JudgeWidth);
            // For example, judge column 2 and row 5 give index 17 x 2 + 5 = 39. assessClicked
            // splits 39 back into 39 / 17 = 2 and 39 % 17 = 5.
            Assess[static_cast<std::size_t>(AssessIndex(j, r))] = box;
            layout->addWidget(box, FirstElementRow + r, FirstJudgeColumn + j);
        }

        Check1[i] = new QCheckBox(grid);
        Check1[i]->setFixedSize(CheckWidth, RowHeight);
        Check1[i]->setToolTip(QStringLiteral("T"));
        Check2[i] = new QCheckBox(grid);
        Check2[i]->setFixedSize(CheckWidth, RowHeight);
        Check2[i]->setToolTip(QStringLiteral("X"));
        layout->addWidget(Check1[i], FirstElementRow + r, TColumn, Qt::AlignCenter);
        layout->addWidget(Check2[i], FirstElementRow + r, XColumn, Qt::AlignCenter);
        // Must come after IDLabel[i] is assigned, because showRowEmpty draws on that label.
        showRowEmpty(r);
    }

    ElementsLabel = new QLabel(QStringLiteral("Elements"), grid);
    ElementsLabel->setFont(PixelFont(14, true));
    ElementsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PcLabel = new QLabel(QStringLiteral("Enter PCs >>>"), grid);
    PcLabel->setFont(PixelFont(14, true));
    PcLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(ElementsLabel, ElementTotalRow, 0);
    layout->addWidget(PcLabel, ComponentTotalRow, 0);
    for (int j = 0; j < AccountingJudgeColumns; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        Text4[jj] = MakeBox(QStringLiteral("0.000"), grid, JudgeWidth);
        Text4[jj]->setToolTip(QStringLiteral("Element total"));
        Text3[jj] = MakeBox(QStringLiteral("0.000"), grid, JudgeWidth);
        Text3[jj]->setToolTip(QStringLiteral("Component marks"));
        layout->addWidget(Text4[jj], ElementTotalRow, FirstJudgeColumn + j);
        layout->addWidget(Text3[jj], ComponentTotalRow, FirstJudgeColumn + j);
    }
    // Fixes the grid's size to its layout's size hint. The non-resizing scroll area keeps that
    // size.
    grid->adjustSize();
    return grid;
}

void TechMeritACT::showRowEmpty(int row) { ShowRowLabelEmpty(*IDLabel[static_cast<std::size_t>(row)], row); }

void TechMeritACT::showRowStored(int row, const QString& code) {
    ShowRowLabelStored(*IDLabel[static_cast<std::size_t>(row)], code);
}

// Skips the widget calls when the text or colour is already the same. ShowSkater redraws every
// grade box for each skater, and most of them are unchanged.
void TechMeritACT::showGrade(int index, const QString& text, const QColor& colour) {
    ClickBox* box = Assess[static_cast<std::size_t>(index)];
    if (box->text() != text) box->setText(text);
    if (box->backColour() != colour) box->setBackColour(colour);
}

// Rows 0..count-1 are shown, the others hidden (label, grade boxes, both boxes).
void TechMeritACT::showRowsUpTo(int count) {
    // Judge columns are never hidden here; ShowSkater disables the columns past the event's judges
    // instead. For example, a dance with 9 pattern rows passes 9, so rows 0..8 show and rows 9..16
    // are hidden.
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const bool shown = r < count;
        IDLabel[i]->setVisible(shown);
        Check1[i]->setVisible(shown);
        Check2[i]->setVisible(shown);
        for (int j = 0; j < AccountingJudgeColumns; ++j)
            Assess[static_cast<std::size_t>(AssessIndex(j, r))]->setVisible(shown);
    }
}

}  // namespace duv
