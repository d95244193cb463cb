/*
 * Tests how judges' and a caller's content files are merged into the segment record held in
 * SharedState. Each test builds content with the fixture helpers, writes it to a temporary file
 * and merges it. FirstJudgeFromFile replaces the segment with the first judge's event.
 * AddJudgeFromFile and AddJudgeContent fill the next judge column. AddCallerFromFile overlays
 * event names, skaters, deductions and element flags onto what the judges gave. The tests pin the
 * order these calls need: a caller merged before any judge changes nothing, a failed load leaves
 * the segment as it was, and judges beyond MaxJudges are refused with a message.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/Numbers.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

// Fixture with a temporary directory for content files and a new SharedState for each test.
class SegmentMergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Starts each test from empty content, so no test sees content left by another.
        ClearContent(*s);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // A judge's file of the event: skater 3 has elements in slots 0, 1, 3, 4.
    void writeJudge(const QString& name, Single gradeBase, std::array<Single, 5> marks, Single weight) {
        // Clears first so that each written file holds only this judge's event, not what an
        // earlier writeJudge call left behind.
        ClearContent(*s);
        SetEvent(*s, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna A", "C1"}, {"Bea B", "C2"}, {"Cleo C", "C3"}, {"Dora D", "C4"}});
        // Slot 2 stays empty so the merge has to pack the elements. Each slot's values come from
        // its number: slot 3 gets base 7.0, grade gradeBase + 0.75 and GOE points 0.3.
        for (int slot : {0, 1, 3, 4})
            SetElement(*s, 3, slot, {"3T", 4.0f + static_cast<Single>(slot), gradeBase + static_cast<Single>(slot) / 4, 0.1f * static_cast<Single>(slot)});
        SetComponents(*s, 3, marks, {weight, weight, weight, weight, weight});
        WriteContentFile(*s, path(name));
    }

    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

// ClearSegment empties names, counts and per-element data but keeps the date, level and dance.
// Element groups reset to "0", judge places reset to -1, and element 2's source slots reset to 2.
TEST_F(SegmentMergeTest, ClearSegmentEmptiesEntriesAndKeepsDateLevelAndDance) {
    SegmentRecordType& seg = s->SegmentRecord;
    seg.Competition = "Old";
    seg.CompetitionDate = 38412.5;
    seg.EventLevel = "JUNIOR";
    seg.DanceName = "blues";
    seg.NumJudges = 3;
    seg.NumSkaters = 2;
    seg.Skaters[40].Elements[15].Invalid = FlagSet;
    seg.Skaters[1].Elements[2].Group = "JUMP";
    seg.Skaters[1].Components[4].Mark[13] = 7;
    seg.Skaters[0].JudgePlace[5] = 3;
    s->ElementSourceSlot[1][2][4] = 9;
    ClearSegment(*s);
    EXPECT_EQ(seg.Competition, "");
    EXPECT_EQ(seg.NumJudges, 0);
    EXPECT_EQ(seg.NumSkaters, 0);
    EXPECT_EQ(seg.CompetitionDate, 38412.5);
    EXPECT_EQ(seg.EventLevel, "JUNIOR");
    EXPECT_EQ(seg.DanceName, "blues");
    for (const SkaterRecord& sk : seg.Skaters) {
        for (const ElementRecord& e : sk.Elements) {
            EXPECT_EQ(e.Group, "0");
            EXPECT_EQ(e.Invalid, FlagClear);
        }
        for (Integer place : sk.JudgePlace) EXPECT_EQ(place, -1);
        EXPECT_EQ(sk.Components[4].Mark[13], 0);
    }
    EXPECT_EQ(s->ElementSourceSlot[1][2][0], 2);
    EXPECT_EQ(s->ElementSourceSlot[1][2][4], 2);
}

// The stale competition name must be replaced by the file's name. The four filled slots 0, 1, 3
// and 4 are packed into elements 0 to 3, and ElementSourceSlot remembers each element's original
// slot. In the segment the group is empty and GOE points are 0, while the marks table keeps the
// file's values.
TEST_F(SegmentMergeTest, FirstJudgeSkipsEmptySlotsAndRemembersTheirSource) {
    writeJudge("j1.duv", 1, {5, 5.25f, 5.5f, 5.75f, 6}, 0.8f);
    s->SegmentRecord.Competition = "stale";
    const MergeResult r = FirstJudgeFromFile(*s, path("j1.duv"));
    EXPECT_TRUE(r.merged);
    EXPECT_TRUE(r.messages.isEmpty());
    const SegmentRecordType& seg = s->SegmentRecord;
    EXPECT_EQ(seg.Competition, "Spring Cup");
    EXPECT_EQ(seg.EventLevel, "SENIOR");
    EXPECT_EQ(seg.EventSegment, "LSP");
    EXPECT_EQ(seg.NumJudges, 1);
    EXPECT_EQ(seg.NumSkaters, 4);
    EXPECT_EQ(seg.MaxElements, 7);
    EXPECT_EQ(seg.NumComponents, 5);
    EXPECT_EQ(seg.Skaters[2].Name, "Cleo C");
    EXPECT_EQ(seg.Skaters[2].Club, "C3");
    const SkaterRecord& sk = seg.Skaters[3];
    ASSERT_EQ(sk.NumElements, 4);
    const int sourceSlots[] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        const ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
        EXPECT_EQ(e.Code, "3T");
        EXPECT_EQ(e.Base, 4.0f + static_cast<Single>(sourceSlots[k]));
        EXPECT_EQ(e.Group, "");
        EXPECT_EQ(e.GoePoints, 0);
        EXPECT_EQ(s->ElementSourceSlot[3][static_cast<std::size_t>(k)][0], sourceSlots[k]);
    }
    // Grades 1, 1.25, 1.75, 2 round to the nearest integer (half to even).
    EXPECT_EQ(sk.Elements[0].Grade[0], 1);
    // With gradeBase 1, slot 1 gives 1.25 and rounds down to 1, and slot 3 gives 1.75 and rounds
    // up to 2.
    EXPECT_EQ(sk.Elements[1].Grade[0], 1);
    EXPECT_EQ(sk.Elements[2].Grade[0], 2);
    EXPECT_EQ(sk.Elements[3].Grade[0], 2);
    // Component 2 of the file's marks is 5.5, and the weight 0.8 becomes the component's factor.
    EXPECT_EQ(sk.Components[2].Mark[0], 5.5f);
    EXPECT_EQ(sk.Components[2].Factor, 0.8f);
    // The judge's content is the judge's block of the marks table.
    EXPECT_EQ(s->JudgeMarksTable(3, 4, 0).GoePoints, 0.4f);
    // Component marks sit in slots from 20 on, so component 2's mark of 5.5 appears as the base of
    // slot 22.
    EXPECT_EQ(s->JudgeMarksTable(3, 22, 0).Base, 5.5f);
    // Names for the content listing.
    EXPECT_EQ(s->SkaterNameCount, 4);
    EXPECT_EQ(s->SkaterNames[0], FixedText32("Anna A"));
    // Club names are fixed 32-character texts, whatever the length of the club.
    EXPECT_EQ(s->SkaterClubs[3].size(), 32);
}

// Judges take columns 0, 1 and 2 in the order they are merged. A grade of -100 is stored as given.
TEST_F(SegmentMergeTest, JudgesFillTheirOwnColumnsInMergeOrder) {
    writeJudge("j1.duv", 1, {5, 5, 5, 5, 5}, 1.0f);
    writeJudge("j2.duv", -2, {6, 6, 6, 6, 6}, 0.5f);
    writeJudge("j3.duv", -100, {7, 7, 7, 7, 7}, 0.8f);
    EXPECT_TRUE(FirstJudgeFromFile(*s, path("j1.duv")).merged);
    EXPECT_TRUE(AddJudgeFromFile(*s, path("j2.duv")).merged);
    EXPECT_TRUE(AddJudgeFromFile(*s, path("j3.duv")).merged);
    const SkaterRecord& sk = s->SegmentRecord.Skaters[3];
    EXPECT_EQ(s->SegmentRecord.NumJudges, 3);
    EXPECT_EQ(sk.Elements[0].Grade[0], 1);
    EXPECT_EQ(sk.Elements[0].Grade[1], -2);
    EXPECT_EQ(sk.Elements[0].Grade[2], -100);
    EXPECT_EQ(sk.Components[0].Mark[0], 5);
    EXPECT_EQ(sk.Components[0].Mark[1], 6);
    EXPECT_EQ(sk.Components[0].Mark[2], 7);
    // All three judges set a factor, and the last merged judge's weight of 0.8 is the one kept.
    EXPECT_EQ(sk.Components[4].Factor, 0.8f);
    // Judge column 1 holds the second judge's component 0 mark of 6 in slot 20.
    EXPECT_EQ(s->JudgeMarksTable(3, 20, 1).Base, 6);
}

// Fourteen merges of the same file fill every column. The fifteenth is refused both from a file
// and directly from the current content.
TEST_F(SegmentMergeTest, AFifteenthJudgeIsRefused) {
    writeJudge("j.duv", 1, {5, 5, 5, 5, 5}, 1.0f);
    ASSERT_TRUE(FirstJudgeFromFile(*s, path("j.duv")).merged);
    for (int j = 1; j < MaxJudges; ++j) ASSERT_TRUE(AddJudgeFromFile(*s, path("j.duv")).merged);
    EXPECT_EQ(s->SegmentRecord.NumJudges, 14);

    writeJudge("late.duv", 3, {9, 9, 9, 9, 9}, 1.0f);
    const MergeResult fromFile = AddJudgeFromFile(*s, path("late.duv"));
    EXPECT_FALSE(fromFile.merged);
    EXPECT_EQ(fromFile.messages, QStringList{"TOO MANY JUDGES!"});
    const MergeResult direct = AddJudgeContent(*s);
    EXPECT_FALSE(direct.merged);
    EXPECT_EQ(direct.messages, QStringList{"TOO MANY JUDGES!"});
    EXPECT_EQ(s->SegmentRecord.NumJudges, 14);
    // Column 13 keeps the fourteenth judge's mark of 5, so the refused judge's marks of 9 were not
    // written anywhere.
    EXPECT_EQ(s->SegmentRecord.Skaters[3].Components[0].Mark[13], 5);
}

// A missing file and a file of 100 zero bytes fail to load, with different message numbers. After
// each failure the single merged judge, the event name and the element count must be unchanged.
TEST_F(SegmentMergeTest, OnlyASuccessfulLoadIsMerged) {
    writeJudge("j1.duv", 1, {5, 5, 5, 5, 5}, 1.0f);
    ASSERT_TRUE(FirstJudgeFromFile(*s, path("j1.duv")).merged);
    ASSERT_TRUE(WriteBytes(path("short.duv"), QByteArray(100, '\0')));
    struct Case {
        const char* name;
        // Every merge entry point shares this signature, so one table can drive all of them.
        MergeResult (*merge)(SharedState&, const QString&);
        const char* message;
    } cases[] = {
        {"missing.duv", FirstJudgeFromFile, "Content not loaded 53"},
        {"short.duv", FirstJudgeFromFile, "Content not loaded 62"},
        {"missing.duv", AddJudgeFromFile, "Content not loaded 53"},
        {"short.duv", AddCallerFromFile, "Content not loaded 62"},
    };
    for (const Case& c : cases) {
        const MergeResult r = c.merge(*s, path(c.name));
        EXPECT_FALSE(r.merged) << c.name;
        EXPECT_EQ(r.messages, QStringList{c.message}) << c.name;
        EXPECT_EQ(s->SegmentRecord.NumJudges, 1) << c.name;
        EXPECT_EQ(s->SegmentRecord.Competition, "Spring Cup") << c.name;
        EXPECT_EQ(s->SegmentRecord.Skaters[3].NumElements, 4) << c.name;
    }
}

TEST_F(SegmentMergeTest, CallerGivesEventNamesDeductionsAndFlags) {
    // The judge's file carries the station test event.
    ClearContent(*s);
    // The judge's file holds the 12-skater test event. Elements go in slots 0, 2 and 4, and slot 2
    // sets its first flag.
    SetTestEvent(*s);
    SetElement(*s, 0, 0, {"3T", 4.0f, 1, 0.5f});
    SetElement(*s, 0, 2, {"2A", 3.3f, 0, 0, true});
    SetElement(*s, 0, 4, {"3S+2T+seq", 5.0f, 0, 0});
    WriteContentFile(*s, path("judge.duv"));
    ClearContent(*s);
    // The caller's file has a different event, 2 skaters with partners and a dance, flags in slots
    // 1, 2 and 3, and deductions.
    SetEvent(*s, "Spring Cup", "JUNIOR", "DCD", 5, {{"Ann", "Club A", "Ben"}, {"Cat", "Club C", "Dan"}}, "Blues");
    SetElement(*s, 0, 1, {"3T", 0, 0, 0, true, false, false});
    SetElement(*s, 0, 2, {"2A", 0, 0, 0, false, true, false});
    SetElement(*s, 0, 3, {"3S+2T+seq", 0, 0, 0, false, false, true});
    // The header slot's deduction becomes the skater's total deduction and also Deductions[0].
    s->ProgramContent(0, SkaterHeaderSlot).Deduction = 2.0f;
    s->MiscDeductions(0, 1) = 1.0f;
    s->MiscDeductions(0, 5) = 1.0f;
    s->MiscDeductions(0, 8) = 4.0f;
    WriteContentFile(*s, path("caller.duv"));

    // Before any judge: nothing merged.
    ClearSegment(*s);
    EXPECT_FALSE(AddCallerFromFile(*s, path("caller.duv")).merged);
    EXPECT_EQ(s->SegmentRecord.NumSkaters, 0);
    EXPECT_EQ(s->SegmentRecord.Competition, "");

    ASSERT_TRUE(FirstJudgeFromFile(*s, path("judge.duv")).merged);
    EXPECT_EQ(s->SegmentRecord.NumSkaters, 12);
    EXPECT_EQ(s->SegmentRecord.Skaters[0].Name, "Skater 01");
    // The caller replaces the 12 judge skaters with its own 2 and sets 4 components for DCD. The
    // judge count stays 1.
    ASSERT_TRUE(AddCallerFromFile(*s, path("caller.duv")).merged);
    const SegmentRecordType& seg = s->SegmentRecord;
    EXPECT_EQ(seg.Competition, "Spring Cup");
    EXPECT_EQ(seg.EventLevel, "JUNIOR");
    EXPECT_EQ(seg.EventSegment, "DCD");
    EXPECT_EQ(seg.DanceName, "Blues");
    EXPECT_EQ(seg.NumComponents, 4);
    EXPECT_EQ(seg.NumSkaters, 2);
    EXPECT_EQ(seg.NumJudges, 1);
    EXPECT_EQ(seg.Skaters[1].Name, "Cat");
    EXPECT_EQ(seg.Skaters[1].Partner, "Dan");
    EXPECT_EQ(seg.Skaters[1].Club, "Club C");
    const SkaterRecord& sk = seg.Skaters[0];
    EXPECT_EQ(sk.Deduction, 2.0f);
    EXPECT_EQ(sk.Deductions[0], 2.0f);
    EXPECT_EQ(sk.Deductions[1], 1.0f);
    EXPECT_EQ(sk.Deductions[5], 1.0f);
    for (int d : {2, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(sk.Deductions[static_cast<std::size_t>(d)], 0) << d;
    // Codes and bases stay the judge's; the flags are the caller's, by position.
    ASSERT_EQ(sk.NumElements, 3);
    EXPECT_EQ(sk.Elements[1].Code, "2A");
    EXPECT_EQ(sk.Elements[1].Base, 3.3f);
    // The caller's filled slots 1, 2 and 3 pair with the judge's packed elements 0, 1 and 2. The
    // flag the judge set on slot 2 is replaced, so element 1 has SecondHalf clear.
    EXPECT_EQ(sk.Elements[0].SecondHalf, FlagSet);
    EXPECT_EQ(sk.Elements[1].SecondHalf, FlagClear);
    EXPECT_EQ(sk.Elements[1].Invalid, FlagSet);
    EXPECT_EQ(sk.Elements[2].Sequence, FlagSet);
    EXPECT_EQ(s->SkaterNameCount, 2);
}

// Only the exact upper-case segment "DCD" gives 4 components. Lower-case "dcd" falls back to 5,
// like "LSP". The dance name is taken in every case.
TEST_F(SegmentMergeTest, CompulsoryDanceJudgeSetsFourComponentsAndTheDance) {
    struct Case {
        const char* segment;
        Integer components;
    } cases[] = {{"DCD", 4}, {"LSP", 5}, {"dcd", 5}};
    for (const Case& c : cases) {
        ClearContent(*s);
        SetEvent(*s, "Cup", "NOVICE", c.segment, 5, {{"Ann", "A", "Ben"}}, "Blues");
        ClearSegment(*s);
        ASSERT_TRUE(AddJudgeContent(*s).merged);
        EXPECT_EQ(s->SegmentRecord.NumComponents, c.components) << c.segment;
        EXPECT_EQ(s->SegmentRecord.DanceName, "Blues") << c.segment;
    }
}

// Twenty filled slots still give 16 elements, taken in slot order, so element 15 comes from slot
// 15 with base 15.
TEST_F(SegmentMergeTest, SeventeenFilledSlotsMergeTheFirstSixteen) {
    SetEvent(*s, "Cup", "SENIOR", "LFS", 13, {{"Ann", "A"}});
    for (int slot = 0; slot < 20; ++slot)
        SetElement(*s, 0, slot, {"1T", static_cast<Single>(slot), 0, 0});
    ClearSegment(*s);
    ASSERT_TRUE(AddJudgeContent(*s).merged);
    const SkaterRecord& sk = s->SegmentRecord.Skaters[0];
    EXPECT_EQ(sk.NumElements, 16);
    EXPECT_EQ(sk.Elements[15].Base, 15);
    EXPECT_EQ(s->ElementSourceSlot[0][15][0], 15);
}

}  // namespace

}  // namespace duv
