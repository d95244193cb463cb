#include "startform/HelloForm.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "levels/LevelCalculators.h"
#include "model/Dates.h"
#include "model/ModelFiles.h"
#include "model/Reports.h"
#include "model/SegmentMerge.h"
#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "startform/ContentGrid.h"
#include "startform/ContentViews.h"
#include "ui/InputHistory.h"
#include "ui/InputLog.h"
#include "ui/ProtocolSave.h"
#include "startform/JudgingStart.h"
#include "startform/PointModelGrid.h"

namespace duv {

namespace {

const QString kDuvModelFile = QStringLiteral("DUVPointModel.txt");
const QString kIsuModelFile = QStringLiteral("ISUPointModel.txt");
const QString kEventModelFile = QStringLiteral("EventModels.txt");
const QString kNotLoaded = QStringLiteral("Point Model not loaded");

// The entries 0 .. count-1 of a list, the count kept inside the list.
QStringList ListEntriesOf(const NameList& list, int count) {
    QStringList out;
    const int n = std::clamp(count, 0, ListEntries);
    for (int i = 0; i < n; ++i) out << list[static_cast<std::size_t>(i)];
    return out;
}

}  // namespace

HelloForm::HelloForm(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("HelloForm"));
    InstallContentViews(ctx_);
    buildControls();
    wireControls();
    disableLaterButtons();
    load();
}

HelloForm::~HelloForm() = default;

QString HelloForm::AboutText(const QString& lineBreak) {
    return lineBreak + QStringLiteral("DUV Scoring Tool Ver. 050301") + lineBreak;
}

void HelloForm::wireControls() {
    // A choice made by the user or set from code acts the same; choosing the
    // entry already shown acts again (activated).
    connect(Combo1, &QComboBox::currentIndexChanged, this, &HelloForm::levelChosen);
    connect(Combo1, &QComboBox::activated, this, &HelloForm::levelChosen);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &HelloForm::segmentChosen);
    connect(Combo2, &QComboBox::activated, this, &HelloForm::segmentChosen);
    connect(CallerFlag, &QCheckBox::toggled, this, &HelloForm::callerFlagToggled);
    connect(CalcDanceSteps, &QPushButton::clicked, this, &HelloForm::danceStepSeqClicked);
    connect(Command28, &QPushButton::clicked, this, &HelloForm::saveDuvPointModelClicked);
    connect(Command27, &QPushButton::clicked, this, &HelloForm::saveIsuPointModelClicked);
    connect(Command10, &QPushButton::clicked, this, &HelloForm::exitClicked);

    // The merge of station content into a protocol.
    connect(Command30, &QPushButton::clicked, this, [this] { mergeContent(FirstJudgeFromFile); });
    connect(Command29, &QPushButton::clicked, this, [this] { mergeContent(AddJudgeFromFile); });
    connect(Command31, &QPushButton::clicked, this, [this] { mergeContent(AddCallerFromFile); });
    connect(Command2, &QPushButton::clicked, this, &HelloForm::saveProtocolClicked);

    // The content views and the point-model editors, modeless beside this form.
    connect(Command21, &QPushButton::clicked, this, [this] { ShowContentGrid(ctx_); });
    connect(Command22, &QPushButton::clicked, this, [this] { PrintContent(ctx_.state, ctx_.services); });
    connect(Command23, &QPushButton::clicked, this,
            [this] { ShowPointModelEditor(ctx_, PointModelKind::Duv); });
    connect(Command24, &QPushButton::clicked, this,
            [this] { ShowPointModelEditor(ctx_, PointModelKind::Isu); });

    // "Judge an Event" and "Game an Event": the station, then this form unloads.
    connect(Command1, &QPushButton::clicked, this, [this] { startStation(JudgeAnEvent); });
    connect(Command17, &QPushButton::clicked, this, [this] { startStation(GameAnEvent); });

    // "Build Event": the event builder beside this form, which stays open.
    connect(Command26, &QPushButton::clicked, this, [this] {
        if (ctx_.showBuildEvent) ctx_.showBuildEvent(this);
    });

    // "Manual Accounting": the accounting screen, then this form unloads.
    connect(Command32, &QPushButton::clicked, this, [this] {
        if (!ctx_.showAccounting) return;
        ctx_.showAccounting();
        unload();
    });

    // "Event  Analysis": the results screen, then this form unloads.
    connect(Command25, &QPushButton::clicked, this, [this] {
        if (!ctx_.showResults) return;
        ctx_.showResults();
        unload();
    });

    // The level calculators: "Spins" modeless, the others modal; nothing is
    // handed to them or read back.
    const std::pair<QPushButton*, CalculatorButton> calculators[] = {
        {CalcSpins, CalculatorButton::CalcSpins},
        {CalcStepSeq, CalculatorButton::CalcStepSeq},
        {CalcSpiralSeq, CalculatorButton::CalcSpiralSeq},
        {CalcPairLifts, CalculatorButton::CalcPairLifts},
        {CalcPairSpins, CalculatorButton::CalcPairSpins},
        {CalcDeathSpirals, CalculatorButton::CalcDeathSpirals},
        {CalcDanceLifts, CalculatorButton::CalcDanceLifts},
        {CalcDanceSpins, CalculatorButton::CalcDanceSpins},
        {CalcTwizzles, CalculatorButton::CalcTwizzles},
    };
    for (const auto& [button, which] : calculators) {
        connect(button, &QPushButton::clicked, this,
                [this, which] { ShowLevelCalculator(which, ctx_.state, ctx_.services, this); });
    }
}

// Start-up: the same steps, in this order, at every load of the form.
void HelloForm::load() {
    SharedState& s = ctx_.state;

    // 1. Station logs go to the station's own log box; no history file.
    s.LogToTextBox = FlagSet;
    s.HistoryFileOpen = FlagClear;
    // 2, 3. Line end and the graph pictures' base name.
    s.LineBreak = QStringLiteral("\r\n");
    s.GraphFileName = QStringLiteral("draw$");
    // 4. The about text.
    Text1->setPlainText(AboutText(s.LineBreak));
    // 5. The deduction and integer tables start empty.
    s.MiscDeductions.fill(0);
    s.IntegerTable.fill(0);
    // 6. Every content record cleared whole.
    for (ContentRecord& r : s.ProgramContent) ClearContentRecord(r);
    // 7, 8, 9, 10. The point models, the GoE limits of the element rows, the event models.
    loadModelFiles();
    // 11, 12. The level and segment choices.
    fillChoices();
    // 13. The input history window, minimised.
    InputHistory& history = ctx_.inputHistory();
    if (!history.isVisible()) history.showMinimized();
    // 14. The station flags.
    s.GameMode = FlagClear;
    s.CallerStation = FlagClear;
    s.ClockRunning = FlagClear;
    s.SkaterNameCount = 0;
    s.EventSetup.NumSkaters = 0;
    s.ContentFileReady = FlagClear;
    s.HistoryFileOpen = FlagClear;
}

void HelloForm::loadModelFiles() {
    SharedState& s = ctx_.state;
    const ProgramFolder& folder = ctx_.services.folder;

    // A failed read leaves the table and its count as they were.
    ModelFileResult r = LoadPointModel(s, s.DuvPointModel, folder.filePath(kDuvModelFile));
    if (r.ok) {
        s.DuvModelCount = s.LoadedRowCount;
    } else {
        showModelFailure(r.failureText);
    }

    r = LoadPointModel(s, s.IsuPointModel, folder.filePath(kIsuModelFile), &s.IsuModelType);
    if (r.ok) {
        s.IsuModelCount = s.LoadedRowCount;
    } else {
        showModelFailure(r.failureText);
    }

    s.SlotGoeMax.fill(0);
    s.SlotGoeMin.fill(0);

    r = LoadEventModels(s, folder.filePath(kEventModelFile));
    if (r.ok) {
        s.EventModelCount = s.LoadedRowCount;
    } else {
        showModelFailure(r.failureText);
    }
}

void HelloForm::showModelFailure(const QString& failureText) {
    ctx_.services.dialogs.message(failureText);
    ctx_.services.dialogs.message(kNotLoaded);
}

// A save that failed says "Point Model not loaded"; one refused before
// writing (too long for the reader, no plain file there) first says why.
void HelloForm::showModelSaveFailure(const ModelFileResult& r) {
    if (r.ok) return;
    if (r.refused) ctx_.services.dialogs.message(r.failureText);
    ctx_.services.dialogs.message(kNotLoaded);
}

void HelloForm::fillChoices() {
    SharedState& s = ctx_.state;

    Combo1->clear();
    Combo1->addItems(ListEntriesOf(s.LevelList, s.LevelCount));
    Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    s.SelectedLevel = Combo1->count() > 0 ? Combo1->itemText(0) : QString();

    Combo2->clear();
    Combo2->addItems(ListEntriesOf(s.SegmentList, s.SegmentCount));
    Combo2->setCurrentIndex(Combo2->count() > 0 ? 0 : -1);
    s.SelectedSegment = Combo2->count() > 0 ? Combo2->itemText(0) : QString();
}

void HelloForm::levelChosen(int index) {
    if (index < 0) return;  // emptied, nothing chosen
    ctx_.state.SelectedLevel = Combo1->itemText(index);
}

void HelloForm::segmentChosen(int index) {
    if (index < 0) return;
    ctx_.state.SelectedSegment = Combo2->itemText(index);
}

void HelloForm::callerFlagToggled(bool ticked) { ctx_.state.CallerStation = ToFlag(ticked); }

// The required elements of the senior ladies' short program.
void HelloForm::danceStepSeqClicked() {
    const SharedState& s = ctx_.state;
    if (s.SelectedLevel != QLatin1String("SENIOR") || s.SelectedSegment != QLatin1String("LSP")) return;
    const QString& lb = s.LineBreak;
    QString text = s.SelectedLevel + QStringLiteral("  ") + s.SelectedSegment +
                   QStringLiteral("  (2004/2005)") + lb + lb;
    for (const char* line : {"Double Axel", "Double or Triple out of footwork",
                             "Double with Double, or Double with Triple", "Step Sequence",
                             "Spiral Sequence"})
        text += QLatin1String(line) + lb;
    Text1->setPlainText(text);
}

void HelloForm::saveDuvPointModelClicked() {
    const SharedState& s = ctx_.state;
    const ModelFileResult r = SavePointModel(s.DuvPointModel, s.DuvModelCount,
                                             ctx_.services.folder.filePath(kDuvModelFile),
                                             QStringLiteral("DUV"));
    showModelSaveFailure(r);
}

void HelloForm::saveIsuPointModelClicked() {
    const SharedState& s = ctx_.state;
    // Written back as the type it was read: "MCOP" stays "MCOP", anything else is "ISU".
    const QString type =
        s.IsuModelType == QLatin1String("MCOP") ? QStringLiteral("MCOP") : QStringLiteral("ISU");
    const ModelFileResult r = SavePointModel(s.IsuPointModel, s.IsuModelCount,
                                             ctx_.services.folder.filePath(kIsuModelFile), type);
    showModelSaveFailure(r);
}

// Unloads the form and ends the program at once; other windows close without
// their own closing steps. A window holding unsaved work (the event builder)
// is asked first; when the user keeps it, everything stays open.
void HelloForm::exitClicked() {
    if (ctx_.confirmExit && !ctx_.confirmExit()) return;
    unload();
    if (ctx_.exitProgram) ctx_.exitProgram();
}

// Sets the station's role and values; when the start succeeds the station is
// shown (its loading reads them) and this form unloads. After a message or a
// cancel the form stays.
void HelloForm::startStation(bool (*start)(SharedState&, Services&)) {
    if (!ctx_.showStation) return;
    if (!start(ctx_.state, ctx_.services)) return;
    ctx_.showStation();
    unload();
}

void HelloForm::unload() {
    unloading_ = true;
    if (!close()) unloading_ = false;
}

void HelloForm::closeEvent(QCloseEvent* event) {
    if (!unloading_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// "First Judge", "Add Judge", "Add Caller": a content file chosen in the
// start form's dialog is read and merged into the segment record; a cancel
// ends the command without a message.
void HelloForm::mergeContent(MergeResult (*merge)(SharedState&, const QString&)) {
    SharedState& s = ctx_.state;
    if (merge == AddJudgeFromFile && s.SegmentRecord.NumJudges >= MaxJudges) {
        ctx_.services.dialogs.message(TooManyJudgesText);
        return;
    }
    const auto path = ctx_.services.dialogs.openFile(
        {QStringLiteral("Open Content"), QStringLiteral("*.duv"), QStringLiteral("*.duv"),
         ctx_.services.folder.path()});
    if (!path) return;
    const MergeResult r = merge(s, *path);
    for (const QString& m : r.messages) ctx_.services.dialogs.message(m);
    if (r.differences.isEmpty()) return;
    // The merge kept its order rule; where the file and the record differ
    // the accountant is told once, and the input history keeps the lines.
    const QString time = LogTime(ctx_.services.clock.now().time());
    QString entry;
    for (const QString& line : r.differences) entry += time + QStringLiteral("  ") + line + QStringLiteral("\r\n");
    AppendToTextBox(ctx_.inputHistory().content, entry);
    ctx_.services.dialogs.message(r.differences.join(QLatin1Char('\n')));
}

// "Save Protocol": totals and places, then the segment is appended to the
// protocol file chosen in the save dialog.
void HelloForm::saveProtocolClicked() { SaveProtocolChosen(ctx_.state, ctx_.services); }

}  // namespace duv
