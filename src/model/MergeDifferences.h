#pragma once
// Where a station's content file and the segment record it is merged into
// differ. The merge keeps its order rule (model/SegmentMerge.h): a judge's
// element list and component factors replace the record's, a judge without
// a skater's marks counts 0 for that skater, and the caller's flags go to the
// record's elements by position. These checks say, skater by skater, where
// that rule decided something, so that the start form can tell the
// accountant once. Where a judge's list replaces the record's, the grades of
// the judges merged before stay by position: the box names each judge whose
// grades now stand against elements it did not grade, element by element,
// and likewise the caller's flags.
//
// Both checks read ProgramContent (the file just loaded) and the record as it
// stands before the merge; the earlier judges' files are their blocks of
// JudgeMarksTable.

#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/SharedState.h"

namespace duv {

struct MergeDifference {
    enum class Marks {
        Agree,                 // both have marks, or neither
        NoneFromFile,          // this judge's file has no marks; an earlier judge's has
        NoneBefore,            // no earlier judge's file has marks; this one has
        NoComponentsFromFile,  // elements but no component marks here; an earlier judge has component marks
        NoComponentsBefore,    // component marks here; no earlier judge has any, but elements
    };
    bool caller = false;        // "Add Caller": the record keeps its list
    int skater = 0;             // 0..39
    QString name;               // the skater's name as the record has it after the merge
    Marks marks = Marks::Agree;
    QStringList fileElements;   // the file's element codes, in element order
    QStringList recordElements; // the record's element codes before the merge
    // The component factors a judge's merge gives the record, and those it
    // held; told only when they change what earlier marks are weighted by.
    std::array<Single, ComponentCount> fileFactors{};
    std::array<Single, ComponentCount> recordFactors{};
    bool factorsChange = false;
    // A judge's merge: the element codes of each judge merged before (judge
    // block j of JudgeMarksTable), whose grades stay by position, and the
    // file each of them was merged from (MergedJudgeFile; empty: not known).
    std::vector<QStringList> earlierElements;
    std::vector<QString> earlierFiles;
};

// A skater's marks in a judge's content: an element (a grade belongs to one)
// or a component mark; in ProgramContent or in judge block j of
// JudgeMarksTable.
bool HasElements(const SharedState& s, int skater);
bool HasComponentMarks(const SharedState& s, int skater);
bool HasElements(const SharedState& s, int skater, int judgeBlock);
bool HasComponentMarks(const SharedState& s, int skater, int judgeBlock);

// Before "Add Judge" merges ProgramContent as the next judge column, every
// skater row where the file and the record differ: no marks or no component
// marks on one side, another element list, other component factors. Nothing
// for the first judge (the record is empty) or a judge that will be refused.
std::vector<MergeDifference> JudgeFileDifferences(const SharedState& s);

// Before "Add Caller" merges ProgramContent, each skater of the caller's
// event whose element list differs from the record's. Nothing before any
// judge was merged (the caller's merge then merges nothing).
std::vector<MergeDifference> CallerFileDifferences(const SharedState& s);

// The box text, one line each: the file's path first, then one line per
// skater, followed, where the record's list is not the one marks were given
// for, by a line per group of judges merged before whose grades now stand
// against other elements (for the caller: its flags). A judge is named by
// its column and the file its marks came from, such as
//   "Skater 1, Anna Berg: the grades of Judges 1 (C:\panel\j1.duv) and
//    2 (C:\panel\j3.duv) now stand against: 3T (graded for 2A), 3Lz
//    (graded for 3T); their grades for 3Lz no longer count".
// Empty when there is no difference.
QStringList MergeDifferenceLines(const QString& path, const std::vector<MergeDifference>& differences);

}  // namespace duv
