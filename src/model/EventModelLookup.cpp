#include "model/EventModelLookup.h"

#include <algorithm>

#include "model/SharedState.h"

namespace duv {

int FindEventModel(const SharedState& s, const QString& level, const QString& segment,
                   Qt::CaseSensitivity cs) {
    const int count = std::clamp<int>(s.EventModelCount, 0, EventModelRows);
    for (int i = 0; i < count; ++i) {
        const EventModel& row = s.EventModels[static_cast<std::size_t>(i)];
        if (row.Segment.compare(segment, cs) == 0 && row.Level.compare(level, cs) == 0) return i;
    }
    return -1;
}

void CopyEventModelTimes(SharedState& s, const EventModel& row) {
    s.SegmentMaxTime = static_cast<Single>(row.MaxTime);
    s.SegmentHalfTime = static_cast<Single>(row.HalfTime);
    s.FallDeduction = row.FallDeduction;
    s.MusicDeduction = row.MusicDeduction;
    s.CostumeDeduction = row.CostumeDeduction;
    s.IllegalElementDeduction = row.IllegalElementDeduction;
    s.ExtraElementDeduction = row.ExtraElementDeduction;
}

void CopyEventModel(SharedState& s, const EventModel& row) {
    s.SegmentMaxElements = row.MaxElements;
    s.Weight1 = row.Weight[0];
    s.Weight2 = row.Weight[1];
    s.Weight3 = row.Weight[2];
    s.Weight4 = row.Weight[3];
    s.Weight5 = row.Weight[4];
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
    s.CurrentSegmentCode = setup.EventSegment;
    s.Weight1 = setup.ComponentWeight[0];
    s.Weight2 = setup.ComponentWeight[1];
    s.Weight3 = setup.ComponentWeight[2];
    s.Weight4 = setup.ComponentWeight[3];
    s.Weight5 = setup.ComponentWeight[4];
    s.SegmentMaxElements = setup.MaxElements;
    const int row = FindEventModel(s, s.SelectedLevel, s.CurrentSegmentCode);
    if (row < 0) return false;
    CopyEventModelTimes(s, s.EventModels[static_cast<std::size_t>(row)]);
    return true;
}

}  // namespace duv
