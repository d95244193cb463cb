#include "graphs/GraphMenus.h"

#include "results/ROREzivodu.h"

namespace duv {

void AttachGraphs(ROREzivodu& screen) {
    // Each graph connects its own items below as it is built.
    (void)screen;
}

}  // namespace duv
