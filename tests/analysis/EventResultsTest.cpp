/*
 * Checks the event results analysis, both end to end and in its parts. The session tests write
 * protocols, open them and call EventResults. That call combines each segment's skaters by name
 * into records, places them by total and by category, and marks neighbours whose uncertainty
 * ranges overlap. With show 1 it writes the report text, and afterwards it selects again what the
 * screen showed. The report strings were worked out from the fixture's point model and grades. The
 * last tests call PlaceValues, PlaceCategories, SortByPlace and MarkNotSignificant directly on
 * records filled in place.
 */
#include "analysis/EventResults.h"

#include <cmath>

#include "EventReportFixture.h"
#include "model/ProtocolReader.h"
#include "model/Reports.h"

namespace duv {

namespace {

using namespace eventfixture;

// Spring Cup, three judges. The short program: Anna Berg (19), Eva Frisk
// (21), a second Anna Berg (13) and Gina Holm (16; her spin's grades -1, -1,
// 2 give an uncertainty of 0.5). The free program in another order: Eva
// (24; her jump's grades -1, -1, 2 give 1.0), Anna Berg (19), Anna Berg (14)
// and Ida Jung, who skated no short program.
std::vector<SegmentSpec> SpringCup() {
    // With all grades zero, each element scores its base: 3T 4, CSp 2 and StSq 3. Anna Berg's
    // short program is therefore 9 plus five components of 2, or 19. Eva gets one step on 3T and
    // two half steps on StSq, for 5 + 2 + 4 + 10 = 21.
    const auto zero = std::vector<int>{0, 0, 0};
    return {{"Spring Cup", "lsp", 3,
             {{"Anna Berg", "", {{"3T", zero}, {"CSp", zero}, {"StSq", zero}}, SameComponents(5, {2, 2, 2})},
              {"Eva Frisk", "", {{"3T", {1, 1, 1}}, {"CSp", zero}, {"StSq", {2, 2, 2}}}, SameComponents(5, {2, 2, 2})},
              {"Anna Berg", "", {{"3T", {-1, -1, -1}}, {"CSp", zero}, {"StSq", zero}}, SameComponents(5, {1, 1, 1})},
              {"Gina Holm", "", {{"3T", {2, 2, 2}}, {"CSp", {-1, -1, 2}}, {"StSq", zero}},
               SameComponents(5, {1, 1, 1})}}},
            {"Spring Cup", "lfs", 3,
             {{"Eva Frisk", "", {{"3T", {-1, -1, 2}}, {"CSp", zero}, {"StSq", zero}}, SameComponents(5, {3, 3, 3})},
              {"Anna Berg", "", {{"3T", zero}, {"CSp", zero}, {"StSq", zero}}, SameComponents(5, {2, 2, 2})},
              {"Anna Berg", "", {{"3T", zero}, {"CSp", zero}, {"StSq", zero}}, SameComponents(5, {1, 1, 1})},
              {"Ida Jung", "", {{"3T", zero}, {"CSp", zero}, {"StSq", zero}}, SameComponents(5, {1, 1, 1})}}}};
}

// Worked out by hand.
const char* const SpringCupReport =
    "Competition:  Spring Cup\r\n\r\n"
    "Segment\t\tJumps\t\tSpins\t\tSeqns\t\tSkating\t\tPresent\t\tNoSS\t\tTotals\t\tSkater\r\n\r\n"
    "SP\t\t5.00\t\t2.00\t\t4.00\t\t4.00\t\t6.00\t\t15.00\t\t21.00\t\t 1   Eva Frisk\r\n"
    "FS\t\t4.00\t\t2.00\t\t3.00\t\t6.00\t\t9.00\t\t19.00\t\t24.00\r\n"
    "Totals\t\t9.00\t\t4.00\t\t7.00\t\t10.00\t\t15.00\t\t34.00\t\t45.00\r\n"
    "   \t\t1\t\t1\t\t1\t\t1\t\t1\t\t1\t\t+/- 1.00\r\n\r\n"
    "SP\t\t4.00\t\t2.00\t\t3.00\t\t4.00\t\t6.00\t\t14.00\t\t19.00\t\t 2   Anna Berg\r\n"
    "FS\t\t4.00\t\t2.00\t\t3.00\t\t4.00\t\t6.00\t\t14.00\t\t19.00\r\n"
    "Totals\t\t8.00\t\t4.00\t\t6.00\t\t8.00\t\t12.00\t\t28.00\t\t38.00\r\n"
    "   \t\t2\t\t1\t\t2\t\t2\t\t2\t\t2\t\t+/- 0.00\r\n\r\n"
    "SP\t\t3.00\t\t2.00\t\t3.00\t\t2.00\t\t3.00\t\t8.00\t\t13.00\t\t 3   Anna Berg\r\n"
    "FS\t\t4.00\t\t2.00\t\t3.00\t\t2.00\t\t3.00\t\t9.00\t\t14.00\r\n"
    "Totals\t\t7.00\t\t4.00\t\t6.00\t\t4.00\t\t6.00\t\t17.00\t\t27.00\r\n"
    "   \t\t3\t\t1\t\t2\t\t3\t\t3\t\t3\t\t+/- 0.00\r\n\r\n"
    "SP\t\t6.00\t\t2.00\t\t3.00\t\t2.00\t\t3.00\t\t11.00\t\t16.00\t\t 4   Gina Holm\r\n"
    "FS\t\t0.00\t\t0.00\t\t0.00\t\t0.00\t\t0.00\t\t0.00\t\t0.00\r\n"
    "Totals\t\t6.00\t\t2.00\t\t3.00\t\t2.00\t\t3.00\t\t11.00\t\t16.00\r\n"
    "   \t\t4\t\t4\t\t4\t\t4\t\t4\t\t4\t\t+/- 0.50\r\n\r\n"
    "** 0 of 4 places are NOT statistically significant!\r\n";

// Autumn Trophy: pairs with four judges, and the three dances with five.
std::vector<SegmentSpec> AutumnTrophy() {
    // Olga's 3Tw grades 1, 1, -1, -1 average to zero but are spread, which gives the report's +/-
    // 0.58, and her PSt step adds 0.5, so she leads Lena 40.5 to 40.
    const auto zero4 = std::vector<int>{0, 0, 0, 0};
    const auto zero5 = std::vector<int>{0, 0, 0, 0, 0};
    // The compulsory dance carries the waltz patterns and three components. Rita's 3Wz step makes
    // 6.5 under sequences, and her component marks of 2 appear as 4 skating and 2 presentation, so
    // her total is 12.5.
    return {{"Autumn Trophy", "psp", 4,
             {{"Lena Moor", "Max Nord", {{"3Tw", zero4}, {"PSp", zero4}, {"PSt", zero4}},
               SameComponents(5, {2, 2, 2, 2})},
              {"Olga Pak", "Paul Quist", {{"3Tw", {1, 1, -1, -1}}, {"PSp", zero4}, {"PSt", {1, 1, 1, 1}}},
               SameComponents(5, {2, 2, 2, 2})}}},
            {"Autumn Trophy", "pfs", 4,
             {{"Olga Pak", "Paul Quist", {{"3Tw", zero4}, {"PSp", zero4}, {"PSt", zero4}},
               SameComponents(5, {2, 2, 2, 2})},
              {"Lena Moor", "Max Nord", {{"3Tw", zero4}, {"PSp", zero4}, {"PSt", zero4}},
               SameComponents(5, {2, 2, 2, 2})}}},
            {"Autumn Trophy", "dcd", 5,
             {{"Rita Sand", "Tom Ulm", {{"1Wz", zero5}, {"2Wz", zero5}, {"3Wz", {1, 1, 1, 1, 1}}},
               SameComponents(3, {2, 2, 2, 2, 2})},
              {"Vera Wolf", "Uwe Xen", {{"1Wz", zero5}, {"2Wz", zero5}, {"3Wz", zero5}},
               SameComponents(3, {1, 1, 1, 1, 1})}},
             "waltz"},
            {"Autumn Trophy", "dod", 5,
             {{"Rita Sand", "Tom Ulm", {{"Li", zero5}, {"Sp", zero5}, {"St", zero5}}, SameComponents(5, {1, 1, 1, 1, 1})},
              {"Vera Wolf", "Uwe Xen", {{"Li", zero5}, {"Sp", zero5}, {"St", zero5}},
               SameComponents(5, {1, 1, 1, 1, 1})}}},
            {"Autumn Trophy", "dfd", 5,
             {{"Vera Wolf", "Uwe Xen", {{"Li", zero5}, {"Sp", zero5}, {"St", zero5}}, SameComponents(5, {1, 1, 1, 1, 1})},
              {"Rita Sand", "Tom Ulm", {{"Li", {2, 2, 2, 2, 2}}, {"Sp", zero5}, {"St", zero5}},
               SameComponents(5, {2, 2, 2, 2, 2})}}}};
}

std::vector<SegmentSpec> BothCompetitions() {
    std::vector<SegmentSpec> all = SpringCup();
    for (const SegmentSpec& seg : AutumnTrophy()) all.push_back(seg);
    return all;
}

// The ranges 40.5 ± 0.58 and 40 ± 0 overlap, so both rows end in two stars and the closing line
// counts 2 of 2.
const char* const PairsReport =
    "Competition:  Autumn Trophy\r\n\r\n"
    "Segment\t\tLift/Jumps\tSpin/DSs\t\tSeqns\t\tSkating\t\tPresent\t\tNoSS\t\tTotals\t\tSkater\r\n\r\n"
    "SP\t\t5.00\t\t3.00\t\t2.50\t\t4.00\t\t6.00\t\t15.00\t\t20.50\t\t 1   Olga Pak & Paul Quist\r\n"
    "FS\t\t5.00\t\t3.00\t\t2.00\t\t4.00\t\t6.00\t\t15.00\t\t20.00\r\n"
    "Totals\t\t10.00\t\t6.00\t\t4.50\t\t8.00\t\t12.00\t\t30.00\t\t40.50\r\n"
    "   \t\t1\t\t1\t\t1\t\t1\t\t1\t\t1\t\t+/- 0.58\t\t**\r\n\r\n"
    "SP\t\t5.00\t\t3.00\t\t2.00\t\t4.00\t\t6.00\t\t15.00\t\t20.00\t\t 2   Lena Moor & Max Nord\r\n"
    "FS\t\t5.00\t\t3.00\t\t2.00\t\t4.00\t\t6.00\t\t15.00\t\t20.00\r\n"
    "Totals\t\t10.00\t\t6.00\t\t4.00\t\t8.00\t\t12.00\t\t30.00\t\t40.00\r\n"
    "   \t\t1\t\t1\t\t2\t\t1\t\t1\t\t1\t\t+/- 0.00\t\t**\r\n\r\n"
    "** 2 of 2 places are NOT statistically significant!\r\n";

// Dance has no NoSS column. Rita's 14.5 under Seqns is her 6.5 of waltz patterns plus 4 from each
// St element.
const char* const DanceReport =
    "Competition:  Autumn Trophy\r\n\r\n"
    "Segment\t\tLifts\t\tSpins\t\tSeqns\t\tSkating\t\tPresent\t\tTotals\t\tSkater\r\n\r\n"
    "CD\t\t0.00\t\t0.00\t\t6.50\t\t4.00\t\t2.00\t\t12.50\t\t 1   Rita Sand / Tom Ulm\r\n"
    "OD\t\t3.00\t\t2.00\t\t4.00\t\t2.00\t\t3.00\t\t14.00\r\n"
    "FD\t\t4.00\t\t2.00\t\t4.00\t\t4.00\t\t6.00\t\t20.00\r\n"
    "Totals\t\t7.00\t\t4.00\t\t14.50\t\t10.00\t\t11.00\t\t46.50\r\n"
    "   \t\t1\t\t1\t\t1\t\t1\t\t1\t\t+/- 0.00\r\n\r\n"
    "CD\t\t0.00\t\t0.00\t\t6.00\t\t2.00\t\t1.00\t\t9.00\t\t 2   Vera Wolf / Uwe Xen\r\n"
    "OD\t\t3.00\t\t2.00\t\t4.00\t\t2.00\t\t3.00\t\t14.00\r\n"
    "FD\t\t3.00\t\t2.00\t\t4.00\t\t2.00\t\t3.00\t\t14.00\r\n"
    "Totals\t\t6.00\t\t4.00\t\t14.00\t\t6.00\t\t7.00\t\t37.00\r\n"
    "   \t\t2\t\t1\t\t2\t\t2\t\t2\t\t+/- 0.00\r\n\r\n"
    "** 0 of 2 places are NOT statistically significant!\r\n";

class EventResultsTest : public SessionTest {
protected:
    EventResultsData data;
};

TEST_F(EventResultsTest, SinglesCombineByNameIntoTheFirstRecordNotYetCombined) {
    // The free program is selected, yet the records follow the short program. Each free program
    // Anna Berg goes to the first short program Anna not yet combined, which gives 19 + 19 and 13
    // + 14.
    open(BothCompetitions(), "Spring Cup", "LFS");
    messages.clear();
    EventResults(session, data, 1, keepMessages());
    EXPECT_EQ(takeText().toStdString(), SpringCupReport);
    ASSERT_EQ(data.EventResultCount, 4);
    // Ida Jung skated no short program: left out. Gina keeps zeros in the free
    // program, and her total without spins and sequences is still formed.
    const EventResultRecord& gina = data.EventResultRecords[3];
    EXPECT_EQ(gina.Name.toStdString(), "Gina Holm");
    // Gina's 6 for the jump plus 5 for components; a zero free program still leaves her fourth.
    EXPECT_FLOAT_EQ(gina.NoSSTotal, 11.0f);
    EXPECT_EQ(gina.NoSSPlace, 4);
    // Her spin's grades of -1, -1 and 2 at half steps are -0.5, -0.5 and 1.0, and that spread
    // gives 0.5. Eva's free jump at whole steps gives 1.0, which is the +/- 1.00 in her row.
    EXPECT_FLOAT_EQ(gina.Uncertainty, 0.5f);
    // The placed copy carries no significance marks.
    EXPECT_EQ(data.PlacedEventResults[0].Name.toStdString(), "Eva Frisk");
    EXPECT_EQ(data.Discipline, SinglesDiscipline);
    EXPECT_TRUE(walkMessages.isEmpty()) << walkMessages.join('|').toStdString();
}

TEST_F(EventResultsTest, TheSelectionsShownBeforeAreSelectedAgain) {
    open(BothCompetitions(), "Spring Cup", "LSP");
    // Skater entry 2 is shown, so its panel total can be compared after the walk has loaded other
    // segments and come back.
    messages << session.selectSkaterEntry(2);
    const Single shownTotal = results.PanelTotal[2];
    // Show 0 writes no text, yet the walk still loads the segments and then selects the
    // competition, the short program and skater 2 again.
    EventResults(session, data, 0, keepMessages());
    EXPECT_EQ(s.CompetitionListIndex, 0);
    EXPECT_EQ(s.EventListIndex, 0);
    EXPECT_EQ(results.SkaterListIndex, 2);
    EXPECT_EQ(s.SegmentRecord.EventSegment.toStdString(), "lsp");
    // Index 3 is Gina only in the short program and Ida in the free one, so this shows that the
    // short program was reloaded.
    EXPECT_EQ(s.SegmentRecord.Skaters[3].Name.toStdString(), "Gina Holm");
    EXPECT_EQ(s.CurrentSkater, 2);
    EXPECT_FLOAT_EQ(results.PanelTotal[2], shownTotal);
    // Show 0 writes nothing.
    EXPECT_TRUE(takeText().isEmpty());
    EXPECT_EQ(data.EventResultCount, 4);
}

TEST_F(EventResultsTest, PairsNeighboursInsideTheirUncertaintiesAreBothMarked) {
    // The pairs short program sets the pairs discipline, whose column headings differ from the
    // singles ones.
    open(BothCompetitions(), "Autumn Trophy", "PSP");
    EventResults(session, data, 1, keepMessages());
    EXPECT_EQ(takeText().toStdString(), PairsReport);
    EXPECT_EQ(data.Discipline, PairsDiscipline);
    EXPECT_EQ(data.EventResultRecords[0].NotSignificant, 1);
    EXPECT_EQ(data.PlacedEventResults[0].NotSignificant, 0);
}

TEST_F(EventResultsTest, DanceAddsTheCompulsoryPatternsUnderSequences) {
    // Selecting the original dance still gathers all three dances, with the records built from the
    // compulsory dance's order.
    open(BothCompetitions(), "Autumn Trophy", "DOD");
    EventResults(session, data, 1, keepMessages());
    EXPECT_EQ(takeText().toStdString(), DanceReport);
    // Dance forms no total without spins and sequences: the place is -1 and the total stays zero.
    EXPECT_EQ(data.EventResultRecords[0].NoSSPlace, -1);
    EXPECT_FLOAT_EQ(data.EventResultRecords[0].NoSSTotal, 0.0f);
    EXPECT_EQ(s.EventListIndex, 7);
}

TEST_F(EventResultsTest, AMissingFirstSegmentBuildsTheRecordsFromTheNextOneThere) {
    // Winter Gala has no short program and no compulsory dance.
    std::vector<SegmentSpec> all = BothCompetitions();
    // Winter Gala has only the free program and the original and free dances, so each walk below
    // meets exactly one missing segment.
    all.push_back({"Winter Gala", "lfs", 3,
                   {{"Kim Rau", "", {{"3T", {0, 0, 0}}}, SameComponents(5, {1, 1, 1})},
                    {"Jan Ott", "", {{"3T", {1, 1, 1}}}, SameComponents(5, {1, 1, 1})}}});
    all.push_back({"Winter Gala", "dod", 3,
                   {{"Rita Sand", "Tom Ulm", {{"Li", {0, 0, 0}}}, SameComponents(5, {1, 1, 1})}}});
    all.push_back({"Winter Gala", "dfd", 3,
                   {{"Rita Sand", "Tom Ulm", {{"Li", {0, 0, 0}}}, SameComponents(5, {2, 2, 2})}}});
    open(all, "Winter Gala", "LFS");
    walkMessages.clear();
    // The records come from the free program. Jan, at 4 + 1 + 5 = 10, leads Kim at 9, and their
    // short program columns stay zero.
    EventResults(session, data, 1, keepMessages());
    EXPECT_EQ(walkMessages, QStringList{SegmentNotFoundText});
    ASSERT_EQ(data.EventResultCount, 2);
    const EventResultRecord& jan = data.EventResultRecords[0];
    EXPECT_EQ(jan.Name.toStdString(), "Jan Ott");
    EXPECT_FLOAT_EQ(jan.SegmentTotal(0), 0.0f);
    EXPECT_FLOAT_EQ(jan.SegmentTotal(1), 10.0f);  // 3T 4 + 1, components 5
    EXPECT_FLOAT_EQ(jan.Total, 10.0f);
    EXPECT_FLOAT_EQ(jan.NoSSTotal, 10.0f);
    EXPECT_TRUE(takeText().contains(
        QStringLiteral("SP\t\t0.00\t\t0.00\t\t0.00\t\t0.00\t\t0.00\t\t0.00\t\t0.00\t\t 1   Jan Ott\r\n"
                       "FS\t\t5.00\t\t0.00\t\t0.00\t\t2.00\t\t3.00\t\t10.00\t\t10.00\r\n")));

    walkMessages.clear();
    // The dance event in the same file lacks its compulsory dance. Rita's original dance (3 plus
    // components of 5) and free dance (3 plus 10) sum to 21.
    select("DFD");
    EventResults(session, data, 0, keepMessages());
    EXPECT_EQ(walkMessages, QStringList{SegmentNotFoundText});
    ASSERT_EQ(data.EventResultCount, 1);
    EXPECT_FLOAT_EQ(data.EventResultRecords[0].Total, 3.0f + 5.0f + 3.0f + 10.0f);
    EXPECT_FLOAT_EQ(data.EventResultRecords[0].SegmentTotal(0), 0.0f);
    EXPECT_EQ(data.Discipline, DanceDiscipline);
}

TEST_F(EventResultsTest, NoProtocolGivesNoRecordsAndTheShortestReport) {
    // Nothing opened: an empty competition name, the singles headings and a count of zero.
    EventResults(session, data, 1, keepMessages());
    EXPECT_EQ(data.EventResultCount, 0);
    EXPECT_EQ(takeText().toStdString(),
              "Competition:  \r\n\r\n"
              "Segment\t\tJumps\t\tSpins\t\tSeqns\t\tSkating\t\tPresent\t\tNoSS\t\tTotals\t\tSkater\r\n\r\n"
              "** 0 of 0 places are NOT statistically significant!\r\n");
}

TEST_F(EventResultsTest, AFortySkaterReportKeepsEveryRowAndEscapesNamesInItsHtmlCopy) {
    // Forty skaters have the same grades in both segments, cycling from -3 to 3 by index, so
    // skaters 7, 14, 21, 28 and 35 tie at the top with 12 + 12 = 24.
    std::vector<SegmentSpec> big(2);
    big[0] = {"Cup <A&B>", "lsp", 3, {}};
    big[1] = {"Cup <A&B>", "lfs", 3, {}};
    for (int i = 0; i < 40; ++i) {
        // The specs hold raw pointers into these byte arrays, so they are kept in a static vector
        // that outlives the writing in open.
        static std::vector<QByteArray> names;
        names.push_back(QStringLiteral("Skater \"%1\" & Co").arg(i + 1).toUtf8());
        const std::vector<int> grades(3, i % 7 - 3);
        for (SegmentSpec& seg : big)
            seg.skaters.push_back({names.back().constData(), "", {{"3T", grades}}, SameComponents(5, {1, 1, 1})});
    }
    open(big, "Cup <A&B>", "LSP");
    const QString history = ts.path(QStringLiteral("history.htm"));
    // The report is also written as HTML while the history file is open, and the file is closed
    // before its bytes are read.
    OpenHistoryFile(s, history);
    EventResults(session, data, 1, keepMessages());
    CloseHistoryFile(s);
    const QByteArray html = FileBytes(history);
    // One header row, plus four rows per skater: SP, FS, Totals and places.
    EXPECT_EQ(html.count("<tr>"), 1 + 4 * 40);
    EXPECT_EQ(html.count("<h3 "), 2);
    EXPECT_TRUE(html.startsWith("<h3 align=\"center\">Competition:  Cup &lt;A&amp;B&gt;\r\n\r\n</h3>"));
    // Quotes, ampersands and angle brackets are escaped. Skater 7, the first of the tied leaders
    // in record order, is shown at place 1.
    EXPECT_TRUE(html.contains("<b> 1   Skater &quot;7&quot; &amp; Co</b>"));
    EXPECT_TRUE(html.contains("<b>+/- 0.00</b>"));
    EXPECT_TRUE(html.endsWith("<h3 align=\"center\">** 0 of 40 places are NOT statistically significant!\r\n</h3>"));
    // The last skater's places row is there.
    const int lastRow = html.lastIndexOf("<tr>");
    EXPECT_TRUE(html.mid(lastRow).contains("<b>+/- 0.00</b>"));
    EXPECT_TRUE(takeText().contains(QStringLiteral("Skater \"1\" & Co")));
}

// The placing rules on records given directly.
TEST(EventPlacing, TotalsTieExactlyAndClassSumsWithinATolerance) {
    // Places from totals tie exactly: both 148.10 totals share place 2, and the next place is 4.
    // Category sums tie within a tolerance: the first three lie within 0.0008 of 10, while 9.998
    // is 0.002 below and alone takes place 4.
    EventResultsData data;
    data.EventResultCount = 4;
    const Single totals[] = {150.20f, 148.10f, 148.10f, 140.0f};
    const Single sums[] = {10.0f, 9.9996f, 9.9992f, 9.998f};
    for (int k = 0; k < 4; ++k) {
        EventResultRecord& rec = data.EventResultRecords[static_cast<std::size_t>(k)];
        rec = ClearedEventResult();
        rec.Name = QStringLiteral("S%1").arg(k);
        rec.Total = totals[k];
        rec.SkillSum(0) = sums[k];
    }
    const std::vector<int> places = PlaceValues(std::span<const Single>(totals, 4));
    EXPECT_EQ(places, (std::vector<int>{1, 2, 2, 4}));
    for (int k = 0; k < 4; ++k) data.EventResultRecords[static_cast<std::size_t>(k)].Place = static_cast<Integer>(places[static_cast<std::size_t>(k)]);
    PlaceCategories(data);
    EXPECT_FLOAT_EQ(data.EventResultRecords[0].SkillPlace(0), 1.0f);
    EXPECT_FLOAT_EQ(data.EventResultRecords[1].SkillPlace(0), 1.0f);
    EXPECT_FLOAT_EQ(data.EventResultRecords[2].SkillPlace(0), 1.0f);
    EXPECT_FLOAT_EQ(data.EventResultRecords[3].SkillPlace(0), 4.0f);

    // Sorted by place, ties in record order; a record out of order moves.
    std::swap(data.EventResultRecords[0], data.EventResultRecords[3]);
    SortByPlace(data);
    const char* order[] = {"S0", "S1", "S2", "S3"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(data.PlacedEventResults[static_cast<std::size_t>(k)].Name.toStdString(), order[k]);
}

struct SignificanceCase {
    const char* name;
    Single upperTotal, upperUncertainty, lowerTotal, lowerUncertainty;
    bool marked;
};

class EventSignificance : public ::testing::TestWithParam<SignificanceCase> {};

TEST_P(EventSignificance, OverlappingRangesMarkBothNeighbours) {
    const SignificanceCase& c = GetParam();
    EventResultsData data;
    data.EventResultCount = 3;
    data.EventResultRecords[0].Total = c.upperTotal;
    data.EventResultRecords[0].Uncertainty = c.upperUncertainty;
    data.EventResultRecords[1].Total = c.lowerTotal;
    data.EventResultRecords[1].Uncertainty = c.lowerUncertainty;
    // Far below, so the third record's range cannot meet the second's.
    data.EventResultRecords[2].Total = c.lowerTotal - 50;  // far below
    MarkNotSignificant(data);
    EXPECT_EQ(data.EventResultRecords[0].NotSignificant, c.marked ? 1 : 0);
    EXPECT_EQ(data.EventResultRecords[1].NotSignificant, c.marked ? 1 : 0);
    EXPECT_EQ(data.EventResultRecords[2].NotSignificant, 0);
}

// Ranges are total ± uncertainty. Overlap shares 99 to 99.1, and Apart has 98.6 below 99. Touching
// meets exactly at 99 and is not marked, so meeting is not overlapping. Equal totals with no
// uncertainty are not marked either.
INSTANTIATE_TEST_SUITE_P(Cases, EventSignificance,
                         ::testing::Values(SignificanceCase{"Overlap", 100.0f, 1.0f, 98.5f, 0.6f, true},
                                           SignificanceCase{"Apart", 100.0f, 1.0f, 98.0f, 0.6f, false},
                                           SignificanceCase{"Touching", 100.0f, 1.0f, 98.0f, 1.0f, false},
                                           SignificanceCase{"EqualTotals", 90.0f, 0.0f, 90.0f, 0.0f, false}),
                         [](const ::testing::TestParamInfo<SignificanceCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
