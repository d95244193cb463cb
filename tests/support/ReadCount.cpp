/*
 * Reads the rchar counter in /proc/self/io, giving -1 when the file cannot be opened or has no
 * rchar line.
 */
#include "support/ReadCount.h"

#include <QByteArray>
#include <QFile>

namespace duv {

qint64 BytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (!line.startsWith("rchar:")) continue;
        bool ok = false;
        // mid(6) skips the six characters of "rchar:".
        const qint64 bytes = line.mid(6).trimmed().toLongLong(&ok);
        return ok ? bytes : -1;
    }
    return -1;
}

}  // namespace duv
