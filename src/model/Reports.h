#pragma once
// Reports and the history file. The analysis reports write their text through
// ReportText, which sends each piece to the Message Center, as an HTML heading
// to the history file, and into the report table that WriteHtmlTable later
// writes to the history file as an HTML table. The history file is one text
// file at a time (a station's log file or an analysis history file), written
// as Windows-1252 bytes with nothing added.

#include <optional>

#include <QString>

#include "model/SharedState.h"

namespace duv {

// Flags of ReportText, combined freely.
constexpr int ReportToMessageCenter = 1;
constexpr int ReportAsHeading = 2;
constexpr int ReportToTable = 4;

// Error numbers left in LastError by the file routines.
constexpr Long ErrorCancelled = 32755;    // a file dialog was cancelled
constexpr Long ErrorFileAccess = 75;      // the file cannot be created or written
constexpr Long ErrorPathNotFound = 76;    // its folder does not exist

// Sends a text to the places chosen by flags: 1 the Message Center, 2 a
// heading in the history file, 4 the report table (split into cells at TAB
// and into rows at CR; LF is ignored). Headings and cells are taken only while
// a history file is open. An empty text does nothing. A heading that cannot be
// written is kept as HistoryFailure and handed to HistoryFailureListener.
void ReportText(SharedState& s, int flags, const QString& text);

// Empties the report table and its counters.
void ClearReportTable(SharedState& s);

// Writes the report table to the open history file as an HTML table: the
// completed rows, each with ReportWidth cells, odd rows on grey. The table is
// written whole or not at all; a failure is kept and handed on as ReportText's.
void WriteHtmlTable(SharedState& s);

// The table as WriteHtmlTable writes it (without the file).
QString HtmlTableText(const SharedState& s);

// "&", "<", ">" and '"' as HTML entities.
QString HtmlEscape(const QString& text);

// Closes the history file that is open and opens `path` for writing, replacing
// any file of that name. On success HistoryFileOpen is -1, LogSuppressed 0 and
// LastError 0; on failure HistoryFileOpen stays 0 and LastError holds the error
// number. Shows nothing. (An empty path is a failure here; the start form's
// overload asks for a file.)
void OpenHistoryFile(SharedState& s, const QString& path);

// Closes the history file and clears HistoryFileOpen.
void CloseHistoryFile(SharedState& s);

// Appends the text's bytes to the open history file, whole or not at all;
// nothing when none is open or the text is empty. When the write fails, the
// file is cut back to what it held before and closed, so history output
// stops (HistoryFileOpen 0, LastError 75) until a history file is opened
// again; the failure is handed back, and the caller tells the user.
std::optional<HistoryWriteFailure> WriteHistoryText(SharedState& s, const QString& text);

// The failed history write of a report that no one has shown yet; empties it.
std::optional<HistoryWriteFailure> TakeHistoryFailure(SharedState& s);

// Hands over the Message Center text that no window has taken yet, and empties it.
QString TakeMessageCenterText(SharedState& s);

}  // namespace duv
