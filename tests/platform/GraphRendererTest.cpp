// The graph renderer: absolute error bars, a drawing that an independent
// metafile reader shows with its series, axes and titles, texts that never
// overprint one another, and a colour of its own for every set.

#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "GraphTestModels.h"
#include "platform/GraphRenderer.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
#include "support/PictureChecks.h"
#include "support/Wmf2Svg.h"

namespace duv {
namespace {

using namespace graphtest;

// A bar graph with error bars, titles and a legend.
GraphModel BarGraph() {
    // Points gives x = 1..6 and y = 12..22. Every point then gets a lower error of 2 and an upper
    // error of 3.
    GraphModel g = Points(6, StyleBars);
    g.set(ErrorBars, 5);
    for (int i = 1; i <= 6; ++i) {
        g.set(ThisPoint, i);
        g.set(ErrorBelow, 2);
        g.set(ErrorAbove, 3);
    }
    // The leading space is not drawn: the checks below find "Total" as an exact text.
    g.set(Legend, QStringLiteral(" Total"));
    g.set(GraphTitle, QStringLiteral("Spring Cup Ladies"));
    g.set(LeftTitle, QStringLiteral("Points"));
    g.set(LeftTitleStyle, 1);
    g.set(BottomTitle, QStringLiteral("Place"));
    // A label and a tick at every unit put all six x labels in the drawing. The wmf2svg test
    // expects 1 to 6.
    g.set(XLabelInterval, 1);
    g.set(XTickInterval, 1);
    return g;
}

// Counts the read-back steps of one kind.
int Count(const MetafilePicture& p, MetafileStep::Kind kind) {
    return static_cast<int>(std::count_if(p.steps.begin(), p.steps.end(), [&](const auto& s) { return s.kind == kind; }));
}

// Texts come back in drawing order, which the crowded test compares exactly with the layout's
// list.
QStringList Texts(const MetafilePicture& p) {
    QStringList out;
    for (const auto& s : p.steps)
        if (s.kind == MetafileStep::Text) out << s.text;
    return out;
}

// Records into a metafile and parses the bytes back. read.picture is empty on a parse failure,
// with the reason in read.error.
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
    // Only a lower bound is checked, so other lines in the drawing do not affect the result.
    EXPECT_GE(lines, 6 * 3);
}

// Converts the same bytes with the external wmf2svg tool and skips when it is absent. The 10 rects
// match the 1 + 1 + 2 + 6 counted above.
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

// Each marker is read back as one polygon, so five points give five. Each label must appear as its
// own text.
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
    // Returns rather than skips, so the metafile checks above still count when wmf2svg is missing.
    if (!Wmf2SvgAvailable()) return;
    const SvgDrawing svg = ConvertWithWmf2Svg(wmf.bytes());
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    EXPECT_EQ(svg.count(QStringLiteral("polygon")), 5);
    for (const char* n : names) EXPECT_TRUE(svg.texts().contains(QString::fromUtf8(n))) << n;
}

// Point 2 jumps from 14 to 1e300 while its neighbours stay at 12 and 16. All three markers must
// still be drawn despite the huge scale.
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


// A named case: a factory for its model and the picture size to lay it out in.
struct CrowdedCase {
    const char* name;
    std::function<GraphModel()> make;
    QSize size;
};
void PrintTo(const CrowdedCase& c, std::ostream* os) { *os << c.name; }

class CrowdedGraph : public ::testing::TestWithParam<CrowdedCase> {};

// TextsReadable checks against the picture size; the other checks are that no marker is covered,
// that each axis has at least two labels and that set colours differ.
TEST_P(CrowdedGraph, NoTextOverprintsAnotherAndEachLiesInside) {
    const GraphModel g = GetParam().make();
    MetafileRecorder wmf(GetParam().size);
    const GraphDrawing drawing = RenderGraph(g, nullptr, wmf, GetParam().size);
    EXPECT_TRUE(TextsReadable(drawing.texts, GetParam().size));
    EXPECT_TRUE(MarkersUncovered(drawing));
    EXPECT_GE(drawing.xLabels.size(), 2) << drawing.xLabels.join('|').toStdString();
    EXPECT_GE(drawing.yLabels.size(), 2) << drawing.yLabels.join('|').toStdString();
    EXPECT_TRUE(SetColoursDistinct(drawing));
    // The picture holds exactly the texts the drawing names.
    const auto read = ReadMetafile(wmf.bytes());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    QStringList drawn;
    for (const GraphText& t : drawing.texts) drawn << t.text;
    // Same texts in the same order: the metafile draws nothing the layout did not list, and leaves
    // nothing out.
    EXPECT_EQ(Texts(*read.picture), drawn);
}

// Works on a copy and returns it. LeftTitleStyle 1 gives the upright left title and 0 the flat
// one.
GraphModel WithTitles(GraphModel g, bool upright) {
    g.set(GraphTitle, QStringLiteral("ISU GP 2017 Skate Canada International Ladies"));
    g.set(LeftTitle, QStringLiteral("Points"));
    g.set(LeftTitleStyle, upright ? 1 : 0);
    g.set(BottomTitle, QStringLiteral("Place"));
    return g;
}

// Leaves the last set current.
GraphModel Legends(GraphModel g, const QString& stem) {
    for (int s = 1; s <= g.numSets(); ++s) {
        g.set(ThisSet, s);
        g.set(Legend, stem + QString::number(s));
    }
    return g;
}

// Every point of every set labelled with the same competition name.
GraphModel Labelled(GraphModel g, const QString& label) {
    // Leaves the last set and its last point current.
    g.set(LabelsShown, 1);
    for (int s = 1; s <= g.numSets(); ++s) {
        g.set(ThisSet, s);
        for (int i = 1; i <= g.numPoints(); ++i) {
            g.set(ThisPoint, i);
            g.set(PointLabel, label);
        }
    }
    return g;
}

// The cases crowd the control in different ways: up to 101 points, 40 bars per set, 100 sets with
// legends, long legends, a flat left title, one label repeated, a 200 by 120 picture and one very
// large value. Sets puts y at (7i + 3s) mod 11, so y stays between 0 and 10.
INSTANTIATE_TEST_SUITE_P(
    Graph, CrowdedGraph,
    ::testing::Values(
        CrowdedCase{"MarkHistogramEveryPoint",
                    [] {
                        // 41 points at x = 0, 0.25 ... 10.
                        GraphModel g = Sets(1, 41, 0, 0.25);
                        g.set(XLabelInterval, 1);
                        g.set(XTickInterval, 1);
                        return WithTitles(g, true);
                    },
                    ControlSize},
        CrowdedCase{"PointDifferenceCurve",
                    [] {
                        // 101 points at x = 0 to 10 in steps of 0.1.
                        GraphModel g = Sets(1, 101, 0, 0.1);
                        g.set(XLabelInterval, 5);
                        return g;
                    },
                    ControlSize},
        CrowdedCase{"FortySkatersByPlace",
                    [] {
                        // Two sets of 40 bars at x = 1..40.
                        GraphModel g = Sets(2, 40, 1, 1, StyleBars);
                        g.set(XLabelInterval, 1);
                        return WithTitles(g, true);
                    },
                    ControlSize},
        CrowdedCase{"FourteenJudgesWithLongLegends",
                    [] { return WithTitles(Legends(Sets(14, 12, 1, 1), QStringLiteral("Anastasia Pogorilaya Judge ")), true); },
                    ControlSize},
        CrowdedCase{"FlatLeftTitleUnderTheLegend",
                    [] { return WithTitles(Legends(Sets(3, 8, 1, 1), QStringLiteral("Kaetlyn Osmond Skill ")), false); },
                    ControlSize},
        CrowdedCase{"TrendOfOneCompetitionEightTimes",
                    [] {
                        // Six sets share x = 1..8 in a given 1 to 9 range. Every point of every
                        // set carries the same long label, so labels at each x compete.
                        GraphModel g = Sets(6, 8, 1, 1);
                        g.set(XScale, ScaleGiven);
                        g.set(XMin, 1);
                        g.set(XMax, 9);
                        g.set(XDivisions, 4);
                        return WithTitles(Legends(Labelled(g, QStringLiteral("ISU GP 2017 Skate Canada International")),
                                                  QStringLiteral("Kaetlyn OSMOND Skill ")),
                                          true);
                    },
                    ControlSize},
        CrowdedCase{"HundredSetsWithLegends",
                    [] { return WithTitles(Legends(Sets(100, 5, 1, 1), QStringLiteral("Judge ")), true); },
                    ControlSize},
        CrowdedCase{"SmallPicture",
                    [] { return WithTitles(Legends(Labelled(Sets(3, 30, 1, 1), QStringLiteral("Cup")), "Set "), true); },
                    QSize(200, 120)},
        CrowdedCase{"LargeValues",
                    [] {
                        // One y of 123456.789 among values of 0 to 10 gives wide y labels.
                        GraphModel g = Sets(1, 6, 1, 1);
                        g.set(ThisPoint, 3);
                        g.set(YValue, 123456.789);
                        return WithTitles(g, true);
                    },
                    ControlSize}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphRenderer, PointLabelThatWouldOverprintIsLeftOutAndTheLegendStays) {
    // Six sets labelled alike at the same place: the label finds room above
    // and below the point, no more; each set keeps its legend.
    GraphModel g = Labelled(Sets(6, 2, 1, 1), QStringLiteral("Skate Canada"));
    for (int s = 1; s <= 6; ++s) {
        g.set(ThisSet, s);
        g.set(ThisPoint, 1);
        // From 50.01 to 50.06: six markers a hundredth apart, too close for more than two labels.
        g.set(YValue, 50 + s * 0.01);
        g.set(ThisPoint, 2);  // far from the others, unlabelled: the axis spans 0 to 50
        g.set(YValue, 0.0);
        g.set(XValue, 10);
        g.set(PointLabel, QString());
        g.set(Legend, QStringLiteral("Osmond Skill %1").arg(s));
    }
    // LayOutGraph returns the layout alone, with no metafile.
    const GraphDrawing drawing = LayOutGraph(g, ControlSize);
    QStringList texts;
    for (const GraphText& t : drawing.texts) texts << t.text;
    EXPECT_GE(texts.count(QStringLiteral("Skate Canada")), 1);
    EXPECT_LE(texts.count(QStringLiteral("Skate Canada")), 2);
    for (int s = 1; s <= 6; ++s) EXPECT_TRUE(texts.contains(QStringLiteral("Osmond Skill %1").arg(s))) << s;
    EXPECT_TRUE(TextsReadable(drawing.texts, ControlSize));
}

TEST(GraphRenderer, PointLabelsLeaveTheMarkersOfEverySetInView) {
    // A skater's trend over one competition: six sets of one point each at
    // the same place, their values a few points apart, every point labelled
    // with the competition's long name.
    const double values[] = {122.05, 35.73, 11.50, 7.40, 26.09, 41.33};
    // Each set holds one point at x = 1.
    GraphModel g = Labelled(Sets(6, 1, 1, 1), QStringLiteral("ISU GP 2017 Skate Canada International"));
    for (int s = 1; s <= 6; ++s) {
        g.set(ThisSet, s);
        g.set(ThisPoint, 1);
        g.set(YValue, values[s - 1]);
    }
    // A given x range from 1 to 1 with no divisions: the layout must still place all six markers.
    g.set(XScale, ScaleGiven);
    g.set(XMin, 1);
    g.set(XMax, 1);
    g.set(XDivisions, 0);
    const GraphDrawing drawing = LayOutGraph(WithTitles(g, true), ControlSize);
    ASSERT_EQ(drawing.markers.size(), 6u);
    EXPECT_TRUE(MarkersUncovered(drawing));
    EXPECT_TRUE(TextsReadable(drawing.texts, ControlSize));
    // The total stands alone: its label is drawn, and so are some of the
    // crowded ones, beside the column of markers.
    int labels = 0;
    for (const GraphText& t : drawing.texts) labels += t.text == QLatin1String("ISU GP 2017 Skate Canada International");
    // At least two copies of the label: the isolated top value's and one or more beside the
    // crowded column.
    EXPECT_GE(labels, 2);
}

// Five labels one unit apart on a line at control size: none may be left out.
TEST(GraphRenderer, LabelsWithRoomAreAllDrawn) {
    GraphModel g = Points(5, StyleLinesMarkers);
    g.set(LabelsShown, 1);
    for (int i = 1; i <= 5; ++i) {
        g.set(ThisPoint, i);
        g.set(PointLabel, QStringLiteral("Cup %1").arg(i));
    }
    QStringList texts;
    for (const GraphText& t : LayOutGraph(g, ControlSize).texts) texts << t.text;
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(texts.contains(QStringLiteral("Cup %1").arg(i))) << i;
}

TEST(GraphRenderer, EverySetHasAColourOfItsOwn) {
    std::set<QRgb> colours;
    // Indices 0 to MaxSets - 1 must give MaxSets different RGB values.
    for (int s = 0; s < GraphModel::MaxSets; ++s) colours.insert(GraphSetColour(static_cast<std::size_t>(s)).rgb());
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(GraphModel::MaxSets));
    // Nine judges: the ninth is not the first.
    EXPECT_NE(GraphSetColour(8), GraphSetColour(0));
}

}  // namespace
}  // namespace duv
