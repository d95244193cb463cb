// The Segment report of the real championship (nine judges) as the analyst
// prints it from the Message Center, read back from the paper by pdftotext as
// a reader reads it: line by line, each table row found by its cells. On
// portrait paper the widest tables are printed in bands of whole columns: a
// row's cells of one band stand on one line, each cell whole, a column at one
// x in its band, and no row goes on in the line below. On landscape paper
// everything fits: one printed line per line of text, as always.

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "PaperFixture.h"
#include "RealEventFixture.h"

namespace duv {

namespace {

QStringList Words(const QString& s) {
    return s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// A line of the report with a TAB and text: its cells with text, each with
// where its text starts on the screen.
struct TableRow {
    QList<QStringList> cells;
    QList<double> screenX;
    bool heading = false;  // above the table's first blank line
    qsizetype read = 0;    // cells found on the paper so far
};

// A line of the report: a table row, a text without a TAB, or nothing to read.
struct ReportLine {
    QStringList words;  // a text without a TAB
    std::optional<TableRow> row;
};

// The Message Center's lines, as it lays them out on the screen.
QList<ReportLine> ReportLines(QPlainTextEdit& box) {
    QList<ReportLine> out;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        ReportLine line;
        if (!text.contains(QLatin1Char('\t'))) {
            line.words = Words(text);
            out.append(line);
            continue;
        }
        box.document()->documentLayout()->blockBoundingRect(block);  // lays the line out
        const QTextLine laidOut = block.layout()->lineAt(0);
        TableRow row;
        qsizetype start = 0;
        for (const QString& cell : text.split(QLatin1Char('\t'))) {
            const QStringList words = Words(cell);
            if (!words.isEmpty()) {
                const qsizetype ink = start + cell.indexOf(words.front());
                row.cells.append(words);
                row.screenX.append(laidOut.cursorToX(static_cast<int>(ink)));
            }
            start += cell.size() + 1;
        }
        if (!row.cells.isEmpty()) line.row = row;
        out.append(line);
    }
    return out;
}

// What the reading found.
struct Reading {
    int rows = 0;
    int rowsInBands = 0;  // rows printed in more than one part
    int mostBands = 1;    // of one table
    int headingsRepeated = 0;  // over a band's rows on a new page
};

// Reads the paper against the report. A text without a TAB is its words on
// one or more lines in a row. A table (table rows with blank lines between)
// is read band by band: each printed line holds the next cells, whole, of one
// of the table's rows, the rows in their order; a band starts again from the
// first row, under the table's introducing text when it is repeated. Every
// printed line is read, and every cell of every row.
class PaperReader {
public:
    PaperReader(QList<ReportLine> report, const PdfWords& paper) : report_(std::move(report)) {
        for (const QList<PdfWord>& line : paper.lines()) printed_.append(line);
    }

    // With `oneBand`, every column also starts at one x all through the report.
    Reading read(bool oneBand) {
        Reading out;
        QStringList intro;
        for (qsizetype i = 0; i < report_.size();) {
            if (!report_[i].row) {
                const QStringList& words = report_[i++].words;
                if (words.isEmpty()) continue;
                const qsizetype lines = matchWords(p_, words);
                if (lines == 0) {
                    ADD_FAILURE() << "not on the paper at line " << p_ << ": " << words.join(' ').toStdString();
                    return out;
                }
                p_ += lines;
                intro = words;
                continue;
            }
            QList<TableRow> rows;
            qsizetype heading = -1;  // rows above the first blank line
            for (; i < report_.size() && (report_[i].row || report_[i].words.isEmpty()); ++i) {
                if (report_[i].row) rows.append(*report_[i].row);
                else if (heading < 0) heading = rows.size();
            }
            for (qsizetype j = 0; j < heading && heading < rows.size(); ++j) rows[j].heading = true;
            if (!readTable(rows, intro, oneBand ? 0 : ++table_, out)) return out;
        }
        EXPECT_EQ(p_, printed_.size()) << "lines printed that are not in the report";
        return out;
    }

private:
    // How many printed lines from `p` hold `words` together, or 0.
    qsizetype matchWords(qsizetype p, const QStringList& words) const {
        QStringList seen;
        for (qsizetype k = p; k < printed_.size() && seen.size() < words.size(); ++k) {
            for (const PdfWord& w : printed_[k]) seen << w.text;
            if (seen == words) return k - p + 1;
        }
        return 0;
    }

    // The first row from `from` whose next cells are the printed line's
    // words; their number in `cells`.
    static qsizetype findRow(const QList<TableRow>& rows, qsizetype from, const QStringList& words, qsizetype& cells) {
        for (qsizetype j = from; j < rows.size(); ++j) {
            QStringList next;
            for (qsizetype c = rows[j].read; c < rows[j].cells.size() && next.size() < words.size(); ++c) {
                next += rows[j].cells[c];
                if (next == words) {
                    cells = c - rows[j].read + 1;
                    return j;
                }
            }
        }
        return -1;
    }

    // Whether the printed lines from `p_` on are the band's heading again,
    // at the top of a new page: the introducing text, then the heading rows'
    // parts read in the band; if so, reads past them.
    bool headingAgain(const QStringList& intro, const QList<QStringList>& heading) {
        if (p_ == 0 || printed_[p_].front().page == printed_[p_ - 1].front().page) return false;
        qsizetype q = p_;
        if (!intro.isEmpty()) {
            const qsizetype lines = matchWords(q, intro);
            if (lines == 0) return false;
            q += lines;
        }
        for (const QStringList& part : heading) {
            QStringList words;
            if (q < printed_.size())
                for (const PdfWord& w : printed_[q]) words << w.text;
            if (words != part) return false;
            ++q;
        }
        if (q == p_) return false;
        p_ = q;
        return true;
    }

    bool readTable(QList<TableRow>& rows, const QStringList& intro, int table, Reading& out) {
        const auto unread = [&rows] {
            return std::any_of(rows.cbegin(), rows.cend(), [](const TableRow& r) { return r.read < r.cells.size(); });
        };
        std::map<qsizetype, qsizetype> partsOf;  // printed line -> row
        std::vector<int> parts(static_cast<std::size_t>(rows.size()));
        int band = 0;
        qsizetype next = 0;              // the row expected next in the band
        QList<QStringList> bandHeading;  // the heading rows' parts in the band
        while (unread()) {
            if (p_ >= printed_.size()) {
                ADD_FAILURE() << "the paper ends before every cell of the table";
                return false;
            }
            if (headingAgain(intro, bandHeading)) {
                ++out.headingsRepeated;
                continue;
            }
            if (const qsizetype lines = intro.isEmpty() ? 0 : matchWords(p_, intro)) {
                p_ += lines;  // the next band under the table's introducing text
                ++band;
                next = 0;
                bandHeading.clear();
                continue;
            }
            QStringList words;
            for (const PdfWord& w : printed_[p_]) words << w.text;
            qsizetype cells = 0;
            qsizetype j = findRow(rows, next, words, cells);
            if (j < 0 && (j = findRow(rows, 0, words, cells)) >= 0) {
                ++band;
                bandHeading.clear();
            }
            if (j < 0) {
                ADD_FAILURE() << "printed line " << p_ << " is no row's next cells: " << words.join(' ').toStdString();
                return false;
            }
            // Each cell's first word at its column's x in the band.
            qsizetype word = 0;
            for (qsizetype c = rows[j].read; c < rows[j].read + cells; ++c) {
                const double x = printed_[p_][word].xMin;
                const auto key = std::tuple(table, band, qRound(rows[j].screenX[c] * 100));
                const auto [at, first] = columns_.try_emplace(key, x);
                EXPECT_NEAR(at->second, x, 0.05) << "the column of \"" << rows[j].cells[c].join(' ').toStdString()
                                                 << "\" in band " << band << " on printed line " << p_;
                word += rows[j].cells[c].size();
            }
            EXPECT_FALSE(partsOf.count(p_ - 1) && partsOf[p_ - 1] == j)
                << "a row goes on in the next printed line: " << words.join(' ').toStdString();
            partsOf[p_] = j;
            if (rows[j].heading) bandHeading.append(words);
            ++parts[static_cast<std::size_t>(j)];
            rows[j].read += cells;
            next = j + 1;
            ++p_;
        }
        out.rows += static_cast<int>(rows.size());
        for (const int n : parts) out.rowsInBands += n > 1;
        out.mostBands = std::max(out.mostBands, band + 1);
        return true;
    }

    QList<ReportLine> report_;
    QList<QList<PdfWord>> printed_;
    qsizetype p_ = 0;
    int table_ = 0;
    // (table, band, screen x) -> printed x
    std::map<std::tuple<int, int, int>, double> columns_;
};

struct SegmentCase {
    const char* name;
    int segment;  // in the event's list
    const char* code;
    int rows;         // table rows of the report
    int rowsInBands;  // at least, on portrait paper
};
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }
const SegmentCase Segments[] = {{"MFS", 3, "MFS", 268, 100}, {"PFS", 5, "PFS", 184, 60}};

// Analysis > Segment on the results screen fills the Message Center.
MESSAGE1& SegmentReport(RealEventScreen& r, const SegmentCase& c) {
    r.screen->selectCompetition(0);
    r.screen->selectSegment(c.segment);
    EXPECT_EQ(r.screen->EventList->currentText(), QLatin1String(c.code));
    MESSAGE1& center = r.ctx.messageCenter();
    center.ClearItem->trigger();
    r.screen->mnuAnalysisItem[5]->trigger();
    center.resize(1600, 800);
    EXPECT_TRUE(center.Text1->toPlainText().contains(QStringLiteral("SUB-POINTS BY CLASS")));
    return center;
}

QString KeepName(const SegmentCase& c, const Paper& paper, const char* orientation) {
    return QStringLiteral("segment-report-%1-%2-%3")
        .arg(QLatin1String(c.name), QLatin1String(paper.name), QLatin1String(orientation));
}

class SegmentReportPrintTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentReportPrintTest, OnPortraitPaperTheWideTablesPrintInBandsOfWholeColumns) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    RealEventScreen r(Model::Season);
    MESSAGE1& center = SegmentReport(r, GetParam());
    for (const Paper& paper : Papers) {
        SCOPED_TRACE(paper.name);
        const PdfWords printed = PrintFromTheMessageCenter(center, r.ts, paper, KeepName(GetParam(), paper, "portrait"));
        ExpectOnThePaper(printed, paper);
        const Reading reading = PaperReader(ReportLines(*center.Text1), printed).read(false);
        EXPECT_EQ(reading.rows, GetParam().rows);
        // Nine judges' marks and shares and the average do not fit across.
        EXPECT_GE(reading.rowsInBands, GetParam().rowsInBands);
        EXPECT_EQ(reading.mostBands, 2);
        EXPECT_GT(reading.headingsRepeated, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RealEvent, SegmentReportPrintTest, ::testing::ValuesIn(Segments),
                         [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

// The men's free skate on landscape paper fits at one size, as it always
// did: each line of the report on one printed line, each column at one x all
// through the report.
TEST(SegmentReportLandscapeTest, EveryLineStandsOnOnePrintedLine) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    RealEventScreen r(Model::Season);
    MESSAGE1& center = SegmentReport(r, Segments[0]);
    const QList<ReportLine> lines = ReportLines(*center.Text1);
    const auto read =
        std::count_if(lines.cbegin(), lines.cend(), [](const ReportLine& l) { return l.row || !l.words.isEmpty(); });
    for (const Paper& paper : Papers) {
        SCOPED_TRACE(paper.name);
        const PdfWords printed = PrintFromTheMessageCenter(center, r.ts, paper, KeepName(Segments[0], paper, "landscape"),
                                                           QPageLayout::Landscape);
        ExpectOnThePaper(printed, paper, QPageLayout::Landscape);
        const Reading reading = PaperReader(lines, printed).read(true);
        EXPECT_EQ(reading.rows, Segments[0].rows);
        EXPECT_EQ(reading.rowsInBands, 0);
        EXPECT_EQ(reading.mostBands, 1);
        EXPECT_EQ(printed.lines().size(), read) << "one printed line for each line of the report";
    }
}

}  // namespace

}  // namespace duv
