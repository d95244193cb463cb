/*
 * Writes and reads the segment marks file. EncodeSegmentMarks lays out the event setup, every
 * judge's content records in the table's memory order, the integer block and the deduction block.
 * SaveSegmentMarksFile passes those bytes to SaveContentBytes under the segment marks size limit.
 * ReadSegmentMarksFile reads the bytes, then decodes the same four parts in the same order into a
 * heap-allocated SegmentBlocks. It tracks which block is being read, so a failure names that
 * block, and it replaces the state only after every block has been read.
 */
#include "model/SegmentMarksFile.h"

#include <memory>
#include <utility>

#include "model/ContentRecordCodec.h"
#include "model/EventSetupCodec.h"

namespace duv {

namespace {

// One judge's slice of JudgeMarksTable has the length of one content block, so each judge's slice
// can be read with the program content file's block reader.
constexpr int RecordsPerJudge = ProgramContentTable::Count;  // 1,040

struct SegmentBlocks {
    EventSetupRecord setup;
    JudgeMarksTableType marks;
    IntegerTableType integers;
    DeductionTable deductions;
};

// Reads the fourteen judges' blocks one by one, each through a block of the
// program content file's shape; judge is left at the judge whose block failed.
bool ReadJudgeBlocks(BinaryReader& in, JudgeMarksTableType& marks, int& judge) {
    // A single heap block is reused for all fourteen judges; each ReadContentBlock overwrites it
    // before its records are copied out.
    auto block = std::make_unique<ProgramContentTable>();
    for (judge = 0; judge < MaxJudges; ++judge) {
        if (!ReadContentBlock(in, *block)) return false;
        // Judge j's record k lands at flat index k + 1040·j; for example, judge 2, record 5 lands
        // at 2085.
        for (int k = 0; k < RecordsPerJudge; ++k) marks.flat(k + RecordsPerJudge * judge) = block->flat(k);
    }
    return true;
}

}  // namespace

QByteArray EncodeSegmentMarks(const SharedState& s) {
    QByteArray bytes;
    BinaryWriter out(bytes);
    WriteEventSetup(out, s.EventSetup);
    // The table's memory order is the file order: judge 0's 1,040 records
    // first (skater fastest, then slot), then judge 1's, ... judge 13's.
    for (const ContentRecord& r : s.JudgeMarksTable) WriteContentRecord(out, r);
    WriteIntegerBlock(out, s.IntegerTable);
    WriteDeductionBlock(out, s.MiscDeductions);
    return bytes;
}

ContentSaveResult SaveSegmentMarksFile(SharedState& s, const QString& path) {
    return SaveContentBytes(s, path, EncodeSegmentMarks(s), SegmentMarksFileLimit);
}

ContentReadResult ReadSegmentMarksFile(const QString& path, SharedState& s) {
    QByteArray bytes;
    const ContentReadResult fileRead = ReadContentFileBytes(path, SegmentMarksFileLimit, bytes);
    if (!fileRead.ok) return fileRead;

    // The blocks go to a heap temporary, so a failure at any point leaves the state's tables
    // untouched.
    auto read = std::make_unique<SegmentBlocks>();
    BinaryReader in(std::move(bytes));
    QString block = QStringLiteral("event setup");
    bool ok = ReadEventSetup(in, read->setup);
    if (ok) {
        int judge = 0;
        ok = ReadJudgeBlocks(in, read->marks, judge);
        // judge is zero-based, so the message names judges 1 to 14.
        if (!ok) block = QStringLiteral("marks of judge %1").arg(judge + 1);
    }
    if (ok) {
        block = QStringLiteral("integer table");
        ok = ReadIntegerBlock(in, read->integers);
    }
    if (ok) {
        block = QStringLiteral("deductions");
        ok = ReadDeductionBlock(in, read->deductions);
    }
    if (!ok) {
        // The message reads as path, the block name and the reader's own error text. The error
        // number comes from the reader.
        return {false, in.errorNumber(), QStringLiteral("%1, %2 block: %3").arg(path, block, in.errorText())};
    }

    s.EventSetup = std::move(read->setup);
    s.JudgeMarksTable = std::move(read->marks);
    s.IntegerTable = read->integers;
    s.MiscDeductions = read->deductions;
    return {};
}

QString SegmentReadFailureText(const ContentReadResult& r) {
    return QStringLiteral("Segment Content not loaded ") + QString::number(r.errorNumber);
}

QString SegmentReadFailureReason(const ContentReadResult& r) { return r.errorText; }

}  // namespace duv
