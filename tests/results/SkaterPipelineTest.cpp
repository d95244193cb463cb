// The skater selection from the segment record to the panel result, for each
// discipline, with the classes of skill, and with bad input.

#include <cmath>

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

TEST(RowStatisticsTest, RoundingBelowZeroGivesNoSpread) {
    RowStatistics st;
    for (int i = 0; i < 3; ++i) st.add(0.1);
    ASSERT_LT(st.squares / st.n - st.mean() * st.mean(), 0.0);  // the radicand rounding gives
    EXPECT_EQ(st.spread(), 0.0);
    EXPECT_EQ(st.sigma(), 0.0);
    EXPECT_EQ(st.sdm(), 0.0);
}

class PipelineTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        addModelRow("JUMP", "3T", 4.0f, WholeSteps);
        addModelRow("JUMP", "2A", 3.0f, WholeSteps);
        addModelRow("SPIN", "CCoSp3", 3.0f, HalfSteps);
        addModelRow("SEQN", "SlSt2", 2.0f, HalfSteps);
        addModelRow("SBSJUMP", "3T", 4.0f, WholeSteps);
        addModelRow("PLIFT", "5Li3", 5.0f, WholeSteps);
        addModelRow("DEATHSP", "BoDs2", 3.0f, HalfSteps);
        addModelRow("PSEQN", "SlSt2", 2.0f, HalfSteps);
        addModelRow("DLIFT", "RoLi2", 2.0f, HalfSteps);
        addModelRow("DSPIN", "Sp3", 2.0f, HalfSteps);
        addModelRow("TWIZZLE", "STw2", 3.0f, HalfSteps);
        addModelRow("Blues", "1S1", 1.0f, HalfSteps);
        addModelRow("Blues", "2S1", 1.0f, HalfSteps);
        addModelRow("Blues", "3S1", 1.0f, HalfSteps);
        addModelRow("Blues", "4S1", 1.0f, HalfSteps);
        addModelRow("Blues", "5S1", 1.0f, HalfSteps);
    }
};

// Three judges, singles. Rows (GoE points after decoding):
//   3T     base 4  grades  1  0  2  -> 1, 0, 2       class 0
//   CCoSp3 base 3  grades  2  2  0  -> 1, 1, 0       class 1
//   SlSt2  base 2  grades -1  0  0  -> -0.5, 0, 0    class 2
//   PC1, PC2 factor 1.6 marks 6 7 8 (class 3); PC3..PC5 factor 1.6 marks 7 7 7 (class 4)
// Judge 1: 5 + 4 + 1.5 + 1.6 x (6 + 6 + 7 + 7 + 7) = 10.5 + 52.8 = 63.3, less 1 = 62.3
// Judge 2: 4 + 4 + 2 + 1.6 x (7 + 7 + 21) = 10 + 56 = 66, less 1 = 65
// Judge 3: 6 + 3 + 2 + 1.6 x (8 + 8 + 21) = 11 + 59.2 = 70.2, less 1 = 69.2
// Panel: 4 + 1 + 3 + 0.667 + 2 - 0.167 + 1.6 x (7 + 7 + 21) - 1 = 10.5 + 56 - 1 = 65.50
TEST_F(PipelineTest, SinglesSegment) {
    useSegment("lfs", 3);
    skater().Deduction = 1;
    addElement("3T", 4, {1, 0, 2});
    addElement("CCoSp3", 3, {2, 2, 0});
    addElement("SlSt2", 2, {-1, 0, 0});
    for (int k = 0; k < 5; ++k)
        setComponent(k, 1.6f, k < 2 ? std::initializer_list<Single>{6, 7, 8} : std::initializer_list<Single>{7, 7, 7});
    EXPECT_TRUE(session.selectSkater(0).isEmpty());
    EXPECT_EQ(r.ElementRowCount, 3);
    EXPECT_EQ(g.Text2, QStringLiteral("1.00"));
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("62.30"));
    EXPECT_EQ(g.JudgeTotal[2], QStringLiteral("65.00"));
    EXPECT_EQ(g.JudgeTotal[3], QStringLiteral("69.20"));
    EXPECT_FLOAT_EQ(skater().JudgeTotal[2], 69.2f);
    EXPECT_EQ(g.AveTotal, QStringLiteral("65.50"));
    EXPECT_EQ(g.ETotal[0], QStringLiteral("9.00"));
    // Classes of judge 1: 5 | 4 | 1.5 | 1.6 x 12 = 19.2 | 1.6 x 21 = 33.6;
    // 5 (without spins) 5 + 19.2 + 33.6 - 1 = 56.8; 6 (without GoE) 9 + 52.8 - 1 = 60.8.
    const Single judge1[] = {5, 4, 1.5f, 19.2f, 33.6f, 56.8f, 60.8f};
    for (int c = 0; c < SkillClasses; ++c) EXPECT_NEAR(skill(0, c), judge1[c], 1e-4) << "class " << c;
    // The panel's own view: class 0 mean of 5, 4, 6 = 5; class 5 the mean of
    // 5 + 19.2 + 33.6, 4 + 22.4 + 33.6 and 6 + 25.6 + 33.6 (57.8, 60, 65.2) less 1.
    EXPECT_NEAR(skill(PanelColumn, 0), 5.0, 1e-5);
    EXPECT_NEAR(skill(PanelColumn, 5), (57.8 + 60.0 + 65.2) / 3 - 1, 1e-4);
    EXPECT_NEAR(skill(PanelColumn, 6), 9 + 1.6 * 35 - 1, 1e-4);
    // From the row scores: 5 | 4 | 1.8333 | 22.4 | 33.6 | 61 | 9 + 56.
    EXPECT_NEAR(panelSkill(0), 5.0, 1e-5);
    EXPECT_NEAR(panelSkill(2), 2 - 1.0 / 6, 1e-5);
    EXPECT_NEAR(panelSkill(3), 22.4, 1e-4);
    EXPECT_NEAR(panelSkill(5), 5 + 22.4 + 33.6, 1e-4);
    EXPECT_NEAR(panelSkill(6), 65.0, 1e-4);
    EXPECT_EQ(row(0).RowType, 1);
    EXPECT_EQ(row(2).RowType, 3);
    EXPECT_EQ(row(19).RowType, 5);
}

// Pairs, two judges: 3T (SBSJUMP) 4 + (1, 1); 5Li3 (PLIFT) 5 + (0, 2); BoDs2 (DEATHSP) 3 + (0.5, 0.5).
// Judge totals 5 + 5 + 3.5 = 13.5 and 5 + 7 + 3.5 = 15.5 (no components), panel 14.50.
TEST_F(PipelineTest, PairsSegment) {
    useSegment("pfs", 2, 0);
    addElement("3T", 4, {1, 1});
    addElement("5Li3", 5, {0, 2});
    addElement("BoDs2", 3, {1, 1});
    EXPECT_TRUE(session.selectSkater(0).isEmpty());
    EXPECT_EQ(g.Class[0], QStringLiteral("SBSJUMP"));
    EXPECT_EQ(g.JudgeTotal[1], QStringLiteral("13.50"));
    EXPECT_EQ(g.JudgeTotal[2], QStringLiteral("15.50"));
    EXPECT_EQ(g.AveTotal, QStringLiteral("14.50"));
    EXPECT_NEAR(panelSkill(0), 11.0, 1e-5);  // jumps and lifts
    EXPECT_NEAR(panelSkill(1), 3.5, 1e-5);   // death spiral
    EXPECT_EQ(g.PCSigma[1], QString());
}

// Free dance, two judges: RoLi2 2 + (0.5, 1.5) class 0; Sp3 2 + (0, 0) class 1;
// STw2 3 + (0.5, 0.5) class 2. Panel 3 + 2 + 3.5 = 8.50.
TEST_F(PipelineTest, FreeDanceSegment) {
    useSegment("dfd", 2, 0);
    addElement("RoLi2", 2, {1, 3});
    addElement("Sp3", 2, {0, 0});
    addElement("STw2", 3, {1, 1});
    EXPECT_TRUE(session.selectSkater(0).isEmpty());
    EXPECT_EQ(g.AveTotal, QStringLiteral("8.50"));
    EXPECT_NEAR(panelSkill(0), 3.0, 1e-5);
    EXPECT_NEAR(panelSkill(1), 2.0, 1e-5);
    EXPECT_NEAR(panelSkill(2), 3.5, 1e-5);
}

// Compulsory dance "Blues", one judge, every pattern 1.0 + grade x 0.5:
//   1S1 +2 -> 2.0 (class 0), 2S1 0 -> 1.0 (class 1), 3S1 -> 1.0 and 4S1 +1 -> 1.5 (class 2),
//   5S1 0 -> 1.0 (no class). Components: factor 0.5, marks 6 (15), 7 (16), 8 (17), 9 (18), 5 (19).
struct DanceCase {
    const char* name;
    const char* segmentCode;
    Single style;
    double skills, presentation;  // judge 1's classes 3 and 4
    Integer row16Type, row19Type;
};

void PrintTo(const DanceCase& c, std::ostream* os) { *os << c.name; }

class CompulsoryDanceTest : public PipelineTest, public ::testing::WithParamInterface<DanceCase> {};

TEST_P(CompulsoryDanceTest, PatternsAndComponents) {
    const DanceCase& c = GetParam();
    s.ProtocolStyle = c.style;
    useSegment(c.segmentCode, 1, 5, "blues");
    skater().Deduction = 0.5f;
    addElement("1S1", 1, {2});
    addElement("2S1", 1, {0});
    addElement("3S1", 1, {0});
    addElement("4S1", 1, {1});
    addElement("5S1", 1, {0});
    const Single marks[] = {6, 7, 8, 9, 5};
    for (int k = 0; k < 5; ++k) setComponent(k, 0.5f, {marks[k]});
    EXPECT_TRUE(session.selectSkater(0).isEmpty());
    EXPECT_EQ(g.Class[0], QStringLiteral("Blues"));
    EXPECT_NEAR(skill(0, 0), 2.0, 1e-6);
    EXPECT_NEAR(skill(0, 1), 1.0, 1e-6);
    EXPECT_NEAR(skill(0, 2), 2.5, 1e-6);
    EXPECT_NEAR(skill(0, 3), c.skills, 1e-6);
    EXPECT_NEAR(skill(0, 4), c.presentation, 1e-6);
    // Nothing enters class 5 of a compulsory dance: -d for the judge and the panel.
    EXPECT_NEAR(skill(0, 5), -0.5, 1e-6);
    EXPECT_NEAR(skill(PanelColumn, 5), -0.5, 1e-6);
    // Class 6: every classified row's base (4 x 1.0) and component points, less d.
    EXPECT_NEAR(skill(PanelColumn, 6), 4 + c.skills + c.presentation - 0.5, 1e-5);
    EXPECT_EQ(row(4).RowType, -1);
    EXPECT_EQ(row(16).RowType, c.row16Type);
    EXPECT_EQ(row(19).RowType, c.row19Type);
    // The row types put pattern 1 and the classified components into class 5 of the panel.
    EXPECT_NEAR(panelSkill(5), 2.0 + c.skills + c.presentation, 1e-5);
    // 2 + 1 + 1 + 1.5 + 1 + 0.5 x 35 - 0.5 = 23.5
    EXPECT_EQ(g.AveTotal, QStringLiteral("23.50"));
}

INSTANTIATE_TEST_SUITE_P(Styles, CompulsoryDanceTest,
                         ::testing::Values(DanceCase{"Style2003", "dcd", 2003, 3.0, 7.5, 5, -1},
                                           DanceCase{"OtherStyle", "dcd", 0, 6.5, 8.5, 4, -1},
                                           DanceCase{"CodeInCapitals", "DCD", 0, 6.5, 8.5, 4, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipelineTest, GroupWordsOutsideTheTablesKeepTheirRowType) {
    useSegment("lfs", 1, 0);
    addElement("3T", 4, {0});
    session.selectSkater(0);
    EXPECT_EQ(row(0).RowType, 1);
    skater().Elements[0].Group = QStringLiteral("JUMP ");
    session.calcSkater();
    EXPECT_EQ(row(0).RowType, 1);
    EXPECT_EQ(skill(0, 0), 0.0f);
    EXPECT_NEAR(panelSkill(0), 4.0, 1e-6);
}

TEST_F(PipelineTest, NoCountedJudgeGivesMinusTheDeductionInClassesFiveAndSix) {
    useSegment("lfs", 0, 0);
    skater().Deduction = 2;
    addElement("3T", 4, {});
    session.selectSkater(0);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(skill(PanelColumn, c), 0.0f);
    EXPECT_EQ(skill(PanelColumn, 5), -2.0f);
    EXPECT_EQ(skill(PanelColumn, 6), -2.0f);
    EXPECT_EQ(g.AveTotal, QStringLiteral("2.00"));
}

TEST_F(PipelineTest, UnknownCodeIsReportedAndTheSkaterStillComputed) {
    useSegment("lfs", 2, 0);
    addElement("3T", 4, {1, 1});
    addElement("9Q", 7, {3, 3});
    addElement("2A", 3, {1, -1});
    const QStringList messages = session.selectSkater(0);
    EXPECT_EQ(messages, QStringList{"ELEMENT NOT FOUND: 9Q"});
    EXPECT_EQ(g.Text1(CellIndex(1, 0)), QString());
    EXPECT_EQ(g.Text1(CellIndex(2, 0)), QStringLiteral("1.00"));  // the row after it decoded
    // 5 + 7 + 3 (the failing row keeps its base, GoE 0)
    EXPECT_EQ(g.AveTotal, QStringLiteral("15.00"));
}

TEST_F(PipelineTest, SixteenthElementIsReportedAndNotShown) {
    useSegment("lfs", 1, 0);
    for (int i = 0; i < 16; ++i) addElement("2A", 3, {0});
    skater().Elements[15].Code = QStringLiteral("3T");
    const QStringList messages = session.selectSkater(0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("16 (3T)")));
    EXPECT_EQ(r.ElementRowCount, 15);
    EXPECT_EQ(g.ETotal[0], QStringLiteral("45.00"));
    EXPECT_EQ(row(15).Base, 0.0f);  // the component row is not written by an element
}

TEST_F(PipelineTest, SkaterWithoutMarksOrElements) {
    useSegment("lfs", 3);
    s.SegmentRecord.NumSkaters = 2;
    addElement("3T", 4, {2, 2, 2}, 0);
    setComponent(0, 1.6f, {8, 8, 8}, 0);
    session.selectSkater(0);
    ASSERT_EQ(g.AveTotal, QStringLiteral("18.80"));
    session.selectSkater(1);  // no elements, no marks
    EXPECT_EQ(r.ElementRowCount, 0);
    EXPECT_EQ(g.AveTotal, QStringLiteral("0.00"));
    EXPECT_EQ(r.PanelTotal[1], 0.0f);
    EXPECT_EQ(r.PanelTotal[0], 18.8f);
    EXPECT_EQ(g.QualAve[0], QString());
}

TEST_F(PipelineTest, DeductionAndInvalidAndSecondHalfComeFromTheRecord) {
    s.ProtocolStyle = 2003;
    useSegment("lfs", 1, 0);
    ElementRecord& jump = addElement("3T", 4, {0});
    jump.SecondHalf = -1;
    ElementRecord& spin = addElement("CCoSp3", 3, {0});
    spin.Invalid = -1;
    ElementRecord& seq = addElement("2A", 3, {0});
    seq.Sequence = -1;
    session.selectSkater(0);
    EXPECT_TRUE(g.Check3[0]);
    EXPECT_TRUE(g.Check2[1]);
    EXPECT_TRUE(g.DescrRed[2]);
    // 4 x 1.1 + 0.8 x 3 = 6.8
    EXPECT_EQ(g.AveTotal, QStringLiteral("6.80"));
}

TEST_F(PipelineTest, SelectingOutsideTheTableChangesNothing) {
    useSegment("lfs", 1, 0);
    addElement("3T", 4, {0});
    session.selectSkater(0);
    EXPECT_TRUE(session.selectSkater(40).isEmpty());
    EXPECT_TRUE(session.selectSkater(-1).isEmpty());
    EXPECT_EQ(s.CurrentSkater, 0);
    EXPECT_EQ(g.AveTotal, QStringLiteral("4.00"));
}

}  // namespace
}  // namespace duv
