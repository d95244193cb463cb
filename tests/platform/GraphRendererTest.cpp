// The graph renderer: axes from any interval or scale it is given, absolute
// error bars, and a drawing that an independent metafile reader shows with
// its series, axes and titles.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/GraphRenderer.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
#include "support/Wmf2Svg.h"

namespace duv {
namespace {

using namespace graphset;

// n points (x = 1..n, y = 10 + 2x) in one set.
GraphModel Points(int n, int style = StyleLinesMarkers) {
    GraphModel g;
    g.set(DrawStyle, style);
    g.set(NumPoints, n);
    for (int i = 0; i < n; ++i) {
        g.set(ThisPoint, i + 1);
        g.set(XValue, i + 1);
        g.set(YValue, 10 + 2 * (i + 1));
    }
    return g;
}

struct XAxisCase {
    const char* name;
    double labelInterval;
    double scale;  // setting 115
    double min, max, divisions;
    bool automatic;
    double labelStep;
};
void PrintTo(const XAxisCase& c, std::ostream* os) { *os << c.name; }

class GraphXAxisTest : public ::testing::TestWithParam<XAxisCase> {};

TEST_P(GraphXAxisTest, TakesWhatItIsGiven) {
    const XAxisCase& c = GetParam();
    GraphModel g = Points(23);
    g.set(XLabelInterval, c.labelInterval);
    g.set(XTickInterval, c.labelInterval);
    g.set(XScale, c.scale);
    g.set(XMin, c.min);
    g.set(XMax, c.max);
    g.set(XDivisions, c.divisions);
    const GraphAxis axis = GraphXAxis(g);
    EXPECT_EQ(axis.automatic, c.automatic);
    EXPECT_DOUBLE_EQ(axis.labelStep, c.labelStep);
    EXPECT_LT(axis.min, axis.max);
    EXPECT_LE(axis.min, 1);
    EXPECT_GE(axis.max, 23);
}

INSTANTIATE_TEST_SUITE_P(
    Graph, GraphXAxisTest,
    ::testing::Values(XAxisCase{"WholeInterval", 5, 0, 0, 0, 0, false, 5},
                      XAxisCase{"ZeroInterval", 0, 0, 0, 0, 0, true, 5},
                      XAxisCase{"FractionalInterval", 5.75, 0, 0, 0, 0, true, 5},
                      XAxisCase{"NegativeInterval", -3, 0, 0, 0, 0, true, 5},
                      XAxisCase{"GivenScale", 1, 2, 1, 23, 11, false, 2},
                      XAxisCase{"GivenScaleMaxEqualsMin", 1, 2, 0, 0, 3, false, 1},
                      XAxisCase{"GivenScaleMaxBelowMin", 0, 2, 30, 1, 3, true, 5},
                      XAxisCase{"GivenScaleNoDivisions", 0, 2, 1, 23, 0, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphAxes, GradeHistogramScaleWithMaxAndMinZeroIsAutomatic) {
    // Points at -3..+3, scale given with maximum 0, minimum 0, 3 divisions.
    GraphModel g;
    g.set(NumPoints, 7);
    for (int i = 0; i < 7; ++i) {
        g.set(ThisPoint, i + 1);
        g.set(XValue, i - 3);
        g.set(YValue, i == 3 ? 5 : 1);
    }
    g.set(XScale, 2);
    g.set(XMax, 0);
    g.set(XMin, 0);
    g.set(XDivisions, 3);
    const GraphAxis axis = GraphXAxis(g);
    EXPECT_TRUE(axis.automatic);
    EXPECT_LE(axis.min, -3);
    EXPECT_GE(axis.max, 3);
}

TEST(GraphAxes, YAxisHoldsTheErrorBarsAndBarsStartAtZero) {
    GraphModel g = Points(4, StyleBars);  // y 12..18
    g.set(ErrorBars, 5);
    g.set(ThisPoint, 4);
    g.set(ErrorAbove, -7);  // absolute: reaches 25
    GraphAxis axis = GraphYAxis(g);
    EXPECT_EQ(axis.min, 0);
    EXPECT_GE(axis.max, 25);
    g.set(ErrorBars, 0);  // bars hidden: only the points count
    EXPECT_LT(GraphYAxis(g).max, 25);
}

TEST(GraphAxes, EqualValuesAndNoPointsStillGiveAnAxis) {
    GraphModel flat = Points(3, StyleLines);
    for (int i = 1; i <= 3; ++i) {
        flat.set(ThisPoint, i);
        flat.set(YValue, 4);
    }
    EXPECT_LT(GraphYAxis(flat).min, 4);
    EXPECT_GT(GraphYAxis(flat).max, 4);
    GraphModel empty;
    EXPECT_LT(GraphXAxis(empty).min, GraphXAxis(empty).max);
    EXPECT_LT(GraphYAxis(empty).min, GraphYAxis(empty).max);
}

// A bar graph with error bars, titles and a legend.
GraphModel BarGraph() {
    GraphModel g = Points(6, StyleBars);
    g.set(ErrorBars, 5);
    for (int i = 1; i <= 6; ++i) {
        g.set(ThisPoint, i);
        g.set(ErrorBelow, 2);
        g.set(ErrorAbove, 3);
    }
    g.set(Legend, QStringLiteral(" Total"));
    g.set(GraphTitle, QStringLiteral("Spring Cup Ladies"));
    g.set(LeftTitle, QStringLiteral("Points"));
    g.set(LeftTitleStyle, 1);
    g.set(BottomTitle, QStringLiteral("Place"));
    g.set(XLabelInterval, 1);
    g.set(XTickInterval, 1);
    return g;
}

int Count(const MetafilePicture& p, MetafileStep::Kind kind) {
    return static_cast<int>(std::count_if(p.steps.begin(), p.steps.end(), [&](const auto& s) { return s.kind == kind; }));
}

QStringList Texts(const MetafilePicture& p) {
    QStringList out;
    for (const auto& s : p.steps)
        if (s.kind == MetafileStep::Text) out << s.text;
    return out;
}

TEST(GraphRenderer, BarGraphReadsBackWithItsBarsErrorBarsAndTexts) {
    MetafileRecorder wmf(QSize(513, 329));
    RenderGraph(BarGraph(), nullptr, wmf, QSize(513, 329));
    const auto read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    // The white ground, the plot frame, the legend box and swatch, six bars.
    EXPECT_EQ(Count(*read.picture, MetafileStep::Rectangle), 1 + 1 + 2 + 6);
    const QStringList texts = Texts(*read.picture);
    for (const char* t : {"Spring Cup Ladies", "Points", "Place", "Total", "1", "6"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // Each error bar is three lines.
    const int lines = Count(*read.picture, MetafileStep::LineTo);
    EXPECT_GE(lines, 6 * 3);
}

TEST(GraphRenderer, IndependentReaderShowsTheSameDrawing) {
    if (!Wmf2SvgAvailable()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    MetafileRecorder wmf(QSize(513, 329));
    GraphModel g = BarGraph();
    RenderGraph(g, nullptr, wmf, QSize(513, 329));
    const SvgDrawing svg = ConvertWithWmf2Svg(wmf.bytes());
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    EXPECT_EQ(svg.count(QStringLiteral("rect")), 10);
    const QStringList texts = svg.texts();
    for (const char* t : {"Spring Cup Ladies", "Points", "Place", "Total", "1", "2", "3", "4", "5", "6"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join('|').toStdString();
    EXPECT_GE(svg.count(QStringLiteral("line")), 6 * 3);
}

TEST(GraphRenderer, LinesWithMarkersAndLabels) {
    GraphModel g = Points(5, StyleLinesMarkers);
    g.set(LabelsShown, 1);
    const char* names[] = {"Autumn", "Winter", "Spring", "Summer", "Final"};
    for (int i = 0; i < 5; ++i) {
        g.set(ThisPoint, i + 1);
        g.set(PointLabel, QString::fromUtf8(names[i]));
    }
    MetafileRecorder wmf(QSize(400, 300));
    RenderGraph(g, nullptr, wmf, QSize(400, 300));
    const auto read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture);
    EXPECT_EQ(Count(*read.picture, MetafileStep::Polygon), 5);  // the markers
    for (const char* n : names) EXPECT_TRUE(Texts(*read.picture).contains(QString::fromUtf8(n))) << n;
    if (!Wmf2SvgAvailable()) return;
    const SvgDrawing svg = ConvertWithWmf2Svg(wmf.bytes());
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    EXPECT_EQ(svg.count(QStringLiteral("polygon")), 5);
    for (const char* n : names) EXPECT_TRUE(svg.texts().contains(QString::fromUtf8(n))) << n;
}

TEST(GraphRenderer, AbsurdValueStillDrawsEveryMarker) {
    GraphModel g = Points(3, StyleMarkers);
    g.set(ThisPoint, 2);
    g.set(YValue, 1e300);
    MetafileRecorder wmf(QSize(200, 100));
    RenderGraph(g, nullptr, wmf, QSize(200, 100));  // an absurd value still draws
    const auto read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    EXPECT_EQ(Count(*read.picture, MetafileStep::Polygon), 3);  // every marker
}

}  // namespace
}  // namespace duv
