// The judge graphs of the results grid: the row graphs of the mean and sigma
// boxes and the judge-total graph, against the fixture's values worked out
// by hand.

#include "PlaceGraphFixture.h"
#include "graphs/JudgeGraphs.h"
#include "graphs/ScreenGraphs.h"
#include "support/Wmf2Svg.h"

namespace duv {
namespace {

// Every row graph's logged handler settings begin with this prefix, and handlerSettings() is
// compared against the whole string.
const QString RowStart = QStringLiteral("20=18 63=0 155=0 ");
const QString GradeSettings =
    RowStart + QStringLiteral("18=0 115=2 111=0 112=0 116=3 57=\"Frequency\" 58=1 8=\"GoE\" 155=0");
const QString MarkSettings =
    RowStart + QStringLiteral("18=0 115=0 53=10 103=10 57=\"Frequency\" 58=1 8=\"GoE\" 155=0");
const QString TotalsSettings =
    RowStart + QStringLiteral("18=0 115=0 53=0.75 103=0.75 57=\"Points\" 58=1 8=\"Judge\" 155=1");
// The %1 is filled with 0 for a fresh judge-total graph and with 1 when Shift adds to an existing
// one.
const QString PlaceSettings =
    QStringLiteral("20=5 18=0 63=0 155=%1 115=0 53=0.75 103=0.75 57=\"Points\" 58=1 8=\"Place\"");

class JudgeGraphs : public PlaceGraphTest {};

// From the nine grades: +1 occurs three times, 0 four times, and -1 and +2 once each, across seven
// bins from -3 to 3. GraphX counts up from -3 one per index, so index 40 holds -3 + 40 = 37.
TEST_F(JudgeGraphs, ElementRowIsAHistogramOfTheGrades) {
    openSegment("LFS");  // nine judges: +1, +1, 0, 0, 0, 0, -1, +2, +1
    EXPECT_TRUE(QualAveGraph(session, g, 0));
    EXPECT_EQ(handlerSettings(), GradeSettings);
    EXPECT_EQ(sets(false), QStringList{QStringLiteral("[Dora Delta 3T] -3.00:0.00 -2.00:0.00 -1.00:1.00 0.00:4.00 "
                                                      "1.00:3.00 2.00:1.00 3.00:0.00")});
    EXPECT_EQ(model().numPoints(), 7);
    EXPECT_EQ(g.GraphX[40], 37);  // X values -3 .. 37 at 0 .. 40
}

// The bins run from 0 to 10 in quarters: 10 / 0.25 + 1 = 41 points. 7.125 is 28.5 quarters and
// rounds to 28, which is 7, and 7.375 is 29.5 quarters and rounds to 30, which is 7.5. That gives
// 7.5 three counts, and 11 is counted nowhere.
TEST_F(JudgeGraphs, ComponentRowIsAHistogramOfTheMarksInQuarters) {
    openSegment("LFS");
    // The grid's cells are read: 7.25, 7.5, 7.5, 8, 7.125, 7.375, 10, 0 and
    // 11. 7.125 and 7.375 round to the even quarter (7 and 7.5); 11 lies
    // beyond the bins.
    session.setCell(CellIndex(15, 4), QStringLiteral("7.125"));
    session.setCell(CellIndex(15, 5), QStringLiteral("7.375"));
    EXPECT_TRUE(QualAveGraph(session, g, 15));
    EXPECT_EQ(handlerSettings(), MarkSettings);
    ASSERT_EQ(model().series().size(), 1u);
    EXPECT_EQ(model().series()[0].legend, QStringLiteral("Dora Delta PC 1"));
    QStringList counted;
    for (const GraphPoint& p : model().series()[0].points)
        if (p.y != 0) counted << QStringLiteral("%1:%2").arg(p.x).arg(p.y);
    EXPECT_EQ(counted, (QStringList{"0:1", "7:1", "7.25:1", "7.5:3", "8:1", "10:1"}));
    EXPECT_EQ(model().numPoints(), 41);
}

// Element Total is BM plus GoE for each judge: 9 + 1.5 = 10.5 for judge 1 and 9 + 2.5 = 11.5 for
// judge 3. The omitted judge 2 reads 0 in every set.
TEST_F(JudgeGraphs, ElementTotalsRowDrawsThreeSetsAndAnOmittedJudgeReadsZero) {
    openSegment("LSP");
    results.Grid.Check1[1] = true;  // judge 2 omitted: the boxes are blank
    session.calcSkater();
    EXPECT_TRUE(QualAveGraph(session, g, 20));
    EXPECT_EQ(handlerSettings(), TotalsSettings);
    EXPECT_EQ(sets(false), (QStringList{QStringLiteral("[Anna Alpha Element Total] 1.00:10.50 2.00:0.00 3.00:11.50"),
                                        QStringLiteral("[Anna Alpha BM] 1.00:9.00 2.00:9.00 3.00:9.00"),
                                        QStringLiteral("[Anna Alpha GoE] 1.00:1.50 2.00:0.00 3.00:2.50")}));
}

// Point Total is Element Total plus PC Total for each judge, for example 10.50 + 30.00 = 40.50 for
// judge 1.
TEST_F(JudgeGraphs, ComponentAndJudgeTotalRowsDrawOneSetEach) {
    openSegment("LSP");
    EXPECT_TRUE(QualAveGraph(session, g, 21));
    EXPECT_EQ(handlerSettings(), TotalsSettings);
    EXPECT_EQ(sets(false), QStringList{QStringLiteral("[Anna Alpha PC Total] 1.00:30.00 2.00:32.50 3.00:35.00")});
    EXPECT_TRUE(QualAveGraph(session, g, 22));
    EXPECT_EQ(sets(false), QStringList{QStringLiteral("[Anna Alpha Point Total] 1.00:40.50 2.00:42.00 3.00:46.50")});
}

// The sigma box adds its set to the graph the mean box drew, so the 3T set from row 0 is still
// listed beside CSp. Only setting 155 is logged, not the row settings.
TEST_F(JudgeGraphs, SigmaBoxAddsTheSameValues) {
    openSegment("LSP");
    QualAveGraph(session, g, 0);
    graph().model().clearLog();
    EXPECT_TRUE(QualSigmaGraph(session, g, 1));
    EXPECT_EQ(handlerSettings(), QStringLiteral("155=0"));
    EXPECT_EQ(sets(false), (QStringList{QStringLiteral("[Anna Alpha 3T] -3.00:0.00 -2.00:0.00 -1.00:0.00 0.00:1.00 "
                                                       "1.00:1.00 2.00:1.00 3.00:0.00"),
                                        QStringLiteral("[Anna Alpha CSp] -3.00:0.00 -2.00:0.00 -1.00:0.00 0.00:3.00 "
                                                       "1.00:0.00 2.00:0.00 3.00:0.00")}));
    // The element-totals row adds all three of its sets.
    graph().model().clearLog();
    QualSigmaGraph(session, g, 20);
    EXPECT_EQ(handlerSettings(), QStringLiteral("155=1"));
    EXPECT_EQ(model().numSets(), 5);
}

// Row 15 drew PC 1, and its sigma box, row 16, adds a set numbered 2.
TEST_F(JudgeGraphs, SigmaBoxOfAComponentRowAddsItsNumber) {
    openSegment("LSP");
    QualAveGraph(session, g, 15);
    QualSigmaGraph(session, g, 16);
    ASSERT_EQ(model().numSets(), 2);
    EXPECT_EQ(model().series()[1].legend, QStringLiteral("Anna Alpha PC 2"));
}

// A component's marks cannot join a grade histogram: the error box is shown, the call still
// returns true and no set is added.
TEST_F(JudgeGraphs, ComponentSetOnAGradeHistogramIsAGraphingError) {
    openSegment("LSP");
    QualAveGraph(session, g, 0);
    ts.dialogs.expectMessage(QStringLiteral("Graphing error"));
    EXPECT_TRUE(QualSigmaGraph(session, g, 15));
    EXPECT_EQ(model().numSets(), 1);
}

// With no skater selected, only the row prefix is logged and nothing is copied to the clipboard.
// Rows 23 and -1 lie outside the grid's graph rows and return false.
TEST_F(JudgeGraphs, WithoutASelectedSkaterNoSetIsDrawn) {
    openSegment("LSP");
    results.SkaterListIndex = -1;
    EXPECT_TRUE(QualAveGraph(session, g, 0));  // the window is shown all the same
    EXPECT_EQ(model().logText(), RowStart.trimmed());
    EXPECT_TRUE(QualSigmaGraph(session, g, 22));
    EXPECT_EQ(clipboard.copies, 0);
    EXPECT_FALSE(QualAveGraph(session, g, 23));
    EXPECT_FALSE(QualSigmaGraph(session, g, -1));
}

// The judge's totals and a second set of differences are drawn for judge 3. The skater list is
// walked and left at index 2.
TEST_F(JudgeGraphs, JudgeTotalWithoutKeysDrawsTotalsAndDifferences) {
    openSegment("LSP");
    EXPECT_TRUE(JudgeTotalGraph(session, g, 3, 0, keepMessages()));
    EXPECT_EQ(handlerSettings(), PlaceSettings.arg(0));
    EXPECT_EQ(sets(false), (QStringList{QStringLiteral("[ Judge 3] 1.00:46.50 2.00:30.50 3.00:49.00"),
                                        QStringLiteral("[ Judge 3] 1.00:3.50 2.00:0.00 3.00:0.00")}));
    EXPECT_EQ(results.SkaterListIndex, 2);
}

// Shift adds judge 1's totals as a third set to judge 2's two, and the logged setting 155 becomes
// 1.
TEST_F(JudgeGraphs, JudgeTotalWithShiftAddsTheTotals) {
    openSegment("LSP");
    JudgeTotalGraph(session, g, 2, 0, keepMessages());
    graph().model().clearLog();
    EXPECT_TRUE(JudgeTotalGraph(session, g, 1, ShiftState(Qt::ShiftModifier), keepMessages()));
    EXPECT_EQ(handlerSettings(), PlaceSettings.arg(1));
    ASSERT_EQ(model().numSets(), 3);
    EXPECT_EQ(sets(false).last(), QStringLiteral("[ Judge 1] 1.00:40.50 2.00:30.50 3.00:51.50"));
}

// Control, Alt and Shift with Control draw nothing, yet each still walks the skater list from 0 to
// 2. Judges 0 and 4 lie outside the three judges, and the log stays empty.
TEST_F(JudgeGraphs, JudgeTotalWithOtherKeysOrBeyondTheJudgesDrawsNothing) {
    openSegment("LSP");
    for (Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
                                       Qt::ShiftModifier | Qt::ControlModifier}) {
        session.selectSkaterEntry(0);
        EXPECT_FALSE(JudgeTotalGraph(session, g, 3, ShiftState(keys), keepMessages()));
        EXPECT_EQ(results.SkaterListIndex, 2);  // the list was walked all the same
    }
    EXPECT_FALSE(JudgeTotalGraph(session, g, 4, 0, keepMessages()));  // three judges
    EXPECT_FALSE(JudgeTotalGraph(session, g, 0, 0, keepMessages()));
    EXPECT_TRUE(model().log().empty());
}

TEST_F(JudgeGraphs, GradeHistogramPictureOpensInAnIndependentReader) {
    // The picture the mean box writes, draw$.wmf, is converted by wmf2svg, and its axis titles and
    // legend are looked for among the SVG texts.
    if (!Wmf2SvgAvailable()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    ts.installDataFiles();
    openSegment("LFS");
    QualAveGraph(session, g, 0);
    const SvgDrawing svg = ConvertWithWmf2Svg(ts.readFile(QStringLiteral("draw$.wmf")));
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    const QStringList texts = svg.texts();
    for (const char* t : {"Frequency", "GoE", "Dora Delta 3T"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t << " in " << texts.join('|').toStdString();
}

}  // namespace
}  // namespace duv
