// The program statistics reports: programs of each discipline entered into
// the content slots, scored by CalcPoints, and the report compared with the
// text worked out by hand, TAB for TAB and line end for line end.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/SharedState.h"
#include "stations/ProgramScoring.h"
#include "stations/ProgramStatistics.h"
#include "support/QtPrinters.h"

#include "ProgramSlots.h"

namespace duv {

namespace {

// The report lines, each ended with CR LF as the report ends every line.
QString Lines(const std::vector<const char*>& lines) {
    QString text;
    for (const char* line : lines) text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

// Marks of M1A, M1B, M2A, M2B, M2C with their weights.
using Components = std::vector<std::pair<Single, Single>>;

class ProgramStatisticsTest : public ::testing::Test {
protected:
    ProgramStatisticsTest() { s->CurrentSkater = 5; }

    void event(const char* level, const char* segment) {
        s->EventSetup.EventLevel = QString::fromLatin1(level);
        s->SelectedLevel = QString::fromLatin1(level);
        s->CurrentSegmentCode = QString::fromLatin1(segment);
    }

    // Rows 0, 1, ...; each row's "T" box ticked as its second-half flag says.
    void program(const std::vector<ElementSlot>& elements) {
        int row = 0;
        for (const ElementSlot& e : elements) {
            PutElementSlot(*s, row, e);
            boxes[static_cast<std::size_t>(row++)] = e.secondHalf;
        }
    }

    void components(const Components& markAndWeight) {
        int slot = FirstComponentSlot;
        for (const auto& [mark, weight] : markAndWeight) {
            ContentRecord& r = s->ProgramContent(s->CurrentSkater, slot++);
            r.Base = mark;
            r.Points = weight;
        }
    }

    QString report(StatisticsReport which) {
        CalcPoints(*s, boxes);
        return ProgramStatisticsText(*s, which);
    }

    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    SecondHalfBoxes boxes{};
};

// A whole report: what is entered, and the text worked out by hand, TAB for
// TAB.
struct ReportCase {
    const char* name;
    const char* level;
    const char* segment;
    StatisticsReport report;
    std::vector<ElementSlot> elements;
    Components components;  // none: the component slots stay empty
    std::vector<const char*> lines;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

std::vector<ElementSlot> SeventeenRows() {
    std::vector<ElementSlot> rows;
    for (int row = 0; row < 16; ++row) rows.push_back({"JUMP", 1.0f, 0.0f, 0.3f, -0.3f, row >= 14});
    rows.push_back({"SPIN", 2.0f, 0.5f, 0.6f, -0.6f, true});
    return rows;
}

const ReportCase ReportCases[] = {
    // A senior free skating: a jump, a combination, a double Axel in the second
    // half (3.3 x 1.1 = 3.63, rounded to 3.6), a spin, a step and a choreographic
    // sequence; five components of weight 1.6.
    //   jumps 6.9 + 3.1 = 10.0, combinations 10.0, spins 4.0, sequences 6.5
    //   potentials 8.0 + 11.0 + 5.1 + 5.0 + 5.4 + 3.5 = 38.0 and
    //              3.8 + 8.0 + 2.1 + 2.0 + 1.2 + 0.5 = 17.6; with 5 x 16: 118.0
    //   technical PC 12.0 + 11.2 = 23.2, presentation 11.6 + 10.8 + 11.2 = 33.6
    //   actual 30.5 + 23.2 + 33.6 = 87.3; technical total 53.7
    {"singles_free_skating", "SENIOR", "LFS", StatisticsReport::Singles,
     {{"JUMP", 5.9f, 1.0f, 2.1f, -2.1f},
      {"JUMP", 9.5f, 0.5f, 1.5f, -1.5f, false, true},
      {"JUMP", 3.3f, -0.5f, 1.5f, -1.5f, true},
      {"SPIN", 3.5f, 0.5f, 1.5f, -1.5f},
      {"SEQN", 3.3f, 0.7f, 2.1f, -2.1f},
      {"MITF", 2.0f, 0.5f, 1.5f, -1.5f}},
     {{7.5f, 1.6f}, {7.0f, 1.6f}, {7.25f, 1.6f}, {6.75f, 1.6f}, {7.0f, 1.6f}},
     {"PROGRAM STATISTICS FOR SENIOR  LFS",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t38.000",
      "POTENTIAL MIN. ELEMENTS MARK\t17.600",
      "ACTUAL TOTAL ELEMENTS MARK\t30.500\t80.3 % of potential max.",
      "",
      "POTENTIAL MAX. TOTAL MARK\t118.000",
      "ACTUAL TOTAL MARK\t\t87.300\t74.0 % of potential max.",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from jumps\t\t\t10.000\t11.5 % of total points",
      "Points from jump combinations\t\t10.000\t11.5",
      "Points from spins\t\t\t4.000\t4.6",
      "Points from sequences\t\t6.500\t7.4",
      "Points from technical PC marks\t\t23.200\t26.6",
      "TOTAL TECHNICAL POINTS\t\t53.700\t61.5",
      "",
      "Points from presentation PC marks\t33.600\t38.5",
      "TOTAL PRESENTATION POINTS\t33.600\t38.5"}},
    // A pairs free skating with a lift, a throw, a solo jump in the second half
    // (4.2 x 1.1 = 4.62, rounded to 4.6), a jump combination, a pair spin, a
    // death spiral and a step sequence.
    //   lifts 7.0, throws 4.0, jumps 4.6, combinations 5.0, spins 5.0, death
    //   spirals 4.0, sequences 3.0: elements 32.6 of 41.1 (minimum 20.5)
    //   technical PC 10.4 + 9.6 = 20.0, presentation 10.0 + 9.6 + 10.4 = 30.0
    //   actual 82.6 of 121.1; technical total 52.6, which with the presentation
    //   points makes the actual total: the jump combination counts in it.
    {"pairs_free_skating_counts_its_jump_combination", "SENIOR", "PFS", StatisticsReport::Pairs,
     {{"PLIFT", 6.0f, 1.0f, 2.1f, -2.1f},
      {"THROW", 5.0f, -1.0f, 1.5f, -1.5f},
      {"JUMP", 4.2f, 0.0f, 1.2f, -1.2f, true},
      {"JUMP", 4.6f, 0.4f, 1.0f, -1.0f, false, true},
      {"PSPIN", 4.5f, 0.5f, 1.5f, -1.5f},
      {"DEATHSP", 3.5f, 0.5f, 1.5f, -1.5f},
      {"SEQN", 2.6f, 0.4f, 1.5f, -1.5f}},
     {{6.5f, 1.6f}, {6.0f, 1.6f}, {6.25f, 1.6f}, {6.0f, 1.6f}, {6.5f, 1.6f}},
     {"PROGRAM STATISTICS FOR PAIRS",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t41.100",
      "POTENTIAL MIN. ELEMENTS MARK\t20.500",
      "ACTUAL TOTAL ELEMENTS MARK\t32.600\t79.3 % of potential max.",
      "",
      "POTENTIAL MAX. TOTAL MARK\t121.100",
      "ACTUAL TOTAL MARK\t\t82.600\t68.2",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from lifts\t\t\t7.000\t8.5 % of total points",
      "Points from throws\t\t\t4.000\t4.8",
      "Points from jumps\t\t\t4.600\t5.6",
      "Points from jump combinations\t\t5.000\t6.1",
      "Points from spins\t\t\t5.000\t6.1",
      "Points from death spirals\t\t4.000\t4.8",
      "Points from sequences\t\t3.000\t3.6",
      "Points from technical PC marks\t\t20.000\t24.2",
      "TOTAL TECHNICAL POINTS\t\t52.600\t63.7",
      "",
      "Points from presentation PC marks\t30.000\t36.3",
      "TOTAL PRESENTATION POINTS\t30.000\t36.3"}},
    // A free dance: two lifts, a spin, a twizzle sequence and two step
    // sequences, with five components of weight 1.0.
    //   lifts 12.0, spins 4.0, twizzles 6.0, sequences 13.0: elements 35.0 of
    //   42.0 (minimum 21.0); technical PC 15.0, presentation 23.0; actual 73.0
    //   of 92.0; technical total 50.0
    {"free_dance", "SENIOR", "DFD", StatisticsReport::Dance,
     {{"DLIFT", 4.0f, 1.0f, 1.5f, -1.5f},
      {"DLIFT", 6.5f, 0.5f, 2.0f, -2.0f},
      {"DSPIN", 3.5f, 0.5f, 1.5f, -1.5f},
      {"TWIZZLE", 5.0f, 1.0f, 1.5f, -1.5f},
      {"DSEQN", 6.5f, -0.5f, 2.0f, -2.0f},
      {"DSEQN", 6.0f, 1.0f, 2.0f, -2.0f}},
     {{8.0f, 1.0f}, {7.0f, 1.0f}, {7.5f, 1.0f}, {7.5f, 1.0f}, {8.0f, 1.0f}},
     {"PROGRAM STATISTICS FOR DANCE",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t42.000",
      "POTENTIAL MIN. ELEMENTS MARK\t21.000",
      "ACTUAL TOTAL ELEMENTS MARK\t35.000\t83.3 % of potential max.",
      "",
      "POTENTIAL MAX. TOTAL MARK\t92.000",
      "ACTUAL TOTAL MARK\t\t73.000\t79.3",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from lifts\t\t\t12.000\t16.4 % of total points",
      "Points from spins\t\t\t4.000\t5.5",
      "Points from twizzles\t\t\t6.000\t8.2",
      "Points from sequences\t\t13.000\t17.8",
      "Points from technical PC marks\t\t15.000\t20.5",
      "TOTAL TECHNICAL POINTS\t\t50.000\t68.5",
      "",
      "Points from presentation PC marks\t23.000\t31.5",
      "TOTAL PRESENTATION POINTS\t23.000\t31.5"}},
    // A compulsory dance of two pattern rows, components of weight 0.5.
    //   sequences 3.5 + 4.0 = 7.5 of 9.0 (minimum 3.0); technical PC 4.0 + 3.5,
    //   presentation 3.75 + 3.25 + 3.5 = 10.5; actual 25.5 of 34.0 (75 %)
    {"compulsory_dance", "SENIOR", "DCD", StatisticsReport::CompulsoryDance,
     {{"CDSEQ", 3.0f, 0.5f, 1.5f, -1.5f}, {"CDSEQ", 3.0f, 1.0f, 1.5f, -1.5f}},
     {{8.0f, 0.5f}, {7.0f, 0.5f}, {7.5f, 0.5f}, {6.5f, 0.5f}, {7.0f, 0.5f}},
     {"PROGRAM STATISTICS FOR COMPULOSRY DANCE",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t9.000",
      "POTENTIAL MIN. ELEMENTS MARK\t3.000",
      "ACTUAL TOTAL ELEMENTS MARK\t7.500\t83.3",
      "",
      "POTENTIAL MAX. TOTAL MARK\t34.000",
      "ACTUAL TOTAL MARK\t\t25.500\t75.0 % of potential max.",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from sequences\t\t7.500\t29.4 % of total points",
      "Points from technical PC marks\t\t7.500\t29.4",
      "TOTAL TECHNICAL POINTS\t\t15.000\t58.8",
      "",
      "Points from presentation PC marks\t10.500\t41.2",
      "TOTAL PRESENTATION POINTS\t10.500\t41.2"}},
    // Component marks without elements: no elements share, but the total share
    // and the distribution (technical 3 x 1.5 = 4.5, presentation 3 x 2.5 = 7.5).
    {"components_without_elements_write_no_elements_share", "NOVICE", "LSP", StatisticsReport::Singles,
     {},
     {{3.0f, 1.5f}, {0.0f, 1.5f}, {2.5f, 1.0f}, {2.5f, 1.0f}, {2.5f, 1.0f}},
     {"PROGRAM STATISTICS FOR NOVICE  LSP",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t0.000",
      "POTENTIAL MIN. ELEMENTS MARK\t0.000",
      "ACTUAL TOTAL ELEMENTS MARK\t0.000\t",
      "",
      "POTENTIAL MAX. TOTAL MARK\t60.000",
      "ACTUAL TOTAL MARK\t\t12.000\t20.0 % of potential max.",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from jumps\t\t\t0.000\t0.0 % of total points",
      "Points from jump combinations\t\t0.000\t0.0",
      "Points from spins\t\t\t0.000\t0.0",
      "Points from sequences\t\t0.000\t0.0",
      "Points from technical PC marks\t\t4.500\t37.5",
      "TOTAL TECHNICAL POINTS\t\t4.500\t37.5",
      "",
      "Points from presentation PC marks\t7.500\t62.5",
      "TOTAL PRESENTATION POINTS\t7.500\t62.5"}},
    // An element marked invalid counts in the statistics like any other:
    // 4.0 of a potential 5.2 (76.9 %).
    {"invalid_elements_count", "SENIOR", "LSP", StatisticsReport::Singles,
     {{"JUMP", 4.0f, 0.0f, 1.2f, -1.2f, false, false, false, true}},
     {},
     {"PROGRAM STATISTICS FOR SENIOR  LSP",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t5.200",
      "POTENTIAL MIN. ELEMENTS MARK\t2.800",
      "ACTUAL TOTAL ELEMENTS MARK\t4.000\t76.9 % of potential max.",
      "",
      "POTENTIAL MAX. TOTAL MARK\t5.200",
      "ACTUAL TOTAL MARK\t\t4.000\t76.9 % of potential max.",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from jumps\t\t\t4.000\t100.0 % of total points",
      "Points from jump combinations\t\t0.000\t0.0",
      "Points from spins\t\t\t0.000\t0.0",
      "Points from sequences\t\t0.000\t0.0",
      "Points from technical PC marks\t\t0.000\t0.0",
      "TOTAL TECHNICAL POINTS\t\t4.000\t100.0",
      "",
      "Points from presentation PC marks\t0.000\t0.0",
      "TOTAL PRESENTATION POINTS\t0.000\t0.0"}},
    // Every grade negative, at a level that does not round the raised base:
    // 2.25 x 1.1 = 2.475 - 0.75 = 1.725; a combination 1.4 - 0.6 = 0.8; a spin
    // 0.5 - 0.8 = -0.3; a sequence 2.0 - 0.5 = 1.5. Component marks 0 of weight 1.
    //   actual 3.725; potentials 3.225 + 2.0 + 0.8 + 2.5 = 8.525 and
    //   1.725 + 0.8 + 0.2 + 1.5 = 4.225; total potential 58.525
    {"all_grades_negative", "ADULT", "MFS", StatisticsReport::Singles,
     {{"JUMP", 2.25f, -0.75f, 0.75f, -0.75f, true},
      {"JUMP", 1.4f, -0.6f, 0.6f, -0.6f, false, true},
      {"SPIN", 0.5f, -0.8f, 0.3f, -0.3f},
      {"SEQN", 2.0f, -0.5f, 0.5f, -0.5f}},
     {{0, 1.0f}, {0, 1.0f}, {0, 1.0f}, {0, 1.0f}, {0, 1.0f}},
     {"PROGRAM STATISTICS FOR ADULT  MFS",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t8.525",
      "POTENTIAL MIN. ELEMENTS MARK\t4.225",
      "ACTUAL TOTAL ELEMENTS MARK\t3.725\t43.7 % of potential max.",
      "",
      "POTENTIAL MAX. TOTAL MARK\t58.525",
      "ACTUAL TOTAL MARK\t\t3.725\t6.4 % of potential max.",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from jumps\t\t\t1.725\t46.3 % of total points",
      "Points from jump combinations\t\t0.800\t21.5",
      "Points from spins\t\t\t-0.300\t-8.1",
      "Points from sequences\t\t1.500\t40.3",
      "Points from technical PC marks\t\t0.000\t0.0",
      "TOTAL TECHNICAL POINTS\t\t3.725\t100.0",
      "",
      "Points from presentation PC marks\t0.000\t0.0",
      "TOTAL PRESENTATION POINTS\t0.000\t0.0"}},
    // A negative actual total: every share keeps its sign, and the shares of
    // zero values are written without one (-0.3 of 0.8 is -37.5 %).
    {"negative_actual_total", "ADULT", "MSP", StatisticsReport::Singles,
     {{"SPIN", 0.5f, -0.8f, 0.3f, -0.3f}},
     {},
     {"PROGRAM STATISTICS FOR ADULT  MSP",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t0.800",
      "POTENTIAL MIN. ELEMENTS MARK\t0.200",
      "ACTUAL TOTAL ELEMENTS MARK\t-0.300\t-37.5 % of potential max.",
      "",
      "POTENTIAL MAX. TOTAL MARK\t0.800",
      "ACTUAL TOTAL MARK\t\t-0.300\t-37.5 % of potential max.",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from jumps\t\t\t0.000\t0.0 % of total points",
      "Points from jump combinations\t\t0.000\t0.0",
      "Points from spins\t\t\t-0.300\t100.0",
      "Points from sequences\t\t0.000\t0.0",
      "Points from technical PC marks\t\t0.000\t0.0",
      "TOTAL TECHNICAL POINTS\t\t-0.300\t100.0",
      "",
      "Points from presentation PC marks\t0.000\t0.0",
      "TOTAL PRESENTATION POINTS\t0.000\t0.0"}},
    // All 17 rows in use: fourteen jumps of 1.0, two in the second half (1.1,
    // senior), and a spin of 2.5 in row 17, which counts too.
    //   jumps 16.2, spins 2.5: 18.7 of 16.2 + 16 x 0.3 + 2.6 = 23.6 (79.2 %);
    //   minimum 16.2 - 4.8 + 1.4 = 12.8
    {"seventeen_elements", "SENIOR", "LFS", StatisticsReport::Singles,
     SeventeenRows(),
     {},
     {"PROGRAM STATISTICS FOR SENIOR  LFS",
      "",
      "POTENTIAL MAX. ELEMENTS MARK\t23.600",
      "POTENTIAL MIN. ELEMENTS MARK\t12.800",
      "ACTUAL TOTAL ELEMENTS MARK\t18.700\t79.2 % of potential max.",
      "",
      "POTENTIAL MAX. TOTAL MARK\t23.600",
      "ACTUAL TOTAL MARK\t\t18.700\t79.2 % of potential max.",
      "",
      "",
      "POINT DISTRIBUTION",
      "",
      "Points from jumps\t\t\t16.200\t86.6 % of total points",
      "Points from jump combinations\t\t0.000\t0.0",
      "Points from spins\t\t\t2.500\t13.4",
      "Points from sequences\t\t0.000\t0.0",
      "Points from technical PC marks\t\t0.000\t0.0",
      "TOTAL TECHNICAL POINTS\t\t18.700\t100.0",
      "",
      "Points from presentation PC marks\t0.000\t0.0",
      "TOTAL PRESENTATION POINTS\t0.000\t0.0"}},
};

class WholeReport : public ProgramStatisticsTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(WholeReport, MatchesTheTextWorkedOutByHand) {
    const ReportCase& c = GetParam();
    event(c.level, c.segment);
    program(c.elements);
    components(c.components);
    EXPECT_EQ(report(c.report), Lines(c.lines));
}

INSTANTIATE_TEST_SUITE_P(EveryForm, WholeReport, ::testing::ValuesIn(ReportCases),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// The compulsory-dance technical total also adds lifts, spins and twizzles,
// which that report does not list (1.0 + 2.0 + 0.5 + 3.0 + 4.0 = 10.5).
TEST_F(ProgramStatisticsTest, CompulsoryDanceTechnicalTotalAddsTheCategoriesItDoesNotList) {
    event("SENIOR", "DCD");
    program({{"DLIFT", 1.0f, 0.0f, 0.0f, 0.0f},
             {"DSPIN", 2.0f, 0.0f, 0.0f, 0.0f},
             {"TWIZZLE", 0.5f, 0.0f, 0.0f, 0.0f},
             {"CDSEQ", 3.0f, 0.0f, 0.0f, 0.0f}});
    components({{8.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    const QString text = report(StatisticsReport::CompulsoryDance);
    EXPECT_TRUE(text.endsWith(Lines({"Points from sequences\t\t3.000\t28.6 % of total points",
                                     "Points from technical PC marks\t\t4.000\t38.1",
                                     "TOTAL TECHNICAL POINTS\t\t10.500\t100.0",
                                     "",
                                     "Points from presentation PC marks\t0.000\t0.0",
                                     "TOTAL PRESENTATION POINTS\t0.000\t0.0"})))
        << text.toStdString();
}

// Nothing entered: the report ends after "ACTUAL TOTAL MARK" and its empty
// line, in every form; line 5 ends with one TAB (no elements potential) and
// line 8 too when no component has a weight.
struct EmptyCase {
    const char* name;
    StatisticsReport report;
    Single weight;  // of every component
    const char* title;
    const char* totalLine;
};

void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class EmptyProgram : public ProgramStatisticsTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyProgram, EndsAfterTheActualTotalMark) {
    const EmptyCase& c = GetParam();
    event("JUNIOR", "LSP");
    s->Weight1 = s->Weight2 = s->Weight3 = s->Weight4 = s->Weight5 = c.weight;
    ClearSkaterInput(*s, -1);  // the component slots take their weights
    const QString weighted = QString::fromLatin1(c.weight == 0 ? "0.000" : "50.000");
    EXPECT_EQ(report(c.report),
              Lines({c.title, "", "POTENTIAL MAX. ELEMENTS MARK\t0.000", "POTENTIAL MIN. ELEMENTS MARK\t0.000",
                     "ACTUAL TOTAL ELEMENTS MARK\t0.000\t", ""}) +
                  QStringLiteral("POTENTIAL MAX. TOTAL MARK\t") + weighted + QStringLiteral("\r\n") +
                  Lines({c.totalLine, ""}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryForm, EmptyProgram,
    ::testing::Values(
        EmptyCase{"singles", StatisticsReport::Singles, 1.0f, "PROGRAM STATISTICS FOR JUNIOR  LSP",
                  "ACTUAL TOTAL MARK\t\t0.000\t0.0 % of potential max."},
        EmptyCase{"singles_without_weights", StatisticsReport::Singles, 0.0f, "PROGRAM STATISTICS FOR JUNIOR  LSP",
                  "ACTUAL TOTAL MARK\t\t0.000\t"},
        EmptyCase{"pairs", StatisticsReport::Pairs, 1.0f, "PROGRAM STATISTICS FOR PAIRS",
                  "ACTUAL TOTAL MARK\t\t0.000\t0.0"},
        EmptyCase{"dance", StatisticsReport::Dance, 1.0f, "PROGRAM STATISTICS FOR DANCE",
                  "ACTUAL TOTAL MARK\t\t0.000\t0.0"},
        EmptyCase{"compulsory_dance", StatisticsReport::CompulsoryDance, 1.0f,
                  "PROGRAM STATISTICS FOR COMPULOSRY DANCE", "ACTUAL TOTAL MARK\t\t0.000\t0.0 % of potential max."}),
    [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

// The worked figures: 40 points of elements and 30 of components against
// potentials of 60 and 100, in the three forms that treat the share words
// differently.
TEST_F(ProgramStatisticsTest, ShareWordsFollowTheForm) {
    event("SENIOR", "LFS");
    s->ActualTotal = 70;
    s->PointsFromJumps = 40;
    s->PointsFromPresentationPC = 30;
    s->PotentialMaxElements = 60;
    s->PotentialMaxTotal = 100;
    const QString line5 = QStringLiteral("ACTUAL TOTAL ELEMENTS MARK\t40.000\t66.7");
    const QString line8 = QStringLiteral("ACTUAL TOTAL MARK\t\t70.000\t70.0");
    const QString words = QStringLiteral(" % of potential max.\r\n");
    const QString crLf = QStringLiteral("\r\n");
    const QString singles = ProgramStatisticsText(*s, StatisticsReport::Singles);
    EXPECT_TRUE(singles.contains(line5 + words)) << singles.toStdString();
    EXPECT_TRUE(singles.contains(line8 + words)) << singles.toStdString();
    const QString pairs = ProgramStatisticsText(*s, StatisticsReport::Pairs);
    EXPECT_TRUE(pairs.contains(line5 + words)) << pairs.toStdString();
    EXPECT_TRUE(pairs.contains(line8 + crLf)) << pairs.toStdString();
    const QString compulsory = ProgramStatisticsText(*s, StatisticsReport::CompulsoryDance);
    EXPECT_TRUE(compulsory.contains(line5 + crLf)) << compulsory.toStdString();
    EXPECT_TRUE(compulsory.contains(line8 + words)) << compulsory.toStdString();
}

}  // namespace

}  // namespace duv
