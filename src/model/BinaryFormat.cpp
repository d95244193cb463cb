/*
 * BinaryWriter appends little-endian fields to a byte array owned by the caller. BinaryReader
 * consumes fields from its own copy through take(), which checks bounds and advances pos_. Every
 * read method goes through take(), so a short file stops at the first missing field. fail() keeps
 * only the first error, so later reads report the original cause. readVariant also checks the type
 * code and the calendar range before it assigns.
 */
#include "model/BinaryFormat.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include <QtEndian>

#include "model/Ansi.h"
#include "model/Dates.h"

namespace duv {

namespace {

template <typename U>
void AppendLittleEndian(QByteArray& out, U value) {
    char bytes[sizeof(U)];
    // qToLittleEndian gives little-endian bytes whatever the host order, so files are the same on
    // every platform.
    qToLittleEndian(value, bytes);
    out.append(bytes, static_cast<qsizetype>(sizeof(U)));
}

}  // namespace

void BinaryWriter::writeInteger(Integer v) {
    // The cast to 16 unsigned bits fixes the field at two bytes; readInteger casts back.
    AppendLittleEndian(out_, static_cast<std::uint16_t>(v));
}

void BinaryWriter::writeLong(Long v) { AppendLittleEndian(out_, static_cast<std::uint32_t>(v)); }

// bit_cast keeps the exact IEEE bits rather than converting the number, and readSingle reverses
// it.
void BinaryWriter::writeSingle(Single v) { AppendLittleEndian(out_, std::bit_cast<std::uint32_t>(v)); }

void BinaryWriter::writeDouble(Double v) { AppendLittleEndian(out_, std::bit_cast<std::uint64_t>(v)); }

void BinaryWriter::writeString(const QString& v) {
    QByteArray text = ToAnsi(v);
    // ToAnsi gives one byte per character, so this cuts characters. For example, a
    // 70,000-character text keeps its first 65,535.
    if (text.size() > MaxRecordStringBytes) text.truncate(MaxRecordStringBytes);
    AppendLittleEndian(out_, static_cast<std::uint16_t>(text.size()));
    out_.append(text);
}

void BinaryWriter::writeVariant(const Variant& v) {
    switch (v.type) {
    case Variant::DoubleValue:
    case Variant::DateValue:
        AppendLittleEndian(out_, static_cast<std::uint16_t>(v.type));
        writeDouble(v.value);
        return;
    case Variant::Empty:
        break;
    }
    // Empty, and any type the switch lets fall out, is written as the bare code 0 with no value
    // bytes.
    AppendLittleEndian(out_, static_cast<std::uint16_t>(Variant::Empty));
}

const char* BinaryReader::take(qsizetype n) {
    // A failed reader hands out nothing, so later reads fail without moving pos_.
    if (!ok()) return nullptr;
    // A request longer than what is left fails without moving pos_. For example, 2 bytes needed
    // with 1 left fails at the current byte.
    if (n > remaining()) {
        fail(FileError::PastEnd,
             QStringLiteral("input past end of file at byte %1 (%2 bytes needed, %3 left)")
                 .arg(pos_)
                 .arg(n)
                 .arg(remaining()));
        return nullptr;
    }
    const char* p = data_.constData() + pos_;
    pos_ += n;
    return p;
}

void BinaryReader::fail(int errorNumber, const QString& text) {
    // A later failure is ignored, so errorText_ names the first cause.
    if (!ok()) return;
    errorNumber_ = errorNumber;
    errorText_ = text;
}

bool BinaryReader::readInteger(Integer& v) {
    const char* p = take(2);
    if (!p) return false;
    v = static_cast<Integer>(qFromLittleEndian<std::uint16_t>(p));
    return true;
}

bool BinaryReader::readLong(Long& v) {
    const char* p = take(4);
    if (!p) return false;
    v = static_cast<Long>(qFromLittleEndian<std::uint32_t>(p));
    return true;
}

bool BinaryReader::readSingle(Single& v) {
    const char* p = take(4);
    if (!p) return false;
    v = std::bit_cast<Single>(qFromLittleEndian<std::uint32_t>(p));
    return true;
}

bool BinaryReader::readDouble(Double& v) {
    const char* p = take(8);
    if (!p) return false;
    v = std::bit_cast<Double>(qFromLittleEndian<std::uint64_t>(p));
    return true;
}

bool BinaryReader::readString(QString& v) {
    const char* p = take(2);
    if (!p) return false;
    // The count is unsigned, 0 to 65,535; a count of 0 takes no text bytes and gives an empty
    // string.
    const qsizetype count = qFromLittleEndian<std::uint16_t>(p);
    const char* text = take(count);
    if (!text) return false;
    v = FromAnsi(text, count);
    return true;
}

bool BinaryReader::readVariant(Variant& v) {
    // Saved before the code is read, so the error messages name where the cell starts.
    const qsizetype at = pos_;
    const char* p = take(2);
    if (!p) return false;
    const std::uint16_t code = qFromLittleEndian<std::uint16_t>(p);
    if (code == Variant::Empty) {
        v = Variant::empty();
        return true;
    }
    if (code != Variant::DoubleValue && code != Variant::DateValue) {
        fail(FileError::BadVariantType,
             QStringLiteral("unknown variant type code %1 at byte %2").arg(code).arg(at));
        return false;
    }
    Double value = 0;
    // When the 8 bytes are missing, readDouble fails with its own PastEnd error.
    if (!readDouble(value)) return false;
    // IsCalendarDate uses ordered comparisons, so NaN fails it too and is reported as Overflow.
    if (!IsCalendarDate(value)) {
        fail(FileError::Overflow,
             QStringLiteral("date cell at byte %1 outside the calendar (%2)").arg(at).arg(value));
        return false;
    }
    // v is assigned only after every check, so a failed read leaves it untouched.
    v = Variant{static_cast<Variant::Type>(code), value};
    return true;
}

}  // namespace duv
