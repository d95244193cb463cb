#pragma once
// The protocol reader as it read files before it read them in one pass:
// line by line from a device, every line decoded and split into texts, the
// index made by a pass of its own, the whole file read block by block and
// the first segment read again. Kept as the reference the one-pass reader is
// compared with: on every file both must accept the same, fail at the same
// line with the same text, and load the same record.

#include <memory>

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "model/ProtocolBlock.h"
#include "model/ProtocolIndex.h"
#include "model/Records.h"

namespace duv::reference {

// One segment block from the device's position, as ReadSegmentBlock reads it.
Integer ReadSegmentBlock(QIODevice& device, const SegmentBlockContext& context, SegmentRecordType& seg);

// The index lines of a file's bytes.
ProtocolIndex IndexLines(const QByteArray& bytes);

// What opening a file ends with.
struct OpenResult {
    bool ok = false;
    QString rest;                // a failure's rest of line
    QStringList competitions;    // listed, also when a later line failed
    std::unique_ptr<SegmentRecordType> record;  // the record after a read, from `before`
    Single style = 0;
    Integer componentRows = -1;  // -1: no segment loaded
};
OpenResult Open(const QByteArray& bytes, const SegmentRecordType& before);

// Loading the segment `code` of the competition listed at `competition`
// after Open() of the same bytes, from the style in force `style`.
OpenResult LoadSegment(const QByteArray& bytes, int competition, const QString& code, Single style,
                       const SegmentRecordType& before);

}  // namespace duv::reference
