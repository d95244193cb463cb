#pragma once
// The results screen's Graph menus, the skater trend report and the
// ByTheNumbers batch: attached to a results screen after it is built.

namespace duv {

class ROREzivodu;

// Fills and enables Graph > Event, Segment, Skater and "Bivariate", and the
// Analysis items "Skater" and "ByTheNumbers".
void AttachGraphs(ROREzivodu& screen);

}  // namespace duv
