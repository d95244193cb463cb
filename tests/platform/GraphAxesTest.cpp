// The axes of a graph: any interval or scale it is given, intervals counted
// in points, and labels thinned to round steps where they would crowd.

#include <gtest/gtest.h>

#include "GraphTestModels.h"
#include "platform/GraphAxes.h"
#include "platform/GraphRenderer.h"

namespace duv {
namespace {

using namespace graphtest;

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

TEST(GraphRenderer, LabelIntervalsCountPoints) {
    // A histogram of marks 0..10 in quarters: a label every 10 points is one
    // every 2.5 marks.
    GraphModel g = Sets(1, 41, 0, 0.25);
    g.set(XLabelInterval, 10);
    g.set(XTickInterval, 10);
    EXPECT_DOUBLE_EQ(GraphXAxis(g).labelStep, 2.5);
    const GraphDrawing drawing = LayOutGraph(g, ControlSize);
    EXPECT_EQ(drawing.xLabels, (QStringList{"0.0", "2.5", "5.0", "7.5", "10.0"}));
    // Shares of gaps of 0 to 10 points in tenths, single precision as the
    // study keeps them, a label every 5 points: every half point, or as the
    // room allows, every whole point.
    GraphModel curve = Sets(1, 101, 0, 0.1);
    for (int i = 0; i < 101; ++i) {
        curve.set(ThisPoint, i + 1);
        curve.set(XValue, static_cast<float>(i / 10.0));
    }
    curve.set(XLabelInterval, 5);
    EXPECT_DOUBLE_EQ(GraphXAxis(curve).labelStep, 0.5);
    EXPECT_EQ(LayOutGraph(curve, ControlSize).xLabels,
              (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(GraphRenderer, CrowdedLabelsAreThinnedToWholeMultiplesOfTheirInterval) {
    // A label at every one of 41 quarter marks cannot fit: every so many
    // points instead, from the first, at a round step of marks.
    GraphModel g = Sets(1, 41, 0, 0.25);
    g.set(XLabelInterval, 1);
    const GraphDrawing drawing = LayOutGraph(g, ControlSize);
    ASSERT_GE(drawing.xLabels.size(), 5);
    EXPECT_LE(drawing.xLabels.size(), 21);
    EXPECT_EQ(drawing.xLabels.front().toDouble(), 0);
    const double step = drawing.xLabels[1].toDouble() - drawing.xLabels[0].toDouble();
    EXPECT_TRUE(step == 0.5 || step == 1 || step == 2.5 || step == 5) << step;
    EXPECT_EQ(drawing.xLabels.back().toDouble(), 10.0);
    // Places 1..40, a label asked at every place: every 2nd, 5th ... place.
    GraphModel places = Sets(1, 40, 1, 1, StyleBars);
    places.set(XLabelInterval, 1);
    const QStringList labels = LayOutGraph(places, QSize(300, 200)).xLabels;
    ASSERT_GE(labels.size(), 3);
    EXPECT_EQ(labels[0], QStringLiteral("1"));
    const int every = labels[1].toInt() - 1;
    EXPECT_TRUE(every == 2 || every == 5 || every == 10) << every;
}

}  // namespace
}  // namespace duv
