#include "model/SegmentFiles.h"

#include <QDir>
#include <QFileInfo>

#include "model/BinaryFormat.h"
#include "model/Clock.h"
#include "model/Dates.h"
#include "model/FileIO.h"
#include "model/ProgramContentFile.h"
#include "model/Reports.h"

namespace duv {

SegmentFilesResult OpenSegmentFiles(SharedState& s, const Clock& clock,
                                    const FreshFileNamer& freshName, const QString& stem) {
    SegmentFilesResult r;
    const QString safeStem = SafeFileStem(stem);

    // 1. The station log, named by the time now.
    r.logPath = freshName(safeStem, FileStamp(clock.now()), QStringLiteral(".txt"));
    OpenHistoryFile(s, r.logPath);
    r.logOpen = IsSet(s.HistoryFileOpen);

    // 2, 3. The content file, named by the time read again, created empty.
    r.contentPath = freshName(safeStem, FileStamp(clock.now()), QStringLiteral(".duv"));
    r.contentCreated = CreateEmptyFile(r.contentPath);
    if (!r.contentCreated)
        r.contentErrorNumber = QFileInfo(r.contentPath).absoluteDir().exists() ? FileError::AccessError
                                                                              : FileError::PathNotFound;

    // 4. The file SaveContentFile writes from now on.
    s.ContentFilePath = r.contentPath;
    s.ContentFileReady = FlagSet;
    return r;
}

}  // namespace duv
