#pragma once
// The table of "Current Marks and Deductions": for every skater of the skater
// list, one line per judge of the event with that judge's element score,
// component marks, deduction and total, computed from the judge's block of
// JudgeMarksTable. Nothing in the state is changed: the working copy
// ProgramContent stays as the accountant left it.

#include <array>

#include <QString>
#include <QStringList>

#include "model/SharedState.h"

namespace duv {

// One judge's figures for one skater. The sums are worked out in double
// precision and kept as Singles, like the marks they come from.
struct JudgeLineFigures {
    Single elements = 0;              // valid elements of slots 0..16, "T" bases at 1.1
    std::array<Single, 5> marks{};    // the component marks of slots 20..24
    Single deduction = 0;             // the deduction of the header slot 25
    Single total = 0;                 // weighted marks + elements - deduction
};

// The figures of skater (0..39) in judge's (0..13) block of JudgeMarksTable,
// with the component weights in force (Weight1..Weight5).
JudgeLineFigures ComputeJudgeLine(const SharedState& s, int skater, int judge);

// The text lines of the table, top to bottom: the heading line and a blank
// line, then for each listed skater (0..SkaterNameCount - 1) one line per
// judge (0..EventSetup.NumJudges - 1), the skater's trimmed name on judge 0's
// line only, followed by a blank line. Values stand at fixed character
// columns (counted from 1): Elements at 23, the marks at 32, 39, 46, 53 and
// 60, the deduction at 68, the total at 78. A text that already reaches past
// the next column (a long name) ends its line; the values go on at their
// columns on the line below, so the columns always line up.
QStringList OrderOfFinishLines(const SharedState& s);

// The heading line: "Skater", "Elements" at column 21, "PC1".."PC5" at 32,
// 39, 46, 53, 60, "Deduct" at 67, "Total" at 78.
QString OrderOfFinishHeading();

}  // namespace duv
