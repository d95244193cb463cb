#include <QFile>
#include <QFileInfo>

#include "TrendFixture.h"
#include "analysis/AnomalyTables.h"
#include "analysis/EventResults.h"
#include "graphs/ByTheNumbers.h"
#include "model/ProtocolReader.h"
#include "platform/MetafileReader.h"
#include "support/Wmf2Svg.h"

namespace duv {

namespace {

using namespace trendfixture;

// The ladies' short and free program and the men's short program of one
// competition; the men's free program, pairs and dance are missing.
std::vector<SegmentSpec> LadiesAndMen() {
    return {
        {"Spring Cup", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5), Skater("Bea Berg", 1, 1, 1, 7)}},
        {"Spring Cup", "lfs", 3, {Skater("Anna Alt", 2, 2, 2, 6), Skater("Bea Berg", 0, 0, 0, 5)}},
        {"Spring Cup", "msp", 3, {Skater("Carl Cole", 1, 0, 0, 4), Skater("Dirk Dunn", 0, 1, 1, 5)}},
    };
}

class ByTheNumbersTest : public GraphSessionTest {
protected:
    ByTheNumbersOutcome run() {
        const ReportWalkHooks hooks = keepMessages();
        return ByTheNumbers(session, g, data, anomalies, hooks);
    }
    // The values given to one setting, in order.
    QStringList given(int number) {
        QStringList out;
        for (const GraphSettingEntry& e : model().log())
            if (e.number == number) out << e.value.toString();
        return out;
    }

    EventResultsData data;
    AnomalyTables anomalies;
};

TEST_F(ByTheNumbersTest, ReportsGraphsAndPicturesOfTheCompetition) {
    open(LadiesAndMen(), "Spring Cup", "LSP");
    const QString history = ts.path(QStringLiteral("Analysis.txt"));
    OpenHistoryFile(s, history);
    graph().model().clearLog();
    takeText();

    const ByTheNumbersOutcome out = run();

    // One notice names the missing segments; the walks say nothing else.
    EXPECT_EQ(out.notFound, (QStringList{"MFS", "PSP", "PFS", "DCD", "DOD", "DFD"}));
    EXPECT_EQ(walkMessages, QStringList{QStringLiteral("Event Segment Not Found: MFS, PSP, PFS, DCD, DOD, DFD")});
    EXPECT_TRUE(out.drawn);

    // The ladies' graph: the short program's totals (two sets: the range of
    // the judges' totals and the spread of their mean), then the free
    // program's two and the event's added; the men's graph is their short
    // program alone.
    const QString ladies = ts.path(QStringLiteral("Draw$ LSP.wmf"));
    const QString men = ts.path(QStringLiteral("Draw$ MSP.wmf"));
    EXPECT_EQ(given(51), (QStringList{ladies, ladies, ladies, ladies, ladies, men, men}));
    EXPECT_EQ(given(43), (QStringList{"Spring Cup Ladies", "Spring Cup Men", ""}));
    EXPECT_EQ(s.GraphFileName, QStringLiteral("Draw$"));
    EXPECT_EQ(model().numSets(), 2);  // the missing free program added nothing to the men's graph
    EXPECT_FALSE(QFileInfo::exists(ts.path(QStringLiteral("Draw$ MFS.wmf"))));
    EXPECT_FALSE(QFileInfo::exists(ts.path(QStringLiteral("draw$.wmf"))));
    for (const QString& picture : {ladies, men}) {
        const MetafileReadResult read = ReadMetafileFile(picture);
        EXPECT_TRUE(read.picture.has_value()) << picture.toStdString() << ": " << read.error.toStdString();
    }

    // The Message Center: the last segment report (it empties the window),
    // the event results of the ladies and the anomalies.
    const QString text = takeText();
    EXPECT_TRUE(text.contains(QStringLiteral("Carl Cole")));
    EXPECT_TRUE(text.contains(QStringLiteral("ANOMALY SCORES")));
    EXPECT_FALSE(text.contains(QStringLiteral("Competition:  Spring Cup")));

    // The history file holds the reports' headings and tables of every run.
    CloseHistoryFile(s);
    QFile file(history);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_EQ(html.count("Competition:  Spring Cup"), 2);  // the event results, and once more by the event graph
    EXPECT_TRUE(html.contains("<table"));
    EXPECT_TRUE(html.contains("Anna Alt"));
    EXPECT_TRUE(html.contains("Dirk Dunn"));
}

TEST_F(ByTheNumbersTest, TheLadiesPictureOpensInAnIndependentReader) {
    if (!Wmf2SvgAvailable()) GTEST_SKIP() << "wmf2svg is not installed";
    open(LadiesAndMen(), "Spring Cup", "LSP");
    run();
    const SvgDrawing svg = ConvertWithWmf2Svg(ts.readFile(QStringLiteral("Draw$ LSP.wmf")));
    ASSERT_TRUE(svg.converted) << svg.error.toStdString();
    const QStringList texts = svg.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Spring Cup Ladies"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Place")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Points")));
}

TEST_F(ByTheNumbersTest, AFreeProgramWithoutItsShortProgramAddsToNoOtherGraph) {
    open({{"Spring Cup", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5), Skater("Bea Berg", 1, 1, 1, 7)}},
          {"Spring Cup", "mfs", 3, {Skater("Carl Cole", 1, 0, 0, 4), Skater("Dirk Dunn", 0, 1, 1, 5)}}},
         "Spring Cup", "LSP");
    graph().model().clearLog();
    const ByTheNumbersOutcome out = run();
    EXPECT_EQ(out.notFound, (QStringList{"LFS", "MSP", "PSP", "PFS", "DCD", "DOD", "DFD"}));
    const QString ladies = ts.path(QStringLiteral("Draw$ LSP.wmf"));
    EXPECT_EQ(given(51), (QStringList{ladies, ladies}));
    EXPECT_EQ(model().numSets(), 2);
    // The men's free program still has its reports.
    EXPECT_TRUE(takeText().contains(QStringLiteral("Dirk Dunn")));
}

TEST_F(ByTheNumbersTest, NothingWithoutAProtocol) {
    const ByTheNumbersOutcome out = run();
    EXPECT_TRUE(out.notFound.isEmpty());
    EXPECT_FALSE(out.drawn);
    EXPECT_TRUE(walkMessages.isEmpty());
    EXPECT_TRUE(takeText().isEmpty());
}

}  // namespace

}  // namespace duv
