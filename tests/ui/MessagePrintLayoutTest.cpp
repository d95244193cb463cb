#include "ui/MessagePrintLayout.h"

#include "PrintLayoutFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include <gtest/gtest.h>

namespace duv {

namespace {

TEST(NextTabStopTest, StopsEveryHalfInchFromTheLeftMarginAlwaysPastThePosition) {
    struct Case {
        double x;
        double next;
    };
    const Case cases[] = {
        {1080, 1800},  // at the margin: the first stop, half an inch on
        {1081, 1800},
        {1799, 1800},
        {1800, 2520},  // on a stop: the next one
        {1800.5, 2520},
        {2980, 3240},
        {3239.9, 3240},
        {3240, 3960},
        {14400, 14760},
        {0, 360},      // left of the margin: the stops go on every half inch
        {360, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(NextTabStop(c.x), c.next);
    }
}

// A text box's stops of 80 pixels are 1200 twips apart on paper.
TEST(NextTabStopTest, StopsOfAnotherDistanceCountFromTheMarginToo) {
    EXPECT_DOUBLE_EQ(NextTabStop(1080, 1200), 2280);
    EXPECT_DOUBLE_EQ(NextTabStop(2279, 1200), 2280);
    EXPECT_DOUBLE_EQ(NextTabStop(2280, 1200), 3480);
    EXPECT_DOUBLE_EQ(NextTabStop(1500, 0), 1800);  // no distance: half an inch
}

TEST(NextTabStopTest, NeverStaysWhereItStands) {
    // Positions that come from converting printer pixels carry rounding.
    for (int dpi : {72, 96, 300, 600, 1200}) {
        for (int px = 0; px < 20 * dpi; px += 7) {
            const double x = px * 1440.0 / dpi;
            const double next = NextTabStop(x);
            EXPECT_GT(next, x);
            EXPECT_LE(next - x, 720.0 + 1e-6);
        }
    }
}

TEST_F(LayoutTest, TabSeparatedColumnsStartAtTheNextStopAfterThePreviousColumn) {
    const auto job = LayoutMessageText(QStringLiteral("Name\tScore\r\nAnnabelle Long Name\tX\r\n"), metrics);
    // "Name" ends at 1480: next stop 1800. The long name ends at 2980: next stop 3240.
    EXPECT_EQ(describe(job), "0:1080,900:Name 0:1800,900:Score 0:1080,1140:Annabelle Long Name 0:3240,1140:X ");
    EXPECT_EQ(job.scale, 1);
}

TEST_F(LayoutTest, TheStopsAreTheOnesTheLayoutIsGiven) {
    metrics.tabStopTwips = 1200;
    const auto job = LayoutMessageText(QStringLiteral("Name\tScore\r\nAnnabelle Long Name\tX\r\n"), metrics);
    // "Name" ends at 1480: next stop 2280. The long name ends at 2980: next stop 3480.
    EXPECT_EQ(describe(job), "0:1080,900:Name 0:2280,900:Score 0:1080,1140:Annabelle Long Name 0:3480,1140:X ");
}

TEST_F(LayoutTest, EachTabMovesToAFurtherStopAndLineFeedsAreIgnored) {
    const auto job = LayoutMessageText(QStringLiteral("a\t\tb\n\nc\r\n\td"), metrics);
    // The last piece has no line end: it is printed where the walk stands.
    EXPECT_EQ(describe(job), "0:1080,900:a 0:2520,900:bc 0:1800,1140:d ");
}

TEST_F(LayoutTest, ALineThatReachesThePageHeightLessTheTopMarginStartsANewPage) {
    // Lines at 900, 1140, 1380; the next would be 1620 >= 2400 - 900.
    const auto job = LayoutMessageText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n"), metrics);
    EXPECT_EQ(describe(job), "0:1080,900:1 0:1080,1140:2 0:1080,1380:3 1:1080,900:4 1:1080,1140:5 ");
}

TEST_F(LayoutTest, EmptyLinesAdvanceButPrintNothing) {
    EXPECT_EQ(describe(LayoutMessageText(QStringLiteral("\r\n\r\nx"), metrics)), "0:1080,1380:x ");
    EXPECT_TRUE(LayoutMessageText(QString(), metrics).pieces.isEmpty());
}

// What fits is laid out as it always was, whatever the right edge.
TEST_F(LayoutTest, TextThatFitsIsNeitherScaledNorWrapped) {
    const QString text = QStringLiteral("Name\tScore\r\nAnnabelle Long Name\tX\r\n");
    const std::string unbounded = describe(LayoutMessageText(text, metrics));
    for (double edge : {3340.0, 3400.0, 20000.0}) {
        SCOPED_TRACE(edge);
        metrics.rightEdgeTwips = edge;
        const auto job = LayoutMessageText(text, metrics);
        EXPECT_EQ(job.scale, 1);
        EXPECT_EQ(describe(job), unbounded);
    }
}

// A table wider than the paper is made smaller as a whole, every line by the
// same scale: its columns keep their places relative to each other, the
// lines come closer, and the widest line ends at the right edge.
TEST_F(LayoutTest, ATableWiderThanThePaperIsScaledToFitItsWidestLine) {
    metrics.rightEdgeTwips = 1080 + 2000;
    const auto job = LayoutMessageText(QStringLiteral("Name\tScore\r\nAnnabelle Long Name\tX\r\nplain\r\n"), metrics);
    // The widest line reaches 3340: 2260 twips wide where 2000 are free.
    const double s = 2000.0 / 2260.0;
    EXPECT_DOUBLE_EQ(job.scale, s);
    ASSERT_EQ(job.pieces.size(), 5);
    const double xs[] = {1080, 1080 + s * 720, 1080, 1080 + s * 2160, 1080};
    const double ys[] = {900, 900, 900 + s * 240, 900 + s * 240, 900 + 2 * s * 240};
    for (qsizetype i = 0; i < job.pieces.size(); ++i) {
        SCOPED_TRACE(job.pieces[i].text.toStdString());
        EXPECT_NEAR(job.pieces[i].x, xs[i], 1e-9);
        EXPECT_NEAR(job.pieces[i].y, ys[i], 1e-9);
        EXPECT_EQ(job.pieces[i].page, 0);
    }
    EXPECT_NEAR(rightmost(job), metrics.rightEdgeTwips, 1e-9);
}

// A line without a TAB is no table: it goes on in the next line at its last
// blank that fits, at full size, and leaves the other lines as they are.
TEST_F(LayoutTest, ALongPlainLineWrapsAtBlanksAndShrinksNothing) {
    metrics.rightEdgeTwips = 1080 + 1000;
    const auto job = LayoutMessageText(QStringLiteral("a\tb\r\naaa bbb  ccc ddd eeeeeeeee\r\nend"), metrics);
    EXPECT_EQ(job.scale, 1);
    // "aaa bbb  ccc" would reach 2280; the blanks at a break are not printed.
    EXPECT_EQ(describe(job), "0:1080,900:a 0:1800,900:b 0:1080,1140:aaa bbb 0:1080,1380:ccc ddd "
                             "1:1080,900:eeeeeeeee 1:1080,1140:end ");
}

// A word wider than the line is cut where a character no longer fits.
TEST_F(LayoutTest, AWordWiderThanTheLineBreaksAtACharacter) {
    metrics.rightEdgeTwips = 1080 + 1000;
    EXPECT_EQ(describe(LayoutMessageText(QStringLiteral("xxxxxxxxxxyyyyyyyyyyzzz"), metrics)),
              "0:1080,900:xxxxxxxxxx 0:1080,1140:yyyyyyyyyy 0:1080,1380:zzz ");
    // Too narrow for one character: one goes on each line all the same.
    metrics.rightEdgeTwips = 1080 + 50;
    EXPECT_EQ(describe(LayoutMessageText(QStringLiteral("ab"), metrics)), "0:1080,900:a 0:1080,1140:b ");
}

// A table too wide even at the smallest scale is printed in bands of whole
// columns: each band holds every line of the table, its columns moved to the
// left margin; a band after the first follows a blank line and the line that
// introduces the table. Lines 144 twips apart at 0.6; 1000 twips of paper
// hold 1667 of the text at that scale.
struct BandCase {
    const char* name;
    std::string text;
    double room;      // from the left margin to the right edge
    double tabStop;
    double scale;
    const char* printed;  // describe()
    double pageHeight = 24000;
};
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

// The line `n` times, each "%" in it the line's number from 1.
std::string Repeated(int n, const std::string& line) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        for (const char ch : line) out += ch == '%' ? std::to_string(i) : std::string(1, ch);
    return out;
}

const BandCase BandCases[] = {
    {"Fits", "a\tb\r\nc\td", 2000, 720, 1, "0:1080,900:a 0:1800,900:b 0:1080,1140:c 0:1800,1140:d "},
    // "c" ends at 2620: 1540 wide where 1000 are free.
    {"Scaled", "a\tb\tc\r\nd\te\tf\r\nx", 1000, 720, 1000.0 / 1540,
     "0:1080,900:a 0:1548,900:b 0:2015,900:c 0:1080,1056:d 0:1548,1056:e 0:2015,1056:f 0:1080,1212:x "},
    // h1, h2, h3 reach 2720 (1640 wide): they fit; h4 starts the next band,
    // under the title and the blank line below it. The text after the table
    // goes on after the last band.
    {"Banded", "T\r\n\r\nh1\th2\th3\th4\r\n\r\na\tb\tc\td\r\ne\tf\tg\th\r\nend", 1000, 720, 0.6,
     "0:1080,900:T 0:1080,1188:h1 0:1512,1188:h2 0:1944,1188:h3 0:1080,1476:a 0:1512,1476:b 0:1944,1476:c "
     "0:1080,1620:e 0:1512,1620:f 0:1944,1620:g 0:1080,1908:T 0:1080,2196:h4 0:1080,2484:d 0:1080,2628:h "
     "0:1080,2772:end "},
    // Three bands of two columns, each under the title, with every line of
    // the table (the row "x y" has nothing in the others); two blank lines
    // end the table, and the next one fits as it stands.
    {"ThreeBands", "Title\r\nj1\tj2\tj3\tj4\tj5\tj6\r\n\r\nx\ty\r\n\r\n\r\np\tq", 700, 720, 0.6,
     "0:1080,900:Title 0:1080,1044:j1 0:1512,1044:j2 0:1080,1332:x 0:1512,1332:y 0:1080,1620:Title "
     "0:1080,1764:j3 0:1512,1764:j4 0:1080,2340:Title 0:1080,2484:j5 0:1512,2484:j6 0:1080,3204:p 0:1512,3204:q "},
    // A row's line that is only TABs before its text: in a band of its own,
    // from the margin; a line of text that is, from the margin too, at full
    // size.
    {"OnlyTabs", "\t\t\t\t\t\tX", 1000, 720, 1, "0:1080,900:X "},
    {"OnlyTabsBelowARow", "a\tb\r\n\t\t\t\t\t\tX", 1000, 720, 0.6,
     "0:1080,900:a 0:1512,900:b 0:1080,1476:X "},
    // "aaaaaaaa b" is 1000 wide where a band holds 750: a band of its own,
    // in which it goes on in the next line, at a character as no blank fits,
    // as "dddddddddd" does; "c" and "f" are the next band.
    {"CellWiderThanABand", "aaaaaaaa b\tc\r\ndddddddddd\tf", 450, 200, 0.6,
     "0:1080,900:aaaaaaa 0:1080,1044:a b 0:1080,1188:ddddddd 0:1080,1332:ddd 0:1080,1620:c 0:1080,1764:f "},
    // Sixteen lines a page (the last at 3060). A page holds a run of rows in
    // the first band, then the same rows in the second, each band under its
    // heading (the title, the column headings and the blank line below them:
    // seven lines with the blank line between the bands, less than half a
    // page). The runs end between the blocks of two rows: the first row of
    // the second block would fit below the first block, the whole block not.
    {"RunsEndBetweenBlocks", "T\r\nh1\th2\th3\th4\r\n\r\na\tb\tc\td\r\ne\tf\tg\th\r\n\r\n"
     "i\tj\tk\tl\r\nm\tn\to\tp\r\n\r\nq\tr\ts\tt\r\nu\tv\tw\tx", 1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1512,1044:h2 0:1944,1044:h3 0:1080,1332:a 0:1512,1332:b 0:1944,1332:c "
     "0:1080,1476:e 0:1512,1476:f 0:1944,1476:g 0:1080,1764:T 0:1080,1908:h4 0:1080,2196:d 0:1080,2340:h "
     "1:1080,900:T 1:1080,1044:h1 1:1512,1044:h2 1:1944,1044:h3 1:1080,1332:i 1:1512,1332:j 1:1944,1332:k "
     "1:1080,1476:m 1:1512,1476:n 1:1944,1476:o 1:1080,1764:T 1:1080,1908:h4 1:1080,2196:l 1:1080,2340:p "
     "2:1080,900:T 2:1080,1044:h1 2:1512,1044:h2 2:1944,1044:h3 2:1080,1332:q 2:1512,1332:r 2:1944,1332:s "
     "2:1080,1476:u 2:1512,1476:v 2:1944,1476:w 2:1080,1764:T 2:1080,1908:h4 2:1080,2196:t 2:1080,2340:x ",
     4000},
    // The same rows in one block, longer than a page: four rows a page.
    {"ABlockLongerThanAPageIsCut", "T\r\nh1\th2\th3\th4\r\n\r\na\tb\tc\td\r\ne\tf\tg\th\r\n"
     "i\tj\tk\tl\r\nm\tn\to\tp\r\nq\tr\ts\tt\r\nu\tv\tw\tx", 1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1512,1044:h2 0:1944,1044:h3 0:1080,1332:a 0:1512,1332:b 0:1944,1332:c "
     "0:1080,1476:e 0:1512,1476:f 0:1944,1476:g 0:1080,1620:i 0:1512,1620:j 0:1944,1620:k 0:1080,1764:m "
     "0:1512,1764:n 0:1944,1764:o 0:1080,2052:T 0:1080,2196:h4 0:1080,2484:d 0:1080,2628:h 0:1080,2772:l "
     "0:1080,2916:p 1:1080,900:T 1:1080,1044:h1 1:1512,1044:h2 1:1944,1044:h3 1:1080,1332:q 1:1512,1332:r "
     "1:1944,1332:s 1:1080,1476:u 1:1512,1476:v 1:1944,1476:w 1:1080,1764:T 1:1080,1908:h4 1:1080,2196:t "
     "1:1080,2340:x ",
     4000},
    // With a blank line below the title each band's heading takes four
    // lines, nine with the blank line between them: more than half the page,
    // so they are printed once before the rows, the title over the first
    // band's, and the runs fill their pages without them. The last heading
    // stands with the first run, whose first band is apart from it by a
    // blank line.
    {"HeadingsOverHalfAPageArePrintedOnce",
     "T\r\n\r\nh1\th2\th3\th4\r\n\r\na\tb\tc\td\r\ne\tf\tg\th\r\n\r\n"
     "i\tj\tk\tl\r\nm\tn\to\tp\r\n\r\nq\tr\ts\tt\r\nu\tv\tw\tx",
     1000, 720, 0.6,
     "0:1080,900:T 0:1080,1188:h1 0:1512,1188:h2 0:1944,1188:h3 0:1080,1620:h4 0:1080,2052:a "
     "0:1512,2052:b 0:1944,2052:c 0:1080,2196:e 0:1512,2196:f 0:1944,2196:g 0:1080,2484:d 0:1080,2628:h "
     "1:1080,900:i 1:1512,900:j 1:1944,900:k 1:1080,1044:m 1:1512,1044:n 1:1944,1044:o 1:1080,1332:q "
     "1:1512,1332:r 1:1944,1332:s 1:1080,1476:u 1:1512,1476:v 1:1944,1476:w 1:1080,1764:l 1:1080,1908:p "
     "1:1080,2196:t 1:1080,2340:x ",
     4000},
    // Eight rows in one block, too long for a page under the last heading:
    // the first run takes the rows that fit below the headings, the next the
    // rest.
    {"TheRowsFillThePageBelowTheHeadingsPrintedOnce",
     "T\r\n\r\nh1\th2\th3\th4\r\n\r\n" + Repeated(8, "a%\tb%\tc%\td%\r\n"), 1000, 720, 0.6,
     "0:1080,900:T 0:1080,1188:h1 0:1512,1188:h2 0:1944,1188:h3 0:1080,1620:h4 0:1080,2052:a1 "
     "0:1512,2052:b1 0:1944,2052:c1 0:1080,2196:a2 0:1512,2196:b2 0:1944,2196:c2 0:1080,2340:a3 "
     "0:1512,2340:b3 0:1944,2340:c3 0:1080,2628:d1 0:1080,2772:d2 0:1080,2916:d3 1:1080,900:a4 "
     "1:1512,900:b4 1:1944,900:c4 1:1080,1044:a5 1:1512,1044:b5 1:1944,1044:c5 1:1080,1188:a6 "
     "1:1512,1188:b6 1:1944,1188:c6 1:1080,1332:a7 1:1512,1332:b7 1:1944,1332:c7 1:1080,1476:a8 "
     "1:1512,1476:b8 1:1944,1476:c8 1:1080,1764:d4 1:1080,1908:d5 1:1080,2052:d6 1:1080,2196:d7 "
     "1:1080,2340:d8 ",
     4000},
    // Five lines a page, headings printed once: the second band holds no
    // cell of the eight heading lines, so it has no heading (the title
    // stands once, over the first band's).
    {"AHeadingLineWithNoCellInABandIsLeftOut", "h\r\n" + Repeated(8, "h%\ta\r\n") + "\r\n\t\t\t\t\t\t\tc", 1000, 720,
     0.6,
     "0:1080,900:h 0:1080,1044:h1 0:1512,1044:a 0:1080,1188:h2 0:1512,1188:a 0:1080,1332:h3 0:1512,1332:a "
     "0:1080,1476:h4 0:1512,1476:a 1:1080,900:h5 1:1512,900:a 1:1080,1044:h6 1:1512,1044:a 1:1080,1188:h7 "
     "1:1512,1188:a 1:1080,1332:h8 1:1512,1332:a 2:1080,900:c ",
     2400},
    // Fourteen lines a page: the headings of the two bands take three lines
    // each, seven with the blank line between them, half the page: they
    // stand over every run.
    {"HeadingsOfHalfAPageStandOverEveryRun", "T\r\nh1\th2\th3\th4\r\n\r\n" + Repeated(6, "a%\tb%\tc%\td%\r\n"), 1000,
     720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1512,1044:h2 0:1944,1044:h3 0:1080,1332:a1 0:1512,1332:b1 "
     "0:1944,1332:c1 0:1080,1476:a2 0:1512,1476:b2 0:1944,1476:c2 0:1080,1620:a3 0:1512,1620:b3 "
     "0:1944,1620:c3 0:1080,1908:T 0:1080,2052:h4 0:1080,2340:d1 0:1080,2484:d2 0:1080,2628:d3 "
     "1:1080,900:T 1:1080,1044:h1 1:1512,1044:h2 1:1944,1044:h3 1:1080,1332:a4 1:1512,1332:b4 "
     "1:1944,1332:c4 1:1080,1476:a5 1:1512,1476:b5 1:1944,1476:c5 1:1080,1620:a6 1:1512,1620:b6 "
     "1:1944,1620:c6 1:1080,1908:T 1:1080,2052:h4 1:1080,2340:d4 1:1080,2484:d5 1:1080,2628:d6 ",
     1800 + 2 * 7 * 144},
    // Twelve lines a page: the same seven lines are more than half of it, by
    // the blank line between the bands.
    {"TheBlankLineBetweenBandsCountsInTheHeadings", "T\r\nh1\th2\th3\th4\r\n\r\n" + Repeated(6, "a%\tb%\tc%\td%\r\n"),
     1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1512,1044:h2 0:1944,1044:h3 0:1080,1476:h4 0:1080,1908:a1 "
     "0:1512,1908:b1 0:1944,1908:c1 0:1080,2052:a2 0:1512,2052:b2 0:1944,2052:c2 0:1080,2340:d1 "
     "0:1080,2484:d2 1:1080,900:a3 1:1512,900:b3 1:1944,900:c3 1:1080,1044:a4 1:1512,1044:b4 "
     "1:1944,1044:c4 1:1080,1188:a5 1:1512,1188:b5 1:1944,1188:c5 1:1080,1332:a6 1:1512,1332:b6 "
     "1:1944,1332:c6 1:1080,1620:d3 1:1080,1764:d4 1:1080,1908:d5 1:1080,2052:d6 ",
     1800 + 2 * 6 * 144},
    // Seventeen lines a page: a block of five rows under the headings fills a
    // page exactly. It does not fit below the first block, and is not cut: it
    // starts the next page whole.
    {"ABlockThatFillsAPageIsNotCut",
     "T\r\nh1\th2\th3\th4\r\n\r\n" + Repeated(2, "a%\tb%\tc%\td%\r\n") + "\r\n" + Repeated(5, "e%\tf%\tg%\tx%\r\n"),
     1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1512,1044:h2 0:1944,1044:h3 0:1080,1332:a1 0:1512,1332:b1 "
     "0:1944,1332:c1 0:1080,1476:a2 0:1512,1476:b2 0:1944,1476:c2 0:1080,1764:T 0:1080,1908:h4 "
     "0:1080,2196:d1 0:1080,2340:d2 1:1080,900:T 1:1080,1044:h1 1:1512,1044:h2 1:1944,1044:h3 "
     "1:1080,1332:e1 1:1512,1332:f1 1:1944,1332:g1 1:1080,1476:e2 1:1512,1476:f2 1:1944,1476:g2 "
     "1:1080,1620:e3 1:1512,1620:f3 1:1944,1620:g3 1:1080,1764:e4 1:1512,1764:f4 1:1944,1764:g4 "
     "1:1080,1908:e5 1:1512,1908:f5 1:1944,1908:g5 1:1080,2196:T 1:1080,2340:h4 1:1080,2628:x1 "
     "1:1080,2772:x2 1:1080,2916:x3 1:1080,3060:x4 1:1080,3204:x5 ",
     4200},
    // Each band's heading, the title over the first, takes ten or eleven
    // lines, more than half a page: each is printed once from the top of a
    // page, without the blank line below it where that would start the next
    // page, and the rows fill the pages after them.
    {"TallHeadingsPrintedOnceEachStartAPage",
     "T\r\n" + Repeated(9, "h%\t\t\tH%\r\n") + "\r\n" + Repeated(6, "a%\tb%\tc%\td%\r\n"), 1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1188:h2 0:1080,1332:h3 0:1080,1476:h4 0:1080,1620:h5 "
     "0:1080,1764:h6 0:1080,1908:h7 0:1080,2052:h8 0:1080,2196:h9 1:1080,900:H1 1:1080,1044:H2 "
     "1:1080,1188:H3 1:1080,1332:H4 1:1080,1476:H5 1:1080,1620:H6 1:1080,1764:H7 1:1080,1908:H8 "
     "1:1080,2052:H9 2:1080,900:a1 2:1512,900:b1 2:1944,900:c1 2:1080,1044:a2 2:1512,1044:b2 "
     "2:1944,1044:c2 2:1080,1188:a3 2:1512,1188:b3 2:1944,1188:c3 2:1080,1332:a4 2:1512,1332:b4 "
     "2:1944,1332:c4 2:1080,1620:d1 2:1080,1764:d2 2:1080,1908:d3 2:1080,2052:d4 3:1080,900:a5 "
     "3:1512,900:b5 3:1944,900:c5 3:1080,1044:a6 3:1512,1044:b6 3:1944,1044:c6 3:1080,1332:d5 "
     "3:1080,1476:d6 ",
     3200},
    // The same, the first row in the second band only: the last heading and
    // that row take eleven lines, more than a page, so the heading's last
    // line with words and the blank line below it stand with that row on the
    // next page, over the rows up to the first with a cell in the first
    // band; the next run holds that one.
    {"TheLastHeadingsLastWordsStandWithTheRowsOfItsBand",
     "T\r\n" + Repeated(9, "h%\t\t\tH%\r\n") + "\r\n\t\t\td0\r\n" + Repeated(6, "a%\tb%\tc%\td%\r\n"), 1000,
     720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1188:h2 0:1080,1332:h3 0:1080,1476:h4 0:1080,1620:h5 "
     "0:1080,1764:h6 0:1080,1908:h7 0:1080,2052:h8 0:1080,2196:h9 1:1080,900:H1 1:1080,1044:H2 "
     "1:1080,1188:H3 1:1080,1332:H4 1:1080,1476:H5 1:1080,1620:H6 1:1080,1764:H7 1:1080,1908:H8 "
     "2:1080,900:H9 2:1080,1188:d0 2:1080,1476:a1 2:1512,1476:b1 2:1944,1476:c1 2:1080,1620:a2 "
     "2:1512,1620:b2 2:1944,1620:c2 2:1080,1908:d1 2:1080,2052:d2 3:1080,900:a3 3:1512,900:b3 "
     "3:1944,900:c3 3:1080,1044:a4 3:1512,1044:b4 3:1944,1044:c4 3:1080,1188:a5 3:1512,1188:b5 "
     "3:1944,1188:c5 3:1080,1332:a6 3:1512,1332:b6 3:1944,1332:c6 3:1080,1620:d3 3:1080,1764:d4 "
     "3:1080,1908:d5 3:1080,2052:d6 ",
     3200},
    // Ten lines a page, the second band's heading nine: with the first row's
    // line, in that band, it fills a page, so all of it stands with that row
    // on the next page.
    {"TheLastHeadingAndTheFirstLineOfItsRowsFillAPage",
     "T\r\n" + Repeated(8, "h%\t\t\tH%\r\n") + "\r\n\t\t\td0\r\n" + Repeated(2, "a%\tb%\tc%\td%\r\n"), 1000, 720,
     0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1188:h2 0:1080,1332:h3 0:1080,1476:h4 0:1080,1620:h5 "
     "0:1080,1764:h6 0:1080,1908:h7 0:1080,2052:h8 1:1080,900:H1 1:1080,1044:H2 1:1080,1188:H3 "
     "1:1080,1332:H4 1:1080,1476:H5 1:1080,1620:H6 1:1080,1764:H7 1:1080,1908:H8 1:1080,2196:d0 "
     "2:1080,900:a1 2:1512,900:b1 2:1944,900:c1 2:1080,1044:a2 2:1512,1044:b2 2:1944,1044:c2 "
     "2:1080,1332:d1 2:1080,1476:d2 ",
     3200},
    // Ten lines a page, headings of four and three lines printed once. The
    // first row holds a cell of nine lines in the second band only: it
    // stands under that band's heading, and goes on over the page without it.
    {"AHeadingPrintedOnceIsNotPrintedAgainOverARowThatGoesOn",
     "T\r\n" + Repeated(2, "h%\t\t\tH%\r\n") + "\r\n\t\t\t" + Repeated(40, "d% ") + "\r\n" +
         Repeated(2, "a%\tb%\tc%\te%\r\n"),
     1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1188:h2 1:1080,900:H1 1:1080,1044:H2 1:1080,1332:d1 d2 d3 d4 d5 "
     "1:1080,1476:d6 d7 d8 d9 d10 1:1080,1620:d11 d12 d13 d14 1:1080,1764:d15 d16 d17 d18 1:1080,1908:d19 "
     "d20 d21 d22 1:1080,2052:d23 d24 d25 d26 1:1080,2196:d27 d28 d29 d30 2:1080,900:d31 d32 d33 d34 "
     "2:1080,1044:d35 d36 d37 d38 2:1080,1188:d39 d40  2:1080,1476:a1 2:1512,1476:b1 2:1944,1476:c1 "
     "2:1080,1620:a2 2:1512,1620:b2 2:1944,1620:c2 2:1080,1908:e1 2:1080,2052:e2 ",
     3200},
    // Five lines a page, the headings the title alone, three lines with the
    // blank line between the two bands: the title is printed once. The first
    // row takes six lines: it goes on over the page below the title, which
    // stands over the first row's first line of twenty "a", not alone at the
    // foot of a page.
    {"TheLastHeadingStandsOverTheFirstLineOfAnotherBand",
     "T\r\n" + std::string(20, 'a') + "\tb\r\nx\t\t\ty", 300, 720, 0.6,
     "0:1080,900:T 0:1080,1044:aaaaa 0:1080,1188:aaaaa 0:1080,1332:aaaaa 0:1080,1476:aaaaa 1:1080,900:b "
     "1:1080,1188:x 1:1080,1476:y ",
     1800 + 5 * 144 - 72},
    // Sixteen lines a page, headings printed once: the first band's heading,
    // the title over it, is the only one. It stands with the first run, whose
    // rows are in the second band, apart from them by a blank line that
    // counts in the run: the first block of eight rows takes fourteen lines
    // with it, so the next block of two does not fit below and starts the
    // next page whole.
    {"TheBlankLineBelowTheTitledHeadingCountsInTheFirstRun",
     "T\r\n" + Repeated(3, "h%\t\t\t\r\n") + "\r\n" + Repeated(8, "\t\t\td%\r\n") + "\r\n\t\t\te1\r\n\t\t\te2",
     1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1188:h2 0:1080,1332:h3 0:1080,1764:d1 0:1080,1908:d2 "
     "0:1080,2052:d3 0:1080,2196:d4 0:1080,2340:d5 0:1080,2484:d6 0:1080,2628:d7 0:1080,2772:d8 "
     "1:1080,900:e1 1:1080,1044:e2 ",
     4000},
    // Sixteen lines a page, headings of five and four lines printed once:
    // the first block of six rows fits on a page, but not under the last
    // heading, so the first run takes the rows that fit below it, the next
    // the rest.
    {"TheFirstBlockIsMeasuredUnderTheLastHeading",
     "T\r\n" + Repeated(3, "h%\th%\th%\tH%\r\n") + "\r\n" + Repeated(6, "a%\tb%\tc%\td%\r\n") + "\r\n" +
         Repeated(2, "e%\tf%\tg%\tx%\r\n"),
     1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1512,1044:h1 0:1944,1044:h1 0:1080,1188:h2 0:1512,1188:h2 "
     "0:1944,1188:h2 0:1080,1332:h3 0:1512,1332:h3 0:1944,1332:h3 0:1080,1764:H1 0:1080,1908:H2 "
     "0:1080,2052:H3 0:1080,2484:a1 0:1512,2484:b1 0:1944,2484:c1 0:1080,2628:a2 0:1512,2628:b2 "
     "0:1944,2628:c2 0:1080,2916:d1 0:1080,3060:d2 1:1080,900:a3 1:1512,900:b3 1:1944,900:c3 "
     "1:1080,1044:a4 1:1512,1044:b4 1:1944,1044:c4 1:1080,1188:a5 1:1512,1188:b5 1:1944,1188:c5 "
     "1:1080,1332:a6 1:1512,1332:b6 1:1944,1332:c6 1:1080,1620:e1 1:1512,1620:f1 1:1944,1620:g1 "
     "1:1080,1764:e2 1:1512,1764:f2 1:1944,1764:g2 1:1080,2052:d3 1:1080,2196:d4 1:1080,2340:d5 "
     "1:1080,2484:d6 1:1080,2772:x1 1:1080,2916:x2 ",
     4000},
    // Sixteen lines a page, five characters a line in a band, each band
    // under the title, its column heading and a blank line (seven lines with
    // the blank line between the bands). A row taller than a page: its first
    // cell in ten lines leaves the page two lines below the blank line
    // between the bands, too few for the next band's heading and first
    // line, which start the next page. The second cell's 17 lines go on over
    // a page, its heading over them again.
    {"AHeadingStandsOnThePageOfItsFirstLine",
     "T\r\nh1" + std::string(7, '\t') + "h2\r\n\r\n" + std::string(50, 'a') + "\t" + std::string(85, 'b') + "\r\nx" +
         std::string(7, '\t') + "y",
     300, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1332:aaaaa 0:1080,1476:aaaaa 0:1080,1620:aaaaa 0:1080,1764:aaaaa "
     "0:1080,1908:aaaaa 0:1080,2052:aaaaa 0:1080,2196:aaaaa 0:1080,2340:aaaaa 0:1080,2484:aaaaa "
     "0:1080,2628:aaaaa 1:1080,900:T 1:1080,1044:h2 1:1080,1332:bbbbb 1:1080,1476:bbbbb 1:1080,1620:bbbbb "
     "1:1080,1764:bbbbb 1:1080,1908:bbbbb 1:1080,2052:bbbbb 1:1080,2196:bbbbb 1:1080,2340:bbbbb "
     "1:1080,2484:bbbbb 1:1080,2628:bbbbb 1:1080,2772:bbbbb 1:1080,2916:bbbbb 1:1080,3060:bbbbb 2:1080,900:T "
     "2:1080,1044:h2 2:1080,1332:bbbbb 2:1080,1476:bbbbb 2:1080,1620:bbbbb 2:1080,1764:bbbbb 3:1080,900:T "
     "3:1080,1044:h1 3:1080,1332:x 3:1080,1620:T 3:1080,1764:h2 3:1080,2052:y ",
     4000},
    // The same, the first cell in six lines: the second band's heading and
    // its cell of five lines do not fit below it but fit on a page, so they
    // start the next page together.
    {"TheHeadingStandsWithItsWholeFirstPart",
     "T\r\nh1" + std::string(7, '\t') + "h2\r\n\r\n" + std::string(30, 'a') + "\t\t\t" + std::string(25, 'b') + "\r\nx" +
         std::string(7, '\t') + "y",
     300, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1332:aaaaa 0:1080,1476:aaaaa 0:1080,1620:aaaaa 0:1080,1764:aaaaa "
     "0:1080,1908:aaaaa 0:1080,2052:aaaaa 1:1080,900:T 1:1080,1044:h2 1:1080,1332:bbbbb 1:1080,1476:bbbbb "
     "1:1080,1620:bbbbb 1:1080,1764:bbbbb 1:1080,1908:bbbbb 2:1080,900:T 2:1080,1044:h1 2:1080,1332:x "
     "2:1080,1620:T 2:1080,1764:h2 2:1080,2052:y ",
     4000},
    // The first cell in six lines, the second in thirteen: the second band's
    // heading and its cell fill a page exactly. They do not fit below the
    // first band, so they start the next page together, though the heading
    // and a line of the cell would fit there.
    {"TheHeadingStandsWithAPartThatFillsAPage",
     "T\r\nh1" + std::string(7, '\t') + "h2\r\n\r\n" + std::string(30, 'a') + "\t\t\t" + std::string(65, 'b') +
         "\r\nx" + std::string(7, '\t') + "y",
     300, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1332:aaaaa 0:1080,1476:aaaaa 0:1080,1620:aaaaa 0:1080,1764:aaaaa "
     "0:1080,1908:aaaaa 0:1080,2052:aaaaa 1:1080,900:T 1:1080,1044:h2 1:1080,1332:bbbbb 1:1080,1476:bbbbb "
     "1:1080,1620:bbbbb 1:1080,1764:bbbbb 1:1080,1908:bbbbb 1:1080,2052:bbbbb 1:1080,2196:bbbbb "
     "1:1080,2340:bbbbb 1:1080,2484:bbbbb 1:1080,2628:bbbbb 1:1080,2772:bbbbb 1:1080,2916:bbbbb "
     "1:1080,3060:bbbbb 2:1080,900:T 2:1080,1044:h1 2:1080,1332:x 2:1080,1620:T 2:1080,1764:h2 "
     "2:1080,2052:y ",
     4000},
    // The first cell in nine lines leaves three lines below the blank line
    // between the bands: the second band's heading fits there, but not with
    // a line of its cell, so both start the next page.
    {"AHeadingOverAPartTallerThanAPageStandsWithItsFirstLine",
     "T\r\nh1" + std::string(7, '\t') + "h2\r\n\r\n" + std::string(45, 'a') + "\t" + std::string(85, 'b') + "\r\nx" +
         std::string(7, '\t') + "y",
     300, 720, 0.6,
     "0:1080,900:T 0:1080,1044:h1 0:1080,1332:aaaaa 0:1080,1476:aaaaa 0:1080,1620:aaaaa 0:1080,1764:aaaaa "
     "0:1080,1908:aaaaa 0:1080,2052:aaaaa 0:1080,2196:aaaaa 0:1080,2340:aaaaa 0:1080,2484:aaaaa "
     "1:1080,900:T 1:1080,1044:h2 1:1080,1332:bbbbb 1:1080,1476:bbbbb 1:1080,1620:bbbbb 1:1080,1764:bbbbb "
     "1:1080,1908:bbbbb 1:1080,2052:bbbbb 1:1080,2196:bbbbb 1:1080,2340:bbbbb 1:1080,2484:bbbbb "
     "1:1080,2628:bbbbb 1:1080,2772:bbbbb 1:1080,2916:bbbbb 1:1080,3060:bbbbb 2:1080,900:T 2:1080,1044:h2 "
     "2:1080,1332:bbbbb 2:1080,1476:bbbbb 2:1080,1620:bbbbb 2:1080,1764:bbbbb 3:1080,900:T 3:1080,1044:h1 "
     "3:1080,1332:x 3:1080,1620:T 3:1080,1764:h2 3:1080,2052:y ",
     4000},
    // Ten lines a page under a title alone: the first cell in nine lines
    // fills the page, and the next band starts the next page with its
    // heading, not with the blank line between the bands.
    {"NoPageStartsWithTheBlankLineBetweenBands",
     "T\r\n" + std::string(45, 'a') + "\t" + std::string(55, 'b') + "\r\nx" + std::string(7, '\t') + "y", 300, 720, 0.6,
     "0:1080,900:T 0:1080,1044:aaaaa 0:1080,1188:aaaaa 0:1080,1332:aaaaa 0:1080,1476:aaaaa 0:1080,1620:aaaaa "
     "0:1080,1764:aaaaa 0:1080,1908:aaaaa 0:1080,2052:aaaaa 0:1080,2196:aaaaa 1:1080,900:T 1:1080,1044:bbbbb "
     "1:1080,1188:bbbbb 1:1080,1332:bbbbb 1:1080,1476:bbbbb 1:1080,1620:bbbbb 1:1080,1764:bbbbb "
     "1:1080,1908:bbbbb 1:1080,2052:bbbbb 1:1080,2196:bbbbb 2:1080,900:T 2:1080,1044:bbbbb 2:1080,1188:bbbbb "
     "2:1080,1476:T 2:1080,1620:x 2:1080,1908:T 2:1080,2052:y ",
     3200},
    // Three rows in two bands under their title take nine lines with the
    // blank line between the bands; a fourth would take eleven, so it starts
    // the next page.
    {"TheBlankLineBetweenBandsCountsInARunsRoom", "T\r\n" + Repeated(7, "a%\tb%\tc%\td%\r\n"), 1000, 720, 0.6,
     "0:1080,900:T 0:1080,1044:a1 0:1512,1044:b1 0:1944,1044:c1 0:1080,1188:a2 0:1512,1188:b2 0:1944,1188:c2 "
     "0:1080,1332:a3 0:1512,1332:b3 0:1944,1332:c3 0:1080,1620:T 0:1080,1764:d1 0:1080,1908:d2 0:1080,2052:d3 "
     "1:1080,900:T 1:1080,1044:a4 1:1512,1044:b4 1:1944,1044:c4 1:1080,1188:a5 1:1512,1188:b5 1:1944,1188:c5 "
     "1:1080,1332:a6 1:1512,1332:b6 1:1944,1332:c6 1:1080,1620:T 1:1080,1764:d4 1:1080,1908:d5 1:1080,2052:d6 "
     "2:1080,900:T 2:1080,1044:a7 2:1512,1044:b7 2:1944,1044:c7 2:1080,1332:T 2:1080,1476:d7 ",
     3200},
    // A table without a blank line has no column headings: its title line
    // stands over its rows again on the next page, in every band.
    {"TitleOverEveryPageWithoutColumnHeadings", "Title\r\na\tb\tc\td\r\ne\tf\tg\th\r\ni\tj\tk\tl\r\n"
     "m\tn\to\tp\r\nq\tr\ts\tt\r\nu\tv\tw\tx", 1000, 720, 0.6,
     "0:1080,900:Title 0:1080,1044:a 0:1512,1044:b 0:1944,1044:c 0:1080,1188:e 0:1512,1188:f 0:1944,1188:g "
     "0:1080,1332:i 0:1512,1332:j 0:1944,1332:k 0:1080,1620:Title 0:1080,1764:d 0:1080,1908:h 0:1080,2052:l "
     "1:1080,900:Title 1:1080,1044:m 1:1512,1044:n 1:1944,1044:o 1:1080,1188:q 1:1512,1188:r 1:1944,1188:s "
     "1:1080,1332:u 1:1512,1332:v 1:1944,1332:w 1:1080,1620:Title 1:1080,1764:p 1:1080,1908:t 1:1080,2052:x ",
     3000},
};

class BandLayoutTest : public LayoutTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandLayoutTest, PrintsTheTableInBandsOfWholeColumns) {
    const BandCase& c = GetParam();
    metrics.pageHeightTwips = c.pageHeight;
    metrics.rightEdgeTwips = 1080 + c.room;
    metrics.tabStopTwips = c.tabStop;
    const auto job = LayoutMessageText(QString::fromStdString(c.text), metrics);
    EXPECT_NEAR(job.scale, c.scale, 1e-12);
    EXPECT_EQ(describe(job), c.printed);
    EXPECT_LE(rightmost(job), metrics.rightEdgeTwips + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, BandLayoutTest, ::testing::ValuesIn(BandCases),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

// A report's table of nine judges, two cells each and an average, on papers
// of several widths: every cell is printed whole, a row's cells of one band
// on one line, each column at one x in its band, every band under the
// heading, and nothing past the right edge.
TEST_F(LayoutTest, ANineJudgeTableKeepsItsRowsAndColumnsInEveryBand) {
    // Cells name their row and column: r0 is the heading.
    QString text = QStringLiteral("SUB-POINTS\r\n\r\n");
    for (int j = 0; j < 9; ++j) text += QStringLiteral("J%1\t\t").arg(j);
    text += QStringLiteral("\r\n\r\n");
    const int rows = 12;
    for (int r = 1; r <= rows; ++r) {
        for (int j = 0; j < 18; ++j) text += QStringLiteral("r%1c%2\t").arg(r).arg(j);
        text += QStringLiteral("Ave:r%1c18\r\n").arg(r);
        if (r % 3 == 0) text += QStringLiteral("\r\n");
    }
    metrics.tabStopTwips = 1200;
    metrics.pageHeightTwips = 1e6;  // one page
    for (double room : {2000.0, 6000.0, 9740.0, 12000.0}) {
        SCOPED_TRACE(room);
        metrics.rightEdgeTwips = 1080 + room;
        const PrintJob job = LayoutMessageText(text, metrics);
        EXPECT_DOUBLE_EQ(job.scale, MinimumPrintScale);
        EXPECT_LE(rightmost(job), metrics.rightEdgeTwips + 1e-9);
        // Where each row's band parts stand, and each column's x.
        std::map<std::pair<int, int>, std::pair<int, double>> rowLine;  // (row, band) -> (page, y)
        std::map<int, double> columnX;
        std::map<int, int> columnBand;
        int band = -1, headings = 0;
        for (const PrintPiece& p : job.pieces) {
            if (p.text == QLatin1String("SUB-POINTS")) {
                ++band;
                ++headings;
                continue;
            }
            int row = 0, column = 0;
            if (p.text.startsWith(QLatin1Char('J'))) {
                column = 2 * p.text.mid(1).toInt();
            } else {
                const QStringList rc = p.text.section(QLatin1Char('r'), 1).split(QLatin1Char('c'));
                ASSERT_EQ(rc.size(), 2) << p.text.toStdString();
                row = rc[0].toInt();
                column = rc[1].toInt();
            }
            const auto [at, first] = rowLine.try_emplace({row, band}, std::pair{p.page, p.y});
            EXPECT_EQ(at->second, std::pair(p.page, p.y)) << p.text.toStdString() << ": the row's band on one line";
            const auto [cx, newColumn] = columnX.try_emplace(column, p.x);
            EXPECT_NEAR(cx->second, p.x, 1e-9) << p.text.toStdString();
            if (newColumn) columnBand[column] = band;
            EXPECT_EQ(columnBand[column], band) << p.text.toStdString() << ": every cell of a column in one band";
        }
        // Every cell once, whole; the columns of a band left to right.
        EXPECT_EQ(columnX.size(), 19u);
        EXPECT_GT(headings, 1);
        for (int r = 1; r <= rows; ++r)
            for (int b = 0; b < headings; ++b) EXPECT_TRUE(rowLine.count({r, b})) << "row " << r << " in band " << b;
        for (int c = 1; c < 19; ++c)
            if (columnBand[c] == columnBand[c - 1]) EXPECT_GT(columnX[c], columnX[c - 1]);
            else EXPECT_EQ(columnBand[c], columnBand[c - 1] + 1);
    }
}

// Two pieces of one row never stand on lines next to each other: the bands
// are apart by the heading and a blank line.
TEST_F(LayoutTest, TheBandsOfARowAreApartByTheHeading) {
    metrics.pageHeightTwips = 24000;
    metrics.rightEdgeTwips = 1080 + 1000;
    const auto job = LayoutMessageText(QStringLiteral("T\r\na\tb\tc\td\te\tf\r\ng\th\ti\tj\tk\tl"), metrics);
    ASSERT_EQ(job.pieces.size(), 14);
    EXPECT_EQ(describe(job), "0:1080,900:T 0:1080,1044:a 0:1512,1044:b 0:1944,1044:c 0:1080,1188:g 0:1512,1188:h "
                             "0:1944,1188:i 0:1080,1476:T 0:1080,1620:d 0:1512,1620:e 0:1944,1620:f 0:1080,1764:j "
                             "0:1512,1764:k 0:1944,1764:l ");
}

// A table without a heading whose rows do not all fit on a page: the first
// page holds as many rows as fit in both bands, the next page the rest.
TEST_F(LayoutTest, ARunOfRowsFillsAPageInEveryBandBeforeTheNextPage) {
    metrics.rightEdgeTwips = 1080 + 1000;
    // Lines at 900, 1044, 1188, 1332, 1476; the next would be 1620 >= 1500.
    const auto job = LayoutMessageText(QStringLiteral("a\tb\tc\td\r\n1\t2\t3\t4\r\n5\t6\t7\t8"), metrics);
    EXPECT_EQ(describe(job), "0:1080,900:a 0:1512,900:b 0:1944,900:c 0:1080,1044:1 0:1512,1044:2 0:1944,1044:3 "
                             "0:1080,1332:d 0:1080,1476:4 1:1080,900:5 1:1512,900:6 1:1944,900:7 1:1080,1188:8 ");
}

}  // namespace

}  // namespace duv
