#include "ui/MessagePrintLayout.h"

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
    PrintMetrics metrics{[](const QString& s) { return 100.0 * s.size(); }, 240.0, 2400.0};

    static std::string describe(const QList<PrintPiece>& pieces) {
        std::string out;
        for (const PrintPiece& p : pieces) {
            out += std::to_string(p.page) + ":" + std::to_string(static_cast<int>(p.x)) + "," +
                   std::to_string(static_cast<int>(p.y)) + ":" + p.text.toStdString() + " ";
        }
        return out;
    }
};

TEST_F(LayoutTest, TabSeparatedColumnsStartAtTheNextStopAfterThePreviousColumn) {
    const auto pieces = LayoutMessageText(QStringLiteral("Name\tScore\r\nAnnabelle Long Name\tX\r\n"), metrics);
    // "Name" ends at 1480: next stop 1800. The long name ends at 2980: next stop 3240.
    EXPECT_EQ(describe(pieces), "0:1080,900:Name 0:1800,900:Score 0:1080,1140:Annabelle Long Name 0:3240,1140:X ");
}

TEST_F(LayoutTest, TheStopsAreTheOnesTheLayoutIsGiven) {
    metrics.tabStopTwips = 1200;
    const auto pieces = LayoutMessageText(QStringLiteral("Name\tScore\r\nAnnabelle Long Name\tX\r\n"), metrics);
    // "Name" ends at 1480: next stop 2280. The long name ends at 2980: next stop 3480.
    EXPECT_EQ(describe(pieces), "0:1080,900:Name 0:2280,900:Score 0:1080,1140:Annabelle Long Name 0:3480,1140:X ");
}

TEST_F(LayoutTest, EachTabMovesToAFurtherStopAndLineFeedsAreIgnored) {
    const auto pieces = LayoutMessageText(QStringLiteral("a\t\tb\n\nc\r\n\td"), metrics);
    // The last piece has no line end: it is printed where the walk stands.
    EXPECT_EQ(describe(pieces), "0:1080,900:a 0:2520,900:bc 0:1800,1140:d ");
}

TEST_F(LayoutTest, ALineThatReachesThePageHeightLessTheTopMarginStartsANewPage) {
    // Lines at 900, 1140, 1380; the next would be 1620 >= 2400 - 900.
    const auto pieces = LayoutMessageText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n"), metrics);
    EXPECT_EQ(describe(pieces), "0:1080,900:1 0:1080,1140:2 0:1080,1380:3 1:1080,900:4 1:1080,1140:5 ");
}

TEST_F(LayoutTest, EmptyLinesAdvanceButPrintNothing) {
    const auto pieces = LayoutMessageText(QStringLiteral("\r\n\r\nx"), metrics);
    EXPECT_EQ(describe(pieces), "0:1080,1380:x ");
    EXPECT_TRUE(LayoutMessageText(QString(), metrics).isEmpty());
}

}  // namespace

}  // namespace duv
