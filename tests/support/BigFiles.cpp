#include "support/BigFiles.h"

#include <QFile>

#include "support/TestServices.h"

namespace duv {

namespace {

// A segment of one skater that reads as a protocol on its own.
const QByteArray ShortSegment =
    "Competition\tCup\t2005-03-01 10:00:00\r\n"
    "Segment\tLSP\t1\t07\t1\t1\r\n"
    "1\tAnn\tA\tClub\t10.00\t4.00\t6.00\t0.00\r\n"
    "1\t3T\t4.00\t0.00\t0\t4.00\r\n"
    "\t4.00\t4.00\r\n"
    "\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n"
    "\t6.00\r\n"
    "\t0.00\t0.00\t0.00\t0.00\r\n"
    "\t0.00\t0.00\t0.00\r\n";

}  // namespace

QByteArray ProtocolSeasonOfSize(qint64 size) {
    QFile file(RealEventFile(QStringLiteral("gpcan2017.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray championship = file.readAll();
    if (size < ShortSegment.size()) return {};
    QByteArray season = championship.repeated((size - ShortSegment.size()) / championship.size());
    QByteArray last = ShortSegment;
    last.insert(last.indexOf("Cup") + 3, QByteArray(size - season.size() - ShortSegment.size(), 'x'));
    return season + last;
}

}  // namespace duv
