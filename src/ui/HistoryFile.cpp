/*
 * Connects a screen to the history file. ChooseHistoryFile opens it, asking through the save
 * dialog when no path is given. ShowHistoryFailure shows a pending write failure as a message box
 * built by HistoryFailureMessage.
 */
#include "ui/HistoryFile.h"

#include "model/Reports.h"
#include "platform/CursorGuard.h"
#include "platform/Services.h"

namespace duv {

void ChooseHistoryFile(SharedState& state, Services& services, QString& path) {
    // The old file is closed before anything is asked, so a cancel leaves no history file open.
    CloseHistoryFile(state);
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("History File");
        request.filter = QStringLiteral("TXT files (*.txt)|*.txt|All files (*.*)|*.*");
        request.initialName = QStringLiteral("*.txt");
        request.folder = services.folder.path();
        const std::optional<QString> chosen = services.dialogs.saveFile(request);
        if (!chosen) {
            state.LastError = ErrorCancelled;
            return;
        }
        // The chosen path is written back into the caller's string.
        path = *chosen;
    }
    CursorGuard hourglass;
    OpenHistoryFile(state, path);
}

QString HistoryFailureMessage(const HistoryWriteFailure& failure) {
    return QStringLiteral("History file \"%1\" not written: %2\nNo more reports go to it until a history file is opened again.")
        .arg(failure.fileName, failure.reason);
}

void ShowHistoryFailure(SharedState& state, Services& services) {
    // A message appears only when TakeHistoryFailure returns a failure.
    if (const auto failure = TakeHistoryFailure(state)) services.dialogs.message(HistoryFailureMessage(*failure));
}

}  // namespace duv
