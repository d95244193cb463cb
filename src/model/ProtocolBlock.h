#pragma once
// Reading one segment block of a protocol file: the segment line and a block
// per skater. Used by the protocol readers, which either read a block into a
// record (from a device positioned at the start of the segment line) or only
// check it (in the file's bytes). The two go through one walk of the block's
// lines and fields, so a block is checked exactly as it is read: the same
// blocks pass, and a damaged one fails at the same place with the same rest
// of its line.

#include <QString>

#include "model/Records.h"

namespace duv {

// A failed read: the unread rest of the line being read.
struct ProtocolParseError {
    QString rest;
};

// The "style" value under which blocks are read in the older layout: bases
// in tenths, points and marks in hundredths, deductions on one line.
constexpr Single OlderProtocolStyle = 2003;

struct SegmentBlockContext {
    Single style = 0;         // the "style" value in force (2003: the older layout)
    QString eventSegment;     // what EventSegment becomes (the readers differ)
    bool endOnNoSkaters = false;  // a segment of 0 skaters ends the read at its count
};

class ProtocolScanner;

// Fills the segment fields of seg (which the caller has cleared and given its
// competition name and date) from the block whose segment line is the
// scanner's next line, and leaves the scanner on the block's last line.
// Returns the number of component rows per skater. Throws ProtocolParseError
// on a damaged block: a missing line, a number that does not fit, more
// skaters, judges or elements than the tables hold.
Integer ReadSegmentBlock(ProtocolScanner& scanner, const SegmentBlockContext& context, SegmentRecordType& seg);

// Checks the block whose segment line is the scanner's next line as
// ReadSegmentBlock reads it under a competition of that name, keeping
// nothing: throws the ProtocolParseError that ReadSegmentBlock throws. The
// scanner is left on the block's last line.
void CheckSegmentBlock(ProtocolScanner& scanner, const SegmentBlockContext& context, const QString& competition);

}  // namespace duv
