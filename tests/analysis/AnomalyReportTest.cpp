// The anomaly report over protocols written by the project's writer: the
// Message Center text and the HTML history, worked out by hand.

#include <QFile>

#include "analysis/AnomalyReport.h"
#include "model/ProtocolReader.h"
#include "model/Reports.h"
#include "AnomalyFixture.h"

namespace duv {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// The history file's table markup around rows of cells.
QString HtmlTable(const std::vector<QStringList>& rows) {
    QString out = QStringLiteral("<div align=\"center\">\r\n<center>\r\n"
                                 "<table border=\"1\" cellspacing=\"0\" width=\"100%\">\r\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += QStringLiteral("<tr>\r\n");
        for (const QString& cell : rows[i])
            out += (i % 2 == 1 ? QStringLiteral("<td align=\"center\" bgcolor=\"#C0C0C0\"><b>")
                               : QStringLiteral("<td align=\"center\"><b>")) +
                   cell + QStringLiteral("</b></td>\r\n");
        out += QStringLiteral("</tr>\r\n");
    }
    return out + QStringLiteral("</table>\r\n</center>\r\n</div>\r\n");
}

QString Heading(const QString& text) { return QStringLiteral("<h3 align=\"center\">") + text + QStringLiteral("</h3>"); }

// The Message Center section of a segment the competition lacks.
QString EmptySection(const QString& title) {
    return title + CrLf + CrLf + QStringLiteral("ANOMALY SCORES\r\n\r\n\r\n\r\n\r\n\r\n\r\n") +
           QStringLiteral("PERSONAL BIAS SCORES\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

class AnomalyReportTest : public AnalysisSessionTest {
protected:
    // Spring Cup, ladies' short program, three judges, two skaters; every
    // component factor 1.
    //   Ann: 3T grades +1 0 -1, every mark 5.  Judge totals 30 29 28, panel 29.
    //   Bea: 3T grades 0 0 0, PC1 marks 5 5 7, the others 5. Totals 29 29 31, panel 29.667.
    QString writeSpringCup(const char* competition = "Spring Cup") {
        const QString file = path("protocol.txt");
        SegmentBuilder b(competition, "lsp", 3);
        const int ann = b.skater("Ann Adams");
        b.element(ann, "3T", 4, {1, 0, -1});
        b.allMarks(ann, {5, 5, 5});
        const int bea = b.skater("Bea Brown");
        b.element(bea, "3T", 4, {0, 0, 0});
        b.allMarks(bea, {5, 5, 5});
        b.marks(bea, 0, {5, 5, 7});
        b.appendTo(file);
        return file;
    }
    AnomalyTables t;
};

// GoE and PC anomalies: Ann's 3T mode is -1 (three single grades, the lowest
// wins): +1 is two above, 0 one above by one judge; Bea's PC1 7.00 is 2 above
// the mode 5. Per-skater fractions J1 1/6, 0; J2 1/6, 0; J3 0, 1/6: metric 5
// sqrt(1/72) = 0.1179 for each judge.
// Deviations over 7.5 %: totals none; skill 1 (jumps 5 4 3 against 4) Ann's
// J1 and J3; skill 4 (PC1 + PC2: 10 10 12 against 10.667) Bea's J3; the
// skills without points (spins, sequences) have panel 0 and count 0.
//   J1 sqrt((0.5^2 + 0.1179^2) / 7) = 19.4 %, Adq
//   J2 sqrt(0.1179^2 / 7) = 4.5 %, Excl
//   J3 sqrt((0.5^2 + 0.5^2 + 0.1179^2) / 7) = 27.1 %, Adq
// Bias over 12 deviations: J1 (-1/29 + 0.6667/29.667 - 0.25 + 0.0625) / 12 = -1.7 %;
// J2 (0.6667/29.667 + 0.0625) / 12 = 0.7 %; J3 (1/29 - 1.3333/29.667 + 0.25 - 0.125) / 12 = 1.0 %.
TEST_F(AnomalyReportTest, MessageCenterTextOfOneCompetition) {
    open(writeSpringCup());
    takeText();
    AnalyzeAnomalies(session, t, collect());

    QString want = QStringLiteral(
        "ANOMALY ANALYSIS FOR  Spring Cup LSP\r\n\r\n"
        "ANOMALY SCORES\r\n\r\n"
        "J1\tJ2\tJ3\t\r\n\r\n"
        "19.4%\t4.5%\t27.1%\t\r\n"
        "Adq\tExcl\tAdq\t\r\n\r\n"
        "PERSONAL BIAS SCORES\r\n\r\n"
        "J1\tJ2\tJ3\t\r\n\r\n"
        "-1.7%\t0.7%\t1.0%\t\r\n"
        "Good\tExcl\tExcl\t\r\n\r\n");
    for (const char* code : {"LFS", "MSP", "MFS", "PSP", "PFS", "DCD", "DOD", "DFD"})
        want += EmptySection(QStringLiteral("ANOMALY ANALYSIS FOR  Spring Cup ") + QLatin1String(code));
    want += QStringLiteral(
        "ANOMALY SUMMARY FOR  Spring Cup\r\n\r\n"
        "RATING\tANOM\tBIAS\r\n"
        "Incomp\t0\t0\r\n"
        "G InAdq\t0\t0\r\n"
        "InAdq\t0\t0\r\n"
        "Adq\t2\t0\r\n"
        "Good\t0\t1\r\n"
        "Exc\t1\t2\r\n"
        "\r\n");
    EXPECT_EQ(takeText(), want);
    EXPECT_EQ(t.AnomalyRatingCounts[3], 2);
    EXPECT_EQ(t.BiasRatingCounts[5], 2);
    EXPECT_EQ(t.DeviationCount, 0);  // the last segment code has no skaters

    // Each missing segment said so, through the messages of the walk.
    EXPECT_EQ(shown, QStringList(8, SegmentNotFoundText));
    // The last segment code stays selected with the last skater listed.
    EXPECT_EQ(s.EventListIndex, 8);
    EXPECT_EQ(r.SkaterListIndex, 1);
}

TEST_F(AnomalyReportTest, HistoryFileHoldsOneHeadingAndOneTablePerSegment) {
    open(writeSpringCup());
    const QString history = path("history.htm");
    OpenHistoryFile(s, history);
    ASSERT_TRUE(IsSet(s.HistoryFileOpen));
    AnalyzeAnomalies(session, t, collect());
    CloseHistoryFile(s);

    QString want = Heading(QStringLiteral("ANOMALY ANALYSIS FOR  Spring Cup LSP\r\n\r\n")) +
                   HtmlTable({{"METRIC", "J1", "J2", "J3"},
                              {"Anomaly Fraction", "19.4%", "4.5%", "27.1%"},
                              {"Anomaly Rating", "Adq", "Excl", "Adq"},
                              {"Systematic Bias", "-1.7%", "0.7%", "1.0%"},
                              {"Bias Rating", "Good", "Excl", "Excl"}});
    for (const char* code : {"LFS", "MSP", "MFS", "PSP", "PFS", "DCD", "DOD", "DFD"})
        want += Heading(QStringLiteral("ANOMALY ANALYSIS FOR  Spring Cup ") + QLatin1String(code) + CrLf + CrLf) +
                HtmlTable({{"METRIC"}, {"Anomaly Fraction"}, {"Anomaly Rating"}, {"Systematic Bias"}, {"Bias Rating"}});
    want += Heading(QStringLiteral("ANOMALY SUMMARY FOR  Spring Cup\r\n\r\n")) +
            HtmlTable({{"RATING", "ANOMALIES", "BIAS"},
                       {"Incompetent", "0", "0"},
                       {"Very Poor", "0", "0"},
                       {"Poor", "0", "0"},
                       {"Adequate", "2", "0"},
                       {"Good", "0", "1"},
                       {"Excellent", "1", "2"}});
    QFile f(history);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), want);
}

TEST_F(AnomalyReportTest, HeadingsAreEscapedInTheHistoryAndPlainInTheMessageCenter) {
    open(writeSpringCup("Smith & Sons <Cup>"));
    const QString history = path("history.htm");
    OpenHistoryFile(s, history);
    takeText();
    AnalyzeAnomalies(session, t, collect());
    CloseHistoryFile(s);
    EXPECT_TRUE(takeText().startsWith(QStringLiteral("ANOMALY ANALYSIS FOR  Smith & Sons <Cup> LSP\r\n")));
    QFile f(history);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(html.startsWith(Heading(QStringLiteral("ANOMALY ANALYSIS FOR  Smith &amp; Sons &lt;Cup&gt; LSP\r\n\r\n"))));
    EXPECT_TRUE(html.contains(Heading(QStringLiteral("ANOMALY SUMMARY FOR  Smith &amp; Sons &lt;Cup&gt;\r\n\r\n"))));
    EXPECT_FALSE(html.contains(QStringLiteral("<Cup>")));
}

// The report covers the competition selected, not the first of the file.
TEST_F(AnomalyReportTest, OnlyTheSelectedCompetitionIsAnalysed) {
    const QString file = writeSpringCup();
    SegmentBuilder autumn("Autumn Trophy", "msp", 4);
    const int carl = autumn.skater("Carl Cole");
    autumn.element(carl, "3T", 4, {2, 2, 2, -1});
    autumn.allMarks(carl, {6, 6, 6, 6});
    autumn.appendTo(file);
    open(file);
    session.selectCompetition(1);
    takeText();
    AnalyzeAnomalies(session, t, collect());
    const QString text = takeText();
    EXPECT_FALSE(text.contains(QStringLiteral("Spring Cup")));
    EXPECT_TRUE(text.contains(QStringLiteral("ANOMALY ANALYSIS FOR  Autumn Trophy MSP\r\n\r\nANOMALY SCORES\r\n\r\n"
                                             "J1\tJ2\tJ3\tJ4\t\r\n\r\n")));
    EXPECT_EQ(shown.size(), 8);
    // Carl's 3T: J4's -1 is three below the mode +2 (1 anomaly in 6 marks).
    // Totals 36 36 36 33 against 35.25: no judge 7.5 % off; jumps 6 6 6 3
    // against 5.25: every judge more than 7.5 % off.
    //   J1..J3 sqrt(1 / 7) = 37.8 %, Poor; J4 sqrt((1 + 1/36) / 7) = 38.3 %, Poor.
    //   Bias J1..J3 (-0.75/35.25 - 0.75/5.25) / 6 = -2.7 %, Adq;
    //   J4 (2.25/35.25 + 2.25/5.25) / 6 = 8.2 %, Poor.
    EXPECT_TRUE(text.contains(QStringLiteral("37.8%\t37.8%\t37.8%\t38.3%\t\r\nPoor\tPoor\tPoor\tPoor\t\r\n\r\n"
                                             "PERSONAL BIAS SCORES\r\n\r\nJ1\tJ2\tJ3\tJ4\t\r\n\r\n"
                                             "-2.7%\t-2.7%\t-2.7%\t8.2%\t\r\nAdq\tAdq\tAdq\tPoor\t\r\n\r\n")))
        << text.left(800).toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("ANOMALY SUMMARY FOR  Autumn Trophy\r\n\r\nRATING\tANOM\tBIAS\r\n"
                                             "Incomp\t0\t0\r\nG InAdq\t0\t0\r\nInAdq\t4\t1\r\nAdq\t0\t3\r\n"
                                             "Good\t0\t0\r\nExc\t0\t0\r\n\r\n")));
}

// Totals exactly 7.5 % from the panel do not count; 10 % does.
TEST_F(AnomalyReportTest, ExactlySevenAndAHalfPercentIsNoDeviation) {
    const QString file = path("edge.txt");
    SegmentBuilder b("Edge Cup", "lsp", 2);
    const int exact = b.skater("Exact");  // totals 37 and 43, panel 40
    b.element(exact, "3T", 4, {0, 0});
    const Single low[] = {6.5f, 6.5f, 6.5f, 6.5f, 7.0f};
    const Single high[] = {8.0f, 8.0f, 8.0f, 7.5f, 7.5f};
    for (int c = 0; c < 5; ++c) b.marks(exact, c, {low[c], high[c]});
    const int beyond = b.skater("Beyond");  // totals 36 and 44, panel 40
    b.element(beyond, "3T", 4, {0, 0});
    for (int c = 0; c < 5; ++c) b.marks(beyond, c, {c == 4 ? 6.0f : 6.5f, 8.0f});
    b.appendTo(file);
    open(file);
    r.ShowAnomalyDetails = FlagSet;
    takeText();
    AnalyzeAnomalies(session, t, collect());
    const QString text = takeText();
    EXPECT_TRUE(text.contains(QStringLiteral("DEVIATIONS FOR TOTAL POINTS\r\n\r\nJ1\tJ2\t\r\n\r\n"
                                             " 0.075\t-0.075\t\r\n"
                                             " 0.100\t-0.100\t\r\n\r\n"
                                             " 0.500\t 0.500\t\r\n\r\n")))
        << text.left(3000).toStdString();
}

// A compulsory dance has no third skill: its pass is not run, metric 2 stays
// -1 and the Anomaly Fraction sums six squares over 7.
// Three judges, one couple, the four components of the dance's protocol
// layout; J3 gives PC1 8.00, the others 5.00 everywhere, every grade 0.
// Totals 22 22 25 (panel 23): J3 is 8.7 % off. Skating skills (PC1 + PC2)
// 10 10 13 against 11: every judge more than 7.5 % off. J3's PC1 is 1
// anomaly in 6 marks.
//   J1, J2: sqrt(1 / 7) = 37.8 %;  J3: sqrt((1 + 1/36 + 1) / 7) = 53.8 %.
TEST_F(AnomalyReportTest, CompulsoryDanceLeavesOutTheThirdSkill) {
    const QString file = path("dance.txt");
    SegmentBuilder b("Dance Cup", "dcd", 3, 4, "Blues");
    const int pair = b.skater("Dee Dale");
    b.element(pair, "1S1", 1, {0, 0, 0});
    b.element(pair, "2S1", 1, {0, 0, 0});
    b.allMarks(pair, {5, 5, 5});
    b.marks(pair, 0, {5, 5, 8});
    b.appendTo(file);
    open(file);
    ASSERT_EQ(s.EventListIndex, 6);
    r.ShowAnomalyDetails = FlagSet;
    takeText();
    AnalyzeAnomalies(session, t, collect());
    const QString text = takeText();
    const QString dance = text.mid(text.indexOf(QStringLiteral("Dance Cup DCD")));
    const QString section = dance.left(dance.indexOf(QStringLiteral("ANOMALY ANALYSIS FOR"), 1));
    EXPECT_TRUE(section.contains(QStringLiteral("GoE and PC ANOMALIES\r\n\r\nJ1\tJ2\tJ3\t\r\n\r\n"
                                                "0.000\t0.000\t0.167\t\r\n\r\n0.000\t0.000\t0.167\t\r\n"
                                                "0.000\t0.000\t0.167\t\r\n\r\n")))
        << section.toStdString();
    EXPECT_TRUE(section.contains(QStringLiteral("DEVIATIONS FOR TOTAL POINTS\r\n\r\nJ1\tJ2\tJ3\t\r\n\r\n"
                                                " 0.043\t 0.043\t-0.087\t\r\n\r\n"
                                                " 0.000\t 0.000\t 1.000\t\r\n\r\n")));
    for (int skill : {1, 2, 4, 5})
        EXPECT_TRUE(section.contains(QStringLiteral("DEVIATIONS FOR SKILL %1\r\n").arg(skill))) << skill;
    EXPECT_FALSE(section.contains(QStringLiteral("DEVIATIONS FOR SKILL 3")));
    // The metric lines: skills 1..5, GoE and PC, totals.
    EXPECT_TRUE(section.contains(QStringLiteral("J1\tJ2\tJ3\t\r\n\r\n"
                                                "0.000\t0.000\t0.000\t\r\n"
                                                "0.000\t0.000\t0.000\t\r\n"
                                                "-1.000\t-1.000\t-1.000\t\r\n"
                                                "1.000\t1.000\t1.000\t\r\n"
                                                "0.000\t0.000\t0.000\t\r\n"
                                                "0.000\t0.000\t0.167\t\r\n"
                                                "0.000\t0.000\t1.000\t\r\n"
                                                "37.8%\t37.8%\t53.8%\t\r\n")))
        << section.toStdString();
}

}  // namespace
}  // namespace duv
