#pragma once
// Graph > "Bivariate": one series per judge of the loaded segment, for every
// skater the judge's mark of the first program component less the mark of the
// second, as the segment record holds them, against the skater's place.
// Returns whether the graph window is to be shown (not without judges).

#include "results/ResultsSession.h"

namespace duv {

class GraphUtility;

bool GraphBivariate(ResultsSession& session, GraphUtility& graphs);

}  // namespace duv
