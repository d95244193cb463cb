/*
 * Finds the program folder, from the environment variable or else the executable's folder, and
 * builds paths inside it. freshFilePath checks the file system for a name that is not taken yet.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace duv {

ProgramFolder ProgramFolder::fromEnvironment() {
    const QString env = qEnvironmentVariable("DUV_PROGRAM_FOLDER");
    // A relative folder in the variable is resolved against the current directory.
    if (!env.isEmpty()) return ProgramFolder(QDir(env).absolutePath());
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::filePath(const QString& name) const { return QDir(path_).filePath(name); }

QString ProgramFolder::freshFilePath(const QString& stem, const QString& stamp,
                                     const QString& extension) const {
    const QString base = stem + stamp;
    QString candidate = filePath(base + extension);
    // If "Print<stamp>.pdf" exists, "Print<stamp>_2.pdf" is tried, then "_3", and the first name
    // with no file there is returned.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = filePath(base + QStringLiteral("_%1").arg(n) + extension);
    return candidate;
}

}  // namespace duv
