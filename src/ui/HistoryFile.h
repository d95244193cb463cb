#pragma once
// Opening the history file from a screen: an empty path asks for a file with
// the save dialog "History File" and hands the choice back.

#include <QString>

namespace duv {

struct SharedState;
struct Services;

// As OpenHistoryFile(state, path) of model/Reports.h, with the hourglass shown
// while it works. When `path` is empty, the save dialog asks for the file in
// the program folder; a cancel leaves LastError at the cancel number
// (ErrorCancelled) and no history file open, without a message.
void ChooseHistoryFile(SharedState& state, Services& services, QString& path);

}  // namespace duv
