#pragma once
// The last steps of closing a station screen (the judge's station and Manual
// Accounting), once the close is sure.

namespace duv {

class AppContext;

// Out of practice, the history file is closed and the content file written:
// the marks are in memory only, so a content file that cannot be written is
// said ("Content not saved " with its number and text), never dropped
// without a word. The input history window goes; then the start form is
// shown again in practice, else the program ends.
void FinishStationClose(AppContext& ctx, bool practice);

}  // namespace duv
