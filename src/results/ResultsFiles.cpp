#include "results/ResultsFiles.h"

#include <algorithm>
#include <memory>

#include <QFileInfo>

#include "model/Ansi.h"
#include "model/BinaryFormat.h"
#include "model/FileIO.h"
#include "model/Reports.h"
#include "platform/ProgramFolder.h"

namespace duv {

namespace {

QString FixedName(const QString& line) {
    return line.left(SkaterNameLength).leftJustified(SkaterNameLength, QLatin1Char(' '));
}

// ReadPlainFile, with `refusal` set to the words naming a file refused
// unread for its size or kind (emptied otherwise); the status.
PlainFileStatus ReadFileWithin(const QString& path, const FileLimit& limit, QByteArray& bytes, QString* refusal) {
    QString error;
    const PlainFileStatus status = ReadPlainFile(path, limit, bytes, &error);
    if (refusal) *refusal = RefusedUnread(status) ? error : QString();
    return status;
}

}  // namespace

bool ReadSkaterList(SharedState& s, const QString& path, QString* refusal) {
    s.LastError = -1;
    QByteArray bytes;
    if (ReadFileWithin(path, SkaterListFileLimit, bytes, refusal) != PlainFileStatus::Opened) return false;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's end
    if (lines.size() > MaxSkaters) return false;
    std::array<QString, MaxSkaters> names = s.SkaterNames;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r')) line.chop(1);
        names[static_cast<std::size_t>(i)] = FixedName(FromAnsi(line));
    }
    s.SkaterNames = names;
    s.SkaterNameCount = static_cast<Integer>(lines.size());
    s.LastError = 0;
    return true;
}

QByteArray ScoreMatrixBytes(const ScoreMatrixTable& matrix) {
    QByteArray out;
    BinaryWriter w(out);
    for (const ScoreRow& row : matrix) {
        w.writeString(row.SpareText1);
        w.writeString(row.SpareText2);
        for (Single v : {row.Base, row.Spare1, row.Spare2}) w.writeSingle(v);
        for (Single v : row.SpareMarks) w.writeSingle(v);
        for (Single v : row.Mark) w.writeSingle(v);
        for (Single v : {row.Mean, row.AdjustedBase, row.Sigma, row.SDM}) w.writeSingle(v);
        w.writeInteger(row.RowType);
    }
    return out;
}

int WriteScoreMatrix(const ScoreMatrixTable& matrix, const QString& path) {
    const QByteArray bytes = ScoreMatrixBytes(matrix);
    if (FileSaveRefusal(path, bytes.size(), ScoreMatrixFileLimit)) return FileError::AccessError;
    if (WriteFileAtomically(path, bytes)) return FileError::None;
    return QFileInfo::exists(QFileInfo(path).absolutePath()) ? FileError::AccessError : FileError::PathNotFound;
}

namespace {

// The longest a score row can be in the file: both texts at their longest,
// 37 Singles and the row type. Rows this long would pass the read limit, so
// the limit alone decides which file is read.
constexpr qint64 LongestScoreRowBytes = 2 * (2 + MaxRecordStringBytes) + 37 * 4 + 2;
static_assert(static_cast<qint64>(MaxSkaters) * GridRows * LongestScoreRowBytes > MaxScoreMatrixBytes);

}  // namespace

int ReadScoreMatrix(ScoreMatrixTable& matrix, const QString& path, QString* refusal) {
    QByteArray bytes;
    switch (ReadFileWithin(path, ScoreMatrixFileLimit, bytes, refusal)) {
    case PlainFileStatus::Opened: break;
    case PlainFileStatus::Missing: return FileError::NotFound;
    case PlainFileStatus::TooLong: return FileError::TooLong;
    default: return FileError::AccessError;  // a folder, a pipe or a device: never waited on
    }
    auto read = std::make_unique<ScoreMatrixTable>();
    BinaryReader r(bytes);
    for (ScoreRow& row : *read) {
        r.readString(row.SpareText1);
        r.readString(row.SpareText2);
        for (Single* v : {&row.Base, &row.Spare1, &row.Spare2}) r.readSingle(*v);
        for (Single& v : row.SpareMarks) r.readSingle(v);
        for (Single& v : row.Mark) r.readSingle(v);
        for (Single* v : {&row.Mean, &row.AdjustedBase, &row.Sigma, &row.SDM}) r.readSingle(*v);
        r.readInteger(row.RowType);
    }
    if (r.ok() && r.remaining() > 0) return FileError::TooLong;
    if (!r.ok()) return r.errorNumber();
    matrix = *read;
    return FileError::None;
}

void ToggleHistoryFile(SharedState& s, ResultsState& r, const ProgramFolder& folder, const QDateTime& now) {
    // A history file that a failed write closed counts as off: the click
    // opens a new one.
    if (r.UseHistoryFile && s.HistoryFileOpen == FlagSet) {
        r.UseHistoryFile = false;
        CloseHistoryFile(s);
        return;
    }
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    OpenHistoryFile(s, folder.freshFilePath(QStringLiteral("Analysis"), stamp, QStringLiteral(".txt")));
    r.UseHistoryFile = s.HistoryFileOpen == FlagSet;
}

}  // namespace duv
