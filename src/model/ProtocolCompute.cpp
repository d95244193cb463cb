/*
 * Scores the segment record from the per-judge content in JudgeMarksTable. GoE values are averaged
 * per element, points and base totals use the second-half bonus, and panel marks are averaged
 * before component scores. Totals follow, and places are set last. Every count is clamped by the
 * InUse helpers, so a negative or oversized count never indexes past a table. ComputeProtocol's
 * order matters: points need the averaged GoePoints, component scores need the panel marks, and
 * placing needs the finished totals.
 */
#include "model/ProtocolCompute.h"

#include <algorithm>

#include "model/Clock.h"
#include "model/Dates.h"
#include "model/ElementValues.h"
#include "model/SegmentMerge.h"

namespace duv {

namespace {

SkaterRecord& SkaterAt(SegmentRecordType& seg, int i) { return seg.Skaters[static_cast<std::size_t>(i)]; }
const SkaterRecord& SkaterAt(const SegmentRecordType& seg, int i) {
    return seg.Skaters[static_cast<std::size_t>(i)];
}

// A negative count reads as 0 and a count above the table size reads as the table size.
int SkatersInUse(const SegmentRecordType& seg) {
    return seg.NumSkaters < 0 ? 0 : std::min<int>(seg.NumSkaters, MaxSkaters);
}
int JudgesInUse(const SegmentRecordType& seg) {
    return seg.NumJudges < 0 ? 0 : std::min<int>(seg.NumJudges, MaxJudges);
}
int ElementsInUse(const SkaterRecord& sk) {
    return sk.NumElements < 0 ? 0 : std::min<int>(sk.NumElements, MaxSkaterElements);
}

// Overwrites every skater's slots in ProgramContent, not only the skaters in use.
void CopyJudgeBlock(SharedState& s, int judge) {
    for (int slot = 0; slot < SlotsPerSkater; ++slot)
        for (int i = 0; i < MaxSkaters; ++i) s.ProgramContent(i, slot) = s.JudgeMarksTable(i, slot, judge);
}

// The unplaced skater with the highest total; of equal totals the lowest
// index. -1 when every skater is placed.
int BestUnplaced(const SegmentRecordType& seg, const std::vector<bool>& placed) {
    // The strict '>' keeps the lowest index among equal totals. A total at or below -1000 never
    // becomes best, so such skaters fall back to the lowest unplaced index.
    int best = -1;
    Single bestTotal = -1000.0f;
    int firstUnplaced = -1;
    for (int i = 0; i < SkatersInUse(seg); ++i) {
        if (placed[static_cast<std::size_t>(i)]) continue;
        if (firstUnplaced < 0) firstUnplaced = i;
        if (SkaterAt(seg, i).Total > bestTotal) {
            bestTotal = SkaterAt(seg, i).Total;
            best = i;
        }
    }
    return best >= 0 ? best : firstUnplaced;
}

}  // namespace

void BuildSegmentFromJudgeMarks(SharedState& s) {
    // ClearSegment runs first, so judge columns from an earlier build cannot survive the merge.
    ClearSegment(s);
    const int judges = std::clamp<int>(s.EventSetup.NumJudges, 0, MaxJudges);
    for (int j = 0; j < judges; ++j) {
        CopyJudgeBlock(s, j);
        AddJudgeContent(s);
    }
    // Judge 0's block is copied back last. The caller's content is then merged from it, and
    // ProgramContent keeps judge 0's block afterwards.
    CopyJudgeBlock(s, 0);
    AddCallerContent(s);
}

Single BonusBase(const SharedState& s, const ElementRecord& e) {
    if (!IsSet(e.SecondHalf)) return e.Base;
    // The product is formed in double and then narrowed to a Single before rounding. Example: Base
    // 3.0 gives 3.3 as a Single, which RoundForLevel then rounds.
    const Single product = static_cast<Single>(static_cast<double>(e.Base) * SecondHalfBonus);
    return RoundForLevel(s, product);
}

void AverageGoeValues(SharedState& s) {
    SegmentRecordType& seg = s.SegmentRecord;
    const int judges = JudgesInUse(seg);
    for (int i = 0; i < SkatersInUse(seg); ++i) {
        SkaterRecord& sk = SkaterAt(seg, i);
        const auto& sources = s.ElementSourceSlot[static_cast<std::size_t>(i)];
        for (int k = 0; k < ElementsInUse(sk); ++k) {
            // Each judge's value of the element is in that judge's own slot;
            // a judge without the element counts 0, as its grade does.
            const auto& perJudge = sources[static_cast<std::size_t>(k)];
            // Divides by all judges, including those whose slot is out of range. Example: three
            // judges with 1.0, 0.5 and no slot give 1.5 / 3 = 0.5.
            double sum = 0;
            for (int j = 0; j < judges; ++j) {
                const Integer slot = perJudge[static_cast<std::size_t>(j)];
                if (slot >= 0 && slot < SlotsPerSkater) sum += s.JudgeMarksTable(i, slot, j).GoePoints;
            }
            sk.Elements[static_cast<std::size_t>(k)].GoePoints =
                judges > 0 ? static_cast<Single>(sum / judges) : 0.0f;
        }
    }
}

// Averages every component row in the array, including rows beyond the segment's NumComponents.
void AveragePcMarks(SegmentRecordType& seg) {
    const int judges = JudgesInUse(seg);
    for (int i = 0; i < SkatersInUse(seg); ++i) {
        for (ComponentRecord& c : SkaterAt(seg, i).Components) {
            double sum = 0;
            for (int j = 0; j < judges; ++j) sum += c.Mark[static_cast<std::size_t>(j)];
            c.PanelMark = judges > 0 ? static_cast<Single>(sum / judges) : 0.0f;
        }
    }
}

// Each of the n picks scans every skater, and each pick places exactly one.
std::vector<int> PlaceOrder(const SegmentRecordType& seg) {
    const int n = SkatersInUse(seg);
    std::vector<bool> placed(static_cast<std::size_t>(n), false);
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p) {
        const int i = BestUnplaced(seg, placed);
        placed[static_cast<std::size_t>(i)] = true;
        order.push_back(i);
    }
    return order;
}

void PlaceSkaters(SegmentRecordType& seg) {
    const int n = SkatersInUse(seg);
    // Places are reset first, so a skater in use never keeps a place from an earlier run.
    for (int i = 0; i < n; ++i) SkaterAt(seg, i).Place = -1;
    Single previousTotal = -1000.0f;
    Integer previousPlace = -1;
    const std::vector<int> order = PlaceOrder(seg);
    for (int p = 1; p <= n; ++p) {
        SkaterRecord& sk = SkaterAt(seg, order[static_cast<std::size_t>(p - 1)]);
        // Equal totals in a row share the first one's place, and the next different total takes
        // its position. Example: 50, 50, 40 gives places 1, 1, 3.
        if (sk.Total == previousTotal) {
            sk.Place = previousPlace;
        } else {
            previousTotal = sk.Total;
            previousPlace = static_cast<Integer>(p);
            sk.Place = previousPlace;
        }
    }
}

void ComputeProtocol(SharedState& s, const Clock& clock) {
    SegmentRecordType& seg = s.SegmentRecord;
    // The date comes from the clock on every call, so a repeated run changes only CompetitionDate.
    seg.CompetitionDate = ToOaDate(clock.now());
    AverageGoeValues(s);
    for (int i = 0; i < SkatersInUse(seg); ++i) {
        SkaterRecord& sk = SkaterAt(seg, i);
        sk.ElementScore = 0;
        sk.BaseTotal = 0;
        for (int k = 0; k < ElementsInUse(sk); ++k) {
            ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
            // An invalid element still gets its averaged GoePoints but adds nothing to the totals.
            if (IsSet(e.Invalid)) {
                e.Base = 0;
                e.Points = 0;
                continue;
            }
            const Single base = BonusBase(s, e);
            // Base stays unbonused in the record, while Points and BaseTotal use the bonus base.
            e.Points = base + e.GoePoints;
            sk.BaseTotal = sk.BaseTotal + base;
            sk.ElementScore = sk.ElementScore + e.Points;
        }
    }
    AveragePcMarks(seg);
    for (int i = 0; i < SkatersInUse(seg); ++i) {
        SkaterRecord& sk = SkaterAt(seg, i);
        Single score = 0;
        // Every component row counts, so rows beyond those in use must hold a zero mark or factor.
        for (const ComponentRecord& c : sk.Components) score = score + c.PanelMark * c.Factor;
        sk.ComponentScore = score;
        sk.Total = sk.ComponentScore + sk.ElementScore - sk.Deduction;
    }
    // Placing uses the totals just computed, so it must come last.
    PlaceSkaters(seg);
}

}  // namespace duv
