#pragma once
// The results screen's Analysis menu reports and the Tools menu's "Set Bias":
// attached to a results screen after it is built, as the reports build on the
// results session.

namespace duv {

class ROREzivodu;

// Connects and enables the Analysis items this library answers ("Anomalies",
// "Bias", "Elements", "Event", "Program Components", "Segment",
// "Point Difference") and Tools "Set Bias". Each Analysis item runs as one
// walk of the screen (ROREzivodu::runWalk): what its selections meet is
// gathered and shown once at its end.
void AttachAnalysis(ROREzivodu& screen);

}  // namespace duv
