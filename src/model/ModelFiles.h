#pragma once
// The point-model files ("ISUPointModel.txt", "DUVPointModel.txt") and the
// event-model file ("EventModels.txt"): readers and the point-model writer.
// A reader parses into temporaries and replaces the tables only when the whole
// file was read; on failure the tables and counts stay as they were and the
// result carries the text the start form shows before "Point Model not loaded".
// Only a plain file of at most MaxModelFileBytes is read: a pipe, a device
// or a longer file is refused unread, and the text names the file and why
// (NotPlainFileText, FileTooLargeText) in place of rows and line.

#include <QString>

#include "model/FileRefusals.h"
#include "model/SharedState.h"

namespace duv {

// The longest model file read: far beyond any real one (1,000 rows take
// about 60 KB), while a table ends at its row limit but comment and empty
// lines have none. A longer file is not loaded. A read holds the file and one
// line at a time, so even a file of one line this long stays far inside
// ReadMemoryBudget (model/FileIO.h).
constexpr qint64 MaxModelFileBytes = qint64(16) << 20;
constexpr FileLimit PointModelFileLimit{"a point model", MaxModelFileBytes};
constexpr FileLimit EventModelFileLimit{"an event model file", MaxModelFileBytes};

struct ModelFileResult {
    bool ok = true;
    // On a failed read: rows stored so far, " - " and the line being read.
    // On a failed save: why.
    QString failureText;
    // The file was refused, before it was read or written, for its size or
    // because it is not a plain file: failureText names the file and why.
    bool refused = false;
};

// Reads a point model into rows; sets LoadedRowCount and refills
// CompulsoryMoveCodes/CompulsoryMoveCount. The type read ("ISU", "MCOP",
// "DUV" or anything else) is handed back in modelType when given.
ModelFileResult LoadPointModel(PointModelModule& pm, PointModelTable& rows, const QString& path,
                               QString* modelType = nullptr);

// Reads the event models into pm.EventModels and refills the level, segment
// and dance lists; sets LoadedRowCount.
ModelFileResult LoadEventModels(PointModelModule& pm, const QString& path);

// Writes count rows of a point model as type "ISU", "MCOP" or "DUV" (the ISU
// and MCOP forms also write Extra as a tenth field). Rewrites the file
// atomically; on failure the old file is untouched. A model whose file would
// be longer than the reader takes, or a path where no plain file stands, is
// refused before anything is written (FileSaveRefusal).
ModelFileResult SavePointModel(const PointModelTable& rows, int count, const QString& path,
                               const QString& modelType);

}  // namespace duv
