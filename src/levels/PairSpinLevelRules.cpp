/*
 * Reads a pair spin description token by token into counts, then writes a report of those counts,
 * any requirement warnings and the level. ReadPairSpin folds each token from ReadTokens through
 * ReadToken into one PairSpinCounts. RatePairSpin builds the report, then rates the spin either as
 * a plain pair spin (no change of foot) or as a combination, each with its own criteria and
 * thresholds. PairSpinTransitionAllowed accepts exactly the descriptions for which RatePairSpin
 * writes a result.
 */
#include "levels/PairSpinLevelRules.h"

#include "levels/DescriptionEditor.h"

namespace duv {

namespace {

bool IsPairPositionLetter(QChar c) {
    return c == QLatin1Char('U') || c == QLatin1Char('S') || c == QLatin1Char('C');
}

// A position token starts with U, S or C. Its first letter is the lady's position and its second
// is the man's. For example, "SC**" has different letters with two stars, so it adds one
// both-partners variation in different positions. "UU*" has one star and equal letters, so it adds
// no variation.
void ReadToken(PairSpinCounts& c, const QString& t) {
    if (!t.isEmpty() && IsPairPositionLetter(t.front())) {
        // A typed token may be one letter long: its man's letter is then empty.
        const QString lady = t.left(1);
        const QString man = t.mid(1, 1);
        // Every position token after the first foot change counts, so warnings can require
        // positions after the change.
        if (c.FootChangeSeen) ++c.PositionsAfterFootChange;
        // A change counts only once a previous letter exists, so the first position is not a
        // change. For example, the lady's letters U, U, S give one change.
        if (lady != c.LastLadyLetter) {
            if (!c.LastLadyLetter.isEmpty()) ++c.LadyPositionChanges;
            c.LastLadyLetter = lady;
        }
        if (man != c.LastManLetter) {
            if (!c.LastManLetter.isEmpty()) ++c.ManPositionChanges;
            c.LastManLetter = man;
        }
        // The two-star test must come first, because every token ending in "**" also ends in '*'.
        if (t.endsWith(QLatin1String("**"))) {
            if (lady == man) {
                ++c.BothSameVariations;
            } else {
                ++c.BothDifferentVariations;
            }
        } else if (t.endsWith(QLatin1Char('*')) && lady != man) {
            ++c.OnePartnerVariations;
        }
    }
    if (t == QLatin1String("back")) {
        c.BackwardEntry = true;
    } else if (t == QLatin1String("cof")) {
        ++c.LadyFootChanges;
        ++c.ManFootChanges;
        c.FootChangeSeen = true;
    } else if (t == QLatin1String("cofl")) {
        ++c.LadyFootChanges;
        c.FootChangeSeen = true;
    } else if (t == QLatin1String("cofm")) {
        ++c.ManFootChanges;
        c.FootChangeSeen = true;
    } else if (t == QLatin1String("cod")) {
        ++c.DirectionChanges;
        ++c.LadyFootChanges;
        ++c.ManFootChanges;
    }
}

// One report line: the count, then the text, which supplies its own leading blanks, then CR LF.
QString Line(int count, const char* text) { return QString::number(count) + QLatin1String(text) + kLineEnd; }

// A warning is set off by an empty line before it.
QString Warning(const char* text) { return kLineEnd + QLatin1String(text) + kLineEnd; }

}  // namespace

PairSpinCounts ReadPairSpin(const QString& description) {
    PairSpinCounts c;
    for (const QString& t : ReadTokens(description)) ReadToken(c, t);
    return c;
}

PairSpinRating RatePairSpin(const QString& description, const PairSpinChecks& checks) {
    PairSpinRating rating;
    // An empty description returns the default rating, with reportWritten still false.
    if (description.isEmpty()) return rating;
    const PairSpinCounts c = ReadPairSpin(description);
    rating.counts = c;
    rating.reportWritten = true;

    QString& r = rating.report;
    r += Line(c.LadyPositionChanges, "  change(s) of position by lady");
    r += Line(c.ManPositionChanges, "  change(s) of position by man");
    r += Line(c.LadyFootChanges, "  change(s) of foot by lady");
    r += Line(c.ManFootChanges, "  change(s) of foot by man");
    r += Line(c.OnePartnerVariations, "  difficult variation(s) one partner   - different positions");
    r += Line(c.BothSameVariations, "  difficult variation(s) both partners - same positions ");
    r += Line(c.BothDifferentVariations, "  difficult variation(s) both partners - different positions");
    r += Line(c.DirectionChanges, "   change(s) of direction");

    const int footSum = c.LadyFootChanges + c.ManFootChanges;
    // A nonzero sum with a zero product means exactly one partner changed foot. For example, lady
    // 1 and man 0 gives a sum of 1 and a product of 0, so the warning is written.
    if (footSum != 0 && c.LadyFootChanges * c.ManFootChanges == 0) {
        r += Warning("WARNING: Both man and lady must change feet in pair spin combinations.");
        rating.requirementsNotMet = true;
    }
    // Position changes by both partners are demanded only when some foot change makes the spin a
    // combination.
    if (footSum != 0 && c.LadyPositionChanges * c.ManPositionChanges == 0) {
        r += Warning("WARNING: Both man and lady must change position in pair spin combinations.");
        rating.requirementsNotMet = true;
    }
    if (c.FootChangeSeen && c.PositionsAfterFootChange == 0) {
        r += Warning("WARNING: Positions required after change of foot.");
        rating.requirementsNotMet = true;
    }

    // A description made only of the wrapped "back" token gets the report but no class line or
    // level lines.
    if (description == WrapToken(QStringLiteral("back"))) return rating;
    rating.resultWritten = true;

    CriteriaCounts n;
    const QString prefix = QStringLiteral("This Spin is Level ");
    // With no change of foot, none of the three warnings above can have been raised, since each
    // needs a foot change. Pair spin rules need 1 criterion for Level 2 and 2 for Level 3.
    if (c.LadyFootChanges == 0 && c.ManFootChanges == 0) {
        // One same-position variation by both partners adds only to Level 2; two or more add to
        // both levels.
        n.counted(c.BothSameVariations, 1, 2);
        if (c.OnePartnerVariations >= 1) ++n.level2;
        n.both(c.BothDifferentVariations >= 1);
        n.both(c.BackwardEntry);
        if (checks.balancedDifficulty) ++n.level3;
        rating.classLine = QStringLiteral("This is a pair spin");
        rating.lines = n.lines(1, 2, prefix);
        return rating;
    }

    rating.combination = true;
    // Both partners must reach the count. For example, lady 3 and man 2 meets the Level 2
    // criterion but not the Level 3 one.
    if (c.LadyPositionChanges >= 2 && c.ManPositionChanges >= 2) ++n.level2;
    if (c.LadyPositionChanges >= 3 && c.ManPositionChanges >= 3) ++n.level3;
    n.counted(c.BothSameVariations, 2, 3);
    n.counted(c.OnePartnerVariations, 1, 2);
    n.both(c.BothDifferentVariations >= 2);
    n.both(c.BackwardEntry);
    n.both(c.DirectionChanges >= 1);
    n.both(checks.balanceOfPartners);
    rating.classLine = QStringLiteral("This is a pair spin combination");
    rating.lines = n.lines(2, 3, prefix);
    // Only a combination can break a requirement, and then its level line is replaced while the
    // two criteria lines stay.
    if (rating.requirementsNotMet) rating.lines.levelLine = kNotMeetRequirements;
    return rating;
}

// Accepts exactly the descriptions that are neither empty nor the wrapped "back" token alone, the
// two cases in which RatePairSpin writes no result.
bool PairSpinTransitionAllowed(const QString& description) {
    return !description.isEmpty() && description != WrapToken(QStringLiteral("back"));
}

}  // namespace duv
