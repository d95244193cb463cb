/*
 * Resets every score row of a new results state: texts and marks cleared, Spare2 set to 1 and
 * RowType to -1.
 */
#include "results/ResultsState.h"

namespace duv {

void ResetScoreRow(ScoreRow& row) {
    row.SpareText1.clear();
    row.SpareText2.clear();
    row.Base = 0;
    row.Spare2 = 1.0f;
    row.Mean = 0;
    row.Sigma = 0;
    row.SDM = 0;
    row.RowType = -1;
    row.SpareMarks.fill(0);
    row.Mark.fill(0);
}

ResultsState::ResultsState() {
    for (ScoreRow& row : ScoreMatrix) ResetScoreRow(row);
}

}  // namespace duv
