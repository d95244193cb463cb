// The panel calculation of the current skater: the judges' totals, the row
// statistics over the counted marks, the panel total and its uncertainty.
// The boxes it fills are read back with their display rounding.

#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "model/ElementValues.h"
#include "model/Numbers.h"
#include "results/ResultsSession.h"

namespace duv {

namespace {
// Makes a Check3 row's bonus factor 1.1.
constexpr double BonusStep = 0.1;

QString Fixed2(double v) { return FormatFixedDouble(v, 2); }
QString Fixed3(double v) { return FormatFixedDouble(v, 3); }

// A box given a fixed form, or emptied; `shown` is the number the box then
// reads as (an empty box reads as 0).
void ShowFixed(QString& box, bool filled, double v, int decimals, double& shown) {
    shown = 0;
    if (filled)
        box = FormatFixedDouble(v, decimals, shown);
    else
        box.clear();
}
}  // namespace

// Chooses the stage that receives the JumpSequenceFactor cut (a DescrRed row) and the 1.1 bonus (a
// Check3 row), according to the protocol style. Style 2003 multiplies the whole row score and cuts
// both judges and panel. The current point model raises only the base and cuts only the panel.
// Otherwise both go into the held fields, which calcSkater does not read. A row outside the
// element rows gets a default-constructed rule.
ResultsSession::ElementRowRule ResultsSession::elementRowRule(int row) const {
    ElementRowRule rule;
    if (row < 0 || row >= GridElementRows) return rule;
    const ResultsGrid& g = r_.Grid;
    const double cut = g.DescrRed[static_cast<std::size_t>(row)] ? JumpSequenceFactor : 1.0;
    const double bonus = g.Check3[static_cast<std::size_t>(row)] ? 1.0 + BonusStep : 1.0;
    if (s_.ProtocolStyle == 2003) {
        rule.rowBonus = bonus;
        rule.judgesCut = cut;
        rule.panelCut = cut;
    } else if (r_.UseCurrentPointModel) {
        rule.baseBonus = bonus;
        rule.panelCut = cut;
    } else {
        rule.heldCut = cut;
        rule.heldBonus = bonus;
    }
    return rule;
}

// Caches the parsed base value per row, keyed by the box text, so a repeated calculation parses
// only boxes whose text changed.
double ResultsSession::baseNumber(int row) {
    const auto r = static_cast<std::size_t>(row);
    const QString& text = r_.Grid.BaseValue(row);
    if (text != baseTexts_[r]) {
        baseTexts_[r] = text;
        baseNumbers_[r] = Val(text);
    }
    return baseNumbers_[r];
}

// Memoises the number the three-decimal mean box would read for v. The slot is picked by mixing
// the double's bits, and a different value landing on the same slot overwrites it. Because the key
// is the bit pattern, 0.0 and -0.0 are kept apart.
double ResultsSession::shownMean(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    ShownMean& slot = shownMeans_[static_cast<std::size_t>((bits ^ (bits >> 29) ^ (bits >> 47)) % shownMeans_.size())];
    if (!slot.used || slot.bits != bits) {
        FormatFixedDouble(v, 3, slot.shown);
        slot.used = true;
        slot.bits = bits;
    }
    return slot.shown;
}

// The mean needs one mark, and sigma and SDM need two. A row not in use has its boxes emptied and
// hands back 0. The shown sigma is discarded.
void ResultsSession::showStatistics(int box, const RowStatistics& st, bool inUse, double& shownMean,
                                    double& shownSdm) {
    const int n = st.n;
    const auto b = static_cast<std::size_t>(box);
    ResultsGrid& g = r_.Grid;
    double shownSigma = 0;
    ShowFixed(g.QualAve[b], inUse && n >= 1, st.mean(), 3, shownMean);
    ShowFixed(g.QualSigma[b], inUse && n >= 2, st.sigma(), 3, shownSigma);
    ShowFixed(g.QualSDM[b], inUse && n >= 2, st.sdm(), 3, shownSdm);
}

void ResultsSession::calcSkater() { calcSkater(Recompute::Everything); }

// With Recompute::PanelTotal only the judges' totals in the skater record, the
// score rows' means and adjusted bases and the panel total are computed: the
// boxes, the class points and the other statistics keep what they held.
void ResultsSession::calcSkater(Recompute scope) {
    const bool everything = scope == Recompute::Everything;
    const int cs = currentSkater();
    if (cs < 0) return;
    ResultsGrid& g = r_.Grid;
    SkaterRecord& skater = s_.SegmentRecord.Skaters[static_cast<std::size_t>(cs)];
    // This deduction is subtracted once from each judge's total and once from the panel total.
    const double d = Val(g.Text2);
    const Single dSingle = static_cast<Single>(d);
    auto row = [&](int k) -> ScoreRow& { return r_.ScoreMatrix(cs, k); };
    auto mark = [&](int k, int j) { return row(k).Mark[static_cast<std::size_t>(j)]; };
    std::array<ElementRowRule, GridElementRows> rules;
    for (int k = 0; k < GridElementRows; ++k) rules[static_cast<std::size_t>(k)] = elementRowRule(k);

    // 1. Base total.
    Single baseTotal = 0;
    // The base total sums the score rows' Base values, not the parsed base boxes used in step 10.
    for (int k = 0; k < GridElementRows; ++k)
        if (rowInUse(k)) baseTotal += row(k).Base;
    if (everything) g.ETotal[0] = FormatFixed(baseTotal, 2);

    // The numbers the judge columns' boxes show (1..14) and the row
    // statistics' mean and SDM boxes (0..22), as they are filled below.
    std::array<double, GridJudges + 1> shownGoe{}, shownPc{}, shownTotal{};
    std::array<double, StatisticsRows> shownMean{}, shownSdm{};

    // 2. Judge columns: GoE totals, component totals and their spread.
    for (int j = 0; j < GridJudges && everything; ++j) {
        const auto b = static_cast<std::size_t>(j + 1);
        if (!judgeCounted(j)) {
            g.ETotal[b].clear();
            g.PCTotal[b].clear();
            g.PCSigma[b].clear();
            continue;
        }
        double goe = 0;
        for (int k = 0; k < GridElementRows; ++k)
            if (rowInUse(k)) goe += mark(k, j);
        RowStatistics pc;
        for (int k = FirstComponentRow; k < GridRows; ++k)
            if (rowInUse(k)) pc.add(mark(k, j));
        g.ETotal[b] = FormatFixedDouble(goe, 2, shownGoe[b]);
        g.PCTotal[b] = FormatFixedDouble(pc.sum, 2, shownPc[b]);
        g.PCSigma[b] = pc.n > 0 ? Fixed2(pc.spread()) : QString();
    }

    // 3.-5. Judge totals and class points.
    if (everything) clearPanelSkillPoints();
    // This count of counted judges is what averagePanelSkillPoints divides over.
    int counted = 0;
    for (int j = 0; j < GridJudges; ++j) {
        if (everything) clearJudgeSkillPoints(j);
        const auto b = static_cast<std::size_t>(j + 1);
        if (!judgeCounted(j)) {
            if (everything) g.JudgeTotal[b].clear();
            continue;
        }
        ++counted;
        double total = 0;
        for (int k = 0; k < GridElementRows; ++k) {
            if (!rowInUse(k)) continue;
            const Single base = row(k).Base;
            const ElementRowRule& rule = rules[static_cast<std::size_t>(k)];
            Single points = 0;
            Single basePoints = 0;
            // A row with base 0 gives the judge 0 points whatever the mark. For example, with base
            // 3, mark 1, baseBonus 1.1 and rowBonus 1, points are 4.3 and basePoints 3.3.
            if (base != 0) {
                const double counted = base * rule.baseBonus;
                points = static_cast<Single>((counted + mark(k, j)) * rule.rowBonus);
                basePoints = static_cast<Single>(counted * rule.rowBonus);
                if (rule.judgesCut != 1) {
                    points = static_cast<Single>(rule.judgesCut * points);
                    basePoints = static_cast<Single>(rule.judgesCut * basePoints);
                }
            }
            if (everything) addElementRowSkillPoints(j, k, points, basePoints);
            total += points;
        }
        for (int k = FirstComponentRow; k < GridRows; ++k) {
            if (!rowInUse(k)) continue;
            // A component row's points are the judge's mark times the row's factor held in Base.
            const Single points = mark(k, j) * row(k).Base;
            total += points;
            if (everything) addComponentRowSkillPoints(j, k, points);
        }
        total -= d;
        // Written in both scopes, because trimJudgesAt reads these totals.
        skater.JudgeTotal[static_cast<std::size_t>(j)] = static_cast<Single>(total);
        if (!everything) continue;
        deductJudgeSkillPoints(j, dSingle);
        g.JudgeTotal[b] = FormatFixedDouble(total, 2, shownTotal[b]);
    }
    if (everything) averagePanelSkillPoints(counted, dSingle);

    // 6. Row statistics over the counted marks that are not excluded.
    for (int k = 0; k < GridRows; ++k) {
        RowStatistics st;
        for (int j = 0; j < GridJudges; ++j)
            if (judgeCounted(j) && r_.ExclusionFlags[static_cast<std::size_t>(CellIndex(k, j))] == 0)
                st.add(mark(k, j));
        const auto b = static_cast<std::size_t>(k);
        ScoreRow& sr = row(k);
        // This raw mean of the remaining marks is what step 10 reads back as m before converting
        // the row.
        sr.Mean = static_cast<Single>(st.mean());
        if (!everything) {
            // Only the number the mean box would show.
            if (rowInUse(k) && st.n >= 1) shownMean[b] = this->shownMean(st.mean());
            continue;
        }
        showStatistics(k, st, rowInUse(k), shownMean[b], shownSdm[b]);
        sr.Sigma = static_cast<Single>(st.sigma());
        // The stored SDM is the rounded value the box shows.
        sr.SDM = static_cast<Single>(shownSdm[b]);
    }

    // 7.-9. Statistics of the judges' shown totals.
    const auto i = static_cast<std::size_t>(cs);
    // Boxes 20 to 22 give statistics of the judges' shown, rounded totals, and the maximum and
    // minimum come from the same shown values.
    if (everything) {
        RowStatistics goeTotals, pcTotals, judgeTotals;
        double highest = -1000;
        double lowest = 1000;
        for (int j = 0; j < GridJudges; ++j) {
            if (!judgeCounted(j)) continue;
            const auto b = static_cast<std::size_t>(j + 1);
            goeTotals.add(shownGoe[b]);
            pcTotals.add(shownPc[b]);
            const double x = shownTotal[b];
            if (x > highest) highest = x;
            if (x < lowest) lowest = x;
            judgeTotals.add(x);
        }
        for (const auto& [box, st] : {std::pair{20, &goeTotals}, std::pair{21, &pcTotals}, std::pair{22, &judgeTotals}})
            showStatistics(box, *st, true, shownMean[static_cast<std::size_t>(box)], shownSdm[static_cast<std::size_t>(box)]);
        r_.MeanJudgeTotal[i] = static_cast<Single>(judgeTotals.mean());
        r_.JudgeTotalSDM[i] = static_cast<Single>(judgeTotals.sdm());
        r_.MaxJudgeTotal[i] = static_cast<Single>(highest);
        r_.MinJudgeTotal[i] = static_cast<Single>(lowest);
    }

    // 10. Panel row scores and the panel total.
    double panel = 0;
    for (int k = 0; k < GridElementRows; ++k) {
        if (!rowInUse(k)) continue;
        ScoreRow& sr = row(k);
        const double b = baseNumber(k);
        // The panel score uses the mean as its box shows it, rounded to three decimals, while the
        // row's Mean keeps the raw value. The total therefore follows the boxes. For example, with
        // factors of 1, base 3 and shown mean 0.667 score 3.667.
        const double a = shownMean[static_cast<std::size_t>(k)];
        const double m = sr.Mean;
        const ElementRowRule& rule = rules[static_cast<std::size_t>(k)];
        double score = 0;
        // The cut is still applied below, to zeros.
        if (b == 0) {
            sr.Mean = 0;
            sr.AdjustedBase = 0;
        } else {
            const double counted = b * rule.baseBonus;
            score = (counted + a) * rule.rowBonus;
            sr.Mean = static_cast<Single>((m + counted) * rule.rowBonus);
            sr.AdjustedBase = static_cast<Single>(counted * rule.rowBonus);
        }
        if (rule.panelCut != 1) {
            score *= rule.panelCut;
            sr.Mean = static_cast<Single>(rule.panelCut * sr.Mean);
            sr.AdjustedBase = static_cast<Single>(rule.panelCut * sr.AdjustedBase);
        }
        panel += score;
    }
    for (int k = FirstComponentRow; k < GridRows; ++k) {
        if (!rowInUse(k)) continue;
        ScoreRow& sr = row(k);
        const double b = baseNumber(k);
        const double a = shownMean[static_cast<std::size_t>(k)];
        // The row's Mean and AdjustedBase both become factor times the raw mean, while the panel
        // adds factor times the shown mean: 1.6 × 7.250 gives 11.6.
        sr.AdjustedBase = static_cast<Single>(b * sr.Mean);
        sr.Mean = sr.AdjustedBase;
        panel += b * a;
    }
    panel -= d;
    r_.PanelTotal[i] = static_cast<Single>(panel);
    // In PanelTotal scope the total, uncertainty and class-point boxes keep their earlier text.
    if (!everything) return;
    g.AveTotal = Fixed2(panel);

    // 11. Uncertainty: the root-sum-square of the rows' shown SDMs.
    double squares = 0;
    auto addSdm = [&](int k) {
        const double x = shownSdm[static_cast<std::size_t>(k)];
        squares += x * x;
    };
    // Rows whose boxes were emptied contribute an SDM of 0.
    for (int k = 0; k < elementRowsInUse(); ++k) addSdm(k);
    for (int k = FirstComponentRow; k < GridRows; ++k) addSdm(k);
    const double rss = std::sqrt(squares);
    r_.PanelUncertainty[i] = static_cast<Single>(rss);
    g.RSSTotal = Fixed3(rss);

    // 12. The panel's class points from the row scores.
    sumPanelSkillPoints();
}

}  // namespace duv
