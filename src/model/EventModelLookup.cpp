/*
 * Finds the event-model row of a level and segment and copies its values into the shared values in
 * force, either whole or only times and deductions. LookUpEventModel takes everything from the row
 * found for the selected level and segment. TakeOverSetupEvent instead takes the level, segment,
 * weights and maximum elements from EventSetup, and only the times and deduction amounts from the
 * matching row.
 */
#include "model/EventModelLookup.h"

#include <algorithm>
#include <array>

#include "model/SharedState.h"

namespace duv {

int FindEventModel(const SharedState& s, const QString& level, const QString& segment,
                   Qt::CaseSensitivity cs) {
    // A negative or oversized count is clamped to the table. Both Level and Segment must match
    // under cs, and among duplicates the first row wins.
    const int count = std::clamp<int>(s.EventModelCount, 0, EventModelRows);
    for (int i = 0; i < count; ++i) {
        const EventModel& row = s.EventModels[static_cast<std::size_t>(i)];
        if (row.Segment.compare(segment, cs) == 0 && row.Level.compare(level, cs) == 0) return i;
    }
    return -1;
}

void CopyEventModelTimes(SharedState& s, const EventModel& row) {
    // The two program times are converted to Single on the way in.
    s.SegmentMaxTime = static_cast<Single>(row.MaxTime);
    s.SegmentHalfTime = static_cast<Single>(row.HalfTime);
    s.FallDeduction = row.FallDeduction;
    s.MusicDeduction = row.MusicDeduction;
    s.CostumeDeduction = row.CostumeDeduction;
    s.IllegalElementDeduction = row.IllegalElementDeduction;
    s.ExtraElementDeduction = row.ExtraElementDeduction;
}

namespace {

// The maximum elements and component weights in force.
void SetElementsAndWeights(SharedState& s, Integer maxElements, const std::array<Single, 5>& weight) {
    s.SegmentMaxElements = maxElements;
    s.Weight1 = weight[0];
    s.Weight2 = weight[1];
    s.Weight3 = weight[2];
    s.Weight4 = weight[3];
    s.Weight5 = weight[4];
}

}  // namespace

void CopyEventModel(SharedState& s, const EventModel& row) {
    // Row values for elements and weights replace whatever was in force.
    SetElementsAndWeights(s, row.MaxElements, row.Weight);
    CopyEventModelTimes(s, row);
}

bool LookUpEventModel(SharedState& s) {
    const int row = FindEventModel(s, s.SelectedLevel, s.CurrentSegmentCode);
    if (row < 0) return false;
    CopyEventModel(s, s.EventModels[static_cast<std::size_t>(row)]);
    return true;
}

bool TakeOverSetupEvent(SharedState& s) {
    const EventSetupRecord& setup = s.EventSetup;
    s.SelectedLevel = setup.EventLevel;
    s.SelectedSegment = setup.EventSegment;
    // The segment code in force is the setup's segment text itself.
    s.CurrentSegmentCode = setup.EventSegment;
    // The setup's weights and maximum elements are set even when no event-model row is found.
    SetElementsAndWeights(s, setup.MaxElements, setup.ComponentWeight);
    const int row = FindEventModel(s, s.SelectedLevel, s.CurrentSegmentCode);
    if (row < 0) return false;
    CopyEventModelTimes(s, s.EventModels[static_cast<std::size_t>(row)]);
    return true;
}

}  // namespace duv
