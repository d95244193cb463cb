/*
 * Holds the deduction rules without widgets: a fixed box table per form, the mapping from a stored
 * amount to the count box that shows it, the parsing of the time text and the total. Deductions
 * works on the current skater's row of MiscDeductions. load ticks the boxes whose amounts match,
 * setTicked stores count × per-unit amount and returns its log lines, and setTime stores the typed
 * time. The tick array belongs to the core and load fills it anew each time.
 */
#include "stations/Deductions.h"

#include <cmath>

#include "model/Numbers.h"
#include "model/SharedState.h"

namespace duv {

namespace {

// One count item: the item number, the index of its box for count 1, and how many boxes it has.
struct Group {
    int item;
    int firstIndex;  // the box of count 1
    int boxes;
};

constexpr Group kIllegal{4, 4, 4};
// Falls: item 5, with boxes 11..18 standing for 1..8 falls.
constexpr Group kFalls{5, 11, 8};
constexpr Group kExtra{6, 21, 4};
constexpr Group kInterruptions{7, 31, 6};

// A count whose amount lies this close (in counts) to a box still shows it.
constexpr double CountTolerance = 1e-3;

// Costume and music come first with count 0, then each group's boxes in count order, so the list
// is in index order. The caption of a count box is its count.
std::vector<DeductionBox> MakeBoxes(DeductionForm form) {
    std::vector<DeductionBox> boxes{{2, 2, 0, QStringLiteral("Costume")}, {3, 3, 0, QStringLiteral("Music")}};
    auto add = [&boxes](const Group& g) {
        for (int n = 1; n <= g.boxes; ++n) boxes.push_back({g.firstIndex + n - 1, g.item, n, QString::number(n)});
    };
    add(kIllegal);
    add(kFalls);
    if (form == DeductionForm::Dance) {
        add(kExtra);
        add(kInterruptions);
    }
    return boxes;
}

// Dance has items up to 7 (extra elements and interruptions), singles up to 5.
int LastItem(DeductionForm form) { return form == DeductionForm::Dance ? 7 : 5; }

QString AmountLine(int item, const QString& amount) {
    return QStringLiteral("  MDd") + QString::number(item) + QStringLiteral("=") + amount;
}

}  // namespace

DeductionForm DeductionFormFor(const QString& segmentCode) {
    return segmentCode.startsWith(QLatin1Char('D'), Qt::CaseSensitive) ? DeductionForm::Dance : DeductionForm::Singles;
}

// Each table is built once, on the first call, and the returned references stay valid.
const std::vector<DeductionBox>& DeductionBoxes(DeductionForm form) {
    static const std::vector<DeductionBox> singles = MakeBoxes(DeductionForm::Singles);
    static const std::vector<DeductionBox> dance = MakeBoxes(DeductionForm::Dance);
    return form == DeductionForm::Dance ? dance : singles;
}

const DeductionBox* FindDeductionBox(DeductionForm form, int index) {
    for (const DeductionBox& b : DeductionBoxes(form))
        if (b.index == index) return &b;
    return nullptr;
}

Single PerUnitDeduction(const SharedState& s, int item) {
    switch (item) {
    case 2: return s.CostumeDeduction;
    case 3: return s.MusicDeduction;
    case 4: return s.IllegalElementDeduction;
    case 5: return s.FallDeduction;
    case 6: return s.ExtraElementDeduction;
    case 7: return 1.0F;
    default: return 0;
    }
}

int BoxForAmount(DeductionForm form, int item, Single amount, Single perUnit) {
    if (amount == 0 || std::isnan(amount)) return -1;
    const std::vector<DeductionBox>& boxes = DeductionBoxes(form);
    // Costume and music have no count, so any nonzero amount ticks their box.
    if (item == 2 || item == 3) return FindDeductionBox(form, item) ? item : -1;
    if (perUnit == 0) return -1;
    // With a per-unit amount of 1.0, a stored 2.0 gives count 2, which for falls is box 12. A
    // stored 1.5 is within 1e-3 of no count, so it gives -1.
    const double count = static_cast<double>(amount) / static_cast<double>(perUnit);
    // A very small per-unit amount can make the count infinite, and such a count shows no box.
    if (!std::isfinite(count)) return -1;
    for (const DeductionBox& b : boxes)
        if (b.item == item && b.count > 0 && std::fabs(count - b.count) <= CountTolerance) return b.index;
    return -1;
}

Single TimeDeductionValue(const QString& text) {
    // Unparsable text and negative numbers both give 0.
    const Single value = ValSingle(text).value_or(0);
    return value > 0 ? value : Single(0);
}

Single DeductionTotal(const SharedState& s, int skater) {
    if (skater < 0 || skater >= MaxSkaters) return 0;
    Single total = 0;
    for (int item = 1; item < DeductionItems; ++item) {
        Single amount = s.MiscDeductions(skater, item);
        // Only the time is floored at 0. Every other item is added as stored.
        if (item == TimeItem && amount < 0) amount = 0;
        total += amount;
    }
    return total;
}

QString DeductionTotalText(Single total) { return QStringLiteral("-") + FormatFixed(total, 2); }

Deductions::Deductions(SharedState& state, DeductionForm form) : s_(state), form_(form) {}

bool Deductions::skaterValid() const { return s_.CurrentSkater >= 0 && s_.CurrentSkater < MaxSkaters; }

Single& Deductions::item(int item) { return s_.MiscDeductions(s_.CurrentSkater, item); }

QStringList Deductions::load() {
    // The ticks are cleared even when the skater is out of range, so the dialog then shows no
    // ticks.
    ticked_.fill(false);
    if (!skaterValid()) return {};
    setTime(timeBoxText());
    QStringList log;
    // Starts at item 2 because the time has no box.
    for (int k = 2; k <= LastItem(form_); ++k) {
        // setTicked works the amount out again from the per-unit amount now in force, so the item
        // is stored and logged again.
        const int box = BoxForAmount(form_, k, item(k), PerUnitDeduction(s_, k));
        if (box >= 0) log += setTicked(box, true);
    }
    return log;
}

QString Deductions::timeBoxText() const {
    const Single time = skaterValid() ? s_.MiscDeductions(s_.CurrentSkater, TimeItem) : Single(0);
    // A negative stored time shows as "0.0".
    return FormatFixed(time > 0 ? time : Single(0), 1);
}

void Deductions::setTime(const QString& text) {
    if (skaterValid()) item(TimeItem) = TimeDeductionValue(text);
}

QStringList Deductions::setTicked(int index, bool on) {
    const DeductionBox* box = FindDeductionBox(form_, index);
    if (!box || !skaterValid()) return {};
    ticked_[static_cast<std::size_t>(index)] = on;
    if (!on) {
        // Ticking leaves at most one box of an item ticked, so unticking a box zeroes the whole
        // item.
        item(box->item) = 0;
        return {AmountLine(box->item, QStringLiteral("0.0"))};
    }
    for (const DeductionBox& other : DeductionBoxes(form_))
        if (other.item == box->item && other.index != index) ticked_[static_cast<std::size_t>(other.index)] = false;
    const Single perUnit = PerUnitDeduction(s_, box->item);
    // Costume and music store the per-unit amount itself. The third fall box at 1.0 per fall
    // stores 3.0.
    const Single amount = box->count > 0 ? static_cast<Single>(box->count) * perUnit : perUnit;
    item(box->item) = amount;
    return {AmountLine(box->item, FormatGeneral(amount)),
            QStringLiteral("  Desc(1)='") + box->caption + QStringLiteral("'")};
}

bool Deductions::ticked(int index) const {
    // Out-of-range indexes read as unticked.
    return index >= 0 && index < DeductionBoxCount && ticked_[static_cast<std::size_t>(index)];
}

}  // namespace duv
