// The Manual Accounting screen's set-up from the caller's content file or a
// segment marks file, showing a skater, moving between and renaming skaters,
// saving the segment marks, the protocol and closing.

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/Dates.h"
#include "model/EventModelLookup.h"
#include "model/Numbers.h"
#include "model/ProgramContentFile.h"
#include "model/ProtocolCompute.h"
#include "model/Reports.h"
#include "model/SegmentMarksFile.h"
#include "model/SegmentMerge.h"
#include "model/TextHelpers.h"
#include "ui/AppContext.h"
#include "ui/GradeColours.h"
#include "ui/ProtocolSave.h"
#include "stations/Deductions.h"
#include "stations/Evaluate.h"
#include "stations/HandshakeSender.h"
#include "stations/OrderOfFinish.h"
#include "stations/StationClosing.h"
#include "stations/TechMeritACT.h"
#include "stations/TechMeritSFSSetup.h"
#include "stations/TechMeritSFSWidgets.h"

namespace duv {

namespace {

// ShowSkater writes this into every total box first. Only the totals of the event's judges are
// then overwritten with their own values.
const QString TotalZero = QStringLiteral("0.000");
// %1 takes the action. For example, "Load Segment Marks" makes the question end "... will be lost.
// Load Segment Marks?".
const QString DropMarksQuestion = QStringLiteral("Marks have been entered since the last save and will be lost. %1?");

}  // namespace

// sender_ and marks_ are built from the shared state in the initialiser list, so both exist before
// the body wires any handler that uses them.
TechMeritACT::TechMeritACT(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      s_(ctx.state),
      sender_(std::make_unique<HandshakeSender>(ctx.state, ctx.services)),
      marks_(ctx.state, ctx.services.clock) {
    // Maximised, without a minimise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("TechMeritACT"));
    // The order matters. Wiring needs the control pointers, and reset touches the check boxes and
    // the Deductions button. The read needs SlotKinds already cleared, and setUp then lays out
    // whatever the tables hold.
    buildControls();
    wireLoad();
    wireEntry();
    reset();
    // A cancelled or failed read sets up the screen from the tables as they are.
    readCallerContent();
    setUp(SetUpKind::Open);
}

TechMeritACT::~TechMeritACT() = default;

void TechMeritACT::wireLoad() {
    // currentIndexChanged covers index changes made by code and by the arrows. activated also
    // fires when the user picks the entry that is already selected, which shows that skater again.
    connect(SkaterList, &QComboBox::currentIndexChanged, this, [this] { ShowSkater(); });
    connect(SkaterList, &QComboBox::activated, this, [this] { ShowSkater(); });
    // The list inserts nothing on Enter, so this handler is what applies a typed name.
    connect(SkaterList->lineEdit(), &QLineEdit::returnPressed, this, &TechMeritACT::renameSkater);
    connect(Command3[0], &QPushButton::clicked, this, [this] { stepSkater(-1); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { stepSkater(1); });
    connect(LoadContentCommand, &QPushButton::clicked, this, &TechMeritACT::loadContentClicked);
    connect(LoadSegmentCommand, &QPushButton::clicked, this, &TechMeritACT::loadSegmentClicked);
    connect(SaveSegmentCommand, &QPushButton::clicked, this, &TechMeritACT::saveSegmentClicked);
    connect(Command1, &QPushButton::clicked, this, &TechMeritACT::protocolClicked);
    connect(FinishOrder, &QPushButton::clicked, this, [this] { ShowOrderOfFinish(ctx_, this); });
    // Clicking an element total recomputes and shows it. showElementTotal ignores columns past the
    // event's judges.
    for (int j = 0; j < AccountingJudgeColumns; ++j)
        connect(Text4[static_cast<std::size_t>(j)], &ClickBox::clicked, this, [this, j] { showElementTotal(j); });
}

void TechMeritACT::reset() {
    s_.LogToTextBox = FlagClear;  // the input log goes to the input history window
    // An empty kind marks a row with no element. assessClicked and rowLabelClicked refuse rows
    // whose kind is empty.
    for (QString& kind : s_.SlotKinds) kind.clear();
    for (int r = 0; r < ElementRows; ++r) {
        Check1[static_cast<std::size_t>(r)]->setEnabled(true);
        Check2[static_cast<std::size_t>(r)]->setEnabled(true);
    }
    DeductionsCommand->setEnabled(true);
}

// A cancelled dialog returns false with no message. Otherwise every message of the read is shown,
// whether or not it succeeded, and the read's ok is returned.
bool TechMeritACT::readCallerContent() {
    const auto path = ctx_.services.dialogs.openFile(
        {QStringLiteral("Open Program Content"), QStringLiteral("*.duv"), QStringLiteral("*.duv"),
         ctx_.services.folder.path()});
    if (!path) return false;
    const ContentReadResult r = ReadProgramContentFile(*path, s_);
    for (const QString& m : r.messages()) ctx_.services.dialogs.message(m);
    return r.ok;
}

// Unlike the caller's content, messages appear only on failure, as two: what failed, then why.
bool TechMeritACT::readSegmentMarks() {
    const auto path = ctx_.services.dialogs.openFile(
        {QStringLiteral("Open Segment Content"), QStringLiteral("*.seg"), QStringLiteral("*.seg"),
         ctx_.services.folder.path()});
    if (!path) return false;
    const ContentReadResult r = ReadSegmentMarksFile(*path, s_);
    if (!r.ok) {
        ctx_.services.dialogs.message(SegmentReadFailureText(r));
        ctx_.services.dialogs.message(SegmentReadFailureReason(r));
    }
    return r.ok;
}

// The screen built from the tables: on opening and after "Load Caller
// Content" the judges' blocks become the caller's content; after "Load
// Segment Marks" the working copy becomes judge 0's block.
void TechMeritACT::setUp(SetUpKind kind) {
    // The kind decides which way marks are copied: judge 0's block to the working copy for segment
    // marks, or the working copy to the judges' blocks otherwise.
    const bool segmentMarks = kind == SetUpKind::SegmentMarks;
    fillSkaterList(kind == SetUpKind::Open);
    const int judges = marks_.judgeCount();
    for (int j = 0; j < AccountingJudgeColumns; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        // Columns past the event's judges keep "JUDGE". The tooltip carries the full name, which
        // the narrow heading may cut.
        const QString name = j < judges ? s_.EventSetup.JudgeName[jj] : QStringLiteral("JUDGE");
        Label1[jj]->setText(name);
        Label1[jj]->setToolTip(name);
    }
    s_.SlotGoeMax.fill(0);
    s_.SlotGoeMin.fill(0);

    const QString level = s_.EventSetup.EventLevel;
    const QString segment = s_.EventSetup.EventSegment;
    // This first caption reads level, segment, "ACCOUNTANT". Once an event model is found, level,
    // segment and each component weight are appended to it.
    QString caption = level + QStringLiteral("  ") + segment + QStringLiteral("  ACCOUNTANT");
    setWindowTitle(caption);
    // All rows are shown first; only a compulsory dance shows fewer, through setUpDanceRows.
    showRowsUpTo(ElementRows);
    s_.SelectedLevel = level;
    s_.SelectedSegment = segment;
    s_.CurrentSegmentCode = segment;
    // This must come before the dance rows are laid out. For segment marks, setUpDanceRows(false)
    // then only shows the rows and leaves the loaded marks alone.
    if (segmentMarks) marks_.workingCopyFromJudge(0);
    if (s_.CurrentSegmentCode == QLatin1String("DCD")) setUpDanceRows(!segmentMarks);

    const auto& weights = s_.EventSetup.ComponentWeight;
    s_.Weight1 = weights[0];
    s_.Weight2 = weights[1];
    s_.Weight3 = weights[2];
    s_.Weight4 = weights[3];
    s_.Weight5 = weights[4];
    s_.SegmentMaxElements = s_.EventSetup.MaxElements;

    const int model = FindEventModel(s_, s_.SelectedLevel, s_.CurrentSegmentCode);
    // Without a model no skater can be shown. The index goes to -1 with signals blocked, so
    // ShowSkater runs exactly once, explicitly, and clears the grid before the message names the
    // level and segment.
    if (model < 0) {
        skaterShown_ = false;
        {
            const QSignalBlocker quiet(SkaterList);
            SkaterList->setCurrentIndex(-1);
        }
        ShowSkater();
        ctx_.services.dialogs.message(QStringLiteral("Event Model for ") + s_.SelectedLevel + QStringLiteral(" ") +
                                      s_.SelectedSegment + QStringLiteral(" Not Found"));
        return;
    }
    CopyEventModelTimes(s_, s_.EventModels[static_cast<std::size_t>(model)]);
    // Only with a model found are the judges' blocks filled from working copy 0. This fills all
    // MaxJudges blocks, not only the event's judges.
    if (!segmentMarks) marks_.judgesFromWorkingCopy(0, MaxJudges - 1);
    caption = windowTitle() + QStringLiteral("  ") + level + QStringLiteral("  ") + segment;
    for (int w = 0; w < ComponentCount; ++w) caption += QStringLiteral("  ") + FormatGeneral(s_.weight(w));
    setWindowTitle(caption);
    {
        const QSignalBlocker quiet(SkaterList);
        // Signals are blocked so the index change does not also call ShowSkater. It then runs
        // exactly once below, on the first skater or on none if the list is empty.
        SkaterList->setCurrentIndex(SkaterList->count() > 0 ? 0 : -1);
    }
    ShowSkater();
}

// The list of skaters: on opening each name is followed by its club as the
// event holds it; otherwise the names alone.
void TechMeritACT::fillSkaterList(bool withClubs) {
    CopySkaterNames(s_);
    // The blocker lasts to the end of the function, so clearing and adding items never trigger
    // ShowSkater.
    const QSignalBlocker quiet(SkaterList);
    SkaterList->clear();
    for (int i = 0; i < s_.SkaterNameCount; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        QString item = TrimBlanks(s_.SkaterNames[ii]);
        // The club is appended as stored; no separator is added here.
        if (withClubs) item += s_.SkaterClubs[ii];
        SkaterList->addItem(item);
    }
}

// The compulsory-dance rows of the event's dance; storeRows also writes them
// into every skater's content and hands that to the event's judges.
void TechMeritACT::setUpDanceRows(bool storeRows) {
    s_.SelectedDance = s_.EventSetup.DanceName;
    std::vector<int> rows = DancePatternRows(s_);
    // For example, a dance with 20 pattern rows is logged and cut to its first 17 rows.
    if (rows.size() > static_cast<std::size_t>(ElementRows)) {
        log(timeText() + QStringLiteral("  ") + s_.SelectedDance + QStringLiteral(" has ") +
            QString::number(rows.size()) + QStringLiteral(" pattern rows: only the first ") +
            QString::number(ElementRows) + QStringLiteral(" are used\r\n"));
        rows.resize(static_cast<std::size_t>(ElementRows));
    }
    s_.DanceRowCount = static_cast<Integer>(rows.size());
    setWindowTitle(windowTitle() + QStringLiteral("  ") + s_.SelectedDance);
    showRowsUpTo(s_.DanceRowCount);
    for (int r = 0; r < s_.DanceRowCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        showRowStored(r, s_.IsuPointModel[static_cast<std::size_t>(rows[i])].Code);
        // The non-empty kind makes each dance row gradeable.
        s_.SlotKinds[i] = QStringLiteral("CDSEQ");
    }
    if (!storeRows) return;
    // The rows are stored, then working copy 0 is handed to the blocks of judges 0..judgeCount-1.
    StoreDanceRows(s_, ctx_.services.clock, rows);
    marks_.judgesFromWorkingCopy(0, marks_.judgeCount() - 1);
}

void TechMeritACT::ShowSkater() {
    const int index = SkaterList->currentIndex();
    // Index -1 (no selection) or an index at or past MaxSkaters leaves skaterShown_ false. judges
    // is then 0, so every column is disabled and greyed.
    skaterShown_ = index >= 0 && index < MaxSkaters;
    const int judges = skaterShown_ ? marks_.judgeCount() : 0;
    if (skaterShown_) {
        s_.CurrentSkaterName = SkaterList->itemText(index);
        s_.CurrentSkater = static_cast<Integer>(index);
    }
    // The log stays suppressed while the screen is redrawn and is cleared again at the end of the
    // method.
    s_.LogSuppressed = FlagSet;

    // Row kinds are rebuilt from the judges' marks below. A row no judge has marked stays without
    // a kind and cannot be graded.
    for (QString& kind : s_.SlotKinds) kind.clear();
    for (int j = 0; j < AccountingJudgeColumns; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        Text3[jj]->setText(TotalZero);
        Text4[jj]->setText(TotalZero);
        // A judge the event does not have takes no marks.
        Text3[jj]->setEnabled(j < judges);
        Text4[jj]->setEnabled(j < judges);
        for (int r = 0; r < ElementRows; ++r) {
            ClickBox* box = Assess[static_cast<std::size_t>(AssessIndex(j, r))];
            box->setEnabled(j < judges);
            if (j >= judges) showGrade(AssessIndex(j, r), QStringLiteral("00"), ToQColor(LightGrey));
        }
    }
    for (int r = 0; r < ElementRows; ++r) showRowEmpty(r);
    Text5->setText(TotalZero);

    if (skaterShown_) {
        const int skater = s_.CurrentSkater;
        // The skater's header slot gets the segment code, the name, the current time, a fresh
        // deduction total and zero points.
        ContentRecord& header = s_.ProgramContent(skater, SkaterHeaderSlot);
        header.Kind = s_.CurrentSegmentCode;
        header.Code = s_.CurrentSkaterName;
        header.EntryTime = Variant::fromDate(ToOaTime(ctx_.services.clock.now().time()));
        for (int r = 0; r < ElementRows; ++r) {
            const auto i = static_cast<std::size_t>(r);
            const ContentRecord& slot = s_.ProgramContent(skater, r);
            // The blockers keep setChecked from calling secondHalfClicked and invalidClicked.
            // Without them, merely showing a skater would change the marks.
            const QSignalBlocker quietT(Check1[i]);
            const QSignalBlocker quietX(Check2[i]);
            Check1[i]->setChecked(IsSet(slot.SecondHalf));
            Check2[i]->setChecked(IsSet(slot.Invalid));
        }
        const Single deduction = DeductionTotal(s_, skater);
        header.Deduction = deduction;
        header.Points = 0;
        Text5->setText(DeductionTotalText(deduction));
    }

    for (int j = 0; j < judges; ++j) {
        for (int r = 0; r < ElementRows; ++r) {
            // Each judge's mark sets that judge's grade box. A mark with a code also sets the
            // row's kind and label; an empty one shows the row empty and greys the box.
            const ContentRecord& mark = s_.JudgeMarksTable(s_.CurrentSkater, r, j);
            if (mark.Code.isEmpty()) {
                showRowEmpty(r);
                showGrade(AssessIndex(j, r), QStringLiteral("00"), ToQColor(LightGrey));
                continue;
            }
            s_.SlotKinds[static_cast<std::size_t>(r)] = mark.Kind;
            showRowStored(r, mark.Code);
            const QString text = GoeLabel(s_, mark.Grade);
            showGrade(AssessIndex(j, r), text, ToQColor(s_.GoeColour));
        }
        showJudgeTotals(j);
    }
    s_.LogSuppressed = FlagClear;
}

void TechMeritACT::showJudgeTotals(int judge) {
    // The component total passes through the shared ComponentTotal and shows with three decimals;
    // element totals show with two.
    s_.ComponentTotal = marks_.componentTotal(judge);
    Text3[static_cast<std::size_t>(judge)]->setText(FormatFixed(s_.ComponentTotal, 3));
    showElementTotal(judge);
}

void TechMeritACT::showElementTotal(int judge) {
    // This guard also makes a click on a total past the event's judges do nothing.
    if (!skaterShown_ || judge >= marks_.judgeCount()) return;
    s_.ElementTotal = marks_.elementTotal(judge);
    Text4[static_cast<std::size_t>(judge)]->setText(FormatFixed(s_.ElementTotal, 2));
}

void TechMeritACT::stepSkater(int delta) {
    // Stepping past either end is ignored; for example, "<" on skater 0 gives -1. A valid step
    // changes the index, which runs ShowSkater.
    const int next = SkaterList->currentIndex() + delta;
    if (next < 0 || next >= SkaterList->count()) return;
    SkaterList->setCurrentIndex(next);
}

// Enter in the skater list renames the current skater.
void TechMeritACT::renameSkater() {
    if (!skaterShown_) return;
    const int skater = s_.CurrentSkater;
    if (skater < 0 || skater >= SkaterList->count()) return;
    const QString name = SkaterList->currentText();
    // The typed text replaces the item, and the selection is restored. ShowSkater is called
    // directly because the index may not have changed.
    SkaterList->setItemText(skater, name);
    SkaterList->setCurrentIndex(skater);
    ShowSkater();
    s_.SkaterNames[static_cast<std::size_t>(skater)] = FixedText32(name);
    s_.EventSetup.SkaterName[static_cast<std::size_t>(skater)] = name;
    // The rename counts as a change, so loading or closing asks before dropping it.
    marks_.markChanged();
}

bool TechMeritACT::askToDropMarks(const QString& action) {
    // With nothing changed since the last save, the action goes ahead without a question.
    if (!marks_.changed()) return true;
    return ctx_.services.dialogs.ask(DropMarksQuestion.arg(action));
}

// A cancelled or failed read changes nothing: the judges' marks are kept.
void TechMeritACT::loadContentClicked() {
    if (!askToDropMarks(QStringLiteral("Load Caller Content"))) return;
    if (!readCallerContent()) return;
    setUp(SetUpKind::CallerContent);
    marks_.markSaved();
}

void TechMeritACT::loadSegmentClicked() {
    if (!askToDropMarks(QStringLiteral("Load Segment Marks"))) return;
    const bool loaded = readSegmentMarks();
    // Unlike the caller's content, setUp runs even after a cancelled or failed read. Only a
    // successful read marks the marks as saved.
    setUp(SetUpKind::SegmentMarks);
    if (loaded) marks_.markSaved();
}

void TechMeritACT::saveSegmentClicked() {
    const QString folder = ctx_.services.folder.path();
    // The suggested name is a time stamp with ".seg" in the working folder. SegmentFilePath holds
    // it before the dialog and is replaced by the chosen path.
    const QString name = FileStamp(ctx_.services.clock.now()) + QStringLiteral(".seg");
    s_.SegmentFilePath = ctx_.services.folder.filePath(name);
    const auto path = ctx_.services.dialogs.saveFile({QStringLiteral("Save Segment Scoring"),
                                                      QStringLiteral("SEG files (*.seg)|*.seg|All files (*.*)|*.*"),
                                                      name, folder});
    if (!path) {
        // A cancel records ErrorCancelled in LastError and writes nothing.
        s_.LastError = ErrorCancelled;
        return;
    }
    s_.SegmentFilePath = *path;
    const ContentSaveResult r = SaveSegment();
    if (!r.ok) ctx_.services.dialogs.message(r.errorText);
}

ContentSaveResult TechMeritACT::SaveSegment() {
    const ContentSaveResult r = SaveSegmentMarksFile(s_, s_.SegmentFilePath);
    // Only a successful write clears the changed flag, so after a failure closing still asks.
    if (r.ok) marks_.markSaved();
    return r;
}

// The segment record from every judge's block, scored and appended to the
// protocol file chosen, as the start form's "Save Protocol" does.
void TechMeritACT::protocolClicked() {
    BuildSegmentFromJudgeMarks(s_);
    SaveProtocolChosen(s_, ctx_.services);
}

void TechMeritACT::closeEvent(QCloseEvent* event) {
    // A close that arrives after closing has begun is accepted at once: no question and no second
    // FinishStationClose.
    if (closing_) {
        event->accept();
        return;
    }
    if (!askToDropMarks(QStringLiteral("Close Manual Accounting"))) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    // A set GameMode is passed as practice: the start form is shown again instead of ending the
    // program.
    FinishStationClose(ctx_, IsSet(s_.GameMode));
}

void ShowAccounting(AppContext& ctx) {
    // The constructor already asks for the caller's content file and sets up the screen before it
    // is shown.
    auto* screen = new TechMeritACT(ctx);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->showMaximized();
}

}  // namespace duv
