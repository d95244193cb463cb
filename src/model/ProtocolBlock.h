#pragma once
// Reading one segment block of a protocol file: the segment line and a block
// per skater. Used by the protocol readers; the device is positioned at the
// start of the segment line.

#include <QIODevice>
#include <QString>

#include "model/Records.h"

namespace duv {

// A failed read: the unread rest of the line being read.
struct ProtocolParseError {
    QString rest;
};

struct SegmentBlockContext {
    Single style = 0;         // the "style" value in force (2003: the older layout)
    QString eventSegment;     // what EventSegment becomes (the readers differ)
    bool endOnNoSkaters = false;  // a segment of 0 skaters ends the read at its count
};

// Fills the segment fields of seg (which the caller has cleared and given its
// competition name and date). Returns the number of component rows per skater.
// Throws ProtocolParseError on a damaged block: a missing line, a number that
// does not fit, more skaters, judges or elements than the tables hold.
Integer ReadSegmentBlock(QIODevice& device, const SegmentBlockContext& context, SegmentRecordType& seg);

}  // namespace duv
