/*
 * Tests the scoring of a segment held in one SharedState: the panel GoE as the mean of the judges'
 * values, the second-half bonus by event level, invalid elements, weighted component scores,
 * totals less deductions, places with ties, and the merge of judge blocks into the segment record.
 * Each test fills the content table or JudgeMarksTable and runs AverageGoeValues, ComputeProtocol,
 * PlaceSkaters or BuildSegmentFromJudgeMarks. It then compares the stored numbers as formatted
 * text. The fixture clears content and segment before every test and sets the level to SENIOR,
 * since the bonus depends on the level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProtocolFixtures.h"
#include "model/Clock.h"
#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/ProtocolCompute.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

class ProtocolComputeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearContent(*s);
        ClearSegment(*s);
        s->EventSetup.EventLevel = "SENIOR";
    }
    // A record of one skater with one element per entry of goe (judge j's GoE
    // values in JudgeMarksTable at the element's own slot k).
    SkaterRecord& oneSkater(int judges) {
        SegmentRecordType& seg = s->SegmentRecord;
        seg.NumSkaters = 1;
        seg.NumJudges = static_cast<Integer>(judges);
        return seg.Skaters[0];
    }
    // Values are given in judge order, so the first value goes to judge 0 at that skater's slot.
    void setJudgeGoe(int skater, int slot, std::initializer_list<Single> values) {
        int j = 0;
        for (Single v : values) s->JudgeMarksTable(skater, slot, j++).GoePoints = v;
    }

    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    // A fixed clock lets the competition date written by ComputeProtocol be compared with
    // clock.now().
    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2))};
};

TEST_F(ProtocolComputeTest, PanelGoeIsTheMeanOfTheJudgesValues) {
    struct Case {
        std::vector<Single> goe;
        const char* mean;
    } cases[] = {{{1.0f, 0.5f, 0.0f}, "0.5"}, {{2.0f, -1.0f}, "0.5"}, {{0.5f, 0.5f, 0.0f}, "0.3333333"}};
    for (const Case& c : cases) {
        SkaterRecord& sk = oneSkater(static_cast<int>(c.goe.size()));
        sk.NumElements = 1;
        for (std::size_t j = 0; j < c.goe.size(); ++j) s->JudgeMarksTable(0, 0, static_cast<int>(j)).GoePoints = c.goe[j];
        AverageGoeValues(*s);
        EXPECT_EQ(FormatGeneral(sk.Elements[0].GoePoints), c.mean);
    }
}

TEST_F(ProtocolComputeTest, SecondHalfBonusRoundsAtFullRuleLevelsAndRepeats) {
    struct Case {
        const char* level;
        Single base;
        const char* bonusBase;
        const char* points;
    } cases[] = {
        {"SENIOR", 3.0f, "3.3", "3.8"},
        {"JUNIOR", 2.5f, "2.8", "3.3"},
        {"NOVICE", 6.0f, "6.6", "7.1"},
        {"ADULT", 2.5f, "2.75", "3.25"},
    };
    for (const Case& c : cases) {
        s->EventSetup.EventLevel = c.level;
        SkaterRecord& sk = oneSkater(1);
        sk.NumElements = 1;
        sk.Elements[0].Base = c.base;
        sk.Elements[0].SecondHalf = FlagSet;
        setJudgeGoe(0, 0, {0.5f});
        // Running twice checks that the bonus is not applied again. Elements[0].Base stays
        // unbonused; only BaseTotal and Points carry it.
        for (int run = 0; run < 2; ++run) {
            ComputeProtocol(*s, clock);
            EXPECT_EQ(FormatGeneral(sk.BaseTotal), c.bonusBase) << c.level << run;
            EXPECT_EQ(FormatGeneral(sk.Elements[0].Points), c.points) << c.level << run;
            EXPECT_EQ(sk.Elements[0].Base, c.base) << c.level << run;
        }
    }
}

TEST_F(ProtocolComputeTest, InvalidElementCountsNothing) {
    SkaterRecord& sk = oneSkater(1);
    sk.NumElements = 2;
    sk.Elements[0].Base = 5.0f;
    sk.Elements[0].Invalid = FlagSet;
    sk.Elements[1].Base = 2.0f;
    setJudgeGoe(0, 0, {1.0f});
    setJudgeGoe(0, 1, {0.5f});
    // The invalid element loses its base and points but still gets its GoE mean. The totals come
    // from element 1 alone: base 2.00 plus GoE 0.50 gives 2.50.
    ComputeProtocol(*s, clock);
    EXPECT_EQ(sk.Elements[0].Base, 0);
    EXPECT_EQ(sk.Elements[0].Points, 0);
    EXPECT_EQ(sk.Elements[0].GoePoints, 1.0f);
    EXPECT_EQ(FormatFixed(sk.BaseTotal, 2), "2.00");
    EXPECT_EQ(FormatFixed(sk.ElementScore, 2), "2.50");
}

TEST_F(ProtocolComputeTest, ComponentScoreTotalAndDate) {
    struct Case {
        std::array<Single, 5> factors;
        std::array<Single, 5> marksJudge1;  // judge 2 gives 2 more
        Single elementBase;
        Single deduction;
        const char* componentScore;
        const char* total;
    } cases[] = {
        {{1, 1, 1, 1, 0}, {4, 5, 6, 7, 8}, 0, 0, "26", "26"},
        {{1, 1, 1, 1, 1}, {5, 5, 5, 5, 5}, 40, 2, "30", "68"},
        {{0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, {5.25f, 5.5f, 5, 5.75f, 6}, 10, 1, "26", "35"},
    };
    for (const Case& c : cases) {
        SkaterRecord& sk = oneSkater(2);
        for (std::size_t k = 0; k < 5; ++k) {
            sk.Components[k].Factor = c.factors[k];
            sk.Components[k].Mark[0] = c.marksJudge1[k];
            sk.Components[k].Mark[1] = c.marksJudge1[k] + 2;
        }
        sk.NumElements = 1;
        sk.Elements[0].Base = c.elementBase;
        sk.Deduction = c.deduction;
        ComputeProtocol(*s, clock);
        EXPECT_EQ(FormatGeneral(sk.ComponentScore), c.componentScore);
        EXPECT_EQ(FormatGeneral(sk.Total), c.total);
    }
    // The date is stored as an OA date and converts back to the clock's time.
    EXPECT_EQ(FromOaDate(s->SegmentRecord.CompetitionDate), clock.now());
}

TEST_F(ProtocolComputeTest, PlacesShareTiesAndFollowStartOrder) {
    struct Case {
        std::vector<Single> totals;
        std::vector<Integer> places;
        std::vector<int> order;
    } cases[] = {
        {{80.5f, 95.0f, 80.5f, 70.0f}, {2, 1, 2, 4}, {1, 0, 2, 3}},
        {{100, 90, 90, 80}, {1, 2, 2, 4}, {0, 1, 2, 3}},
        {{50, 50, 40}, {1, 1, 3}, {0, 1, 2}},
        {{-5, 0}, {2, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SegmentRecordType& seg = s->SegmentRecord;
        seg.NumSkaters = static_cast<Integer>(c.totals.size());
        for (std::size_t i = 0; i < c.totals.size(); ++i) seg.Skaters[i].Total = c.totals[i];
        PlaceSkaters(seg);
        for (std::size_t i = 0; i < c.totals.size(); ++i) EXPECT_EQ(seg.Skaters[i].Place, c.places[i]) << i;
        EXPECT_EQ(PlaceOrder(seg), c.order);
    }
}

// The judges' values are taken from each element's own content slot, also
// for the elements after an emptied row.
TEST_F(ProtocolComputeTest, GoeMeanReadsTheElementsOwnSlotAfterAGap) {
    SetEvent(*s, "Cup", "SENIOR", "LSP", 7, {{"Ann", "A"}});
    const Single goe[2][3] = {{1.0f, 0.0f, -1.0f}, {0.5f, 0.0f, -0.5f}};
    // Two judge passes; only the first clears the segment. Slot 1 stays empty, so three elements
    // are merged.
    for (int j = 0; j < 2; ++j) {
        ClearContent(*s);
        SetElement(*s, 0, 0, {"2A", 3.3f, 1, goe[j][0]});
        SetElement(*s, 0, 2, {"3T", 4.0f, 0, goe[j][1]});
        SetElement(*s, 0, 3, {"3Lz", 6.0f, -1, goe[j][2]});
        if (j == 0) ClearSegment(*s);
        ASSERT_TRUE(AddJudgeContent(*s).merged);
    }
    ComputeProtocol(*s, clock);
    const SkaterRecord& sk = s->SegmentRecord.Skaters[0];
    ASSERT_EQ(sk.NumElements, 3);
    // (1.0 + 0.5) / 2 = 0.75. For 3Lz, (−1 − 0.5) / 2 = −0.75 and 6.0 − 0.75 = 5.25.
    EXPECT_EQ(FormatGeneral(sk.Elements[0].GoePoints), "0.75");
    EXPECT_EQ(FormatGeneral(sk.Elements[1].GoePoints), "0");
    EXPECT_EQ(FormatGeneral(sk.Elements[2].GoePoints), "-0.75");
    EXPECT_EQ(FormatFixed(sk.Elements[2].Points, 2), "5.25");
}

TEST_F(ProtocolComputeTest, AccountingPrologueMergesEveryJudgeBlock) {
    SetEvent(*s, "Cup", "SENIOR", "LFS", 12, {{"Ann", "A"}, {"Bea", "B"}});
    s->EventSetup.NumJudges = 2;
    for (int j = 0; j < 2; ++j) {
        ClearContent(*s);
        // Only judge 0's block sets the second-half flag. Grades and GoE differ by judge: 1 and 2,
        // 0.5 and 1.0.
        SetElement(*s, 1, 0, {"3T", 4.0f, static_cast<Single>(j + 1), 0.5f * static_cast<Single>(j + 1), j == 0});
        SetComponents(*s, 1, {5, 5, 5, 5, static_cast<Single>(5 + j)});
        s->ProgramContent(1, SkaterHeaderSlot).Deduction = j == 0 ? 1.0f : 3.0f;
        // Each judge's block is copied whole into that judge's column of JudgeMarksTable, as
        // BuildSegmentFromJudgeMarks reads it.
        for (int slot = 0; slot < SlotsPerSkater; ++slot)
            for (int i = 0; i < MaxSkaters; ++i) s->JudgeMarksTable(i, slot, j) = s->ProgramContent(i, slot);
    }
    s->MiscDeductions.fill(0);
    s->MiscDeductions(1, 2) = 1.0f;
    BuildSegmentFromJudgeMarks(*s);
    ComputeProtocol(*s, clock);
    const SegmentRecordType& seg = s->SegmentRecord;
    EXPECT_EQ(seg.NumJudges, 2);
    EXPECT_EQ(seg.NumSkaters, 2);
    const SkaterRecord& sk = seg.Skaters[1];
    EXPECT_EQ(sk.Elements[0].Grade[0], 1);
    EXPECT_EQ(sk.Elements[0].Grade[1], 2);
    EXPECT_EQ(sk.Elements[0].SecondHalf, FlagSet);  // judge 0's block gives the flags
    // 4.0 × 1.1 = 4.4 and the GoE mean (0.5 + 1.0) / 2 = 0.75 gives 5.15. Component five averages
    // 5 and 6 to 5.50.
    EXPECT_EQ(FormatFixed(sk.Elements[0].Points, 2), "5.15");  // 4.4 + 0.75
    EXPECT_EQ(FormatFixed(sk.Components[4].PanelMark, 2), "5.50");
    // The deduction is judge 0's 1.0, not judge 1's 3.0. MiscDeductions(1, 2) lands in
    // Deductions[2].
    EXPECT_EQ(sk.Deduction, 1.0f);
    EXPECT_EQ(sk.Deductions[2], 1.0f);
    EXPECT_EQ(sk.Place, 1);
    EXPECT_EQ(s->ProgramContent(1, SkaterHeaderSlot).Deduction, 1.0f);

    // With no judges, the build leaves the segment without skaters.
    s->EventSetup.NumJudges = 0;
    BuildSegmentFromJudgeMarks(*s);
    EXPECT_EQ(s->SegmentRecord.NumSkaters, 0);
}

}  // namespace

}  // namespace duv
