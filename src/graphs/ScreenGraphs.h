#pragma once
// The graph state of one results screen. It is made the first time it is
// asked for (the graphs ask for it when they are attached, as the screen
// opens): the graph window is then loaded hidden with its background
// picture. It lives as long as the screen; closing the screen unloads the
// graph window with it.

#include <Qt>

namespace duv {

class GraphClipboard;
class GraphUtility;
class ROREzivodu;

// The screen's graph state, made on first use with the desktop clipboard, or
// with `clipboard` when one is given then (tests read it).
GraphUtility& ScreenGraphs(ROREzivodu& screen, GraphClipboard* clipboard = nullptr);

// The keys held as a shift state: 1 Shift, 2 Ctrl, 4 Alt, added up.
int ShiftState(Qt::KeyboardModifiers keys);
inline constexpr int ShiftHeld = 1;

}  // namespace duv
