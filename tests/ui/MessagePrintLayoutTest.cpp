#include "ui/MessagePrintLayout.h"

#include <algorithm>
#include <cmath>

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

class LayoutTest : public ::testing::Test {
protected:
    // Every character 100 twips wide, lines 240 twips high.
    PrintMetrics metrics{[](const QString& s) { return 100.0 * s.size(); }, {}, 240.0, 2400.0};

    // The pieces' pages, places and texts.
    static std::string describe(const PrintJob& job) {
        std::string out;
        for (const PrintPiece& p : job.pieces) {
            out += std::to_string(p.page) + ":" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                   std::to_string(static_cast<int>(std::lround(p.y))) + ":" + p.text.toStdString() + " ";
        }
        return out;
    }
    // How far each piece reaches on paper, at the job's scale.
    double rightmost(const PrintJob& job) const {
        double right = 0;
        for (const PrintPiece& p : job.pieces)
            right = std::max(right, p.x + job.scale * metrics.widthTwips(p.text.trimmed()));
        return right;
    }
};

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

// Below the smallest scale a table wraps too: at the last TAB that fits.
TEST_F(LayoutTest, ATableTooWideForTheSmallestScaleWrapsAtATab) {
    metrics.rightEdgeTwips = 1080 + 1000;
    // a, b, c, d at 1080, 1800, 2520, 3240: 2260 wide, which 0.6 makes 1356.
    const auto job = LayoutMessageText(QStringLiteral("a\tb\tc\td\r\nx"), metrics);
    EXPECT_DOUBLE_EQ(job.scale, MinimumPrintScale);
    // 1000 twips hold 1667 at that scale: "d" goes on in the next line.
    EXPECT_EQ(describe(job), "0:1080,900:a 0:1512,900:b 0:1944,900:c 0:1080,1044:d 0:1080,1188:x ");
    EXPECT_LE(rightmost(job), metrics.rightEdgeTwips);
}

// What follows a break keeps its place relative to the first character that
// goes on: a cell and the column after it stay together.
TEST_F(LayoutTest, WhatGoesOnKeepsItsPlacesRelativeToTheBreak) {
    metrics.tabStopTwips = 200;
    metrics.rightEdgeTwips = 1080 + 450;
    // "aaaaaaaa b" ends at 2080, "c" at the stop 2280: 1300 wide, at 0.6
    // still 780, where 450 are free: 750 twips a line at that scale.
    const auto job = LayoutMessageText(QStringLiteral("aaaaaaaa b\tc"), metrics);
    EXPECT_DOUBLE_EQ(job.scale, MinimumPrintScale);
    // No blank fits: seven characters, then "a b" and "c" 500 apart.
    EXPECT_EQ(describe(job), "0:1080,900:aaaaaaa 0:1080,1044:a b 0:1380,1044:c ");
}

}  // namespace

}  // namespace duv
