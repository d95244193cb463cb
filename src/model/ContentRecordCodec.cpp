/*
 * Writes and reads content records field by field in one fixed order, and writes and reads the
 * three tables as bare runs of cells. Each reader returns false at the first short or invalid
 * field. The record reader commits only whole records, while the block readers stop partway
 * through their table.
 */
#include "model/ContentRecordCodec.h"

#include <utility>

namespace duv {

// This field order is the file layout and must match ReadContentRecord. For example, two empty
// strings (4 bytes), seven Singles (28), four Integers (8) and a date variant (10) make 50 bytes.
void WriteContentRecord(BinaryWriter& out, const ContentRecord& r) {
    out.writeString(r.Kind);
    out.writeString(r.Code);
    out.writeSingle(r.Base);
    out.writeSingle(r.Grade);
    out.writeSingle(r.GoePoints);
    out.writeSingle(r.GoeMax);
    out.writeSingle(r.GoeMin);
    out.writeInteger(r.SecondHalf);
    out.writeInteger(r.Combination);
    out.writeInteger(r.Sequence);
    out.writeInteger(r.Invalid);
    out.writeSingle(r.Deduction);
    out.writeSingle(r.Points);
    out.writeVariant(r.EntryTime);
}

bool ReadContentRecord(BinaryReader& in, ContentRecord& record) {
    ContentRecord r;
    // The && chain stops at the first failed read, whose error the reader keeps. r is a temporary,
    // so record changes only on success.
    const bool ok = in.readString(r.Kind) && in.readString(r.Code) && in.readSingle(r.Base) &&
                    in.readSingle(r.Grade) && in.readSingle(r.GoePoints) &&
                    in.readSingle(r.GoeMax) && in.readSingle(r.GoeMin) &&
                    in.readInteger(r.SecondHalf) && in.readInteger(r.Combination) &&
                    in.readInteger(r.Sequence) && in.readInteger(r.Invalid) &&
                    in.readSingle(r.Deduction) && in.readSingle(r.Points) &&
                    in.readVariant(r.EntryTime);
    if (ok) record = std::move(r);
    return ok;
}

void WriteContentBlock(BinaryWriter& out, const ProgramContentTable& table) {
    // Range-for visits the cells in memory order, which is the file order; the block readers walk
    // the same order.
    for (const ContentRecord& r : table) WriteContentRecord(out, r);
}

void WriteIntegerBlock(BinaryWriter& out, const IntegerTableType& table) {
    for (Integer v : table) out.writeInteger(v);
}

void WriteDeductionBlock(BinaryWriter& out, const DeductionTable& table) {
    for (Single v : table) out.writeSingle(v);
}

bool ReadContentBlock(BinaryReader& in, ProgramContentTable& table) {
    for (ContentRecord& r : table) {
        // On failure, the cells before this one hold new records, and this cell and those after it
        // keep their old contents.
        if (!ReadContentRecord(in, r)) return false;
    }
    return true;
}

bool ReadIntegerBlock(BinaryReader& in, IntegerTableType& table) {
    for (Integer& v : table) {
        if (!in.readInteger(v)) return false;
    }
    return true;
}

bool ReadDeductionBlock(BinaryReader& in, DeductionTable& table) {
    for (Single& v : table) {
        if (!in.readSingle(v)) return false;
    }
    return true;
}

}  // namespace duv
