#pragma once
// What the tests and benchmarks read of a graph control beyond its public
// face.

#include "platform/GraphControl.h"

namespace duv {

struct GraphControlProbe {
    // How many times the background picture has been painted for the screen
    // and the clipboard's image (not counting copies of it).
    static int backgroundPaints(const GraphControl& graph) { return graph.backgroundPaints_; }
};

}  // namespace duv
