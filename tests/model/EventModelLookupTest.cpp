// Finding the event model of a level and segment and copying it into the
// values in force.

#include <gtest/gtest.h>

#include <memory>

#include "model/EventModelLookup.h"
#include "model/SharedState.h"

namespace duv {

namespace {

// Builds a model row whose times follow its element count: MaxTime is 20 and HalfTime is 10 per
// element, so 12 elements give 240 and 120. The fifth weight is half the others.
EventModel Row(const char* level, const char* segment, Integer elements, Single weight, Single fall) {
    EventModel m;
    m.Level = QLatin1String(level);
    m.Segment = QLatin1String(segment);
    m.MaxTime = static_cast<Integer>(elements * 20);
    m.HalfTime = static_cast<Integer>(elements * 10);
    m.MaxElements = elements;
    m.Weight = {weight, weight, weight, weight, weight / 2};
    m.FallDeduction = fall;
    m.MusicDeduction = 0.5f;
    m.CostumeDeduction = 0.25f;
    m.IllegalElementDeduction = 3.0f;
    m.ExtraElementDeduction = 4.0f;
    return m;
}

class EventModelLookupTest : public ::testing::Test {
protected:
    // Rows 1 and 2 differ only in case, so case-insensitive and exact searches find different
    // rows; row 3 lies past EventModelCount and must stay unseen.
    EventModelLookupTest() {
        s.EventModels[0] = Row("SENIOR", "LSP", 8, 0.8f, 1.0f);
        s.EventModels[1] = Row("Junior", "lfs", 12, 1.6f, 0.5f);
        s.EventModels[2] = Row("JUNIOR", "LFS", 11, 2.0f, 2.0f);  // found exactly only
        s.EventModels[3] = Row("NOVICE", "DCD", 5, 0.5f, 1.0f);   // beyond the count
        s.EventModelCount = 3;
    }
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    SharedState& s = *state;
};

TEST_F(EventModelLookupTest, FindsTheFirstRowOfTheLevelAndSegment) {
    struct Case {
        const char* level;
        const char* segment;
        Qt::CaseSensitivity cs;
        int row;
    };
    // -1 means no row was found; a search that ignores case takes row 1 before row 2.
    const Case cases[] = {
        {"SENIOR", "LSP", Qt::CaseInsensitive, 0},
        {"senior", "lsp", Qt::CaseInsensitive, 0},
        {"senior", "lsp", Qt::CaseSensitive, -1},
        {"JUNIOR", "LFS", Qt::CaseInsensitive, 1},  // the first row ignoring case
        {"JUNIOR", "LFS", Qt::CaseSensitive, 2},
        {"NOVICE", "DCD", Qt::CaseInsensitive, -1},  // rows past the count are not read
        {"SENIOR", "LFS", Qt::CaseInsensitive, -1},
        {"", "", Qt::CaseInsensitive, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindEventModel(s, c.level, c.segment, c.cs), c.row)
            << c.level << " " << c.segment << (c.cs == Qt::CaseSensitive ? " exact" : "");
    }
}

TEST_F(EventModelLookupTest, ACountOutsideTheTableReadsOnlyTheTable) {
    // A count above the table is limited to EventModelRows, so the last row is still searched; a
    // negative count searches nothing.
    s.EventModels[EventModelRows - 1] = Row("LAST", "ROW", 3, 1.0f, 1.0f);
    s.EventModelCount = 32000;
    EXPECT_EQ(FindEventModel(s, "LAST", "ROW"), EventModelRows - 1);
    s.EventModelCount = -5;
    EXPECT_EQ(FindEventModel(s, "SENIOR", "LSP"), -1);
}

TEST_F(EventModelLookupTest, LookUpCopiesTheWholeRowIntoTheValuesInForce) {
    // junior/LFS, ignoring case, finds row 1: 12 elements, times 240 and 120, and Weight5 = 1.6 /
    // 2 = 0.8.
    s.SelectedLevel = "junior";
    s.CurrentSegmentCode = "LFS";
    ASSERT_TRUE(LookUpEventModel(s));
    EXPECT_EQ(s.SegmentMaxElements, 12);
    EXPECT_EQ(s.SegmentMaxTime, 240.0f);
    EXPECT_EQ(s.SegmentHalfTime, 120.0f);
    EXPECT_EQ(s.Weight1, 1.6f);
    EXPECT_EQ(s.Weight4, 1.6f);
    EXPECT_EQ(s.Weight5, 0.8f);
    EXPECT_EQ(s.FallDeduction, 0.5f);
    EXPECT_EQ(s.MusicDeduction, 0.5f);
    EXPECT_EQ(s.CostumeDeduction, 0.25f);
    EXPECT_EQ(s.IllegalElementDeduction, 3.0f);
    EXPECT_EQ(s.ExtraElementDeduction, 4.0f);
}

TEST_F(EventModelLookupTest, AMissingModelCopiesNothing) {
    s.SelectedLevel = "SENIOR";
    s.CurrentSegmentCode = "LSP";
    ASSERT_TRUE(LookUpEventModel(s));
    s.CurrentSegmentCode = "PFS";
    // A failed lookup returns false and leaves the values of the previous successful one.
    EXPECT_FALSE(LookUpEventModel(s));
    EXPECT_EQ(s.SegmentMaxElements, 8);
    EXPECT_EQ(s.Weight1, 0.8f);
    EXPECT_EQ(s.SegmentMaxTime, 160.0f);
}

TEST_F(EventModelLookupTest, TimesOnlyLeaveElementsAndWeights) {
    CopyEventModel(s, s.EventModels[0]);
    // Row 2's times and deduction amounts (from 11 elements: 220 and 110, and a fall deduction of
    // 2.0) replace row 0's, while row 0's 8 elements and 0.8 weights stay.
    CopyEventModelTimes(s, s.EventModels[2]);
    EXPECT_EQ(s.SegmentMaxElements, 8);
    EXPECT_EQ(s.Weight1, 0.8f);
    EXPECT_EQ(s.SegmentMaxTime, 220.0f);
    EXPECT_EQ(s.SegmentHalfTime, 110.0f);
    EXPECT_EQ(s.FallDeduction, 2.0f);
}

TEST_F(EventModelLookupTest, TheSetupsEventTakesItsOwnWeightsAndTheModelsTimes) {
    CopyEventModel(s, s.EventModels[0]);
    EventSetupRecord& setup = s.EventSetup;
    setup.EventLevel = "junior";
    setup.EventSegment = "LFS";
    setup.MaxElements = 9;
    setup.ComponentWeight = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f};
    // The level, segment, element count and weights come from the setup itself.
    ASSERT_TRUE(TakeOverSetupEvent(s));
    EXPECT_EQ(s.SelectedLevel, "junior");
    EXPECT_EQ(s.SelectedSegment, "LFS");
    EXPECT_EQ(s.CurrentSegmentCode, "LFS");
    EXPECT_EQ(s.SegmentMaxElements, 9);
    EXPECT_EQ(s.Weight1, 1.0f);
    EXPECT_EQ(s.Weight2, 1.1f);
    EXPECT_EQ(s.Weight3, 1.2f);
    EXPECT_EQ(s.Weight4, 1.3f);
    EXPECT_EQ(s.Weight5, 1.4f);
    // Times and amounts of the first row ignoring case, not the exact one.
    EXPECT_EQ(s.SegmentMaxTime, 240.0f);
    EXPECT_EQ(s.FallDeduction, 0.5f);

    // Without a model the event is still taken; times and amounts stay.
    setup.EventSegment = "PFS";
    setup.ComponentWeight = {2.0f, 2.0f, 2.0f, 2.0f, 2.5f};
    // false here only reports the missing model; the names and weights are still taken over.
    EXPECT_FALSE(TakeOverSetupEvent(s));
    EXPECT_EQ(s.CurrentSegmentCode, "PFS");
    EXPECT_EQ(s.Weight5, 2.5f);
    EXPECT_EQ(s.SegmentMaxTime, 240.0f);
    EXPECT_EQ(s.FallDeduction, 0.5f);
}

}  // namespace

}  // namespace duv
