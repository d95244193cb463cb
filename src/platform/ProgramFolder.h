#pragma once
// The program folder: where the configuration files are read and the
// time-stamped files are written. It is the folder of the executable unless
// the environment variable DUV_PROGRAM_FOLDER names another.

#include <QString>

#include "model/FileIO.h"  // SafeFileStem

namespace duv {

class ProgramFolder {
public:
    ProgramFolder() = default;
    explicit ProgramFolder(QString path) : path_(std::move(path)) {}
    static ProgramFolder fromEnvironment();

    const QString& path() const { return path_; }
    QString filePath(const QString& name) const;

    // A name for a new time-stamped file: stem + stamp + extension in the
    // program folder; when that name exists, "_2", "_3" ... go before the
    // extension, so no earlier file is ever replaced.
    QString freshFilePath(const QString& stem, const QString& stamp, const QString& extension) const;

private:
    QString path_;
};

}  // namespace duv
