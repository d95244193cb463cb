// Tables too wide for the paper, printed in bands that go over, then down:
// every part of a row on one page, under its band's heading, blocks of rows
// kept together, and no page of a band that holds nothing.

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "MadeTables.h"
#include "PrintLayoutFixture.h"

namespace duv {

namespace {

// A report's table of nine judges, two cells each and an average, its rows
// in blocks of three, on pages of eleven inches, each cell naming its row and
// column: "r12c4".
QString NineJudgeTable(int rows) {
    QString text = QStringLiteral("SUB-POINTS\r\n\r\n");
    for (int j = 0; j < 9; ++j) text += QStringLiteral("J%1\t\t").arg(j);
    text += QStringLiteral("\r\n\r\n");
    for (int r = 1; r <= rows; ++r) {
        for (int j = 0; j < 18; ++j) text += QStringLiteral("r%1c%2\t").arg(r).arg(j);
        text += QStringLiteral("Ave:r%1c18\r\n").arg(r);
        if (r % 3 == 0 && r < rows) text += QStringLiteral("\r\n");
    }
    return text + QStringLiteral("the end\r\n");
}

TEST_F(LayoutTest, ARowsPartsStandOnOnePageUnderTheirBandsHeading) {
    metrics.tabStopTwips = 1200;
    metrics.pageHeightTwips = 15840;
    const int rows = 120;
    for (double room : {2000.0, 6000.0, 9740.0}) {
        SCOPED_TRACE(room);
        metrics.rightEdgeTwips = 1080 + room;
        const PrintJob job = LayoutMessageText(NineJudgeTable(rows), metrics);
        EXPECT_DOUBLE_EQ(job.scale, MinimumPrintScale);
        EXPECT_LE(rightmost(job), metrics.rightEdgeTwips + 1e-9);
        std::map<int, std::set<int>> pagesOfRow;
        std::map<std::pair<int, int>, int> cellsSeen;  // (row, column) -> times printed
        // On each page, the columns whose heading stands above so far, and
        // the title's place.
        int page = -1;
        bool titled = false;
        std::set<int> headed;
        int bands = 0;
        for (const auto& [at, pieces] : printedLines(job)) {
            if (at.first != page) {
                page = at.first;
                titled = false;
                headed.clear();
            }
            for (const PrintPiece& p : pieces) {
                if (p.text == QLatin1String("SUB-POINTS")) {
                    titled = true;
                    headed.clear();
                    ++bands;
                } else if (p.text.startsWith(QLatin1Char('J'))) {
                    EXPECT_TRUE(titled) << "a heading without its title on page " << page;
                    headed.insert(2 * p.text.mid(1).toInt());
                } else if (p.text.startsWith(QLatin1Char('r')) || p.text.startsWith(QLatin1String("Ave:r"))) {
                    const QStringList rc = p.text.section(QLatin1Char('r'), 1).split(QLatin1Char('c'));
                    const int row = rc.value(0).toInt(), column = rc.value(1).toInt();
                    ++cellsSeen[{row, column}];
                    pagesOfRow[row].insert(page);
                    // Under the band's title, a judge's first cell under
                    // the judge's heading (the second may stand in the next
                    // band, as the average, without one).
                    const bool heading = titled && (column % 2 == 1 || column == 18 || headed.count(column));
                    EXPECT_TRUE(heading) << p.text.toStdString() << " on page " << page << " not under its heading";
                }
            }
        }
        EXPECT_GT(bands, 2);
        EXPECT_EQ(cellsSeen.size(), static_cast<std::size_t>(rows * 19));
        for (const auto& [cell, times] : cellsSeen) EXPECT_EQ(times, 1) << cell.first << "," << cell.second;
        for (int r = 1; r <= rows; ++r) {
            EXPECT_EQ(pagesOfRow[r].size(), 1u) << "row " << r << " on more than one page";
            // A block of three rows fits on a page: it is not cut.
            const int firstOfBlock = (r - 1) / 3 * 3 + 1;
            EXPECT_EQ(pagesOfRow[r], pagesOfRow[firstOfBlock]) << "row " << r;
        }
        EXPECT_GT(job.pieces.back().page, 2);
    }
}

// One row of 2,000 short cells over 999 rows of two: the wide row's bands go
// on over a few pages, the other rows fill pages in the one band that holds
// their cells; no page is printed for a band without a cell of its rows.
TEST_F(LayoutTest, ABandWithoutACellOfARunIsNotPrinted) {
    QString text = QStringLiteral("Cells\r\n");
    for (int c = 0; c < 2000; ++c) text += QStringLiteral("c%1\t").arg(c);
    text += QStringLiteral("\r\n");
    for (int r = 1; r < 1000; ++r) text += QStringLiteral("a%1\tb%1\r\n").arg(r);
    metrics.rightEdgeTwips = 1080 + 9360;
    metrics.pageHeightTwips = 15840;
    const PrintJob job = LayoutMessageText(text, metrics);
    std::map<int, int> piecesOnPage;
    std::set<QString> texts;
    for (const PrintPiece& p : job.pieces) {
        ++piecesOnPage[p.page];
        if (p.text != QLatin1String("Cells")) {
            EXPECT_TRUE(texts.insert(p.text).second) << p.text.toStdString();
        }
    }
    EXPECT_EQ(texts.size(), 2000u + 2 * 999);
    const int pages = job.pieces.back().page + 1;
    EXPECT_EQ(piecesOnPage.size(), static_cast<std::size_t>(pages)) << "a page with nothing on it";
    // About a hundred lines a page: the 999 rows take ten, the wide row's
    // 2,000 cells in bands (a band and a blank line each) a few.
    EXPECT_LE(pages, 16);
}

// The made table on paper 98 lines high at the smallest type, 21 cells a
// band, under column headings of N lines: 30 cells a row in two bands, or
// 300 in 15.
struct TallHeadingCase {
    int headingLines;
    int columns;
    int bands;
    bool once;  // more than half a page of headings: each band's printed once
};
void PrintTo(const TallHeadingCase& c, std::ostream* os) {
    *os << c.headingLines << " heading lines of " << c.columns << " cells";
}

class TallHeadingTest : public LayoutTest, public ::testing::WithParamInterface<TallHeadingCase> {};

// The pages grow with the text: at most twice the pages of the bands printed
// one after the other, each under its heading once. Every cell stands on the
// paper once (and the title too where the headings are printed once), and
// the parts of every row on one page.
TEST_P(TallHeadingTest, ThePaperGrowsWithTheText) {
    const TallHeadingCase& c = GetParam();
    metrics.rightEdgeTwips = 1080 + 9360;
    metrics.pageHeightTwips = 15840;
    const PrintJob job =
        LayoutMessageText(TableUnderTallHeadings(QStringLiteral("Made"), c.headingLines, c.columns), metrics);
    ASSERT_DOUBLE_EQ(job.scale, MinimumPrintScale);
    const int pageLines = 98;
    const int oneAfterTheOther = (c.bands * (3 + c.headingLines + 300) + c.bands - 1 + pageLines - 1) / pageLines;
    const int pages = job.pieces.back().page + 1;
    EXPECT_LE(pages, 2 * oneAfterTheOther);

    std::map<QString, int> times;
    std::map<int, std::set<int>> pagesOfRow;
    for (const PrintPiece& p : job.pieces) {
        ++times[p.text];
        if (!p.text.startsWith(QLatin1Char('h')) && p.text != QLatin1String("Made"))
            pagesOfRow[(p.text.toInt() - 100000) / c.columns].insert(p.page);
    }
    EXPECT_EQ(times.size(), static_cast<std::size_t>(c.columns * (c.headingLines + 300) + 1));
    for (const auto& [text, count] : times) {
        if (text.startsWith(QLatin1Char('1'))) {
            EXPECT_EQ(count, 1) << text.toStdString();
        } else if (c.once) {
            EXPECT_EQ(count, 1) << text.toStdString();
        } else {
            EXPECT_GE(count, 1) << text.toStdString();
        }
    }
    for (const auto& [row, onPages] : pagesOfRow) EXPECT_EQ(onPages.size(), 1u) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Cases, TallHeadingTest,
                         ::testing::Values(TallHeadingCase{10, 30, 2, false}, TallHeadingCase{30, 30, 2, true},
                                           TallHeadingCase{60, 30, 2, true}, TallHeadingCase{300, 30, 2, true},
                                           TallHeadingCase{300, 300, 15, true}),
                         [](const auto& info) {
                             return "Heading" + std::to_string(info.param.headingLines) + "Cells" +
                                    std::to_string(info.param.columns);
                         });

// On Letter paper (98 lines a page at the smallest type, 168 characters a
// line): a title over a row whose first cell takes m lines of words and
// whose second is 30,000 letters, more than a page, then a row "a", "b".
// Wherever the first cell ends, the second band's heading is never the last
// line of a page (nor printed twice in a row), and no page starts with a
// blank line.
TEST_F(LayoutTest, ABandsHeadingStandsOnThePageOfItsFirstLine) {
    metrics.rightEdgeTwips = 12240 - 1080;
    metrics.pageHeightTwips = 15840;
    const QString letters(30000, QLatin1Char('x'));
    for (int m = 1; m <= 2 * 98; ++m) {
        SCOPED_TRACE(m);
        // 33 words of "abcd" a line.
        const QString words = QStringLiteral("abcd ").repeated(33 * m).trimmed();
        const PrintJob job = LayoutMessageText(
            QStringLiteral("T\r\n") + words + QStringLiteral("\t") + letters + QStringLiteral("\r\na\tb"), metrics);
        const auto lines = printedLines(job);
        int page = -1;
        for (auto at = lines.cbegin(); at != lines.cend(); ++at) {
            const auto [pageOf, y] = at->first;
            if (pageOf != page) {
                EXPECT_EQ(y, 900 * 1000) << "page " << pageOf << " starts with a blank line";
                page = pageOf;
            }
            const auto next = std::next(at);
            if (at->second.front().text == QLatin1String("T")) {
                ASSERT_NE(next, lines.cend());
                EXPECT_EQ(next->first.first, pageOf) << "\"T\" ends page " << pageOf;
                EXPECT_NE(next->second.front().text, QLatin1String("T")) << "on page " << pageOf;
            }
        }
    }
}

}  // namespace

}  // namespace duv
