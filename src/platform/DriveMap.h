#pragma once
// The drive letters of the stations ("c:\handshake.txt", "q:\handshake.txt").
// A letter maps to a folder: from the file drives.ini in the program folder
// (lines like "Q=/mnt/judge1"), each overridable by an environment variable
// DUV_DRIVE_Q. By default C: is the program folder and the other letters are
// unmapped, which behaves like a network drive that is not there.

#include <map>
#include <optional>

#include <QString>

#include "platform/ProgramFolder.h"

namespace duv {

// The longest drives.ini read: a few lines are all it holds. A longer file,
// or anything that is no plain file, maps no letter.
constexpr qint64 MaxDriveFileBytes = qint64(64) << 10;

class DriveMap {
public:
    DriveMap() = default;
    // Reads drives.ini of the program folder and the environment.
    static DriveMap fromEnvironment(const ProgramFolder& folder);

    void map(QChar letter, const QString& folder);
    void unmap(QChar letter);
    std::optional<QString> folderOf(QChar letter) const;
    // "q:\handshake.txt" -> "<folder of Q>/handshake.txt"; nothing when the
    // drive is unmapped or the path is not a drive path.
    std::optional<QString> resolve(const QString& drivePath) const;

private:
    std::map<QChar, QString> folders_;
};

}  // namespace duv
