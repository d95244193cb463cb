/*
 * Builds the program-component report from the segment record in the shared state.
 * RankComponentMarks turns the loaded segment's marks into per-judge places. The sheet prints
 * them, and two span blocks index them by skater entry while the walk selects each skater of the
 * current competition. WriteMarkSpans then walks each competition that has the segment and takes
 * spans of the raw marks over PC 3-5. Spans are sorted into six bins by exact value, and
 * AnalyzeComponents runs the blocks in order and restores the former selection.
 */
#include "analysis/ComponentAnalysis.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "analysis/ElementStatisticsWalk.h"
#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/Reports.h"
#include "platform/CursorGuard.h"

namespace duv {

namespace {

// The counts are clamped so that the loops never index past the fixed arrays.
int JudgeCount(const SegmentRecordType& seg) { return std::clamp<int>(seg.NumJudges, 0, MaxJudges); }
int SkaterCount(const SegmentRecordType& seg) { return std::clamp<int>(seg.NumSkaters, 0, MaxSkaters); }
int ComponentsOf(const SegmentRecordType& seg) { return std::clamp<int>(seg.NumComponents, 0, ComponentCount); }

Single MarkOf(const SegmentRecordType& seg, int skater, int judge, int component) {
    return seg.Skaters[static_cast<std::size_t>(skater)]
        .Components[static_cast<std::size_t>(component)]
        .Mark[static_cast<std::size_t>(judge)];
}

// The components of a span that the loaded segment has.
std::vector<int> PresentComponents(const SegmentRecordType& seg, std::initializer_list<int> wanted) {
    std::vector<int> out;
    // For a segment with two components, {2, 3, 4} yields an empty list. WriteSpanRow then writes
    // no cells for the row but still counts it as a set.
    for (int p : wanted)
        if (p < ComponentsOf(seg)) out.push_back(p);
    return out;
}

// How spans are binned: exact values, and one bin above the last of them.
struct SpanBins {
    QStringList labels;
    std::array<Single, 5> exact;
};

// Ordinal spans are whole numbers, so exact comparison fits these bins.
const SpanBins OrdinalBins{{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral(">4")},
                           {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}};
const SpanBins MarkBins{{QStringLiteral("0.00"), QStringLiteral("0.25"), QStringLiteral("0.50"), QStringLiteral("0.75"),
                         QStringLiteral("1.00"), QStringLiteral(">1.00")},
                        {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}};

struct SpanCounts {
    long long sets = 0;
    // Five exact bins plus one for anything above the last exact value.
    std::vector<long long> bins = std::vector<long long>(6, 0);
};

// One row of spans: for each judge the highest minus the lowest value over
// the components, binned. A judge gets no cell when none of the components
// is there.
void WriteSpanRow(SharedState& s, const std::vector<int>& components, const SpanBins& bins,
                  const std::function<Single(int judge, int component)>& value, SpanCounts& counts) {
    const int judges = JudgeCount(s.SegmentRecord);
    for (int j = 0; j < judges && !components.empty(); ++j) {
        Single highest = -100.0f;
        Single lowest = 100.0f;
        for (int p : components) {
            const Single v = value(j, p);
            if (v > highest) highest = v;
            if (v < lowest) lowest = v;
        }
        const Single span = highest - lowest;
        ReportLine(s, kTab + FormatFixed(span, 2));
        // Quarter-point marks are exact in binary, so 7.25 - 7.00 compares equal to 0.25. A span
        // that matches no exact value and does not exceed the last one, such as 0.30, lands in no
        // bin but still gets its cell.
        const auto hit = std::find(bins.exact.begin(), bins.exact.end(), span);
        if (hit != bins.exact.end())
            ++counts.bins[static_cast<std::size_t>(hit - bins.exact.begin())];
        else if (span > bins.exact.back())
            ++counts.bins.back();
    }
    // Counted once per row, whether or not it had any cells.
    ++counts.sets;
    ReportLine(s, kLineBreak);
}

void WriteSetsBlock(SharedState& s, const SpanBins& bins, const SpanCounts& counts) {
    ReportLine(s, kLineBreak + QString::number(counts.sets) + QStringLiteral(" sets of marks.") + kLineBreak + kLineBreak);
    WriteDistribution(s, bins.labels, counts.bins);
    ReportLine(s, kLineBreak + kLineBreak);
}

// Prints one row per component and judge for each skater. The skater's name follows the first
// component's row, and an extra blank line after the second component's row separates PC 1-2 from
// the rest.
void WriteOrdinalSheet(SharedState& s, const ComponentOrdinals& ordinals) {
    const SegmentRecordType& seg = s.SegmentRecord;
    const int judges = JudgeCount(seg);
    const int components = ComponentsOf(seg);
    for (int i = 0; i < SkaterCount(seg); ++i) {
        const SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        for (int p = 0; p < components; ++p) {
            for (int j = 0; j < judges; ++j)
                ReportText(s, ReportToMessageCenter,
                           kTab + QString::number(ordinals[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                                                          [static_cast<std::size_t>(p)]));
            if (p == 0)
                ReportText(s, ReportToMessageCenter,
                           kTab + DisplayName(sk));
            ReportText(s, ReportToMessageCenter, kLineBreak);
            if (p == 1) ReportText(s, ReportToMessageCenter, kLineBreak);
        }
        ReportText(s, ReportToMessageCenter, kLineBreak);
    }
}

// Whether the segment of the open protocol's competition selected now was
// not found: the skater list then still names the skaters of the segment
// shown before, and a walk skips it.
bool SegmentMissing(AnalysisWalk& walk) {
    const ResultsState& r = walk.session().state();
    return r.ListsEnabled && !walk.shared().CompetitionList.isEmpty() && !IsSet(r.SegmentFound);
}

// The second and third blocks of the report: the spans of the ordinals over
// some components, for each skater of the loaded segment.
void WriteOrdinalSpans(AnalysisWalk& walk, const ComponentOrdinals& ordinals, std::initializer_list<int> wanted) {
    SharedState& s = walk.shared();
    SpanCounts counts;
    // A missing segment walks no entries, so the block reports 0 sets plus whatever the counts
    // already hold.
    const int entries = SegmentMissing(walk) ? 0 : walk.skaterEntryCount();
    for (int entry = 0; entry < entries; ++entry) {
        walk.selectSkater(entry);
        // Taken from the record of the skater just selected, so the components reflect the segment
        // loaded now.
        const std::vector<int> components = PresentComponents(s.SegmentRecord, wanted);
        const auto ordinal = [&](int j, int p) -> Single {
            // An entry beyond the ordinal table gives -1 for every component, so its span is 0 and
            // counts in the first bin.
            if (entry >= MaxSkaters) return -1.0f;
            return static_cast<Single>(
                ordinals[static_cast<std::size_t>(entry)][static_cast<std::size_t>(j)][static_cast<std::size_t>(p)]);
        };
        WriteSpanRow(s, components, OrdinalBins, ordinal, counts);
    }
    WriteSetsBlock(s, OrdinalBins, counts);
}

// The fourth block of the report: the spans of the marks over PC 3-5 in each
// competition that has the segment, with the running distribution.
void WriteMarkSpans(AnalysisWalk& walk) {
    SharedState& s = walk.shared();
    // Declared outside the competition loop, so each competition's sets block shows totals that
    // include all earlier competitions.
    SpanCounts counts;
    ReportLine(s, QStringLiteral("Span of marks for PCs 3, 4, 5") + kLineBreak + kLineBreak);
    for (const int c : walk.competitions()) {
        walk.selectCompetition(c);
        if (SegmentMissing(walk)) continue;
        for (int n = 1; n <= JudgeCount(s.SegmentRecord); ++n) ReportLine(s, kTab + QLatin1Char('J') + QString::number(n));
        ReportLine(s, kLineBreak + kLineBreak);
        const int entries = walk.skaterEntryCount();
        for (int entry = 0; entry < entries; ++entry) {
            walk.selectSkater(entry);
            const std::vector<int> components = PresentComponents(s.SegmentRecord, {2, 3, 4});
            const auto mark = [&](int j, int p) {
                // The mark is read from the skater slot at the entry's list position. An entry
                // beyond the table gives 0 for every component, so its span is 0.
                return entry < MaxSkaters ? MarkOf(s.SegmentRecord, entry, j, p) : 0.0f;
            };
            WriteSpanRow(s, components, MarkBins, mark, counts);
        }
        WriteSetsBlock(s, MarkBins, counts);
    }
}

}  // namespace

ComponentOrdinals RankComponentMarks(const SegmentRecordType& seg) {
    ComponentOrdinals ordinals;
    // Every cell starts at -1, so judges, components and skaters beyond the segment's counts stay
    // -1.
    for (auto& skater : ordinals)
        for (auto& judge : skater) judge.fill(-1);
    const int skaters = SkaterCount(seg);
    std::vector<Single> marks(static_cast<std::size_t>(skaters));
    for (int j = 0; j < JudgeCount(seg); ++j) {
        for (int p = 0; p < ComponentsOf(seg); ++p) {
            for (int i = 0; i < skaters; ++i) marks[static_cast<std::size_t>(i)] = MarkOf(seg, i, j, p);
            // PlaceValues gives one place per mark, in the same order as the marks.
            const std::vector<int> places = PlaceValues(marks);
            for (int i = 0; i < skaters; ++i)
                ordinals[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][static_cast<std::size_t>(p)] =
                    places[static_cast<std::size_t>(i)];
        }
    }
    return ordinals;
}

void AnalyzeComponents(AnalysisWalk& walk) {
    SharedState& s = walk.shared();
    const AnalysisWalk::Selection before = walk.remember();
    CursorGuard busy;
    ReportLine(s, QStringLiteral("Ordinal Sheet for individual PC marks.") + kLineBreak + kLineBreak);
    // The ordinals come from the segment loaded when the report starts. The span blocks later look
    // them up by the skater entries of the competition selected then.
    const ComponentOrdinals ordinals = RankComponentMarks(s.SegmentRecord);
    WriteOrdinalSheet(s, ordinals);
    WriteOrdinalSpans(walk, ordinals, {0, 1});
    WriteOrdinalSpans(walk, ordinals, {2, 3, 4});
    WriteMarkSpans(walk);
    busy.release();
    // Restored only after the busy cursor is released and every block is written.
    walk.restore(before);
}

}  // namespace duv
