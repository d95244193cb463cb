// Graph > Segment: what each item hands the graph control, against the
// fixture's values worked out by hand, and the picture it leaves.

#include <cmath>

#include <QFileInfo>

#include "PlaceGraphFixture.h"
#include "graphs/SegmentGraphs.h"
#include "platform/MetafileReader.h"
#include "support/Wmf2Svg.h"

namespace duv {
namespace {

using namespace graphset;

// Handler settings that the total-points items pass. The %1 is 0 for item 0 and 1 for item 1, its
// adding form.
const QString TotalSettings =
    QStringLiteral("20=5 18=0 63=0 155=%1 115=0 53=0.75 103=0.75 57=\"Points\" 58=1 8=\"Place\"");
// Settings of a class item that starts a new graph.
const QString NewClassSettings =
    QStringLiteral("20=5 18=0 155=1 115=0 53=0.75 103=0.75 63=8 57=\"Points\" 58=1 8=\"Place\"");
// Settings of a class item that adds to the graph on show: the new-graph settings without their
// leading "20=5 18=0".
const QString AddedClassSettings = QStringLiteral("155=1 115=0 53=0.75 103=0.75 63=8 57=\"Points\" 58=1 8=\"Place\"");

class SegmentGraphs : public PlaceGraphTest {};

TEST_F(SegmentGraphs, TotalPointsIsTheRangeOfTheJudgesAndTheirSdm) {
    openSegment("LSP");
    EXPECT_TRUE(SegmentItem(session, g, 0, keepMessages()));
    EXPECT_EQ(handlerSettings(), TotalSettings.arg(0));
    EXPECT_TRUE(model().logText().contains(QStringLiteral("122=0 121=1 104=1 54=1 67=1 66=3 2=0 59=2 25=5 62=\"\" 101=1")));
    // The second set's bars are each skater's SDM. Anna's is √(9.75/3) ≈ 1.803 and Cora's is
    // √(6.25/3) ≈ 1.443. The middle skater's judge range and SDM are both 0, so that point shows
    // 0.000 both ways.
    const double annaSdm = std::sqrt(9.75 / 3.0);
    const double coraSdm = std::sqrt(6.25 / 3.0);
    // The first set's bars are the judges' range around the total. For Anna's 43.00 they run 2.5
    // below and 3.5 above.
    EXPECT_EQ(sets(true), (QStringList{
                              QStringLiteral("[] 1.00:43.00-2.500+3.500 2.00:30.50-0.000+0.000 3.00:49.00-2.500+2.500"),
                              QStringLiteral("[] 1.00:43.00-%1+%1 2.00:30.50-0.000+0.000 3.00:49.00-%2+%2")
                                  .arg(annaSdm, 0, 'f', 3)
                                  .arg(coraSdm, 0, 'f', 3)}));
    // The second set is the results' own SDM array.
    EXPECT_NEAR(model().series()[1].points[0].above, annaSdm, 1e-5);
    // The walk recomputed every skater and left the list on the last.
    EXPECT_EQ(results.SkaterListIndex, 2);
    EXPECT_EQ(g.GraphX[40], 41);
    EXPECT_EQ(g.GraphY[3], 0);
    EXPECT_TRUE(QFileInfo::exists(ts.path("draw$.wmf")));
    // Item 0 leaves exactly two clipboard copies; the error and no-skater tests below expect none.
    EXPECT_EQ(clipboard.copies, 2);
}

TEST_F(SegmentGraphs, TotalPointsOAddsBothSetsToTheGraphOnShow) {
    openSegment("LSP");
    SegmentItem(session, g, 0, keepMessages());
    graph().model().clearLog();
    EXPECT_TRUE(SegmentItem(session, g, 1, keepMessages()));
    EXPECT_EQ(handlerSettings(), TotalSettings.arg(1));
    // "122=0" appears in item 0's log (checked above) but not here, so the adding item does not
    // restart the graph.
    EXPECT_FALSE(model().logText().contains(QStringLiteral("122=0")));
    ASSERT_EQ(model().numSets(), 4);
    // The two added sets repeat the first two point for point.
    EXPECT_EQ(sets(true)[2], sets(true)[0]);
    EXPECT_EQ(sets(true)[3], sets(true)[1]);
}

// One class item: its name for the test, its item index, the handler settings it should pass, and
// its last set written as legend then x:y-b+a.
struct ClassCase {
    const char* name;
    int index;
    QString settings;
    const char* set;  // legend, then x:y-b+a
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class SegmentClassItems : public PlaceGraphTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(SegmentClassItems, DrawTheClassWithFivePercentBars) {
    openSegment("LSP");
    // The added items build on a graph of three points.
    SegmentItem(session, g, 0, keepMessages());
    graph().model().clearLog();
    const ClassCase& c = GetParam();
    EXPECT_TRUE(SegmentItem(session, g, c.index, keepMessages()));
    EXPECT_EQ(handlerSettings(), c.settings);
    EXPECT_EQ(sets(true).last(), QLatin1String(c.set));
    // New-graph items leave one set. Adding items append to item 0's two total sets, giving three.
    EXPECT_EQ(model().numSets(), c.settings == NewClassSettings ? 1 : 3);
}

// Each bar is 5% of the value, both ways. For example, Presentation's 19.50 gives 0.975 and Jumps'
// 6.00 gives 0.300.
INSTANTIATE_TEST_SUITE_P(
    Items, SegmentClassItems,
    ::testing::Values(
        ClassCase{"Jumps", 2, NewClassSettings, "[ Skill 1] 1.00:5.00-0.250+0.250 2.00:4.00-0.200+0.200 3.00:6.00-0.300+0.300"},
        ClassCase{"JumpsO", 3, AddedClassSettings, "[ Skill 1] 1.00:5.00-0.250+0.250 2.00:4.00-0.200+0.200 3.00:6.00-0.300+0.300"},
        ClassCase{"Spins", 4, NewClassSettings, "[ Skill 2] 1.00:2.00-0.100+0.100 2.00:1.50-0.075+0.075 3.00:2.50-0.125+0.125"},
        // A class value of 0 has bars of length 0.
        ClassCase{"SequencesO", 7, AddedClassSettings, "[ Skill 3] 1.00:3.50-0.175+0.175 2.00:0.00-0.000+0.000 3.00:3.00-0.150+0.150"},
        ClassCase{"SkatingSkills", 8, NewClassSettings, "[ Skill 4] 1.00:13.00-0.650+0.650 2.00:10.00-0.500+0.500 3.00:15.00-0.750+0.750"},
        ClassCase{"PresentationO", 11, AddedClassSettings, "[ Skill 5] 1.00:19.50-0.975+0.975 2.00:15.00-0.750+0.750 3.00:22.50-1.125+1.125"},
        ClassCase{"Pc1", 21, NewClassSettings, "[ PC 1] 1.00:6.50-0.325+0.325 2.00:5.00-0.250+0.250 3.00:7.50-0.375+0.375"},
        ClassCase{"Pc5", 25, AddedClassSettings, "[ PC 5] 1.00:6.50-0.325+0.325 2.00:5.00-0.250+0.250 3.00:7.50-0.375+0.375"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegmentGraphs, JumpsOAfterTotalPointsHoldsThreeSets) {
    openSegment("LSP");
    SegmentItem(session, g, 0, keepMessages());
    SegmentItem(session, g, 3, keepMessages());
    ASSERT_EQ(model().numSets(), 3);
    EXPECT_EQ(model().series()[2].legend, QStringLiteral(" Skill 1"));
}

TEST_F(SegmentGraphs, ARangeWithoutACountedJudgeHasLengthZero) {
    openSegment("LSP");
    // Ticking all three judges omits every judge, so no judge is left to span a range.
    for (int j = 0; j < 3; ++j) results.Grid.Check1[static_cast<std::size_t>(j)] = true;
    // Every skater is recomputed with every judge omitted.
    SegmentItem(session, g, 0, keepMessages());
    for (const GraphPoint& p : model().series()[0].points) {
        // Points without a value are skipped; only given points must have zero-length bars.
        if (!p.given) continue;
        EXPECT_EQ(std::make_pair(p.below, p.above), std::make_pair(0.0, 0.0)) << p.x;
    }
}

TEST_F(SegmentGraphs, AnOItemOnAShorterGraphIsAGraphingError) {
    openSegment("LSP");
    // The graph on show has 2 points against the segment's 3 skaters. Adding to it gives one
    // "Graphing error" per added set, yet the item still returns true. Only the one set already
    // there remains.
    g.Graph1().set(NumPoints, 2);
    ts.dialogs.expectMessage(QStringLiteral("Graphing error"));
    ts.dialogs.expectMessage(QStringLiteral("Graphing error"));
    EXPECT_TRUE(SegmentItem(session, g, 1, keepMessages()));  // the window is still shown
    EXPECT_EQ(model().numSets(), 1);
    ts.dialogs.expectMessage(QStringLiteral("Graphing error"));
    // Item 5 meets the same mismatch, and the test expects one error from it.
    SegmentItem(session, g, 5, keepMessages());
    EXPECT_EQ(clipboard.copies, 0);
}

TEST_F(SegmentGraphs, WithoutSkatersEachSeriesSaysSo) {
    // No protocol open: no segment, no skaters.
    for (int i = 0; i < 2; ++i) ts.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    EXPECT_TRUE(SegmentItem(session, g, 0, keepMessages()));
    for (int i = 0; i < 2; ++i) ts.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    EXPECT_TRUE(SegmentItem(session, g, 1, keepMessages()));
    EXPECT_EQ(clipboard.copies, 0);
}

TEST_F(SegmentGraphs, UnlistedItemsDrawNothing) {
    openSegment("LSP");
    // Items 0–11 and 21–25 are listed. -1, 12, 20 and 26 fall outside, return false and log
    // nothing.
    for (int index : {-1, 12, 20, 26}) {
        EXPECT_FALSE(SegmentItem(session, g, index, keepMessages())) << index;
    }
    EXPECT_TRUE(model().log().empty());
}

TEST_F(SegmentGraphs, CompulsoryDanceHasNoSequencesNorFourthAndFifthComponent) {
    openSegment("DCD");
    // On a compulsory dance, the sequence items 6 and 7 and the components 4 and 5 (items 24 and
    // 25) are refused before anything is logged.
    for (int index : {6, 7, 24, 25}) EXPECT_FALSE(SegmentItem(session, g, index, keepMessages())) << index;
    EXPECT_TRUE(model().log().empty());
    // Also when the code stands in capitals.
    s.SegmentRecord.EventSegment = QStringLiteral("DCD");
    EXPECT_FALSE(SegmentItem(session, g, 6, keepMessages()));
    // The Jumps item still draws on the same segment.
    EXPECT_TRUE(SegmentItem(session, g, 2, keepMessages()));
}

TEST_F(SegmentGraphs, AllPcsOnACompulsoryDanceDrawsThreeComponents) {
    openSegment("DCD");
    // Item 2 of the all-items handler draws the components. The dance has three of them, and its
    // two skaters give two points per set.
    EXPECT_TRUE(AllSegmentItems(session, g, 2, keepMessages()));
    ASSERT_EQ(model().numSets(), 3);
    EXPECT_EQ(model().series()[2].legend, QStringLiteral(" PC 3"));
    EXPECT_EQ(sets(false)[0], QStringLiteral("[ PC 1] 1.00:6.00 2.00:5.00"));
}

TEST_F(SegmentGraphs, AllPcsOnASinglesSegmentDrawsFive) {
    openSegment("LSP");
    EXPECT_TRUE(AllSegmentItems(session, g, 2, keepMessages()));
    ASSERT_EQ(model().numSets(), 5);
    EXPECT_EQ(sets(false).last(), QStringLiteral("[ PC 5] 1.00:6.50 2.00:5.00 3.00:7.50"));
}

TEST_F(SegmentGraphs, TotalAndAllSkillsOnACompulsoryDanceLeavesOutSequences) {
    openSegment("DCD");
    // Two unnamed total sets come first, then the skill classes without Skill 3.
    EXPECT_TRUE(AllSegmentItems(session, g, 0, keepMessages()));
    QStringList legends;
    for (const GraphSeries& set : model().series()) legends << set.legend;
    EXPECT_EQ(legends, (QStringList{"", "", " Skill 1", " Skill 2", " Skill 4", " Skill 5"}));
}

TEST_F(SegmentGraphs, AllSkillsStartsANewGraphOfTheFiveClasses) {
    openSegment("LSP");
    SegmentItem(session, g, 0, keepMessages());
    EXPECT_TRUE(AllSegmentItems(session, g, 1, keepMessages()));
    QStringList legends;
    for (const GraphSeries& set : model().series()) legends << set.legend;
    EXPECT_EQ(legends, (QStringList{" Skill 1", " Skill 2", " Skill 3", " Skill 4", " Skill 5"}));
    // Item 3 is not an all-items choice, so nothing is drawn.
    EXPECT_FALSE(AllSegmentItems(session, g, 3, keepMessages()));
}

TEST_F(SegmentGraphs, TwentyFourSkatersGiveLabelsEverySixth) {
    std::vector<eventfixture::SkaterSpec> skaters;
    // Each spec holds a const char* into this vector. All 24 names are pushed before any c_str()
    // is taken, so no later growth of the vector can move the strings.
    static std::vector<std::string> names;
    names.clear();
    for (int i = 0; i < 24; ++i) names.push_back("Skater " + std::to_string(i + 1));
    for (int i = 0; i < 24; ++i)
        skaters.push_back({names[static_cast<std::size_t>(i)].c_str(), "", {{"3T", {i % 3 - 1, 0}}},
                           eventfixture::SameComponents(5, {6, 6})});
    open({{"Big Cup", "msp", 2, skaters}}, "Big Cup", "MSP");
    SegmentItem(session, g, 0, keepMessages());
    // With three skaters these two settings read 0.75. With 24 skaters they read 6, the label
    // step.
    EXPECT_TRUE(handlerSettings().contains(QStringLiteral("53=6 103=6")));
    const auto& points = model().series()[0].points;
    for (int i = 0; i < 24; ++i) EXPECT_EQ(points[static_cast<std::size_t>(i)].x, i + 1);
    EXPECT_EQ(model().numPoints(), 24);
}

TEST_F(SegmentGraphs, PictureShowsBothSetsInAnIndependentReader) {
    ts.installDataFiles();
    openSegment("LSP");
    SegmentItem(session, g, 0, keepMessages());
    const QByteArray wmf = ts.readFile(QStringLiteral("draw$.wmf"));
    const auto read = ReadMetafile(wmf);
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    // The in-house reader has already checked the file, so only the independent reader's part is
    // skipped.
    if (!Wmf2SvgAvailable()) GTEST_SKIP() << "wmf2svg (libwmf-bin) is not installed";
    const SvgDrawing svg = ConvertWithWmf2Svg(wmf);
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    const QStringList texts = svg.texts();
    for (const char* t : {"Points", "Place", "1", "2", "3"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t << " in " << texts.join('|').toStdString();
    // The backdrop's 13 bands, the graph's ground and frame and two sets of
    // three bars; no legend.
    EXPECT_EQ(svg.count(QStringLiteral("rect")), 13 + 2 + 6);
    // One set of three bars with its legend box and swatch.
    SegmentItem(session, g, 2, keepMessages());
    const SvgDrawing jumps = ConvertWithWmf2Svg(ts.readFile(QStringLiteral("draw$.wmf")));
    // 13 + 4 + 3: the ground and frame, plus a legend box and its swatch, then the three bars.
    EXPECT_EQ(jumps.count(QStringLiteral("rect")), 13 + 4 + 3);
    EXPECT_TRUE(jumps.texts().contains(QStringLiteral("Skill 1"))) << jumps.texts().join('|').toStdString();
}

}  // namespace
}  // namespace duv
