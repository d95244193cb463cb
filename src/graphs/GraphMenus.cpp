/*
 * Wires the results screen's Graph menus, two Analysis items and the grid's click boxes to their
 * graph and report functions. Every menu action and every grid click is wrapped so that it runs
 * inside the screen's runWalk, and the lambdas reach the screen and its one GraphUtility through
 * captured pointers. Grid clicks are dispatched by box kind: some graph functions return whether
 * to show the window, while others are left to show it themselves.
 */
#include "graphs/GraphMenus.h"

#include <functional>

#include <QAction>
#include <QMenu>

#include "analysis/PointDifference.h"
#include "graphs/BivariateGraph.h"
#include "graphs/ByTheNumbers.h"
#include "graphs/ComponentMarkGraph.h"
#include "graphs/EventGraphs.h"
#include "graphs/GraphUtility.h"
#include "graphs/JudgeGraphs.h"
#include "graphs/ScreenGraphs.h"
#include "graphs/SegmentGraphs.h"
#include "graphs/SkaterTrend.h"
#include "graphs/TrendGraphs.h"
#include "results/ROREzivodu.h"

namespace duv {

namespace {

// A mouse action on a grid box that draws a graph.
void GraphBox(ROREzivodu& screen, GraphUtility& g, GridBox box, int index, Qt::KeyboardModifiers keys) {
    // The modifier keys become the numeric shift code taken by the component-mark and judge-total
    // graphs.
    const int shift = ShiftState(keys);
    bool shown = false;
    switch (box) {
        case GridBox::Text1: shown = ComponentMarkGraph(screen.session(), g, index, shift); break;
        case GridBox::QualAve: shown = QualAveGraph(screen.session(), g, index); break;
        case GridBox::QualSigma: shown = QualSigmaGraph(screen.session(), g, index); break;
        // The judge-total graph needs the walk's report hooks, which GraphOnScreen supplies. Like
        // the two trend boxes, it returns without reaching the show step below.
        case GridBox::JudgeTotal:
            GraphOnScreen(screen, g, [index, shift](ResultsSession& rs, GraphUtility& gu, const ReportWalkHooks& h) {
                return JudgeTotalGraph(rs, gu, index, shift, h);
            });
            return;
        case GridBox::Class: DrawClassTrend(screen, g, index); return;
        case GridBox::Descr: DrawDescrTrend(screen, g, index); return;
    }
    // Only the component, QualAve and QualSigma boxes reach this line, and the window opens only
    // when their graph was drawn.
    if (shown) g.showGraphView();
}

}  // namespace

void AttachGraphs(ROREzivodu& screen) {
    ROREzivodu* s = &screen;
    GraphUtility* g = &ScreenGraphs(screen);
    // Connects an action to a graph or report, run as a walk of the screen.
    auto connectWalk = [s](QAction* action, std::function<void()> run) {
        QObject::connect(action, &QAction::triggered, s, [s, run = std::move(run)] { s->runWalk(run); });
    };
    auto item = [connectWalk](QMenu* menu, const char* caption, std::function<void()> run) {
        connectWalk(menu->addAction(QLatin1String(caption)), std::move(run));
    };

    // Graph > Segment, the grid's click graphs, "Bivariate" and the
    // component-cell graph.
    {
        QMenu* menu = screen.mnuGraphSegment;
        // Each lambda captures i by value, so each item keeps its own index. Capturing by
        // reference would leave every item with the loop's final value.
        for (int i = 0; i < 12; ++i) item(menu, SegmentItemCaptions[i], [s, g, i] { SegmentItem(*s, *g, i); });
        menu->addSeparator();
        // After the separator come the three batch items, which share one index with their
        // captions.
        for (int i = 0; i < 3; ++i) item(menu, AllSegmentItemCaptions[i], [s, g, i] { AllSegmentItems(*s, *g, i); });
        menu->setEnabled(true);

        connectWalk(screen.mnuBivariate, [s, g] {
            if (GraphBivariate(s->session(), *g)) g->showGraphView();
        });
        screen.mnuBivariate->setEnabled(true);

        // The grid calls onGraphBox directly, so wrapping the click in runWalk gives it the same
        // gathering of messages that a menu item gets.
        screen.onGraphBox = [s, g](GridBox box, int index, Qt::KeyboardModifiers keys) {
            s->runWalk([s, g, box, index, keys] { GraphBox(*s, *g, box, index, keys); });
        };
    }

    // Graph > Event, Graph > Skater, Analysis "Skater" and "ByTheNumbers",
    // and the point-difference curve.
    {
        QMenu* event = screen.mnuGraphEvent;
        for (int i = 0; i < EventGraphItems; ++i) item(event, EventItemCaptions[i], [s, g, i] { EventItem(*s, *g, i); });
        event->addSeparator();
        for (int i = 0; i < 2; ++i) item(event, AllEventItemCaptions[i], [s, g, i] { AllEventItems(*s, *g, i); });
        event->setEnabled(true);

        QMenu* skater = screen.mnuGraphSkater;
        for (int i = 0; i < TrendMenuItems; ++i) item(skater, TrendItemCaptions[i], [s, g, i] { TrendItem(*s, *g, i); });
        skater->addSeparator();
        for (int i = 0; i < 3; ++i) item(skater, AllTrendCaptions[i], [s, g, i] { AllTrends(*s, *g, i); });
        skater->setEnabled(true);

        // Indexes 6 and 8 are positions in the screen's Analysis item array, for the skater trend
        // report and for ByTheNumbers.
        connectWalk(screen.mnuAnalysisItem[6], [s] { SkaterTrend(*s); });
        screen.mnuAnalysisItem[6]->setEnabled(true);
        connectWalk(screen.mnuAnalysisItem[8], [s, g] { ByTheNumbers(*s, *g); });
        screen.mnuAnalysisItem[8]->setEnabled(true);

        // The point-difference study hands its curve to this drawer, which draws it as a new graph
        // and then shows the window.
        SetPointDifferenceDrawer(screen, [g](const PointDifferenceCurve& curve) {
            DrawPointDifference(*g, curve);
            g->showGraphView();
        });
    }
}

}  // namespace duv
