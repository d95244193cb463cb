#pragma once
// The input log: every input made on a station is shown at the end of the
// current screen's log box and, while the station log file (the history file)
// is open, appended to it.

#include <QString>

class QObject;
class QTime;

namespace duv {

class AppContext;
struct HistoryWriteFailure;

// Writes one entry as it stands (the caller composes it, line end included):
// nothing while LogSuppressed is set or for an empty text; else to the end of
// the box in LogTextBox when LogToTextBox is set, or to the input history
// window's box (loading the window) when it is clear; then to the open
// history file.
//
// The box in LogTextBox must be a QPlainTextEdit (a QTextEdit is accepted as
// well); any other object, or none, is skipped.
void LogInput(AppContext& ctx, const QString& text);

// The log line that tells that the log file took no more entries:
// "hh:mm:ss am  Log file "<name>" not written: <reason> - entries are shown
// here only", ended by CR LF.
QString LogFailureLine(const HistoryWriteFailure& failure, const QTime& time);

// Appends a text to the end of a text box (QPlainTextEdit or QTextEdit) and
// puts the caret after it, so that the newest text is in view. CR LF and a
// lone CR become the box's line break. False when the object is no text box.
bool AppendToTextBox(QObject* box, const QString& text);

}  // namespace duv
