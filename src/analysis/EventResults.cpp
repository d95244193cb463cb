/*
 * Combines the segments of one event into one record per skater, places the records, and keeps the
 * last results on the results screen. EventOf maps the selected segment code to the event's
 * segment-list positions and discipline. EventWalk selects each position and every skater entry
 * through the session, adding panel skill points, totals and uncertainties into
 * EventResultRecords. PlaceRecords then ranks the totals, the totals without spins and sequences,
 * and each skill class; SortByPlace puts the records in place order and MarkNotSignificant flags
 * neighbours. Because the walk moves the shared lists, the remembered competition, segment and
 * skater are selected again at the end.
 */
#include "analysis/EventResults.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include <QObject>

#include "model/Reports.h"
#include "platform/CursorGuard.h"
#include "results/ROREzivodu.h"

namespace duv {

namespace {

// The segment-list positions of an event's segment 1..3 and its discipline code.
struct EventShape {
    std::array<int, EventSegments> positions;  // in the segment list; -1 none
    int discipline;
};

// The event of a segment list entry, by its text; nothing for other texts.
std::optional<EventShape> EventOf(const QString& code) {
    // Either code of an event gives the whole event, so LSP and LFS both yield positions 0 and 1
    // with no third segment.
    static const struct {
        const char* codes[3];
        EventShape shape;
    } events[] = {
        {{"LSP", "LFS", nullptr}, {{0, 1, -1}, SinglesDiscipline}},
        {{"MSP", "MFS", nullptr}, {{2, 3, -1}, SinglesDiscipline}},
        {{"PSP", "PFS", nullptr}, {{4, 5, -1}, PairsDiscipline}},
        {{"DCD", "DOD", "DFD"}, {{6, 7, 8}, DanceDiscipline}},
    };
    // The third code slot is null for two-segment events and is skipped.
    for (const auto& e : events)
        for (const char* c : e.codes)
            if (c != nullptr && code == QLatin1String(c)) return e.shape;
    return std::nullopt;
}

// The segment-list position of the compulsory dance, whose three pattern values add merges into
// class 2.
constexpr int CompulsoryDancePosition = 6;

// Fills data's records over one event; sumOfSquares_ starts at zero, so each run needs a new
// EventWalk.
class EventWalk {
public:
    EventWalk(ResultsSession& session, EventResultsData& data, const ReportWalkHooks& hooks)
        : session_(session), s_(session.shared()), r_(session.state()), data_(data), hooks_(hooks) {}

    // Combines every segment of the event that is there.
    void combine(const EventShape& event) {
        // Only the first found segment sets EventResultCount and the names; later segments only
        // match their entries into those records.
        bool built = false;
        for (int seg = 0; seg < EventSegments; ++seg) {
            const int position = event.positions[static_cast<std::size_t>(seg)];
            if (position < 0) continue;
            hooks_.show(session_.selectSegment(position));
            if (!IsSet(r_.SegmentFound)) continue;  // a missing segment contributes nothing
            // Entries beyond MaxSkaters are ignored.
            const int entries = std::min<int>(static_cast<int>(r_.SkaterList.size()), MaxSkaters);
            const bool building = !built;
            if (building) {
                data_.EventResultCount = static_cast<Integer>(entries);
                for (int i = 0; i < entries; ++i) {
                    // Names come from SegmentRecord.Skaters in list order, so record i is entry i
                    // of the first found segment.
                    const SkaterRecord& sk = s_.SegmentRecord.Skaters[static_cast<std::size_t>(i)];
                    EventResultRecord& rec = record(i);
                    rec.Name = sk.Name;
                    rec.Partner = sk.Partner;
                }
                built = true;
            }
            // The matches are reset for each segment, so a record takes at most one entry per
            // segment; of two equal names, the second entry goes to the second record.
            std::vector<bool> combined(static_cast<std::size_t>(data_.EventResultCount), false);
            for (int i = 0; i < entries; ++i) {
                hooks_.show(session_.selectSkaterEntry(i));
                // In the building segment the entry index is the record index; later segments
                // match the SkaterList text against record names.
                const int target = building ? i : unmatchedRecord(r_.SkaterList.at(i), combined);
                if (target < 0) continue;  // not among the records: left out
                combined[static_cast<std::size_t>(target)] = true;
                add(record(target), seg, i, position == CompulsoryDancePosition);
            }
        }
        // Dance records keep NoSSTotal at 0; singles and pairs take classes 1 and 2, spins and
        // sequences, off the event total.
        if (event.discipline == DanceDiscipline) return;
        for (int k = 0; k < data_.EventResultCount; ++k) {
            EventResultRecord& rec = record(k);
            rec.NoSSTotal = rec.Total - rec.SkillSum(1) - rec.SkillSum(2);
        }
    }

private:
    EventResultRecord& record(int k) { return data_.EventResultRecords[static_cast<std::size_t>(k)]; }

    // The first record of the name not yet combined in this segment; -1 for none.
    int unmatchedRecord(const QString& name, const std::vector<bool>& combined) {
        for (int k = 0; k < data_.EventResultCount; ++k)
            if (!combined[static_cast<std::size_t>(k)] && record(k).Name == name) return k;
        return -1;
    }

    void add(EventResultRecord& rec, int seg, int skater, bool compulsoryDance) {
        std::array<Single, EventSkillClasses> values{};
        for (int c = 0; c < EventSkillClasses; ++c)
            values[static_cast<std::size_t>(c)] = r_.PanelSkillPoints(skater, c);
        if (compulsoryDance) {
            // The three patterns stand together under sequences.
            values[2] = values[0] + values[1] + values[2];
            values[0] = 0;
            values[1] = 0;
        }
        for (int c = 0; c < EventSkillClasses; ++c) {
            // Each segment writes its own slot and adds to the class sum, so a segment the skater
            // is missing from stays 0.
            rec.SkillValue(c, seg) = values[static_cast<std::size_t>(c)];
            rec.SkillSum(c) += values[static_cast<std::size_t>(c)];
        }
        const auto i = static_cast<std::size_t>(skater);
        rec.SegmentTotal(seg) = r_.PanelTotal[i];
        rec.Total += r_.PanelTotal[i];
        // Uncertainty squared is the running sum of the segments' squares.
        const Single u = r_.PanelUncertainty[i];
        // The record's index in EventResultRecords picks its sum, so rec must be an element of
        // that array. Example: uncertainties 3 and 4 give sqrt(9 + 16) = 5.
        Single& squares = sumOfSquares_[static_cast<std::size_t>(&rec - data_.EventResultRecords.data())];
        squares += u * u;
        rec.Uncertainty = std::sqrt(squares);
    }

    ResultsSession& session_;
    SharedState& s_;
    ResultsState& r_;
    EventResultsData& data_;
    const ReportWalkHooks& hooks_;
    // Each record's sum of the squares of its segments' uncertainties.
    std::array<Single, MaxSkaters> sumOfSquares_{};
};

// Reads one value per record 0..EventResultCount-1, places the values with PlaceValues at the
// given tolerance, and stores each place back through store.
template <typename Value, typename Store>
void PlaceRecords(EventResultsData& data, Single tolerance, Value value, Store store) {
    const int n = data.EventResultCount;
    std::vector<Single> values(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) values[static_cast<std::size_t>(k)] = value(data.EventResultRecords[static_cast<std::size_t>(k)]);
    const std::vector<int> places = PlaceValues(values, tolerance);
    for (int k = 0; k < n; ++k) store(data.EventResultRecords[static_cast<std::size_t>(k)], places[static_cast<std::size_t>(k)]);
}

// A holder of the screen's last results, a child of the screen.
class EventResultsHolder : public QObject {
public:
    // The fixed object name lets HeldResults find the holder among the screen's direct children.
    explicit EventResultsHolder(QObject* parent) : QObject(parent) { setObjectName(Name()); }
    static QString Name() { return QStringLiteral("EventResultsHolder"); }
    EventResultsData data;
};

// Reuses the screen's holder or creates one parented to the screen, so every run on a screen fills
// the same data.
EventResultsData& HeldResults(ROREzivodu& screen) {
    QObject* held = screen.findChild<QObject*>(EventResultsHolder::Name(), Qt::FindDirectChildrenOnly);
    if (auto* holder = dynamic_cast<EventResultsHolder*>(held)) return holder->data;
    return (new EventResultsHolder(&screen))->data;
}

}  // namespace

// Only the skill places need setting here; Place and NoSSPlace already default to -1.
EventResultRecord ClearedEventResult() {
    EventResultRecord rec;
    for (int c = 0; c < EventSkillClasses; ++c) rec.SkillPlace(c) = -1.0f;
    return rec;
}

void PlaceCategories(EventResultsData& data) {
    // Skill sums use tolerance 0.001, while EventResults places the totals with tolerance 0.
    for (int c = 0; c < EventSkillClasses; ++c)
        PlaceRecords(data, 0.001f, [c](const EventResultRecord& r) { return r.SkillSum(c); },
                     [c](EventResultRecord& r, int p) { r.SkillPlace(c) = static_cast<Single>(p); });
}

void SortByPlace(EventResultsData& data) {
    // The count is clamped to 0..MaxSkaters before it sizes the order.
    const int n = std::clamp<int>(data.EventResultCount, 0, MaxSkaters);
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps equal places in record order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return data.EventResultRecords[static_cast<std::size_t>(a)].Place <
               data.EventResultRecords[static_cast<std::size_t>(b)].Place;
    });
    for (int k = 0; k < n; ++k) {
        EventResultRecord& to = data.PlacedEventResults[static_cast<std::size_t>(k)];
        // The destination's spare texts survive the copy; every other field comes from the source
        // record.
        const QString spare1 = to.SpareText1;
        const QString spare2 = to.SpareText2;
        to = data.EventResultRecords[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        to.SpareText1 = spare1;
        to.SpareText2 = spare2;
    }
}

void MarkNotSignificant(EventResultsData& data) {
    const int n = std::clamp<int>(data.EventResultCount, 0, MaxSkaters);
    // Adjacent records are compared in their current order, so EventResults calls this after
    // copying the place order back. Example: upper 100 ± 2 gives a = 98, lower 97 ± 2 gives b = 99
    // > 98, and both are marked.
    for (int k = 0; k + 1 < n; ++k) {
        EventResultRecord& upper = data.EventResultRecords[static_cast<std::size_t>(k)];
        EventResultRecord& lower = data.EventResultRecords[static_cast<std::size_t>(k + 1)];
        const Single a = upper.Total - upper.Uncertainty;
        const Single b = lower.Total + lower.Uncertainty;
        if (b > a) {
            upper.NotSignificant = 1;
            lower.NotSignificant = 1;
        }
    }
}

void EventResults(ResultsSession& session, EventResultsData& data, int show, const ReportWalkHooks& hooks) {
    SharedState& s = session.shared();
    ResultsState& r = session.state();
    // The selections are saved before any walk, because combining moves all three lists.
    const Integer competition = s.CompetitionListIndex;
    const Integer segment = s.EventListIndex;
    const Integer skater = r.SkaterListIndex;

    data.EventResultCount = 0;
    // Every record is reset even when no walk follows, so an unknown segment code leaves a count
    // of 0 and an empty report.
    data.EventResultRecords.fill(ClearedEventResult());
    const std::optional<EventShape> event = EventOf(session.eventListText());
    data.Discipline = event ? event->discipline : SinglesDiscipline;
    // The lists move only over an open protocol.
    const bool walk = event && r.ListsEnabled && !s.CompetitionList.isEmpty();

    if (walk) {
        EventWalk(session, data, hooks).combine(*event);
        // The count is read after combining, because combine sets it.
        const int n = data.EventResultCount;
        PlaceRecords(data, 0, [](const EventResultRecord& rec) { return rec.Total; },
                     [](EventResultRecord& rec, int p) { rec.Place = static_cast<Integer>(p); });
        if (event->discipline != DanceDiscipline)
            PlaceRecords(data, 0, [](const EventResultRecord& rec) { return rec.NoSSTotal; },
                         [](EventResultRecord& rec, int p) { rec.NoSSPlace = static_cast<Integer>(p); });
        PlaceCategories(data);
        SortByPlace(data);
        // The place-ordered copies replace the first n records, so the marks land on place-ordered
        // records and PlacedEventResults stays unmarked.
        std::copy_n(data.PlacedEventResults.begin(), n, data.EventResultRecords.begin());
        MarkNotSignificant(data);
    }

    // With show 1 the report is written whether or not a walk ran.
    if (show == 1) {
        const MessageCenterBatch batch(s);
        WriteEventResultsReport(s, data, session.competitionListText());
    }

    // The selections are restored only after a walk; otherwise the lists were not moved.
    if (walk) {
        hooks.show(session.selectCompetition(competition));
        hooks.show(session.selectSegment(segment));
        hooks.show(session.selectSkaterEntry(skater));
    }
}

// The hourglass covers only the run; the finish step comes after the guard ends.
const EventResultsData& EventResults(ROREzivodu& screen, int show) {
    EventResultsData& data = HeldResults(screen);
    {
        const CursorGuard busy;
        EventResults(screen.session(), data, show, ScreenWalkHooks(screen));
    }
    FinishScreenWalk(screen, show == 1);
    return data;
}

// No run is made; before the first run this creates the empty holder.
const EventResultsData& LastEventResults(ROREzivodu& screen) { return HeldResults(screen); }

}  // namespace duv
