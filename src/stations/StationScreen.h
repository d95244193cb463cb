#pragma once

namespace duv {

// Opens the station screen for the role the start form chose.

class AppContext;

// Creates the station screen (its load runs), maximised and modeless; it is
// deleted when it closes.
void ShowStation(AppContext& ctx);

}  // namespace duv
