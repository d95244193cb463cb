#pragma once
// The event model of a level and segment: finding its row in the event-model
// table, and copying the row's values into the values in force (maximum
// elements, component weights, program times, deduction amounts).

#include <Qt>
#include <QString>

namespace duv {

struct EventModel;
struct SharedState;

// The index of the first of the EventModelCount rows whose Level and Segment
// equal the given level and segment; -1 when there is none. The start of a
// station ignores case; the event builder compares exactly.
int FindEventModel(const SharedState& s, const QString& level, const QString& segment,
                   Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// Copies a row's maximum elements, weights, times and deduction amounts into
// the values in force.
void CopyEventModel(SharedState& s, const EventModel& row);
// Copies only a row's program times and deduction amounts.
void CopyEventModelTimes(SharedState& s, const EventModel& row);

// The row of SelectedLevel and CurrentSegmentCode (case ignored) is copied
// whole into the values in force. False, with nothing copied, when the event
// models lack that level and segment.
bool LookUpEventModel(SharedState& s);

// The event of EventSetup becomes the one in force: its level and segment
// (SelectedLevel, SelectedSegment, CurrentSegmentCode), its weights and
// maximum elements, and the program times and deduction amounts of that
// level's and segment's event model (case ignored). False when the event
// models lack it: the times and amounts then stay as they were.
bool TakeOverSetupEvent(SharedState& s);

}  // namespace duv
