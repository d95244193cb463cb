// A graph of 101 points with error bars: the whole helper (settings, the
// screen drawing, the clipboard's image and metafile, the picture file) and
// the drawing and metafile alone. Runs offscreen with the test doubles.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "graphs/GraphUtility.h"
#include "model/FileIO.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileBackdrop.h"
#include "platform/MetafileWriter.h"
#include "support/TestServices.h"
#include "WidgetBenchMain.h"

namespace duv {

namespace {

struct Graph {
    Graph() {
        t.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
        t.state->GraphFileName = QStringLiteral("draw$");
        for (int i = 0; i < GraphPoints; ++i) {
            g.GraphX[i] = static_cast<Single>(i + 1);
            // Heights cycle through 40 to 69 in steps of 7 modulo 30: points 0, 1, 2 and 3 get 40,
            // 47, 54 and 61.
            g.GraphY[i] = static_cast<Single>(40 + (i * 37) % 30);
            g.GraphError1[i] = 2.5f;
            g.GraphError2[i] = 3.5f;
        }
        g.Graph1().set(graphset::DrawStyle, graphset::StyleBars);
        g.Graph1().set(graphset::XLabelInterval, 10);
        g.Graph1().set(graphset::XTickInterval, 10);
        g.Graph1().set(graphset::LeftTitle, QStringLiteral("Points"));
        g.Graph1().set(graphset::BottomTitle, QStringLiteral("Place"));
    }
    // Passes the fixture's own arrays and their count, so each call plots the same data with the
    // title "Total".
    void plot() { g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, GraphPoints, QStringLiteral("Total")); }

    TestServices t;
    ResultsState results;
    MemoryGraphClipboard clipboard;
    // Declared last because members are built in declaration order: the services, results and
    // clipboard it refers to must already exist.
    GraphUtility g{*t.state, results, t.services, clipboard};
};

void BM_PlotErrorBars101(benchmark::State& state) {
    Graph graph;
    for (auto _ : state) {
        graph.plot();
        // Reading the size of the clipboard's metafile keeps the plot from being optimized away.
        benchmark::DoNotOptimize(graph.clipboard.metafile.size());
    }
}
BENCHMARK(BM_PlotErrorBars101)->Unit(benchmark::kMillisecond);

// One screen drawing and one metafile written to a file.
void BM_DrawAndWriteMetafile101(benchmark::State& state) {
    Graph graph;
    // Plotted once before timing, so the loop measures only the screen drawing and the metafile
    // write of an already plotted graph.
    graph.plot();
    const GraphControl& control = graph.g.Graph1();
    const QSize size = control.size();
    QImage screen(size, QImage::Format_RGB32);
    const QString path = graph.t.path(QStringLiteral("bench.wmf"));
    for (auto _ : state) {
        {
            QPainter painter(&screen);
            PainterCanvas canvas(painter);
            RenderGraph(control.model(), nullptr, canvas, size);
        }
        if (!WriteFileAtomically(path, control.metafileBytes())) state.SkipWithError("the picture was not written");
    }
}
BENCHMARK(BM_DrawAndWriteMetafile101)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duv

// The widget benchmark runner handles the arguments and runs the benchmarks registered above.
int main(int argc, char** argv) { return duv::bench::RunWidgetBenchmarks(argc, argv); }
