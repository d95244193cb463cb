#pragma once
// The event setup record in the binary layout: the whole event setup file
// ("*.evt") and the first block of every program content file and segment
// marks file. With every string empty the record takes 598 bytes when both
// date cells are empty and 614 bytes when both hold a value.

#include <QByteArray>
#include <QString>

#include "model/BinaryFormat.h"
#include "model/Records.h"

namespace duv {

// Writes the record's fields in their declaration order.
void WriteEventSetup(BinaryWriter& out, const EventSetupRecord& setup);

// Reads one record. The counts are checked: NumJudges 0..14 and NumSkaters
// 0..40; a count outside fails the read (FileError::CountOutOfRange). The
// record is replaced only when the whole record was read and valid; on
// failure it is unchanged and the reader holds the error.
bool ReadEventSetup(BinaryReader& in, EventSetupRecord& setup);

// The record as the bytes of an event setup file.
QByteArray EncodeEventSetup(const EventSetupRecord& setup);

// Reads one record from the start of the bytes; bytes after the record are
// ignored. On success the record is replaced; on failure it is unchanged and
// the error text and number (FileError) are handed back when asked for.
bool DecodeEventSetup(const QByteArray& bytes, EventSetupRecord& setup, QString* error = nullptr,
                      int* errorNumber = nullptr);

}  // namespace duv
