/*
 * Checks the judging report for one segment. A session is opened on competitions built by hand,
 * SegmentReport runs, and the results are compared with values worked out by hand: the Message
 * Center text, the returned GoE counts and places, the places left in the segment record, and the
 * HTML history file. Each test opens its competitions through the SessionTest fixture, calls
 * SegmentReport with keepMessages(), and reads the text back with takeText(). The last test
 * changes competition and segment between two reports, so the second report's sections depend on
 * the newly selected segment only.
 */
#include "analysis/SegmentReport.h"

#include "EventReportFixture.h"
#include "model/Reports.h"

namespace duv {

namespace {

using namespace eventfixture;

// Spring Cup, short program, three judges. Anna: 3T (1, 0, 2), CSp all 0,
// StSq (2, 0, -2), every component 1. Carl: 3T all 0, CSp (2, 2, -1), StSq
// (0, 0, failed), every component 2, a deduction of 1.
SegmentSpec SpringCupShort() {
    // The judge count of 3 fixes the length of every grade list here. Carl's -100 is the failed
    // StSq grade, and the 1.0f after his components is his deduction.
    return {"Spring Cup", "lsp", 3,
            {{"Anna Berg", "", {{"3T", {1, 0, 2}}, {"CSp", {0, 0, 0}}, {"StSq", {2, 0, -2}}},
              SameComponents(5, {1, 1, 1})},
             {"Carl Dahl", "", {{"3T", {0, 0, 0}}, {"CSp", {2, 2, -1}}, {"StSq", {0, 0, -100}}},
              SameComponents(5, {2, 2, 2}), 1.0f}}};
}

// Worked out by hand. Judge totals: Anna 16, 14, 15; Carl 19, 19, 17.5.
const char* const SpringCupShortReport =
    "POINT TOTALS AND PLACES FOR EACH JUDGE FOR Spring Cup LSP\r\n\r\n"
    "J1\tJ2\tJ3\t\r\n\r\n"
    "2\t2\t2\tAnna Berg\r\n"
    "16.00\t14.00\t15.00\t\r\n\r\n"
    "1\t1\t1\tCarl Dahl\r\n"
    "19.00\t19.00\t17.50\t\r\n\r\n"
    "\r\n"
    "SUB-POINTS BY CLASS OF SKILL (WITH PERCENT) FOR EACH JUDGE\r\n\r\n"
    "J1\t\tJ2\t\tJ3\t\t\r\n\r\n"
    "5.00\t(0.313)\t4.00\t(0.286)\t6.00\t(0.400)\tAve: 5.00\r\n"
    "2.00\t(0.125)\t2.00\t(0.143)\t2.00\t(0.133)\tAve: 2.00\r\n"
    "4.00\t(0.250)\t3.00\t(0.214)\t2.00\t(0.133)\tAve: 3.00\r\n"
    "2.00\t(0.125)\t2.00\t(0.143)\t2.00\t(0.133)\tAve: 2.00\r\n"
    "3.00\t(0.188)\t3.00\t(0.214)\t3.00\t(0.200)\tAve: 3.00\r\n"
    "10.00\t(0.625)\t9.00\t(0.643)\t11.00\t(0.733)\tAve: 10.00\r\n"
    "14.00\t(0.875)\t14.00\t(1.000)\t14.00\t(0.933)\tAve: 14.00\r\n"
    "\r\n"
    "4.00\t(0.211)\t4.00\t(0.211)\t4.00\t(0.229)\tAve: 4.00\r\n"
    "3.00\t(0.158)\t3.00\t(0.158)\t1.50\t(0.086)\tAve: 2.50\r\n"
    "3.00\t(0.158)\t3.00\t(0.158)\t3.00\t(0.171)\tAve: 3.00\r\n"
    "4.00\t(0.211)\t4.00\t(0.211)\t4.00\t(0.229)\tAve: 4.00\r\n"
    "6.00\t(0.316)\t6.00\t(0.316)\t6.00\t(0.343)\tAve: 6.00\r\n"
    "13.00\t(0.684)\t13.00\t(0.684)\t13.00\t(0.743)\tAve: 13.00\r\n"
    "18.00\t(0.947)\t18.00\t(0.947)\t18.00\t(1.029)\tAve: 18.00\r\n"
    "\r\n"
    "SKILL DISTRIBUTION FOR THIS EVENT SEGMENT (PERCENT)\r\n\r\n"
    "Skill 1   (0.261)\r\n"
    "Skill 2   (0.130)\r\n"
    "Skill 3   (0.174)\r\n"
    "Skill 4   (0.174)\r\n"
    "Skill 5   (0.261)\r\n"
    "\r\n\r\n"
    "Places for Jumps\r\n\r\n"
    "J1\tJ2\tJ3\t\r\n\r\n"
    "1\t1\t1\tAnna Berg\r\n"
    "5.00\t4.00\t6.00\t\r\n\r\n"
    "2\t1\t2\tCarl Dahl\r\n"
    "4.00\t4.00\t4.00\t\r\n\r\n"
    "\r\n\r\n"
    "Places for Spins\r\n\r\n"
    "J1\tJ2\tJ3\t\r\n\r\n"
    "2\t2\t1\tAnna Berg\r\n"
    "2.00\t2.00\t2.00\t\r\n\r\n"
    "1\t1\t2\tCarl Dahl\r\n"
    "3.00\t3.00\t1.50\t\r\n\r\n"
    "\r\n\r\n"
    "Places for Sequences\r\n\r\n"
    "J1\tJ2\tJ3\t\r\n\r\n"
    "1\t1\t2\tAnna Berg\r\n"
    "4.00\t3.00\t2.00\t\r\n\r\n"
    "2\t1\t1\tCarl Dahl\r\n"
    "3.00\t3.00\t3.00\t\r\n\r\n"
    "\r\n\r\n"
    "Places for Skating Skills and Transitions\r\n\r\n"
    "J1\tJ2\tJ3\t\r\n\r\n"
    "2\t2\t2\tAnna Berg\r\n"
    "2.00\t2.00\t2.00\t\r\n\r\n"
    "1\t1\t1\tCarl Dahl\r\n"
    "4.00\t4.00\t4.00\t\r\n\r\n"
    "\r\n\r\n"
    "Places for Presentation\r\n\r\n"
    "J1\tJ2\tJ3\t\r\n\r\n"
    "2\t2\t2\tAnna Berg\r\n"
    "3.00\t3.00\t3.00\t\r\n\r\n"
    "1\t1\t1\tCarl Dahl\r\n"
    "6.00\t6.00\t6.00\t\r\n\r\n"
    "\r\n\r\n"
    "DISTRIBUTION OF GoEs FOR THIS EVENT SEGMENT (WITH FRACTION)\r\n\r\n"
    "GoE\tNo.\tFraction\r\n"
    "-3\t0\t(0.000)\r\n"
    "-2\t1\t(0.059)\r\n"
    "-1\t1\t(0.059)\r\n"
    "0\t10\t(0.588)\r\n"
    "1\t1\t(0.059)\r\n"
    "2\t4\t(0.235)\r\n"
    "3\t0\t(0.000)\r\n"
    "\r\n\r\n"
    "ORDER OF FINISH BASED ON AVERAGE POINTS AND SUB-POINTS\r\n\r\n"
    "All Skills\t\tJumps\t\tSpins\t\tSeq\t\tBasic\t\tPresent\t\tOmit Spins & Seq\tOmit GoE\r\n\r\n"
    "2\t\t1\t\t2\t\t1\t\t2\t\t2\t\t2\t\t2\t\tAnna Berg\r\n"
    "15.00\t\t5.00\t\t2.00\t\t3.00\t\t2.00\t\t3.00\t\t10.00\t\t14.00\t\t\r\n\r\n"
    "1\t\t2\t\t1\t\t1\t\t1\t\t1\t\t1\t\t1\t\tCarl Dahl\r\n"
    "18.50\t\t4.00\t\t2.50\t\t3.00\t\t4.00\t\t6.00\t\t14.00\t\t19.00\t\t\r\n\r\n"
    "\r\n";

// It has no members of its own. The session, the record s, results and the message helpers used
// below all come from SessionTest.
class SegmentReportTest : public SessionTest {};

TEST_F(SegmentReportTest, SinglesReportMatchesTheTextWorkedOutByHand) {
    open({SpringCupShort()}, "Spring Cup", "LSP");
    // Stale text goes into the Message Center first. The whole text must later equal the report,
    // so SegmentReport has to replace it, not append to it.
    s.Reports.MessageCenterText = QStringLiteral("left from before");
    const SegmentReportResult result = SegmentReport(session, keepMessages());
    // The GoE table in this text and GoeCounts come from 17 counted grades. Anna and Carl give
    // five 0s each, which makes 10. Anna's 3T judge 3, her StSq judge 1 and Carl's two CSp 2s make
    // four 2s. The text prints 10/17 as 0.588 and 4/17 as 0.235.
    EXPECT_EQ(takeText().toStdString(), SpringCupShortReport);
    // The failed grade is reported by the skater's decoding and never counted.
    EXPECT_EQ(result.GoeCounts, (std::array<int, 7>{0, 1, 1, 10, 1, 4, 0}));
    // Messages are joined with spaces to search for the failed grade. The failure output joins
    // them with '|' so separate messages stay apart.
    EXPECT_TRUE(walkMessages.join(' ').contains(QLatin1String("-100"))) << walkMessages.join('|').toStdString();
    // Places left behind, and the last skater stays selected.
    EXPECT_EQ(s.SegmentRecord.Skaters[0].JudgePlace[0], 2);
    // Carl's judge-3 total of 17.50 still beats Anna's 15.00, so his place for that judge is 1.
    EXPECT_EQ(s.SegmentRecord.Skaters[1].JudgePlace[2], 1);
    // Panel places follow the averages. Anna has (16+14+15)/3 = 15.00 and Carl (19+19+17.5)/3 =
    // 18.50, so Anna is 2.
    EXPECT_EQ(result.PanelTotalPlaces[0], 2);
    // Both skaters expect 1 here, matching the Seq column of the order of finish, where both
    // average 3.00 and share first place.
    EXPECT_EQ(result.PanelSkillPlaces(0, 2), 1);
    EXPECT_EQ(result.PanelSkillPlaces(1, 2), 1);
    EXPECT_EQ(result.SkillPlaces(1, 1, 0), 1);
    EXPECT_EQ(results.SkaterListIndex, 1);
}

TEST_F(SegmentReportTest, HistoryFileGetsEightHeadingsAndTablesWithNoTextOfSectionsTwoAndThree) {
    open({SpringCupShort()}, "Spring Cup", "LSP");
    // The history file is opened before the report and closed after it, so every section written
    // during the report falls between the two calls.
    const QString history = ts.path(QStringLiteral("history.htm"));
    OpenHistoryFile(s, history);
    ASSERT_EQ(s.HistoryFileOpen, FlagSet);
    SegmentReport(session, keepMessages());
    CloseHistoryFile(s);
    const QByteArray html = FileBytes(history);
    // One heading per section sent with a heading, each written once.
    EXPECT_EQ(html.count("<h3 align=\"center\">"), 8);
    // Ten sections reach the Message Center. The sub-points and skill distribution sections go
    // there only, which leaves 8 headings and 8 tables in the file.
    EXPECT_EQ(html.count("<table "), 8);
    EXPECT_FALSE(html.contains("SUB-POINTS BY CLASS"));
    EXPECT_FALSE(html.contains("SKILL DISTRIBUTION"));
    // The first section as a whole: heading, then header row and two rows a skater.
    const QByteArray first =
        "<h3 align=\"center\">POINT TOTALS AND PLACES FOR EACH JUDGE FOR Spring Cup LSP\r\n\r\n</h3>"
        "<div align=\"center\">\r\n<center>\r\n<table border=\"1\" cellspacing=\"0\" width=\"100%\">\r\n"
        "<tr>\r\n<td align=\"center\"><b>J1</b></td>\r\n<td align=\"center\"><b>J2</b></td>\r\n"
        "<td align=\"center\"><b>J3</b></td>\r\n<td align=\"center\"><b></b></td>\r\n</tr>\r\n"
        "<tr>\r\n<td align=\"center\" bgcolor=\"#C0C0C0\"><b>2</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>2</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>2</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>Anna Berg</b></td>\r\n</tr>\r\n"
        "<tr>\r\n<td align=\"center\"><b>16.00</b></td>\r\n<td align=\"center\"><b>14.00</b></td>\r\n"
        "<td align=\"center\"><b>15.00</b></td>\r\n<td align=\"center\"><b></b></td>\r\n</tr>\r\n"
        "<tr>\r\n<td align=\"center\" bgcolor=\"#C0C0C0\"><b>1</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>1</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>1</b></td>\r\n"
        "<td align=\"center\" bgcolor=\"#C0C0C0\"><b>Carl Dahl</b></td>\r\n</tr>\r\n"
        "<tr>\r\n<td align=\"center\"><b>19.00</b></td>\r\n<td align=\"center\"><b>19.00</b></td>\r\n"
        "<td align=\"center\"><b>17.50</b></td>\r\n<td align=\"center\"><b></b></td>\r\n</tr>\r\n"
        "</table>\r\n</center>\r\n</div>\r\n"
        "<h3 align=\"center\">Places for Jumps\r\n\r\n</h3>";
    // In the expected HTML, each tab-ended row gains an empty last cell, and place rows are shaded
    // while point rows are not. On failure the message prints the expected length plus 200 bytes,
    // enough to see where the first difference falls.
    EXPECT_TRUE(html.startsWith(first)) << html.left(first.size() + 200).toStdString();
    // The order of finish: one cell per header label, "&" escaped.
    EXPECT_TRUE(html.contains("<td align=\"center\"><b>Omit Spins &amp; Seq</b></td>\r\n"
                              "<td align=\"center\"><b>Omit GoE</b></td>\r\n"
                              "<td align=\"center\"><b></b></td>\r\n</tr>"));
    // The Message Center text does not depend on the history file.
    EXPECT_EQ(takeText().toStdString(), SpringCupShortReport);
}

// Nils's judge-2 total is 0, so every share for that judge would divide by zero. The row shows (-)
// there, while J1 and J3 keep their columns.
TEST_F(SegmentReportTest, AShareOfAZeroTotalIsWrittenAsADashAndTheColumnsStay) {
    // Nils has no elements and judge 2 gave him 0 in every component.
    open({{"Spring Cup", "lsp", 3,
           {{"Nils Ode", "", {}, SameComponents(5, {1, 0, 1})},
            {"Anna Berg", "", {{"3T", {0, 0, 0}}, {"StSq", {0, 0, 0}}}, SameComponents(5, {1, 1, 1})}}}},
         "Spring Cup", "LSP");
    SegmentReport(session, keepMessages());
    const QString text = takeText();
    // In the first sub-point row, having no elements gives 0.00 for every judge. 0 over judge 1's
    // total of 5 prints as (0.000), not as a dash.
    EXPECT_TRUE(text.contains(QStringLiteral("J1\t\tJ2\t\tJ3\t\t\r\n\r\n"
                                             "0.00\t(0.000)\t0.00\t(-)\t0.00\t(0.000)\tAve: 0.00\r\n")))
        << text.toStdString();
    // 2 of judge 1's total of 5 is 0.400. The average still counts judge 2's 0, so (2+0+2)/3
    // prints as 1.33.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n2.00\t(0.400)\t0.00\t(-)\t2.00\t(0.400)\tAve: 1.33\r\n")));
    // Likewise 3/5 = 0.600 and (3+0+3)/3 = 2.00.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n3.00\t(0.600)\t0.00\t(-)\t3.00\t(0.600)\tAve: 2.00\r\n")));
}

// Two competitions are needed. In Spring Cup only Anna has a StSq. Autumn Trophy has four judges,
// and neither of its skaters has a sequence.
TEST_F(SegmentReportTest, SequencePlacesAreLeftOutOnlyWhenNoJudgeGaveAnySkaterSequencePoints) {
    // The first skater has no sequence, the second has: the section stays.
    open({{"Spring Cup", "lsp", 3,
           {{"Nils Ode", "", {{"3T", {0, 0, 0}}}, SameComponents(5, {1, 1, 1})},
            {"Anna Berg", "", {{"3T", {0, 0, 0}}, {"StSq", {0, 0, 0}}}, SameComponents(5, {1, 1, 1})}}},
          {"Autumn Trophy", "msp", 4,
           {{"Otto Lind", "", {{"3T", {0, 0, 0, 0}}, {"CSp", {1, 1, 1, 1}}}, SameComponents(5, {1, 1, 1, 1})},
            {"Piet Kohl", "", {{"3T", {1, 1, 1, 1}}}, SameComponents(5, {2, 2, 2, 2})}}}},
         "Spring Cup", "LSP");
    SegmentReport(session, keepMessages());
    const QString withSequence = takeText();
    // Nils has no sequence but is still listed with 0.00, placed 2 behind Anna.
    EXPECT_TRUE(withSequence.contains(QStringLiteral("Places for Sequences\r\n\r\nJ1\tJ2\tJ3\t\r\n\r\n"
                                                     "2\t2\t2\tNils Ode\r\n0.00\t0.00\t0.00\t\r\n\r\n"
                                                     "1\t1\t1\tAnna Berg\r\n3.00\t3.00\t3.00\t\r\n\r\n")))
        << withSequence.toStdString();

    // Competition and then segment are switched before the second report, so its text describes
    // Autumn Trophy MSP.
    selectCompetition("Autumn Trophy");
    select("MSP");
    SegmentReport(session, keepMessages());
    const QString without = takeText();
    EXPECT_TRUE(without.startsWith(QStringLiteral("POINT TOTALS AND PLACES FOR EACH JUDGE FOR Autumn Trophy MSP")));
    EXPECT_FALSE(without.contains(QStringLiteral("Places for Sequences")));
    // The spins table is followed straight by the skating skills heading, so nothing stands where
    // the sequence section would be. Otto's four CSp grades of 1 come out as 2.50 per judge, and
    // Piet, with no spin, has 0.00.
    EXPECT_TRUE(without.contains(QStringLiteral("Places for Spins\r\n\r\nJ1\tJ2\tJ3\tJ4\t\r\n\r\n"
                                                "1\t1\t1\t1\tOtto Lind\r\n2.50\t2.50\t2.50\t2.50\t\r\n\r\n"
                                                "2\t2\t2\t2\tPiet Kohl\r\n0.00\t0.00\t0.00\t0.00\t\r\n\r\n"
                                                "\r\n\r\nPlaces for Skating Skills and Transitions")));
}

}  // namespace

}  // namespace duv
