#pragma once
// Content records and the content tables in the binary layout. A content
// record with empty strings takes 50 bytes (42 when its entry time is empty).
// The tables are written as bare cells in memory order, first index fastest:
// content record k is skater k mod 40, slot k div 40; table value k is skater
// k mod 40, item k div 40.

#include "model/BinaryFormat.h"
#include "model/Records.h"

namespace duv {

void WriteContentRecord(BinaryWriter& out, const ContentRecord& record);
// Replaces the record only when it was read whole and valid.
bool ReadContentRecord(BinaryReader& in, ContentRecord& record);

// The 1,040 records of one program-content-shaped block.
void WriteContentBlock(BinaryWriter& out, const ProgramContentTable& table);
// The 1,640 Integers of the integer table.
void WriteIntegerBlock(BinaryWriter& out, const IntegerTableType& table);
// The 1,640 Singles of the deduction table.
void WriteDeductionBlock(BinaryWriter& out, const DeductionTable& table);

// The block readers fill the table cell by cell: on failure the table holds
// the cells read so far, so read into a temporary and commit it only after
// the whole file was read.
bool ReadContentBlock(BinaryReader& in, ProgramContentTable& table);
bool ReadIntegerBlock(BinaryReader& in, IntegerTableType& table);
bool ReadDeductionBlock(BinaryReader& in, DeductionTable& table);

}  // namespace duv
