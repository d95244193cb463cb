#include "analysis/ElementStatistics.h"

#include "ElementStatisticsFixture.h"

namespace duv::statistics {

namespace {

// Alpha Cup: 3 judges, 3T twice. Beta Trophy: 4 judges, 3T once with a failed
// grade, a combination holding 3T, a skater without elements. Gamma Open has
// no short program.
const std::vector<SegmentSpec> Fixture = {
    {"Alpha Cup", "lsp", 3,
     {{"Ann Lee", "", {{"3T", {1, 0, -1}}, {"2A", {2, 2, 1}}}},
      {"Bea Ray", "", {{"2A", {0, 0, 0}}, {"3T", {3, 2, 3}}}}}},
    {"Beta Trophy", "lsp", 4,
     {{"Cy Moe", "", {{"3T", {-3, -100, -2, -3}}, {"3T+2A+comb", {1, 1, 1, 1}}}}, {"Dee Fox", ""}}},
    {"Gamma Open", "lfs", 3, {{"Eve Orr", "", {{"3T", {3, 3, 3}}}}}},
};

// The summary of a block: the running attempts, the seven counters and their
// total, the shares of the total, and the shares without -3.
QString Summary(const char* attempts, std::initializer_list<const char*> counters, const char* total,
                std::initializer_list<const char*> shares, std::initializer_list<const char*> withoutMinus3) {
    QString out = Text({"\r\nThis element attempted ", attempts, " times.\r\n\r\n", "\t-3\t-2\t-1\t 0\t+1\t+2\t+3\r\n"});
    for (const char* c : counters) out += QLatin1Char('\t') + QString::fromLatin1(c);
    out += Text({"\t\tTotal = ", total, "\r\n"});
    for (const char* p : shares) out += QLatin1Char('\t') + QString::fromLatin1(p);
    out += QStringLiteral("\r\n\t");
    for (const char* p : withoutMinus3) out += QLatin1Char('\t') + QString::fromLatin1(p);
    return out + QStringLiteral("\r\n\r\n");
}

const QString AlphaBlock =
    Text({"Statistics for: 3t\r\n\r\n", "\tJ1", "\tJ2", "\tJ3", "\r\n\r\n", "\t1", "\t0", "\t-1", "\r\n",
          "\t3", "\t2", "\t3", "\r\n"}) +
    Summary("2", {"0", "0", "1", "1", "1", "1", "2"}, "6",
            {"0.0%", "0.0%", "16.7%", "16.7%", "16.7%", "16.7%", "33.3%"},
            {"0.0%", "16.7%", "16.7%", "16.7%", "16.7%", "33.3%"});

// Running totals over Alpha and Beta: -100 is listed but counted nowhere.
const QString BetaSummary = Summary("3", {"2", "1", "1", "1", "1", "1", "2"}, "9",
                                    {"22.2%", "11.1%", "11.1%", "11.1%", "11.1%", "11.1%", "22.2%"},
                                    {"14.3%", "14.3%", "14.3%", "14.3%", "14.3%", "28.6%"});

const QString BetaBlock = Text({"Statistics for: 3t\r\n\r\n", "\tJ1", "\tJ2", "\tJ3", "\tJ4", "\r\n\r\n",
                                "\t-3", "\t-100", "\t-2", "\t-3", "\r\n"}) +
                          BetaSummary;

// No short program: no judges, no rows, the same running totals.
const QString GammaBlock = Text({"Statistics for: 3t\r\n\r\n", "\r\n\r\n"}) + BetaSummary;

}  // namespace

TEST_F(StatisticsTest, ElementsOfEveryCompetitionWithRunningCounts) {
    open(Fixture, "lsp");
    select(1, 1);
    const AnalysisWalk::Selection before = selection();

    ASSERT_TRUE(ElementStatistics(walk, QStringLiteral("3t")));

    EXPECT_EQ(messageCenter(), AlphaBlock + BetaBlock + GammaBlock);
    // The failed grade is shown as it is; the competition without the segment
    // says so through the walk's messages.
    EXPECT_TRUE(shown.contains(QStringLiteral("-100")));
    EXPECT_EQ(shown.filter(SegmentNotFoundText).size(), 1);
    EXPECT_LT(shown.indexOf(QStringLiteral("-100")), shown.indexOf(SegmentNotFoundText));
    // The analyst's competition, segment and skater are shown again.
    const AnalysisWalk::Selection after = selection();
    EXPECT_EQ(after.competition, before.competition);
    EXPECT_EQ(after.event, before.event);
    EXPECT_EQ(after.skater, before.skater);
    EXPECT_EQ(s.CurrentSkater, 1);
    EXPECT_EQ(s.SegmentRecord.Competition, QStringLiteral("Beta Trophy"));
    EXPECT_EQ(r.SkaterList, QStringList({QStringLiteral("Cy Moe"), QStringLiteral("Dee Fox")}));
}

TEST_F(StatisticsTest, CodeMatchesWholeIgnoringCase) {
    open(Fixture, "lsp");
    struct Case {
        const char* typed;
        int attempts;
    };
    // Upper case finds lower; the combination only whole; a trailing blank
    // or a part of a combination finds nothing.
    for (const Case& c : {Case{"3T", 3}, Case{"3t+2a+COMB", 1}, Case{"3T ", 0}, Case{"2A+comb", 0}}) {
        ASSERT_TRUE(ElementStatistics(walk, QString::fromLatin1(c.typed)));
        const QString text = messageCenter();
        EXPECT_TRUE(text.contains(QStringLiteral("This element attempted %1 times.").arg(c.attempts)))
            << c.typed << "\n" << text.toStdString();
        shown.clear();
    }
}

TEST_F(StatisticsTest, BlankAnswerWritesAndSelectsNothing) {
    open(Fixture, "lsp");
    select(1, 1);
    session.setCell(CellIndex(0, 0), QStringLiteral("9"));  // a cell the analyst changed
    openHistory();
    for (const char* typed : {"", "   "}) {
        EXPECT_FALSE(ElementStatistics(walk, QString::fromLatin1(typed)));
        EXPECT_EQ(messageCenter(), QString());
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(r.Grid.Text1(CellIndex(0, 0)), QStringLiteral("9"));  // nothing reselected
        EXPECT_EQ(s.CompetitionListIndex, 1);
    }
    EXPECT_EQ(history(), QString());
}

TEST_F(StatisticsTest, NoAttemptsAnywhereLeavesPercentRowsEmpty) {
    open({Fixture[0]}, "lsp");
    ASSERT_TRUE(ElementStatistics(walk, QStringLiteral("4Lz")));
    EXPECT_EQ(messageCenter(), Text({"Statistics for: 4Lz\r\n\r\n", "\tJ1", "\tJ2", "\tJ3", "\r\n\r\n"}) +
                                   Summary("0", {"0", "0", "0", "0", "0", "0", "0"}, "0", {}, {}));
}

TEST_F(StatisticsTest, EveryGradeMinusThreeHasNoRowWithoutMinusThree) {
    open({{"Alpha Cup", "lsp", 3, {{"Ann Lee", "", {{"3T", {-3, -3, -3}}}}}}}, "lsp");
    ASSERT_TRUE(ElementStatistics(walk, QStringLiteral("3T")));
    EXPECT_TRUE(messageCenter().endsWith(Summary("1", {"3", "0", "0", "0", "0", "0", "0"}, "3",
                                                 {"100.0%", "0.0%", "0.0%", "0.0%", "0.0%", "0.0%", "0.0%"}, {})));
}

TEST_F(StatisticsTest, NoProtocolWritesNothing) {
    ASSERT_TRUE(ElementStatistics(walk, QStringLiteral("3T")));
    EXPECT_EQ(messageCenter(), QString());
    EXPECT_TRUE(shown.isEmpty());
}

// Every piece is one heading of the history file, escaped.
TEST_F(StatisticsTest, HistoryFileHasOneEscapedHeadingPerPiece) {
    open({{"Alpha Cup", "lsp", 3, {{"Ann Lee", "", {{"3T", {1, 0, -1}}}}}}}, "lsp");
    openHistory();
    ASSERT_TRUE(ElementStatistics(walk, QStringLiteral("<b>&\"")));
    const QString html = history();
    const QString h3 = QStringLiteral("<h3 align=\"center\">");
    EXPECT_TRUE(html.startsWith(h3 + QStringLiteral("Statistics for: &lt;b&gt;&amp;&quot;\r\n\r\n</h3>") + h3 +
                                QStringLiteral("\tJ1</h3>") + h3 + QStringLiteral("\tJ2</h3>")))
        << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    // Heading, 3 judges, line, summary (1 + 1 + 7 + 1 + 0 + 1 + 1 + 0 + 1).
    EXPECT_EQ(html.count(h3), 1 + 3 + 1 + 13);
}

}  // namespace duv::statistics

namespace duv::statistics {

// A segment shown with "Start Protocol" is not in the file: the lists take
// no choice, so the walk does not replace it with the file's segments.
TEST_F(StatisticsTest, SegmentShownWithoutFileIsKept) {
    open(Fixture, "lsp");
    s.SegmentRecord = SegmentRecordType{};
    s.SegmentRecord.Competition = QStringLiteral("Merged Cup");
    s.SegmentRecord.EventSegment = QStringLiteral("lsp");
    s.SegmentRecord.NumJudges = 3;
    s.SegmentRecord.NumSkaters = 1;
    s.SegmentRecord.Skaters[0].Name = QStringLiteral("Gil Hay");
    ASSERT_TRUE(session.startProtocol().isEmpty());

    ASSERT_TRUE(ElementStatistics(walk, QStringLiteral("3T")));
    EXPECT_EQ(messageCenter(), QString());
    EXPECT_EQ(s.SegmentRecord.Competition, QStringLiteral("Merged Cup"));
    EXPECT_EQ(r.SkaterList, QStringList({QStringLiteral("Gil Hay")}));
}

}  // namespace duv::statistics
