#pragma once

#include <functional>

class QWidget;

namespace duv {

// Opens the station screen for the role the start form chose.

class AppContext;

// Creates the station screen (its load runs) and shows it modeless, maximised,
// or, given `place`, where and as large as `place` makes it before it is
// shown (a station of a panel on one desktop). It is deleted when it closes.
void ShowStation(AppContext& ctx, const std::function<void(QWidget&)>& place = {});

}  // namespace duv
