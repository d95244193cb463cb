#pragma once
// The segment report: every skater of the loaded segment computed with the
// screen's trimming settings, ranked by each judge and by the panel, and
// written in ten sections to the Message Center, and sections 1 and 4 to 10
// as headings and tables to the history file while it is open.

#include <array>

#include "analysis/SegmentReportWalk.h"
#include "results/ResultsState.h"

namespace duv {

class ROREzivodu;

// What a run leaves behind besides SkaterRecord.JudgePlace of the segment's
// skaters. Places are whole numbers from 1, -1 where nothing was placed.
struct SegmentReportResult {
    SegmentReportResult();

    // (skater 0..39, judge column 0..15, class 0..6), skater fastest; the
    // judges of the segment are filled for classes 0..4.
    Table3<Integer, MaxSkaters, SkillJudgeColumns, SkillClasses> SkillPlaces;
    // (skater 0..39, class 0..6), skater fastest.
    Table2<Integer, MaxSkaters, SkillClasses> PanelSkillPlaces;
    std::array<Integer, MaxSkaters> PanelTotalPlaces{};
    // 0..4 the share of each class in all points the judges gave (the class
    // sums themselves when all five add up to 0); 5 the sum of the five.
    std::array<Single, 6> SkillDistribution{};
    // The judges' grades -3..+3 of the skaters' elements, index grade + 3.
    std::array<int, 7> GoeCounts{};
};

// The report on the segment the session has loaded: empties the Message
// Center, selects every entry of the skater list in turn (the last stays
// selected), places and writes.
SegmentReportResult SegmentReport(ResultsSession& session, const ReportWalkHooks& hooks = {});

// The Analysis menu's "Segment" on the results screen: the report with the
// hourglass, the walk's messages through the message service, then the
// Message Center shown and the screen redrawn.
SegmentReportResult SegmentReport(ROREzivodu& screen);

}  // namespace duv
