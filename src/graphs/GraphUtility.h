#pragma once
// The shared graph state and the four graph helpers. One GraphUtility serves
// the whole results screen: the handlers fill its arrays, give Graph1 their
// titles and display settings, call one helper per data set and show the
// window. The helpers never show the window.
//
// GraphFileName and MarkHistogram are the shared state's and the results
// state's own; GraphUtility refers to them by the names the handlers use.

#include <array>
#include <functional>
#include <span>

#include <QPointer>
#include <QString>

#include "model/SharedState.h"
#include "results/ResultsState.h"

namespace duv {

class GraphClipboard;
class GraphControl;
class GraphView;
struct Services;

constexpr int GraphPoints = 101;  // indexes 0..100

class GraphUtility {
public:
    GraphUtility(SharedState& state, ResultsState& results, Services& services, GraphClipboard& clipboard);
    ~GraphUtility();
    GraphUtility(const GraphUtility&) = delete;
    GraphUtility& operator=(const GraphUtility&) = delete;

    std::array<Single, GraphPoints> GraphX{};
    std::array<Single, GraphPoints> GraphY{};
    std::array<Single, GraphPoints> GraphError1{};  // bar below each point
    std::array<Single, GraphPoints> GraphError2{};  // bar above each point
    std::array<QString, GraphPoints> GraphLabels{};
    QString& GraphFileName;
    std::array<Single, HistogramBins>& MarkHistogram;

    // Where the helpers' messages go ("Graphing error", too few results, a
    // picture not saved); unset, each to the message service. The results
    // screen sends them through its showMessages, so that a walk drawing
    // several graphs gathers them into its one notice.
    std::function<void(const QString&)> showMessage;

    // The graph window, loaded hidden when it is not loaded (a fresh window
    // with the control's design settings).
    GraphView& graphView();
    GraphControl& Graph1();
    bool graphViewLoaded() const { return !view_.isNull(); }
    void unloadGraphView();
    // Shows the window modeless.
    void showGraphView();

    // Gives Graph1 the background picture and the background setting, as a
    // new graph does (the results screen does it on opening).
    void setBackground();

    // The helpers. Arrays are read from index 0; a count beyond an array is a
    // failing step at the first point beyond it.
    void PlotErrorBars(std::span<const Single> x, std::span<const Single> y, std::span<const Single> below,
                       std::span<const Single> above, Integer count, const QString& legend);
    void AddPlotErrorBars(std::span<const Single> x, std::span<const Single> y, std::span<const Single> below,
                          std::span<const Single> above, Integer count, const QString& legend);
    void PlotLabels(std::span<const Single> x, std::span<const Single> y, Integer count, const QString& legend);
    void AddPlotLabels(std::span<const Single> x, std::span<const Single> y, Integer count, const QString& legend);
    // The Plot helper for a new graph, the AddPlot one when added.
    void PlotOrAddErrorBars(bool added, std::span<const Single> x, std::span<const Single> y,
                            std::span<const Single> below, std::span<const Single> above, Integer count,
                            const QString& legend);
    void PlotOrAddLabels(bool added, std::span<const Single> x, std::span<const Single> y, Integer count,
                         const QString& legend);

    // "backdrop.wmf" and GraphFileName + ".wmf" in the program folder.
    QString backdropPath() const;
    QString picturePath() const;

    // Stores point n of GraphX, GraphY and GraphLabels and counts it. With
    // all 101 points in use it stores nothing, sends one line saying so to
    // the Message Center (once until n starts again from 0) and gives false.
    bool StorePoint(Integer& n, Single x, Single y, const QString& label = {});

private:
    struct Sets;
    void plot(bool added, bool labels, std::span<const Single> x, std::span<const Single> y,
              std::span<const Single> below, std::span<const Single> above, Integer count, const QString& legend);

    void say(const QString& text);

    SharedState& state_;
    Services& services_;
    GraphClipboard& clipboard_;
    QPointer<GraphView> view_;
    bool pointLimitSaid_ = false;
};

// The text said when a graph gets fewer than one point.
QString TooFewResultsText(Integer count);
// The line said when a walk finds more points than a graph holds.
extern const QString GraphPointLimitText;

}  // namespace duv
