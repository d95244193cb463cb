/*
 * Builds the graph window and keeps its graph control sized to the window. The window deletes
 * itself when closed, and on every resize the control takes the window size less fixed margins,
 * worked out in twips.
 */
#include "graphs/GraphView.h"

#include "platform/Dialogs.h"
#include "platform/GraphClipboard.h"
#include "platform/Twips.h"

namespace duv {

QSize GraphSizeForWindow(QSize windowTwips, QSize graphTwips) {
    QSize size = graphTwips;
    // The margins apply only above a minimum size. A window 9000 twips wide gives a graph 8550
    // wide, while one 500 or narrower keeps the graph's current width.
    if (windowTwips.width() > 500) size.setWidth(windowTwips.width() - 450);
    if (windowTwips.height() > 800) size.setHeight(windowTwips.height() - 720);
    return size;
}

GraphView::GraphView(Dialogs& dialogs, GraphClipboard& clipboard, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("GraphView"));
    setWindowTitle(QStringLiteral("DUV Graphics"));
    // Closing destroys the window, which nulls GraphUtility's pointer to it so that a fresh window
    // is built on next use.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    Graph1 = new GraphControl(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setGeometry(TwipsRect(180, 180, 7692, 4932));
    Graph1->setClipboard(&clipboard);
    Graph1->onRefusedBackground = [&dialogs](const QString& text) { dialogs.message(text); };
    resize(TwipsToPixels(8040), TwipsToPixels(5280));
    // Its own place near the screen's top-left corner, not where the window
    // system would put a new window.
    move(TwipsToPixels(45), TwipsToPixels(330));
}

void GraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Both sizes are converted to twips, so the margins stay in the same units as the design.
    const QSize graph = GraphSizeForWindow(QSize(PixelsToTwips(width()), PixelsToTwips(height())),
                                           QSize(PixelsToTwips(Graph1->width()), PixelsToTwips(Graph1->height())));
    Graph1->resize(TwipsToPixels(graph.width()), TwipsToPixels(graph.height()));
}

}  // namespace duv
