#pragma once
// Building the segment record from station content: the accountant merges the
// first judge's program content file, each further judge's and the caller's,
// then saves the protocol (model/ProtocolCompute.h, model/ProtocolWriter.h).
//
// The merge works on the state's SegmentRecord. Each judge's content is
// copied whole into that judge's block of JudgeMarksTable, and each merged
// element remembers, per judge, the content slot that judge's element came
// from (ElementSourceSlot). Judges' rows can differ (a clear message one judge
// missed), so the panel GoE mean reads every judge's value from that judge's
// own slot.

#include <array>

#include <QString>
#include <QStringList>

#include "model/SharedState.h"

namespace duv {

// The text shown when a fifteenth judge is merged.
inline const QString TooManyJudgesText = QStringLiteral("TOO MANY JUDGES!");

// What a merge button shows, in order; merged is false when nothing changed.
// differences: where the file just merged and the record differ, one box
// (first line the file, then one line per skater; empty when they agree).
struct MergeResult {
    bool merged = false;
    QStringList messages;
    QStringList differences;
};

// The slots of a skater's elements in ProgramContent, as the merge takes
// them: the non-empty slots of 0..19 in order, at most 16. Element k is
// slot[k].
struct ElementSlots {
    std::array<int, MaxSkaterElements> slot{};
    int count = 0;
};
ElementSlots ContentElementSlots(const SharedState& s, int i);
// The same walk over judge block j of JudgeMarksTable: the elements that
// judge's merge gave the record, element k from slot[k].
ElementSlots JudgeBlockElementSlots(const SharedState& s, int i, int judgeBlock);

// Empties the record: header counts 0, competition and segment empty, every
// skater entry 0..40 cleared (element groups "0", judge places -1).
// CompetitionDate, EventLevel and DanceName keep their values.
void ClearSegment(SegmentRecordType& segment);
// The same on the state's record, and ResetElementSources.
void ClearSegment(SharedState& s);

// Every element's source slot becomes its own index again, for every judge,
// and no judge column has a merged file any more (MergedJudgeFile).
void ResetElementSources(SharedState& s);

// Merges ProgramContent as the next judge column. The first judge (NumJudges
// 0) also fills the header, the dance name and the skater names from
// EventSetup. Elements are the non-empty slots 0..19 in slot order, at most
// 16. A fifteenth judge is refused: nothing changes, "TOO MANY JUDGES!".
MergeResult AddJudgeContent(SharedState& s);

// Merges the caller's content: competition, level, segment, skater count,
// names, partners, clubs and dance name from the caller's EventSetup, each
// skater's deductions and each element's second-half, sequence and invalid
// flags. Before any judge was merged nothing is merged.
MergeResult AddCallerContent(SharedState& s);

// SkaterNameCount, SkaterNames and SkaterClubs from the EventSetup just loaded.
void CopySkaterNames(SharedState& s);

// The start form's buttons: each reads the program content file at path and,
// only when the whole file was read, copies the names and merges it. A failed
// read shows "Content not loaded " and its error number and changes nothing
// (for "First Judge" the record is cleared only after a successful read).
// A judge's file merged is remembered as that judge column's
// MergedJudgeFile, by which the differences of later merges name the judge.
// "Add Judge" and "Add Caller" hand back in differences where the file and
// the record it was merged into differ (model/MergeDifferences.h); "First
// Judge" starts an empty record, which nothing differs from.
MergeResult FirstJudgeFromFile(SharedState& s, const QString& path);
MergeResult AddJudgeFromFile(SharedState& s, const QString& path);
MergeResult AddCallerFromFile(SharedState& s, const QString& path);

}  // namespace duv
