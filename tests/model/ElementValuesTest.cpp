/*
 * Checks the element value lookups against a hand-made point model loaded into a fresh
 * SharedState, where each row's base and per-grade step make every base and GoE value traceable to
 * one row. Before a call, Mark stamps the four outputs a lookup may write (ElementGoeValue,
 * LastModelRow, CombinationFlag and SequenceFlag), so each test can tell which outputs a lookup
 * wrote and which it left. The tests cover whole-code lookups, GoeValue's choice of column, the
 * split-on-plus jump and dance-lift arithmetic at each event level, and RoundForLevel. They also
 * cover ElementPoints choosing a lookup by kind word, and StationElementPoints preferring the
 * groups of a discipline.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "model/ElementValues.h"
#include "support/SteppedPointModel.h"

namespace duv {

namespace {

// One row of the hand-made point model: GoE values are k x step for grade k,
// so a GoE value tells which row and which column it came from.
struct FixtureRow {
    const char* group;
    const char* code;
    // The value a lookup returns when this row is the one found.
    Single base;
    // Per-grade GoE increment from which AddSteppedModelRow fills the row's GoE columns.
    Single step;
};

// Row order matters: several codes stand under two groups, and the plain
// lookups take the first row with the code.
constexpr FixtureRow Model[] = {
    {"JUMP", "3T", 4.0f, 1.0f},          // 0
    {"JUMP", "2T", 1.3f, 0.3f},          // 1
    {"JUMP", "2S", 1.3f, 0.25f},         // 2  same base as 2T
    {"JUMP", "1T", 0.5f, 0.1f},          // 3
    {"JUMP", "3S", 3.0f, 0.9f},          // 4
    {"JUMP", "3A", 8.5f, 1.5f},          // 5
    {"JUMP", "", 9.9f, 9.0f},            // 6  a row without a code
    {"SBSJUMP", "3T", 4.4f, 1.1f},       // 7
    {"SBSSPIN", "CCoSp4", 3.0f, 0.4f},   // 8
    {"SPIN", "CCoSp4", 3.5f, 0.5f},      // 9
    {"SPIN", "FCSp3", 2.3f, 0.35f},      // 10
    {"PSPIN", "CCoSp4", 4.5f, 0.45f},    // 11
    {"PSEQN", "SlSt3", 2.9f, 0.6f},      // 12
    {"SEQN", "SlSt3", 3.1f, 0.7f},       // 13
    {"DSTEP", "SlSt3", 4.0f, 0.8f},      // 14
    {"DSTEP", "CiSt3", 5.0f, 0.75f},     // 15
    {"MITF", "MI1", 1.0f, 0.2f},         // 16
    {"CM", "CM1", 0.8f, 0.15f},          // 17
    {"TWIST", "3Tw3", 6.0f, 1.2f},       // 18
    {"PLIFT", "5Li4", 6.5f, 1.3f},       // 19
    {"PLIFT", "RoLi4", 5.0f, 1.25f},     // 20 also a dance lift code, further down
    {"THROW", "3TTh", 4.5f, 0.95f},      // 21
    {"DEATHSP", "BoDs4", 3.5f, 0.55f},   // 22
    {"DLIFT", "SlLi4", 2.0f, 0.5f},      // 23
    {"DLIFT", "CuLi4", 1.0f, 0.35f},     // 24
    {"DLIFT", "StLi4", 3.0f, 0.65f},     // 25
    {"DLIFT", "RoLi4", 1.0f, 0.3f},      // 26
    {"DSPIN", "CoSp", 1.5f, 0.3f},       // 27
    {"TWIZZLE", "STw4", 2.5f, 0.4f},     // 28
    {"Tango", "1Sq", 2.0f, 0.2f},        // 29 same pattern code, another dance
    {"Blues", "1Sq", 1.0f, 0.1f},        // 30
};
// SetUp asserts that the state's IsuModelCount equals this after loading, so state row indices
// match Model indices.
constexpr int ModelCount = static_cast<int>(std::size(Model));

// The fixture row of the group whose code equals `code` ignoring case.
int RowOf(const char* group, const char* code) {
    // Scans in table order, comparing the group exactly but the code ignoring case, so a code
    // under several groups resolves to the named group's first row.
    for (int i = 0; i < ModelCount; ++i)
        if (QString(Model[i].group) == group &&
            QString(Model[i].code).compare(code, Qt::CaseInsensitive) == 0)
            return i;
    // A miss fails the test but still returns a defined index so the caller can go on.
    ADD_FAILURE() << "no fixture row " << group << " " << code;
    return 0;
}

// LastModelRow as marked before a lookup: no row of the fixture.
constexpr Integer MarkRow = 777;

// Expected GoE computed from the fixture itself; for example, GoeOf("DLIFT", "SlLi4", -1) is 0.5 ×
// -1 = -0.5.
Single GoeOf(const char* group, const char* code, int grade) {
    return Model[RowOf(group, code)].step * static_cast<Single>(grade);
}

class ElementValues : public ::testing::Test {
protected:
    // Rows are added in Model order, so index i in the state is Model[i]. SENIOR selects the full
    // rules for the jump and lift tests, and Blues is the dance the compulsory-dance lookups
    // match.
    void SetUp() override {
        for (const FixtureRow& r : Model) AddSteppedModelRow(*s, r.group, r.code, r.base, r.step);
        ASSERT_EQ(s->IsuModelCount, ModelCount);
        s->EventSetup.EventLevel = "SENIOR";
        s->SelectedDance = "Blues";
    }

    // Marks the four outputs so that "left as it was" can be seen.
    void Mark(Single goe = 9.5f, Integer row = MarkRow, Integer flags = FlagSet) {
        s->ElementGoeValue = goe;
        s->LastModelRow = row;
        s->CombinationFlag = flags;
        s->SequenceFlag = flags;
    }

    // A fresh state for every test, since googletest builds a new fixture object for each one.
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

using Lookup = Single (*)(SharedState&, QString, Single);

// ---------------------------------------------------------------------------
// Whole-code lookups

TEST_F(ElementValues, WholeCodeLookupsFindTheFirstRowIgnoringCaseAndSetFlagsByKind) {
    struct Case {
        const char* name;
        Lookup lookup;
        const char* code;
        const char* group;  // of the row expected
        bool clearsFlags;
    };
    // Codes are in altered case to show that the match ignores case. Spin and PairSpin both land
    // on SBSSPIN, and Sequence on PSEQN, because those rows come first in the fixture: these
    // lookups match the code under any group.
    const Case cases[] = {
        {"Spin", SpinPoints, "ccosp4", "SBSSPIN", false},
        {"Sequence", SequencePoints, "SLST3", "PSEQN", false},
        {"Mitf", MitfPoints, "mi1", "MITF", false},
        {"Cm", CmPoints, "cm1", "CM", false},
        {"PairLift", PairLiftPoints, "5li4", "PLIFT", true},
        {"PairSpin", PairSpinPoints, "CCOSP4", "SBSSPIN", true},
        {"Throw", ThrowPoints, "3tth", "THROW", true},
        {"DeathSpiral", DeathSpiralPoints, "bods4", "DEATHSP", true},
        {"DanceSpin", DanceSpinPoints, "COSP", "DSPIN", true},
        {"DanceSequence", DanceSequencePoints, "cist3", "DSTEP", true},
        {"Twizzle", TwizzlePoints, "stw4", "TWIZZLE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        const int row = RowOf(c.group, c.code);
        EXPECT_FLOAT_EQ(c.lookup(*s, c.code, 2), Model[row].base);
        EXPECT_FLOAT_EQ(s->ElementGoeValue, 2 * Model[row].step);
        EXPECT_EQ(s->LastModelRow, row);
        // Lookups that leave the flags show FlagSet only because Mark set it.
        const Integer flags = c.clearsFlags ? FlagClear : FlagSet;
        EXPECT_EQ(s->CombinationFlag, flags);
        EXPECT_EQ(s->SequenceFlag, flags);
    }
}

TEST_F(ElementValues, WholeCodeLookupsThatFindNothingChangeNothingButTheirFlags) {
    const Lookup leaving[] = {SpinPoints, SequencePoints, MitfPoints, CmPoints};
    const Lookup clearing[] = {PairLiftPoints, PairSpinPoints, ThrowPoints, DeathSpiralPoints,
                               DanceSpinPoints, DanceSequencePoints, TwizzlePoints,
                               CompulsoryDancePoints};
    // "CCoSp4 " (trailing blank): codes are not trimmed. "": never matches the row without code.
    for (const char* code : {"XYZ", "CCoSp4 ", "", "3T+2T"}) {
        SCOPED_TRACE(code);
        // On a miss these four return 0 and leave all four outputs as marked.
        for (Lookup f : leaving) {
            Mark();
            EXPECT_EQ(f(*s, code, 1), 0.0f);
            EXPECT_EQ(s->ElementGoeValue, 9.5f);
            EXPECT_EQ(s->LastModelRow, MarkRow);
            EXPECT_EQ(s->CombinationFlag, FlagSet);
            EXPECT_EQ(s->SequenceFlag, FlagSet);
        }
        // These clear both flags even when no row matches, while the GoE and the row stay as
        // marked.
        for (Lookup f : clearing) {
            Mark();
            EXPECT_EQ(f(*s, code, 1), 0.0f);
            EXPECT_EQ(s->ElementGoeValue, 9.5f);
            EXPECT_EQ(s->LastModelRow, MarkRow);
            EXPECT_EQ(s->CombinationFlag, FlagClear);
            EXPECT_EQ(s->SequenceFlag, FlagClear);
        }
    }
}

TEST_F(ElementValues, SpinAfterACombinationKeepsItsFlagAndAPairSpinClearsIt) {
    JumpPoints(*s, "3T+2T+comb", 0);
    ASSERT_EQ(s->CombinationFlag, FlagSet);
    // SpinPoints leaves the combination flag that JumpPoints set.
    EXPECT_FLOAT_EQ(SpinPoints(*s, "FCSp3", 0), 2.3f);
    EXPECT_EQ(s->CombinationFlag, FlagSet);
    // PairSpinPoints finds FCSp3 even though its row is under SPIN, and clears the flag.
    EXPECT_FLOAT_EQ(PairSpinPoints(*s, "FCSp3", 0), 2.3f);
    EXPECT_EQ(s->CombinationFlag, FlagClear);
    JumpPoints(*s, "2T+1T+seq", 0);
    ASSERT_EQ(s->SequenceFlag, FlagSet);
    SequencePoints(*s, "SlSt3", 0);
    EXPECT_EQ(s->SequenceFlag, FlagSet);
}

TEST_F(ElementValues, CompulsoryDanceNeedsTheExactCodeUnderTheDanceInForce) {
    Mark();
    // Grade -2 on the Blues row gives a GoE of 0.1 × -2 = -0.2.
    EXPECT_FLOAT_EQ(CompulsoryDancePoints(*s, "1Sq", -2), 1.0f);  // Blues, not the Tango row before it
    EXPECT_EQ(s->LastModelRow, RowOf("Blues", "1Sq"));
    EXPECT_FLOAT_EQ(s->ElementGoeValue, GoeOf("Blues", "1Sq", -2));
    EXPECT_EQ(s->CombinationFlag, FlagClear);

    s->SelectedDance = "Tango";
    EXPECT_FLOAT_EQ(CompulsoryDancePoints(*s, "1Sq", 0), 2.0f);
    EXPECT_EQ(s->LastModelRow, RowOf("Tango", "1Sq"));

    struct Miss {
        const char* dance;
        const char* code;
    };
    // Each of these misses. Both the code and the dance are matched case-sensitively, unlike the
    // other lookups, and neither is trimmed; an empty dance matches nothing.
    for (const Miss& m : {Miss{"Blues", "1SQ"}, Miss{"Blues", "1sq"}, Miss{"blues", "1Sq"},
                          Miss{"Rhumba", "1Sq"}, Miss{"", "1Sq"}, Miss{"Blues", " 1Sq"}}) {
        SCOPED_TRACE(std::string(m.dance) + "/" + m.code);
        s->SelectedDance = m.dance;
        Mark();
        EXPECT_EQ(CompulsoryDancePoints(*s, m.code, 0), 0.0f);
        EXPECT_EQ(s->ElementGoeValue, 9.5f);
        EXPECT_EQ(s->LastModelRow, MarkRow);
    }
}

// ---------------------------------------------------------------------------
// Grades and GoE columns

TEST_F(ElementValues, EachGradeSelectsItsOwnColumn) {
    // Adds a row just after the fixture with a different value in each GoE column, so reading the
    // wrong column for any grade is caught; the count is raised to include it.
    PointModelRow& row = s->IsuPointModel[static_cast<std::size_t>(ModelCount)];
    row = {"MITF", "GOE", 1.0f, 0.7f, 0.5f, 0.3f, 0.1f, -0.2f, -0.4f, -0.6f, 0};
    s->IsuModelCount = ModelCount + 1;
    // Each whole grade from 3 down to -3 selects its own column; -0.0 compares equal to 0 and
    // takes the zero column.
    const std::pair<Single, Single> cases[] = {{3, 0.7f},  {2, 0.5f},   {1, 0.3f},  {0, 0.1f},
                                               {-0.0f, 0.1f}, {-1, -0.2f}, {-2, -0.4f}, {-3, -0.6f}};
    for (const auto& [grade, goe] : cases) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(GoeValue(*s, ModelCount, grade), goe);
        Mark();
        EXPECT_EQ(MitfPoints(*s, "GOE", grade), 1.0f);
        EXPECT_EQ(s->ElementGoeValue, goe);
        Mark();
        // JumpPoints and DanceLiftPoints also match this MITF row, so they ignore the group of a
        // single part.
        JumpPoints(*s, "GOE", grade);
        EXPECT_EQ(s->ElementGoeValue, goe);
        Mark();
        DanceLiftPoints(*s, "goe", grade);
        EXPECT_EQ(s->ElementGoeValue, goe);
    }
}

TEST_F(ElementValues, AGradeOutsideTheSevenSelectsNoColumn) {
    // Only the seven whole grades select a column; values close to one, like 2.0001, still select
    // none.
    for (const Single grade : {-100.0f, 0.5f, 4.0f, -4.0f, 2.0001f}) {
        SCOPED_TRACE(grade);
        EXPECT_EQ(GoeValue(*s, RowOf("JUMP", "3T"), grade), 0.0f);
        // A whole-code lookup still finds the row but leaves the GoE value.
        Mark();
        EXPECT_FLOAT_EQ(SpinPoints(*s, "FCSp3", grade), 2.3f);
        EXPECT_EQ(s->ElementGoeValue, 9.5f);
        EXPECT_EQ(s->LastModelRow, RowOf("SPIN", "FCSp3"));
        // The "+" lookups take 0 from the row.
        Mark();
        // 4.0 + 1.3 = 5.3 at SENIOR; the base sum does not depend on the grade.
        EXPECT_FLOAT_EQ(JumpPoints(*s, "3T+2T", grade), 5.3f);
        EXPECT_EQ(s->ElementGoeValue, 0.0f);
        EXPECT_EQ(s->LastModelRow, RowOf("JUMP", "3T"));
        Mark();
        // A single lift counts at seven tenths: 0.7 × 2.0 = 1.4.
        EXPECT_FLOAT_EQ(DanceLiftPoints(*s, "SlLi4", grade), 1.4f);
        EXPECT_EQ(s->ElementGoeValue, 0.0f);
    }
}

TEST_F(ElementValues, GoeValueGivesZeroOutsideTheTable) {
    // GoeValue reads row 999 even though IsuModelCount is 31, so it bounds the index by the
    // table's size, not by the count.
    s->IsuPointModel[999].GoePlus3 = 7.0f;
    EXPECT_EQ(GoeValue(*s, 999, 3), 7.0f);
    // Negative indices, NoModelRow and anything from 1000 up give 0.
    for (const int row : {-1, int(NoModelRow), 1000, 32767, -32768})
        EXPECT_EQ(GoeValue(*s, row, 3), 0.0f) << row;
}

TEST_F(ElementValues, TheRowCountIsKeptInsideTheTable) {
    s->IsuPointModel[999] = {"CM", "LAST", 0.25f, 0, 0, 0, 0, 0, 0, 0, 0};
    // A count past the table is limited to its rows: row 999, the last, is still searched and
    // nothing beyond it is read.
    s->IsuModelCount = 32000;
    EXPECT_FLOAT_EQ(CmPoints(*s, "last", 0), 0.25f);
    EXPECT_EQ(s->LastModelRow, 999);
    EXPECT_EQ(CmPoints(*s, "nowhere", 0), 0.0f);
    // A negative count searches no row, so whole-code and split lookups both miss and leave the
    // row as marked.
    s->IsuModelCount = -5;
    Mark();
    EXPECT_EQ(CmPoints(*s, "CM1", 0), 0.0f);
    EXPECT_EQ(JumpPoints(*s, "3T+2T", 0), 0.0f);
    EXPECT_EQ(s->LastModelRow, MarkRow);
    // Rows past the count are not searched.
    s->IsuModelCount = RowOf("JUMP", "3A");
    EXPECT_EQ(JumpPoints(*s, "3A", 0), 0.0f);
}

TEST_F(ElementValues, TheDuvModelIsNeverConsulted) {
    // A row that exists only in DuvPointModel must stay invisible however large IsuModelCount is.
    s->DuvPointModel[0] = {"CM", "DUVONLY", 1.5f, 7.0f, 0, 0, 0, 0, 0, 0, 0};
    for (const Integer count : {Integer(ModelCount), Integer(1000), Integer(32000)}) {
        SCOPED_TRACE(count);
        s->IsuModelCount = count;
        Mark();
        EXPECT_EQ(CmPoints(*s, "DUVONLY", 3), 0.0f);
        EXPECT_EQ(StationElementPoints(*s, "CM", "DUVONLY", 3, "LSP"), 0.0f);
        // PointModelRows is past the last Isu row, so GoeValue gives 0 there.
        EXPECT_EQ(GoeValue(*s, PointModelRows, 3), 0.0f);
    }
}

// ---------------------------------------------------------------------------
// Jumps

struct JumpCase {
    // EventLevel for the case. Only the exact upper-case SENIOR, JUNIOR and NOVICE take the full
    // rules; any other text takes the modified ones.
    const char* level;
    const char* code;
    Single value;
    const char* goeCode;  // JUMP row whose GoE and index count; nullptr: none found
    Integer combination;
    Integer sequence;
};

TEST_F(ElementValues, JumpsCombinationsAndSequences) {
    // Worked numbers: 3S+2T+1T under modified rules is 3.0 + 1.1 × 1.3 + 1.15 × 0.5 = 5.005. A
    // full-rule 3T+2T+seq is 0.8 × 5.3 = 4.24, rounded to 4.2. A modified 2T+3T+1T+seq is 4.0 +
    // 1.05 × 1.3 = 5.365. Without seq, two or more counted parts, or the word comb, set
    // CombinationFlag; a single part sets neither flag.
    const JumpCase cases[] = {
        // Full rules: plain sum, GoE of the highest base.
        {"SENIOR", "3T+2T+comb", 5.3f, "3T", FlagSet, FlagClear},
        {"SENIOR", "2T+3T+comb", 5.3f, "3T", FlagSet, FlagClear},
        {"SENIOR", "3T+2T", 5.3f, "3T", FlagSet, FlagClear},
        {"SENIOR", "3t + 2T", 5.3f, "3T", FlagSet, FlagClear},
        {"JUNIOR", "2T+2S+comb", 2.6f, "2T", FlagSet, FlagClear},   // equal bases: the first
        {"NOVICE", "2S+2T", 2.6f, "2S", FlagSet, FlagClear},
        {"SENIOR", "3A", 8.5f, "3A", FlagClear, FlagClear},
        {"SENIOR", "3A+comb", 8.5f, "3A", FlagSet, FlagClear},
        // Four jumps: the first three count and only they compete for the GoE.
        {"SENIOR", "2T+1T+3S+3A", 4.8f, "3S", FlagSet, FlagClear},
        {"SENIOR", "2T+1T+3S+3A+comb", 4.8f, "3S", FlagSet, FlagClear},
        // Unknown parts are skipped; an empty part matches nothing.
        {"SENIOR", "3T+XX+2T", 5.3f, "3T", FlagSet, FlagClear},
        {"SENIOR", "3T++2T", 5.3f, "3T", FlagSet, FlagClear},
        // Modified rules: b1 + 1.1 b2 + 1.15 b3 in code order.
        {"Junior", "3S+2T+1T", 5.005f, "3S", FlagSet, FlagClear},
        {"CLUB", "1T+2T+3S", 0.5 + 1.1 * 1.3f + 1.15 * 3.0, "3S", FlagSet, FlagClear},
        {"", "3S+2T", 3.0 + 1.1 * 1.3f, "3S", FlagSet, FlagClear},
        {"BASIC", "2T+1T+3S+3A", 1.3f + 1.1 * 0.5 + 1.15 * 3.0, "3S", FlagSet, FlagClear},
        // Sequences: 0.8 x (highest + second highest), rounded, at full rules.
        {"SENIOR", "3T+2T+seq", 4.2f, "3T", FlagClear, FlagSet},
        {"JUNIOR", "2T+3T+1T+seq", 4.2f, "3T", FlagClear, FlagSet},
        {"SENIOR", "3T+seq", 3.2f, "3T", FlagClear, FlagSet},
        {"SENIOR", "2T+2S+seq", 2.1f, "2T", FlagClear, FlagSet},   // 0.8 x 2.6 = 2.08
        {"SENIOR", "2T+1T+3S+3A+seq", 9.2f, "3A", FlagClear, FlagSet},  // 0.8 x 11.5
        // ... h + 1.05 s at the other levels.
        {"Senior", "2T+3T+1T+seq", 5.365f, "3T", FlagClear, FlagSet},
        {"CLUB", "3T+seq", 4.0f, "3T", FlagClear, FlagSet},
        // "seq" and "comb" together.
        {"SENIOR", "3T+2T+comb+seq", 4.2f, "3T", FlagSet, FlagSet},
        // "Seq" is not "seq".
        {"SENIOR", "3T+2T+Seq", 5.3f, "3T", FlagSet, FlagClear},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.code);
        s->EventSetup.EventLevel = c.level;
        // Flags are marked set so each case shows JumpPoints writing both of them.
        Mark(9.5f, MarkRow, FlagSet);
        QString code = c.code;
        EXPECT_FLOAT_EQ(JumpPoints(*s, code, 1), c.value);
        // The call must not alter the caller's string.
        EXPECT_EQ(code, QString(c.code));  // the caller's text stays
        // The row and the GoE follow the counted part with the highest base; on a tie, the earlier
        // part wins.
        EXPECT_EQ(s->LastModelRow, RowOf("JUMP", c.goeCode));
        EXPECT_FLOAT_EQ(s->ElementGoeValue, GoeOf("JUMP", c.goeCode, 1));
        EXPECT_EQ(s->CombinationFlag, c.combination);
        EXPECT_EQ(s->SequenceFlag, c.sequence);
    }
}

TEST_F(ElementValues, ModifiedRulesAreNotRounded) {
    s->EventSetup.EventLevel = "ADULT";
    const Single combination = JumpPoints(*s, "3S+2T+1T", 0);
    // Bit-equal to the float bases combined in double and narrowed once; rounding to a tenth would
    // give 5.0 instead.
    EXPECT_EQ(combination, static_cast<Single>(3.0 + 1.1 * static_cast<double>(1.3f) + 1.15 * 0.5));
    EXPECT_NEAR(combination, 5.005, 1e-6);
    const Single sequence = JumpPoints(*s, "3T+2T+seq", 0);
    // 4.0 + 1.05 × 1.3 = 5.365, kept unrounded at ADULT.
    EXPECT_EQ(sequence, static_cast<Single>(4.0 + 1.05 * static_cast<double>(1.3f)));
    EXPECT_NEAR(sequence, 5.365, 1e-6);
}

TEST_F(ElementValues, ASequenceCountsTenJumpsAtMost) {
    // Ten single toe loops, then the two highest jumps as the eleventh and twelfth part.
    QString code;
    for (int i = 0; i < 10; ++i) code += "1T+";
    code += "3A+3T+seq";
    Mark();
    EXPECT_FLOAT_EQ(JumpPoints(*s, code, 3), 0.8f);  // 0.8 x (0.5 + 0.5)
    // All counted parts are 1T, so the first one gives the row, and the GoE is 3 × 0.1.
    EXPECT_EQ(s->LastModelRow, RowOf("JUMP", "1T"));
    EXPECT_FLOAT_EQ(s->ElementGoeValue, GoeOf("JUMP", "1T", 3));
    EXPECT_EQ(s->SequenceFlag, FlagSet);
    EXPECT_EQ(s->CombinationFlag, FlagClear);
}

TEST_F(ElementValues, PartsNotInTheModelGiveZeroAndLeaveTheGoeAndRow) {
    struct Case {
        const char* code;
        Integer combination;
        Integer sequence;
    };
    // Codes whose parts all miss give 0 under either rule set, yet the flags still follow the
    // words: comb sets the combination flag, seq sets the sequence flag, and anything else clears
    // both.
    const Case cases[] = {{"XX+YY", FlagClear, FlagClear}, {"comb", FlagSet, FlagClear},
                          {"XX+comb", FlagSet, FlagClear}, {"XX+seq", FlagClear, FlagSet},
                          {"", FlagClear, FlagClear},      {"  +  ", FlagClear, FlagClear}};
    for (const char* level : {"SENIOR", "CLUB"}) {
        s->EventSetup.EventLevel = level;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(level) + " '" + c.code + "'");
            Mark(9.5f, MarkRow, FlagSet);
            EXPECT_EQ(JumpPoints(*s, c.code, 2), 0.0f);
            EXPECT_EQ(s->ElementGoeValue, 9.5f);
            EXPECT_EQ(s->LastModelRow, MarkRow);
            EXPECT_EQ(s->CombinationFlag, c.combination);
            EXPECT_EQ(s->SequenceFlag, c.sequence);
        }
    }
}

TEST_F(ElementValues, ARowCodedCombCountsAsAJump) {
    // A row coded COMB is found as a part, so 3A+comb is 8.5 + 0.1 = 8.6, while comb still sets
    // the flag.
    s->IsuPointModel[static_cast<std::size_t>(ModelCount)] = {"JUMP", "COMB", 0.1f, 0, 0, 0, 0, 0, 0, 0, 0};
    s->IsuModelCount = ModelCount + 1;
    EXPECT_FLOAT_EQ(JumpPoints(*s, "3A+comb", 0), 8.6f);
    EXPECT_EQ(s->CombinationFlag, FlagSet);
}

// ---------------------------------------------------------------------------
// Dance lifts

TEST_F(ElementValues, DanceLiftsCountTheFirstTwoAtSevenTenths) {
    struct Case {
        const char* level;
        const char* code;
        Single value;
        const char* goeCode;
        Integer combination;
    };
    // The value is 0.7 times the sum of the first two lifts found: SlLi4+CuLi4 is 0.7 × (2.0 +
    // 1.0) = 2.1, and a lone StLi4 is 0.7 × 3.0 = 2.1. Two lifts set CombinationFlag and one lift
    // clears it; the GoE and the row follow the higher base.
    const Case cases[] = {
        {"SENIOR", "SlLi4+CuLi4", 2.1f, "SlLi4", FlagSet},
        {"CLUB", "SlLi4+CuLi4", 2.1f, "SlLi4", FlagSet},
        {"SENIOR", "CuLi4+SlLi4+comb", 2.1f, "SlLi4", FlagSet},
        {"SENIOR", "SlLi4+CuLi4+StLi4", 2.1f, "SlLi4", FlagSet},  // the third is ignored
        {"SENIOR", "SlLi4", 1.4f, "SlLi4", FlagClear},
        {"SENIOR", "StLi4", 2.1f, "StLi4", FlagClear},
        {"SENIOR", "stli4 + XX", 2.1f, "StLi4", FlagClear},
        // 0.7 x 4.0 = 2.8
        {"SENIOR", "StLi4+CuLi4", 2.8f, "StLi4", FlagSet},
        {"NOVICE", "SlLi4+SlLi4+seq", 2.8f, "SlLi4", FlagSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.code);
        s->EventSetup.EventLevel = c.level;
        Mark(9.5f, MarkRow, FlagSet);
        EXPECT_FLOAT_EQ(DanceLiftPoints(*s, c.code, -1), c.value);
        EXPECT_EQ(s->LastModelRow, RowOf("DLIFT", c.goeCode));
        EXPECT_FLOAT_EQ(s->ElementGoeValue, GoeOf("DLIFT", c.goeCode, -1));
        EXPECT_EQ(s->CombinationFlag, c.combination);
        EXPECT_EQ(s->SequenceFlag, FlagClear);  // "seq" means nothing to a lift
    }
    // 0.7 x 2.5 = 1.75 shows the rounding.
    s->IsuPointModel[static_cast<std::size_t>(ModelCount)] = {"DLIFT", "HALF", 1.5f, 0, 0, 0, 0, 0, 0, 0, 0};
    s->IsuModelCount = ModelCount + 1;
    s->EventSetup.EventLevel = "SENIOR";
    // 0.7 × (1.5 + 1.0) = 1.75 rounds to 1.8 at SENIOR; at Senior, a modified level, it stays
    // 1.75.
    EXPECT_FLOAT_EQ(DanceLiftPoints(*s, "HALF+CuLi4", 0), 1.8f);
    s->EventSetup.EventLevel = "Senior";
    EXPECT_FLOAT_EQ(DanceLiftPoints(*s, "HALF+CuLi4", 0), 1.75f);
    // Not found at all: 0, GoE value and row as they were.
    Mark();
    // Even with no lift found, the word comb still sets the combination flag.
    EXPECT_EQ(DanceLiftPoints(*s, "XX+comb", 0), 0.0f);
    EXPECT_EQ(s->ElementGoeValue, 9.5f);
    EXPECT_EQ(s->LastModelRow, MarkRow);
    EXPECT_EQ(s->CombinationFlag, FlagSet);
}

// ---------------------------------------------------------------------------
// Rounding

TEST(RoundForLevel, RoundsToATenthOnlyAtTheThreeFullRuleLevels) {
    struct Case {
        const char* level;
        Single x;
        Single expected;
    };
    // Halves go upward: 1.25 becomes 1.3, but -0.25 becomes -0.2. 1.15f and 2.05f, stored just
    // below the half, still go up. A trailing blank or any other case of the level leaves the
    // value as given.
    const Case cases[] = {
        {"SENIOR", 1.25f, 1.3f},  {"SENIOR", 4.04f, 4.0f},  {"SENIOR", -0.25f, -0.2f},
        {"SENIOR", 1.15f, 1.2f},  {"JUNIOR", 4.24f, 4.2f},  {"NOVICE", 2.05f, 2.1f},
        {"SENIOR", 0.0f, 0.0f},   {"SENIOR", -1.26f, -1.3f}, {"JUNIOR", 4.0f, 4.0f},
        {"NOVICE", 10.95f, 11.0f},
        {"Junior", 1.15f, 1.15f}, {"Senior", 1.25f, 1.25f}, {"SENIOR ", 4.04f, 4.04f},
        {"", -0.25f, -0.25f},     {"CLUB", 2.449f, 2.449f},
    };
    auto s = std::make_unique<SharedState>();
    for (const Case& c : cases) {
        s->EventSetup.EventLevel = c.level;
        EXPECT_EQ(RoundForLevel(*s, c.x), c.expected) << c.level << " " << c.x;
    }
}

// ---------------------------------------------------------------------------
// Choosing the lookup by kind

TEST_F(ElementValues, TheKindWordChoosesTheLookup) {
    struct Case {
        const char* kind;
        const char* code;
        Single value;
        Integer flagsAfter;  // from flags marked set
    };
    // Each kind word calls one lookup. PSPIN returns the SBSSPIN row's 3.0, since the pair-spin
    // lookup takes the first row with the code. DLIFT SlLi4+StLi4 is 0.7 × 5.0 = 3.5 and sets the
    // combination flag. CDSEQ finds the Blues row, the selected dance.
    const Case cases[] = {
        {"JUMP", "3T+2T+seq", 4.2f, FlagClear},   // sequence flag set, combination clear: checked below
        {"SPIN", "fcsp3", 2.3f, FlagSet},        {"SEQN", "slst3", 2.9f, FlagSet},
        {"MITF", "MI1", 1.0f, FlagSet},          {"CM", "CM1", 0.8f, FlagSet},
        {"PLIFT", "5Li4", 6.5f, FlagClear},      {"PSPIN", "ccosp4", 3.0f, FlagClear},
        {"THROW", "3TTh", 4.5f, FlagClear},      {"DEATHSP", "BoDs4", 3.5f, FlagClear},
        {"DLIFT", "SlLi4+StLi4", 3.5f, FlagSet}, {"DSPIN", "CoSp", 1.5f, FlagClear},
        {"DSEQN", "CiSt3", 5.0f, FlagClear},     {"TWIZZLE", "STw4", 2.5f, FlagClear},
        {"CDSEQ", "1Sq", 1.0f, FlagClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Mark();
        EXPECT_FLOAT_EQ(ElementPoints(*s, c.kind, c.code, 0), c.value);
        EXPECT_EQ(s->CombinationFlag, c.flagsAfter);
        // Every listed kind finds a row, so the marked row is overwritten.
        EXPECT_NE(s->LastModelRow, MarkRow);
    }
    Mark();
    ElementPoints(*s, "JUMP", "3T+2T+seq", 0);
    EXPECT_EQ(s->SequenceFlag, FlagSet);

    // Kind words match exactly: another case, a trailing blank, the empty word, or a group name
    // that is not a kind calls no lookup and changes no output.
    for (const char* kind : {"jump", "Spin", "", "SBSSPIN", "DSTEP", "JUMP "}) {
        SCOPED_TRACE(kind);
        Mark();
        EXPECT_EQ(ElementPoints(*s, kind, "3T", 2), 0.0f);
        EXPECT_EQ(s->ElementGoeValue, 9.5f);
        EXPECT_EQ(s->LastModelRow, MarkRow);
        EXPECT_EQ(s->CombinationFlag, FlagSet);
        EXPECT_EQ(s->SequenceFlag, FlagSet);
    }
}

// ---------------------------------------------------------------------------
// The stations' group-aware lookup

TEST_F(ElementValues, StationLookupsPreferTheGroupsOfTheKindAndDiscipline) {
    struct Case {
        const char* kind;
        const char* segment;
        const char* code;
        const char* group;  // of the row expected
    };
    // PSP and pfs prefer the pairs' SBSSPIN row; LSP and MFS prefer the SPIN row. When no
    // preferred row has the code, or the segment gives no known discipline, the first row with the
    // code is taken. Kinds also prefer their own groups: PLIFT finds 3Tw3 under TWIST, and SEQN in
    // a dance segment takes DSTEP.
    const Case cases[] = {
        {"SPIN", "PSP", "CCoSp4", "SBSSPIN"},
        {"SPIN", "pfs", "ccosp4", "SBSSPIN"},
        {"SPIN", "LSP", "CCoSp4", "SPIN"},   // the SBSSPIN row comes first in the table
        {"SPIN", "MFS", "CCOSP4", "SPIN"},
        {"SPIN", "DFD", "CCoSp4", "SBSSPIN"},  // no dance spin row with the code: first row
        {"SPIN", "", "CCoSp4", "SBSSPIN"},     // no discipline: first row
        {"SPIN", "XSP", "CCoSp4", "SBSSPIN"},
        {"SPIN", "PSP", "FCSp3", "SPIN"},      // no SBSSPIN row with the code: first row
        {"PSPIN", "PSP", "CCoSp4", "PSPIN"},
        {"DSPIN", "DOD", "CoSp", "DSPIN"},
        {"SEQN", "LFS", "SlSt3", "SEQN"},
        {"SEQN", "PSP", "SlSt3", "PSEQN"},
        {"SEQN", "DFD", "SlSt3", "DSTEP"},
        {"DSEQN", "DOD", "SlSt3", "DSTEP"},
        {"PLIFT", "PFS", "3Tw3", "TWIST"},
        {"PLIFT", "PFS", "RoLi4", "PLIFT"},
        {"MITF", "MSP", "MI1", "MITF"},
        {"THROW", "PSP", "3TTh", "THROW"},
        {"DEATHSP", "PFS", "BoDs4", "DEATHSP"},
        {"TWIZZLE", "DFD", "STw4", "TWIZZLE"},
        {"CDSEQ", "DCD", "1Sq", "Blues"},      // the dance, not the first row with the code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.segment + " " + c.code);
        Mark(9.5f, MarkRow, FlagSet);
        const int row = RowOf(c.group, c.code);
        EXPECT_FLOAT_EQ(StationElementPoints(*s, c.kind, c.code, -3, c.segment), Model[row].base);
        EXPECT_EQ(s->LastModelRow, row);
        // Grade -3 selects the minus-three column: -3 × the step of the chosen row.
        EXPECT_FLOAT_EQ(s->ElementGoeValue, -3 * Model[row].step);
    }
}

TEST_F(ElementValues, StationLookupsNeverCarryThePreviousElementsMarks) {
    // The plain spin lookup passes on the marks of the lookup before it; a
    // station storing a spin after a jump combination must not.
    for (const char* kind : {"SPIN", "PSPIN", "CM", "MITF", "SEQN"}) {
        Mark();
        // Each of these clears both flags even though they were marked set, unlike the plain spin
        // and sequence lookups.
        StationElementPoints(*s, kind, "CCoSp4", 0, "PSP");
        EXPECT_EQ(s->CombinationFlag, FlagClear) << kind;
        EXPECT_EQ(s->SequenceFlag, FlagClear) << kind;
    }
    StationElementPoints(*s, "JUMP", "3T+2T+comb", 0, "LSP");
    EXPECT_EQ(s->CombinationFlag, FlagSet);
    // A jump sequence after a combination clears the combination flag.
    StationElementPoints(*s, "JUMP", "3T+seq", 0, "LSP");
    EXPECT_EQ(s->SequenceFlag, FlagSet);
    EXPECT_EQ(s->CombinationFlag, FlagClear);
}

TEST_F(ElementValues, StationJumpsAndDanceLiftsPreferGroupsPartByPart) {
    // Pairs: 3T from SBSJUMP (4.4), 2T has no SBSJUMP row and falls back to JUMP.
    EXPECT_FLOAT_EQ(StationElementPoints(*s, "JUMP", "3T+2T+comb", 2, "PFS"), 5.7f);
    EXPECT_EQ(s->LastModelRow, RowOf("SBSJUMP", "3T"));
    EXPECT_FLOAT_EQ(s->ElementGoeValue, GoeOf("SBSJUMP", "3T", 2));
    EXPECT_EQ(s->CombinationFlag, FlagSet);
    EXPECT_FLOAT_EQ(StationElementPoints(*s, "JUMP", "3T+2T+comb", 2, "LSP"), 5.3f);
    EXPECT_EQ(s->LastModelRow, RowOf("JUMP", "3T"));
    // 0.8 × 4.4 = 3.52 rounds to 3.5 at SENIOR.
    EXPECT_FLOAT_EQ(StationElementPoints(*s, "JUMP", "3T+seq", 2, "PSP"), 3.5f);  // 0.8 x 4.4 = 3.52
    EXPECT_EQ(s->SequenceFlag, FlagSet);

    // RoLi4 stands under PLIFT (5.0) before DLIFT (1.0).
    EXPECT_FLOAT_EQ(DanceLiftPoints(*s, "SlLi4+RoLi4", 1), 4.9f);
    EXPECT_EQ(s->LastModelRow, RowOf("PLIFT", "RoLi4"));
    // In a dance segment the DLIFT row wins: 0.7 × (2.0 + 1.0) = 2.1, and SlLi4 now has the higher
    // base.
    EXPECT_FLOAT_EQ(StationElementPoints(*s, "DLIFT", "SlLi4+RoLi4", 1, "DFD"), 2.1f);
    EXPECT_EQ(s->LastModelRow, RowOf("DLIFT", "SlLi4"));
    EXPECT_FLOAT_EQ(s->ElementGoeValue, GoeOf("DLIFT", "SlLi4", 1));
    EXPECT_EQ(s->CombinationFlag, FlagSet);
}

TEST_F(ElementValues, AStationLookupStartsFromNoGoeAndNoRow) {
    struct Case {
        const char* kind;
        const char* code;
        Single grade;
        Single value;
        bool matched;
    };
    const Case cases[] = {
        {"SPIN", "XYZ", 2, 0.0f, false},
        {"JUMP", "XX+YY", 2, 0.0f, false},
        {"JUMP", "comb", 2, 0.0f, false},
        {"DLIFT", "XX", 2, 0.0f, false},
        {"CDSEQ", "1SQ", 2, 0.0f, false},
        {"NOKIND", "3T", 2, 0.0f, false},
        {"SPIN", "", 2, 0.0f, false},
        {"SPIN", "FCSp3", -100, 2.3f, true},  // found, but "failed" selects no GoE column
        {"JUMP", "3T", -100, 4.4f, true},  // SBSJUMP in pairs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.code);
        Mark(9.5f, MarkRow, FlagSet);
        EXPECT_FLOAT_EQ(StationElementPoints(*s, c.kind, c.code, c.grade, "PSP"), c.value);
        // The GoE is zeroed before the search, so even a found element with grade -100 ends at 0,
        // not at the marked 9.5.
        EXPECT_EQ(s->ElementGoeValue, 0.0f);
        if (c.matched) {
            EXPECT_GE(s->LastModelRow, 0);
        } else {
            // On a miss the row becomes NoModelRow, for which GoeValue gives 0 at any grade.
            EXPECT_EQ(s->LastModelRow, NoModelRow);
            EXPECT_EQ(GoeValue(*s, s->LastModelRow, 3), 0.0f);
            EXPECT_EQ(GoeValue(*s, s->LastModelRow, -3), 0.0f);
        }
    }
}

}  // namespace

}  // namespace duv
