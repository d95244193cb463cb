// Tables too wide for the paper, of every shape, under titles of every
// length, read back from the print by the words of their cells: no page
// without ink, a row whose parts fit on a page on one page, no heading ending
// a page above its band's rows, every cell printed, pages filled, and the
// paper growing with the text, whether the headings stand over every run or
// are printed once.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "MadeTables.h"
#include "PrintProperties.h"

namespace duv {

namespace {

// The faults, one to a line.
std::string Listed(const PrintReading& r) {
    std::string out;
    for (const std::string& f : r.faults) out += "  " + f + "\n";
    return out;
}

// Six columns of "r<row>c<col>" under "T" and column headings "h<line>c<col>",
// tab stops 1,200 twips apart, on paper 2,000 twips wide from the margin and
// 4,000 high: two bands of three columns, 16 lines a page at the smallest
// type. `rowCells(row)` and `headingCells(line)` say how many of the
// columns, from the first or (negative) from the fourth, hold a cell.
QString SixColumns(int headingLines, int rows, int blockRows, const std::function<int(int)>& rowCells,
                   const std::function<int(int)>& headingCells) {
    const auto line = [](const QString& label, int cells) {
        QStringList out;
        for (int c = 1; c <= 6; ++c) {
            const bool filled = cells >= 0 ? c <= cells : c >= 4 && c - 3 <= -cells;
            out << (filled ? label.arg(c) : QString());
        }
        return out.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    };
    QString text = QStringLiteral("T\r\n");
    for (int h = 1; h <= headingLines; ++h)
        text += line(QStringLiteral("h%1c").arg(h) + QStringLiteral("%1"), headingCells(h));
    text += QStringLiteral("\r\n");
    for (int r = 1; r <= rows; ++r) {
        text += line(QStringLiteral("r%1c").arg(r) + QStringLiteral("%1"), rowCells(r));
        if (r % blockRows == 0 && r < rows) text += QStringLiteral("\r\n");
    }
    return text;
}

struct FaultCase {
    const char* name;
    QString text;
    double room, tabStop, pageHeight;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const auto All = [](int) { return 6; };

const FaultCase FaultCases[] = {
    // A band with no cell in the column headings: its eight empty heading
    // lines filled a page of their own.
    {"EmptyHeadingLines",
     QStringLiteral("h\r\n") +
         [] {
             QString lines;
             for (int h = 1; h <= 8; ++h) lines += QStringLiteral("h%1\ta\r\n").arg(h);
             return lines;
         }() +
         QStringLiteral("\r\n\t\t\t\t\t\t\tc"),
     1000, 720, 2400},
    // A page three lines of full-size type high and ten characters wide:
    // the rows' empty lines in the first band went onto a page of their own.
    {"EmptyRowLines",
     QStringLiteral("h\r\nh1\ta\t\t\t\t\t\tb\r\nh2\ta\t\t\t\t\t\tb\r\n\r\n"
                    "\t\t\t\t\t\t\t1\r\n\t\t\t\t\t\t\t2"),
     1000, 720,
     1800 + 3 * 240},
    // Rows of three cells, then rows of six, each a block: the later rows'
    // parts stood on different pages.
    {"ALaterRunsParts", SixColumns(12, 20, 1, [](int r) { return r <= 10 ? 3 : 6; }, All), 2000, 1200, 4000},
    // The first row fills the first band only: the second band's heading
    // stood over nothing but that row's empty line.
    {"AHeadingOverNothing", SixColumns(12, 30, 2, [](int r) { return r == 1 ? 3 : 6; }, All), 2000, 1200, 4000},
    // The second band's heading has a cell in its first line only: its title
    // stood alone on a page, then came an empty page.
    {"TheTitleAlone", SixColumns(40, 20, 1, All, [](int h) { return h == 1 ? 6 : 3; }), 2000, 1200, 4000},
};

class PrintFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PrintFaultTest, EveryPropertyHolds) {
    const FaultCase& c = GetParam();
    PrintMetrics metrics{[](const QString& s) { return 100.0 * static_cast<double>(s.size()); }, {}, 240.0,
                         c.pageHeight};
    metrics.rightEdgeTwips = PrintLeftMarginTwips + c.room;
    metrics.tabStopTwips = c.tabStop;
    const PrintJob job = LayoutMessageText(c.text, metrics);
    ASSERT_DOUBLE_EQ(job.scale, MinimumPrintScale);
    const PrintReading reading = ReadBandedPrint(ReadTableText(c.text, c.tabStop), job, metrics);
    EXPECT_GE(reading.bands, 2);
    EXPECT_TRUE(reading.faults.empty()) << Listed(reading);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintFaultTest, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A paragraph pasted as one line over a table too wide for the paper, on
// about A4 (right edge 10,826, 16,838 high) or a page twenty characters wide.
struct TitleCase {
    const char* name;
    int words, cells, rows;
    double rightEdge, pageHeight;
    int mostPages;  // what the paper may take at the most on these measures
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

const TitleCase TitleCases[] = {
    {"ThreeThousandWordsOver200Cells", 3000, 200, 10, 10826, 16838, 10},
    {"ThreeThousandWordsOver2000Cells", 3000, 2000, 2, 10826, 16838, 16},
    {"TwentyThousandWordsOver2000Cells", 20000, 2000, 2, 10826, 16838, 53},
    {"TwentyThousandWordsOnANarrowPage", 20000, 2000, 2, 3080, 4000, 1544},
};

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

// The title printed once: the paper takes at most twice the table's own
// pages, or the table's own and twice the title's alone, and two more; every
// property holds (it took 21, 196, 772 and 139,626 pages with the title over
// every band).
TEST_P(TitleTest, ATitleOverABandedTableIsPrintedOnce) {
    const TitleCase& c = GetParam();
    PrintMetrics metrics{[](const QString& s) { return 100.0 * static_cast<double>(s.size()); }, {}, 240.0,
                         c.pageHeight};
    metrics.rightEdgeTwips = c.rightEdge;
    const auto pages = [&metrics](const QString& text) {
        const PrintJob job = LayoutMessageText(text, metrics);
        return job.pieces.isEmpty() ? 0 : job.pieces.back().page + 1;
    };
    const QString title = TitleOfWords(c.words), table = WideTable(c.cells, c.rows);
    const QString text = title + QStringLiteral("\r\n\r\n") + table;
    const int tableAlone = pages(table), titleAlone = pages(title);
    const PrintJob job = LayoutMessageText(text, metrics);
    ASSERT_FALSE(job.pieces.isEmpty());
    const int printed = job.pieces.back().page + 1;
    EXPECT_LE(printed, std::max(2 * tableAlone, tableAlone + 2 * titleAlone) + 2)
        << "the table alone takes " << tableAlone << " pages, the title alone " << titleAlone;
    EXPECT_LE(printed, c.mostPages);
    const PrintReading reading = ReadBandedPrint(ReadTableText(text, metrics.tabStopTwips), job, metrics);
    EXPECT_TRUE(reading.once);
    EXPECT_GE(reading.bands, 2);
    EXPECT_TRUE(reading.faults.empty()) << Listed(reading);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleTest, ::testing::ValuesIn(TitleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// The same dice on every machine and every run.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

private:
    std::uint64_t state_;
};

// A table's shape: a title of words on one line (or none), columns (a band
// holds `bandColumns` of them), heading lines with some cells empty, rows
// with some sparse and some with a cell long enough to go on in the next
// lines (one to three, or past a page), in blocks, on pages of `pageLines`
// lines; the first row may hold cells in the last band only.
struct Shape {
    int titleWords = 1;  // 0: no title
    int columns = 2, bandColumns = 1, headingLines = 0, rows = 1, pageLines = 3, blockRows = 0;
    int emptyHeadings = 0, sparse = 0, longCells = 0;  // in a hundred
    int longLines = 3;  // at most, of a long cell
    bool longLast = false;  // long cells in the last column only
    bool firstRowLast = false;
    std::string describe() const {
        return (titleWords > 0 ? "a title of " + std::to_string(titleWords) + " words, " : "no title, ") +
               std::to_string(columns) + " columns (" + std::to_string(bandColumns) + " a band), " +
               std::to_string(headingLines) + " heading lines (" + std::to_string(emptyHeadings) +
               "% empty), " + std::to_string(rows) + " rows (" + std::to_string(sparse) + "% sparse, " +
               std::to_string(longCells) + "% long cells of up to " + std::to_string(longLines) +
               (longLast ? " in the last column" : "") + " lines, blocks of " + std::to_string(blockRows) +
               (firstRowLast ? ", the first in the last band" : "") + "), " + std::to_string(pageLines) +
               " lines a page";
    }
};

Shape ShapeOf(Dice& dice) {
    Shape s;
    s.bandColumns = dice.between(1, 8);
    s.pageLines = dice.between(3, 80);
    // A third of the shapes in a few bands under a few heading lines, where
    // the headings mostly stand over every run.
    const bool few = dice.between(0, 2) == 0;
    s.columns = few ? dice.between(s.bandColumns + 1, 3 * s.bandColumns)
                    : std::max(dice.between(2, 60), s.bandColumns + 1);
    const int headings = dice.between(0, 9);
    s.headingLines = few            ? dice.between(0, 3)
                     : headings < 4 ? dice.between(0, 5)
                     : headings < 7 ? dice.between(6, 40)
                                    : dice.between(41, 400);
    const int rows = dice.between(0, 9);
    s.rows = rows < 5 ? dice.between(1, 30) : rows < 8 ? dice.between(31, 120) : dice.between(121, 400);
    if (s.headingLines == 0) s.rows = std::max(s.rows, 2);  // a table is two lines or more
    s.blockRows = s.headingLines == 0 ? 0 : dice.between(0, 6);
    s.emptyHeadings = dice.chance(0.5) ? 0 : 10 * dice.between(1, 9);
    s.sparse = dice.chance(0.5) ? 0 : 10 * dice.between(1, 5);
    s.longCells = dice.chance(0.6) ? 0 : dice.between(2, 20);
    s.longLines = dice.chance(0.8) ? 3 : s.pageLines + 5;
    s.longLast = dice.chance(0.5);
    s.firstRowLast = dice.chance(0.2);
    return s;
}

// A title's words: none, a few, or up to 3,000 (a paragraph on one line).
int TitleWords(Dice& dice) {
    const int kind = dice.between(0, 9);
    return kind < 2 ? 0 : kind < 7 ? dice.between(1, 3) : kind < 9 ? dice.between(4, 300) : dice.between(301, 3000);
}

// The text of a shape and its paper: tab stops 1,200 twips apart, every
// label of a cell narrower than 1,000, so that `bandColumns` columns fill a
// band at the smallest type; a long cell is words enough for one to three
// lines of its band.
struct Made {
    QString text;
    PrintMetrics metrics;
};

Made Make(const Shape& s, Dice& dice) {
    Made m;
    const double band = (s.bandColumns - 1) * 1200.0 + 1000;
    m.metrics = {[](const QString& t) { return 100.0 * static_cast<double>(t.size()); }, {}, 240.0,
                 2 * PrintTopMarginTwips + s.pageLines * 144.0 - 72};
    m.metrics.tabStopTwips = 1200;
    m.metrics.rightEdgeTwips = PrintLeftMarginTwips + MinimumPrintScale * band;
    QString& text = m.text;
    if (s.titleWords > 0) text = TitleOfWords(s.titleWords) + QStringLiteral("\r\n");
    for (int h = 0; h < s.headingLines; ++h) {
        QStringList cells;
        for (int c = 0; c < s.columns; ++c)
            cells << (dice.chance(s.emptyHeadings / 100.0) ? QString() : QStringLiteral("h%1c%2").arg(h).arg(c));
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    if (s.headingLines > 0) text += QStringLiteral("\r\n");
    const int wordsALine = static_cast<int>(band) / 1000;
    int inBlock = 0, blockSize = s.blockRows > 0 ? dice.between(1, s.blockRows) : 0;
    for (int r = 0; r < s.rows; ++r) {
        if (blockSize > 0 && inBlock == blockSize) {
            text += QStringLiteral("\r\n");
            inBlock = 0;
            blockSize = dice.between(1, s.blockRows);
        }
        ++inBlock;
        const bool sparse = dice.chance(s.sparse / 100.0);
        // The first row in the last band only: from its first column.
        const int from = r == 0 && s.firstRowLast ? s.columns - 1 - (s.columns - 1) % s.bandColumns : 0;
        QStringList cells;
        bool any = false;
        for (int c = 0; c < s.columns; ++c) {
            const bool filled = c >= from && ((!sparse || dice.chance(0.25)) || (!any && c + 1 == s.columns));
            if (!filled) {
                cells << QString();
                continue;
            }
            any = true;
            if ((s.longLast && c + 1 < s.columns) || !dice.chance(s.longCells / 100.0)) {
                cells << QStringLiteral("r%1c%2").arg(r).arg(c);
                continue;
            }
            QStringList words;
            const int n = dice.between(wordsALine + 1, s.longLines * std::max(wordsALine, 1));
            for (int w = 0; w < n; ++w) words << QStringLiteral("r%1c%2w%3").arg(r).arg(c).arg(w);
            cells << words.join(QLatin1Char(' '));
        }
        text += cells.join(QLatin1Char('\t')) + (r + 1 < s.rows ? QStringLiteral("\r\n") : QString());
    }
    return m;
}

// How many shapes: a few hundred, or as many as DUV_PRINT_SHAPES says.
int ShapeCount() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("DUV_PRINT_SHAPES", &ok);
    return ok && n > 0 ? n : 300;
}

TEST(PrintPropertyTest, EveryGeneratedTableKeepsEveryProperty) {
    Dice dice(20261215);
    Dice titles(20261216);  // apart, so that the other dice make the shapes they made before titles
    int once = 0, repeated = 0, untitled = 0, paragraphs = 0;
    for (int i = 0, n = ShapeCount(); i < n; ++i) {
        Shape shape = ShapeOf(dice);
        shape.titleWords = TitleWords(titles);
        const Made made = Make(shape, dice);
        const PrintJob job = LayoutMessageText(made.text, made.metrics);
        const PrintReading reading = ReadBandedPrint(ReadTableText(made.text, 1200), job, made.metrics);
        if (reading.bands < 2) continue;  // sparse rows that fit the paper
        EXPECT_TRUE(reading.faults.empty()) << "shape " << i << ": " << shape.describe() << "\n" << Listed(reading);
        (reading.once ? once : repeated) += 1;
        untitled += shape.titleWords == 0 ? 1 : 0;
        paragraphs += shape.titleWords > 300 ? 1 : 0;
        if (HasFailure()) break;
    }
    // Nearly every shape is printed in bands, both ways of printing the
    // headings are met, and tables without a title and under a paragraph.
    EXPECT_GT(once + repeated, ShapeCount() * 9 / 10);
    EXPECT_GT(once, ShapeCount() / 10);
    EXPECT_GT(repeated, ShapeCount() / 10);
    EXPECT_GT(untitled, ShapeCount() / 20);
    EXPECT_GT(paragraphs, ShapeCount() / 40);
}

}  // namespace

}  // namespace duv
