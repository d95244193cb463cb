#pragma once
// Scoring the segment record before it is appended to a protocol file: the
// panel GoE value of every element (the mean of the judges' GoE values in
// JudgeMarksTable), the second-half bonus, element points, element score and
// base total, the panel component marks, the component score, the total and
// the places. Both "Save Protocol" on the start form and "Protocol" on the
// accounting screen run ComputeProtocol and then the writer.

#include <vector>

#include "model/SharedState.h"

namespace duv {

class Clock;

// The factor applied to the base value of an element done after half time.
constexpr double SecondHalfBonus = 1.1;

// Manual Accounting's prologue: clears the record, merges judge j's block of
// JudgeMarksTable as judge column j for j = 0 .. EventSetup.NumJudges - 1 (at
// most 14), then judge 0's block as the caller's content. ProgramContent
// holds judge 0's block afterwards.
void BuildSegmentFromJudgeMarks(SharedState& s);

// The base an element counts with: RoundForLevel(Base x 1.1, taken as a
// Single) when it was done in the second half, its Base otherwise.
Single BonusBase(const SharedState& s, const ElementRecord& e);

// Every element's GoePoints := the mean over the judges of their GoE values in
// JudgeMarksTable, each read from the slot that judge's element came from
// (ElementSourceSlot); 0 without judges.
void AverageGoeValues(SharedState& s);
// Every component's PanelMark (all five) := the mean of the judges' marks.
void AveragePcMarks(SegmentRecordType& segment);

// Places by total: the highest first, equal totals share the better place and
// the lowest start index comes first among them.
void PlaceSkaters(SegmentRecordType& segment);
// The skater indexes in the order the writer visits them (place order).
std::vector<int> PlaceOrder(const SegmentRecordType& segment);

// The whole computation: CompetitionDate := the clock's now, panel GoE values,
// points, element scores and base totals, panel marks, component scores,
// totals and places. Running it again gives the same figures.
void ComputeProtocol(SharedState& s, const Clock& clock);

}  // namespace duv
