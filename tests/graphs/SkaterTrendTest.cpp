#include <cmath>

#include <QFontMetricsF>
#include <QPlainTextEdit>

#include "TrendFixture.h"
#include "analysis/ElementStatisticsWalk.h"
#include "graphs/SkaterTrend.h"
#include "model/ProtocolReader.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

using namespace trendfixture;

// A text box whose characters are 100 twips wide and whose tab stops stand
// 600 twips apart.
const TabLayout Layout{FixedTextWidth(100), 600};

// Where each cell of a line starts, in twips, in a text box of that layout: a
// TAB moves to the next stop past the end of the text before it.
std::vector<double> CellStarts(const QString& line, const TabLayout& layout) {
    std::vector<double> starts;
    double x = 0;
    const QStringList parts = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts.at(i).isEmpty()) {
            starts.push_back(x);
            x += layout.width(parts.at(i));
        }
        if (i + 1 < parts.size()) x = (std::floor(x / layout.tabStop) + 1) * layout.tabStop;
    }
    return starts;
}

// The cells of a line: the texts between its TABs.
QStringList Cells(const QString& line) { return line.split(QLatin1Char('\t'), Qt::SkipEmptyParts); }

class SkaterTrendTest : public GraphSessionTest {
protected:
    TrendPoints run(const TabLayout& layout = Layout) {
        const ReportWalkHooks hooks = keepMessages();
        AnalysisWalk walk(session, hooks);
        return SkaterTrend(walk, layout);
    }
    // The report's lines, without the empty ones.
    QStringList takeLines() { return takeText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
};

TEST_F(SkaterTrendTest, ThreeCompetitionsOneRowEach) {
    open(ThreeCompetitions(), "Summer Cup", "LSP");
    messages << session.selectSkaterEntry(1);
    const Selection before = selection();

    const TrendPoints points = run();

    const QStringList lines = takeLines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Point trend for  Anna Alt"));
    EXPECT_EQ(Cells(lines[1]), (QStringList{"Jumps", "Spins", "Seqns", "Skating", "Present.", "Total"}));
    EXPECT_EQ(Cells(lines[2]), (QStringList{"Spring Cup", "4.00", "2.00", "3.00", "10.00", "15.00", "34.00"}));
    EXPECT_EQ(Cells(lines[3]), (QStringList{"Summer Cup", "5.00", "2.50", "3.00", "12.00", "18.00", "40.50"}));
    EXPECT_EQ(Cells(lines[4]), (QStringList{"Autumn Cup", "6.00", "2.00", "4.00", "12.00", "18.00", "42.00"}));
    EXPECT_EQ(Cells(lines[5]), (QStringList{"Averages", "5.00", "2.17", "3.33", "11.33", "17.00", "38.83"}));
    EXPECT_EQ(Cells(lines[6]), (QStringList{"Trends", "2.00  40.0%", "0.00  0.0%", "1.00  30.0%", "2.00  17.6%",
                                            "3.00  17.6%", "8.00  20.6%"}));
    // The competition without a short program is said once and adds no row.
    EXPECT_EQ(walkMessages, QStringList{SegmentNotFoundText});
    EXPECT_EQ(points.TrendCount, 3);
    EXPECT_EQ((std::vector<Single>(points.TrendX.begin(), points.TrendX.begin() + 3)), (std::vector<Single>{1, 2, 3}));
    EXPECT_EQ((std::vector<Single>(points.TrendY.begin(), points.TrendY.begin() + 3)),
              (std::vector<Single>{34, 40.5f, 42}));
    // The screen shows the competition, segment and skater of before again.
    EXPECT_EQ(selection(), before);
    EXPECT_EQ(s.SegmentRecord.Competition, QStringLiteral("Summer Cup"));
    EXPECT_EQ(s.CurrentSkater, 1);
}

// The columns line up whatever the length of the competitions' names and
// whatever the tab stops: each column starts at the same place on every line,
// past the widest text of the column before it.
struct AlignmentCase {
    const char* name;
    const char* competition;  // the third competition's name
    double tabStop;
};

void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }

class SkaterTrendAlignmentTest : public SkaterTrendTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(SkaterTrendAlignmentTest, ColumnsLineUp) {
    const AlignmentCase& c = GetParam();
    open({{"A", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5)}},
          {"Spring Cup", "lsp", 3, {Skater("Anna Alt", 1, 1, 0, 6)}},
          {c.competition, "lsp", 3, {Skater("Anna Alt", 2, 0, 2, 6)}}},
         "A", "LSP");
    const TabLayout layout{FixedTextWidth(110), c.tabStop};
    run(layout);
    QStringList lines = takeLines();
    lines.removeFirst();  // the title
    ASSERT_EQ(lines.size(), 6);
    const std::vector<double> header = CellStarts(lines[0], layout);
    ASSERT_EQ(header.size(), 6u);
    for (const QString& line : lines.mid(1)) {
        SCOPED_TRACE(line.toStdString());
        const std::vector<double> starts = CellStarts(line, layout);
        ASSERT_EQ(starts.size(), 7u);
        // The figures stand under the headings.
        EXPECT_EQ(std::vector<double>(starts.begin() + 1, starts.end()), header);
        // Two blanks at least between the longest name and the first figure.
        EXPECT_GE(starts[1], layout.width(QString::fromUtf8(c.competition)) + layout.width(QStringLiteral("  ")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SkaterTrendAlignmentTest,
    ::testing::Values(AlignmentCase{"Short", "B", 600}, AlignmentCase{"JustOneStop", "Cup", 660},
                      AlignmentCase{"Long", "ISU GP 2017 Skate Canada International", 600},
                      AlignmentCase{"LongWideStops", "ISU GP 2017 Skate Canada International", 1200},
                      AlignmentCase{"VeryLong", "ISU Grand Prix of Figure Skating 2017 Skate Canada International "
                                                "Regina Saskatchewan", 600}),
    [](const auto& info) { return std::string(info.param.name); });

// The Message Center's layout: its own font and tab stops.
TEST(MessageCenterLayout, IsTheTextBoxs) {
    TestServices ts;
    MESSAGE1 center(ts.services);
    const TabLayout layout = MessageCenterLayout(center);
    EXPECT_DOUBLE_EQ(layout.tabStop, center.Text1->tabStopDistance() * 15);
    EXPECT_DOUBLE_EQ(layout.width(QStringLiteral("Averages")),
                     QFontMetricsF(center.Text1->font()).horizontalAdvance(QStringLiteral("Averages")) * 15);
}

// The trend is for the screen only: with the history file open, nothing of
// it goes there, and the Message Center gets its text as always.
TEST_F(SkaterTrendTest, NothingGoesToTheHistoryFile) {
    open({{"Smith & Co <Cup>", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5)}}}, "Smith & Co <Cup>", "LSP");
    OpenHistoryFile(s, ts.path(QStringLiteral("history.htm")));
    const QByteArray before = ts.readFile(QStringLiteral("history.htm"));
    run();
    CloseHistoryFile(s);
    const QString html = QString::fromLatin1(ts.readFile(QStringLiteral("history.htm")));
    EXPECT_FALSE(html.contains(QStringLiteral("Point trend"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("Cup"))) << html.toStdString();
    EXPECT_TRUE(html.toLatin1().startsWith(before));
    EXPECT_TRUE(takeText().contains(QStringLiteral("Smith & Co <Cup>")));
}

TEST_F(SkaterTrendTest, OneCompetitionGivesZeroTrendsAndAZeroAverageNoShare) {
    open({{"Spring Cup", "msp", 3, {{"Carl Cole", "", {{"3T", {1, 1, 1}}}, SameComponents(5, {4, 4, 4})}}}},
         "Spring Cup", "MSP");
    const TrendPoints points = run();
    // Stops 600 twips apart, 100 twips a character. "Spring Cup" and two
    // blanks reach past stop 2: the figures start at stop 3. "0.00  0.0%" and
    // two blanks reach past two stops: the next column starts three stops on,
    // "0.00  n/a" two stops on.
    EXPECT_EQ(takeText(),
              QStringLiteral("Point trend for  Carl Cole\r\n\r\n"
                             "\t\t\tJumps\t\t\tSpins\t\tSeqns\t\tSkating\t\tPresent.\t\tTotal\r\n"
                             "Spring Cup\t\t5.00\t\t\t0.00\t\t0.00\t\t8.00\t\t\t12.00\t\t\t25.00\r\n"
                             "\r\nAverages\t\t5.00\t\t\t0.00\t\t0.00\t\t8.00\t\t\t12.00\t\t\t25.00\r\n"
                             "\r\nTrends\t\t0.00  0.0%\t\t0.00  n/a\t0.00  n/a\t0.00  0.0%\t\t0.00  0.0%\t\t0.00  0.0%\r\n"));
    EXPECT_EQ(points.TrendCount, 1);
    EXPECT_EQ(TrendSlope(points), -1000);
}

TEST_F(SkaterTrendTest, NameFoundNowhereWritesNoFigures) {
    open(ThreeCompetitions(), "Spring Cup", "LSP");
    // A skater list file may name the entry differently from every segment.
    results.SkaterList[0] = QStringLiteral("Nobody");
    const TrendPoints points = run();
    const QStringList lines = takeLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Point trend for  Nobody"));
    EXPECT_EQ(Cells(lines[2]), QStringList{"Averages"} + QStringList(6, QStringLiteral("n/a")));
    EXPECT_EQ(Cells(lines[3]), QStringList{"Trends"} + QStringList(6, QStringLiteral("n/a  n/a")));
    EXPECT_EQ(points.TrendCount, 0);
}

TEST_F(SkaterTrendTest, HeadingsFollowTheSegmentOnTheScreen) {
    open({{"Spring Cup", "pfs", 3, {Skater("Dan & Eve", 0, 0, 0, 5)}},
          {"Spring Cup", "dcd", 3, {{"Fay Gale", "", {{"1Wz", {0, 0, 0}}}, SameComponents(5, {5, 5, 5})}}, "waltz"}},
         "Spring Cup", "PFS");
    run();
    EXPECT_EQ(Cells(takeLines()[1]).mid(0, 4), (QStringList{"Lift/Jump", "Spin/DS", "Seqns", "Skating"}));
    select("DCD");
    run();
    EXPECT_EQ(Cells(takeLines()[1]).mid(0, 4), (QStringList{"Pattern 1", "Pattern 2", "Pattern 3", "Skating"}));
    // A segment that was not found leaves no code, and no skater chosen: no
    // header row, and no name.
    walkMessages.clear();
    select("DOD");
    takeText();
    run();
    const QString text = takeText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Point trend for  \r\n\r\n\r\nAverages"))) << text.toStdString();
}

TEST_F(SkaterTrendTest, AtMostAHundredRowsAndOneLineSayingSo) {
    std::vector<std::string> names;
    for (int c = 0; c < 102; ++c) names.push_back("Cup " + std::to_string(c));
    std::vector<SegmentSpec> cups;
    for (const std::string& name : names) cups.push_back({name.c_str(), "lsp", 3, {Skater("Anna Alt", 1, 0, 0, 5)}});
    open(cups, "Cup 0", "LSP");
    const TrendPoints points = run();
    const QString text = takeText();
    EXPECT_EQ(points.TrendCount, 100);
    EXPECT_EQ(text.count(TrendRowLimitText), 1);
    // 5 + 2 + 3 + 10 + 15, one per row and the average.
    EXPECT_EQ(text.count(QStringLiteral("\t35.00\r\n")), 101);
    EXPECT_TRUE(text.contains(QStringLiteral("Cup 99")));
    EXPECT_FALSE(text.contains(QStringLiteral("Cup 100")));
    EXPECT_EQ(points.TrendX[99], 100);
}

TEST_F(SkaterTrendTest, NothingWithoutACompetition) {
    const TrendPoints points = run();
    EXPECT_TRUE(takeText().isEmpty());
    EXPECT_EQ(points.TrendCount, 0);
}

struct SlopeCase {
    const char* name;
    std::vector<Single> y;
    Single slope;
};

class TrendSlopeTest : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(TrendSlopeTest, LeastSquares) {
    TrendPoints p;
    const SlopeCase& c = GetParam();
    p.TrendCount = static_cast<Integer>(c.y.size());
    for (std::size_t i = 0; i < c.y.size(); ++i) {
        p.TrendX[i] = static_cast<Single>(i + 1);
        p.TrendY[i] = c.y[i];
    }
    EXPECT_FLOAT_EQ(TrendSlope(p), c.slope);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrendSlopeTest,
                         ::testing::Values(SlopeCase{"OneTwoFour", {1, 2, 4}, 1.5f},
                                           SlopeCase{"HundredToHundredTen", {100, 110}, 10},
                                           SlopeCase{"Falling", {10, 8, 6, 4}, -2},
                                           SlopeCase{"OnePoint", {7}, -1000}, SlopeCase{"None", {}, -1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrendSlope, PointsSharingOneXHaveNoSlope) {
    TrendPoints p;
    p.TrendCount = 2;
    p.TrendX = {3, 3};
    p.TrendY = {1, 2};
    EXPECT_EQ(TrendSlope(p), -1000);
}

}  // namespace

}  // namespace duv
