#include "ui/MESSAGE1.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPageSize>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "MadeTables.h"
#include "support/PdfWords.h"
#include "support/TestServices.h"

namespace duv {

namespace {

class MESSAGE1Test : public ::testing::Test {
protected:
    TestServices t;
    MESSAGE1 w{t.services};

    QByteArray pdf() const { return t.readFile(QStringLiteral("print.pdf")); }
    // Width and height of the first page's media box, in points.
    static QSizeF firstPageSize(const QByteArray& pdf) {
        const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        const auto m = box.match(QString::fromLatin1(pdf));
        if (!m.hasMatch()) return {};
        return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    static int pageCount(const QByteArray& pdf) {
        return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
    }
};

TEST_F(MESSAGE1Test, LooksAsTheReportWindowShould) {
    EXPECT_EQ(w.windowTitle().toStdString(), "Message Center");
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w.Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w.Text1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(w.Text1->font().family().toStdString(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(w.Text1->font().pointSizeF(), 8.25);

    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text().toStdString(), "File");
    EXPECT_EQ(menus[1]->text().toStdString(), "History");
    const QList<QAction*> file = menus[0]->menu()->actions();
    ASSERT_EQ(file.size(), 5);
    EXPECT_EQ(file[0], w.ClearItem);
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_EQ(file[2], w.PrintItem);
    EXPECT_EQ(file[3], w.PrintSetupItem);
    EXPECT_EQ(file[4], w.FontItem);
    EXPECT_EQ(menus[1]->menu()->actions(), (QList<QAction*>{w.StartItem, w.EndItem}));
    struct Item {
        QAction* action;
        const char* text;
        bool enabled;
    };
    for (const Item& i : {Item{w.ClearItem, "Clear", true}, Item{w.PrintItem, "Print", true},
                          Item{w.PrintSetupItem, "Print Setup", true}, Item{w.FontItem, "Font", false},
                          Item{w.StartItem, "Start", false}, Item{w.EndItem, "End", false}}) {
        EXPECT_EQ(i.action->text().toStdString(), i.text);
        EXPECT_EQ(i.action->isEnabled(), i.enabled) << i.text;
    }
}

TEST_F(MESSAGE1Test, NewTextIsAppendedAndKeptInView) {
    w.appendText(QStringLiteral("first\r\n"));
    QTextCursor c = w.Text1->textCursor();
    c.setPosition(0);
    w.Text1->setTextCursor(c);
    w.appendText(QStringLiteral("second\r\n"));
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), "first\nsecond\n");
    EXPECT_EQ(w.Text1->textCursor().position(), w.Text1->document()->characterCount() - 1);
    // Any change of the text, typed or set, brings the caret to the end.
    w.Text1->setPlainText(QStringLiteral("replaced"));
    EXPECT_EQ(w.Text1->textCursor().position(), 8);
}

TEST_F(MESSAGE1Test, ClearEmptiesTheText) {
    w.appendText(QStringLiteral("report\r\n"));
    w.ClearItem->trigger();
    EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
}

TEST_F(MESSAGE1Test, TheBoxFillsTheWindowOnlyAboveTheMinimumSizes) {
    w.show();
    w.setWindowState(Qt::WindowNoState);
    w.resize(900, 700);
    EXPECT_EQ(w.Text1->geometry(), QRect(QPoint(0, 0), w.centralWidget()->size()));
    const QSize large = w.Text1->size();
    // 2,500 x 3,500 twips are 166 x 233 pixels: below them the box keeps its size.
    w.resize(200, 120);
    ASSERT_LT(w.centralWidget()->height(), 166);
    ASSERT_LT(w.centralWidget()->width(), 233);
    EXPECT_EQ(w.Text1->size(), large);
}

TEST_F(MESSAGE1Test, PrintSetupShowsThePrinterDialog) {
    t.dialogs.answerPrinterSetup(QPageLayout::Landscape);
    w.PrintSetupItem->trigger();
    EXPECT_TRUE(t.dialogs.allAnswered());
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("print.pdf"))));
}

TEST_F(MESSAGE1Test, PrintWithAnEmptyTextDoesNothing) {
    w.PrintItem->trigger();  // no dialog expected
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("print.pdf"))));
}

TEST_F(MESSAGE1Test, PrintPrintsInTheChosenOrientation) {
    w.appendText(QStringLiteral("Judge\tMean\tDeviation\r\n1\t0.50\t0.12\r\n"));
    t.dialogs.answerPrinterSetup(QPageLayout::Landscape);
    w.PrintItem->trigger();
    const QByteArray out = pdf();
    ASSERT_TRUE(out.startsWith("%PDF"));
    EXPECT_EQ(pageCount(out), 1);
    const QSizeF page = firstPageSize(out);
    EXPECT_GT(page.width(), page.height());
}

TEST_F(MESSAGE1Test, ACancelledPrinterSetUpPrintsNothing) {
    w.appendText(QStringLiteral("report line\r\n"));
    t.dialogs.answerPrinterSetup(std::nullopt);
    w.PrintItem->trigger();
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("print.pdf"))));
    EXPECT_TRUE(t.dialogs.messages().isEmpty());

    // A cancel keeps the orientation chosen before.
    t.dialogs.answerPrinterSetup(QPageLayout::Landscape);
    w.PrintSetupItem->trigger();
    t.dialogs.answerPrinterSetup(std::nullopt);
    w.PrintItem->trigger();
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("print.pdf"))));
}

TEST_F(MESSAGE1Test, APrintThatCannotStartSaysSo) {
    w.appendText(QStringLiteral("report line\r\n"));
    t.printers.setPdfOutput(t.path(QStringLiteral("no such folder/print.pdf")));
    t.dialogs.answerPrinterSetup(QPageLayout::Portrait);
    t.dialogs.expectMessage(PrintNotStartedText);
    w.PrintItem->trigger();
    EXPECT_FALSE(QFile::exists(t.printers.pdfOutput()));
    EXPECT_EQ(w.Text1->toPlainText().toStdString(), "report line\n") << "the text stays";
}

// With no printer installed the dialog offers a PDF file: the text goes there.
TEST_F(MESSAGE1Test, WithoutAPrinterTheTextGoesIntoThePdfFilePicked) {
    w.appendText(QStringLiteral("Judge\tMean\r\n1\t0.50\r\n"));
    t.removePrinters();
    const QString picked = t.path(QStringLiteral("report.pdf"));
    t.dialogs.answerPrinterSetupToPdf(picked, QPageLayout::Landscape);
    w.PrintItem->trigger();
    const QByteArray out = t.readFile(picked);
    ASSERT_TRUE(out.startsWith("%PDF"));
    EXPECT_EQ(pageCount(out), 1);
    EXPECT_GT(firstPageSize(out).width(), firstPageSize(out).height());
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("print.pdf"))));
}

TEST_F(MESSAGE1Test, ALongTextIsPrintedOnSeveralPages) {
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("line %1\tvalue\r\n").arg(i);
    w.appendText(text);
    t.dialogs.answerPrinterSetup(QPageLayout::Portrait);
    w.PrintItem->trigger();
    const QByteArray out = pdf();
    ASSERT_TRUE(out.startsWith("%PDF"));
    // An 8-point line is about 0.15 inch: some 60 to 70 lines fit on a page.
    EXPECT_GE(pageCount(out), 3);
    EXPECT_LE(pageCount(out), 5);
}

// The made table read from the paper: every page with words; each row's
// cells on one page; no page ending with a heading line whose next line of
// words is rows of its band (a line of the title: any rows); every cell
// once, and the title once; at most half the pages, plus two, ending their
// words within the top quarter. A band is the columns whose cells share a
// printed line.
struct MadePaper {
    int pages = 0, bands = 0, mostLines = 0;
    std::vector<std::string> faults;
};

MadePaper ReadMadeTable(const PdfWords& printed, int headingLines) {
    MadePaper out;
    const auto fault = [&out](const std::string& f) {
        if (out.faults.size() < 12) out.faults.push_back(f);
    };
    out.pages = static_cast<int>(printed.pages.size());
    const QList<QList<PdfWord>> lines = printed.lines();
    // A word's column, or -1 for the title's.
    const auto column = [](const QString& w) {
        if (w == QLatin1String("Tall") || w == QLatin1String("headings")) return -1;
        return w.startsWith(QLatin1Char('h')) ? w.mid(1).toInt() % 30 : (w.toInt() - 100000) % 30;
    };
    std::vector<int> band(30);  // by column: a column of its band, the band's own at its root
    for (int c = 0; c < 30; ++c) band[static_cast<std::size_t>(c)] = c;
    const std::function<int(int)> root = [&](int c) {
        int& up = band[static_cast<std::size_t>(c)];
        return up == c ? c : up = root(up);
    };
    std::map<QString, int> times;
    std::map<int, std::set<int>> pagesOfRow;
    std::map<int, int> linesOnPage;
    for (const QList<PdfWord>& line : lines) {
        ++linesOnPage[line.front().page];
        int first = -1;  // the line's first column
        for (const PdfWord& w : line) {
            ++times[w.text];
            const int c = column(w.text);
            if (c < 0) continue;
            if (first < 0) first = c;
            band[static_cast<std::size_t>(root(c))] = root(first);
            if (!w.text.startsWith(QLatin1Char('h'))) pagesOfRow[(w.text.toInt() - 100000) / 30].insert(w.page);
        }
    }
    std::set<int> roots;
    for (int c = 0; c < 30; ++c) roots.insert(root(c));
    out.bands = static_cast<int>(roots.size());
    for (const auto& [page, n] : linesOnPage) out.mostLines = std::max(out.mostLines, n);
    if (static_cast<int>(linesOnPage.size()) != out.pages) fault("a page without words");
    if (times.size() != 30u * (headingLines + 300) + 2) fault(std::to_string(times.size()) + " words");
    for (const auto& [word, n] : times)
        if (n != 1) fault(word.toStdString() + " printed " + std::to_string(n) + " times");
    for (const auto& [row, pages] : pagesOfRow)
        if (pages.size() != 1) fault("row " + std::to_string(row) + " on " + std::to_string(pages.size()) + " pages");
    int early = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QList<PdfWord>& line = lines[i];
        const bool lastOnPage = i + 1 == lines.size() || lines[i + 1].front().page != line.front().page;
        if (!lastOnPage) continue;
        const PdfPageSize page = printed.pages.value(line.front().page);
        if (line.front().yMax - 45 <= (page.height - 90) / 4) ++early;
        if (i + 1 == lines.size()) continue;
        const QList<PdfWord>& next = lines[i + 1];
        const bool heading = std::none_of(line.cbegin(), line.cend(), [&](const PdfWord& w) {
            return !w.text.startsWith(QLatin1Char('h')) && column(w.text) >= 0;
        });
        const int nextColumn = column(next.front().text);
        if (heading && !next.front().text.startsWith(QLatin1Char('h')) && nextColumn >= 0 &&
            (column(line.front().text) < 0 || root(column(line.front().text)) == root(nextColumn)))
            fault("a heading ends page " + std::to_string(line.front().page + 1) + " over its band's rows");
    }
    if (early > out.pages / 2 + 2) fault(std::to_string(early) + " pages end within their top quarter");
    return out;
}

// The made table on A4 and Letter portrait (three bands each), under column
// headings of 40, 100 and 1,000 lines, each band's heading printed once. The
// paper takes at most twice the pages of the bands printed one after the
// other, each under its heading once (on A4, 12, 10 and 30 pages), never the
// rows times the heading (it took 600, 900 and 7,200 pages on A4).
TEST_F(MESSAGE1Test, APrintedTableGrowsWithItsTextNotWithItsRowsTimesItsHeading) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    struct Paper {
        const char* name;
        QPageSize::PageSizeId id;
        int bands;
    };
    for (const Paper& paper : {Paper{"A4", QPageSize::A4, 3}, Paper{"Letter", QPageSize::Letter, 3}}) {
        for (const int headingLines : {40, 100, 1000}) {
            SCOPED_TRACE(std::string(paper.name) + " " + std::to_string(headingLines));
            w.Text1->setPlainText(TableUnderTallHeadings(QStringLiteral("Tall headings"), headingLines));
            t.dialogs.answerPrinterSetup(QPageLayout::Portrait, QPageSize(paper.id));
            w.PrintItem->trigger();
            KeepPrint(t.path(QStringLiteral("print.pdf")),
                      QStringLiteral("tall-heading-%1-%2").arg(QLatin1String(paper.name)).arg(headingLines));
            const PdfWords printed = ReadPdfWords(t.path(QStringLiteral("print.pdf")));
            ASSERT_TRUE(printed.read) << printed.error.toStdString();
            const MadePaper read = ReadMadeTable(printed, headingLines);
            EXPECT_EQ(read.bands, paper.bands);
            for (const std::string& f : read.faults) ADD_FAILURE() << f;
            const int text = paper.bands * (3 + headingLines + 300) + paper.bands - 1;
            EXPECT_LE(read.pages, 2 * ((text + read.mostLines - 1) / read.mostLines));
            if (paper.bands == 3) {
                EXPECT_LE(read.pages, headingLines == 40 ? 24 : headingLines == 100 ? 20 : 60);
            }
        }
    }
}

// A paragraph of 3,000 words pasted as one line over a table of 200 columns
// and ten rows, printed on A4 portrait: the title is printed once, every
// cell once, and the paper takes at most twice the table's own pages, or the
// table's own and twice the title's alone, and two more (the title over
// every band took seven times the title's pages).
TEST_F(MESSAGE1Test, APastedParagraphOverAWideTableIsPrintedOnce) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    const auto print = [this](const QString& text, const QString& keep) {
        w.Text1->setPlainText(text);
        t.dialogs.answerPrinterSetup(QPageLayout::Portrait, QPageSize(QPageSize::A4));
        w.PrintItem->trigger();
        KeepPrint(t.path(QStringLiteral("print.pdf")), keep);
        return ReadPdfWords(t.path(QStringLiteral("print.pdf")));
    };
    const QString title = TitleOfWords(3000), table = WideTable(200, 10);
    const PdfWords tableAlone = print(table, QStringLiteral("wide-table-A4"));
    const PdfWords titleAlone = print(title, QStringLiteral("paragraph-A4"));
    const PdfWords printed =
        print(title + QStringLiteral("\r\n\r\n") + table, QStringLiteral("paragraph-over-wide-table-A4"));
    for (const PdfWords* paper : {&tableAlone, &titleAlone, &printed})
        ASSERT_TRUE(paper->read) << paper->error.toStdString();
    const auto tablePages = tableAlone.pages.size(), titlePages = titleAlone.pages.size();
    EXPECT_LE(printed.pages.size(), std::max(2 * tablePages, tablePages + 2 * titlePages) + 2)
        << "the table alone takes " << tablePages << " pages, the title alone " << titlePages;
    std::map<QString, int> times;
    for (const PdfWord& word : printed.words) ++times[word.text];
    EXPECT_EQ(times.size(), 3000u + 200u * 11u);
    for (const auto& [word, n] : times) EXPECT_EQ(n, 1) << word.toStdString();
}

// The words as a reader of the paper reads them, line by line, run together.
QString PrintedCharacters(const PdfWords& paper) {
    QString out;
    for (const QList<PdfWord>& line : paper.lines())
        for (const PdfWord& w : line) out += w.text;
    return out;
}

// The tallest word box: the size of the type.
double TypeHeight(const PdfWords& paper) {
    double h = 0;
    for (const PdfWord& w : paper.words) h = std::max(h, w.yMax - w.yMin);
    return h;
}

// Lines of 200 characters, one with blanks and one without, beside a table
// that fits: on A4 and on Letter, portrait, every character is printed
// inside the margins, the long lines going on in the next lines, and the
// type keeps its size.
TEST_F(MESSAGE1Test, LinesOf200CharactersGoOnInTheNextLinesWithNothingLost) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    QString notice = QStringLiteral("ELEMENT NOT FOUND: 3Lz+3T (Kaetlyn OSMOND, LSP, ISU GP 2017 Skate Canada International)");
    for (int i = 0; notice.size() < 200; ++i) notice += QStringLiteral(" ccosp%1").arg(i % 10);
    notice.truncate(200);
    QString digits;
    while (digits.size() < 200) digits += QStringLiteral("0123456789");
    const QString table = QStringLiteral("Judge\tMean\tDeviation\r\n1\t0.50\t0.12\r\n");
    const QString text = table + notice + QStringLiteral("\r\n") + digits + QStringLiteral("\r\n");
    ASSERT_EQ(notice.size(), 200);

    struct Paper {
        const char* name;
        QPageSize::PageSizeId id;
    };
    for (const Paper& paper : {Paper{"A4", QPageSize::A4}, Paper{"Letter", QPageSize::Letter}}) {
        SCOPED_TRACE(paper.name);
        // The table alone, then with the long lines.
        w.Text1->setPlainText(table);
        t.dialogs.answerPrinterSetup(QPageLayout::Portrait, QPageSize(paper.id));
        w.PrintItem->trigger();
        const PdfWords alone = ReadPdfWords(t.path(QStringLiteral("print.pdf")));
        ASSERT_TRUE(alone.read) << alone.error.toStdString();

        w.Text1->setPlainText(text);
        t.dialogs.answerPrinterSetup(QPageLayout::Portrait, QPageSize(paper.id));
        w.PrintItem->trigger();
        KeepPrint(t.path(QStringLiteral("print.pdf")), QStringLiteral("long-lines-") + QLatin1String(paper.name));
        const PdfWords printed = ReadPdfWords(t.path(QStringLiteral("print.pdf")));
        ASSERT_TRUE(printed.read) << printed.error.toStdString();
        ASSERT_EQ(printed.pages.size(), 1);
        const QSizeF size = QPageSize(paper.id).size(QPageSize::Point);
        EXPECT_NEAR(printed.pages[0].width, size.width(), 0.5);
        EXPECT_NEAR(printed.pages[0].height, size.height(), 0.5);

        // Inside the left and right margins of three quarters of an inch.
        for (const PdfWord& word : printed.words)
            EXPECT_TRUE(word.xMin >= 54 - 0.5 && word.xMax <= size.width() - 54 + 0.5 && word.yMin >= 36)
                << word.text.toStdString() << " " << word.xMin << " - " << word.xMax;
        QString expected = text;
        expected.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_EQ(PrintedCharacters(printed), expected);
        // Each long line takes more than one printed line, the table one each.
        EXPECT_GE(printed.lines().size(), 2 + 2 * 2);
        EXPECT_EQ(printed.lines().value(0).size(), 3);
        EXPECT_NEAR(TypeHeight(printed), TypeHeight(alone), 0.01) << "the type keeps its size";
    }
}

// A report that fits the paper prints as it always did: from the margin,
// the type at full size, the columns the text box's tab stops apart.
TEST_F(MESSAGE1Test, AReportThatFitsPrintsAtFullSizeFromTheMargin) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    w.appendText(QStringLiteral("Judge\tMean\r\n1\t0.50\r\n"));
    t.dialogs.answerPrinterSetup(QPageLayout::Portrait, QPageSize(QPageSize::A4));
    w.PrintItem->trigger();
    const PdfWords printed = ReadPdfWords(t.path(QStringLiteral("print.pdf")));
    ASSERT_TRUE(printed.read) << printed.error.toStdString();
    const QList<QList<PdfWord>> lines = printed.lines();
    ASSERT_EQ(lines.size(), 2);
    // The screen's tab stops in points: 15 twips a pixel, 20 twips a point.
    const double stop = w.Text1->tabStopDistance() * 15.0 / 20.0;
    for (const QList<PdfWord>& line : lines) {
        ASSERT_EQ(line.size(), 2);
        EXPECT_NEAR(line[0].xMin, 54, 0.5);
        EXPECT_NEAR(line[1].xMin, 54 + stop, 0.5);
    }
    // 8.25-point type: a box of about that height, as the paper gives it.
    EXPECT_GT(TypeHeight(printed), 8.25);
    EXPECT_LT(TypeHeight(printed), 8.25 * 1.5);
}

}  // namespace

}  // namespace duv
