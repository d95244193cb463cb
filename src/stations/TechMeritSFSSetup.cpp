/*
 * Sets up the shared state for the station screen without touching widgets: a fixed test event,
 * the skater names the list will show, the current skater's component marks, and the
 * compulsory-dance rows for every skater. Each function reads and writes only the SharedState it
 * is given, so the caller's own names, the test event and the stored slots all land in the same
 * record. StoreDanceRows moves CurrentSkater through every skater while it stores and leaves it at
 * 0, so a caller must select its skater again afterwards.
 */
#include "stations/TechMeritSFSSetup.h"

#include <algorithm>
#include <cmath>

#include "model/ElementValues.h"
#include "model/Numbers.h"
#include "model/TextHelpers.h"
#include "stations/ElementEntry.h"

namespace duv {

namespace {

constexpr int TestJudges = 7;
constexpr int TestSkaters = 12;

// The index is zero-based and the number in the text is index + 1, so index 0 gives "Judge 01".
QString Numbered(const char* word, int index) {
    return QString::fromLatin1(word) + FormatPadded(index + 1, 2);
}

// An empty segment code does not start with "p", so it counts as singles.
bool IsPairsSegment(const QString& segment) {
    return segment.startsWith(QLatin1Char('p'), Qt::CaseInsensitive);
}

}  // namespace

void WriteStationTestEvent(SharedState& s) {
    EventSetupRecord& e = s.EventSetup;
    e.Competition = QStringLiteral("Test Competition");
    e.EventLevel = s.SelectedLevel;
    e.EventSegment = s.SelectedSegment;
    e.DanceName.clear();
    e.NumJudges = TestJudges;
    e.NumSkaters = TestSkaters;
    e.RefereeName = QStringLiteral("Chief Referee");
    e.RefereeCity = QStringLiteral("Los Angeles");
    e.AsstRefereeName = QStringLiteral("Asst Referee");
    e.AsstRefereeCity = QStringLiteral("Los Angeles");
    e.AccountantName = QStringLiteral("Chief Accountant");
    e.AccountantCity = QStringLiteral("New York");
    e.AsstAccountantName = QStringLiteral("Asst Accountant");
    e.AsstAccountantCity = QStringLiteral("New York");
    for (int j = 0; j < TestJudges; ++j) {
        e.JudgeName[static_cast<std::size_t>(j)] = Numbered("Judge ", j);
        e.JudgeCity[static_cast<std::size_t>(j)] = Numbered("City ", j);
    }
    // Partner fields are written only in pairs; in singles they keep whatever they held.
    const bool pairs = IsPairsSegment(s.SelectedSegment);
    for (int k = 0; k < TestSkaters; ++k) {
        const auto i = static_cast<std::size_t>(k);
        e.SkaterName[i] = Numbered("Skater ", k);
        e.SkaterClub[i] = Numbered("Club ", k);
        if (pairs) {
            e.PartnerName[i] = Numbered("PSkater ", k);
            e.PartnerClub[i] = Numbered("Club ", k);
        }
    }
    e.MaxElements = s.SegmentMaxElements;
    for (int w = 0; w < 5; ++w) e.ComponentWeight[static_cast<std::size_t>(w)] = s.weight(w);
}

QStringList PrepareSkaterNames(SharedState& s, bool caller) {
    QStringList names;
    if (caller) {
        // A negative count gives an empty list, and a count above MaxSkaters is cut to MaxSkaters.
        const int count = std::clamp(static_cast<int>(s.SkaterNameCount), 0, MaxSkaters);
        for (int k = 0; k < count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const QString name = TrimBlanks(s.SkaterNames[i]);
            // The list shows the trimmed name while SkaterNames keeps the 32-character padded
            // form.
            s.SkaterNames[i] = FixedText32(name);
            names << name;
        }
        return names;
    }
    WriteStationTestEvent(s);
    // The count comes from the test event just written, so the loop always runs over its twelve
    // skaters.
    s.SkaterNameCount = s.EventSetup.NumSkaters;
    const bool pairs = IsPairsSegment(s.SelectedSegment);
    for (int k = 0; k < s.SkaterNameCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        s.SkaterNames[i] = FixedText32(s.EventSetup.SkaterName[i]);
        s.SkaterClubs[i] = FixedText32(s.EventSetup.SkaterClub[i]);
        names << TrimBlanks(s.EventSetup.SkaterName[i]);
        if (pairs) {
            s.PartnerNames[i] = FixedText32(s.EventSetup.PartnerName[i]);
            s.PartnerClubs[i] = FixedText32(s.EventSetup.PartnerClub[i]);
        }
    }
    return names;
}

namespace {

// A part of a mark as the 16-bit table holds it; a value no mark can have
// (beyond the table's range, or not a number) counts 0.
Integer MarkPart(double value) {
    if (!std::isfinite(value) || value < -32768.0 || value > 32767.0) return 0;
    return static_cast<Integer>(value);
}

}  // namespace

void RestoreComponentSlots(SharedState& s) {
    s.PCMarkParts.fill(0);
    s.ComponentTotal = 0;
    // With no valid current skater the parts and the total stay 0 and no slot is read or emptied.
    if (s.CurrentSkater < 0 || s.CurrentSkater >= MaxSkaters) return;
    for (int c = 0; c < ComponentCount; ++c) {
        const int slotIndex = FirstComponentSlot + c;
        const ContentRecord& slot = s.ProgramContent(s.CurrentSkater, slotIndex);
        // An empty component slot adds nothing to ComponentTotal and leaves its two parts at 0.
        if (slot.Code.isEmpty()) {
            ClearSkaterInput(s, static_cast<Integer>(slotIndex));
            continue;
        }
        // For a mark of 7.25, whole = 7 and hundredths = round(0.25 * 100) = 25; with a weight of
        // 2 it adds 14.5. A mark of -1.5 gives -1 and -50.
        const double mark = static_cast<double>(slot.Base);
        const Integer whole = MarkPart(std::trunc(mark));
        const Integer hundredths = MarkPart(std::round((mark - whole) * 100.0));
        s.PCMarkParts[static_cast<std::size_t>(2 * c)] = whole;
        s.PCMarkParts[static_cast<std::size_t>(2 * c + 1)] = hundredths;
        s.ComponentTotal = static_cast<Single>(
            s.ComponentTotal + static_cast<Single>(whole + hundredths / 100.0) * s.weight(c));
    }
}

void StoreDanceRows(SharedState& s, const Clock& clock, const std::vector<int>& rows) {
    ElementEntry entry(s, clock);
    // A negative skater count stores no skater, and one above MaxSkaters is cut to MaxSkaters.
    const int skaters = std::clamp(static_cast<int>(s.EventSetup.NumSkaters), 0, MaxSkaters);
    const int count = std::min(static_cast<int>(rows.size()), ElementRows);
    const QString kind = QStringLiteral("CDSEQ");
    for (int r = 0; r < count; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        const QString code = s.IsuPointModel[static_cast<std::size_t>(rows[ri])].Code;
        s.SlotKinds[ri] = kind;
        const Single base = entry.value(kind, code, 0);
        // The points and the GoE bounds read ElementGoeValue and LastModelRow from the shared
        // state after the lookup, so they must follow it.
        const Single points = base + s.ElementGoeValue;
        // The bounds are worked out once per row and copied to every skater's slot.
        s.SlotGoeMax[ri] = GoeValue(s, s.LastModelRow, 3);
        s.SlotGoeMin[ri] = GoeValue(s, s.LastModelRow, -3);
        for (int k = 0; k < skaters; ++k) {
            // StoreElementInput is not given a skater, so CurrentSkater is set to each one in turn
            // before its store.
            s.CurrentSkater = static_cast<Integer>(k);
            StoreElementInput(s, clock, static_cast<Integer>(r), kind, code, base, 0, 0, 0, points);
            ContentRecord& slot = s.ProgramContent(k, r);
            slot.GoeMax = s.SlotGoeMax[ri];
            slot.GoeMin = s.SlotGoeMin[ri];
        }
    }
    s.CurrentSkater = 0;
}

}  // namespace duv
