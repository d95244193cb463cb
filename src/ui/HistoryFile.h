#pragma once
// Opening the history file from a screen: an empty path asks for a file with
// the save dialog "History File" and hands the choice back.

#include <QString>

namespace duv {

struct SharedState;
struct Services;
struct HistoryWriteFailure;

// As OpenHistoryFile(state, path) of model/Reports.h, with the hourglass shown
// while it works. When `path` is empty, the save dialog asks for the file in
// the program folder; a cancel leaves LastError at the cancel number
// (ErrorCancelled) and no history file open, without a message.
void ChooseHistoryFile(SharedState& state, Services& services, QString& path);

// The message box text for a report that could not be written to the history
// file: the file, the system's reason, and that nothing more goes to it.
QString HistoryFailureMessage(const HistoryWriteFailure& failure);

// Shows a failed history write of a report that no one has shown yet, once,
// in a message box. The program's context calls it when a write fails.
void ShowHistoryFailure(SharedState& state, Services& services);

}  // namespace duv
