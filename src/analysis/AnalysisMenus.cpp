#include "analysis/AnalysisMenus.h"

#include <functional>

#include <QAction>

#include "analysis/EventResults.h"
#include "analysis/SegmentReport.h"
#include "analysis/ComponentAnalysis.h"
#include "analysis/ElementStatistics.h"
#include "analysis/PointDifference.h"
#include "results/ROREzivodu.h"
#include "analysis/AnomalyCommands.h"

namespace duv {

namespace {

// Connects a menu item to a report, run as a walk of the screen, and
// enables it.
void Attach(ROREzivodu& screen, QAction* item, std::function<void(ROREzivodu&)> report) {
    ROREzivodu* s = &screen;
    QObject::connect(item, &QAction::triggered, s, [s, report] { s->runWalk([s, &report] { report(*s); }); });
    item->setEnabled(true);
}

}  // namespace

void AttachAnalysis(ROREzivodu& screen) {
    [[maybe_unused]] auto& items = screen.mnuAnalysisItem;
    [[maybe_unused]] auto attach = [&screen](QAction* item, std::function<void(ROREzivodu&)> report) {
        Attach(screen, item, std::move(report));
    };

    // Anomalies (0), Bias (1) and Tools "Set Bias".
    auto judges = std::make_shared<JudgeAnalysis>();
    attach(items[0], [judges](ROREzivodu& s) { RunAnomalyReport(s, *judges); });
    attach(items[1], [judges](ROREzivodu& s) { RunBiasReport(s, *judges); });
    // "Set Bias" recomputes the skater on show: a selection, not a walk.
    ROREzivodu* s = &screen;
    QObject::connect(screen.mnuToolsItem[3], &QAction::triggered, s, [s, judges] { RunSetBias(*s, *judges); });
    screen.mnuToolsItem[3]->setEnabled(true);

    // Event (3) and Segment (5).
    attach(items[3], [](ROREzivodu& s) { EventResults(s, 1); });
    attach(items[5], [](ROREzivodu& s) { SegmentReport(s); });

    // Elements (2), Program Components (4) and Point Difference (7).
    attach(items[2], [](ROREzivodu& s) { ElementStatistics(s); });
    attach(items[4], [](ROREzivodu& s) { AnalyzeComponents(s); });
    attach(items[7], [](ROREzivodu& s) { PointDifference(s, 1, 0); });
}

}  // namespace duv
