#include "analysis/AnalysisMenus.h"

#include <QAction>

#include "results/ROREzivodu.h"

namespace duv {

void AttachAnalysis(ROREzivodu& screen) {
    // Each report connects its own item below as it is built.
    (void)screen;
}

}  // namespace duv
