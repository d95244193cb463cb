#pragma once
// Event results: the segments of one event of the selected competition (short
// and free program, or compulsory, original and free dance) combined into one
// result per skater, placed in total, in each class of skill and, in singles
// and pairs, without spins and sequences; neighbouring places that the
// uncertainties do not support are marked. With show 1 the event results
// report goes to the Message Center and the history file.
//
// The event graphs and the point-difference study read the records after a
// run: EventResultRecords (in place order, significance marked),
// PlacedEventResults (in place order, unmarked) and EventResultCount.

#include <array>

#include <QString>

#include "analysis/SegmentReportWalk.h"
#include "model/Types.h"

namespace duv {

class ROREzivodu;

constexpr int EventSegments = 3;      // segment 1..3 of an event
constexpr int EventSkillClasses = 5;  // classes of skill 0..4

// Discipline codes of a run.
constexpr int SinglesDiscipline = 0;
constexpr int PairsDiscipline = -1;
constexpr int DanceDiscipline = 1;

// The combined result of one skater.
struct EventResultRecord {
    QString SpareText1;
    QString SpareText2;
    QString Name;
    QString Partner;
    // Five blocks, one per class of skill: the value in segment 1, 2 and 3,
    // the event sum and the place by the sum (-1 before placing).
    std::array<Single, 25> SkillBlocks{};
    // The segment totals in segment 1, 2 and 3, then two unused Singles.
    std::array<Single, 5> SegmentBlock{};
    Single Total = 0;
    Single Uncertainty = 0;
    Integer Place = -1;
    Integer NotSignificant = 0;
    Single NoSSTotal = 0;   // singles and pairs: Total without spins and sequences
    Integer NoSSPlace = -1;

    // segment 0..2 stands for segment 1..3.
    Single& SkillValue(int cls, int segment) { return SkillBlocks.at(static_cast<std::size_t>(cls * 5 + segment)); }
    Single SkillValue(int cls, int segment) const { return SkillBlocks.at(static_cast<std::size_t>(cls * 5 + segment)); }
    Single& SkillSum(int cls) { return SkillBlocks.at(static_cast<std::size_t>(cls * 5 + 3)); }
    Single SkillSum(int cls) const { return SkillBlocks.at(static_cast<std::size_t>(cls * 5 + 3)); }
    Single& SkillPlace(int cls) { return SkillBlocks.at(static_cast<std::size_t>(cls * 5 + 4)); }
    Single SkillPlace(int cls) const { return SkillBlocks.at(static_cast<std::size_t>(cls * 5 + 4)); }
    Single& SegmentTotal(int segment) { return SegmentBlock.at(static_cast<std::size_t>(segment)); }
    Single SegmentTotal(int segment) const { return SegmentBlock.at(static_cast<std::size_t>(segment)); }
};

// A cleared record: names empty, values 0, every place -1.
EventResultRecord ClearedEventResult();

struct EventResultsData {
    std::array<EventResultRecord, MaxSkaters> EventResultRecords{};
    std::array<EventResultRecord, MaxSkaters> PlacedEventResults{};
    Integer EventResultCount = 0;
    // The discipline code of the last run (0 when the selected segment code
    // was none of the nine).
    int Discipline = SinglesDiscipline;
};

// The class places of records 0 .. EventResultCount - 1: a sum within 0.001 of
// the sum that opened a place shares it.
void PlaceCategories(EventResultsData& data);
// PlacedEventResults 0 .. EventResultCount - 1 from EventResultRecords in
// ascending Place, equal places in record order.
void SortByPlace(EventResultsData& data);

// Neighbours in place order whose uncertainty ranges overlap (the lower's
// Total + Uncertainty above the upper's Total - Uncertainty) are both marked
// in EventResultRecords.
void MarkNotSignificant(EventResultsData& data);

// The run over the session: remembers the selections, walks the event's
// segments and skaters, combines, places, marks, writes the report when show
// is 1, and selects the remembered competition, segment and skater again.
// A segment that is not found contributes nothing; the records are built from
// the first segment of the event that is there.
void EventResults(ResultsSession& session, EventResultsData& data, int show, const ReportWalkHooks& hooks = {});

// The event results report of a finished run (what show 1 writes).
void WriteEventResultsReport(SharedState& s, const EventResultsData& data, const QString& competition);
// The rows of one record: four in singles (0) and pairs (-1), five in dance.
void WriteEventRows(SharedState& s, const EventResultRecord& record, int discipline);

// The results screen's run ("Event", the batch, the event graphs, the
// point-difference study): the hourglass while it walks, the walk's messages
// through the message service, with show 1 the Message Center shown. The
// results stay with the screen until its next run.
const EventResultsData& EventResults(ROREzivodu& screen, int show);
// The results of the screen's last run (empty before the first).
const EventResultsData& LastEventResults(ROREzivodu& screen);

}  // namespace duv
