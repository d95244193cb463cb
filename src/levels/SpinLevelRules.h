#pragma once
// The level of a solo spin from its description: the counts read from the
// tokens, the class of the spin, the Level 2 and Level 3 criteria under the
// chosen event and program, and the report and result lines to show.
//
// Tokens: "fly", "back" (entries); "cof", "coe", "cod" (changes of foot, edge
// and direction; "cod" is a change of foot too); positions "U", "LB", "LS",
// "S", "C", each optionally followed by "*" for a difficult variation.

#include <QString>
#include <QStringList>

#include "levels/LevelText.h"

namespace duv {

// What one reading of a description counts.
struct SpinCounts {
    int PositionChanges = 0;
    int FootChanges = 0;
    int EdgeChanges = 0;
    int DirectionChanges = 0;
    int VariationCount = 0;
    int PositionSet = 0;      // U 1, C 2, S 4, L 8
    int LaybackKinds = 0;     // "LB.." 1, "LS.." 2
    int VariationGroups = 0;  // U or L 1, C 2, S 4
    int VariationFeet = 0;    // starting foot 1, other foot 2
    int CurrentFoot = 1;
    QString LastPositionLetter;
    bool FootChangeSeen = false;
    int PositionsAfterFootChange = 0;
    bool FlyingEntry = false;
    bool BackwardEntry = false;

    // Sit and camel with an upright, a layback or both.
    bool allThreePositions() const;
    // At least two difficult variations, in at least two position groups.
    bool variationsInTwoGroups() const;
};

SpinCounts ReadSpin(const QString& description);

// The criteria a description cannot express (the dialog's check boxes).
struct SpinChecks {
    bool bielmannAfterLayback = false;     // Check1
    bool speedIncreaseInLayback = false;   // Check2
    bool landsOnTakeoffFoot = false;       // Check3
    bool difficultAirOrLanding = false;    // Check4
    bool balancedRotations = false;        // Check5
};

enum class SpinClass {
    Layback,
    OneFootOnePosition,
    FlyingOnePosition,
    ChangeFoot,
    ChangePosition,
    Combination,
};

// The first class whose condition the counts meet.
SpinClass ClassifySpin(const SpinCounts& counts);

struct SpinRating {
    // False for an empty description: nothing is shown at all.
    bool reportWritten = false;
    // The report box text, each line ending in CR LF.
    QString report;
    // False when no position was read: the result lines keep what they show.
    bool resultWritten = false;
    SpinClass spinClass = SpinClass::OneFootOnePosition;
    bool requirementsNotMet = false;
    QString classLine;
    // lines.levelLine already carries the requirements warning when it applies.
    LevelLines lines;
    SpinCounts counts;
};

SpinRating RateSpin(const QString& description, const SpinChecks& checks, SkatingEvent event,
                    ProgramRules program);

// Every class line a rating can give, each once.
QStringList SpinClassLines();

// The calculator's heading for the event and program chosen.
QString SpinHeading(SkatingEvent event, ProgramRules program);
// The caption of the balanced-rotations box for the event chosen.
QString BalancedRotationsCaption(SkatingEvent event);

// The guard of the "Backward" button: a backward entry can only open the
// description or follow a flying entry.
bool SpinBackwardAllowed(const QString& description);

}  // namespace duv
