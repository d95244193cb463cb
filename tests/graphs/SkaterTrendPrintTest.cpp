// The skater trend in the Message Center, on the screen and on paper: with a
// long and a short competition name every column starts at one place on
// every line, the headings above the figures.

#include <map>

#include <QPlainTextEdit>
#include <QPrinter>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include "TrendFixture.h"
#include "analysis/ElementStatisticsWalk.h"
#include "graphs/SkaterTrend.h"
#include "ui/MESSAGE1.h"
#include "ui/TextPrint.h"

namespace duv {

namespace {

using namespace trendfixture;

const char* const LongName = "ISU Grand Prix of Figure Skating 2017 Skate Canada International Regina";

// One line of the report: where each of its cells starts. The header has no
// cell under the competitions, so its first cell is column 1.
struct Line {
    QString text;
    std::vector<double> starts;
};

class SkaterTrendPrintTest : public GraphSessionTest {
protected:
    // The report written for the Message Center as the results screen writes
    // it, in the window's own font and tab stops.
    QString report() {
        open({{"A", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5)}},
              {LongName, "lsp", 3, {Skater("Anna Alt", 2, 0, 2, 6)}},
              {"Spring Cup", "lsp", 3, {Skater("Anna Alt", 1, 1, 0, 6)}}},
             "A", "LSP");
        const ReportWalkHooks hooks = keepMessages();
        AnalysisWalk walk(session, hooks);
        SkaterTrend(walk, MessageCenterLayout(center));
        return takeText();
    }

    // Every line of the table (title and empty lines left out) has its cells
    // at the same places as the others: the header from column 1, the rows,
    // the averages and the trends from column 0.
    static void expectColumnsLinedUp(const std::vector<Line>& lines) {
        ASSERT_EQ(lines.size(), 6u) << "header, three competitions, averages, trends";
        ASSERT_EQ(lines[0].starts.size(), 6u) << lines[0].text.toStdString();
        std::map<std::size_t, double> column;
        for (std::size_t l = 1; l < lines.size(); ++l) {
            SCOPED_TRACE(lines[l].text.toStdString());
            ASSERT_EQ(lines[l].starts.size(), 7u);
            for (std::size_t c = 0; c < 7; ++c) {
                if (l == 1) column[c] = lines[l].starts[c];
                EXPECT_NEAR(lines[l].starts[c], column[c], 0.01) << "column " << c;
            }
        }
        for (std::size_t c = 1; c < 7; ++c) {
            EXPECT_NEAR(lines[0].starts[c - 1], column[c], 0.01) << "heading of column " << c;
            EXPECT_GT(column[c], column[c - 1]);
        }
    }

    MESSAGE1 center{ts.services};
};

TEST_F(SkaterTrendPrintTest, OnPaperEveryColumnStartsAtOneX) {
    const QString text = report();
    ASSERT_TRUE(text.contains(QLatin1String(LongName)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);

    // The pieces on paper, line by line.
    std::map<std::pair<int, double>, Line> byLine;
    const double stop = center.Text1->tabStopDistance() * 15.0;
    for (const PrintPiece& piece : LayoutForPrinter(text, center.Text1->font(), stop, printer)) {
        Line& line = byLine[{piece.page, piece.y}];
        line.text += piece.text + QLatin1Char('|');
        line.starts.push_back(piece.x);
    }
    std::vector<Line> lines;
    for (const auto& [at, line] : byLine) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, QStringLiteral("Point trend for  Anna Alt|"));
    lines.erase(lines.begin());
    expectColumnsLinedUp(lines);
    // The figures start past the long name, and the short names' figures with them.
    EXPECT_GT(lines[2].starts[1] - lines[2].starts[0],
              center.Text1->fontMetrics().horizontalAdvance(QLatin1String(LongName)) * 15.0);
}

TEST_F(SkaterTrendPrintTest, OnTheScreenEveryColumnStartsAtOneX) {
    center.appendText(report());
    center.resize(1600, 800);
    std::vector<Line> lines;
    for (QTextBlock block = center.Text1->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.isEmpty() || text.startsWith(QStringLiteral("Point trend"))) continue;
        center.Text1->document()->documentLayout()->blockBoundingRect(block);  // lays the line out
        const QTextLayout* layout = block.layout();
        ASSERT_TRUE(layout && layout->lineCount() == 1) << text.toStdString();
        Line line{text, {}};
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] != QLatin1Char('\t') && (i == 0 || text[i - 1] == QLatin1Char('\t')))
                line.starts.push_back(layout->lineAt(0).cursorToX(static_cast<int>(i)));
        lines.push_back(line);
    }
    expectColumnsLinedUp(lines);
}

// The report is laid out for the text box's own tab stops, which the paper
// then keeps.
TEST_F(SkaterTrendPrintTest, TheReportIsLaidOutForTheTextBoxsTabStops) {
    EXPECT_DOUBLE_EQ(MessageCenterLayout(center).tabStop, center.Text1->tabStopDistance() * 15.0);
}

}  // namespace

}  // namespace duv
