/*
 * Holds the graph arrays and drives the single graph window. Each Plot helper passes the handlers'
 * arrays to plot, which sets up Graph1 step by step, draws, copies the picture to the cleared
 * clipboard and writes it to a file named from GraphFileName. The window is built hidden on first
 * use and deleted with the helper. Messages go through showMessage when it is set and otherwise to
 * the dialogs service, and StorePoint fills the arrays up to 101 points.
 */
#include "graphs/GraphUtility.h"

#include <QStringList>

#include "graphs/GraphView.h"
#include "model/FileIO.h"
#include "model/Reports.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"
#include "platform/Services.h"

namespace duv {

using namespace graphset;

const QString GraphPointLimitText =
    QStringLiteral("A graph holds at most 101 points; the points after the 101st are left out.\r\n");

// For a count of 0, the text reads "Only 0 result found."
QString TooFewResultsText(Integer count) {
    return QStringLiteral("Only ") + QString::number(count) + QStringLiteral(" result found.");
}

namespace {

// GraphFileName as a file name inside the program folder: "$" is kept, as
// in "Draw$ LSP"; anything but letters, digits, blank, "-" and "_" becomes "_".
QString PictureStem(const QString& name) {
    // Splitting on "$" keeps each "$" away from SafeFileStem, and empty pieces stay empty, so the
    // join puts every "$" back in place.
    QStringList parts = name.split(QLatin1Char('$'));
    for (QString& part : parts) part = part.isEmpty() ? part : SafeFileStem(part);
    const QString stem = parts.join(QLatin1Char('$')).left(64);
    // A name that cleans down to nothing still yields a file name, draw$.
    return stem.isEmpty() ? QStringLiteral("draw$") : stem;
}

}  // namespace

// The steps of one helper on Graph1: after a failing step the rest are left
// undone, unless the helper goes on past failures.
struct GraphUtility::Sets {
    GraphControl& graph;
    bool goOn;
    bool failed = false;

    // After a failure, a helper that does not go on stops setting, and each later call returns
    // false without touching the graph. With goOn set, the failure is recorded but every step
    // still runs.
    bool operator()(int number, const QVariant& value) {
        if (failed && !goOn) return false;
        if (!graph.set(number, value)) failed = true;
        return !failed || goOn;
    }
    // A value read from an array; beyond its end the step fails.
    template <typename T>
    bool operator()(int number, std::span<const T> array, int index) {
        if (failed && !goOn) return false;
        // Reading past the span's end is a failed step, not an out-of-range read, and this
        // includes an empty span. A count of 5 over a 3-element array fails at index 3.
        if (index >= static_cast<int>(array.size())) {
            failed = true;
            return goOn;
        }
        const T& v = array[static_cast<std::size_t>(index)];
        return (*this)(number, QVariant::fromValue(v));
    }
};

GraphUtility::GraphUtility(SharedState& state, ResultsState& results, Services& services, GraphClipboard& clipboard)
    : GraphFileName(state.GraphFileName),
      MarkHistogram(results.MarkHistogram),
      state_(state),
      services_(services),
      clipboard_(clipboard) {}

GraphUtility::~GraphUtility() { unloadGraphView(); }

GraphView& GraphUtility::graphView() {
    // The window deletes itself on close and the QPointer then turns null, so the next call builds
    // a fresh, hidden window.
    if (view_.isNull()) view_ = new GraphView(services_.dialogs, clipboard_);
    return *view_;
}

GraphControl& GraphUtility::Graph1() { return *graphView().Graph1; }

void GraphUtility::unloadGraphView() {
    // Deleting the window also nulls the QPointer, so graphViewLoaded turns false afterwards.
    if (!view_.isNull()) delete view_.data();
}

void GraphUtility::showGraphView() {
    GraphView& view = graphView();
    view.show();
    // raise brings a window that is already open to the front.
    view.raise();
}

QString GraphUtility::backdropPath() const { return services_.folder.filePath(QStringLiteral("backdrop.wmf")); }

QString GraphUtility::picturePath() const {
    return services_.folder.filePath(PictureStem(GraphFileName) + QStringLiteral(".wmf"));
}

void GraphUtility::setBackground() {
    Graph1().set(BackgroundFile, backdropPath());
    Graph1().set(BackgroundStyle, BackgroundStretched);
}

void GraphUtility::say(const QString& text) {
    if (showMessage)
        showMessage(text);
    else
        services_.dialogs.message(text);
}

void GraphUtility::plot(bool added, bool labels, std::span<const Single> x, std::span<const Single> y,
                        std::span<const Single> below, std::span<const Single> above, Integer count,
                        const QString& legend) {
    GraphControl& graph = Graph1();
    // An added series cannot hold more points than the graph's existing sets. In that case the
    // error is said and nothing is drawn.
    if (added && count > graph.model().numPoints()) {
        say(QStringLiteral("Graphing error"));
        return;
    }
    // A count of 0 or less draws nothing and says how many results were found.
    if (count < 1) {
        say(TooFewResultsText(count));
        return;
    }
    // Only an added labelled series goes on past a failing step, and every other call stops at its
    // first failure.
    Sets set{graph, added && labels};
    if (labels) {
        if (!added) set(DrawStyle, StyleBars);
        set(DrawStyle, StyleLines);
        set(DrawStyle, StyleLinesMarkers);
    }
    // A new graph resets to a single set of count points. An added series raises the set count by
    // one and moves ThisSet to the new set.
    if (!added) {
        set(122, 0);
        set(121, 1);
        set(104, 1);
        set(54, 1);
        set(NumSets, 1);
        set(NumPoints, count);
        set(2, 0);
        set(59, 2);
        set(ErrorBars, labels ? 0 : 5);
    } else {
        set(NumSets, graph.model().numSets() + 1);
        set(ThisSet, graph.model().thisSet() + 1);
    }
    // A new graph starts with no legend of the graph before it: its one set
    // gets the legend given, the empty one too.
    if (!added || !legend.isEmpty()) set(Legend, legend);
    // An added error-bar series turns the bars on again, just as a new error-bar graph does
    // through ErrorBars 5.
    if (added && !labels) set(ErrorBars, 5);
    // The control numbers points from 1, while the arrays are read from index 0.
    for (int i = 0; i < count; ++i) {
        set(ThisPoint, i + 1);
        set(XValue, x, i);
        set(YValue, y, i);
        if (labels) {
            set(PointLabel, std::span<const QString>(GraphLabels), i);
        } else {
            set(ErrorBelow, below, i);
            set(ErrorAbove, above, i);
        }
    }
    // A stop-on-failure call that failed returns before drawing, so its half-set graph is not
    // drawn, copied or saved.
    if (set.failed && !set.goOn) return;
    if (!added) {
        set(BackgroundFile, backdropPath());
        set(BackgroundStyle, BackgroundStretched);
    }
    set(Action, ActionDraw);
    if (set.failed && !set.goOn) return;
    // The clipboard is emptied before the copy step, so a failed copy leaves the clipboard empty
    // instead of holding an older picture.
    clipboard_.clear();
    set(Action, ActionCopy);
    set(PictureFile, picturePath());
    // A picture that cannot be saved is said, never passed over.
    if (!graph.set(Action, ActionWrite)) say(graph.model().error());
}

void GraphUtility::PlotErrorBars(std::span<const Single> x, std::span<const Single> y, std::span<const Single> below,
                                 std::span<const Single> above, Integer count, const QString& legend) {
    plot(false, false, x, y, below, above, count, legend);
}

void GraphUtility::AddPlotErrorBars(std::span<const Single> x, std::span<const Single> y,
                                    std::span<const Single> below, std::span<const Single> above, Integer count,
                                    const QString& legend) {
    plot(true, false, x, y, below, above, count, legend);
}

void GraphUtility::PlotLabels(std::span<const Single> x, std::span<const Single> y, Integer count,
                              const QString& legend) {
    plot(false, true, x, y, {}, {}, count, legend);
}

void GraphUtility::AddPlotLabels(std::span<const Single> x, std::span<const Single> y, Integer count,
                                 const QString& legend) {
    plot(true, true, x, y, {}, {}, count, legend);
}

void GraphUtility::PlotOrAddErrorBars(bool added, std::span<const Single> x, std::span<const Single> y,
                                      std::span<const Single> below, std::span<const Single> above, Integer count,
                                      const QString& legend) {
    plot(added, false, x, y, below, above, count, legend);
}

void GraphUtility::PlotOrAddLabels(bool added, std::span<const Single> x, std::span<const Single> y, Integer count,
                                   const QString& legend) {
    plot(added, true, x, y, {}, {}, count, legend);
}

bool GraphUtility::StorePoint(Integer& n, Single x, Single y, const QString& label) {
    // An n of 0 marks the start of a new walk and re-arms the one-time limit line.
    if (n <= 0) pointLimitSaid_ = false;
    // Once n reaches 101, points are dropped. A walk of 120 skaters stores indexes 0 to 100, says
    // the line at the 102nd point and stays silent for the other 18.
    if (n < 0 || n >= GraphPoints) {
        if (!pointLimitSaid_) ReportText(state_, ReportToMessageCenter, GraphPointLimitText);
        pointLimitSaid_ = true;
        return false;
    }
    const auto i = static_cast<std::size_t>(n);
    GraphX[i] = x;
    GraphY[i] = y;
    GraphLabels[i] = label;
    // n grows only for a stored point, so it ends as the count to hand to a helper.
    ++n;
    return true;
}

}  // namespace duv
