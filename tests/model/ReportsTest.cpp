/*
 * Checks how report text is routed and kept: ReportText sends each piece by its flag bits to the
 * message center, to the history file as an escaped heading, or into the report table, where a tab
 * closes a cell and a CR closes a row. WriteHtmlTable later turns the finished rows into an HTML
 * table in the history file. The table and heading paths act only while OpenHistoryFile has left
 * HistoryFileOpen set, so most tests open the history file in the fixture's temporary folder
 * first. File contents are compared as the exact bytes read back.
 */
#include "model/Reports.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace duv {

namespace {

// Returns an empty array when the file can't be opened, so a missing history file compares like an
// empty one.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Each test owns a new SharedState and a temporary folder that goes with the fixture; historyPath
// names the same file in it on every call.
class ReportsTest : public ::testing::Test {
protected:
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    QTemporaryDir dir;
    QString historyPath() const { return dir.filePath(QStringLiteral("Analysis.txt")); }
    // ASSERT_EQ inside a void helper only returns from the helper, so after a failed open the
    // calling test still runs on and its later checks fail.
    void openHistory() {
        OpenHistoryFile(*s, historyPath());
        ASSERT_EQ(s->HistoryFileOpen, FlagSet);
    }
    // Rows and columns never filled are also read through this and are expected to be empty.
    std::string cell(int row, int col) const { return s->Reports.ReportTable(row, col).toStdString(); }
};

TEST_F(ReportsTest, WordsSeparatedByTabsAndEndedByCrLfMakeOneRow) {
    openHistory();
    // The two tabs with nothing between them would make an empty cell, which is not stored, so
    // Berg lands in column 1 and the row is two wide.
    ReportText(*s, ReportToTable, QStringLiteral("Anna\t\tBerg\r\n"));
    EXPECT_EQ(cell(0, 0), "Anna");
    EXPECT_EQ(cell(0, 1), "Berg");
    EXPECT_EQ(cell(0, 2), "");
    EXPECT_EQ(s->Reports.ReportRowCount, 1);
    // After the CR the open row's cell count is back to 0, while ReportWidth keeps the widest row
    // so far.
    EXPECT_EQ(s->Reports.ReportCellCount, 0);
    EXPECT_EQ(s->Reports.ReportWidth, 2);
    // The LF after the CR neither made a cell nor a row.
    EXPECT_EQ(cell(1, 0), "");
}

TEST_F(ReportsTest, CallsWithoutCrAddToTheSameRow) {
    openHistory();
    ReportText(*s, ReportToTable, QStringLiteral("Anna\t"));
    ReportText(*s, ReportToTable, QStringLiteral("12.50"));
    // A piece without a CR leaves the row open: the tab closed Anna, and 12.50 waits as the second
    // cell, counted in ReportCellCount but not yet a row.
    EXPECT_EQ(s->Reports.ReportRowCount, 0);
    EXPECT_EQ(s->Reports.ReportCellCount, 2);
    ReportText(*s, ReportToTable, QStringLiteral("\t3\r\n"));
    EXPECT_EQ(cell(0, 0), "Anna");
    EXPECT_EQ(cell(0, 1), "12.50");
    EXPECT_EQ(cell(0, 2), "3");
    EXPECT_EQ(s->Reports.ReportRowCount, 1);
    EXPECT_EQ(s->Reports.ReportWidth, 3);
}

TEST_F(ReportsTest, EmptyCellsAreNeverStoredAndALoneCrAddsNoRow) {
    openHistory();
    // Traced: the first CR finds no cell and adds no row, the tabs after it add no cell, then A
    // and B fill one row, and the last CR again finds no cell.
    ReportText(*s, ReportToTable, QStringLiteral("\r\n\t\t\r\n\tA\t\tB\t\r\n\r\n"));
    EXPECT_EQ(s->Reports.ReportRowCount, 1);
    EXPECT_EQ(s->Reports.ReportWidth, 2);
    EXPECT_EQ(cell(0, 0), "A");
    EXPECT_EQ(cell(0, 1), "B");
}

TEST_F(ReportsTest, WithoutHistoryFileFlagsFiveFillOnlyTheMessageCenter) {
    // With no history file open, the table flag does nothing, while the message center still takes
    // the text unchanged, CR and LF included.
    ReportText(*s, ReportToMessageCenter | ReportToTable, QStringLiteral("Anna\t12.50\r\n"));
    EXPECT_EQ(s->Reports.MessageCenterText.toStdString(), "Anna\t12.50\r\n");
    EXPECT_EQ(s->Reports.ReportRowCount, 0);
    EXPECT_EQ(s->Reports.ReportCellCount, 0);
    EXPECT_EQ(s->Reports.ReportWidth, 0);
    EXPECT_EQ(cell(0, 0), "");
}

TEST_F(ReportsTest, EachFlagReachesOnlyItsOwnPlace) {
    openHistory();
    ReportText(*s, ReportToMessageCenter, QStringLiteral("one\r\n"));
    ReportText(*s, ReportAsHeading, QStringLiteral("Two"));
    ReportText(*s, ReportToTable, QStringLiteral("three\r\n"));
    ReportText(*s, ReportToMessageCenter | ReportAsHeading, QStringLiteral("Four"));
    ReportText(*s, 7, QString());  // an empty text does nothing
    EXPECT_EQ(s->Reports.MessageCenterText.toStdString(), "one\r\nFour");
    EXPECT_EQ(s->Reports.ReportRowCount, 1);
    EXPECT_EQ(cell(0, 0), "three");
    // Headings get no line break after them, so the two follow each other directly; the message
    // center keeps both of its pieces in order.
    EXPECT_EQ(ReadAll(historyPath()).toStdString(),
              "<h3 align=\"center\">Two</h3><h3 align=\"center\">Four</h3>");
}

TEST_F(ReportsTest, MessageCenterListenerTakesEachPiece) {
    QString window;
    int calls = 0;
    // With a listener set, each piece for the message center calls it, and it empties the text
    // with TakeMessageCenterText; table-only text does not call it.
    s->Reports.MessageCenterListener = [&] {
        ++calls;
        window += TakeMessageCenterText(*s);
    };
    ReportText(*s, ReportToMessageCenter, QStringLiteral("a\r\n"));
    ReportText(*s, ReportToTable, QStringLiteral("not shown"));
    ReportText(*s, ReportToMessageCenter | ReportToTable, QStringLiteral("b"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(window.toStdString(), "a\r\nb");
    EXPECT_TRUE(s->Reports.MessageCenterText.isEmpty());
}

TEST_F(ReportsTest, ShortRowIsWrittenFullWidthAndOddRowsAreGrey) {
    openHistory();
    // Row 0 is written plain and row 1 grey, so rows alternate from a plain first row; Anna's row
    // has two cells and is padded to the widest row with an empty bold cell.
    ReportText(*s, ReportToTable, QStringLiteral("Skater\tTotal\tPlace\r\n"));
    ReportText(*s, ReportToTable, QStringLiteral("Anna\t12.50\r\n"));
    ReportText(*s, ReportToTable, QStringLiteral("Ben\t11.00\t2\r\n"));
    ReportText(*s, ReportToTable, QStringLiteral("open row"));  // not counted
    WriteHtmlTable(*s);
    const std::string expected =
        "<div align=\"center\">\r\n"
        "<center>\r\n"
        "<table border=\"1\" cellspacing=\"0\" width=\"100%\">\r\n"
        "<tr>\r\n"
        "<td align=\"center\"><b>Skater</b></td>\r\n"
        "<td align=\"center\"><b>Total</b></td>\r\n"
        "<td align=\"center\"><b>Place</b></td>\r\n"
        "</tr>\r\n"
        "<tr>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>Anna</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>12.50</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b></b></td>\r\n"
        "</tr>\r\n"
        "<tr>\r\n"
        "<td align=\"center\"><b>Ben</b></td>\r\n"
        "<td align=\"center\"><b>11.00</b></td>\r\n"
        "<td align=\"center\"><b>2</b></td>\r\n"
        "</tr>\r\n"
        "</table>\r\n"
        "</center>\r\n"
        "</div>\r\n";
    EXPECT_EQ(ReadAll(historyPath()).toStdString(), expected);
}

TEST_F(ReportsTest, HeadingsAndCellsAreEscapedAndWrittenAsAnsi) {
    openHistory();
    ReportText(*s, ReportAsHeading, QStringLiteral("Judges & \"Bias\" <A>"));
    // In the file, & " < > become entities and the text is stored as Windows-1252 bytes: ë is
    // 0xEB, the euro sign 0x80, and a character outside that set a question mark.
    ReportText(*s, ReportToTable, QStringLiteral("a<b>&c\t\"Zoë\" \u20AC \u4E2D\r\n"));
    WriteHtmlTable(*s);
    const QByteArray expected =
        "<h3 align=\"center\">Judges &amp; &quot;Bias&quot; &lt;A&gt;</h3>"
        "<div align=\"center\">\r\n<center>\r\n"
        "<table border=\"1\" cellspacing=\"0\" width=\"100%\">\r\n"
        "<tr>\r\n"
        "<td align=\"center\"><b>a&lt;b&gt;&amp;c</b></td>\r\n"
        "<td align=\"center\"><b>&quot;Zo\xEB&quot; \x80 ?</b></td>\r\n"
        "</tr>\r\n"
        "</table>\r\n</center>\r\n</div>\r\n";
    EXPECT_EQ(ReadAll(historyPath()), expected);
    // The table keeps the plain text.
    EXPECT_EQ(cell(0, 0), "a<b>&c");
}

TEST_F(ReportsTest, TheTableGrowsSoNoRowOrCellOfALongReportIsLost) {
    openHistory();
    QString wide;
    // A row 25 cells wide and 170 rows in all check that the table keeps cells at any column and
    // row; the tab before the CR adds no 26th cell.
    for (int c = 0; c < 25; ++c) wide += QStringLiteral("c%1\t").arg(c);
    ReportText(*s, ReportToTable, wide + QStringLiteral("\r\n"));
    EXPECT_EQ(s->Reports.ReportWidth, 25);
    EXPECT_EQ(cell(0, 24), "c24");
    for (int r = 1; r < 170; ++r) ReportText(*s, ReportToTable, QStringLiteral("r%1\r\n").arg(r));
    EXPECT_EQ(s->Reports.ReportRowCount, 170);
    EXPECT_EQ(cell(169, 0), "r169");
    EXPECT_EQ(cell(170, 0), "");  // beyond what was filled reads as empty
    EXPECT_EQ(cell(1, 24), "");
    WriteHtmlTable(*s);
    const QByteArray html = ReadAll(historyPath());
    // Every row is written 25 cells wide, short rows padded, so the file holds 170 × 25 = 4,250
    // cells.
    EXPECT_EQ(html.count("<tr>"), 170);
    EXPECT_EQ(html.count("</b></td>"), 170 * 25);
    EXPECT_TRUE(html.contains("<b>c24</b>"));
    EXPECT_TRUE(html.contains("<b>r169</b>"));
}

TEST_F(ReportsTest, ClearReportTableEmptiesCellsAndCounters) {
    openHistory();
    // The trailing c stays an open cell; ClearReportTable drops it together with the finished row.
    ReportText(*s, ReportToTable, QStringLiteral("a\tb\r\nc"));
    ClearReportTable(*s);
    EXPECT_EQ(s->Reports.ReportRowCount, 0);
    EXPECT_EQ(s->Reports.ReportCellCount, 0);
    EXPECT_EQ(s->Reports.ReportWidth, 0);
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(cell(0, 1), "");
    EXPECT_EQ(cell(1, 0), "");
}

TEST_F(ReportsTest, WriteHtmlTableWithoutHistoryFileWritesNothing) {
    openHistory();
    ReportText(*s, ReportToTable, QStringLiteral("a\r\n"));
    // After CloseHistoryFile neither WriteHtmlTable nor a heading writes, and the table keeps its
    // row but takes no new one.
    CloseHistoryFile(*s);
    EXPECT_EQ(s->HistoryFileOpen, FlagClear);
    WriteHtmlTable(*s);
    ReportText(*s, ReportAsHeading | ReportToTable, QStringLiteral("b\r\n"));
    EXPECT_EQ(ReadAll(historyPath()).size(), 0);
    EXPECT_EQ(s->Reports.ReportRowCount, 1);
}

TEST_F(ReportsTest, OpenReplacesAnExistingFileEvenIfNothingIsWritten) {
    {
        QFile f(historyPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content of the history file\r\n");
    }
    // Both are set beforehand so the test shows that a successful open resets them.
    s->LogSuppressed = FlagSet;
    s->LastError = 99;
    OpenHistoryFile(*s, historyPath());
    EXPECT_EQ(s->HistoryFileOpen, FlagSet);
    EXPECT_EQ(s->LogSuppressed, FlagClear);
    EXPECT_EQ(s->LastError, 0);
    CloseHistoryFile(*s);
    EXPECT_TRUE(QFile::exists(historyPath()));
    // Opening truncates the file, so the old content is gone though nothing was written.
    EXPECT_EQ(ReadAll(historyPath()).size(), 0);
}

TEST_F(ReportsTest, OpeningAnotherFileClosesTheFirst) {
    openHistory();
    WriteHistoryText(*s, QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    // The second open closes the first file, so later writes reach only the second.
    OpenHistoryFile(*s, second);
    WriteHistoryText(*s, QStringLiteral("second\r\n"));
    EXPECT_EQ(ReadAll(historyPath()).toStdString(), "first");
    EXPECT_EQ(ReadAll(second).toStdString(), "second\r\n");
}

TEST_F(ReportsTest, FailureToOpenSetsLastErrorAndLeavesTheFileClosed) {
    struct Case {
        const char* name;
        QString path;
        Long error;
    };
    const QString folderAsFile = dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const Case cases[] = {
        {"missing folder", dir.filePath(QStringLiteral("nowhere/Analysis.txt")), ErrorPathNotFound},
        {"a folder", folderAsFile, ErrorFileAccess},
        {"empty path", QString(), ErrorFileAccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openHistory();  // a file open before is closed by the failed open
        // Each failed open sets LastError by the kind of failure and leaves HistoryFile null; the
        // history writes and heading after it add nothing to the file.
        OpenHistoryFile(*s, c.path);
        EXPECT_EQ(s->HistoryFileOpen, FlagClear);
        EXPECT_EQ(s->LastError, c.error);
        EXPECT_FALSE(s->HistoryFile);
        WriteHistoryText(*s, QStringLiteral("lost"));
        ReportText(*s, ReportAsHeading, QStringLiteral("lost"));
        EXPECT_EQ(ReadAll(historyPath()).size(), 0);
    }
}

TEST_F(ReportsTest, WriteHistoryTextAppendsExactBytes) {
    openHistory();
    // WriteHistoryText adds no line break of its own and writes ë as the single byte 0xEB.
    WriteHistoryText(*s, QStringLiteral("02:05:09 pm  SKATER='Zoë'\r\n"));
    WriteHistoryText(*s, QStringLiteral("\t\tMax Elements = 7"));
    WriteHistoryText(*s, QStringLiteral("\r\n"));
    EXPECT_EQ(ReadAll(historyPath()), QByteArray("02:05:09 pm  SKATER='Zo\xEB'\r\n\t\tMax Elements = 7\r\n"));
}

}  // namespace

}  // namespace duv
