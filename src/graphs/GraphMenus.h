#pragma once
// The results screen's Graph menus, the skater trend report and the
// ByTheNumbers batch: attached to a results screen after it is built.

namespace duv {

class ROREzivodu;

// Fills and enables Graph > Event, Segment, Skater and "Bivariate", and the
// Analysis items "Skater" and "ByTheNumbers", and answers the grid boxes'
// clicks. Each item and click runs as one walk of the screen
// (ROREzivodu::runWalk): what its selections and graphs meet is gathered and
// shown once at its end.
void AttachGraphs(ROREzivodu& screen);

}  // namespace duv
