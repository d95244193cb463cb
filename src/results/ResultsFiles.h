#pragma once
// The results screen's files, without dialogs: the skater-list file, the
// score-matrix file and the time-stamped history file of "Use History File".

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "model/FileRefusals.h"
#include "model/SharedState.h"
#include "results/ResultsState.h"

namespace duv {

class ProgramFolder;

// The longest skater-list file read: far beyond 40 names of any length that
// a list could hold. A longer file is not a skater list.
constexpr qint64 MaxSkaterListBytes = 1 << 20;
constexpr FileLimit SkaterListFileLimit{"a skater list", MaxSkaterListBytes};
constexpr int SkaterNameLength = 32;

// Reads a skater-list file (one name per line, at most 40 lines, each name
// cut or filled with blanks to 32 characters) into SkaterNames and
// SkaterNameCount, and sets LastError 0. A file that cannot be read, is no
// plain file (a pipe or a device is never waited on), is too long or holds a
// 41st line sets LastError -1 and changes no name. `refusal`, when given,
// receives the words naming a file refused unread for its size or kind, and
// is emptied otherwise.
bool ReadSkaterList(SharedState& s, const QString& path, QString* refusal = nullptr);

// The score-matrix file: the 800 rows of ScoreMatrix in table order, each as
// two strings (16-bit byte count and ANSI bytes), Base, Spare1, Spare2, 15
// SpareMarks, 15 Marks, Mean, AdjustedBase, Sigma, SDM (singles) and RowType
// (16-bit integer). No header.
QByteArray ScoreMatrixBytes(const ScoreMatrixTable& matrix);
// Writes the file atomically; the error number (0 after success). A matrix
// whose file would be longer than the reader takes, or a path where no plain
// file stands, is refused before anything is written (75).
int WriteScoreMatrix(const ScoreMatrixTable& matrix, const QString& path);
// The longest score-matrix file read: far beyond a real one (800 rows of
// 154 bytes with their texts empty), and small enough that the worst file of
// this size stays inside ReadMemoryBudget (model/FileIO.h).
constexpr qint64 MaxScoreMatrixBytes = qint64(32) << 20;
constexpr FileLimit ScoreMatrixFileLimit{"a score matrix file", MaxScoreMatrixBytes};
// Reads the whole file into a temporary table and replaces `matrix` only
// when every row was read and nothing follows; the error number (0 after
// success): 53 missing, 59 too long, 75 unreadable or no plain file (a pipe
// or a device is never waited on). `refusal` as for ReadSkaterList.
int ReadScoreMatrix(ScoreMatrixTable& matrix, const QString& path, QString* refusal = nullptr);

// "Use History File": with the mark on, it goes off and the history file is
// closed; otherwise a new file "Analysis" yyyymmdd_hhmmss ".txt" is opened
// in the program folder ("_2", "_3" ... when that name exists, so no file is
// ever replaced). The mark goes on only when the file opened; LastError
// holds the error number otherwise. A file that a failed write closed counts
// as off, so the next click opens a new one.
void ToggleHistoryFile(SharedState& s, ResultsState& r, const ProgramFolder& folder, const QDateTime& now);

}  // namespace duv
