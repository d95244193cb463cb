// Classes of skill: every row of the current skater's grid is sorted into a
// class, and the judges' and the panel's points are added up per class.
//   0 jumps, throws, twists, lifts    1 spins, death spirals
//   2 sequences, moves, twizzles      3 skating skills    4 presentation
//   5 total without spins and sequences    6 total without GoE

#include <string_view>

#include "results/LowerCaseText.h"
#include "results/ResultsSession.h"

namespace duv {

namespace {

// These are the class numbers used below; classes 1 and 2 (spins and sequences) come only from
// ClassOfGroup or ClassOfPattern.
constexpr int JumpsClass = 0;
constexpr int SkillsClass = 3;
constexpr int PresentationClass = 4;
constexpr int WithoutSpinsClass = 5;
constexpr int WithoutGoeClass = 6;

// The class of an element's group word, in any case; -1 for none.
int ClassOfGroup(const QString& groupWord) {
    using namespace std::string_view_literals;
    const LowerCaseText group(groupWord);
    // Each table row is one class, 0..2. Shorter rows are padded with empty views, and the loop
    // skips those, so an empty group word never matches a class.
    static constexpr std::string_view classes[3][9] = {
        {"cm"sv, "jump"sv, "sbsjump"sv, "throw"sv, "plift"sv, "twist"sv, "odlift"sv, "fdlift"sv, "dlift"sv},
        {"spin"sv, "sbsspin"sv, "pspin"sv, "deathsp"sv, "odspin"sv, "fdspin"sv, "dspin"sv},
        {"mitf"sv, "seqn"sv, "pseqn"sv, "odstep"sv, "fdstep"sv, "twizzle"sv, "dstep"sv},
    };
    for (int c = 0; c < 3; ++c)
        for (const std::string_view word : classes[c])
            if (!word.empty() && group == word) return c;
    return -1;
}

// The class of a compulsory-dance pattern by the first character of its code.
int ClassOfPattern(const QString& code) {
    // A first character of '1' gives class 0, '2' gives class 1, and '3' or '4' give class 2. An
    // empty code or any other first character gives no class.
    if (code.isEmpty()) return -1;
    switch (code.at(0).unicode()) {
        case '1': return 0;
        case '2': return 1;
        case '3':
        case '4': return 2;
        default: return -1;
    }
}

}  // namespace

void ResultsSession::clearPanelSkillPoints() { clearJudgeSkillPoints(PanelColumn); }

// Zeroes all seven classes of one column for the current skater. clearPanelSkillPoints is this
// call with column 15. Nothing happens without a current skater or with a column outside 0..15.
void ResultsSession::clearJudgeSkillPoints(int judge) {
    const int cs = currentSkater();
    if (cs < 0 || judge < 0 || judge >= SkillJudgeColumns) return;
    for (int c = 0; c < SkillClasses; ++c) r_.SkillPoints(cs, judge, c) = 0;
}

// Adds one judge's points for an element row to that judge's column and to the panel column, and
// adds the row's base to class 6 in both. Only judges 0..13 are accepted here, never the panel
// column itself.
void ResultsSession::addElementRowSkillPoints(int judge, int row, Single points, Single base) {
    const int cs = currentSkater();
    const ElementRecord* e = elementAt(row);
    if (cs < 0 || e == nullptr || judge < 0 || judge >= GridJudges) return;
    // RowType is set to the class plus one, so sumPanelSkillPoints can later recover the class
    // from the row alone.
    auto add = [&](int c, bool withoutSpins) {
        r_.SkillPoints(cs, judge, c) += points;
        r_.SkillPoints(cs, PanelColumn, c) += points;
        if (withoutSpins) {
            r_.SkillPoints(cs, judge, WithoutSpinsClass) += points;
            r_.SkillPoints(cs, PanelColumn, WithoutSpinsClass) += points;
        }
        r_.SkillPoints(cs, judge, WithoutGoeClass) += base;
        r_.SkillPoints(cs, PanelColumn, WithoutGoeClass) += base;
        r_.ScoreMatrix(cs, row).RowType = static_cast<Integer>(c + 1);
    };
    const int byGroup = ClassOfGroup(e->Group);
    // Of the group classes, only jumps (class 0) also count toward the total without spins and
    // sequences.
    if (byGroup >= 0) add(byGroup, byGroup == JumpsClass);
    // In a compulsory dance the pattern class may add the points a second time, base included, and
    // it then overwrites RowType. For example, group "dspin" (class 1) with a code starting '3'
    // adds to classes 1 and 2, class 6 gets the base twice, and RowType ends as 3.
    if (compulsoryDance()) {
        const int byPattern = ClassOfPattern(e->Code);
        if (byPattern >= 0) add(byPattern, false);
    }
}

void ResultsSession::addComponentRowSkillPoints(int judge, int row, Single points) {
    const int cs = currentSkater();
    if (cs < 0 || judge < 0 || judge >= GridJudges || row < FirstComponentRow || row >= GridRows) return;
    const int k = row - FirstComponentRow;  // component 0..4
    // Outside compulsory dance, components 0 and 1 are skating skills and 2..4 are presentation.
    // In a 2003-style compulsory dance, 0 is skills, 1 and 2 are presentation, and 3 and 4 are
    // dropped. Otherwise 0 and 1 are skills, 2 and 3 are presentation, and 4 is dropped. For
    // example, row 18 is component 3.
    int c = -1;
    if (!compulsoryDance())
        c = k < 2 ? SkillsClass : PresentationClass;
    else if (s_.ProtocolStyle == 2003)
        c = k == 0 ? SkillsClass : k <= 2 ? PresentationClass : -1;
    else
        c = k < 2 ? SkillsClass : k <= 3 ? PresentationClass : -1;
    // A dropped component adds nothing and keeps its earlier RowType.
    if (c < 0) return;
    r_.SkillPoints(cs, judge, c) += points;
    r_.SkillPoints(cs, PanelColumn, c) += points;
    // Components have no GoE, so their full points go into class 6, and outside compulsory dance
    // into class 5 as well.
    r_.SkillPoints(cs, judge, WithoutGoeClass) += points;
    r_.SkillPoints(cs, PanelColumn, WithoutGoeClass) += points;
    if (!compulsoryDance()) {
        r_.SkillPoints(cs, judge, WithoutSpinsClass) += points;
        r_.SkillPoints(cs, PanelColumn, WithoutSpinsClass) += points;
    }
    r_.ScoreMatrix(cs, row).RowType = static_cast<Integer>(c + 1);
}

// The deduction comes only off the two totals, classes 5 and 6.
void ResultsSession::deductJudgeSkillPoints(int judge, Single deduction) {
    const int cs = currentSkater();
    if (cs < 0 || judge < 0 || judge >= SkillJudgeColumns) return;
    r_.SkillPoints(cs, judge, WithoutSpinsClass) -= deduction;
    r_.SkillPoints(cs, judge, WithoutGoeClass) -= deduction;
}

// The panel column holds the sum over judges, so this call must come after all the add calls.
// Dividing by a positive judge count turns the sums into means, and the deduction is then taken
// once from the panel's totals. With a judge count of 0 the sums stay undivided but are still
// deducted.
void ResultsSession::averagePanelSkillPoints(int judges, Single deduction) {
    const int cs = currentSkater();
    if (cs < 0) return;
    if (judges > 0)
        for (int c = 0; c < SkillClasses; ++c) r_.SkillPoints(cs, PanelColumn, c) /= static_cast<Single>(judges);
    deductJudgeSkillPoints(PanelColumn, deduction);
}

// Rebuilds the panel's class points from each row's Mean and AdjustedBase, using the RowType
// stored by the add methods; rows not in use are skipped.
void ResultsSession::sumPanelSkillPoints() {
    const int cs = currentSkater();
    if (cs < 0) return;
    for (int c = 0; c < SkillClasses; ++c) r_.PanelSkillPoints(cs, c) = 0;
    for (int k = 0; k < GridRows; ++k) {
        if (!rowInUse(k)) continue;
        const ScoreRow& sr = r_.ScoreMatrix(cs, k);
        const int c = sr.RowType - 1;
        // Classes 0..4 take the mean, and class 5 takes jumps, skills and presentation. Class 6
        // takes the adjusted base of every row in use, including a row with no class.
        if (c >= 0 && c <= PresentationClass) r_.PanelSkillPoints(cs, c) += sr.Mean;
        if (c == JumpsClass || c == SkillsClass || c == PresentationClass)
            r_.PanelSkillPoints(cs, WithoutSpinsClass) += sr.Mean;
        r_.PanelSkillPoints(cs, WithoutGoeClass) += sr.AdjustedBase;
    }
}

}  // namespace duv
