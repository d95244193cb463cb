/*
 * Builds and draws the judge graphs of the results grid. RowGraphOf turns one grid row of the
 * skater on show into a RowGraph: a kind that picks the axis settings, a point count, and one or
 * more series. Each series fill closure writes GraphX and MarkHistogram of the GraphUtility just
 * before DrawSeries plots it. QualAveGraph sets up Graph1 and starts a new graph, QualSigmaGraph
 * adds the row's series to the graph on show, and JudgeTotalGraph recomputes every skater before
 * plotting one judge's totals by place. The closures hold references into the session's grid and
 * skater record, so they run only within the call that built them.
 */
#include "graphs/JudgeGraphs.h"

#include <cmath>
#include <functional>
#include <vector>

#include "graphs/GraphUtility.h"
#include "graphs/ScreenGraphs.h"
#include "graphs/SegmentGraphs.h"
#include "model/Numbers.h"
#include "platform/GraphControl.h"

namespace duv {

using namespace graphset;

namespace {

constexpr int ElementTotalsRow = 20;
constexpr int ComponentTotalsRow = 21;
constexpr int JudgeTotalsRow = 22;
constexpr int GradeBins = 7;  // grades -3..+3

// Grades for element rows, Marks for component rows, Totals for rows 20..22; QualAveGraph chooses
// Graph1's axes by it.
enum class RowKind { Grades, Marks, Totals };

// One series of a row graph: fills MarkHistogram (and GraphX) and names it.
struct RowSeries {
    std::function<void(GraphUtility&)> fill;
    QString legend;
};

// count is how many points each series plots: GradeBins for grades, HistogramBins for marks, one
// per judge for totals.
struct RowGraph {
    RowKind kind = RowKind::Grades;
    int count = 0;
    std::vector<RowSeries> series;
};

void ClearHistogram(GraphUtility& g) { g.MarkHistogram.fill(0); }

// The cast truncates a non-negative value to its bin; values below 0 or at or past HistogramBins
// count nowhere.
void CountBin(GraphUtility& g, double bin) {
    if (bin >= 0 && bin < HistogramBins) g.MarkHistogram[static_cast<std::size_t>(bin)] += 1;
}

// The values of the row for the skater on show; false when there is no such
// row or no skater selected.
bool RowGraphOf(ResultsSession& session, int row, RowGraph& graph) {
    const SharedState& s = session.shared();
    const ResultsState& r = session.state();
    const int selected = r.SkaterListIndex;
    if (row < 0 || row > JudgeTotalsRow) return false;
    // The selected list index doubles as the skater's index in SegmentRecord.Skaters.
    if (selected < 0 || selected >= static_cast<int>(s.SegmentRecord.Skaters.size())) return false;
    const SkaterRecord& skater = s.SegmentRecord.Skaters[static_cast<std::size_t>(selected)];
    const QString& name = skater.Name;
    const int n = SegmentJudges(s);
    const ResultsGrid& grid = r.Grid;

    // Element rows: a histogram of the judges' grades, shifted by 3 so a grade of -1 counts in bin
    // 2 and is drawn at X = -1.
    if (row < GridElementRows) {
        graph.kind = RowKind::Grades;
        graph.count = GradeBins;
        const ElementRecord& element = skater.Elements[static_cast<std::size_t>(row)];
        graph.series.push_back({[&element, n](GraphUtility& g) {
                                    ClearHistogram(g);
                                    // X is written for every bin, though only the first GradeBins
                                    // are plotted.
                                    for (int i = 0; i < HistogramBins; ++i) g.GraphX[static_cast<std::size_t>(i)] = static_cast<Single>(i - 3);
                                    for (int j = 0; j < n; ++j) CountBin(g, element.Grade[static_cast<std::size_t>(j)] + 3);
                                },
                                name + QLatin1Char(' ') + grid.Descr[static_cast<std::size_t>(row)]});
        return true;
    }
    // Component rows: each judge's mark is read as text from the grid and binned in quarter
    // points, so 7.25 rounds to bin 29, drawn at X = 7.25.
    if (row < GridRows) {
        graph.kind = RowKind::Marks;
        graph.count = HistogramBins;
        graph.series.push_back({[&grid, row, n](GraphUtility& g) {
                                    ClearHistogram(g);
                                    for (int i = 0; i < HistogramBins; ++i) g.GraphX[static_cast<std::size_t>(i)] = static_cast<Single>(i / 4.0);
                                    for (int j = 0; j < n; ++j) CountBin(g, std::nearbyint(Val(grid.Text1(CellIndex(row, j))) * 4));
                                },
                                name + QStringLiteral(" PC %1").arg(row - 14)});
        return true;
    }

    // The totals rows: one value per judge from the boxes under the grid.
    graph.kind = RowKind::Totals;
    graph.count = n;
    // Turns a per-judge value into a series fill: judge j's value goes to MarkHistogram[j] at X =
    // j + 1, so the totals use the histogram array as plain Y values.
    auto perJudge = [n](std::function<double(int judge)> value) {
        return [n, value](GraphUtility& g) {
            ClearHistogram(g);
            for (int j = 0; j < n; ++j) {
                g.MarkHistogram[static_cast<std::size_t>(j)] = static_cast<Single>(value(j));
                g.GraphX[static_cast<std::size_t>(j)] = static_cast<Single>(j + 1);
            }
        };
    };
    // Judge j's value sits at index j + 1 of a box array; for ETotal, index 0 is read below as the
    // base.
    auto box = [](const auto& boxes, int judge) { return Val(boxes[static_cast<std::size_t>(judge + 1)]); };
    // Three series for the element totals: base plus the judge's GoE (0 where that judge's Check1
    // is set), the base alone, and the GoE alone. A base of 30.50 and a box of 2.25 give 32.75.
    if (row == ElementTotalsRow) {
        const double base = Val(grid.ETotal[0]);
        graph.series.push_back({perJudge([&grid, base, box](int j) {
                                    return grid.Check1[static_cast<std::size_t>(j)] ? 0.0 : base + box(grid.ETotal, j);
                                }),
                                name + QStringLiteral(" Element Total")});
        graph.series.push_back({perJudge([base](int) { return base; }), name + QStringLiteral(" BM")});
        graph.series.push_back({perJudge([&grid, box](int j) { return box(grid.ETotal, j); }), name + QStringLiteral(" GoE")});
    } else if (row == ComponentTotalsRow) {
        graph.series.push_back({perJudge([&grid, box](int j) { return box(grid.PCTotal, j); }), name + QStringLiteral(" PC Total")});
    } else {
        graph.series.push_back({perJudge([&grid, box](int j) { return box(grid.JudgeTotal, j); }), name + QStringLiteral(" Point Total")});
    }
    return true;
}

// Each fill overwrites the shared arrays, so each series is plotted right after its own fill; the
// first starts a new graph unless added is set.
void DrawSeries(GraphUtility& g, const RowGraph& graph, bool added) {
    for (std::size_t i = 0; i < graph.series.size(); ++i) {
        graph.series[i].fill(g);
        g.PlotOrAddLabels(added || i > 0, g.GraphX, g.MarkHistogram, graph.count, graph.series[i].legend);
    }
}

}  // namespace

// Returns false only for a row out of range; with no skater selected Graph1 still gets its marker
// settings and true is returned with nothing drawn.
bool QualAveGraph(ResultsSession& session, GraphUtility& graphs, int row) {
    if (row < 0 || row > JudgeTotalsRow) return false;
    GraphControl& c = graphs.Graph1();
    c.set(DrawStyle, StyleMarkers);
    c.set(63, 0);
    c.set(155, 0);
    RowGraph graph;
    if (!RowGraphOf(session, row, graph)) return true;
    switch (graph.kind) {
        case RowKind::Grades:
            c.set(LabelsShown, 0);
            c.set(XScale, ScaleGiven);
            c.set(XMax, 0);
            c.set(XMin, 0);
            c.set(XDivisions, 3);
            SetTitles(c, QStringLiteral("Frequency"), QStringLiteral("GoE"));
            c.set(155, 0);
            break;
        case RowKind::Marks:
            SetAutomaticAxes(c, 10, QStringLiteral("Frequency"), QStringLiteral("GoE"));
            c.set(155, 0);
            break;
        case RowKind::Totals:
            // A label every quarter of the judge count: 9 judges give 2.25.
            SetAutomaticAxes(c, graph.count / 4.0, QStringLiteral("Points"), QStringLiteral("Judge"));
            c.set(155, 1);
            break;
    }
    DrawSeries(graphs, graph, false);
    return true;
}

// Only setting 155 is changed here, 1 for the totals rows and 0 otherwise, before every series of
// the row is added to the graph on show.
bool QualSigmaGraph(ResultsSession& session, GraphUtility& graphs, int row) {
    if (row < 0 || row > JudgeTotalsRow) return false;
    graphs.Graph1().set(155, row >= ElementTotalsRow ? 1 : 0);
    RowGraph graph;
    if (RowGraphOf(session, row, graph)) DrawSeries(graphs, graph, true);
    return true;
}

// RecomputeEverySkater fills each skater's JudgeTotal before it is read; the judge's index in it
// is box - 1.
bool JudgeTotalGraph(ResultsSession& session, GraphUtility& graphs, int box, int shift, const ReportWalkHooks& hooks) {
    RecomputeEverySkater(session, hooks);
    const SharedState& s = session.shared();
    const ResultsState& r = session.state();
    if (box < 1 || box > SegmentJudges(s)) return false;
    if (shift != 0 && shift != ShiftHeld) return false;
    ResetPlaceArrays(graphs);
    const int n = SegmentSkaters(s);
    const auto judge = static_cast<std::size_t>(box - 1);
    // X stays i + 1 from ResetPlaceArrays.
    for (int i = 0; i < n; ++i)
        graphs.GraphY[static_cast<std::size_t>(i)] = s.SegmentRecord.Skaters[static_cast<std::size_t>(i)].JudgeTotal[judge];
    const QString legend = QStringLiteral(" Judge %1").arg(box);
    SetPointsByPlace(graphs.Graph1(), n / 4.0, shift == ShiftHeld ? 1 : 0);
    if (shift == ShiftHeld) {
        graphs.AddPlotLabels(graphs.GraphX, graphs.GraphY, n, legend);
        return true;
    }
    graphs.PlotLabels(graphs.GraphX, graphs.GraphY, n, legend);
    // The second series reuses GraphY as each total minus that skater's panel total, so 88.40
    // against 87.90 is drawn as 0.50 under the same legend.
    for (int i = 0; i < n; ++i) graphs.GraphY[static_cast<std::size_t>(i)] -= r.PanelTotal[static_cast<std::size_t>(i)];
    graphs.AddPlotLabels(graphs.GraphX, graphs.GraphY, n, legend);
    return true;
}

}  // namespace duv
