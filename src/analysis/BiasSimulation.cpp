/*
 * Simulates colluding judges by shifting one judge's GoE grades and component marks for a skater,
 * recomputing through the session, and reading back the panel total. SimulateWindow copies the
 * skater's record into the spare slot past the last skater, then runs two passes. Each pass shifts
 * every judge of the window, reselects, reads PanelTotal and copies the saved record back, so the
 * hindering pass starts from the unbiased record. SimulateHelpAndHinder walks the competitions and
 * their skaters, runs every window of GroupSize consecutive judges within PanelSize, reports each
 * total against the unbiased one, reselects the former competition and skater, then prints the
 * summary. SetBias applies a lasting help by one judge to the current skater.
 */
#include "analysis/BiasSimulation.h"

#include <algorithm>
#include <vector>

#include "analysis/ReportTexts.h"
#include "model/Numbers.h"
#include "model/ProtocolReader.h"
#include "model/Reports.h"
#include "platform/CursorGuard.h"

namespace duv {

namespace {

// ValidSkater excludes this index, so the slot only ever holds a saved copy and is never simulated
// itself.
constexpr int ScratchSkater = MaxSkaters;  // entry 40 of the segment record
constexpr int LowestGrade = -3;
constexpr int HighestGrade = 3;
constexpr Single HighestMark = 10.0f;

SkaterRecord& SkaterAt(SharedState& s, int i) { return s.SegmentRecord.Skaters[static_cast<std::size_t>(i)]; }

bool ValidSkater(int i) { return i >= 0 && i < MaxSkaters; }

// Moves one judge's grades and marks of a skater by the increments, up
// (sign +1) or down (sign -1).
void Shift(SharedState& s, const ResultsState& r, int skater, int judge, int sign) {
    SkaterRecord& sk = SkaterAt(s, skater);
    const auto j = static_cast<std::size_t>(judge);
    const int elements = std::clamp<int>(sk.NumElements, 0, MaxSkaterElements);
    for (int e = 0; e < elements; ++e) {
        Integer& grade = sk.Elements[static_cast<std::size_t>(e)].Grade[j];
        if (grade < LowestGrade || grade > HighestGrade) continue;
        grade = static_cast<Integer>(std::clamp(grade + sign * r.GoeIncrement, LowestGrade, HighestGrade));
    }
    const int components = std::clamp<int>(s.SegmentRecord.NumComponents, 0, ComponentCount);
    for (int c = 0; c < components; ++c) {
        Single& mark = sk.Components[static_cast<std::size_t>(c)].Mark[j];
        // Marks stay within 0..10: 9.75 raised by 0.50 becomes 10.25 and is clamped to 10.0, and
        // 0.25 lowered by 0.50 becomes 0.
        mark = std::clamp(mark + static_cast<Single>(sign) * r.PcIncrement, 0.0f, HighestMark);
    }
}

QString Points(Single value) { return FormatFixed(value, 2); }

// The opening values lie outside any difference expected here, so the first added value becomes
// both highest and lowest.
struct Extremes {
    Single highest = -100.0f;
    Single lowest = 100.0f;
    Single sum = 0;
    void add(Single v) {
        sum += v;
        if (v > highest) highest = v;
        if (v < lowest) lowest = v;
    }
};

}  // namespace

void ApplyBias(SharedState& s, const ResultsState& r, int favoured, int hindered, int judge) {
    if (judge < 0 || judge >= MaxJudges) return;
    // The hindered skater is shifted before the favoured one. When both name the same skater,
    // clamping at the range ends can keep the two shifts from cancelling.
    if (hindered != -1 && hindered >= 0 && hindered <= ScratchSkater) Shift(s, r, hindered, judge, -1);
    if (favoured != -1 && favoured >= 0 && favoured <= ScratchSkater) Shift(s, r, favoured, judge, +1);
}

BiasWindow SimulateWindow(ResultsSession& session, int skater, int firstJudge, const WalkMessages& show,
                          ResultsSession::Recompute last) {
    SharedState& s = session.shared();
    ResultsState& r = session.state();
    BiasWindow result;
    if (!ValidSkater(skater)) return result;
    // A negative GroupSize counts as 0, so each pass changes nothing and only reselects.
    const int group = std::max<int>(r.GroupSize, 0);
    // The record is saved once: each pass puts it back as it was.
    SkaterAt(s, ScratchSkater) = SkaterAt(s, skater);
    // Each pass shifts judges firstJudge to firstJudge + group - 1.
    auto simulate = [&](bool help, ResultsSession::Recompute scope) {
        for (int k = 0; k < group; ++k)
            ApplyBias(s, r, help ? skater : -1, help ? -1 : skater, firstJudge + k);
        // Only grades within -3..+3 and marks changed: no need to fill and
        // decode the grid afresh.
        show(session.reselectChangedMarks(skater, scope));
        // The total is read before the record is put back, so it is the biased one. The session's
        // computed figures stay biased until the next selection.
        const Single total = r.PanelTotal[static_cast<std::size_t>(skater)];
        SkaterAt(s, skater) = SkaterAt(s, ScratchSkater);
        return total;
    };
    // The helping pass only needs the panel total. Only the hindering pass, which runs last,
    // recomputes with `last`.
    result.helped = simulate(true, ResultsSession::Recompute::PanelTotal);
    result.hindered = simulate(false, last);
    return result;
}

void SimulateHelpAndHinder(ResultsSession& session, const WalkMessages& show) {
    SharedState& s = session.shared();
    ResultsState& r = session.state();
    // Kept so the walk can be undone at the end. Negative indices mean there was no selection and
    // nothing is reselected.
    const Integer formerSkater = r.SkaterListIndex;
    const Integer formerCompetition = s.CompetitionListIndex;
    CursorGuard hourglass;

    Extremes help;
    Extremes hinder;
    int windows = 0;
    const QStringList& codes = ProtocolSegmentCodes();
    const int segment = s.EventListIndex;
    const QString eventText = segment >= 0 && segment < codes.size() ? codes.at(segment) : QString();
    const int panel = std::clamp<int>(r.PanelSize, 0, GridJudges);
    // Without a known segment code no competition is walked, so windows stays 0 and the summary
    // prints "n/a".
    const std::vector<int> competitions = eventText.isEmpty() ? std::vector<int>() : session.competitionsToWalk();
    for (const int k : competitions) {
        show(session.selectCompetition(k));
        if (r.SegmentFound == 0) continue;  // its rows would carry no meaning
        const QString competition = s.CompetitionList.at(k);
        for (int c = 0; c < r.SkaterList.size(); ++c) {
            // Before each skater is selected, the grid columns from the panel size up to
            // GridJudges are checked.
            for (int j = panel; j < GridJudges; ++j) r.Grid.Check1[static_cast<std::size_t>(j)] = true;
            show(session.selectSkaterEntry(c));
            ReportText(s, ReportToMessageCenter,
                       competition + kTab + r.SkaterList.at(c) + kTab + eventText + kLineBreak + kLineBreak);
            ReportText(s, ReportToMessageCenter,
                       QStringLiteral("Judge\tTrue\tD-Help\tD-Hinder\tHelp\tHinder\t") + kLineBreak + kLineBreak);
            // The unbiased total is read right after selecting the skater and before any window
            // changes the record. It is indexed by list position c.
            const Single truth = r.PanelTotal[static_cast<std::size_t>(c)];
            QString rows;
            // With PanelSize 9 and GroupSize 3, w runs from 0 to 6, giving seven windows; the rows
            // are numbered 1 to 7.
            for (int w = 0; w + r.GroupSize <= r.PanelSize; ++w) {
                // The skater's last pass leaves the session as a whole selection would.
                const bool lastWindow = w + 1 + r.GroupSize > r.PanelSize;
                const BiasWindow b = SimulateWindow(session, c, w, show,
                                                    lastWindow ? ResultsSession::Recompute::Everything
                                                               : ResultsSession::Recompute::PanelTotal);
                // Differences from the unbiased total: helping normally gives a positive value and
                // hindering a negative one.
                const Single helped = b.helped - truth;
                const Single hindered = b.hindered - truth;
                help.add(helped);
                hinder.add(hindered);
                rows += QString::number(w + 1) + kTab + Points(truth) + kTab + Points(b.helped) + kTab +
                        Points(b.hindered) + kTab + Points(helped) + kTab + Points(hindered) + kLineBreak;
                ++windows;
            }
            ReportText(s, ReportToMessageCenter, rows + kLineBreak);
        }
    }

    // The busy cursor is released before the former selection is restored.
    hourglass.release();
    if (formerCompetition >= 0) show(session.selectCompetition(formerCompetition));
    if (formerSkater >= 0) show(session.selectSkaterEntry(formerSkater));

    // Without a single window there is nothing to take the figures over.
    auto figure = [windows](Single v) { return windows > 0 ? Points(v) : QStringLiteral("n/a"); };
    // The divisor is at least 1, so an empty walk divides by 1; figure prints "n/a" in that case
    // anyway.
    const Single n = static_cast<Single>(std::max(windows, 1));
    QString summary;
    summary += QStringLiteral("Max Help\t\t") + figure(help.highest) + kLineBreak;
    summary += QStringLiteral("Min Help\t\t") + figure(help.lowest) + kLineBreak;
    summary += QStringLiteral("Ave Help\t\t") + figure(help.sum / n) + kLineBreak + kLineBreak;
    summary += QStringLiteral("Max Hinder\t") + figure(hinder.highest) + kLineBreak;
    summary += QStringLiteral("Min Hinder\t") + figure(hinder.lowest) + kLineBreak;
    summary += QStringLiteral("Ave Hinder\t") + figure(hinder.sum / n) + kLineBreak;
    ReportText(s, ReportToMessageCenter, summary + kLineBreak);
}

QStringList SetBias(ResultsSession& session, Integer biasJudge) {
    // The judge is 1-based here and converted to the 0-based index that ApplyBias expects.
    if (biasJudge < 1 || biasJudge > MaxJudges) return {NoJudgeSelectedText};
    SharedState& s = session.shared();
    const int current = s.CurrentSkater;
    if (!ValidSkater(current)) return {};
    ApplyBias(s, session.state(), current, -1, biasJudge - 1);
    // The flag marks the record as changed. The reselection then recomputes the skater, and its
    // messages are returned to the caller.
    s.SegmentRecord.SetBiasChanged = FlagSet;
    return session.selectSkater(current);
}

}  // namespace duv
