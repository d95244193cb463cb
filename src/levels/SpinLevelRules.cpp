/*
 * Rates a solo spin from its description. ReadSpin passes each token from ReadTokens through
 * ReadToken, building up one SpinCounts. ClassifySpin picks the spin class from those counts.
 * RateSpin then writes the report and any warnings, tallies the Level 2 and Level 3 criteria for
 * that class, event and program, and turns the tallies into the level lines. The remaining
 * functions give the calculator's fixed texts and the guard on the Backward button.
 */
#include "levels/SpinLevelRules.h"

#include "levels/DescriptionEditor.h"

namespace duv {

namespace {

// "L" stands for both layback tokens, "LB" and "LS", so they are read as one position letter.
bool IsPositionLetter(QChar c) {
    return c == QLatin1Char('U') || c == QLatin1Char('L') || c == QLatin1Char('S') ||
           c == QLatin1Char('C');
}

// A position token counts a change only when its letter differs from the last one, and U to L or L
// to U is never a change. Example: "U", "LB", "S" gives U to L (no change), then L to S (one
// change), so PositionChanges is 1.
void ReadToken(SpinCounts& c, const QString& t) {
    if (!t.isEmpty() && IsPositionLetter(t.front())) {
        const QString letter = t.left(1);
        // Every position token after the first change of foot or direction is counted. RateSpin
        // warns when this count is still zero.
        if (c.FootChangeSeen) ++c.PositionsAfterFootChange;
        if (letter != c.LastPositionLetter) {
            if (!c.LastPositionLetter.isEmpty()) {
                // Upright and layback count as one position.
                const bool uprightLayback =
                    (c.LastPositionLetter == QLatin1String("U") && letter == QLatin1String("L")) ||
                    (c.LastPositionLetter == QLatin1String("L") && letter == QLatin1String("U"));
                if (!uprightLayback) ++c.PositionChanges;
            }
            c.LastPositionLetter = letter;
        }
        // A trailing "*" marks a difficult variation. The group bits put U and L together (1), C
        // on 2 and S on 4.
        if (t.endsWith(QLatin1Char('*'))) {
            ++c.VariationCount;
            if (letter == QLatin1String("U") || letter == QLatin1String("L")) c.VariationGroups |= 1;
            if (letter == QLatin1String("C")) c.VariationGroups |= 2;
            if (letter == QLatin1String("S")) c.VariationGroups |= 4;
            // CurrentFoot starts at 1 and flips sign on each "cof" or "cod". A variation on the
            // starting foot sets bit 1 and one on the other foot sets bit 2, so variations on both
            // feet give 3.
            c.VariationFeet |= c.CurrentFoot > 0 ? 1 : 2;
        }
    }
    // PositionSet is built from the first character, whatever the earlier branch did. "LB" sets 8
    // here and also bit 1 of LaybackKinds below.
    if (t.startsWith(QLatin1Char('U'))) c.PositionSet |= 1;
    if (t.startsWith(QLatin1Char('C'))) c.PositionSet |= 2;
    if (t.startsWith(QLatin1Char('S'))) c.PositionSet |= 4;
    if (t.startsWith(QLatin1Char('L'))) c.PositionSet |= 8;
    if (t.startsWith(QLatin1String("LB"))) c.LaybackKinds |= 1;
    if (t.startsWith(QLatin1String("LS"))) c.LaybackKinds |= 2;

    // The entry and change tokens must match exactly. Any other token changes only what the
    // position checks above set.
    if (t == QLatin1String("back")) {
        c.BackwardEntry = true;
    } else if (t == QLatin1String("fly")) {
        c.FlyingEntry = true;
    } else if (t == QLatin1String("cof")) {
        ++c.FootChanges;
        c.CurrentFoot = -c.CurrentFoot;
        c.FootChangeSeen = true;
    } else if (t == QLatin1String("coe")) {
        ++c.EdgeChanges;
    } else if (t == QLatin1String("cod")) {
        ++c.DirectionChanges;
        ++c.FootChanges;
        c.CurrentFoot = -c.CurrentFoot;
        c.FootChangeSeen = true;
    }
}

QString Line(const QString& text) { return text + kLineEnd; }

// The foot and group lines appear only when at least one variation was read. VariationGroups 5,
// for example (U or L with S), gives "in 2 positions".
QString Report(const SpinCounts& c) {
    QString r;
    r += Line(QString::number(c.PositionChanges) + QStringLiteral(" change(s) of position"));
    r += Line(QString::number(c.VariationCount) + QStringLiteral(" difficult variation(s)"));
    if (c.VariationFeet == 1 || c.VariationFeet == 2) {
        r += Line(QStringLiteral("  Difficult variation(s) on 1 foot"));
    } else if (c.VariationFeet == 3) {
        r += Line(QStringLiteral("  Difficult variation(s) on 2 feet"));
    }
    switch (c.VariationGroups) {
    case 1:
    case 2:
    case 4: r += Line(QStringLiteral("  Difficult variation(s) in 1 position")); break;
    case 3:
    case 5:
    case 6: r += Line(QStringLiteral("  Difficult variation(s) in 2 positions")); break;
    case 7: r += Line(QStringLiteral("  Difficult variation(s) in 3 positions")); break;
    default: break;
    }
    r += Line(QString::number(c.FootChanges) + QStringLiteral(" change(s) of foot"));
    r += Line(QString::number(c.EdgeChanges) + QStringLiteral(" change(s) of edge"));
    r += Line(QString::number(c.DirectionChanges) + QStringLiteral(" change(s) of direction"));
    // PositionSet, LaybackKinds and VariationGroups are written as bare numbers, one per line.
    r += Line(QString::number(c.PositionSet));
    r += Line(QString::number(c.LaybackKinds));
    r += Line(QString::number(c.VariationGroups));
    return r;
}

// The flying flag changes only the change foot, change position and combination lines. The flying
// one-position line always says "flying", and the layback and one-position lines never do.
QString ClassLine(SpinClass k, bool flying) {
    const QString fly = flying ? QStringLiteral("flying ") : QString();
    switch (k) {
    case SpinClass::Layback: return QStringLiteral("This is a layback spin");
    case SpinClass::OneFootOnePosition: return QStringLiteral("This is a spin on one foot in one position");
    case SpinClass::FlyingOnePosition:
        return QStringLiteral("This is a flying spin on one foot in one position");
    case SpinClass::ChangeFoot: return QStringLiteral("This is a ") + fly + QStringLiteral("change foot spin");
    case SpinClass::ChangePosition:
        return QStringLiteral("This is a ") + fly + QStringLiteral("change position spin");
    case SpinClass::Combination: return QStringLiteral("This is a ") + fly + QStringLiteral("spin combination");
    }
    return {};
}

}  // namespace

// 7 is U, C and S; 14 is C, S and L; 15 is all four. So sit and camel are needed together with an
// upright or a layback.
bool SpinCounts::allThreePositions() const {
    return PositionSet == 7 || PositionSet == 14 || PositionSet == 15;
}

// Example: one U* and one S* give a count of 2 and groups 1 + 4 = 5, which passes. Two C* give
// groups 2, which fails.
bool SpinCounts::variationsInTwoGroups() const {
    return VariationCount >= 2 &&
           (VariationGroups == 3 || VariationGroups == 5 || VariationGroups == 6 || VariationGroups == 7);
}

SpinCounts ReadSpin(const QString& description) {
    SpinCounts c;
    for (const QString& t : ReadTokens(description)) ReadToken(c, t);
    return c;
}

// The order of the tests matters: the first one met decides the class. Only layback positions,
// with no change and no flying entry, make a layback spin. The same with a flying entry becomes a
// flying one-position spin. Example: "fly", "S", "cof", "S" has a foot change but no position
// change, so it is a change foot spin.
SpinClass ClassifySpin(const SpinCounts& c) {
    const bool positionChange = c.PositionChanges > 0;
    const bool footChange = c.FootChanges > 0 || c.DirectionChanges > 0;
    if (c.PositionSet == 8 && !positionChange && !footChange && !c.FlyingEntry) return SpinClass::Layback;
    if (!c.FlyingEntry && !positionChange && !footChange) return SpinClass::OneFootOnePosition;
    if (c.FlyingEntry && !positionChange && !footChange) return SpinClass::FlyingOnePosition;
    if (!positionChange) return SpinClass::ChangeFoot;
    if (!footChange) return SpinClass::ChangePosition;
    return SpinClass::Combination;
}

SpinRating RateSpin(const QString& description, const SpinChecks& checks, SkatingEvent event,
                    ProgramRules program) {
    SpinRating rating;
    // An empty description returns the default rating: no report, no result and requirementsNotMet
    // false.
    if (description.isEmpty()) return rating;
    const SpinCounts c = ReadSpin(description);
    rating.counts = c;
    rating.reportWritten = true;
    rating.report = Report(c);
    // A change of foot or direction with no position after it sets the warning. That flag later
    // replaces the level line.
    if (c.FootChangeSeen && c.PositionsAfterFootChange == 0) {
        rating.report += kLineEnd + Line(QStringLiteral("WARNING: Positions required after change of foot."));
        rating.requirementsNotMet = true;
    }
    // With no position read, the report and any warning are kept, but resultWritten stays false
    // and no class or level is given.
    if (c.PositionSet == 0) return rating;

    rating.resultWritten = true;
    const SpinClass k = ClassifySpin(c);
    rating.spinClass = k;
    rating.classLine = ClassLine(k, c.FlyingEntry);

    const bool pairs = event == SkatingEvent::Pairs;
    const bool entry = c.BackwardEntry || c.FlyingEntry;
    CriteriaCounts n;
    int req2 = 0;
    int req3 = 0;
    switch (k) {
    case SpinClass::Layback:
        // A layback counts toward Level 2 when both layback kinds were read (LaybackKinds 3), for
        // the speed-increase box, and when it has at least one variation.
        if (c.LaybackKinds == 3) ++n.level2;
        if (checks.speedIncreaseInLayback) ++n.level2;
        if (c.VariationCount >= 1) ++n.level2;
        // Level 3 starts from the Level 2 tally, so the Bielmann box counts only toward Level 3.
        n.level3 = n.level2;
        if (checks.bielmannAfterLayback) ++n.level3;
        req2 = 2;
        req3 = 3;
        break;
    case SpinClass::OneFootOnePosition:
        n.counted(c.VariationCount, 1, 2);
        n.both(c.EdgeChanges >= 1);
        n.both(c.BackwardEntry);
        req2 = 2;
        req3 = 2;
        break;
    case SpinClass::FlyingOnePosition:
        n.counted(c.VariationCount, 1, 2);
        n.both(c.EdgeChanges >= 1);
        n.both(checks.landsOnTakeoffFoot);
        n.both(checks.difficultAirOrLanding);
        req2 = 2;
        req3 = 3;
        break;
    case SpinClass::ChangeFoot:
        n.counted(c.VariationCount, 1, 2);
        n.both(entry);
        n.both(c.FootChanges >= 2);
        n.both(c.EdgeChanges >= 1);
        n.both(c.DirectionChanges >= 1);
        if (checks.balancedRotations) ++n.level3;
        // Pairs need one criterion fewer: 2 and 3 instead of 3 and 4.
        req2 = pairs ? 2 : 3;
        req3 = pairs ? 3 : 4;
        break;
    case SpinClass::ChangePosition:
        n.counted(c.VariationCount, 1, 2);
        n.both(entry);
        if (c.PositionChanges >= 2) ++n.level2;
        if (c.allThreePositions()) ++n.level3;
        n.both(c.EdgeChanges >= 1);
        if (checks.balancedRotations) ++n.level3;
        req2 = pairs ? 2 : 3;
        req3 = pairs ? 3 : 4;
        break;
    case SpinClass::Combination:
        // The pairs and singles branches weigh positions, variations and changes of foot
        // differently. Both then add the balanced-rotations box to Level 3 and need 3 and 4.
        if (pairs) {
            if (c.VariationCount >= 1) ++n.level2;
            if (c.variationsInTwoGroups()) ++n.level3;
            n.both(entry);
            if (c.allThreePositions()) ++n.level2;
            if (c.allThreePositions() && c.PositionChanges >= 3) ++n.level3;
            n.both(c.EdgeChanges >= 1);
            n.both(c.FootChanges >= 2);
            n.both(c.DirectionChanges >= 1);
        } else {
            if (c.variationsInTwoGroups()) ++n.level2;
            if (c.variationsInTwoGroups() && c.VariationFeet == 3) ++n.level3;
            n.both(entry);
            n.counted(c.PositionChanges, 3, 4);
            n.both(c.EdgeChanges >= 1);
            if (c.FootChanges >= 2) ++n.level2;
            n.both(c.DirectionChanges >= 1);
        }
        if (checks.balancedRotations) ++n.level3;
        req2 = 3;
        req3 = 4;
        break;
    }

    // Because "cod" counts as a change of foot, "cof" followed by "cod" already makes two, and
    // this warning is given in the short program.
    if ((k == SpinClass::ChangeFoot || k == SpinClass::Combination) &&
        program == ProgramRules::ShortProgram && c.FootChanges >= 2) {
        rating.report +=
            kLineEnd + Line(QStringLiteral("WARNING: Only one change of foot permitted in Short Program."));
        rating.requirementsNotMet = true;
    }

    rating.lines = n.lines(req2, req3, QStringLiteral("This Spin is Level "));
    // The level lines are still worked out, but when the requirements are not met their level line
    // is replaced by the warning.
    if (rating.requirementsNotMet) rating.lines.levelLine = kNotMeetRequirements;
    return rating;
}

// Tries every class with both flying values and keeps each line once. Three classes ignore the
// flag, so the list has 3 + 3 × 2 = 9 lines.
QStringList SpinClassLines() {
    QStringList lines;
    for (SpinClass k : {SpinClass::Layback, SpinClass::OneFootOnePosition, SpinClass::FlyingOnePosition,
                        SpinClass::ChangeFoot, SpinClass::ChangePosition, SpinClass::Combination}) {
        for (bool flying : {false, true}) {
            const QString line = ClassLine(k, flying);
            if (!lines.contains(line)) lines << line;
        }
    }
    return lines;
}

QString SpinHeading(SkatingEvent event, ProgramRules program) {
    const bool sp = program == ProgramRules::ShortProgram;
    if (event == SkatingEvent::Singles) {
        return sp ? QStringLiteral("Solo Spins for Singles Short Program")
                  : QStringLiteral("Solo Spins for Singles Free Skating");
    }
    return sp ? QStringLiteral("Solo Spins for Pairs Short Program")
              : QStringLiteral("Solo Spins for Pairs Free Skating");
}

// Singles balance rotations among positions; any other event balances them among feet.
QString BalancedRotationsCaption(SkatingEvent event) {
    return event == SkatingEvent::Singles ? QStringLiteral("Rotations balanced among positions")
                                          : QStringLiteral("Rotations balanced among feet (*)");
}

// A backward entry may only open the description, or follow a description that is exactly one
// wrapped "fly" token.
bool SpinBackwardAllowed(const QString& description) {
    return description.isEmpty() || description == WrapToken(QStringLiteral("fly"));
}

}  // namespace duv
