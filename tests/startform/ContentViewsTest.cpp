/*
 * Tests for the content listing, the matrix window and the printout built from a shared state. The
 * fixture fills the state before each test: three skaters, some filled slots and deductions. Each
 * test then reads the result back as listing text, print rows, PDF pages or grid cells. Any call
 * to setSkaters must come before the listing, print or grid is built, since they read the state
 * when called. The band test uses a measure of its own and needs no fixture.
 */
#include "startform/ContentViews.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "model/Dates.h"
#include "ui/AppContext.h"
#include "startform/ContentGrid.h"
#include "support/PdfWords.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Names are stored at a fixed width of 32, padded with spaces or cut off, so "Anna" becomes "Anna"
// followed by 28 spaces; the listing and grid must trim them.
QString Padded32(const QString& name) { return name.leftJustified(32, QLatin1Char(' '), true); }

// A state with three skaters; skater 1's third slot holds a triple Axel with
// grade -1 and base 2, entered at 13:05:09.
struct ContentFixture : ::testing::Test {
    TestServices t;
    // The reference points into t's state, so t must be declared first: members are built in
    // declaration order.
    SharedState& s = *t.state;

    // Each value set here is read by a test: slot 20's Points is listed as WEIGHT20=1.50, skater
    // 0's kinds in slots 0 and 24 become matrix row headings, and MiscD40's 2.25 is listed rounded
    // as 2.3.
    void SetUp() override {
        s.LineBreak = QStringLiteral("\r\n");
        setSkaters({"Anna", "Berta", "Clara"});
        s.CurrentSkater = 1;
        s.CurrentSkaterName = QStringLiteral("Berta");
        ContentRecord& r = s.ProgramContent(1, 2);
        r.Kind = QStringLiteral("JUMP");
        r.Code = QStringLiteral("3A");
        r.Grade = -1;
        r.Base = 2;
        r.Deduction = 0.5f;
        // The whole-day part 38000 drops out, since only the time of day is listed, giving
        // 13:05:09.
        r.EntryTime = Variant::fromDate(38000.0 + ToOaTime(QTime(13, 5, 9)));
        s.ProgramContent(1, 20).Kind = QStringLiteral("M1A");
        s.ProgramContent(1, 20).Code = QStringLiteral("M1A");
        s.ProgramContent(1, 20).Points = 1.5f;
        s.ProgramContent(0, 0).Kind = QStringLiteral("SPIN");
        s.ProgramContent(0, 24).Kind = QStringLiteral("M2C");
        s.MiscDeductions(1, 5) = 1;
        s.MiscDeductions(1, 40) = 2.25f;
        s.MiscDeductions(0, 5) = 9;  // another skater: not listed
    }
    // Only the count and the first names.size() entries are written; names beyond the new count
    // keep their old text.
    void setSkaters(const QStringList& names) {
        s.SkaterNameCount = static_cast<Integer>(names.size());
        for (int i = 0; i < names.size(); ++i) s.SkaterNames[i] = Padded32(names[i]);
    }
};

TEST_F(ContentFixture, ListingHasThreeHeadingLinesTwentySixBlocksAndFortyOneDeductionLines) {
    const QString text = ContentListingText(s);
    ASSERT_TRUE(text.endsWith("\r\n"));
    const QStringList lines = text.left(text.size() - 2).split("\r\n");
    ASSERT_EQ(lines.size(), 3 + 26 * 8 + 41);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "SKATER  =Berta");
    EXPECT_EQ(lines[2], "");

    const QStringList slot2 = lines.mid(3 + 2 * 8, 8);
    EXPECT_EQ(slot2, (QStringList{"ID02    ='JUMP'", "DESCRP02='3A'", "QUAL02  =-1.0", "DEDUCT02=0.5",
                                  "BASE02  =2.00", "WEIGHT02=0.00", "TIME02  =13:05:09", ""}));
    const QStringList slot25 = lines.mid(3 + 25 * 8, 8);
    EXPECT_EQ(slot25, (QStringList{"ID25    =''", "DESCRP25=''", "QUAL25  =0.0", "DEDUCT25=0.0", "BASE25  =0.00",
                                   "WEIGHT25=0.00", "TIME25  =00:00:00", ""}));
    // Listing lines print BASE and WEIGHT with two decimals, while the matrix cells use one.
    EXPECT_EQ(lines[3 + 20 * 8 + 5], "WEIGHT20=1.50");

    const QStringList misc = lines.mid(3 + 26 * 8);
    ASSERT_EQ(misc.size(), 41);
    for (int item = 0; item <= 40; ++item) {
        EXPECT_TRUE(misc[item].startsWith(QStringLiteral("MiscD%1 =").arg(item, 2, 10, QLatin1Char('0'))))
            << misc[item].toStdString();
    }
    EXPECT_EQ(misc[0], "MiscD00 =  0.0");
    EXPECT_EQ(misc[5], "MiscD05 =  1.0");
    EXPECT_EQ(misc[40], "MiscD40 =  2.3");
    // Exactly 26 lines start like an ID field, so no deduction or heading line can be taken for
    // one.
    EXPECT_EQ(lines.filter(QRegularExpression("^ID\\d\\d    =")).size(), 26);
}

TEST_F(ContentFixture, ListContentAppendsEachTimeAndLeavesTheCaret) {
    QPlainTextEdit box;
    box.setPlainText("earlier entry");
    QTextCursor caret = box.textCursor();
    caret.setPosition(3);
    box.setTextCursor(caret);

    // The text box keeps line breaks as "\n", so the expected text is the listing with its CRLFs
    // replaced.
    QString once = ContentListingText(s);
    once.replace("\r\n", "\n");
    ListContent(box, s);
    EXPECT_EQ(box.toPlainText(), "earlier entry" + once);
    ListContent(box, s);
    EXPECT_EQ(box.toPlainText(), "earlier entry" + once + once);
    // The caret set at 3 before the two appends must still be at 3 afterwards.
    EXPECT_EQ(box.textCursor().position(), 3);
}

TEST(EntryTimeTextTest, TimeOfDayOnTheTwentyFourHourClock) {
    const struct {
        Variant time;
        const char* expected;
    } cases[] = {
        {Variant::empty(), "00:00:00"},
        {Variant::fromDouble(0.0), "00:00:00"},
        {Variant::fromDate(38000.75), "18:00:00"},
        {Variant::fromDate(0.5 + 1.0 / 86400 * 0.6), "12:00:01"},    // rounded to the second
        {Variant::fromDate(0.99999999), "00:00:00"},                 // rounds up to midnight
        {Variant::fromDate(-1.25), "06:00:00"},                      // before 1899-12-30
        {Variant::fromDate(ToOaTime(QTime(23, 59, 59))), "23:59:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(EntryTimeText(c.time).toStdString(), c.expected) << c.time.value;
}

TEST_F(ContentFixture, PrintedRowsPutSlotsZeroToThirteenOnTheFirstPage) {
    const QList<ContentPrintRow> rows = ContentPrintRows(s);
    // There are two heading rows (names, then blank), then four rows per slot: DESCRP, QUAL, TIME
    // and a blank. Each row holds one entry per skater, so slot 2 starts at row 2 + 2 × 4 = 10.
    ASSERT_EQ(rows.size(), 2 + 26 * 4);
    EXPECT_EQ(rows[0].entries, (QStringList{"SKATER= Anna", "SKATER= Berta", "SKATER= Clara"}));
    EXPECT_TRUE(rows[1].entries.isEmpty());
    const int slot2 = 2 + 2 * 4;
    EXPECT_EQ(rows[slot2].entries[1], "DESCRP02='3A'");
    EXPECT_EQ(rows[slot2 + 1].entries[1], "QUAL02  =-1.0");
    EXPECT_EQ(rows[slot2 + 2].entries[1], "TIME02  =13:05:09");
    // Skater 0 has no entry time in slot 2, so its TIME entry shows midnight.
    EXPECT_EQ(rows[slot2 + 2].entries[0], "TIME02  =00:00:00");
    EXPECT_TRUE(rows[slot2 + 3].entries.isEmpty());

    for (int slot = 0; slot < 26; ++slot) {
        for (int k = 0; k < 4; ++k) {
            const ContentPrintRow& row = rows[2 + slot * 4 + k];
            EXPECT_EQ(row.page, slot <= 13 ? 0 : 1) << "slot " << slot;
            EXPECT_EQ(row.entries.size(), k == 3 ? 0 : 3);
        }
    }
    int headings = 0;
    for (const ContentPrintRow& row : rows) headings += row.entries.filter(QRegularExpression("^SKATER=")).size();
    // The names occur once in all, so the second page's rows repeat no heading.
    EXPECT_EQ(headings, 3);  // on the first page only
}

// The printed PDF: its page objects and their media boxes.
struct PdfPages {
    int count = 0;
    bool allLandscape = true;
};

// The lookahead keeps "/Type /Pages" out of the count. Each MediaBox with origin 0 0 must be wider
// than tall. Latin-1 maps each byte to one character, so binary streams do not stop the match.
PdfPages ReadPdfPages(const QByteArray& pdf) {
    PdfPages pages;
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++pages.count;
    const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    auto it = box.globalMatch(QString::fromLatin1(pdf));
    int boxes = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        ++boxes;
        if (m.captured(1).toDouble() <= m.captured(2).toDouble()) pages.allLandscape = false;
    }
    // With no readable media box the result is not landscape, so an unparsed PDF cannot pass.
    if (boxes == 0) pages.allLandscape = false;
    return pages;
}

// A list that fits across the paper takes two landscape sheets, also an
// empty one; skaters beyond the paper's width go on further pairs of sheets.
TEST_F(ContentFixture, PrintContentMakesTwoLandscapePagesPerBandOfSkaters) {
    // Three skaters fit one band; zero still prints an empty pair of sheets; forty need more
    // bands. The old output is removed each pass so the file read is the one just printed.
    for (const int skaters : {3, 0, 40}) {
        setSkaters({});
        QStringList names;
        for (int i = 0; i < skaters; ++i) names << QStringLiteral("Skater %1").arg(i + 1);
        setSkaters(names);
        QFile::remove(t.printers.pdfOutput());

        PrintContent(s, t.services);

        const QByteArray pdf = t.readFile(t.printers.pdfOutput());
        ASSERT_TRUE(pdf.startsWith("%PDF")) << skaters;
        const PdfPages pages = ReadPdfPages(pdf);
        // How many bands forty skaters take depends on font widths, so only an even count above
        // two is checked.
        if (skaters <= 3)
            EXPECT_EQ(pages.count, 2) << skaters;
        else
            EXPECT_TRUE(pages.count > 2 && pages.count % 2 == 0) << pages.count;
        EXPECT_TRUE(pages.allLandscape) << skaters;
    }
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// Bands worked out with a stand-in measure: every character 1 wide, zones
// 10 wide from 0. An entry ends the band where some row's entry would pass
// the right edge; the next band starts at the left again.
TEST(ContentPrintBandsTest, SkatersTakeBandsThatFitAcrossThePaper) {
    // Every character advances 1 and the zones are 10 wide from 0. Bands are [first, end) skater
    // ranges. In "three zones wide", the entries end at 4, 14 and 24; a fourth would end at 34,
    // past 25. In "a long entry", skater 1 spans two zones, so skater 2 would start at 30, the
    // right edge. An entry wider than the paper still gets a band of its own. No skaters gives one
    // empty band.
    const auto advance = [](const QString& entry) { return static_cast<double>(entry.size()); };
    const auto rows = [](std::initializer_list<QStringList> lists) {
        QList<ContentPrintRow> out;
        for (const QStringList& l : lists) out << ContentPrintRow{0, l};
        return out;
    };
    struct Case {
        const char* name;
        QList<ContentPrintRow> rows;
        double right;
        QList<std::pair<int, int>> bands;
    };
    const QStringList four{"aaaa", "bbbb", "cccc", "dddd"};
    const Case cases[] = {
        {"all fit", rows({four, four}), 40, {{0, 4}}},
        {"three zones wide", rows({four, four}), 25, {{0, 3}, {3, 4}}},
        // A 15-character entry takes two zones: skater 1 then ends at 24.
        {"a long entry pushes the rest on", rows({four, {"aaaa", "bbbbbbbbbbbbbbb", "c", "d"}}), 30,
         {{0, 2}, {2, 4}}},
        {"an entry too wide for the paper", rows({{"a", "bbbbbbbbbbbbbbbbbbbbbbbbb", "c"}}), 20,
         {{0, 1}, {1, 2}, {2, 3}}},
        {"rows of unequal length", rows({{"a", "b", "c"}, {}}), 15, {{0, 2}, {2, 3}}},
        {"no skaters", rows({{}, {}}), 20, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContentPrintBands(c.rows, {0, c.right, 10}, advance), c.bands);
    }
}

// What the paper shows of a full event: every skater's heading and codes,
// all inside the page.
TEST_F(ContentFixture, EverySkaterOfALongListIsOnThePaper) {
    // The words on the paper are read with pdftotext, so the test cannot run without it.
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    QStringList names;
    for (int i = 0; i < 30; ++i) names << QStringLiteral("Name%1 Surname%1").arg(i + 1);
    setSkaters(names);
    for (int i = 0; i < 30; ++i) s.ProgramContent(i, 0).Code = QStringLiteral("code%1").arg(i + 1);

    PrintContent(s, t.services);

    KeepPrint(t.printers.pdfOutput(), QStringLiteral("content-30-skaters"));
    const PdfWords paper = ReadPdfWords(t.printers.pdfOutput());
    ASSERT_TRUE(paper.read) << paper.error.toStdString();
    // gtest builds the streamed message only when the check fails, so first() is reached only when
    // words lie outside the page.
    EXPECT_TRUE(paper.outside().isEmpty()) << paper.outside().first().text.toStdString();
    QStringList words;
    for (const PdfWord& w : paper.words) words << w.text;
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(words.contains(QStringLiteral("Surname%1").arg(i + 1))) << i;
        // Codes hold no spaces, so each DESCRP00 entry is one word on the paper.
        EXPECT_TRUE(words.contains(QStringLiteral("DESCRP00='code%1'").arg(i + 1))) << i;
    }
}

TEST_F(ContentFixture, PrintContentWithoutAPrinterSaysSoAndPrintsNothing) {
    // The output goes to a folder that does not exist, so printing cannot start. The message must
    // be expected before the call.
    t.printers.setPdfOutput(t.path("no-such-folder/print.pdf"));
    t.dialogs.expectMessage(PrintNotStartedText);
    PrintContent(s, t.services);
    EXPECT_FALSE(QFile::exists(t.printers.pdfOutput()));
    EXPECT_EQ(t.dialogs.messages(), QStringList{PrintNotStartedText});
}

// With no printer installed the user picks a PDF file in the printer dialog,
// or cancels and nothing is printed.
TEST_F(ContentFixture, PrintContentWithoutAPrinterOffersAPdfFile) {
    setSkaters({QStringLiteral("Ann"), QStringLiteral("Bea")});
    t.removePrinters();
    // The first printer dialog is cancelled, and nothing may be written to the folder.
    t.dialogs.answerPrinterSetup(std::nullopt);
    PrintContent(s, t.services);
    EXPECT_TRUE(QDir(t.dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());

    const QString picked = t.path(QStringLiteral("content.pdf"));
    t.dialogs.answerPrinterSetupToPdf(picked);
    PrintContent(s, t.services);
    const QByteArray pdf = t.readFile(picked);
    ASSERT_GT(pdf.size(), 0);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const PdfPages pages = ReadPdfPages(pdf);
    EXPECT_EQ(pages.count, 2);
    EXPECT_TRUE(pages.allLandscape) << "the sheets stay landscape";
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    // allAnswered confirms that both queued dialog answers were used.
    EXPECT_TRUE(t.dialogs.allAnswered());
}

// ----- the Content Matrix -----

TEST_F(ContentFixture, MatrixShowsNamesKindsAndFiveLineCells) {
    ContentGrid grid(s);
    Grid32& g = *grid.Grid1;
    EXPECT_EQ(grid.windowTitle(), "Content Matrix");
    // There is a heading row plus one row per slot (26), and a heading column plus 40 skater
    // columns; row 26 holds slot 25 and stays empty.
    EXPECT_EQ(g.Rows(), 27);
    EXPECT_EQ(g.Cols(), 41);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.font().family(), "Arial");

    EXPECT_EQ(g.TextMatrix(0, 1), "Anna");  // trimmed
    EXPECT_EQ(g.TextMatrix(0, 3), "Clara");
    EXPECT_EQ(g.TextMatrix(0, 4), "");
    // Row headings are taken from skater 0's kinds only, so skater 1's JUMP in slot 2 gives no
    // heading.
    EXPECT_EQ(g.TextMatrix(1, 0), "SPIN");   // kinds of skater 0
    EXPECT_EQ(g.TextMatrix(3, 0), "");       // skater 1's JUMP is not a heading
    EXPECT_EQ(g.TextMatrix(25, 0), "M2C");
    EXPECT_EQ(g.TextMatrix(26, 0), "");      // slot 25 is not shown

    EXPECT_EQ(g.TextMatrix(3, 2), "DESCRP02='3A'\r\nBASE02  =2.0\r\nQUAL02  =-1.0\r\nDEDUCT02=0.5\r\nWEIGHT02=0.0\r\n");
    EXPECT_EQ(g.TextMatrix(21, 2), "DESCRP20='M1A'\r\nBASE20  =0.0\r\nQUAL20  =0.0\r\nDEDUCT20=0.0\r\nWEIGHT20=1.5\r\n");
    EXPECT_EQ(g.TextMatrix(26, 2), "");
    EXPECT_EQ(g.TextMatrix(3, 4), "");  // no fourth skater
    // Sizes are in twips, 15 per pixel at 96 dpi. The 15 tolerance allows one pixel.
    EXPECT_NEAR(g.RowHeight(3), 1100, 15);
    for (int col = 1; col <= 3; ++col) EXPECT_GE(g.ColWidth(col), 1600) << col;
}

TEST_F(ContentFixture, MatrixColumnIsWidenedToALongCode) {
    const QString longCode = QStringLiteral("2A+1Lo+2Lo+3Lz+3T+seq");
    s.ProgramContent(2, 4).Code = longCode;
    ContentGrid grid(s);
    // The text's pixel advance times 15 converts to the grid's twips. The long code is in skater
    // 2's column, which is column 3.
    const int needed = QFontMetrics(grid.Grid1->font()).horizontalAdvance("DESCRP04='" + longCode + "'") * 15;
    EXPECT_GT(grid.Grid1->ColWidth(3), needed);
    EXPECT_GT(grid.Grid1->ColWidth(3), grid.Grid1->ColWidth(1));
}

TEST_F(ContentFixture, MatrixHasAColumnForTheFortiethSkater) {
    QStringList names;
    for (int i = 0; i < 40; ++i) names << QStringLiteral("Skater %1").arg(i + 1);
    setSkaters(names);
    s.ProgramContent(39, 0).Code = QStringLiteral("2A");
    ContentGrid grid(s);
    // Skater index 39 is in column 40, the last of the 41 columns.
    EXPECT_EQ(grid.Grid1->TextMatrix(0, 40), "Skater 40");
    EXPECT_TRUE(grid.Grid1->TextMatrix(1, 40).startsWith("DESCRP00='2A'\r\n"));
}

TEST_F(ContentFixture, MatrixOfAnEmptyListShowsOnlyItsHeadingColumn) {
    setSkaters({});
    ContentGrid grid(s);
    Grid32& g = *grid.Grid1;
    // The heading column still shows skater 0's kinds, because the count of zero only empties the
    // skater columns.
    EXPECT_EQ(g.TextMatrix(1, 0), "SPIN");
    for (int row = 0; row < 27; ++row) {
        for (int col = 1; col < 41; ++col) {
            ASSERT_EQ(g.TextMatrix(row, col), "") << row << "," << col;
        }
    }
}

TEST_F(ContentFixture, MatrixGridFollowsTheWindowSize) {
    ContentGrid grid(s);
    grid.resize(800, 600);
    grid.show();
    // 120 by 400 twips less than the window's outer size.
    const QSize outer = grid.frameGeometry().size();
    // The margins of 120 and 400 twips give 120 / 15 = 8 and 400 / 15 ≈ 26.7, which rounds to 27
    // pixels.
    EXPECT_EQ(outer.width() - grid.Grid1->width(), 8);
    EXPECT_EQ(outer.height() - grid.Grid1->height(), 27);
    const QSize fitted = grid.Grid1->size();
    // A size smaller than the margins would leave the grid a negative size, so the grid keeps its
    // last fitted size.
    grid.resize(6, 10);  // too small for the grid: ignored
    EXPECT_EQ(grid.Grid1->size(), fitted);
}

// Only visible content windows are counted, so one that was closed but not yet deleted is left
// out.
int OpenContentGrids() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<ContentGrid*>(w) && w->isVisible()) ++n;
    }
    return n;
}

TEST_F(ContentFixture, ShowContentGridOpensOneMaximisedWindowAndBringsItForward) {
    AppContext ctx(s, t.services);
    ShowContentGrid(ctx);
    ASSERT_EQ(OpenContentGrids(), 1);
    ContentGrid* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* g = qobject_cast<ContentGrid*>(w)) first = g;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isMaximized());
    EXPECT_EQ(first->Grid1->TextMatrix(0, 2), "Berta");

    // Not reloaded while open: a second press only brings it forward.
    s.SkaterNames[1] = Padded32("Changed");
    first->showMinimized();
    ShowContentGrid(ctx);
    EXPECT_EQ(OpenContentGrids(), 1);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(first->Grid1->TextMatrix(0, 2), "Berta");

    first->close();
    // Pending deferred deletions are run so a window closed here is gone before the next call
    // looks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenContentGrids(), 0);
    ShowContentGrid(ctx);
    ASSERT_EQ(OpenContentGrids(), 1);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* g = qobject_cast<ContentGrid*>(w)) {
            EXPECT_EQ(g->Grid1->TextMatrix(0, 2), "Changed");
            g->close();
        }
    }
    // Deferred deletions run again so no content window is left over for later tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

}  // namespace duv
