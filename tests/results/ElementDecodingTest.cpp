// Element decoding: codes looked up by segment, grades turned into GoE points,
// base values, group words and the sequence colour.

#include "ResultsTestHelpers.h"

namespace duv {
namespace {

constexpr Goe AxelGoe{3, 2, 1, 0, -0.7f, -1.4f, -2.1f};
constexpr Goe DoubleGoe{0.9f, 0.6f, 0.3f, 0, -0.3f, -0.6f, -0.9f};
constexpr Goe PairSpinGoe{1.5f, 1, 0.5f, 0, -0.3f, -0.6f, -1.0f};

// Builds a point model in which CCoSp3 and 3T each appear under two groups, so the segment alone
// must pick the row; the default segment is "lfs" with three judges.
class DecodeTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        addModelRow("JUMP", "2A", 3.3f, AxelGoe);
        addModelRow("JUMP", "3Lz", 6.0f, WholeSteps);
        addModelRow("JUMP", "2T", 1.3f, DoubleGoe);
        addModelRow("JUMP", "3T", 4.0f, WholeSteps);
        addModelRow("JUMP", "2Lo", 1.5f, DoubleGoe);
        addModelRow("SPIN", "USp4", 4.0f, HalfSteps);
        addModelRow("SPIN", "CCoSp3", 3.0f, HalfSteps);
        addModelRow("PSPIN", "CCoSp3", 3.5f, PairSpinGoe);
        addModelRow("SBSJUMP", "3T", 4.0f, WholeSteps);
        addModelRow("Blues", "1S1", 1.0f, HalfSteps);
        addModelRow("DSTEP", "MiSt3", 5.5f, HalfSteps);
        useSegment("lfs", 3);
    }

    // The grid row as the skater selection fills it: code, grades as whole
    // numbers, and the element record with its stored grades.
    void fillRow(int k, const char* code, std::initializer_list<int> grades) {
        // Both the stored record grade and the grid cell text are set, because decoding reads the
        // cells for the first part but the stored grades when a higher later part takes over.
        ElementRecord& e = skater().Elements[static_cast<std::size_t>(k)];
        e.Code = QString::fromLatin1(code);
        g.Descr[static_cast<std::size_t>(k)] = e.Code;
        int j = 0;
        for (int grade : grades) {
            e.Grade[static_cast<std::size_t>(j)] = static_cast<Integer>(grade);
            session.setCell(CellIndex(k, j++), QString::number(grade));
        }
    }
    QStringList cells(int k) const {
        QStringList out;
        // Reads only the first NumJudges columns, which is what decoding may change.
        for (int j = 0; j < s.SegmentRecord.NumJudges; ++j) out << g.Text1(CellIndex(k, j));
        return out;
    }
    static QStringList texts(std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* t : list) out << QString::fromLatin1(t);
        return out;
    }
};

TEST_F(DecodeTest, SingleJumpTakesTheGoeOfEachGrade) {
    // The lower-case "2a" still finds 2A; grades 3, -1 and 0 map through AxelGoe to 3.00, -0.70
    // and 0.00.
    fillRow(0, "2a", {3, -1, 0});
    EXPECT_TRUE(session.decodeElements(0).isEmpty());
    EXPECT_EQ(cells(0), texts({"3.00", "-0.70", "0.00"}));
    EXPECT_EQ(row(0).Mark[1], -0.7f);
    EXPECT_EQ(g.Class[0], QStringLiteral("JUMP"));
    EXPECT_EQ(skater().Elements[0].Group, QStringLiteral("JUMP"));
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("3.3"));
    EXPECT_EQ(row(0).Base, 3.3f);
    EXPECT_FALSE(g.DescrRed[0]);
}

// With the current point model the base is the plain sum; in the protocol's
// convention it is given as the protocol gives it, cut already (0.8 x 7.3).
TEST_F(DecodeTest, SequenceSumsBasesKeepsTheHigherPartsGoeAndTurnsRed) {
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current ? "current point model" : "protocol's convention");
        r.UseCurrentPointModel = current;
        // 3Lz (6.0) plus 2T (1.3) sums to 7.3; the cells show 3Lz's whole steps (2 -> 2.00)
        // because it is the higher part.
        fillRow(0, "3Lz+2T+seq", {2, -1, 0});
        session.decodeElements(0);
        EXPECT_EQ(cells(0), texts({"2.00", "-1.00", "0.00"}));
        EXPECT_EQ(g.BaseValue(0), current ? QStringLiteral("7.3") : QStringLiteral("5.84"));
        EXPECT_TRUE(g.DescrRed[0]);
    }
}

TEST_F(DecodeTest, HigherSecondPartOverwritesEvenAnEditedCellFromTheStoredGrade) {
    // 2T at 1.3 is lower than 3Lz at 6.0, so the third cell is rebuilt from the stored grade 2
    // under whole steps and the typed 3 is lost.
    fillRow(0, "2T+3Lz", {1, -1, 2});
    session.setCell(CellIndex(0, 2), QStringLiteral("3"));  // the user's edit
    session.decodeElements(0);
    EXPECT_EQ(cells(0), texts({"1.00", "-1.00", "2.00"}));
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("7.3"));
}

TEST_F(DecodeTest, EqualBasesKeepTheFirstPartsGoeButTheLastGroupWord) {
    // 3T and USp4 are both 4.0, so neither is higher: the first part's GoE stays, the group word
    // comes from the last part, and the base is 4 + 4 = 8.
    fillRow(0, "3T+USp4", {1, 2, 3});
    session.decodeElements(0);
    EXPECT_EQ(cells(0), texts({"1.00", "2.00", "3.00"}));  // 3T's whole steps, not the spin's halves
    EXPECT_EQ(g.Class[0], QStringLiteral("SPIN"));
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("8"));
}

TEST_F(DecodeTest, CombinationMarkersAreCutAndDoNotColour) {
    // Marker words are matched without regard to case and in both spellings; DescrRed is set
    // beforehand to prove that decoding clears it.
    for (const char* code : {"3Lz+2T+comb", "3Lz+2T+combo", "3LZ+2T+COMB"}) {
        SCOPED_TRACE(code);
        fillRow(0, code, {0, 1, -1});
        g.DescrRed[0] = true;
        EXPECT_TRUE(session.decodeElements(0).isEmpty());
        EXPECT_EQ(g.BaseValue(0), QStringLiteral("7.3"));
        EXPECT_FALSE(g.DescrRed[0]);
    }
    // Three jumps with the pickers' marker are three parts, not four.
    fillRow(1, "3T+2T+2Lo+comb", {0, 0, 0});
    // The base is 4.0 + 1.3 + 1.5 = 6.8 with no cut.
    EXPECT_TRUE(session.decodeElements(1).isEmpty());
    EXPECT_EQ(g.BaseValue(1), QStringLiteral("6.8"));
}

TEST_F(DecodeTest, FailingRowsAreBlankedAndReportedOnceWhileTheOtherRowsDecode) {
    fillRow(0, "3T+3T+2Lo+2Lo", {1, 1, 1});  // four parts
    fillRow(1, "2A+2T+XX", {1, 1, 1});       // third part unknown
    fillRow(2, "2A", {2, 2, 2});
    // A row of -1 decodes every row; failures are gathered into one message rather than one per
    // row.
    const QStringList messages = session.decodeElements(-1);
    // One message naming the codes of the rows that failed, as they are written.
    EXPECT_EQ(messages, QStringList{"ELEMENT NOT FOUND: 3T+3T+2Lo+2Lo, 2A+2T+XX"});
    EXPECT_EQ(cells(0), texts({"", "", ""}));
    // The group word of the first matched part stays even though the row as a whole failed.
    EXPECT_EQ(g.Class[0], QStringLiteral("JUMP"));  // the first part matched
    EXPECT_EQ(cells(1), texts({"", "", ""}));
    // A failed row's marks are zeroed as well as its cells blanked.
    EXPECT_EQ(row(1).Mark[0], 0.0f);
    EXPECT_EQ(cells(2), texts({"2.00", "2.00", "2.00"}));
}

TEST_F(DecodeTest, EmptyCodePartsNeverMatch) {
    // A model row with an empty code must not be found by an empty code part, which a leading "+"
    // produces.
    addModelRow("JUMP", "", 9.0f, WholeSteps);  // a row without a code
    for (const char* code : {"+2T", "+seq", "+combo"}) {
        SCOPED_TRACE(code);
        fillRow(0, code, {1, 1, 1});
        EXPECT_EQ(session.decodeElements(0), QStringList{ElementNotFoundMessage({QLatin1String(code)})});
        EXPECT_EQ(cells(0), texts({"", "", ""}));
    }
}

TEST_F(DecodeTest, EmptyCodeBoxDecodesNothing) {
    // With no code in the box, the cell's text is left as typed and the base stays "0".
    session.setCell(CellIndex(0, 0), QStringLiteral("2"));
    EXPECT_TRUE(session.decodeElements(0).isEmpty());
    EXPECT_EQ(g.Text1(CellIndex(0, 0)), QStringLiteral("2"));
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("0"));
}

TEST_F(DecodeTest, GradeOutsideTheScaleCountsAsZeroExcludedAndReported) {
    // -100 and 5 lie outside the seven grades of the table; each becomes 0.00, is excluded, and is
    // reported with the element and judge numbered from 1.
    fillRow(0, "2A", {-100, 1, 5});
    fillRow(1, "2T+3Lz", {2, -100, 0});
    const QStringList messages = session.decodeElements(-1);
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" / ")).toStdString();
    SCOPED_TRACE(messages[0].toStdString());
    EXPECT_TRUE(messages[0].contains(QStringLiteral("element 1, J 1: -100")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("element 1, J 3: 5")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("element 2, J 2: -100")));
    EXPECT_EQ(cells(0), texts({"0.00", "1.00", "0.00"}));
    EXPECT_EQ(excluded(0), (std::vector<int>{0, 2}));
    EXPECT_EQ(cells(1), texts({"2.00", "0.00", "0.00"}));
    EXPECT_EQ(excluded(1), (std::vector<int>{1}));
}

TEST_F(DecodeTest, DecodingTwiceChangesNoCell) {
    fillRow(0, "2A", {3, -1, 0});
    session.decodeElements(-1);
    // The second pass must not read "-0.70" or "3.00" back as grades and change them again.
    session.decodeElements(-1);
    EXPECT_EQ(cells(0), texts({"3.00", "-0.70", "0.00"}));
}

TEST_F(DecodeTest, LeadingZeroOrPlusSignedGrades) {
    fillRow(0, "2A", {0, 0, 0});
    // The stored grades are all 0, so 2.00 comes from reading "+2" in the cell; "02" and " 1" are
    // not taken as grades and keep their text.
    session.setCell(CellIndex(0, 0), QStringLiteral("+2"));
    session.setCell(CellIndex(0, 1), QStringLiteral("02"));  // not a grade text: left alone
    session.setCell(CellIndex(0, 2), QStringLiteral(" 1"));
    EXPECT_TRUE(session.decodeElements(0).isEmpty());
    EXPECT_EQ(cells(0), texts({"2.00", "02", " 1"}));
}

TEST_F(DecodeTest, OnlyTheSegmentsJudgesCellsAreTouched) {
    fillRow(0, "2A", {1, 1, 1});
    // Column 3 lies past the segment's three judges, so decoding leaves it alone.
    session.setCell(CellIndex(0, 3), QStringLiteral("2"));
    session.decodeElements(0);
    EXPECT_EQ(g.Text1(CellIndex(0, 3)), QStringLiteral("2"));
}

TEST_F(DecodeTest, AllRowsKeepTheProtocolBaseUnlessTheCurrentModelIsChosen) {
    fillRow(0, "2A", {0, 0, 0});
    fillRow(1, "3T", {0, 0, 0});
    // The base boxes are set directly, as a loaded protocol would fill them.
    session.setBaseValue(0, QStringLiteral("3.5"));
    session.setBaseValue(1, QStringLiteral("0"));
    session.decodeElements(-1);
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("3.5"));
    r.UseCurrentPointModel = true;
    session.decodeElements(-1);
    // Only with the current model ticked is 3.5 replaced by the model's 3.3.
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("3.3"));
    EXPECT_EQ(g.BaseValue(1), QStringLiteral("0"));  // an invalid element stays 0
}

struct SegmentRowCase {
    const char* name;
    const char* segment;
    const char* dance;
    const char* code;
    const char* group;  // "" when the row fails
    const char* base;
};

void PrintTo(const SegmentRowCase& c, std::ostream* os) { *os << c.name; }

class DecodeBySegmentTest : public DecodeTest, public ::testing::WithParamInterface<SegmentRowCase> {};

TEST_P(DecodeBySegmentTest, TheSegmentChoosesTheRow) {
    const SegmentRowCase c = GetParam();
    useSegment(c.segment, 3, 5, c.dance);
    fillRow(0, c.code, {1, 0, -1});
    const QStringList messages = session.decodeElements(0);
    // An empty group in the case marks a row that must fail with the plain not-found message and
    // blank cells.
    if (*c.group == 0) {
        EXPECT_EQ(messages, QStringList{ElementNotFoundText + QStringLiteral(": ") + QLatin1String(c.code)});
        EXPECT_EQ(cells(0), texts({"", "", ""}));
        return;
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(g.Class[0], QString::fromLatin1(c.group));
    EXPECT_EQ(g.BaseValue(0), QString::fromLatin1(c.base));
}

INSTANTIATE_TEST_SUITE_P(
    Segments, DecodeBySegmentTest,
    ::testing::Values(SegmentRowCase{"SinglesTakeTheFirstRow", "lfs", "", "CCoSp3", "SPIN", "3"},
                      SegmentRowCase{"PairsTakeThePairRowAfterIt", "pfs", "", "CCoSp3", "PSPIN", "3.5"},
                      SegmentRowCase{"PairsSideBySideJump", "PSP", "", "3T", "SBSJUMP", "4"},
                      SegmentRowCase{"PairsRefuseSinglesJumps", "psp", "", "2A", "", ""},
                      SegmentRowCase{"CompulsoryDanceByDanceName", "dcd", "blues", "1s1", "Blues", "1"},
                      SegmentRowCase{"CompulsoryDanceCodeInCapitals", "DCD", "blues", "1S1", "Blues", "1"},
                      SegmentRowCase{"CompulsoryDanceWithoutName", "dcd", "", "1S1", "", ""},
                      SegmentRowCase{"OtherDanceRefused", "dcd", "waltz", "1S1", "", ""},
                      SegmentRowCase{"OriginalDanceStep", "dod", "", "MiSt3", "DSTEP", "5.5"},
                      SegmentRowCase{"FreeDanceRefusesJumps", "dfd", "", "2A", "", ""},
                      SegmentRowCase{"UnknownSegment", "xyz", "", "2A", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementAllowedInSegmentTest, GroupsPerSegment) {
    PointModelRow row;
    row.Group = QStringLiteral("TWIZZLE");
    // TWIZZLE is allowed in DFD and MSP but not in dod; the lower-case "twizzle" fails even with a
    // lower-case segment, and an empty group is refused.
    EXPECT_TRUE(ElementAllowedInSegment(row, QStringLiteral("DFD"), {}));
    EXPECT_FALSE(ElementAllowedInSegment(row, QStringLiteral("dod"), {}));
    EXPECT_TRUE(ElementAllowedInSegment(row, QStringLiteral("MSP"), {}));
    row.Group = QStringLiteral("twizzle");  // groups are compared exactly
    EXPECT_FALSE(ElementAllowedInSegment(row, QStringLiteral("dfd"), {}));
    row.Group = QStringLiteral("DEATHSP");
    EXPECT_TRUE(ElementAllowedInSegment(row, QStringLiteral("pfs"), {}));
    row.Group.clear();
    EXPECT_FALSE(ElementAllowedInSegment(row, QStringLiteral("dcd"), {}));
}

}  // namespace
}  // namespace duv
