/*
 * Builds the segment record from program content loaded into the state. A judge merge fills a new
 * column: each skater's element grades and component marks. It also records which content slot
 * each element came from, and copies the whole content block into that judge's block of
 * JudgeMarksTable. A caller merge then overwrites the header and names and adds deductions and
 * element flags. The file entry points must read the file, copy the names and, for later merges,
 * list differences before merging, because differences compare the just-loaded content with the
 * record as it stood.
 */
#include "model/SegmentMerge.h"

#include <array>

#include "model/MergeDifferences.h"
#include "model/Numbers.h"
#include "model/ProgramContentFile.h"

namespace duv {

namespace {

// Only slots 0 to 19 are searched for element codes; higher slots are never taken as elements.
constexpr int MergedSlots = 20;  // content slots 0..19 may hold elements

// Resets one entry to the empty state that ClearSegment promises. Element groups become "0" and
// judge places become -1, which means no place.
void ClearSkaterEntry(SkaterRecord& sk) {
    sk.Name.clear();
    sk.Partner.clear();
    sk.Club.clear();
    sk.Place = 0;
    sk.Total = sk.ElementScore = sk.ComponentScore = sk.Deduction = sk.BaseTotal = 0;
    sk.Deductions.fill(0);
    sk.NumElements = 0;
    for (ElementRecord& e : sk.Elements) {
        e.Group = QStringLiteral("0");
        e.Code.clear();
        e.Base = e.GoePoints = e.Points = 0;
        e.Grade.fill(0);
        e.Sequence = e.SecondHalf = e.Invalid = FlagClear;
    }
    for (ComponentRecord& c : sk.Components) {
        c.Factor = 0;
        c.Mark.fill(0);
        c.PanelMark = 0;
    }
    sk.JudgeTotal.fill(0);
    sk.JudgePlace.fill(-1);
}

// The "DCD" segment has 4 components. Any other code, even an empty one, has 5.
Integer ComponentsFor(const QString& segmentCode) {
    return segmentCode == QLatin1String("DCD") ? 4 : 5;
}

// Keeps the count within 0..MaxSkaters: -3 gives 0, and any count above MaxSkaters gives
// MaxSkaters, so the skater loops stay inside their arrays.
Integer ClampedSkaterCount(Integer count) {
    if (count < 0) return 0;
    return count > MaxSkaters ? static_cast<Integer>(MaxSkaters) : count;
}

// Header, dance name and skater names of the record from EventSetup.
void TakeEventHeader(SharedState& s) {
    SegmentRecordType& seg = s.SegmentRecord;
    const EventSetupRecord& ev = s.EventSetup;
    seg.Competition = ev.Competition;
    seg.EventLevel = ev.EventLevel;
    seg.EventSegment = ev.EventSegment;
    seg.DanceName = ev.DanceName;
    seg.NumSkaters = ClampedSkaterCount(ev.NumSkaters);
    seg.NumComponents = ComponentsFor(ev.EventSegment);
    for (int i = 0; i < seg.NumSkaters; ++i) {
        SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        sk.Name = ev.SkaterName[static_cast<std::size_t>(i)];
        sk.Partner = ev.PartnerName[static_cast<std::size_t>(i)];
        sk.Club = ev.SkaterClub[static_cast<std::size_t>(i)];
    }
}

// Stores the grade rounded to an integer, or 0 when RoundToInteger yields no value.
Integer GradeColumnValue(Single grade) { return RoundToInteger(grade).value_or(0); }

// One judge's elements and component marks for skater i, as column j.
void MergeJudgeSkater(SharedState& s, int i, int j) {
    SkaterRecord& sk = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)];
    auto& sources = s.ElementSourceSlot[static_cast<std::size_t>(i)];
    sk.Place = 0;
    sk.Total = sk.ElementScore = sk.ComponentScore = sk.Deduction = sk.BaseTotal = 0;
    const ElementSlots elementSlots = ContentElementSlots(s, i);
    // This judge's elements past its own count have no slot.
    for (auto& perJudge : sources) perJudge[static_cast<std::size_t>(j)] = -1;
    int k = 0;
    for (; k < elementSlots.count; ++k) {
        const int slot = elementSlots.slot[static_cast<std::size_t>(k)];
        const ContentRecord& r = s.ProgramContent(i, slot);
        ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
        e.Group.clear();
        e.Code = r.Code;
        e.Base = r.Base;
        e.GoePoints = 0;
        e.Grade[static_cast<std::size_t>(j)] = GradeColumnValue(r.Grade);
        e.Points = 0;
        e.SecondHalf = r.SecondHalf;
        e.Sequence = r.Sequence;
        sources[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = static_cast<Integer>(slot);
    }
    sk.NumElements = static_cast<Integer>(k);
    // A component slot's Points field carries the factor and its Base field carries this judge's
    // mark.
    for (int c = 0; c < ComponentCount; ++c) {
        const ContentRecord& r = s.ProgramContent(i, FirstComponentSlot + c);
        ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
        comp.Factor = r.Points;
        comp.Mark[static_cast<std::size_t>(j)] = r.Base;
        comp.PanelMark = 0;
    }
}

// The judge column just merged came from the file at path.
void RememberJudgeFile(SharedState& s, const MergeResult& result, const QString& path) {
    // This relies on AddJudgeContent having just raised NumJudges, so the last column is the
    // merged one. A refused merge records no file.
    const int j = s.SegmentRecord.NumJudges - 1;
    if (result.merged && j >= 0 && j < MaxJudges) s.MergedJudgeFile[static_cast<std::size_t>(j)] = path;
}

MergeResult LoadFailed(const ContentReadResult& read) {
    MergeResult result;
    result.messages << read.messages();
    return result;
}

}  // namespace

namespace {

template <typename Row>
ElementSlots ElementSlotsOf(Row row) {
    ElementSlots found;
    for (int slot = 0; slot < MergedSlots && found.count < MaxSkaterElements; ++slot)
        if (!row(slot).Code.isEmpty()) found.slot[static_cast<std::size_t>(found.count++)] = slot;
    return found;
}

}  // namespace

ElementSlots ContentElementSlots(const SharedState& s, int i) {
    return ElementSlotsOf([&s, i](int slot) -> const ContentRecord& { return s.ProgramContent(i, slot); });
}

ElementSlots JudgeBlockElementSlots(const SharedState& s, int i, int judgeBlock) {
    return ElementSlotsOf(
        [&s, i, judgeBlock](int slot) -> const ContentRecord& { return s.JudgeMarksTable(i, slot, judgeBlock); });
}

void ClearSegment(SegmentRecordType& segment) {
    segment.Competition.clear();
    segment.EventSegment.clear();
    segment.NumJudges = segment.NumSkaters = segment.MaxElements = segment.NumComponents = 0;
    segment.SetBiasChanged = FlagClear;
    for (SkaterRecord& sk : segment.Skaters) ClearSkaterEntry(sk);
}

void ClearSegment(SharedState& s) {
    ClearSegment(s.SegmentRecord);
    ResetElementSources(s);
}

// Every element k reads slot k for every judge, across all MaxSkaters + 1 skater rows.
void ResetElementSources(SharedState& s) {
    for (auto& sources : s.ElementSourceSlot)
        for (int k = 0; k < MaxSkaterElements; ++k) sources[static_cast<std::size_t>(k)].fill(static_cast<Integer>(k));
    s.MergedJudgeFile.fill(QString());
}

MergeResult AddJudgeContent(SharedState& s) {
    SegmentRecordType& seg = s.SegmentRecord;
    MergeResult result;
    // Checked before anything changes, so a refused judge leaves the record and the tables as they
    // were.
    if (seg.NumJudges >= MaxJudges) {
        result.messages << TooManyJudgesText;
        return result;
    }
    // The first judge takes the header, skater names and MaxElements from EventSetup. Later judges
    // only add a column.
    if (seg.NumJudges <= 0) {
        TakeEventHeader(s);
        seg.MaxElements = s.EventSetup.MaxElements;
        seg.NumJudges = 1;
    } else {
        ++seg.NumJudges;
    }
    const int j = seg.NumJudges - 1;
    // Every content row is merged, so that a caller's event with more skaters
    // than the first judge's finds the judges' marks of its skaters.
    for (int i = 0; i < MaxSkaters; ++i) MergeJudgeSkater(s, i, j);
    // Each judge's whole content is kept in that judge's own block, including rows that the
    // element walk skipped.
    for (int slot = 0; slot < SlotsPerSkater; ++slot)
        for (int i = 0; i < MaxSkaters; ++i) s.JudgeMarksTable(i, slot, j) = s.ProgramContent(i, slot);
    result.merged = true;
    return result;
}

MergeResult AddCallerContent(SharedState& s) {
    SegmentRecordType& seg = s.SegmentRecord;
    MergeResult result;
    if (seg.NumJudges <= 0) return result;
    TakeEventHeader(s);
    // A skater's Deductions[0] is the header slot's deduction, and entries 1 to 7 come from
    // MiscDeductions. Element k is the caller's own k-th coded slot, not a judge's source slot.
    for (int i = 0; i < seg.NumSkaters; ++i) {
        SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        sk.Deduction = s.ProgramContent(i, SkaterHeaderSlot).Deduction;
        sk.Deductions[0] = sk.Deduction;
        for (int d = 1; d <= 7; ++d) sk.Deductions[static_cast<std::size_t>(d)] = s.MiscDeductions(i, d);
        const ElementSlots elementSlots = ContentElementSlots(s, i);
        for (int k = 0; k < elementSlots.count; ++k) {
            const ContentRecord& r = s.ProgramContent(i, elementSlots.slot[static_cast<std::size_t>(k)]);
            ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
            e.SecondHalf = r.SecondHalf;
            e.Sequence = r.Sequence;
            e.Invalid = r.Invalid;
        }
    }
    result.merged = true;
    return result;
}

// Only the first count entries are written; entries past that keep earlier values.
void CopySkaterNames(SharedState& s) {
    const Integer count = ClampedSkaterCount(s.EventSetup.NumSkaters);
    s.SkaterNameCount = count;
    for (int i = 0; i < count; ++i) {
        s.SkaterNames[static_cast<std::size_t>(i)] = FixedText32(s.EventSetup.SkaterName[static_cast<std::size_t>(i)]);
        s.SkaterClubs[static_cast<std::size_t>(i)] = FixedText32(s.EventSetup.SkaterClub[static_cast<std::size_t>(i)]);
    }
}

// The file is read before clearing, so a failed read keeps the record. ClearSegment also resets
// sources and merged files, and it sets NumJudges to 0, so AddJudgeContent takes the header.
MergeResult FirstJudgeFromFile(SharedState& s, const QString& path) {
    const ContentReadResult read = ReadProgramContentFile(path, s);
    if (!read.ok) return LoadFailed(read);
    CopySkaterNames(s);
    ClearSegment(s);
    MergeResult result = AddJudgeContent(s);
    RememberJudgeFile(s, result, path);
    return result;
}

MergeResult AddJudgeFromFile(SharedState& s, const QString& path) {
    // Refusing before the read keeps a fifteenth judge's file from replacing ProgramContent and
    // EventSetup.
    if (s.SegmentRecord.NumJudges >= MaxJudges) return {false, {TooManyJudgesText}, {}};
    const ContentReadResult read = ReadProgramContentFile(path, s);
    if (!read.ok) return LoadFailed(read);
    CopySkaterNames(s);
    // The differences are computed against the record before this judge's column is added.
    const std::vector<MergeDifference> differences = JudgeFileDifferences(s);
    MergeResult result = AddJudgeContent(s);
    RememberJudgeFile(s, result, path);
    if (result.merged) result.differences = MergeDifferenceLines(path, differences);
    return result;
}

MergeResult AddCallerFromFile(SharedState& s, const QString& path) {
    const ContentReadResult read = ReadProgramContentFile(path, s);
    if (!read.ok) return LoadFailed(read);
    CopySkaterNames(s);
    // With no judge merged yet, AddCallerContent returns merged false and the differences are
    // dropped, yet the file's content is still loaded into the state.
    const std::vector<MergeDifference> differences = CallerFileDifferences(s);
    MergeResult result = AddCallerContent(s);
    if (result.merged) result.differences = MergeDifferenceLines(path, differences);
    return result;
}

}  // namespace duv
