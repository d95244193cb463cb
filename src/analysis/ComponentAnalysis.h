#pragma once
// Analysis "Program Components": how each judge uses the program components.
// An ordinal sheet of the loaded segment (each judge's marks of a component
// turned into places, 1 the highest), the spans of each judge's ordinals over
// PC 1-2 and over PC 3-5 with their distributions, and for each competition
// of the open protocol that has the segment (once, however many segment
// blocks name it) the spans of each judge's marks over PC 3-5 with their
// running distribution. A segment that was not found adds no rows. Only the
// components the segment has take part: a compulsory dance has fewer.

#include <array>

#include "model/Records.h"

namespace duv {

class AnalysisWalk;
class ROREzivodu;

// Ordinal (skater 0..39, judge 0..13, component 0..4); -1: none given.
using ComponentOrdinals = std::array<std::array<std::array<int, ComponentCount>, MaxJudges>, MaxSkaters>;

// The ordinals of the loaded segment: for each judge and component the
// highest mark has ordinal 1, equal marks share the ordinal of the first of
// them and the next lower mark takes its own position (7.5, 7.0, 7.0, 6.5
// give 1, 2, 2, 4). Components the segment does not have stay -1.
ComponentOrdinals RankComponentMarks(const SegmentRecordType& segment);

// Runs the whole report; the competition, segment and skater selected before
// are selected again at its end.
void AnalyzeComponents(AnalysisWalk& walk);

// The Analysis menu's "Program Components": the report with the walk's
// messages through the message service, then the Message Center shown and
// the screen redrawn.
void AnalyzeComponents(ROREzivodu& screen);

}  // namespace duv
