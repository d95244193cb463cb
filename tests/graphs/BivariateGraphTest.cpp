// Graph > "Bivariate": PC 1 less PC 2 of every judge by place.

#include "PlaceGraphFixture.h"
#include "graphs/BivariateGraph.h"

namespace duv {
namespace {

// The settings each judge's series receives, as number=value pairs. The tests expect them at the
// end of the handler's settings and again in the log before a series.
const QString PerJudge =
    QStringLiteral("18=0 115=0 53=10 103=10 57=\"PC 1 - PC 2\" 58=1 8=\"Place\" 155=0");

class Bivariate : public PlaceGraphTest {};

TEST_F(Bivariate, OneSeriesPerJudgeOfTheFirstLessTheSecondComponent) {
    openSegment("LSP");
    EXPECT_TRUE(GraphBivariate(session, g));
    EXPECT_EQ(handlerSettings(), QStringLiteral("20=18 63=0 155=0 ") + PerJudge);
    // Each judge's settings come before its series.
    EXPECT_EQ(model().logText().count(PerJudge + QStringLiteral(" 20=14 20=15 67=")), 2);
    // Each point reads place:value, the judge's PC 1 less PC 2. At place 1, judge 1's -0.50 means
    // PC 1 stood half a point under PC 2.
    EXPECT_EQ(sets(false), (QStringList{QStringLiteral("[Judge 1] 1.00:-0.50 2.00:0.00 3.00:0.50"),
                                        QStringLiteral("[Judge 2] 1.00:0.00 2.00:0.00 3.00:-0.50"),
                                        QStringLiteral("[Judge 3] 1.00:0.50 2.00:0.00 3.00:0.00")}));
}

TEST_F(Bivariate, NineJudgesGiveNineSeriesAndEqualMarksZeros) {
    openSegment("LFS");
    EXPECT_TRUE(GraphBivariate(session, g));
    ASSERT_EQ(model().numSets(), 9);
    // Series follow the judges in order, and legends count from 1.
    for (int j = 0; j < 9; ++j) EXPECT_EQ(model().series()[static_cast<std::size_t>(j)].legend, QStringLiteral("Judge %1").arg(j + 1));
    // Dora's PC 2 is 7 from every judge: judge 4 gave 8 and 7.
    EXPECT_EQ(sets(false)[3], QStringLiteral("[Judge 4] 1.00:1.00"));
    // No point carries a label.
    EXPECT_EQ(model().series()[0].points[0].label, QString());
}

TEST_F(Bivariate, WithoutJudgesNothingIsDrawnAndWithoutSkatersEachSeriesSaysSo) {
    // With no segment opened, no judges exist, so the graph is refused and only the opening
    // settings are logged.
    EXPECT_FALSE(GraphBivariate(session, g));
    EXPECT_EQ(model().logText(), QStringLiteral("20=18 63=0 155=0"));
    // Two judges but no skaters: each judge's series raises its own box, so two are expected, and
    // nothing is copied to the clipboard.
    s.SegmentRecord.NumJudges = 2;
    ts.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    ts.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    EXPECT_TRUE(GraphBivariate(session, g));
    EXPECT_EQ(clipboard.copies, 0);
}

}  // namespace
}  // namespace duv
