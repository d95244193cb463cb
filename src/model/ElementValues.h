#pragma once
// Element values: an element as the stations know it (kind word, code, GoE
// grade) becomes points by looking its code up in the ISU point model
// (IsuPointModel; DuvPointModel is never used for scoring).
//
// Every lookup returns the base value and leaves, in the shared state,
//   ElementGoeValue  the GoE value in points for the grade,
//   LastModelRow     the matched IsuPointModel row (for a combination or
//                    sequence the part whose GoE counts),
//   CombinationFlag, SequenceFlag.
// A lookup that finds nothing returns 0 and leaves ElementGoeValue and
// LastModelRow as they were. The match is the first row in table order; the
// row count IsuModelCount is clamped to 0..1000. An empty code (or code part)
// matches no row. The code is taken by value: the caller's text is never
// changed. Codes are found through IsuModelIndex, which each lookup first
// checks against the table (see model/PointModelIndex.h).
//
// Grades select the GoE column only when they equal 3, 2, 1, 0, -1, -2 or -3
// exactly; any other grade (-100 "failed") selects none.

#include <QString>

#include "model/SharedState.h"

namespace duv {

// LastModelRow after a station lookup that matched nothing. Never an index:
// read the matched row's values with GoeValue(s, s.LastModelRow, grade), which
// gives 0 for it.
constexpr Integer NoModelRow = -1;

// A jump sequence of the full rules is worth this share of its jumps' values.
constexpr double JumpSequenceFactor = 0.8;

// "+" parts: jumps, jump combinations ("+comb") and jump sequences ("+seq").
// Clears both flags first.
Single JumpPoints(SharedState& s, QString code, Single grade);
// Whole-code lookups that leave the flags as the previous lookup set them.
Single SpinPoints(SharedState& s, QString code, Single grade);
Single SequencePoints(SharedState& s, QString code, Single grade);
Single MitfPoints(SharedState& s, QString code, Single grade);
Single CmPoints(SharedState& s, QString code, Single grade);
// Whole-code lookups that clear both flags first.
Single PairLiftPoints(SharedState& s, QString code, Single grade);
Single PairSpinPoints(SharedState& s, QString code, Single grade);
Single ThrowPoints(SharedState& s, QString code, Single grade);
Single DeathSpiralPoints(SharedState& s, QString code, Single grade);
// "+" parts: up to two dance lifts count, 0.7 x their sum. Clears both flags first.
Single DanceLiftPoints(SharedState& s, QString code, Single grade);
Single DanceSpinPoints(SharedState& s, QString code, Single grade);
Single DanceSequencePoints(SharedState& s, QString code, Single grade);
Single TwizzlePoints(SharedState& s, QString code, Single grade);
// The code must equal the row's code exactly (case counts) and the row's group
// must be SelectedDance exactly. Clears both flags first.
Single CompulsoryDancePoints(SharedState& s, QString code, Single grade);

// The GoE value of IsuPointModel row `row` for the grade; 0 for a grade that
// selects no column and for a row outside 0..999.
Single GoeValue(const SharedState& s, int row, Single grade);

// At the levels "SENIOR", "JUNIOR" and "NOVICE" (EventSetup.EventLevel,
// exactly): rounds to 0.1 point, halves upward (t = x*10 + 0.5 held as a
// Single, then its floor / 10). At any other level: x unchanged.
Single RoundForLevel(const SharedState& s, Single points);

// Chooses the lookup by the kind word ("JUMP", "SPIN", "SEQN", "MITF", "CM",
// "PLIFT", "PSPIN", "THROW", "DEATHSP", "DLIFT", "DSPIN", "DSEQN", "TWIZZLE",
// "CDSEQ"; exact). An unknown kind gives 0 and changes nothing.
Single ElementPoints(SharedState& s, const QString& kind, const QString& code, Single grade);

// The stations' and Manual Accounting's lookup. First sets ElementGoeValue to 0
// and LastModelRow to NoModelRow (for every kind, known or not), then values the
// element as ElementPoints does, except that each code (each "+" part for
// "JUMP" and "DLIFT") is first looked for among the rows of the groups that
// belong to the kind in the segment's discipline, and only then in the whole
// table. The discipline is the first letter of segmentCode (L, M singles;
// P pairs; D dance; any case); other segment codes prefer no group.
//   kind            singles       pairs         dance
//   JUMP            JUMP          SBSJUMP       JUMP
//   SPIN, DSPIN     SPIN          SBSSPIN       DSPIN ODSPIN FDSPIN
//   SEQN, DSEQN     SEQN          PSEQN         DSTEP ODSTEP FDSTEP
//   PLIFT           PLIFT TWIST   PLIFT TWIST   PLIFT TWIST
//   DLIFT           DLIFT ODLIFT FDLIFT in every discipline
//   MITF, CM, PSPIN, THROW, DEATHSP, TWIZZLE: the group of the kind's own word
//   CDSEQ           exact code under the group SelectedDance, as above
// Group words are compared exactly.
Single StationElementPoints(SharedState& s, const QString& kind, const QString& code, Single grade,
                            const QString& segmentCode);

}  // namespace duv
