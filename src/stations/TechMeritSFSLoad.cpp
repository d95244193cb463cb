// Loading and closing the station screen, and its timer.

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/ProgramContentFile.h"
#include "model/Reports.h"
#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "ui/AppContext.h"
#include "ui/GradeColours.h"
#include "ui/InputLog.h"
#include "pickers/CompulsoryMoveButtons.h"
#include "platform/TabOrder.h"
#include "stations/ElementEntry.h"
#include "stations/Evaluate.h"
#include "stations/HandshakeReceiver.h"
#include "stations/HandshakeSender.h"
#include "stations/SelectDance.h"
#include "stations/StationClosing.h"
#include "stations/TechMeritSFS.h"
#include "stations/TechMeritSFSSetup.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

namespace {

// Each log entry ends with a carriage return and a line feed.
const QString CrLf = QStringLiteral("\r\n");

}  // namespace

TechMeritSFS::TechMeritSFS(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      s_(ctx.state),
      sender_(std::make_unique<HandshakeSender>(ctx.state, ctx.services)),
      clock_(ctx.state, ctx.services.clock),
      entry_(ctx.state, ctx.services.clock, &clock_) {
    // Maximised, without a minimise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Controls are built before they are wired, and both happen before load, which lays them out
    // and selects the first skater. The tab order is set last, from the final positions.
    buildControls();
    wireEntry();
    wireGrading();
    wireClock();
    wireHandshake();
    wireSkaters();

    Timer1 = new QTimer(this);
    // Each tick advances the clock display, pumps the sender and reads incoming handshakes; the
    // interval comes from the environment.
    Timer1->setInterval(HandshakePollMsFromEnvironment());
    connect(Timer1, &QTimer::timeout, this, &TechMeritSFS::Timer1Tick);
    Timer1->start();

    load();
    TabOrderFollowsLayout(*this);
}

TechMeritSFS::~TechMeritSFS() = default;

bool TechMeritSFS::isCaller() const { return IsSet(s_.CallerStation); }
bool TechMeritSFS::isPractice() const { return IsSet(s_.GameMode); }

void TechMeritSFS::load() {
    QString caption = s_.SelectedLevel + QStringLiteral("  ") + s_.CurrentSegmentCode;
    if (isCaller()) caption += QStringLiteral("  CALLER");
    setWindowTitle(caption);

    // Slot state is reset, and the handshake file is deleted only when the drive service resolves
    // its path; if it does not, nothing is removed.
    s_.NextSlot = 0;
    for (QString& kind : s_.SlotKinds) kind.clear();
    s_.LastHandshakeLine.clear();
    if (const auto mailbox = ctx_.services.drives.resolve(QStringLiteral("c:\\handshake.txt")))
        QFile::remove(*mailbox);
    s_.ClearMode = FlagClear;

    // Role layout comes first; LayoutKindButtons then sets which kind buttons inside the frame are
    // shown.
    layoutByRole();
    LayoutKindButtons();

    // The log box is set before the header is written, ahead of the first log line.
    s_.LogTextBox = LocalContent;
    writeLogHeader();
    if (entersElements()) logRefusedCompulsoryMoves();

    fillSkaterList();

    // The GoE bounds of every slot are zeroed after the skater has been selected.
    s_.SlotGoeMax.fill(0);
    s_.SlotGoeMin.fill(0);

    if (s_.CurrentSegmentCode == QLatin1String("DCD")) loadDanceRows();
}

void TechMeritSFS::writeLogHeader() {
    log(timeText() + QStringLiteral("  EVENT=") + s_.SelectedLevel + QStringLiteral(" ") + s_.CurrentSegmentCode +
        CrLf);
    const QString tabs = QStringLiteral("\t\t");
    log(tabs + QStringLiteral("Max Elements = ") + FormatGeneral(static_cast<Single>(s_.SegmentMaxElements)) + CrLf);
    log(tabs + QStringLiteral("Max Time = ") + FormatGeneral(s_.SegmentMaxTime) + CrLf);
    log(tabs + QStringLiteral("Half Time = ") + FormatGeneral(s_.SegmentHalfTime) + CrLf);
    // The five weights are logged as Weight 1 to Weight 5, taken from weight(0) to weight(4).
    for (int w = 0; w < 5; ++w)
        log(tabs + QStringLiteral("Weight %1 = ").arg(w + 1) + FormatGeneral(s_.weight(w)) + CrLf);
}

void TechMeritSFS::fillSkaterList() {
    {
        // Signals are blocked while the list is cleared and refilled, so the selection handlers do
        // not run on partial contents; SelectSkater(0) then runs the selection once.
        const QSignalBlocker quiet(SkaterList);
        SkaterList->clear();
        SkaterList->addItems(PrepareSkaterNames(s_, isCaller()));
    }
    s_.CurrentSkater = 0;
    // With no names, CurrentSkater stays 0 and entry is turned off.
    if (SkaterList->count() == 0) {
        turnElementEntryOff();
        return;
    }
    // The first skater is selected: the whole skater selection runs.
    SelectSkater(0);
}

// Without a skater there is nobody to enter elements for: the station says
// so and keeps its element entry off.
void TechMeritSFS::turnElementEntryOff() {
    // elementEntryOn_ is the flag the click handlers test, so the controls stay inert even if they
    // get a click.
    elementEntryOn_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{Command11, Command12, Command13, Command14, Command21, Command22,
                                                      Command23, Command24, Command31, Command32, Command33, Command34,
                                                      UndoCommand, ClearElement, Command1, DeductionsCommand,
                                                      StartTimer})
        w->setEnabled(false);
    for (int r = 0; r < ElementRows; ++r) {
        Check1[static_cast<std::size_t>(r)]->setEnabled(false);
        Check2[static_cast<std::size_t>(r)]->setEnabled(false);
    }
    ctx_.services.dialogs.message(QStringLiteral("No skaters in this event"));
}

// Codes that cannot travel in a message are not offered by the pickers; the
// log says which.
void TechMeritSFS::logRefusedCompulsoryMoves() {
    // Each refused code is logged flattened, so the log line keeps its one-line shape.
    for (const QString& code : RefusedCompulsoryMoves(s_))
        log(timeText() + QStringLiteral("  Compulsory move '") + FlattenField(code) +
            QStringLiteral("' left out: a code may not hold a comma, TAB, line break or \"*\"") + CrLf);
}

// The element rows of the current skater as its content holds them.
void TechMeritSFS::showSkaterRows() {
    // NextSlot counts the filled rows, not the last filled index. With rows 0, 1 and 3 filled it
    // becomes 3, and UNDO then empties row 2.
    s_.NextSlot = 0;
    for (int r = 0; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const ContentRecord& slot = s_.ProgramContent(s_.CurrentSkater, r);
        // The blockers last for one row, so restoring the boxes changes no stored flag and no
        // running total.
        const QSignalBlocker quietT(Check1[i]);
        const QSignalBlocker quietX(Check2[i]);
        if (slot.Code.isEmpty()) {
            s_.SlotKinds[i].clear();
            showRowEmpty(r);
            continue;
        }
        s_.SlotKinds[i] = slot.Kind;
        showRowStored(r, slot.Code);
        const QString grade = GoeLabel(s_, slot.Grade);
        showGrade(r, grade, ToQColor(s_.GoeColour));
        s_.NextSlot = static_cast<Integer>(s_.NextSlot + 1);
        // The "T" box is ticked only on stations that enter elements, and the "X" box only on the
        // caller.
        Check1[i]->setChecked(entersElements() && IsSet(slot.SecondHalf));
        Check2[i]->setChecked(isCaller() && IsSet(slot.Invalid));
    }
    UpdateRunningTotal();
}

void TechMeritSFS::loadDanceRows() {
    // A dance named in the event setup is used as it is; otherwise the dance dialog sets
    // SelectedDance.
    if (!s_.EventSetup.DanceName.isEmpty()) {
        s_.SelectedDance = s_.EventSetup.DanceName;
    } else {
        SelectDance dialog(s_, this);
        ctx_.services.modal.run(dialog);
    }

    std::vector<int> rows = DancePatternRows(s_);
    // A pattern with more rows than the screen has is cut to ElementRows, and the log records how
    // many were dropped.
    if (rows.size() > static_cast<std::size_t>(ElementRows)) {
        log(timeText() + QStringLiteral("  ") + s_.SelectedDance + QStringLiteral(" has ") +
            QString::number(rows.size()) + QStringLiteral(" pattern rows: only the first ") +
            QString::number(ElementRows) + QStringLiteral(" are used") + CrLf);
        rows.resize(static_cast<std::size_t>(ElementRows));
    }
    s_.DanceRowCount = static_cast<Integer>(rows.size());
    setWindowTitle(windowTitle() + QStringLiteral("  ") + s_.SelectedDance);

    // With 12 pattern rows, rows 12 and up are hidden and the totals move to row 12.
    for (int r = s_.DanceRowCount; r < ElementRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        for (QWidget* w : std::initializer_list<QWidget*>{IDLabel[i], Assess[i], Check1[i], Check2[i]})
            w->setVisible(false);
    }
    moveTotalsToRow(s_.DanceRowCount);

    StoreDanceRows(s_, ctx_.services.clock, rows);
    // Each label shows the point-model code at the pattern index that rows gives for that row.
    for (int r = 0; r < s_.DanceRowCount; ++r)
        showRowStored(r, s_.IsuPointModel[static_cast<std::size_t>(rows[static_cast<std::size_t>(r)])].Code);
    s_.CurrentSkater = 0;
    UpdateRunningTotal();
}

void TechMeritSFS::log(const QString& entry) { LogInput(ctx_, entry); }

QString TechMeritSFS::timeText() const { return LogTime(ctx_.services.clock.now().time()); }

void TechMeritSFS::Timer1Tick() {
    if (clock_.tick()) Text1->setText(clock_.text());
    sender_->pump();
    ReceiveHandshake();
}

// A close event that arrives while closing_ is set is accepted at once, so the stop, delivery and
// finish steps run only once.
void TechMeritSFS::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    // The timer stops first, so no tick pumps or receives handshakes while the remaining messages
    // are delivered.
    Timer1->stop();
    deliverBeforeClosing();
    event->accept();
    FinishStationClose(ctx_, isPractice());
}

}  // namespace duv
