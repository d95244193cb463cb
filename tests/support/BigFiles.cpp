/*
 * Builds a protocol of exactly the asked size from copies of a real championship and one padded
 * short segment.
 */
#include "support/BigFiles.h"

#include <QFile>

#include "model/ProtocolFixtures.h"
#include "support/TestServices.h"

namespace duv {

QByteArray ProtocolSeasonOfSize(qint64 size) {
    QFile file(RealEventFile(QStringLiteral("gpcan2017.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray championship = file.readAll();
    const QByteArray shortSegment = fixtures::OneSkaterProtocol();
    if (size < shortSegment.size()) return {};
    QByteArray season = championship.repeated((size - shortSegment.size()) / championship.size());
    QByteArray last = shortSegment;
    // Padding makes the total exact: for size 1000, a 300-byte championship and a 264-byte
    // segment, two copies give 600 bytes and 136 x's follow "Cup".
    last.insert(last.indexOf("Cup") + 3, QByteArray(size - season.size() - shortSegment.size(), 'x'));
    return season + last;
}

}  // namespace duv
