// The station screen's controls, their places, the layout by role and by
// discipline, and the display states of an element row.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

#include "model/SharedState.h"
#include "ui/GradeColours.h"
#include "stations/TechMeritSFS.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

namespace {

// Places in pixels. Left: the element rows; right: log, skater list, clock,
// totals and the button frames.
constexpr int Margin = 16;
constexpr int RowTop = 16;
constexpr int RowPitch = 32;
constexpr int RowHeight = 28;
constexpr int LabelLeft = Margin;
constexpr int LabelWidth = 230;
constexpr int AssessLeft = 254;
constexpr int AssessWidth = 76;
constexpr int Check1Left = 342;
constexpr int Check2Left = 372;
constexpr int CheckWidth = 24;
constexpr int PaneLeft = 420;
constexpr int LogHeight = 300;
constexpr int GridButtonWidth = 150;
constexpr int GridButtonHeight = 44;
constexpr int GridGap = 8;
constexpr int FramePad = 8;  // the first grid row: 120 twips inside the frame
constexpr int FrameWidth = 5 * GridButtonWidth + 4 * GridGap + 2 * FramePad;
constexpr int FrameHeight = 3 * GridButtonHeight + 2 * GridGap + 2 * FramePad;

// The rows of the right pane from top to bottom; a row that the role does not
// show takes no room.
constexpr int SkaterRowTop = RowTop + LogHeight + 14;
constexpr int SkaterRowHeight = 44;
constexpr int ClockRowHeight = 46;
constexpr int MarksRowHeight = 52;
constexpr int FileFrameHeight = GridButtonHeight + 2 * FramePad;
constexpr int StatusHeight = 24;
constexpr int PaneBottom = SkaterRowTop + SkaterRowHeight + ClockRowHeight + MarksRowHeight + FrameHeight + 12 +
                           FileFrameHeight + 2 * StatusHeight;

constexpr int RowY(int row) { return RowTop + row * RowPitch; }

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(place);
    b->setFont(PixelFont(13, true));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* MakeBox(QLineEdit* box, const QRect& place) {
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setFont(PixelFont(14, true));
    return box;
}

}  // namespace

// Returns the tag an empty row's label shows; the row-click code compares a label's text with this
// tag to tell an empty row from a stored one.
QString TechMeritSFS::RowTag(int row) { return ElementRowTag(row); }

void TechMeritSFS::buildControls() {
    setFont(PixelFont(14, false));
    // The width is 420 + 798 + 16 = 1234 pixels. The height is the larger of the pane bottom (756)
    // and the top of the row below the totals row, plus the margin, so neither column is cut off.
    setMinimumSize(PaneLeft + FrameWidth + Margin, std::max(PaneBottom, RowY(ElementRows + 1)) + Margin);
    // The frames come last, and placeRightPane, which moves them, runs only later from
    // layoutByRole, after every control it places exists.
    buildRows();
    buildRightPane();
    buildButtonFrames();
}

void TechMeritSFS::buildRows() {
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        ClickLabel* label = MakeElementRowLabel(r, this);
        label->setGeometry(LabelLeft, RowY(r), LabelWidth, RowHeight);
        IDLabel[i] = label;

        // The box starts at "00", the same text showRowEmpty gives, and MakeBox hands back the
        // ClickBox it was given, so the cast is sound.
        Assess[i] = static_cast<ClickBox*>(MakeBox(new ClickBox(QStringLiteral("00"), this),
                                                   QRect(AssessLeft, RowY(r), AssessWidth, RowHeight)));

        Check1[i] = new QCheckBox(this);
        Check1[i]->setGeometry(Check1Left, RowY(r), CheckWidth, RowHeight);
        Check1[i]->setToolTip(QStringLiteral("T"));
        Check2[i] = new QCheckBox(this);
        Check2[i]->setGeometry(Check2Left, RowY(r), CheckWidth, RowHeight);
        Check2[i]->setToolTip(QStringLiteral("X"));
        // No signals are connected yet (the constructor wires after buildControls), so unticking
        // the boxes here runs no handler.
        showRowEmpty(r);
    }

    // It starts as "Enter", matching setClearMode(false) and the ClearMode flag that load clears.
    ClearElement = new ClickLabel(QStringLiteral("Enter"), this);
    ClearElement->setAlignment(Qt::AlignCenter);
    ClearElement->setFont(PixelFont(14, true));
    ClearElement->setFrameShape(QFrame::Panel);
    ClearElement->setFrameShadow(QFrame::Raised);
    ClearElement->setBackColour(ButtonFace());

    // Built with an empty rectangle; moveTotalsToRow below gives it its place.
    Text4 = static_cast<ClickBox*>(MakeBox(new ClickBox(QStringLiteral("0.0"), this), QRect()));
    Text4->setToolTip(QStringLiteral("Element total"));
    Label1 = new QLabel(QStringLiteral("T"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(PixelFont(14, true));
    Label2 = new QLabel(QStringLiteral("X"), this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(PixelFont(14, true));
    // The totals sit one row below the last element row; loadDanceRows moves them up to the row
    // after the last dance row.
    moveTotalsToRow(ElementRows);
}

// The running total, the clear-mode label and the "T" / "X" headings sit at
// the place of element row `row` (below the last row shown).
void TechMeritSFS::moveTotalsToRow(int row) {
    // The totals line sits 4 pixels lower than a row would, so for row 3 it is at 16 + 96 + 4 =
    // 116. The clear-mode label is right-aligned with the row labels and starts at 16 + 230 - 110
    // = 136.
    const int y = RowY(row) + 4;
    ClearElement->setGeometry(LabelLeft + LabelWidth - 110, y, 110, RowHeight + 2);
    Text4->setGeometry(AssessLeft, y, AssessWidth, RowHeight + 2);
    Label1->setGeometry(Check1Left, y, CheckWidth, RowHeight);
    Label2->setGeometry(Check2Left, y, CheckWidth, RowHeight);
}

void TechMeritSFS::buildRightPane() {
    LocalContent = new QPlainTextEdit(this);
    LocalContent->setReadOnly(true);
    LocalContent->setFont(PixelFont(13, false));
    LocalContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab stops fall every four digit widths, so the tab-indented header lines of the log line up.
    LocalContent->setTabStopDistance(4 * LocalContent->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    LocalContent->setGeometry(PaneLeft, RowTop, FrameWidth, LogHeight);

    // The skater-row buttons and the clock and marks controls get empty rectangles here;
    // placeRightPane places them once the role decides which of them show.
    Command3[0] = MakeButton(this, QStringLiteral("<"), QRect());
    SkaterList = new QComboBox(this);
    SkaterList->setEditable(true);
    SkaterList->setFont(PixelFont(14, true));
    Command2[0] = MakeButton(this, QStringLiteral(">"), QRect());

    StartTimer = MakeButton(this, QStringLiteral("START"), QRect());
    PauseTimer = MakeButton(this, QStringLiteral("PAUSE"), QRect());
    EndTimer = MakeButton(this, QStringLiteral("END"), QRect());
    Text1 = MakeBox(new QLineEdit(this), QRect());
    Text1->setToolTip(QStringLiteral("Program time"));

    Command1 = MakeButton(this, QStringLiteral("Enter PCs"), QRect());
    Text3 = static_cast<ClickBox*>(MakeBox(new ClickBox(QStringLiteral("0.00"), this), QRect()));
    Text3->setToolTip(QStringLiteral("Program component total"));
    DeductionsCommand = MakeButton(this, QStringLiteral("Deductions"), QRect());
    Text5 = MakeBox(new QLineEdit(QStringLiteral("0.0"), this), QRect());
    Text5->setToolTip(QStringLiteral("Deduction total"));

    SaveStatus = new QLabel(this);
    SaveStatus->setFont(PixelFont(13, true));
    SaveStatus->setStyleSheet(QStringLiteral("color: #c00000;"));
    SaveStatus->setWordWrap(false);

    HandshakeStatus = new QLabel(this);
    HandshakeStatus->setFont(PixelFont(13, true));
    HandshakeStatus->setStyleSheet(QStringLiteral("color: #c00000;"));
}

// Places the rows of the right pane below the log, leaving out the clock row
// where the role does not show it.
void TechMeritSFS::placeRightPane() {
    // The skater row starts at 330: "<" at 420, the list at 468 and 340 wide, ">" at 816.
    int y = SkaterRowTop;
    Command3[0]->setGeometry(PaneLeft, y, 40, 32);
    SkaterList->setGeometry(PaneLeft + 48, y, 340, 32);
    Command2[0]->setGeometry(PaneLeft + 396, y, 40, 32);
    y += SkaterRowHeight;
    // isHidden reflects the visibility that layoutByRole has just set, which is why layoutByRole
    // calls this last. Without the clock row, the marks row moves up from 420 to 374.
    if (!StartTimer->isHidden()) {
        StartTimer->setGeometry(PaneLeft, y, 100, 36);
        PauseTimer->setGeometry(PaneLeft + 108, y, 100, 36);
        EndTimer->setGeometry(PaneLeft + 216, y, 100, 36);
        Text1->setGeometry(PaneLeft + 324, y, 112, 36);
        y += ClockRowHeight;
    }
    Command1->setGeometry(PaneLeft, y, 150, 38);
    Text3->setGeometry(PaneLeft + 158, y, 100, 38);
    // Without the deductions button the deduction total takes its place.
    const int deductionLeft = DeductionsCommand->isHidden() ? PaneLeft + 300 : PaneLeft + 458;
    // The button is placed even when hidden, so showing it again needs only another call here.
    DeductionsCommand->setGeometry(PaneLeft + 300, y, 150, 38);
    Text5->setGeometry(deductionLeft, y, 100, 38);
    y += MarksRowHeight;
    // The frame is shifted left by its padding, so the first grid column (8 pixels inside the
    // frame) lines up with PaneLeft.
    Frame3->move(PaneLeft - FramePad, y);
    y += FrameHeight + 12;
    Frame5->move(PaneLeft - FramePad, y);
    // Frame5 is moved even when hidden, but it takes room only when shown, so on other stations
    // the status lines move up 60 pixels.
    if (!Frame5->isHidden()) y += FileFrameHeight;
    SaveStatus->setGeometry(PaneLeft, y, FrameWidth - 2 * FramePad, StatusHeight);
    HandshakeStatus->setGeometry(PaneLeft, y + StatusHeight, FrameWidth - 2 * FramePad, StatusHeight);
}

// Coordinates are relative to the frame: row 1, column 2 gives x = 8 + 2 × 158 = 324 and y = 8 +
// 52 = 60.
void TechMeritSFS::placeKindButton(QPushButton* button, int row, int column) {
    button->setGeometry(FramePad + column * (GridButtonWidth + GridGap), FramePad + row * (GridButtonHeight + GridGap),
                        GridButtonWidth, GridButtonHeight);
}

void TechMeritSFS::buildButtonFrames() {
    Frame3 = new QFrame(this);
    Frame3->setFrameShape(QFrame::NoFrame);
    Frame3->resize(FrameWidth, FrameHeight);
    const struct {
        // A pointer to the member lets one loop create each of the 15 buttons and store it in the
        // member the rest of the class uses.
        QPushButton* TechMeritSFS::*member;
        const char* caption;
        int row;
        int column;
    } grid[] = {
        {&TechMeritSFS::SendStart, "Send Start Order", 0, 0}, {&TechMeritSFS::Command11, "JUMP", 0, 1},
        {&TechMeritSFS::Command12, "SPIN", 0, 2},             {&TechMeritSFS::Command13, "SEQN", 0, 3},
        {&TechMeritSFS::Command14, "MITF / CM", 0, 4},        {&TechMeritSFS::Initialize, "Initialize Event", 1, 0},
        {&TechMeritSFS::Command21, "PAIR LIFT", 1, 1},        {&TechMeritSFS::Command22, "PAIR SPIN", 1, 2},
        {&TechMeritSFS::Command23, "THROW", 1, 3},            {&TechMeritSFS::Command24, "DEATH SPIRAL", 1, 4},
        {&TechMeritSFS::UndoCommand, "UNDO", 2, 0},           {&TechMeritSFS::Command31, "DANCE LIFT", 2, 1},
        {&TechMeritSFS::Command32, "DANCE SPIN", 2, 2},       {&TechMeritSFS::Command33, "DANCE SEQN", 2, 3},
        {&TechMeritSFS::Command34, "TWIZZLE", 2, 4},
    };
    for (const auto& g : grid) {
        QPushButton* b = MakeButton(Frame3, QString::fromLatin1(g.caption), QRect());
        placeKindButton(b, g.row, g.column);
        // The member is filled here, so wireEntry and layoutByRole must run after
        // buildButtonFrames.
        this->*g.member = b;
    }

    Frame5 = new QFrame(this);
    Frame5->setFrameShape(QFrame::NoFrame);
    Frame5->resize(FrameWidth, FileFrameHeight);
    const int y = FramePad;
    LoadContentCommand = MakeButton(Frame5, QStringLiteral("Load Content"), QRect());
    SaveContentCommand = MakeButton(Frame5, QStringLiteral("Save Content"), QRect());
    SaveTrendCommand = MakeButton(Frame5, QStringLiteral("Save Trend"), QRect());
    int column = 0;
    // The three file buttons share one row at the top of Frame5, in columns 0 to 2 of the same
    // grid spacing.
    for (QPushButton* b : {LoadContentCommand, SaveContentCommand, SaveTrendCommand}) {
        b->setGeometry(FramePad + column * (GridButtonWidth + GridGap), y, GridButtonWidth, GridButtonHeight);
        ++column;
    }
}

void TechMeritSFS::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The log box takes the free width on the right.
    const int width = std::max(FrameWidth - 2 * FramePad, this->width() - PaneLeft - Margin);
    LocalContent->setGeometry(PaneLeft, RowTop, width, LogHeight);
}

void TechMeritSFS::layoutByRole() {
    const bool caller = isCaller();
    const bool practice = isPractice();
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // The "T" box shows on the caller and the practice station; the "X" box shows only on the
        // caller.
        Check1[i]->setVisible(caller || practice);
        Check1[i]->setEnabled(caller || practice);
        Check2[i]->setVisible(caller);
        Check2[i]->setEnabled(caller);
    }
    // These controls show only on the caller; a station that is neither caller nor practice also
    // loses the kind buttons (Frame3) and the deduction total.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, ClearElement, DeductionsCommand, Command3[0],
                                                      Command2[0], StartTimer, PauseTimer, EndTimer, Text1, SendStart,
                                                      Initialize, UndoCommand})
        w->setVisible(caller);
    Text5->setVisible(caller || practice);
    Frame3->setVisible(caller || practice);
    Frame5->setVisible(practice);
    SkaterList->setVisible(true);
    SkaterList->setEnabled(caller || practice);
    // The clock starts with only START usable; PAUSE and END stay off until other code enables
    // them.
    StartTimer->setEnabled(true);
    PauseTimer->setEnabled(false);
    EndTimer->setEnabled(false);
    // Placing comes last because it depends on the visibility set above.
    placeRightPane();
}

void TechMeritSFS::LayoutKindButtons() {
    const QString code = s_.CurrentSegmentCode;
    // Only the first letter counts, in either case: L or M means singles, P means pairs, and D
    // means dance except for "DCD". For example, "PSP" shows JUMP, SPIN, SEQN and the pair row but
    // hides MITF. "DCD" or an empty code shows no kind button.
    const QChar first = code.isEmpty() ? QChar() : code.at(0).toUpper();
    const bool singles = first == QLatin1Char('L') || first == QLatin1Char('M');
    const bool pairs = first == QLatin1Char('P');
    const bool dance = first == QLatin1Char('D') && code != QLatin1String("DCD");
    for (QPushButton* b : {Command11, Command12, Command13}) b->setVisible(singles || pairs);
    Command14->setVisible(singles);
    for (QPushButton* b : {Command21, Command22, Command23, Command24}) b->setVisible(pairs);
    int column = 1;
    for (QPushButton* b : {Command31, Command32, Command33, Command34}) {
        b->setVisible(dance);
        // In dance, the dance buttons move into grid row 0, where the hidden singles buttons were;
        // otherwise they go back to row 2.
        placeKindButton(b, dance ? 0 : 2, column++);
    }
}

// Unticking the boxes emits toggled unless the caller blocks their signals, as showSkaterRows
// does.
void TechMeritSFS::showRowEmpty(int row) {
    const auto i = static_cast<std::size_t>(row);
    ShowRowLabelEmpty(*IDLabel[i], row);
    showGrade(row, QStringLiteral("00"), ToQColor(LightGrey));
    Check1[i]->setChecked(false);
    Check2[i]->setChecked(false);
}

void TechMeritSFS::showRowStored(int row, const QString& code) {
    ShowRowLabelStored(*IDLabel[static_cast<std::size_t>(row)], code);
}

// Sets the text and the background colour together, so a grade and its colour cannot drift apart.
void TechMeritSFS::showGrade(int row, const QString& text, const QColor& colour) {
    ClickBox* box = Assess[static_cast<std::size_t>(row)];
    box->setText(text);
    box->setBackColour(colour);
}

}  // namespace duv
