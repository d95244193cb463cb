/*
 * Indexes protocol bytes held in memory by pointing the reader's scanner at the index and then
 * reading every line.
 */
#include "ProtocolLines.h"

#include "model/ProtocolScanner.h"

namespace duv {

ProtocolIndex IndexProtocolBytes(QByteArrayView bytes) {
    ProtocolIndex entries;
    ProtocolScanner lines(bytes);
    lines.indexInto(entries);
    while (lines.nextLine()) {
    }
    return entries;
}

}  // namespace duv
