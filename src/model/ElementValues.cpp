/*
 * Turns an element's kind word, code and GoE grade into a base value by finding the code in
 * IsuPointModel, and leaves the GoE value, the matched row and the combination and sequence flags
 * in the shared state. Each kind word has one entry in a rule table, and that entry chooses one of
 * three valuing methods: a whole-code lookup, a reading of jump "+" parts as a combination or a
 * sequence, or a reading of up to two dance lifts. Every lookup goes through FindRow. FindRow
 * searches the preferred groups first and then the whole table, using the table's code index when
 * it can and a row scan otherwise. ElementPoints, the fourteen kind wrappers and
 * StationElementPoints all end in Value. The station entry first resets the state and picks its
 * preferred groups from the segment's discipline.
 */
#include "model/ElementValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <QLatin1String>

#include "model/TextHelpers.h"

namespace duv {

namespace {

constexpr double DanceLiftFactor = 0.7;
// Modified rules apply at any level FullRules rejects; for example, bases 4.0, 3.0 and 2.0 give
// 4.0 + 1.1 x 3.0 + 1.15 x 2.0 = 9.6.
constexpr double SecondJumpFactor = 1.1;   // modified rules, combination
constexpr double ThirdJumpFactor = 1.15;   // modified rules, combination
constexpr double SequenceJumpFactor = 1.05;  // modified rules, sequence
constexpr int MaxParts = 10;           // working list of a "+" code
// Only the first this many found parts are valued, by combination, sequence and dance lift
// respectively; later parts are read but ignored.
constexpr int MaxCombinationJumps = 3;
constexpr int MaxSequenceJumps = 10;
constexpr int MaxDanceLifts = 2;

// Method picks the valuing routine in Value. Flags tells a whole-code lookup whether to clear both
// flags before it looks.
enum class Method { WholeCode, Jump, DanceLift };
enum class Flags { Leave, Clear };
// IgnoreCase: the code alone, without regard to case. InDance: the code
// exactly, under the group SelectedDance exactly.
enum class CodeMatch { IgnoreCase, InDance };

// Group words preferred by a station lookup; nullptr ends the list.
using Groups = std::array<const char*, 3>;
// Plain enum so the values index KindRule::preferred directly; DisciplineOf returns -1 for none.
enum Discipline { Singles = 0, Pairs = 1, Dance = 2, DisciplineCount = 3 };

// One entry per kind word: how its code is valued, whether whole-code lookups clear the flags, how
// codes compare, and the station's preferred groups per discipline.
struct KindRule {
    const char* kind;
    Method method;
    Flags flags;  // whole-code lookups only; the "+" lookups always clear
    CodeMatch match;
    std::array<Groups, DisciplineCount> preferred;  // by Discipline
};

// The same group list for singles, pairs and dance.
constexpr std::array<Groups, DisciplineCount> Everywhere(Groups g) { return {g, g, g}; }
constexpr std::array<Groups, DisciplineCount> SpinGroups{
    Groups{"SPIN"}, Groups{"SBSSPIN"}, Groups{"DSPIN", "ODSPIN", "FDSPIN"}};
constexpr std::array<Groups, DisciplineCount> StepGroups{
    Groups{"SEQN"}, Groups{"PSEQN"}, Groups{"DSTEP", "ODSTEP", "FDSTEP"}};

// Indexes Rules in ByKind, so the order must match the table; RulesInKindOrder enforces it at
// compile time.
enum Kind {
    KindJump, KindSpin, KindSequence, KindMitf, KindCm, KindPairLift, KindPairSpin, KindThrow,
    KindDeathSpiral, KindDanceLift, KindDanceSpin, KindDanceSequence, KindTwizzle,
    KindCompulsoryDance, KindCount
};

// CDSEQ's empty preferred lists hold only nullptr, so FindRow never searches preferred groups for
// it and goes straight to the whole table.
constexpr std::array<KindRule, KindCount> Rules{{
    {"JUMP", Method::Jump, Flags::Clear, CodeMatch::IgnoreCase,
     {Groups{"JUMP"}, Groups{"SBSJUMP"}, Groups{"JUMP"}}},
    {"SPIN", Method::WholeCode, Flags::Leave, CodeMatch::IgnoreCase, SpinGroups},
    {"SEQN", Method::WholeCode, Flags::Leave, CodeMatch::IgnoreCase, StepGroups},
    {"MITF", Method::WholeCode, Flags::Leave, CodeMatch::IgnoreCase, Everywhere({"MITF"})},
    {"CM", Method::WholeCode, Flags::Leave, CodeMatch::IgnoreCase, Everywhere({"CM"})},
    {"PLIFT", Method::WholeCode, Flags::Clear, CodeMatch::IgnoreCase, Everywhere({"PLIFT", "TWIST"})},
    {"PSPIN", Method::WholeCode, Flags::Clear, CodeMatch::IgnoreCase, Everywhere({"PSPIN"})},
    {"THROW", Method::WholeCode, Flags::Clear, CodeMatch::IgnoreCase, Everywhere({"THROW"})},
    {"DEATHSP", Method::WholeCode, Flags::Clear, CodeMatch::IgnoreCase, Everywhere({"DEATHSP"})},
    {"DLIFT", Method::DanceLift, Flags::Clear, CodeMatch::IgnoreCase,
     Everywhere({"DLIFT", "ODLIFT", "FDLIFT"})},
    {"DSPIN", Method::WholeCode, Flags::Clear, CodeMatch::IgnoreCase, SpinGroups},
    {"DSEQN", Method::WholeCode, Flags::Clear, CodeMatch::IgnoreCase, StepGroups},
    {"TWIZZLE", Method::WholeCode, Flags::Clear, CodeMatch::IgnoreCase, Everywhere({"TWIZZLE"})},
    {"CDSEQ", Method::WholeCode, Flags::Clear, CodeMatch::InDance, {}},
}};

// Compares a second spelling of the kind words with Rules position by position; any mismatch fails
// the static_assert below and stops the build.
constexpr bool RulesInKindOrder() {
    constexpr std::array<std::string_view, KindCount> words{
        "JUMP", "SPIN", "SEQN", "MITF", "CM", "PLIFT", "PSPIN", "THROW", "DEATHSP", "DLIFT",
        "DSPIN", "DSEQN", "TWIZZLE", "CDSEQ"};
    for (int i = 0; i < KindCount; ++i)
        if (words[static_cast<std::size_t>(i)] != std::string_view(Rules[static_cast<std::size_t>(i)].kind))
            return false;
    return true;
}
static_assert(RulesInKindOrder(), "the rule table must follow the Kind enumeration");

// Exact, case-sensitive comparison in table order; an unknown kind gives nullptr, which callers
// turn into 0 points.
const KindRule* RuleOf(const QString& kind) {
    for (const KindRule& r : Rules)
        if (kind == QLatin1String(r.kind)) return &r;
    return nullptr;
}

// Only the first character counts, in any case: "Ladies" and "men" give Singles. An empty code or
// any other letter gives -1, so no group is preferred.
int DisciplineOf(const QString& segmentCode) {
    if (segmentCode.isEmpty()) return -1;
    switch (segmentCode.at(0).toUpper().unicode()) {
    case 'L':
    case 'M':
        return Singles;
    case 'P':
        return Pairs;
    case 'D':
        return Dance;
    default:
        return -1;
    }
}

// How one code is matched against the rows. `preferred` (may be null or
// empty) names groups whose rows are searched before the whole table. `index`
// is the table's code index (null: compare row by row).
struct RowChoice {
    CodeMatch match = CodeMatch::IgnoreCase;
    const Groups* preferred = nullptr;
    PointModelIndex* index = nullptr;
};

// Keeps a negative or oversized IsuModelCount from reading past the fixed table: -5 gives 0 rows,
// 2000 gives PointModelRows.
int RowCount(const SharedState& s) {
    return std::clamp<int>(s.IsuModelCount, 0, PointModelRows);
}

// Group lists shorter than three are padded with nullptr, so the first nullptr ends the list.
bool InGroups(const QString& group, const Groups& groups) {
    for (const char* g : groups) {
        if (g == nullptr) return false;
        if (group == QLatin1String(g)) return true;
    }
    return false;
}

// InDance is case-sensitive and also demands the group; IgnoreCase ignores the group entirely.
bool CodeMatches(const SharedState& s, const PointModelRow& row, const QString& code, CodeMatch m) {
    if (m == CodeMatch::InDance) return row.Code == code && row.Group == s.SelectedDance;
    // Case folding keeps the length, so rows of another length are passed over cheaply.
    return row.Code.size() == code.size() && row.Code.compare(code, Qt::CaseInsensitive) == 0;
}

// Returns the first fitting row in table order, so with duplicate codes the earliest row wins.
int ScanRows(const SharedState& s, const QString& code, CodeMatch m, const Groups* onlyGroups) {
    const int count = RowCount(s);
    for (int i = 0; i < count; ++i) {
        const PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
        if (onlyGroups != nullptr && !InGroups(row.Group, *onlyGroups)) continue;
        if (CodeMatches(s, row, code, m)) return i;
    }
    return -1;
}

// The scan's answer from the index: the first row with the code, of the
// preferred groups when given (the earliest over the groups).
int IndexedRow(const SharedState& s, const PointModelIndex& index, const QString& code, CodeMatch m,
               const Groups* onlyGroups) {
    // Under InDance a match must sit in group SelectedDance, so if the preferred groups exclude
    // that group none of them can hold the row.
    if (m == CodeMatch::InDance) {
        if (onlyGroups != nullptr && !InGroups(s.SelectedDance, *onlyGroups)) return -1;
        return index.firstExactInGroup(s.SelectedDance, code);
    }
    if (onlyGroups == nullptr) return index.firstIgnoringCase(code);
    // Taking the smallest row over all groups reproduces the scan's answer: group SPIN first at
    // row 40 and SBSSPIN at row 12 give 12.
    int best = -1;
    for (const char* g : *onlyGroups) {
        if (g == nullptr) break;
        const int row = index.firstInGroupIgnoringCase(QLatin1String(g), code);
        if (row >= 0 && (best < 0 || row < best)) best = row;
    }
    return best;
}

// Rechecks the index's answer against the live row, because table rows can be edited without the
// index knowing.
bool RowFits(const SharedState& s, int i, const QString& code, CodeMatch m, const Groups* onlyGroups) {
    const PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
    return (onlyGroups == nullptr || InGroups(row.Group, *onlyGroups)) && CodeMatches(s, row, code, m);
}

// Without an index, or when exact() rejects the code, the rows are scanned. An index answer of -1
// is accepted as it stands; only a row that no longer fits causes one rebuild and one retry.
int SearchRows(const SharedState& s, const QString& code, const RowChoice& choice, const Groups* onlyGroups) {
    PointModelIndex* index = choice.index;
    if (index == nullptr || !index->exact(code)) return ScanRows(s, code, choice.match, onlyGroups);
    const int row = IndexedRow(s, *index, code, choice.match, onlyGroups);
    if (row < 0 || RowFits(s, row, code, choice.match, onlyGroups)) return row;
    // The row was changed behind the index's back.
    index->rebuild(s.IsuPointModel, RowCount(s));
    return index->exact(code) ? IndexedRow(s, *index, code, choice.match, onlyGroups)
                              : ScanRows(s, code, choice.match, onlyGroups);
}

// The one matching routine: the first row of the preferred groups with the
// code, else the first row of the table with it; -1 when none. An empty code
// matches nothing.
int FindRow(const SharedState& s, const QString& code, const RowChoice& choice) {
    if (code.isEmpty()) return -1;
    // A preferred list whose first entry is nullptr counts as none. A miss among the preferred
    // groups falls through to the whole-table search.
    if (choice.preferred != nullptr && (*choice.preferred)[0] != nullptr) {
        const int row = SearchRows(s, code, choice, choice.preferred);
        if (row >= 0) return row;
    }
    return SearchRows(s, code, choice, nullptr);
}

// The index of the table, built for its row count.
PointModelIndex* CurrentIndex(SharedState& s) {
    // Refreshed on every lookup with the clamped row count, so an index built for another count is
    // brought up to date first.
    s.IsuModelIndex.refresh(s.IsuPointModel, RowCount(s));
    return &s.IsuModelIndex;
}

// Exact float equality: 2.5 or -100 selects no cell, and the caller then leaves ElementGoeValue
// alone or uses 0.
const Single* GoeCell(const PointModelRow& row, Single grade) {
    if (grade == 3.0f) return &row.GoePlus3;
    if (grade == 2.0f) return &row.GoePlus2;
    if (grade == 1.0f) return &row.GoePlus1;
    if (grade == 0.0f) return &row.GoeZero;
    if (grade == -1.0f) return &row.GoeMinus1;
    if (grade == -2.0f) return &row.GoeMinus2;
    if (grade == -3.0f) return &row.GoeMinus3;
    return nullptr;
}

// Case-sensitive: "senior" or any other level text means the modified rules.
bool FullRules(const SharedState& s) {
    const QString& level = s.EventSetup.EventLevel;
    return level == QLatin1String("SENIOR") || level == QLatin1String("JUNIOR") ||
           level == QLatin1String("NOVICE");
}

void ClearFlags(SharedState& s) {
    s.CombinationFlag = FlagClear;
    s.SequenceFlag = FlagClear;
}

// On a miss, returns 0 with GoE value and row untouched. On a hit with a grade that selects no
// column, LastModelRow is still set but ElementGoeValue keeps its old value.
Single WholeCodeValue(SharedState& s, const QString& code, Single grade, const RowChoice& choice) {
    const int i = FindRow(s, code, choice);
    if (i < 0) return 0;
    const PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
    if (const Single* goe = GoeCell(row, grade)) s.ElementGoeValue = *goe;
    s.LastModelRow = static_cast<Integer>(i);
    return row.Base;
}

// One stored "+" part: its base value, its GoE value for the grade (0 when no column fits), and
// its table row.
struct Part {
    Single base = 0;
    Single goe = 0;
    int row = 0;
};

struct PartList {
    std::array<Part, MaxParts> parts{};
    int found = 0;  // parts found, also those beyond the list
};

// Takes the code apart at "+", records each part found and sets the flags
// that "comb" (and, for jumps, "seq") stand for.
PartList ReadParts(SharedState& s, QString code, Single grade, const RowChoice& choice,
                   bool sequencesAllowed) {
    PartList list;
    // The flags are cleared first, so after the loop they reflect only the words of this code.
    ClearFlags(s);
    while (!code.isEmpty()) {
        const QString part = PopPlusToken(code);
        const int row = FindRow(s, part, choice);
        if (row >= 0) {
            // Parts past the tenth still raise found but are not stored; callers cap found at
            // three or fewer before reading parts.
            if (list.found < MaxParts)
                list.parts[static_cast<std::size_t>(list.found)] = {
                    s.IsuPointModel[static_cast<std::size_t>(row)].Base, GoeValue(s, row, grade), row};
            ++list.found;
        }
        // "seq" and "comb" are compared case-sensitively. They set the flags whether or not they
        // also matched a table row, and dance lifts ignore "seq".
        if (sequencesAllowed && part == QLatin1String("seq")) s.SequenceFlag = FlagSet;
        if (part == QLatin1String("comb")) s.CombinationFlag = FlagSet;
    }
    return list;
}

// Index of the highest base value among the first `count` parts, other than
// `skip`; the first of equal highest; -1 when there is none.
int HighestBase(const PartList& list, int count, int skip = -1) {
    // Strict ">" keeps the first of equal bases: bases 3.0, 4.0, 4.0 give index 1. With count 0,
    // or only skip, the result is -1.
    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (i == skip) continue;
        if (best < 0 || list.parts[static_cast<std::size_t>(i)].base >
                            list.parts[static_cast<std::size_t>(best)].base)
            best = i;
    }
    return best;
}

// Index -1 yields 0.0, so a missing second or third part adds nothing to a sum.
double BaseOf(const PartList& list, int index) {
    return index >= 0 ? static_cast<double>(list.parts[static_cast<std::size_t>(index)].base) : 0.0;
}

// The part whose GoE counts hands its GoE value and row on.
int TakeGoeOfHighest(SharedState& s, const PartList& list, int count) {
    // The GoE value and row of the highest-based part become the element's. With no part found,
    // the shared state keeps its previous values.
    const int h = HighestBase(list, count);
    if (h >= 0) {
        const Part& p = list.parts[static_cast<std::size_t>(h)];
        s.ElementGoeValue = p.goe;
        s.LastModelRow = static_cast<Integer>(p.row);
    }
    return h;
}

Single CombinationValue(SharedState& s, const PartList& list) {
    const int n = std::min(list.found, MaxCombinationJumps);
    TakeGoeOfHighest(s, list, n);
    double value = 0.0;
    // Full rules add the bases plainly: 4.0 + 3.0 = 7.0. Modified rules weight the later jumps:
    // 4.0 + 1.1 x 3.0 = 7.3.
    if (FullRules(s)) {
        for (int i = 0; i < n; ++i) value += BaseOf(list, i);
    } else {
        value = BaseOf(list, n > 0 ? 0 : -1) + SecondJumpFactor * BaseOf(list, n > 1 ? 1 : -1) +
                ThirdJumpFactor * BaseOf(list, n > 2 ? 2 : -1);
    }
    // Two or more found jumps set the flag even without "comb". A single jump keeps whatever
    // ReadParts set.
    if (n > 1) s.CombinationFlag = FlagSet;
    return static_cast<Single>(value);
}

Single SequenceValue(SharedState& s, const PartList& list) {
    const int n = std::min(list.found, MaxSequenceJumps);
    const int h = TakeGoeOfHighest(s, list, n);
    // No part found gives 0, while the flags ReadParts set remain.
    if (h < 0) return 0;
    const double highest = BaseOf(list, h);
    // The second highest skips the highest's index, so with one jump it is 0. For 4.0 and 3.0,
    // full rules give 0.8 x 7.0 = 5.6 before rounding, and modified rules give 4.0 + 1.05 x 3.0 =
    // 7.15.
    const double second = BaseOf(list, HighestBase(list, n, h));
    if (FullRules(s)) return RoundForLevel(s, static_cast<Single>(JumpSequenceFactor * (highest + second)));
    return static_cast<Single>(highest + SequenceJumpFactor * second);
}

Single JumpValue(SharedState& s, QString code, Single grade, const RowChoice& choice) {
    const PartList list = ReadParts(s, std::move(code), grade, choice, true);
    // "seq" decides: a code with both "seq" and "comb" is valued as a sequence.
    return IsSet(s.SequenceFlag) ? SequenceValue(s, list) : CombinationValue(s, list);
}

Single DanceLiftValue(SharedState& s, QString code, Single grade, const RowChoice& choice) {
    const PartList list = ReadParts(s, std::move(code), grade, choice, false);
    // Only the first two found lifts count, in code order.
    const int n = std::min(list.found, MaxDanceLifts);
    TakeGoeOfHighest(s, list, n);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += BaseOf(list, i);
    // Two lifts mark the element as a combination; for example, 2.0 and 3.0 give 0.7 x 5.0 = 3.5.
    if (n > 1) s.CombinationFlag = FlagSet;
    return RoundForLevel(s, static_cast<Single>(DanceLiftFactor * sum));
}

// The "+" methods always clear the flags through ReadParts. A whole-code lookup clears them only
// when its rule says Clear, so SPIN, SEQN, MITF and CM pass on the previous marks.
Single Value(SharedState& s, const KindRule& rule, QString code, Single grade, const RowChoice& choice) {
    switch (rule.method) {
    case Method::Jump:
        return JumpValue(s, std::move(code), grade, choice);
    case Method::DanceLift:
        return DanceLiftValue(s, std::move(code), grade, choice);
    case Method::WholeCode:
        break;
    }
    if (rule.flags == Flags::Clear) ClearFlags(s);
    return WholeCodeValue(s, code, grade, choice);
}

Single ByKind(SharedState& s, Kind kind, QString code, Single grade) {
    const KindRule& rule = Rules[static_cast<std::size_t>(kind)];
    // Plain lookups prefer no group and search the whole table at once.
    return Value(s, rule, std::move(code), grade, RowChoice{rule.match, nullptr, CurrentIndex(s)});
}

}  // namespace

// Each wrapper below hands its Kind to ByKind, so it behaves as ElementPoints does with that kind
// word.
Single JumpPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindJump, std::move(code), grade);
}
Single SpinPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindSpin, std::move(code), grade);
}
Single SequencePoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindSequence, std::move(code), grade);
}
Single MitfPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindMitf, std::move(code), grade);
}
Single CmPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindCm, std::move(code), grade);
}
Single PairLiftPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindPairLift, std::move(code), grade);
}
Single PairSpinPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindPairSpin, std::move(code), grade);
}
Single ThrowPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindThrow, std::move(code), grade);
}
Single DeathSpiralPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindDeathSpiral, std::move(code), grade);
}
Single DanceLiftPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindDanceLift, std::move(code), grade);
}
Single DanceSpinPoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindDanceSpin, std::move(code), grade);
}
Single DanceSequencePoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindDanceSequence, std::move(code), grade);
}
Single TwizzlePoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindTwizzle, std::move(code), grade);
}
Single CompulsoryDancePoints(SharedState& s, QString code, Single grade) {
    return ByKind(s, KindCompulsoryDance, std::move(code), grade);
}

Single GoeValue(const SharedState& s, int row, Single grade) {
    // The range check uses the table size PointModelRows, not IsuModelCount.
    if (row < 0 || row >= PointModelRows) return 0;
    const Single* goe = GoeCell(s.IsuPointModel[static_cast<std::size_t>(row)], grade);
    return goe != nullptr ? *goe : 0;
}

Single RoundForLevel(const SharedState& s, Single points) {
    // For example, 1.27 gives t = 13.2, floor 13, so 1.3; 5.6 gives 56.5, floor 56, so 5.6.
    if (!FullRules(s)) return points;
    // t is held as a Single: 1.15 (1.1499999...) gives 11.9999998 + 0.5 -> 12.0.
    const Single t = static_cast<Single>(static_cast<double>(points) * 10.0 + 0.5);
    return static_cast<Single>(std::floor(static_cast<double>(t)) / 10.0);
}

Single ElementPoints(SharedState& s, const QString& kind, const QString& code, Single grade) {
    const KindRule* rule = RuleOf(kind);
    // An unknown kind returns before any shared value is touched.
    if (rule == nullptr) return 0;
    return Value(s, *rule, code, grade, RowChoice{rule->match, nullptr, CurrentIndex(s)});
}

Single StationElementPoints(SharedState& s, const QString& kind, const QString& code, Single grade,
                            const QString& segmentCode) {
    // Nothing of the previous element carries over: not its GoE value, its
    // row, nor its combination and sequence marks (which the plain spin,
    // sequence and move lookups would otherwise pass on).
    s.ElementGoeValue = 0;
    // The reset comes before the kind check, so even an unknown kind leaves a cleared GoE value,
    // row and flags behind.
    s.LastModelRow = NoModelRow;
    s.CombinationFlag = FlagClear;
    s.SequenceFlag = FlagClear;
    const KindRule* rule = RuleOf(kind);
    if (rule == nullptr) return 0;
    // The discipline selects which column of the rule's preferred groups is searched first; -1
    // searches only the whole table.
    const int discipline = DisciplineOf(segmentCode);
    const Groups* preferred =
        discipline >= 0 ? &rule->preferred[static_cast<std::size_t>(discipline)] : nullptr;
    return Value(s, *rule, code, grade, RowChoice{rule->match, preferred, CurrentIndex(s)});
}

}  // namespace duv
