/*
 * Serializes an EventSetupRecord through BinaryWriter and BinaryReader as a fixed sequence of
 * fields, with no tags or lengths of its own. WriteEventSetup and ReadFields must therefore list
 * the same fields in the same order. Reading fills a fresh record, and the caller's record is
 * replaced only when every field has been read. The judge and skater counts are range-checked as
 * they are read. EncodeEventSetup and DecodeEventSetup wrap this over a byte array and pass out
 * the reader's error text and number.
 */
#include "model/EventSetupCodec.h"

#include <memory>

namespace duv {

namespace {

template <std::size_t N>
void WriteStrings(BinaryWriter& out, const std::array<QString, N>& values) {
    for (const QString& v : values) out.writeString(v);
}

template <std::size_t N>
bool ReadStrings(BinaryReader& in, std::array<QString, N>& values) {
    for (QString& v : values) {
        if (!in.readString(v)) return false;
    }
    return true;
}

template <std::size_t N>
void WriteIntegers(BinaryWriter& out, const std::array<Integer, N>& values) {
    for (Integer v : values) out.writeInteger(v);
}

template <std::size_t N>
bool ReadIntegers(BinaryReader& in, std::array<Integer, N>& values) {
    for (Integer& v : values) {
        if (!in.readInteger(v)) return false;
    }
    return true;
}

// A count outside 0..max makes the reader fail with CountOutOfRange and a message such as "number
// of judges 40 outside 0..12".
bool ReadCount(BinaryReader& in, Integer& count, int max, const char* what) {
    if (!in.readInteger(count)) return false;
    if (count < 0 || count > max) {
        in.fail(FileError::CountOutOfRange,
                QStringLiteral("%1 %2 outside 0..%3").arg(QLatin1String(what)).arg(count).arg(max));
        return false;
    }
    return true;
}

// The twelve officials' strings in their order in the record.
template <typename Record>
auto Officials(Record& r) {
    // Reader and writer share this one list, so the twelve officials' order cannot drift between
    // them; it works for both const and mutable records.
    return std::array{&r.RefereeName,        &r.RefereeCity,        &r.AsstRefereeName,
                      &r.AsstRefereeCity,    &r.AccountantName,     &r.AccountantCity,
                      &r.AsstAccountantName, &r.AsstAccountantCity, &r.TechSpecName,
                      &r.TechSpecCity,       &r.AsstTechSpecName,   &r.AsstTechSpecCity};
}

bool ReadFields(BinaryReader& in, EventSetupRecord& r) {
    if (!in.readString(r.Competition) || !in.readString(r.EventLevel) ||
        !in.readString(r.EventSegment) || !in.readString(r.DanceName))
        return false;
    // The counts are only checked, not used as lengths: the name and club arrays below are always
    // read in full.
    if (!ReadCount(in, r.NumJudges, MaxJudges, "number of judges")) return false;
    if (!ReadCount(in, r.NumSkaters, MaxSkaters, "number of skaters")) return false;
    for (QString* official : Officials(r)) {
        if (!in.readString(*official)) return false;
    }
    if (!ReadStrings(in, r.JudgeName) || !ReadStrings(in, r.JudgeCity) ||
        !ReadStrings(in, r.SkaterName) || !ReadStrings(in, r.SkaterClub) ||
        !ReadStrings(in, r.PartnerName) || !ReadStrings(in, r.PartnerClub))
        return false;
    if (!ReadIntegers(in, r.WarmupGroup) || !ReadIntegers(in, r.StartOrder)) return false;
    if (!in.readInteger(r.MaxElements)) return false;
    for (Single& w : r.ComponentWeight) {
        if (!in.readSingle(w)) return false;
    }
    // The save date and time are stored as variants and read last.
    return in.readVariant(r.SaveDate) && in.readVariant(r.SaveTime);
}

}  // namespace

void WriteEventSetup(BinaryWriter& out, const EventSetupRecord& r) {
    out.writeString(r.Competition);
    out.writeString(r.EventLevel);
    out.writeString(r.EventSegment);
    out.writeString(r.DanceName);
    out.writeInteger(r.NumJudges);
    out.writeInteger(r.NumSkaters);
    for (const QString* official : Officials(r)) out.writeString(*official);
    WriteStrings(out, r.JudgeName);
    WriteStrings(out, r.JudgeCity);
    WriteStrings(out, r.SkaterName);
    WriteStrings(out, r.SkaterClub);
    WriteStrings(out, r.PartnerName);
    WriteStrings(out, r.PartnerClub);
    WriteIntegers(out, r.WarmupGroup);
    WriteIntegers(out, r.StartOrder);
    out.writeInteger(r.MaxElements);
    for (Single w : r.ComponentWeight) out.writeSingle(w);
    out.writeVariant(r.SaveDate);
    out.writeVariant(r.SaveTime);
}

bool ReadEventSetup(BinaryReader& in, EventSetupRecord& setup) {
    // The record is read into a separate heap object, so a failure anywhere leaves the caller's
    // setup exactly as it was.
    auto read = std::make_unique<EventSetupRecord>();
    if (!ReadFields(in, *read)) return false;
    setup = std::move(*read);
    return true;
}

QByteArray EncodeEventSetup(const EventSetupRecord& setup) {
    QByteArray bytes;
    BinaryWriter out(bytes);
    WriteEventSetup(out, setup);
    return bytes;
}

bool DecodeEventSetup(const QByteArray& bytes, EventSetupRecord& setup, QString* error,
                      int* errorNumber) {
    BinaryReader in(bytes);
    const bool ok = ReadEventSetup(in, setup);
    // Error text and number are handed out whether or not the read succeeded; either pointer may
    // be null to skip it.
    if (error) *error = in.errorText();
    if (errorNumber) *errorNumber = in.errorNumber();
    return ok;
}

}  // namespace duv
