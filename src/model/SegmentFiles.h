#pragma once
// The files of a station's segment: the station log (the history file that
// receives the input log) and the program content file that SaveContentFile
// writes. Both are named from a stem, the date and the time:
//   <program folder>/<stem><yyyymmdd>_<hhmmss>.txt   the station log
//   <program folder>/<stem><yyyymmdd>_<hhmmss>.duv   the program content file
// The stem comes from file or message content (a level and a segment, the
// text of an init message), so it is made safe first (SafeFileStem of
// model/FileIO.h): it names a file inside the program folder and nothing else.
// An existing file is never replaced: the namer adds "_2", "_3" ... instead.

#include <functional>

#include <QString>

#include "model/SharedState.h"

namespace duv {

class Clock;

// Names a new time-stamped file in the program folder from a stem, a stamp
// ("yyyymmdd_hhmmss") and an extension (".txt"), never the name of an
// existing file. Screens pass ProgramFolder::freshFilePath.
using FreshFileNamer =
    std::function<QString(const QString& stem, const QString& stamp, const QString& extension)>;

struct SegmentFilesResult {
    QString logPath;       // the station log
    QString contentPath;   // the program content file (also ContentFilePath)
    bool logOpen = false;  // false: no log is written; LastError holds the error number
    bool contentCreated = false;
    int contentErrorNumber = 0;  // FileError of model/BinaryFormat.h when not created
};

// Opens a new station log through OpenHistoryFile (logging switched on) and
// creates the empty program content file, which becomes ContentFilePath with
// ContentFileReady -1. The clock is read once for each of the two names, so
// the content file's time is one second later when a second boundary passes
// in between.
//
// A content file that cannot be created still becomes ContentFilePath and
// stays ready: every later save tries it again and reports its own failure,
// so the station's content is never dropped without a word. Shows nothing.
SegmentFilesResult OpenSegmentFiles(SharedState& s, const Clock& clock,
                                    const FreshFileNamer& freshName, const QString& stem);

}  // namespace duv
