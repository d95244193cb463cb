/*
 * Builds the letter-to-folder table from a default, then drives.ini, then DUV_DRIVE_ variables,
 * each later source overriding earlier ones letter by letter. It also turns drive paths into paths
 * under the mapped folder. Letters are stored upper-case, so "q" and "Q" are the same drive.
 */
#include "platform/DriveMap.h"

#include <QByteArray>
#include <QDir>
#include <QList>

#include "model/FileIO.h"

namespace duv {

namespace {
QChar Upper(QChar c) { return c.toUpper(); }
}  // namespace

DriveMap DriveMap::fromEnvironment(const ProgramFolder& folder) {
    DriveMap m;
    // drives.ini or DUV_DRIVE_C can still move C:, and an empty value in the file unmaps it.
    m.map(QLatin1Char('C'), folder.path());
    // A few lines; anything that is no plain file of a readable size (a pipe
    // would stop the start for good) maps nothing, as a missing file.
    QByteArray ini;
    if (ReadPlainFile(folder.filePath(QStringLiteral("drives.ini")), MaxDriveFileBytes, ini) == PlainFileStatus::Opened) {
        for (const QByteArray& raw : ini.split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString key = line.left(eq).trimmed();
            // A line without "=" or with a key longer than one letter, such as "QQ=/x", is
            // skipped. A later line for the same letter wins.
            if (eq < 0 || key.size() != 1 || !key.at(0).isLetter()) continue;
            m.map(key.at(0), line.mid(eq + 1).trimmed());
        }
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString env = qEnvironmentVariable(QStringLiteral("DUV_DRIVE_%1").arg(QLatin1Char(c)).toLatin1().constData());
        // An empty or unset variable leaves the file's mapping as it is.
        if (!env.isEmpty()) m.map(QLatin1Char(c), env);
    }
    return m;
}

void DriveMap::map(QChar letter, const QString& folder) {
    // An empty folder removes the letter instead of mapping it to an empty path.
    if (folder.isEmpty())
        folders_.erase(Upper(letter));
    else
        folders_[Upper(letter)] = folder;
}

void DriveMap::unmap(QChar letter) { folders_.erase(Upper(letter)); }

std::optional<QString> DriveMap::folderOf(QChar letter) const {
    const auto it = folders_.find(Upper(letter));
    if (it == folders_.end()) return std::nullopt;
    return it->second;
}

std::optional<QString> DriveMap::resolve(const QString& drivePath) const {
    if (drivePath.size() < 2 || drivePath.at(1) != QLatin1Char(':') || !drivePath.at(0).isLetter())
        return std::nullopt;
    const auto folder = folderOf(drivePath.at(0));
    if (!folder) return std::nullopt;
    // Both slash kinds become "/" and leading ones are dropped, so "q:\sub\a.txt" becomes
    // "sub/a.txt" under Q's folder.
    QString rest = drivePath.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    // Never leave the mapped folder.
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : parts)
        if (p == QStringLiteral("..")) return std::nullopt;
    return QDir(*folder).filePath(parts.join(QLatin1Char('/')));
}

}  // namespace duv
