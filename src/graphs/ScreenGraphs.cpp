#include "graphs/ScreenGraphs.h"

#include <memory>

#include <QObject>

#include "analysis/SegmentReportWalk.h"
#include "graphs/GraphUtility.h"
#include "platform/GraphClipboard.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

// Owned by the screen: goes when the screen goes.
class ScreenGraphsHolder : public QObject {
public:
    ScreenGraphsHolder(ROREzivodu& screen, GraphClipboard* clipboard) : QObject(&screen) {
        setObjectName(QStringLiteral("ScreenGraphs"));
        if (!clipboard) {
            desktop_ = std::make_unique<DesktopGraphClipboard>();
            clipboard = desktop_.get();
        }
        graphs = std::make_unique<GraphUtility>(screen.context().state, screen.results(), screen.context().services,
                                                *clipboard);
    }

    std::unique_ptr<DesktopGraphClipboard> desktop_;
    std::unique_ptr<GraphUtility> graphs;  // declared last: goes before the clipboard it uses
};

}  // namespace

GraphUtility& ScreenGraphs(ROREzivodu& screen, GraphClipboard* clipboard) {
    // Only this file makes a child of that name.
    auto* holder = static_cast<ScreenGraphsHolder*>(
        screen.findChild<QObject*>(QStringLiteral("ScreenGraphs"), Qt::FindDirectChildrenOnly));
    if (!holder) {
        holder = new ScreenGraphsHolder(screen, clipboard);
        // The screen's opening: the graph window loaded hidden, with its
        // background picture.
        holder->graphs->graphView();
        holder->graphs->setBackground();
        // A graph's messages say nothing of the skater on show.
        ROREzivodu* s = &screen;
        holder->graphs->showMessage = [s](const QString& text) { s->showMessages({text}, {}); };
    }
    return *holder->graphs;
}

void GraphOnScreen(ROREzivodu& screen, GraphUtility& graphs, const ScreenGraphHandler& handler) {
    const bool drawn = handler(screen.session(), graphs, ScreenWalkHooks(screen));
    screen.refresh();
    if (drawn) graphs.showGraphView();
}

void GraphOnScreen(ROREzivodu& screen, GraphUtility& graphs, IndexedGraph graph, int index) {
    GraphOnScreen(screen, graphs, [graph, index](ResultsSession& s, GraphUtility& g, const ReportWalkHooks& h) {
        return graph(s, g, index, h);
    });
}

int ShiftState(Qt::KeyboardModifiers keys) {
    int shift = 0;
    if (keys & Qt::ShiftModifier) shift += 1;
    if (keys & Qt::ControlModifier) shift += 2;
    if (keys & Qt::AltModifier) shift += 4;
    return shift;
}

}  // namespace duv
