#pragma once
// "Save Protocol" from a screen: the record scored, the file asked for with
// the protocol save dialog and the segment appended to it.

namespace duv {

struct SharedState;
struct Services;

// Totals and places of the segment record (ComputeProtocol), then the save
// dialog in the program folder; a cancel leaves LastError at the cancel
// number (ErrorCancelled) and appends nothing. After a choice the block is
// appended and each message of a failed append is shown in order.
void SaveProtocolChosen(SharedState& state, Services& services);

}  // namespace duv
