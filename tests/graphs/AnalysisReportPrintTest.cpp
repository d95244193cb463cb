// Every report of the Analysis menu (Point Difference draws a graph only) on
// the real championship (nine judges,
// four disciplines, the season's point model), printed as the analyst prints
// it from the Message Center, on A4 and Letter, portrait and landscape, and
// read back from the paper (PaperReader): every word on the page inside the
// margins and read in its order, no two cells printed as one word, every
// column at one x within its band, and every part of a table's row on one
// page under its band's heading.

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "PaperFixture.h"
#include "PaperReader.h"
#include "RealEventFixture.h"

namespace duv {

namespace {

// The Analysis menu's items, as the screen numbers them.
enum Item { Anomalies, Bias, Elements, Event, ProgramComponents, Segment, Skater, PointDifference, ByTheNumbers };

struct ReportCase {
    const char* name;
    Item item;
    const char* segment;  // selected before the report
    int portraitBands = 1;  // of the widest table, on portrait paper
};
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase Reports[] = {
    {"Anomalies", Anomalies, "LFS"},
    {"BiasLadiesShort", Bias, "LSP"},
    {"BiasMensShort", Bias, "MSP"},
    {"BiasPairsFree", Bias, "PFS"},
    {"Elements", Elements, "LFS"},
    {"Event", Event, "LFS", 2},
    {"ProgramComponents", ProgramComponents, "LFS"},
    {"SegmentLadiesShort", Segment, "LSP", 2},
    {"SegmentDanceFree", Segment, "DFD", 2},
    {"Skater", Skater, "LFS"},
    {"ByTheNumbers", ByTheNumbers, "MFS", 2},
};

// The report in the Message Center, the analyst's selection made first: the
// second entry of the competition list, the segment and its fourth skater.
MESSAGE1& RunReport(RealEventScreen& r, const ReportCase& c) {
    r.screen->selectCompetition(1);
    const int segment = r.screen->EventList->findText(QLatin1String(c.segment));
    EXPECT_GE(segment, 0) << c.segment;
    r.screen->selectSegment(segment);
    r.screen->selectSkater(3);
    MESSAGE1& center = r.ctx.messageCenter();
    center.ClearItem->trigger();
    if (c.item == Bias) r.answerConditions();
    if (c.item == Elements) r.answerPrompt(QStringLiteral("3F+3T+COMB"));
    r.screen->mnuAnalysisItem[c.item]->trigger();
    EXPECT_TRUE(r.ts.modal.allUsed());
    center.resize(1600, 800);
    return center;
}

class AnalysisReportPrintTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(AnalysisReportPrintTest, EveryWordAndCellIsReadFromThePaper) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    RealEventScreen r(Model::Season);
    MESSAGE1& center = RunReport(r, GetParam());
    const QList<ReportLine> report = ReportLines(*center.Text1);
    ASSERT_GT(report.size(), 3) << "the report wrote nothing";
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const char* turned = orientation == QPageLayout::Portrait ? "portrait" : "landscape";
        for (const Paper& paper : Papers) {
            SCOPED_TRACE(std::string(paper.name) + " " + turned);
            const PdfWords printed = PrintFromTheMessageCenter(
                center, r.ts, paper,
                QStringLiteral("report-%1-%2-%3").arg(QLatin1String(GetParam().name), QLatin1String(paper.name),
                                                     QLatin1String(turned)),
                orientation);
            ExpectOnThePaper(printed, paper, orientation);
            const Reading reading = ReadPaper(report, printed);
            EXPECT_EQ(reading.rowsAcrossPages, 0);
            // The widest tables go in bands on portrait paper; landscape
            // paper takes them whole.
            EXPECT_EQ(reading.mostBands, orientation == QPageLayout::Portrait ? GetParam().portraitBands : 1);
            EXPECT_EQ(reading.rowsInBands > 0, reading.mostBands > 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RealEvent, AnalysisReportPrintTest, ::testing::ValuesIn(Reports),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// The Bias report's line of competition, skater and segment: "Jun Hwan CHA"
// reaches past the tab stop of the segment's code in the printer's font, not
// on the screen; on paper the code stands apart, a word of its own, on every
// line.
TEST(BiasReportPrintTest, TheSkatersNameAndTheSegmentCodeAreSeparateWords) {
    if (!PdfToTextAvailable()) GTEST_SKIP() << "pdftotext is not installed";
    RealEventScreen r(Model::Season);
    MESSAGE1& center = RunReport(r, Reports[2]);
    const QString text = center.Text1->toPlainText();
    ASSERT_TRUE(text.contains(QStringLiteral("\tJun Hwan CHA\tMSP\n")));
    const qsizetype named = text.count(QRegularExpression(QStringLiteral("\\tMSP\\n")));
    ASSERT_EQ(named, 12);
    for (const Paper& paper : Papers) {
        SCOPED_TRACE(paper.name);
        const PdfWords printed = PrintFromTheMessageCenter(center, r.ts, paper, QStringLiteral("bias-names"));
        int codes = 0, cha = 0;
        for (const QList<PdfWord>& line : printed.lines()) {
            codes += !line.isEmpty() && line.back().text == QLatin1String("MSP");
            for (const PdfWord& w : line) {
                cha += w.text == QLatin1String("CHA");
                EXPECT_FALSE(w.text.endsWith(QLatin1String("MSP")) && w.text != QLatin1String("MSP"))
                    << w.text.toStdString();
            }
        }
        EXPECT_EQ(codes, named);
        EXPECT_GT(cha, 0);
    }
}

}  // namespace

}  // namespace duv
