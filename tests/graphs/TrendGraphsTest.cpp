/*
 * Checks the trend graph commands TrendItem, AllTrends, DrawClassTrend and DrawDescrTrend against
 * a session opened on fixture competitions. Each test reads back the settings logged by the graph
 * model, the points, labels and legends of each series, the walk messages and the selection, which
 * should be left unchanged. The fixture opens the Summer Cup segment, selects a skater, empties
 * the log and records the selection, so each check sees only what the call under test wrote. A
 * parameterized suite checks the X axis range and divisions for three to eight competitions found.
 */
#include <QFileInfo>

#include "TrendFixture.h"
#include "graphs/TrendGraphs.h"
#include "model/ProtocolReader.h"

namespace duv {

namespace {

using namespace trendfixture;

// Point labels expected when the skater is found in all three fixture competitions, in the order
// the points are drawn.
const QStringList kThreeCups = {"Spring Cup", "Summer Cup", "Autumn Cup"};

// Adds helpers that read one series of the model by index; sets past numSets() are out of range.
class TrendGraphsTest : public GraphSessionTest {
protected:
    // Anna Alt of the Summer Cup on the screen, the graph's log emptied.
    void openAnna() {
        // The three-competition fixture, with the Summer Cup segment of program LSP on the screen.
        open(ThreeCompetitions(), "Summer Cup", "LSP");
        // Whatever selectSkaterEntry reports goes to messages; entry 1 is the skater the legends
        // below name.
        messages << session.selectSkaterEntry(1);
        graph().model().clearLog();
        // Taken after the selection is made, so the tests can require the trend commands to leave
        // it exactly as it is.
        before = selection();
    }
    std::vector<double> xs(int set) {
        std::vector<double> out;
        for (const GraphPoint& p : model().series().at(static_cast<std::size_t>(set)).points) out.push_back(p.x);
        return out;
    }
    QString legend(int set) { return model().series().at(static_cast<std::size_t>(set)).legend; }
    // The settings given from the first one up to the helper's own.
    QString callerSettings() {
        const QString log = model().logText();
        // Settings after this marker belong to the helper, so the cut keeps only the ones the
        // caller wrote.
        const qsizetype helper = log.indexOf(QStringLiteral(" 20=5 20=14"));
        const qsizetype added = log.indexOf(QStringLiteral(" 20=14 20=15"));
        // When the helper marker is missing the added-row marker is used; if both are missing,
        // left(-1) returns the whole log.
        return log.left(helper >= 0 ? helper : added);
    }

    // Walk hooks given to every trend call of these tests; the walk messages they keep are checked
    // as walkMessages.
    ReportWalkHooks hooks = keepMessages();
    Selection before{};
};

// Item 0 draws the total as one new series, one point per competition at x = 1, 2, 3.
TEST_F(TrendGraphsTest, TotalPointsIsANewGraphOfEveryCompetitionFound) {
    openAnna();
    EXPECT_TRUE(TrendItem(session, g, 0, hooks));

    // The caller's settings, with 155=0 for a new graph and 8="Event" as the last one.
    EXPECT_EQ(callerSettings(), QStringLiteral("18=1 115=2 111=3 112=1 111=3 116=2 155=0 53=1 103=1 63=8 "
                                               "57=\"Points\" 58=1 8=\"Event\""));
    ASSERT_EQ(model().numSets(), 1);
    EXPECT_EQ(xs(0), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ys(0), (std::vector<double>{34, 40.5, 42}));
    EXPECT_EQ(labels(0), kThreeCups);
    EXPECT_EQ(legend(0), QStringLiteral("Anna Alt Total"));
    EXPECT_EQ(walkMessages, QStringList{SegmentNotFoundText});
    EXPECT_EQ(selection(), before);
    // A successful draw writes draw$.wmf into the services' folder and makes one clipboard copy.
    EXPECT_TRUE(QFileInfo::exists(ts.path(QStringLiteral("draw$.wmf"))));
    EXPECT_EQ(clipboard.copies, 1);
}

// A second item is added as series 1 beside the total rather than replacing it.
TEST_F(TrendGraphsTest, AddedClassBuildsOnTheGraphOnShow) {
    openAnna();
    TrendItem(session, g, 0, hooks);
    graph().model().clearLog();
    EXPECT_TRUE(TrendItem(session, g, 3, hooks));
    // Same opening as the new graph's settings except 155=1 instead of 155=0.
    EXPECT_TRUE(model().logText().startsWith(QStringLiteral("18=1 115=2 111=3 112=1 111=3 116=2 155=1 53=1 ")));
    ASSERT_EQ(model().numSets(), 2);
    EXPECT_EQ(ys(1), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(labels(1), kThreeCups);
    EXPECT_EQ(legend(1), QStringLiteral("Anna Alt Skill 1"));
}

// Item 0 of AllTrends gives the total plus five skill rows; series 1 is not checked here.
TEST_F(TrendGraphsTest, TotalAndAllSkillsDrawSixSeries) {
    openAnna();
    EXPECT_TRUE(AllTrends(session, g, 0, hooks));
    ASSERT_EQ(model().numSets(), 6);
    EXPECT_EQ(ys(0), (std::vector<double>{34, 40.5, 42}));
    EXPECT_EQ(ys(2), (std::vector<double>{2, 2.5, 2}));
    EXPECT_EQ(ys(3), (std::vector<double>{3, 3, 4}));
    EXPECT_EQ(ys(4), (std::vector<double>{10, 12, 12}));
    EXPECT_EQ(ys(5), (std::vector<double>{15, 18, 18}));
    EXPECT_EQ(legend(5), QStringLiteral("Anna Alt Skill 5"));
    EXPECT_EQ(selection(), before);
}

// Item 2 of AllTrends draws five component rows, each with the values 5, 6, 6 and a numbered
// legend.
TEST_F(TrendGraphsTest, AllPcsDrawsEachComponentRow) {
    openAnna();
    EXPECT_TRUE(AllTrends(session, g, 2, hooks));
    ASSERT_EQ(model().numSets(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(ys(k), (std::vector<double>{5, 6, 6})) << k;
        EXPECT_EQ(legend(k), QStringLiteral("Anna Alt PC ") + QString::number(k + 1));
    }
}

TEST_F(TrendGraphsTest, ClassBoxDrawsTheRowAndDescrAddsIt) {
    openAnna();
    EXPECT_TRUE(DrawClassTrend(session, g, 1, hooks));
    // Unlike TrendItem's settings these have a single 111=3 and end with 8="Performance".
    EXPECT_EQ(callerSettings(), QStringLiteral("18=1 115=2 112=1 111=3 116=2 155=0 53=1 103=1 63=8 "
                                               "57=\"Points\" 58=1 8=\"Performance\""));
    EXPECT_EQ(ys(0), (std::vector<double>{2, 2.5, 2}));
    EXPECT_EQ(labels(0), kThreeCups);
    // The legend carries two spaces between the name and the row text.
    EXPECT_EQ(legend(0), QStringLiteral("Anna Alt  CSp"));

    graph().model().clearLog();
    EXPECT_TRUE(DrawDescrTrend(session, g, 2, hooks));
    EXPECT_TRUE(model().logText().startsWith(QStringLiteral("18=1 115=2 112=1 111=3 116=2 155=0 53=1 103=1 63=8 ")));
    ASSERT_EQ(model().numSets(), 2);
    EXPECT_EQ(ys(1), (std::vector<double>{3, 3, 4}));
    EXPECT_EQ(legend(1), QStringLiteral("Anna Alt  StSq"));
    EXPECT_EQ(selection(), before);
}

// With the selected name changed the search finds no competition, so a message is shown and false
// is returned.
TEST_F(TrendGraphsTest, NameFoundNowhereSaysSoAndDrawsNothing) {
    openAnna();
    TrendItem(session, g, 0, hooks);
    const int copies = clipboard.copies;
    results.SkaterList[1] = QStringLiteral("Nobody");
    ts.dialogs.expectMessage(QStringLiteral("Only 0 result found."));
    EXPECT_FALSE(TrendItem(session, g, 2, hooks));
    // The total drawn before stays as series 0 and no clipboard copy is made.
    EXPECT_EQ(ys(0), (std::vector<double>{34, 40.5, 42}));  // the graph on show stays
    EXPECT_EQ(clipboard.copies, copies);
    EXPECT_EQ(selection(), before);
}

// Two entries of one name in the Spring Cup give two points, both labelled with that cup.
TEST_F(TrendGraphsTest, ANameTwiceInOneSegmentGivesTwoPoints) {
    open({{"Spring Cup", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5), Skater("Anna Alt", 1, 0, 0, 5)}},
          {"Summer Cup", "lsp", 3, {Skater("Anna Alt", 2, 0, 0, 5)}}},
         "Spring Cup", "LSP");
    EXPECT_TRUE(DrawClassTrend(session, g, 0, hooks));
    EXPECT_EQ(ys(0), (std::vector<double>{4, 5, 6}));
    EXPECT_EQ(labels(0), (QStringList{"Spring Cup", "Spring Cup", "Summer Cup"}));
}

// A compulsory dance segment (dcd) with a single skill row and five identical components.
TEST_F(TrendGraphsTest, CompulsoryDanceHasNoThirdClassNorFourthAndFifthComponent) {
    const SkaterSpec fay{"Fay Gale", "", {{"1Wz", {1, 1, 1}}}, SameComponents(5, {5, 5, 5})};
    open({{"Spring Cup", "dcd", 3, {fay}, "waltz"}, {"Summer Cup", "dcd", 3, {fay}, "waltz"}}, "Summer Cup", "DCD");
    graph().model().clearLog();
    before = selection();
    // Items 6 and 25 are refused before any setting is logged.
    EXPECT_FALSE(TrendItem(session, g, 6, hooks));
    EXPECT_FALSE(TrendItem(session, g, 25, hooks));
    EXPECT_TRUE(model().log().empty());
    EXPECT_EQ(selection(), before);
    // Item 2 of AllTrends then draws only three component series.
    EXPECT_TRUE(AllTrends(session, g, 2, hooks));
    EXPECT_EQ(model().numSets(), 3);
}

// The X axis for n competitions found: 1 to n in n - 1 divisions up to five;
// from six on 2k + 1 in k divisions (k = n / 2 rounded), as doubles, marked
// by setting 113 except in the added row trend.
struct AxisCase {
    int found;
    double max;
    double divisions;
    bool doubles;
};

// Runs all three row commands on one parameter and checks the axis settings each writes.
class TrendAxisTest : public GraphSessionTest, public ::testing::WithParamInterface<AxisCase> {
protected:
    // Returns the last logged entry with the number, or nullptr; the pointer points into the log
    // and is no longer valid after clearLog().
    const GraphSettingEntry* last(int number) {
        const GraphSettingEntry* out = nullptr;
        for (const GraphSettingEntry& e : model().log())
            if (e.number == number) out = &e;
        return out;
    }
    // Setting 111 holds the axis maximum and 116 the number of divisions; both must be doubles
    // exactly when the case says so.
    void check(bool marked) {
        const AxisCase& c = GetParam();
        ASSERT_NE(last(111), nullptr);
        ASSERT_NE(last(116), nullptr);
        EXPECT_EQ(last(111)->value.toDouble(), c.max);
        EXPECT_EQ(last(116)->value.toDouble(), c.divisions);
        EXPECT_EQ(last(111)->value.typeId() == QMetaType::Double, c.doubles);
        EXPECT_EQ(last(116)->value.typeId() == QMetaType::Double, c.doubles);
        // Setting 113 is required only when the command is marked and six or more competitions are
        // found, and then it holds -1.
        EXPECT_EQ(last(113) != nullptr, marked && c.found >= 6);
        if (last(113)) {
            EXPECT_EQ(last(113)->value.toInt(), -1);
        }
        // Emptied so the next command's check reads only its own settings.
        graph().model().clearLog();
    }
};

TEST_P(TrendAxisTest, RunsFromOne) {
    std::vector<SegmentSpec> cups;
    // Eight names, so a case may find at most eight competitions.
    static const char* const names[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
    // One segment per competition, the skater's second argument cycling 0, 1, 2.
    for (int c = 0; c < GetParam().found; ++c) cups.push_back({names[c], "lsp", 3, {Skater("Anna Alt", c % 3, 0, 0, 5)}});
    open(cups, "C1", "LSP");
    graph().model().clearLog();
    TrendItem(session, g, 0, keepMessages());
    check(true);
    DrawClassTrend(session, g, 0, keepMessages());
    check(true);
    DrawDescrTrend(session, g, 0, keepMessages());
    check(false);
    // The model counts one point per competition found.
    EXPECT_EQ(model().numPoints(), GetParam().found);
}

// Seven found gives the same axis as six, 7 in 3 divisions, so the half is dropped; eight gives 9
// in 4.
INSTANTIATE_TEST_SUITE_P(Found, TrendAxisTest,
                         ::testing::Values(AxisCase{3, 3, 2, false}, AxisCase{5, 5, 4, false},
                                           AxisCase{6, 7, 3, true}, AxisCase{7, 7, 3, true},
                                           AxisCase{8, 9, 4, true}),
                         [](const auto& info) { return std::to_string(info.param.found) + "Competitions"; });

}  // namespace

}  // namespace duv
