#pragma once
// The graph state of one results screen. It is made the first time it is
// asked for (the graphs ask for it when they are attached, as the screen
// opens): the graph window is then loaded hidden with its background
// picture. It lives as long as the screen; closing the screen unloads the
// graph window with it.

#include <functional>

#include <Qt>

namespace duv {

class GraphClipboard;
class GraphUtility;
class ROREzivodu;
class ResultsSession;
struct ReportWalkHooks;

// The screen's graph state, made on first use with the desktop clipboard, or
// with `clipboard` when one is given then (tests read it).
GraphUtility& ScreenGraphs(ROREzivodu& screen, GraphClipboard* clipboard = nullptr);

// A graph drawn from the results screen's session with the screen's walk
// hooks; true when a graph was drawn.
using ScreenGraphHandler = std::function<bool(ResultsSession&, GraphUtility&, const ReportWalkHooks&)>;

// Runs a graph on the results screen: its messages through the screen's walk
// hooks, the screen redrawn, then the graph window shown after a graph.
void GraphOnScreen(ROREzivodu& screen, GraphUtility& graphs, const ScreenGraphHandler& handler);

// A graph of one menu item, index or grid row.
using IndexedGraph = bool (*)(ResultsSession&, GraphUtility&, int, const ReportWalkHooks&);

// As above, for the graph of `index`.
void GraphOnScreen(ROREzivodu& screen, GraphUtility& graphs, IndexedGraph graph, int index);

// The keys held as a shift state: 1 Shift, 2 Ctrl, 4 Alt, added up.
int ShiftState(Qt::KeyboardModifiers keys);
inline constexpr int ShiftHeld = 1;

}  // namespace duv
