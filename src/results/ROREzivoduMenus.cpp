// The results screen's menus and the files it reads and writes through its
// file dialog.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "model/BinaryFormat.h"
#include "model/ProtocolReader.h"
#include "model/Reports.h"
#include "platform/CursorGuard.h"
#include "results/ROREzivodu.h"
#include "results/ResultsFiles.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

// SaveScoreMatrix and LoadScoreMatrix both use this title and filter, so the two dialogs offer the
// same kind of file.
const QString ScoreMatrixTitle = QStringLiteral("Program Content File");
const QString ScoreMatrixFilter = QStringLiteral("DVX files (*.dvx)|*.dvx|All files (*.*)|*.*");

// Adds one action per caption, in order, so an action's index in `items` is its place in the menu
// and the index its Click handler receives. N makes the compiler check that the captions and the
// array have the same count.
template <std::size_t N>
void AddItems(QMenu* menu, std::array<QAction*, N>& items, const char* const (&captions)[N], bool checkable) {
    for (std::size_t i = 0; i < N; ++i) {
        items[i] = menu->addAction(QLatin1String(captions[i]));
        items[i]->setCheckable(checkable);
    }
}

}  // namespace

// Builds the menu bar. It connects only the File, Options and Tools items here, each to a handler
// that takes the item's index. The Analysis items, the Graph submenus, Bivariate and Set Bias
// start disabled.
void ROREzivodu::buildMenus() {
    QMenuBar* bar = menuBar();
    static const char* const file[] = {"Open Skater List", "Open Protocol", "Start Protocol"};
    static const char* const options[] = {"Trim H / L Judge", "Use Current Point Model", "Write HTML Tables",
                                          "Show Anomaly Details", "Use History File"};
    static const char* const analysis[] = {"Anomalies", "Bias",  "Elements",         "Event",       "Program Components",
                                           "Segment",   "Skater", "Point Difference", "ByTheNumbers"};
    static const char* const tools[] = {"Calc",        "Clear",          "Decode",        "Set Bias",
                                        "Trim Anomalies", "Trim Judges", "Trim Majority", "Trim Marks"};
    // Only the Options items are checkable; the File, Analysis and Tools items are plain commands.
    AddItems(bar->addMenu(QStringLiteral("File")), mnuFileItem, file, false);
    AddItems(bar->addMenu(QStringLiteral("Options")), mnuOptionsItem, options, true);
    AddItems(bar->addMenu(QStringLiteral("Analysis")), mnuAnalysisItem, analysis, false);
    mnuGraph = bar->addMenu(QStringLiteral("Graph"));
    mnuGraphEvent = mnuGraph->addMenu(QStringLiteral("Event"));
    mnuGraphSegment = mnuGraph->addMenu(QStringLiteral("Segment"));
    mnuGraphSkater = mnuGraph->addMenu(QStringLiteral("Skater"));
    // The Graph submenus get no items here, so they stay empty and disabled until something
    // attaches to them.
    for (QMenu* sub : {mnuGraphEvent, mnuGraphSegment, mnuGraphSkater}) sub->setEnabled(false);
    mnuBivariate = mnuGraph->addAction(QStringLiteral("Bivariate"));
    AddItems(bar->addMenu(QStringLiteral("Tools")), mnuToolsItem, tools, false);

    // The reports, graphs and the bias dialog live in the libraries that
    // build on this screen; each enables the items it attaches to
    // (AttachAnalysis, AttachGraphs). Unattached, they are shown disabled.
    for (QAction* item : mnuAnalysisItem) item->setEnabled(false);
    mnuBivariate->setEnabled(false);
    // Index 3 is "Set Bias"; toolsItem does nothing for it.
    mnuToolsItem[3]->setEnabled(false);

    // Each lambda captures `i` by value, so every item calls its handler with its own index.
    for (int i = 0; i < static_cast<int>(mnuFileItem.size()); ++i)
        connect(mnuFileItem[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { fileItem(i); });
    for (int i = 0; i < static_cast<int>(mnuOptionsItem.size()); ++i)
        connect(mnuOptionsItem[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { optionsItem(i); });
    for (int i = 0; i < static_cast<int>(mnuToolsItem.size()); ++i)
        connect(mnuToolsItem[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { toolsItem(i); });
}

void ROREzivodu::fileItem(int index) {
    SharedState& s = ctx_.state;
    switch (index) {
        case 0:
            OpenSkaterList();
            // OpenSkaterList leaves -1 after a cancel, a refusal or a failed read, and it has
            // already shown its message. Only a successful read goes on to show the names.
            if (s.LastError == -1) return;
            finish(session_.showSkaterNames());
            return;
        case 1: {
            // The start form's protocol dialog; a cancel changes nothing.
            const ProtocolOpenDialog d;
            FileDialogRequest request;
            request.title = d.title;
            request.filter = d.filter;
            request.initialName = d.initialName;
            request.folder = ctx_.services.folder.path();
            const std::optional<QString> path = ctx_.services.dialogs.openFile(request);
            // A cancelled dialog returns here, before the session or the screen are touched.
            if (!path) return;
            CursorGuard hourglass;
            finish(session_.openProtocol(*path));
            return;
        }
        // Index 2, "Start Protocol".
        default: finish(session_.startProtocol()); return;
    }
}

// Flips one option in ResultsState and calls showState so the screen shows the new setting. Case 1
// instead reselects the current skater, so the grid is worked out again under the other point
// model. Then finish shows everything, so it skips showState.
void ROREzivodu::optionsItem(int index) {
    ResultsState& r = *state_;
    switch (index) {
        case 0: r.TrimHighLowJudge = !r.TrimHighLowJudge; break;
        case 1:
            r.UseCurrentPointModel = !r.UseCurrentPointModel;
            finish(session_.selectSkater(ctx_.state.CurrentSkater));
            return;
        case 2: r.WriteHtmlTables = !r.WriteHtmlTables; break;
        // This flag is not a bool: zero becomes FlagSet and any other value becomes FlagClear.
        case 3: r.ShowAnomalyDetails = r.ShowAnomalyDetails == 0 ? FlagSet : FlagClear; break;
        // ToggleHistoryFile sets UseHistoryFile from whether the file really opened. A failed open
        // therefore leaves the option off.
        default: ToggleHistoryFile(ctx_.state, r, ctx_.services.folder, ctx_.services.clock.now()); break;
    }
    showState();
}

// Runs one tool on the session, then finish shows what it left. Only Decode passes messages on.
void ROREzivodu::toolsItem(int index) {
    QStringList messages;
    switch (index) {
        case 0: session_.calcSkater(); break;
        case 1: session_.clearGrid(); break;
        case 2: messages = session_.decodeElements(-1); break;
        case 4: session_.trimAnomalies(); break;
        case 5: session_.trimJudges(); break;
        case 6: session_.trimMajority(); break;
        case 7: session_.trimMarks(); break;
        // Set Bias still reaches finish, which redraws the screen with no messages.
        default: break;  // "Set Bias" comes with the bias dialog
    }
    finish(messages);
}

void ROREzivodu::OpenSkaterList() {
    SharedState& s = ctx_.state;
    FileDialogRequest request;
    request.title = QStringLiteral("Open Skater List File");
    request.filter = QStringLiteral("*.txt");
    request.initialName = QStringLiteral("*.txt");
    request.folder = ctx_.services.folder.path();
    const std::optional<QString> path = ctx_.services.dialogs.openFile(request);
    // A file refused unread for its size or kind is named, with why, first.
    QString refusal;
    if (path) {
        CursorGuard hourglass;
        // On success ReadSkaterList has set LastError to 0, and no message is shown.
        if (ReadSkaterList(s, *path, &refusal)) return;
    }
    s.LastError = -1;
    if (!refusal.isEmpty()) ctx_.services.dialogs.message(refusal);
    ctx_.services.dialogs.message(QStringLiteral("Skater List not loaded"));
}

void ROREzivodu::SaveScoreMatrix() {
    SharedState& s = ctx_.state;
    FileDialogRequest request;
    request.title = ScoreMatrixTitle;
    request.filter = ScoreMatrixFilter;
    // The current time goes into the proposed name, so each save offers a new file name.
    const QString stamp = ctx_.services.clock.now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    request.initialName = QStringLiteral("ScoreMatrix%1.dvx").arg(stamp);
    request.folder = ctx_.services.folder.path();
    const std::optional<QString> path = ctx_.services.dialogs.saveFile(request);
    if (!path) {
        // A cancel writes nothing and shows nothing; the caller learns of it only from LastError.
        s.LastError = ErrorCancelled;
        return;
    }
    CursorGuard hourglass;
    // The FileError number is stored and no box is shown. The screen is not refreshed, since
    // saving changes no state.
    s.LastError = WriteScoreMatrix(state_->ScoreMatrix, *path);
}

void ROREzivodu::LoadScoreMatrix() {
    SharedState& s = ctx_.state;
    FileDialogRequest request;
    request.title = ScoreMatrixTitle;
    request.filter = ScoreMatrixFilter;
    request.initialName = QStringLiteral("*.dvx");
    request.folder = ctx_.services.folder.path();
    const std::optional<QString> path = ctx_.services.dialogs.openFile(request);
    // The error starts as the cancel number, so a cancelled dialog is stored in LastError in the
    // same way as a failed read.
    int error = static_cast<int>(ErrorCancelled);
    QString refusal;
    if (path) {
        CursorGuard hourglass;
        // ReadScoreMatrix fills a separate table and copies it into ScoreMatrix only on success. A
        // failed read leaves the loaded matrix as it was.
        error = ReadScoreMatrix(state_->ScoreMatrix, *path, &refusal);
    }
    s.LastError = error;
    if (error != FileError::None) {
        if (!refusal.isEmpty()) ctx_.services.dialogs.message(refusal);
        ctx_.services.dialogs.message(QStringLiteral("Error loading program content"));
        return;
    }
    // After a successful load, session entry 0 is selected and shown, so the grid comes from the
    // new matrix.
    finish(session_.selectSkaterEntry(0));
}

}  // namespace duv
