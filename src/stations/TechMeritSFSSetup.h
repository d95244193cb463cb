#pragma once
// What loading the station screen sets up in the shared state, without
// widgets: the station test event of the judge and practice stations, the
// skater names of the list, and the compulsory-dance rows.

#include <vector>

#include <QString>
#include <QStringList>

#include "model/SharedState.h"

namespace duv {

class Clock;

// Writes the station test event into EventSetup: "Test Competition" at
// SelectedLevel / SelectedSegment, seven judges "Judge 01".."Judge 07" of
// "City 01".."City 07", twelve skaters "Skater 01".."Skater 12" of
// "Club 01".."Club 12", in pairs (SelectedSegment beginning with "p" in any
// case) partners "PSkater 01".."PSkater 12", the officials, MaxElements =
// SegmentMaxElements and the weights Weight1..Weight5. Every other field
// keeps what it held.
void WriteStationTestEvent(SharedState& s);

// The names of the skater list. Caller: the SkaterNameCount names of
// SkaterNames, trimmed and written back padded to 32 characters. Judge and
// practice: the station test event is written first and its twelve skaters
// (and, in pairs, partners) fill SkaterNames, SkaterClubs, PartnerNames and
// PartnerClubs; SkaterNameCount = 12. Returns the trimmed names in order.
QStringList PrepareSkaterNames(SharedState& s, bool caller);

// The component part of selecting CurrentSkater: PCMarkParts and
// ComponentTotal start at 0; a component slot (20 "M1A" .. 24 "M2C") without
// a code is emptied, which puts the weight in force back as its factor
// (Points); one with a code gives its mark as a whole part and hundredths.
// ComponentTotal is then the sum of each mark times the weight in force.
void RestoreComponentSlots(SharedState& s);

// Makes element row r (0 .. 16, at most the first 17 of rows) the dance row
// of model row rows[r]: SlotKinds(r) = "CDSEQ", and slot r of every skater
// 0 .. EventSetup.NumSkaters - 1 stored with the row's code valued for grade 0
// by the element entry's lookup (the one grading uses): base value, grade 0,
// GoE value 0, points = base + the GoE value for grade 0, and GoeMax / GoeMin
// (also in SlotGoeMax / SlotGoeMin). CurrentSkater ends at 0.
void StoreDanceRows(SharedState& s, const Clock& clock, const std::vector<int>& rows);

}  // namespace duv
