/*
 * Tests AnalyzeComponents and RankComponentMarks. Each report test writes protocols through the
 * fixture, opens them and runs the walk. It then compares the whole Message Center text with an
 * expected text built from Text and Block. The expected text has the per-skater ordinal sheet, two
 * ordinal-span blocks for the loaded competition, and mark spans over PC 3-5 for each competition
 * that has the segment. The parameterized RankTest checks how tied marks share an ordinal.
 */
#include "analysis/ComponentAnalysis.h"

#include "ElementStatisticsFixture.h"

namespace duv::statistics {

namespace {

using Marks = std::vector<std::vector<Single>>;

// Alpha Cup: 2 judges, 3 skaters; Beta Trophy: 1 judge, 2 skaters.
const SegmentSpec Alpha{"Alpha Cup", "lsp", 2,
                        {{"Ann Lee", "", {}, Marks{{7.5f, 6.0f}, {7.0f, 6.0f}, {7.25f, 6.5f}, {7.75f, 6.5f}, {7.0f, 6.5f}}},
                         {"Bea Ray", "", {}, Marks{{7.0f, 6.5f}, {7.5f, 6.0f}, {6.0f, 7.0f}, {6.0f, 7.0f}, {6.0f, 7.0f}}},
                         {"Cy Moe", "", {}, Marks{{7.0f, 5.0f}, {6.5f, 6.0f}, {8.0f, 6.0f}, {6.0f, 5.0f}, {6.75f, 6.0f}}}}};
// One judge, so each span block for Beta has one J1 column; its spans add to Alpha's running
// counts in the first test.
const SegmentSpec Beta{"Beta Trophy", "lsp", 1,
                       {{"Dee Fox", "", {}, Marks{{5.0f}, {5.0f}, {5.0f}, {6.25f}, {5.5f}}},
                        {"Eve Orr", "", {}, Marks{{6.0f}, {6.0f}, {6.0f}, {6.5f}, {6.0f}}}}};

// Builds one summary block: the set count, the column labels, the six counters with their total,
// then the shares. For example, Block("3", OrdinalLabels, {"1","4","1","0","0","0"}, "6", ...)
// expects shares of 1/6 = 16.7% and 4/6 = 66.7%.
QString Block(const char* sets, const char* labels, std::initializer_list<const char*> counters, const char* total,
              std::initializer_list<const char*> shares) {
    QString out = Text({"\r\n", sets, " sets of marks.\r\n\r\n", labels});
    for (const char* c : counters) out += QLatin1Char('\t') + QString::fromLatin1(c);
    out += Text({"\t\tTotal = ", total, "\r\n"});
    // An empty shares list leaves the shares line blank, as the report writes when the total is 0.
    for (const char* p : shares) out += QLatin1Char('\t') + QString::fromLatin1(p);
    return out + QStringLiteral("\r\n\r\n");
}
// Ordinal-span columns run from 0 to 4, and a span above 4 is counted in the last column.
const char* const OrdinalLabels = "\t0\t1\t2\t3\t4\t>4\r\n";
// Mark-span columns step by 0.25, and a span above 1.00 is counted in the last column.
const char* const MarkLabels = "\t0.00\t0.25\t0.50\t0.75\t1.00\t>1.00\r\n";

}  // namespace

TEST_F(StatisticsTest, ComponentReportOfTwoCompetitions) {
    open({Alpha, Beta}, "lsp");
    select(0, 2);

    AnalyzeComponents(walk);

    // Ordinals per judge: the first row of a skater carries the name, then PC 1-2, a blank line
    // and PC 3-5. For example, Ann's PC 1 has J1 marks 7.5, 7.0, 7.0, so she ranks 1, and J2 marks
    // 6.0, 6.5, 5.0, so she ranks 2.
    const QString sheet = Text({
        "\t1", "\t2", "\tAnn Lee", "\r\n", "\t2", "\t1", "\r\n", "\r\n",
        "\t2", "\t2", "\r\n", "\t1", "\t2", "\r\n", "\t1", "\t2", "\r\n", "\r\n",
        "\t2", "\t1", "\tBea Ray", "\r\n", "\t1", "\t1", "\r\n", "\r\n",
        "\t3", "\t1", "\r\n", "\t2", "\t1", "\r\n", "\t3", "\t1", "\r\n", "\r\n",
        "\t2", "\t3", "\tCy Moe", "\r\n", "\t3", "\t1", "\r\n", "\r\n",
        "\t1", "\t3", "\r\n", "\t2", "\t3", "\r\n", "\t2", "\t3", "\r\n", "\r\n"});
    // The span is the highest ordinal minus the lowest over PC 1-2. Cy's J2 ordinals are 3 and 1,
    // giving 2.00, and three skaters by two judges give the total of 6.
    const QString pc12 = Text({"\t1.00", "\t1.00", "\r\n", "\t1.00", "\t0.00", "\r\n", "\t1.00", "\t2.00", "\r\n"}) +
                         Block("3", OrdinalLabels, {"1", "4", "1", "0", "0", "0"}, "6",
                               {"16.7%", "66.7%", "16.7%", "0.0%", "0.0%", "0.0%"});
    const QString pc345 = Text({"\t1.00", "\t0.00", "\r\n", "\t1.00", "\t0.00", "\r\n", "\t1.00", "\t0.00", "\r\n"}) +
                          Block("3", OrdinalLabels, {"3", "3", "0", "0", "0", "0"}, "6",
                                {"50.0%", "50.0%", "0.0%", "0.0%", "0.0%", "0.0%"});
    // Alpha's mark spans: Cy's J1 marks 8.0, 6.0 and 6.75 give 2.00. Beta's block then reports 5
    // sets and a total of 8, because its counts run on from Alpha's (3 + 2 sets, 6 + 2 spans).
    const QString marks =
        Text({"Span of marks for PCs 3, 4, 5\r\n\r\n", "\tJ1", "\tJ2", "\r\n\r\n", "\t0.75", "\t0.00", "\r\n",
              "\t0.00", "\t0.00", "\r\n", "\t2.00", "\t1.00", "\r\n"}) +
        Block("3", MarkLabels, {"3", "0", "0", "1", "1", "1"}, "6", {"50.0%", "0.0%", "0.0%", "16.7%", "16.7%", "16.7%"}) +
        Text({"\tJ1", "\r\n\r\n", "\t1.25", "\r\n", "\t0.50", "\r\n"}) +
        Block("5", MarkLabels, {"3", "0", "1", "1", "1", "2"}, "8",
              {"37.5%", "0.0%", "12.5%", "12.5%", "12.5%", "25.0%"});
    EXPECT_EQ(messageCenter(),
              QStringLiteral("Ordinal Sheet for individual PC marks.\r\n\r\n") + sheet + pc12 + pc345 + marks);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    // The analyst's competition and skater are selected again after the walk.
    EXPECT_EQ(selection().competition, 0);
    EXPECT_EQ(selection().skater, 2);
    EXPECT_EQ(s.CurrentSkater, 2);
}

// A compulsory dance has four components: the spans over PC 3-5 take PC 3
// and PC 4 only, and the sheet has four rows per couple.
TEST_F(StatisticsTest, CompulsoryDanceUsesOnlyItsComponents) {
    open({{"Dance Cup", "dcd", 2,
           {{"Ann Lee", "Bob Lee", {}, Marks{{7.0f, 6.0f}, {7.0f, 6.0f}, {7.0f, 6.0f}, {7.5f, 6.0f}}},
            {"Cat Poe", "Dan Poe", {}, Marks{{6.0f, 6.5f}, {6.0f, 6.5f}, {6.0f, 6.5f}, {6.0f, 6.0f}}}},
           "Tango"}},
         "dcd");
    // An ice dance segment coded "dcd" is written with four components.
    ASSERT_EQ(s.SegmentRecord.NumComponents, 4);

    AnalyzeComponents(walk);

    const QString sheet = Text({"\t1", "\t2", "\tAnn Lee & Bob Lee", "\r\n", "\t1", "\t2", "\r\n", "\r\n",
                                "\t1", "\t2", "\r\n", "\t1", "\t1", "\r\n", "\r\n",
                                "\t2", "\t1", "\tCat Poe & Dan Poe", "\r\n", "\t2", "\t1", "\r\n", "\r\n",
                                "\t2", "\t1", "\r\n", "\t2", "\t1", "\r\n", "\r\n"});
    const QString pc12 = Text({"\t0.00", "\t0.00", "\r\n", "\t0.00", "\t0.00", "\r\n"}) +
                         Block("2", OrdinalLabels, {"4", "0", "0", "0", "0", "0"}, "4",
                               {"100.0%", "0.0%", "0.0%", "0.0%", "0.0%", "0.0%"});
    // Ordinal spans over PC 3-4: Ann's J2 ordinals are 2 on PC 3 (6.0 against 6.5) and 1 on PC 4
    // (a tie at 6.0), giving 1.00.
    const QString pc34 = Text({"\t0.00", "\t1.00", "\r\n", "\t0.00", "\t0.00", "\r\n"}) +
                         Block("2", OrdinalLabels, {"3", "1", "0", "0", "0", "0"}, "4",
                               {"75.0%", "25.0%", "0.0%", "0.0%", "0.0%", "0.0%"});
    // Only PC 3 and PC 4 enter the mark spans, so Ann's J1 gives 7.5 - 7.0 = 0.50.
    const QString marks = Text({"Span of marks for PCs 3, 4, 5\r\n\r\n", "\tJ1", "\tJ2", "\r\n\r\n", "\t0.50",
                                "\t0.00", "\r\n", "\t0.00", "\t0.50", "\r\n"}) +
                          Block("2", MarkLabels, {"2", "0", "2", "0", "0", "0"}, "4",
                                {"50.0%", "0.0%", "50.0%", "0.0%", "0.0%", "0.0%"});
    EXPECT_EQ(messageCenter(),
              QStringLiteral("Ordinal Sheet for individual PC marks.\r\n\r\n") + sheet + pc12 + pc34 + marks);
}

// A competition without the segment adds nothing to the spans of marks: the
// walk skips it, as it skips every segment that was not found.
TEST_F(StatisticsTest, CompetitionWithoutTheSegmentIsSkipped) {
    open({Beta, {"Gamma Open", "lfs", 2, {{"Fay Ash", "", {}, Marks{{5}, {5}, {5}, {5}, {5}}}}}}, "lsp");
    select(0, 0);
    AnalyzeComponents(walk);
    const QString text = messageCenter();
    const QString beta = Text({"Span of marks for PCs 3, 4, 5\r\n\r\n", "\tJ1", "\r\n\r\n", "\t1.25", "\r\n",
                               "\t0.50", "\r\n"}) +
                         Block("2", MarkLabels, {"0", "0", "1", "0", "0", "1"}, "2",
                               {"0.0%", "0.0%", "50.0%", "0.0%", "0.0%", "50.0%"});
    EXPECT_TRUE(text.endsWith(beta)) << text.toStdString();
    // Gamma Open has no short program, so it writes no mark-span block.
    EXPECT_EQ(text.count(QStringLiteral(" sets of marks.")), 3);  // two ordinal spans, one competition
    // The walk reports the missing segment once.
    EXPECT_EQ(shown, QStringList({SegmentNotFoundText}));
    EXPECT_EQ(s.SegmentRecord.Competition, QStringLiteral("Beta Trophy"));
}

// The segment shown at the start was not found: the skater list still names
// the skaters of the segment shown before, and the ordinal spans take none.
TEST_F(StatisticsTest, ASegmentNotFoundOnTheScreenGivesNoOrdinalSpans) {
    open({Beta}, "lsp");
    select(0, 0);
    walk.selectSegment(SegmentIndex("lfs"));
    // The walk's run with the "lfs" segment selected is expected to produce empty blocks even
    // though two skaters are still listed.
    ASSERT_EQ(r.SkaterList.size(), 2);  // left from the short program
    AnalyzeComponents(walk);
    // Zero sets give zero counters and a blank shares line.
    const QString empty = Block("0", OrdinalLabels, {"0", "0", "0", "0", "0", "0"}, "0", {});
    EXPECT_EQ(messageCenter(), QStringLiteral("Ordinal Sheet for individual PC marks.\r\n\r\n") + empty + empty +
                                   QStringLiteral("Span of marks for PCs 3, 4, 5\r\n\r\n"));
}

// Without any opened protocol, the report has the same empty shape as a segment that was not
// found.
TEST_F(StatisticsTest, ComponentReportWithoutProtocol) {
    AnalyzeComponents(walk);
    const QString empty = Block("0", OrdinalLabels, {"0", "0", "0", "0", "0", "0"}, "0", {});
    EXPECT_EQ(messageCenter(), QStringLiteral("Ordinal Sheet for individual PC marks.\r\n\r\n") + empty + empty +
                                   QStringLiteral("Span of marks for PCs 3, 4, 5\r\n\r\n"));
}

// The ordinal sheet stays in the Message Center; everything else is a
// heading of the history file.
TEST_F(StatisticsTest, OrdinalSheetIsNotInTheHistoryFile) {
    open({Beta}, "lsp");
    openHistory();
    AnalyzeComponents(walk);
    const QString html = history();
    // The first heading after the title is the first span cell, so no sheet row reaches the
    // history file.
    EXPECT_TRUE(html.startsWith(QStringLiteral("<h3 align=\"center\">Ordinal Sheet for individual PC marks.\r\n\r\n</h3>"
                                               "<h3 align=\"center\">\t0.00</h3>")))
        << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("Dee Fox")));
    // Each piece becomes one heading with ">" escaped as &gt;.
    EXPECT_TRUE(html.contains(QStringLiteral("\t&gt;1.00\r\n</h3>")));
}

// The marks and expected ordinals of one judge's component, listed per skater.
struct RankCase {
    const char* name;
    std::vector<Single> marks;
    std::vector<int> ordinals;
};
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class RankTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankTest, OrdinalsOfOneJudgesComponent) {
    const RankCase& c = GetParam();
    auto seg = std::make_unique<SegmentRecordType>();
    seg->NumJudges = 14;
    seg->NumComponents = 5;
    seg->NumSkaters = static_cast<Integer>(c.marks.size());
    // Only the last judge (index 13 of 14) on component 2 carries marks, which checks the top
    // judge index.
    for (std::size_t i = 0; i < c.marks.size(); ++i) seg->Skaters[i].Components[2].Mark[13] = c.marks[i];
    const ComponentOrdinals ordinals = RankComponentMarks(*seg);
    // Ordinals are indexed by skater, then judge, then component.
    for (std::size_t i = 0; i < c.marks.size(); ++i) EXPECT_EQ(ordinals[i][13][2], c.ordinals[i]) << i;
    // The slot after the last skater holds -1.
    EXPECT_EQ(ordinals[c.marks.size()][13][2], -1);  // no skater there
}

// The highest mark ranks 1, and tied marks share the better ordinal while the next place is
// skipped: 7.5, 7.0, 7.0, 6.5 give 1, 2, 2, 4.
INSTANTIATE_TEST_SUITE_P(
    Ties, RankTest,
    ::testing::Values(RankCase{"SharedSecond", {7.5f, 7.0f, 7.0f, 6.5f}, {1, 2, 2, 4}},
                      RankCase{"SharedFirst", {8.0f, 8.0f, 7.5f}, {1, 1, 3}},
                      RankCase{"AllEqual", {6.0f, 6.0f, 6.0f}, {1, 1, 1}},
                      RankCase{"LowestFirst", {5.0f, 9.75f, 7.25f}, {3, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace duv::statistics
