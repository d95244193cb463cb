#pragma once
// The results screen's Analysis menu reports and the Tools menu's "Set Bias":
// attached to a results screen after it is built, as the reports build on the
// results session.

namespace duv {

class ROREzivodu;

// Connects and enables the Analysis items this library answers ("Anomalies",
// "Bias", "Elements", "Event", "Program Components", "Segment",
// "Point Difference") and Tools "Set Bias".
void AttachAnalysis(ROREzivodu& screen);

}  // namespace duv
