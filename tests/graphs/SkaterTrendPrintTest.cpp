// The skater trend as the analyst prints it: the report in the Message
// Center, then "Print" in its File menu with the printer dialog answered, and
// the paper read back by an independent reader (pdftotext). On A4 and on
// Letter, portrait, every word lies on the page inside its margins, no word
// is lost, and the words of one column start at one x on every line, as the
// columns do on the screen.

#include <map>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>

#include "PaperFixture.h"
#include "RealEventFixture.h"
#include "TrendFixture.h"
#include "analysis/ElementStatisticsWalk.h"
#include "graphs/SkaterTrend.h"
#include "support/PdfWords.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

using namespace trendfixture;

const char* const LongName = "ISU Grand Prix of Figure Skating 2017 Skate Canada International Regina";

// One line of the table: where each of its cells starts. A header has no
// cell under the competitions, so its first cell is column 1.
struct Line {
    QString text;
    std::map<int, double> starts;  // column -> x
};

// Every line's cells at the same places as the others', each column right
// of the one before it.
void ExpectColumnsLinedUp(const std::vector<Line>& lines, double tolerance) {
    std::map<int, double> column;
    for (const Line& line : lines)
        for (const auto& [c, x] : line.starts) column.emplace(c, x);
    ASSERT_EQ(column.size(), 7u) << "the competitions and six columns of figures";
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text.toStdString());
        for (const auto& [c, x] : line.starts) EXPECT_NEAR(x, column[c], tolerance) << "column " << c;
    }
    for (int c = 1; c < 7; ++c) EXPECT_GT(column[c], column[c - 1]);
}

// The printed report against its text: line for line the same words, every
// word inside the page's margins; the columns of the table lines (those that
// hold a TAB) lined up.
void ExpectPrintedWhole(const QString& text, const PdfWords& paper, const Paper& size) {
    ExpectOnThePaper(paper, size);
    if (::testing::Test::HasFatalFailure()) return;

    QStringList textLines = text.split(QLatin1Char('\n'));
    textLines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    const QList<QList<PdfWord>> printed = paper.lines();
    ASSERT_EQ(printed.size(), textLines.size()) << "one printed line per line of text";
    std::vector<Line> table;
    for (qsizetype i = 0; i < textLines.size(); ++i) {
        const QString& t = textLines[i];
        QStringList words;
        for (const PdfWord& w : printed[i]) words << w.text;
        EXPECT_EQ(words, t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
        if (!t.contains(QLatin1Char('\t')) || words.size() != printed[i].size()) continue;
        // Each cell's first word, by the count of words before it.
        Line line{t, {}};
        const QStringList cells = t.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        int column = t.startsWith(QLatin1Char('\t')) ? 1 : 0;
        qsizetype word = 0;
        for (const QString& cell : cells) {
            if (word < printed[i].size()) line.starts[column] = printed[i][word].xMin;
            word += cell.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
            ++column;
        }
        table.push_back(line);
    }
    ExpectColumnsLinedUp(table, 0.05);
}

PdfWords PrintTrend(MESSAGE1& center, TestServices& ts, const Paper& paper) {
    return PrintFromTheMessageCenter(center, ts, paper, QStringLiteral("skater-trend-") + QLatin1String(paper.name));
}

class SkaterTrendPrintTest : public GraphSessionTest {
protected:
    // The report as the results screen writes it into the Message Center,
    // in the window's own font and tab stops.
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

    MESSAGE1 center{ts.services};
};

TEST_F(SkaterTrendPrintTest, OnPaperEveryWordIsOnThePageAndEveryColumnStartsAtOneX) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    const QString text = report();
    ASSERT_TRUE(text.contains(QLatin1String(LongName)));
    center.appendText(text);
    for (const Paper& paper : Papers) {
        SCOPED_TRACE(paper.name);
        ExpectPrintedWhole(center.Text1->toPlainText(), PrintTrend(center, ts, paper), paper);
    }
}

TEST_F(SkaterTrendPrintTest, OnTheScreenEveryColumnStartsAtOneX) {
    center.appendText(report());
    center.resize(1600, 800);
    std::vector<Line> lines;
    for (QTextBlock block = center.Text1->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.contains(QLatin1Char('\t'))) continue;
        center.Text1->document()->documentLayout()->blockBoundingRect(block);  // lays the line out
        const QTextLayout* layout = block.layout();
        ASSERT_TRUE(layout && layout->lineCount() == 1) << text.toStdString();
        Line line{text, {}};
        int column = text.startsWith(QLatin1Char('\t')) ? 1 : 0;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] != QLatin1Char('\t') && (i == 0 || text[i - 1] == QLatin1Char('\t')))
                line.starts[column++] = layout->lineAt(0).cursorToX(static_cast<int>(i));
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 6u) << "header, three competitions, averages, trends";
    ExpectColumnsLinedUp(lines, 0.01);
}

// The report is laid out for the text box's own tab stops, which the paper
// then keeps.
TEST_F(SkaterTrendPrintTest, TheReportIsLaidOutForTheTextBoxsTabStops) {
    EXPECT_DOUBLE_EQ(MessageCenterLayout(center).tabStop, center.Text1->tabStopDistance() * 15.0);
}

// The real championship's ladies' short program under three competition
// names, a long one among them, as a season's protocol: the analyst selects
// a skater on the results screen, runs "Skater" from the Analysis menu and
// prints the Message Center.
TEST(SkaterTrendPrintRealEventTest, ARealSeasonsTrendPrintsWholeOnA4AndLetter) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    QFile real(RealEventFile(QStringLiteral("gpcan2017.txt")));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray event = real.readAll();
    const QByteArray name = RealCompetition.toLatin1();
    QByteArray season = event;
    for (const char* other : {LongName, "Spring Cup"}) season += QByteArray(event).replace(name, other);

    RealEventScreen r(Model::Season);
    r.ts.writeFile(QStringLiteral("season.txt"), season);
    r.ts.dialogs.answerOpen(QStringLiteral("Open Protocol"), r.ts.path(QStringLiteral("season.txt")));
    r.screen->mnuFileItem[1]->trigger();
    r.screen->selectCompetition(0);
    r.screen->selectSegment(0);  // "LSP"
    r.screen->selectSkater(3);
    ASSERT_EQ(r.screen->EventList->currentText(), QStringLiteral("LSP"));
    MESSAGE1& center = r.ctx.messageCenter();
    center.ClearItem->trigger();
    r.screen->mnuAnalysisItem[6]->trigger();
    const QString text = center.Text1->toPlainText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("Point trend for")));
    ASSERT_EQ(text.count(QLatin1String(LongName)), 1) << text.toStdString();
    ASSERT_EQ(text.count(QLatin1String("Spring Cup")), 1) << text.toStdString();

    for (const Paper& paper : Papers) {
        SCOPED_TRACE(paper.name);
        ExpectPrintedWhole(text, PrintTrend(center, r.ts, paper), paper);
    }
}

}  // namespace

}  // namespace duv
