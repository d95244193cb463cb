// The Segment and Event reports of the real championship (nine judges) as
// the analyst prints them from the Message Center, read back from the paper
// by pdftotext as a reader reads it (PaperReader). On portrait paper the
// widest tables are printed in bands of whole columns that go over, then
// down: every part of a row on one page under its band's heading, each cell
// whole, a column at one x. On landscape paper the Segment report fits: one
// printed line per line of text, as always.

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>

#include "PaperFixture.h"
#include "PaperReader.h"
#include "RealEventFixture.h"

namespace duv {

namespace {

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
        const Reading reading = ReadPaper(ReportLines(*center.Text1), printed);
        EXPECT_EQ(reading.rows, GetParam().rows);
        // Nine judges' marks and shares and the average do not fit across.
        EXPECT_GE(reading.rowsInBands, GetParam().rowsInBands);
        EXPECT_EQ(reading.mostBands, 2);
        EXPECT_GT(reading.headingsRepeated, 0);
        EXPECT_EQ(reading.rowsAcrossPages, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RealEvent, SegmentReportPrintTest, ::testing::ValuesIn(Segments),
                         [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

// The men's free skate on landscape paper fits at one size, as it always
// did: each line of the report on one printed line, each column of a table
// at one x.
TEST(SegmentReportLandscapeTest, EveryLineStandsOnOnePrintedLine) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    RealEventScreen r(Model::Season);
    MESSAGE1& center = SegmentReport(r, Segments[0]);
    const QList<ReportLine> lines = ReportLines(*center.Text1);
    const auto read = std::count_if(lines.cbegin(), lines.cend(), [](const ReportLine& l) { return !l.words.isEmpty(); });
    for (const Paper& paper : Papers) {
        SCOPED_TRACE(paper.name);
        const PdfWords printed = PrintFromTheMessageCenter(center, r.ts, paper, KeepName(Segments[0], paper, "landscape"),
                                                           QPageLayout::Landscape);
        ExpectOnThePaper(printed, paper, QPageLayout::Landscape);
        const Reading reading = ReadPaper(lines, printed);
        EXPECT_EQ(reading.rows, Segments[0].rows);
        EXPECT_EQ(reading.rowsInBands, 0);
        EXPECT_EQ(reading.mostBands, 1);
        EXPECT_EQ(printed.lines().size(), read) << "one printed line for each line of the report";
    }
}

}  // namespace

}  // namespace duv
