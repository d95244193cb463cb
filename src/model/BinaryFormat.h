#pragma once
// The byte layout of every binary file of the system: little-endian integers
// and IEEE floats, a string inside a record as an unsigned 16-bit byte count
// and its Windows-1252 bytes, a variant cell as a 16-bit type code followed by
// its value (codes 5 and 7 with an 8-byte double, code 0 with nothing), arrays
// as bare elements, no padding anywhere.

#include <utility>

#include <QByteArray>
#include <QString>

#include "model/Types.h"

namespace duv {

// Error numbers of the binary file routines, the number shown after texts such
// as "Content not loaded " or "Setup not loaded ". They keep the numbers of
// the classic BASIC file errors so that a station operator's report means the
// same thing on every version.
namespace FileError {
constexpr int None = 0;
constexpr int Overflow = 6;         // "Overflow": a date cell outside the calendar (or not a number)
constexpr int CountOutOfRange = 9;  // "Subscript out of range": a count read is outside its table
constexpr int BadVariantType = 13;  // "Type mismatch": a variant cell with an unknown type code
constexpr int NotFound = 53;        // "File not found"
constexpr int PastEnd = 62;         // "Input past end of file": the file ends inside a block
constexpr int AccessError = 75;     // "Path/File access error": cannot be opened, read or written
constexpr int PathNotFound = 76;    // "Path not found": the folder of a file to write is missing
constexpr int TooLong = 59;         // "Bad record length": the file is longer than its blocks can be
}  // namespace FileError

// The longest string a record can hold: its count is an unsigned 16-bit number.
constexpr qsizetype MaxRecordStringBytes = 65535;

// Appends values to a byte array in the file layout.
class BinaryWriter {
public:
    explicit BinaryWriter(QByteArray& out) : out_(out) {}

    void writeInteger(Integer v);
    void writeLong(Long v);
    void writeSingle(Single v);
    void writeDouble(Double v);
    // The unsigned 16-bit byte count, then the Windows-1252 bytes; a text
    // longer than 65,535 bytes is cut to its first 65,535 bytes.
    void writeString(const QString& v);
    // The type code; then, for a Double (5) or a Date (7), the 8-byte value.
    void writeVariant(const Variant& v);

    QByteArray& bytes() { return out_; }

private:
    QByteArray& out_;
};

// Reads values in the file layout from a byte array, from its first byte on.
// A read never goes past the end of the data: a value that is not there whole
// fails the read. After the first failure every further read fails too and
// the reader keeps the error of that first failure. A failed read leaves its
// output untouched.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray data) : data_(std::move(data)) {}

    bool readInteger(Integer& v);
    bool readLong(Long& v);
    bool readSingle(Single& v);
    bool readDouble(Double& v);
    bool readString(QString& v);
    // Type codes 0, 5 and 7; any other code fails with FileError::BadVariantType.
    // Every variant cell of the system's files is a date cell (a save date, a
    // time of day, an entry time; a cleared entry time holds the Double 0.0),
    // so a value outside the calendar (IsCalendarDate), NaN or an infinity
    // fails with FileError::Overflow.
    bool readVariant(Variant& v);

    // Marks the read as failed because a value read is not valid where it
    // stands (a count outside its table, say). The first failure is kept.
    void fail(int errorNumber, const QString& text);

    bool ok() const { return errorNumber_ == FileError::None; }
    int errorNumber() const { return errorNumber_; }
    const QString& errorText() const { return errorText_; }
    qsizetype position() const { return pos_; }
    qsizetype remaining() const { return data_.size() - pos_; }

private:
    // The next n bytes, or nullptr (and a failure) when they are not all there.
    const char* take(qsizetype n);

    QByteArray data_;
    qsizetype pos_ = 0;
    int errorNumber_ = FileError::None;
    QString errorText_;
};

}  // namespace duv
