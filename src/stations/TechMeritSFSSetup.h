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

// The compulsory-dance pattern rows of SelectedDance: the IsuPointModel rows
// whose Extra is 0 and whose Group equals SelectedDance ignoring case, in
// file order, at most the 17 element rows (the first 17 found).
std::vector<int> DancePatternRows(const SharedState& s);

// Makes element row r (0 .. rows.size() - 1) the dance row of model row
// rows[r]: SlotKinds(r) = "CDSEQ", SlotGoeMax(r) / SlotGoeMin(r) = the row's
// GoE +3 / -3 values, and slot r of every skater 0 .. EventSetup.NumSkaters - 1
// stored with the row's code, its base value, grade 0, GoE value 0, points =
// base + the row's GoE value for grade 0, and GoeMax / GoeMin. The values
// come from the row found, nothing else. CurrentSkater ends at 0.
void StoreDanceRows(SharedState& s, const Clock& clock, const std::vector<int>& rows);

}  // namespace duv
