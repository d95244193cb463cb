// Skater navigation and the station's content files: the skater selection,
// the rename in the skater list, "<" and ">", and the practice station's
// "Load Content", "Save Content" and "Save Trend".

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "model/Dates.h"
#include "model/EventModelLookup.h"
#include "model/Numbers.h"
#include "model/ProgramContentFile.h"
#include "model/Reports.h"
#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "platform/RefusingValidator.h"
#include "startform/UserInput.h"
#include "ui/AppContext.h"
#include "stations/Deductions.h"
#include "stations/HandshakeMessages.h"
#include "stations/TechMeritSFS.h"
#include "stations/TechMeritSFSSetup.h"
#include "stations/TechMeritSFSWidgets.h"
#include "stations/TrendFile.h"

namespace duv {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A skater's name travels in TAB- and line-based files and, on the caller,
// in comma-separated messages.
const QString RefusedInNames = QStringLiteral("\t\r\n,");

}  // namespace

void TechMeritSFS::wireSkaters() {
    // The typed text renames the current skater on Enter; it never becomes a
    // new entry, and no completion replaces it while it is typed.
    SkaterList->setInsertPolicy(QComboBox::NoInsert);
    SkaterList->setCompleter(nullptr);
    SkaterList->lineEdit()->setValidator(new RefusingValidator(RefusedInNames, SkaterList));
    SkaterList->lineEdit()->installEventFilter(this);
    connect(SkaterList, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (position < 0) return;
        // A pick by the user also reports itself as activated; the selection
        // has run by then.
        skaterListChanged_ = true;
        QTimer::singleShot(0, this, [this] { skaterListChanged_ = false; });
        skaterListClick();
    });
    connect(SkaterList, &QComboBox::activated, this, &TechMeritSFS::skaterListActivated);
    connect(Command2[0], &QPushButton::clicked, this, &TechMeritSFS::Command2Click);
    connect(Command3[0], &QPushButton::clicked, this, &TechMeritSFS::Command3Click);
    connect(LoadContentCommand, &QPushButton::clicked, this, &TechMeritSFS::LoadContentClick);
    connect(SaveContentCommand, &QPushButton::clicked, this, &TechMeritSFS::SaveContentClick);
    connect(SaveTrendCommand, &QPushButton::clicked, this, &TechMeritSFS::SaveTrendClick);
}

// The user picked the entry that was already selected: the selection runs
// again (a picked new entry has run it through the index change).
void TechMeritSFS::skaterListActivated(int position) {
    if (std::exchange(skaterListChanged_, false)) return;
    if (position >= 0) skaterListClick();
}

bool TechMeritSFS::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SkaterList->lineEdit() && event->type() == QEvent::KeyRelease)
        SkaterListKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void TechMeritSFS::SelectSkater(int position) {
    if (position < 0 || position >= SkaterList->count()) return;
    {
        const QSignalBlocker quiet(SkaterList);
        SkaterList->setCurrentIndex(position);
    }
    skaterListClick();
}

void TechMeritSFS::skaterListClick() {
    const int position = SkaterList->currentIndex();
    if (position < 0 || position >= MaxSkaters) return;
    const QString entry = SkaterList->itemText(position);
    s_.CurrentSkaterName = entry;
    s_.CurrentSkater = static_cast<Integer>(position);
    log(timeText() + QStringLiteral("  SKATER='") + entry + QStringLiteral("'") + CrLf);
    s_.LogSuppressed = FlagSet;

    stopClockForSkater();

    // The marks so far are saved before the new skater's header is stamped.
    const QString saveFailure = isPractice() ? QString() : saveContent();
    send(SkaterMessage(position));

    ContentRecord& header = s_.ProgramContent(position, SkaterHeaderSlot);
    header.Kind = s_.CurrentSegmentCode;
    header.Code = entry + QStringLiteral(",") + s_.SkaterClubs[static_cast<std::size_t>(position)];
    header.EntryTime = Variant::fromDate(ToOaTime(ctx_.services.clock.now().time()));

    s_.PCMarkParts.fill(0);
    s_.ComponentTotal = 0;
    s_.ElementTotal = 0;
    showSkaterRows();
    RestoreComponentSlots(s_);
    Text3->setText(FormatFixed(s_.ComponentTotal, 3));

    header.Points = 0;
    header.Deduction = DeductionTotal(s_, position);
    Text5->setText(DeductionTotalText(header.Deduction));
    UpdateRunningTotal();
    s_.LogSuppressed = FlagClear;
    if (!saveFailure.isEmpty()) log(timeText() + QStringLiteral("  ") + saveFailure + CrLf);
}

QString TechMeritSFS::saveContent() {
    const ContentSaveResult r = SaveContentFile(s_);
    if (r.ok) {
        if (r.written) {
            SaveStatus->clear();
            SaveStatus->setToolTip(QString());
        }
        return {};
    }
    const QString what = QStringLiteral("Content not saved ") + QString::number(r.errorNumber) +
                         QStringLiteral(" (") + QFileInfo(s_.ContentFilePath).fileName() + QStringLiteral(")");
    const QString why = FlattenField(r.errorText);
    SaveStatus->setText(what + QStringLiteral(" - tried again at the next save"));
    SaveStatus->setToolTip(why);
    return what + QStringLiteral(": ") + why;
}

void TechMeritSFS::SkaterListKeyUp(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const int position = s_.CurrentSkater;
    if (position < 0 || position >= SkaterList->count()) return;
    const QString text = SkaterList->currentText();
    {
        const QSignalBlocker quiet(SkaterList);
        SkaterList->setItemText(position, text);
    }
    SelectSkater(position);
    s_.SkaterNames[static_cast<std::size_t>(position)] = FixedText32(text);
    s_.EventSetup.SkaterName[static_cast<std::size_t>(position)] = text;
}

void TechMeritSFS::Command2Click() {
    const int position = SkaterList->currentIndex();
    if (position >= SkaterList->count() - 1) return;
    SelectSkater(position + 1);
}

void TechMeritSFS::Command3Click() {
    const int position = SkaterList->currentIndex();
    if (position <= 0) return;
    SelectSkater(position - 1);
}

void TechMeritSFS::LoadContentClick() {
    const auto path = ctx_.services.dialogs.openFile({QStringLiteral("Open Program Content"), QStringLiteral("*.duv"),
                                                      QStringLiteral("*.duv"), ctx_.services.folder.path()});
    if (path) {
        // A file that cannot be read changes nothing: the station keeps its
        // event, skaters and marks.
        const ContentReadResult r = ReadProgramContentFile(*path, s_);
        if (!r.ok) {
            for (const QString& m : r.messages()) ctx_.services.dialogs.message(m);
            return;
        }
    }
    if (!takeOverContentEvent()) return;
    fillSkaterListFromEventSetup();
    SelectSkater(0);
}

// A content file of another level or segment brings its event along: its
// level, segment, weights and maximum elements, and the event model's times
// and deduction amounts. False when the event models lack that event.
bool TechMeritSFS::takeOverContentEvent() {
    const EventSetupRecord& e = s_.EventSetup;
    if (s_.SelectedLevel == e.EventLevel && s_.CurrentSegmentCode == e.EventSegment) return true;
    Dialogs& dialogs = ctx_.services.dialogs;
    dialogs.message(QStringLiteral("This Content file is not appropriate for this event segment"));
    dialogs.message(QStringLiteral("Forcing Agreement!"));
    const bool modelFound = TakeOverSetupEvent(s_);
    setWindowTitle(s_.SelectedLevel + QStringLiteral("  ") + s_.CurrentSegmentCode);
    if (!modelFound) {
        dialogs.message(QStringLiteral("Event Model for ") + s_.SelectedLevel + QStringLiteral(" ") +
                        s_.SelectedSegment + QStringLiteral(" Not Found"));
        return false;
    }
    LayoutKindButtons();
    return true;
}

void TechMeritSFS::fillSkaterListFromEventSetup() {
    const EventSetupRecord& e = s_.EventSetup;
    const int count = std::clamp<int>(e.NumSkaters, 0, MaxSkaters);
    s_.SkaterNameCount = static_cast<Integer>(count);
    const QSignalBlocker quiet(SkaterList);
    SkaterList->clear();
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        s_.SkaterNames[at] = FixedText32(e.SkaterName[at]);
        s_.SkaterClubs[at] = FixedText32(e.SkaterClub[at]);
        SkaterList->addItem(TrimBlanks(s_.SkaterNames[at]));
    }
}

void TechMeritSFS::SaveContentClick() {
    const QString folder = ctx_.services.folder.path();
    s_.ContentFilePath = ctx_.services.folder.freshFilePath(QString(), FileStamp(ctx_.services.clock.now()),
                                                            QStringLiteral(".duv"));
    const auto path = ctx_.services.dialogs.saveFile({QStringLiteral("Save Program Content"),
                                                      QStringLiteral("DUV files (*.duv)|*.duv|All files (*.*)|*.*"),
                                                      QFileInfo(s_.ContentFilePath).fileName(), folder});
    if (!path) {
        s_.LastError = ErrorCancelled;
        return;
    }
    // The save replaces a file of that name only once the new content is
    // written whole.
    s_.ContentFileReady = FlagSet;
    s_.ContentFilePath = *path;
    const QString failure = saveContent();
    if (!failure.isEmpty()) log(timeText() + QStringLiteral("  ") + failure + CrLf);
}

void TechMeritSFS::SaveTrendClick() {
    const Clock& clock = ctx_.services.clock;
    const ProtocolFileDialog d = TrendSaveDialog(ctx_.services.folder.path(), clock);
    const auto path = ctx_.services.dialogs.saveFile({d.title, d.filter, d.initialName, d.folder});
    if (!path) {
        s_.LastError = ErrorCancelled;
        return;
    }
    UserInput prompt(s_, this);
    prompt.Label1->setText(QStringLiteral("Competition Name"));
    prompt.Text1->setText(TrendDefaultCompetitionName(clock));
    ctx_.services.modal.run(prompt);

    // The rows' "T" boxes say which elements came in the second half.
    const int skater = s_.CurrentSkater;
    if (skater >= 0 && skater < MaxSkaters) {
        for (int r = 0; r < ElementRows; ++r) {
            ContentRecord& slot = s_.ProgramContent(skater, r);
            if (!slot.Code.isEmpty()) slot.SecondHalf = ToFlag(Check1[static_cast<std::size_t>(r)]->isChecked());
        }
    }
    const ProtocolWriteResult r = AppendTrend(s_, *path, s_.UserInputText, clock);
    for (const QString& m : r.messages) ctx_.services.dialogs.message(m);
}

}  // namespace duv
