// The event builder's rules without widgets: entries, rebuilds, the group
// rule, the checks of SAVE and of the list commands, the test event, the
// start-order sheet and the shuffle.

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include "eventsetup/EventSetupRules.h"
#include "model/Dates.h"

namespace duv {

namespace {

// Checks the event builder's rules as plain functions on EventSetupRecord and strings, without any
// widget. These cover warmup groups, segment kind, whether a record holds an event, and entry text
// and its parsing back into the arrays. They also cover comma and list-limit refusals, the
// judge-count combo index, the SAVE checks in their order, the save stamp, the test event, the
// start-order sheet and the shuffle. Most tests walk a table of cases and stream a label into each
// failure so the failing row can be told apart.
std::string S(const QString& s) { return s.toStdString(); }

// Singles put six skaters to a group and pairs four, with group = slot / size + 1 in integer
// division. Slot 39 gives 39/6+1 = 7 in singles and 39/4+1 = 10 in pairs.
TEST(GroupRule, SixToASinglesGroupFourToAPairsGroup) {
    struct Case {
        int slot;
        bool pairs;
        int group;
    };
    const Case cases[] = {{0, false, 1}, {5, false, 1}, {6, false, 2}, {12, false, 3},
                          {39, false, 7}, {0, true, 1},  {3, true, 1},  {4, true, 2},
                          {11, true, 3},  {39, true, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(GroupRule(c.slot, c.pairs), c.group) << c.slot << " pairs " << c.pairs;
    }
}

// Only the first character counts and its case is ignored; an empty segment, or one starting with
// a space, is singles.
TEST(IsPairsOrDance, FirstLetterPOrDInEitherCase) {
    const std::pair<const char*, bool> cases[] = {{"PSP", true}, {"pfs", true}, {"DCD", true},
                                                  {"dod", true}, {"LSP", false}, {"MFS", false},
                                                  {"", false},   {" PSP", false}};
    for (const auto& [segment, pairs] : cases) {
        EXPECT_EQ(IsPairsOrDance(QLatin1String(segment)), pairs) << segment;
    }
}

// The builder shows a held event: one with skaters, or a judge named (or a
// city given) in a slot below the number of judges; a count past the table
// reads no further than the table.
TEST(HoldsEvent, SkatersOrAJudgeWithinTheCount) {
    struct Case {
        const char* name;
        int skaters;
        int judges;
        int slot;  // where a judge is named, -1 for none
        bool cityOnly;
        bool holds;
    };
    // A count of 30000 is read only up to slot MaxJudges - 1, so a judge there still counts; a
    // negative count reads no slot at all.
    const Case cases[] = {
        {"empty record", 0, 0, -1, false, false},
        {"judges counted, none named", 0, 7, -1, false, false},
        {"skaters only", 2, 0, -1, false, true},
        {"judge in the first slot", 0, 3, 0, false, true},
        {"only a city in the last counted slot", 0, 3, 2, true, true},
        {"judge beyond the count", 0, 3, 3, false, false},
        {"count past the table, judge in its last slot", 0, 30000, MaxJudges - 1, false, true},
        {"negative count", 0, -5, 0, false, false},
    };
    for (const Case& c : cases) {
        EventSetupRecord r;
        r.NumSkaters = static_cast<Integer>(c.skaters);
        r.NumJudges = static_cast<Integer>(c.judges);
        if (c.slot >= 0) {
            const auto at = static_cast<std::size_t>(c.slot);
            (c.cityOnly ? r.JudgeCity : r.JudgeName)[at] = QStringLiteral("Oslo");
        }
        EXPECT_EQ(HoldsEvent(r), c.holds) << c.name;
    }
}

// Boxes are trimmed and joined with ", ", and singles drop the partner boxes. Pairs ADD joins the
// partner part with ", ", while INSERT or EDIT use ",". Empty boxes still leave their separators,
// as in "Ann, A, , ".
TEST(Entries, TrimmedPartsJoinedInTheFormOfTheCommand) {
    EXPECT_EQ(S(JudgeEntry("  Ann Lee ", " Oslo ")), "Ann Lee, Oslo");
    EXPECT_EQ(S(JudgeEntry("Ann", "")), "Ann, ");
    const SkaterBoxes boxes{" Ann ", " Club A ", " Bob ", " Club B "};
    EXPECT_EQ(S(SkaterEntry(boxes, false, EntryForm::Add)), "Ann, Club A");
    EXPECT_EQ(S(SkaterEntry(boxes, false, EntryForm::InsertOrEdit)), "Ann, Club A");
    EXPECT_EQ(S(SkaterEntry(boxes, true, EntryForm::Add)), "Ann, Club A, Bob, Club B");
    EXPECT_EQ(S(SkaterEntry(boxes, true, EntryForm::InsertOrEdit)), "Ann, Club A,Bob, Club B");
    EXPECT_EQ(S(SkaterEntry(SkaterBoxes{"Ann", "A", "", ""}, true, EntryForm::Add)), "Ann, A, , ");
}

// Each entry fills one slot in list order: the name before the first comma, the club from the rest
// even when it holds more commas, the group from the entry's number and StartOrder i + 1. Slots
// past the list are not written, and in singles neither are the partner fields.
TEST(RebuildSkaterArrays, SplitsEntriesIntoTheSlotsOfTheList) {
    EventSetupRecord r;
    r.PartnerName[0] = "old partner";
    r.SkaterName[2] = "kept";
    r.WarmupGroup[2] = 5;
    r.StartOrder[2] = 9;
    RebuildSkaterArrays(r, {{"Ann, Club A", 2}, {"Eve, Club E, with, commas", 3}}, false);
    EXPECT_EQ(S(r.SkaterName[0]), "Ann");
    EXPECT_EQ(S(r.SkaterClub[0]), "Club A");
    EXPECT_EQ(S(r.PartnerName[0]), "old partner") << "singles leave the partner fields";
    EXPECT_EQ(S(r.SkaterClub[1]), "Club E, with, commas");
    EXPECT_EQ(r.WarmupGroup[0], 2);
    EXPECT_EQ(r.WarmupGroup[1], 3);
    EXPECT_EQ(r.StartOrder[0], 1);
    EXPECT_EQ(r.StartOrder[1], 2);
    EXPECT_EQ(S(r.SkaterName[2]), "kept") << "slots beyond the list keep their contents";
    EXPECT_EQ(r.WarmupGroup[2], 5);
    EXPECT_EQ(r.StartOrder[2], 9);

    // Pairs: both entry forms give the same fields; a comma in the partner's
    // name moves its rest into the partner's club.
    for (const char* text : {"Ann, Club A, Bob, Club B", "Ann, Club A,Bob, Club B"}) {
        RebuildSkaterArrays(r, {{QLatin1String(text), 1}}, true);
        EXPECT_EQ(S(r.SkaterName[0]), "Ann") << text;
        EXPECT_EQ(S(r.SkaterClub[0]), "Club A") << text;
        EXPECT_EQ(S(r.PartnerName[0]), "Bob") << text;
        EXPECT_EQ(S(r.PartnerClub[0]), "Club B") << text;
    }
    RebuildSkaterArrays(r, {{"Ann, Club A, Bob, Jr, Club B", 1}}, true);
    EXPECT_EQ(S(r.PartnerName[0]), "Bob");
    EXPECT_EQ(S(r.PartnerClub[0]), "Jr, Club B");
}

// Judges follow the same rule: "Ann, Oslo, Norway" gives name "Ann" and city "Oslo, Norway", and
// slot 1, past the one entry, keeps "kept".
TEST(RebuildJudgeArrays, NameBeforeTheFirstCommaCityAfterIt) {
    EventSetupRecord r;
    r.JudgeName[1] = "kept";
    RebuildJudgeArrays(r, {"Ann, Oslo, Norway"});
    EXPECT_EQ(S(r.JudgeName[0]), "Ann");
    EXPECT_EQ(S(r.JudgeCity[0]), "Oslo, Norway");
    EXPECT_EQ(S(r.JudgeName[1]), "kept");
}

TEST(CommaRefusals, EveryBoxIsTestedInOrder) {
    struct Case {
        SkaterBoxes boxes;
        const char* message;  // nullptr: accepted
    };
    // The boxes run name, club, partner, partner's club. Where both name and club hold a comma
    // ("Ann," and "Club,"), the club message is the one returned.
    const Case cases[] = {
        {{"Ann", "Club", "Bob", "Club"}, nullptr},
        {{"Ann, Lee", "Club", "", ""}, "Names may not include commas!"},
        {{"Ann", "Club, X", "", ""}, "Club names may not include commas!"},
        {{"Ann,", "Club,", "", ""}, "Club names may not include commas!"},
        {{"Ann", "Club", "Bob, Jr", ""}, "Names may not include commas!"},
        {{"Ann", "Club", "Bob", "Club, B"}, "Club names may not include commas!"},
    };
    for (const Case& c : cases) {
        const auto refusal = SkaterCommaRefusal(c.boxes);
        if (c.message) {
            ASSERT_TRUE(refusal.has_value()) << S(c.boxes.name) << "|" << S(c.boxes.club);
            EXPECT_EQ(S(*refusal), c.message);
        } else {
            EXPECT_FALSE(refusal.has_value()) << S(*refusal);
        }
    }
    EXPECT_EQ(S(JudgeCommaRefusal("Ann, Lee", "Oslo").value_or("")), "Names may not include commas!");
    EXPECT_EQ(S(JudgeCommaRefusal("Ann", "Oslo, N").value_or("")),
              "City names may not include commas!");
    EXPECT_FALSE(JudgeCommaRefusal("Ann", "Oslo").has_value());
}

// A judge list is full when its entries equal the count or reach the record's 14 slots: 8 entries
// under a count of 7 are not full, but 14 under 3 are.
TEST(ListLimits, FourteenJudgesFortySkaters) {
    EXPECT_TRUE(JudgeListFull(7, 7));
    EXPECT_FALSE(JudgeListFull(6, 7));
    EXPECT_FALSE(JudgeListFull(8, 7)) << "a lowered count leaves room up to the record's slots";
    EXPECT_FALSE(JudgeListFull(13, 3));
    EXPECT_TRUE(JudgeListFull(14, 3));
    EXPECT_TRUE(JudgeListFull(14, 13));
    EXPECT_FALSE(SkaterListFull(39));
    EXPECT_TRUE(SkaterListFull(40));
}

// Each pair is a judge count and its expected combo index: 4 and 5 share index 1, 8 and 9 index 3,
// 12 and 13 index 5. Counts 0 and -1 give -1, while 14 or more and -2 give no index.
TEST(JudgeCountIndex, EntryOfTheShownCount) {
    const std::pair<int, std::optional<int>> cases[] = {
        {0, -1}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {7, 2}, {8, 3},
        {9, 3},  {12, 5}, {13, 5}, {14, std::nullopt}, {20, std::nullopt}, {-1, -1}, {-2, std::nullopt}};
    for (const auto& [judges, index] : cases) {
        EXPECT_EQ(JudgeCountIndex(judges), index) << judges;
    }
}

// A record and form that pass every test of SAVE.
struct SaveInput {
    EventSetupRecord record;
    SaveCheck check;
    // Passes every check: 7 judges listed for a count of 7, officials' boxes not left at "Referee"
    // or "Accountant", 2 skaters, and an elements box "08" with 8 stored.
    SaveInput() {
        record.NumJudges = 7;
        record.NumSkaters = 2;
        record.MaxElements = 8;
        check = SaveCheck{7, "Chief Referee", "Chief Accountant", 2, "08", "LSP"};
    }
};

TEST(SaveRefusal, EachTestInItsOrder) {
    struct Case {
        const char* what;
        void (*change)(SaveInput&);
        const char* message;  // nullptr: may be saved
    };
    // Judge entries must equal the count, and a count of 15 is refused as too many. Only the exact
    // text "Referee" means a missing referee, and fewer than two skaters is refused. In the
    // elements box "12ab" passes, while "0", "-3", "abc", empty and "99999" fail. Only the exact
    // segment "DCD" needs a dance, and any other segment must have none. The judges are tested
    // before the referee.
    const Case cases[] = {
        {"complete event", [](SaveInput&) {}, nullptr},
        {"6 judges of 7", [](SaveInput& i) { i.check.judgeEntries = 6; }, "Incorrect number of judges!"},
        {"8 judges of 7", [](SaveInput& i) { i.check.judgeEntries = 8; }, "Incorrect number of judges!"},
        {"15 judges", [](SaveInput& i) { i.check.judgeEntries = i.record.NumJudges = 15; },
         "TOO MANY JUDGES!"},
        {"referee box untouched", [](SaveInput& i) { i.check.refereeBox = "Referee"; }, "Missing Referee!"},
        {"referee box empty", [](SaveInput& i) { i.check.refereeBox = ""; }, nullptr},
        {"referee box lower case", [](SaveInput& i) { i.check.refereeBox = "referee"; }, nullptr},
        {"accountant box untouched", [](SaveInput& i) { i.check.accountantBox = "Accountant"; },
         "Missing Accountant!"},
        {"one skater", [](SaveInput& i) { i.check.skaterEntries = 1; }, "No Skaters!"},
        {"41 skaters", [](SaveInput& i) { i.check.skaterEntries = i.record.NumSkaters = 41; },
         "TOO MANY SKATERS!"},
        {"elements 0", [](SaveInput& i) { i.check.maxElementsBox = "0"; }, "No Elements!"},
        {"elements empty", [](SaveInput& i) { i.check.maxElementsBox = ""; }, "No Elements!"},
        {"elements abc", [](SaveInput& i) { i.check.maxElementsBox = "abc"; }, "No Elements!"},
        {"elements -3", [](SaveInput& i) { i.check.maxElementsBox = "-3"; }, "No Elements!"},
        {"elements 12 and letters", [](SaveInput& i) { i.check.maxElementsBox = "12ab"; }, nullptr},
        {"elements 0.4 would store 0",
         [](SaveInput& i) {
             i.check.maxElementsBox = "0.4";
             i.record.MaxElements = 0;
         },
         "No Elements!"},
        {"elements beyond 16 bits", [](SaveInput& i) { i.check.maxElementsBox = "99999"; }, "No Elements!"},
        {"DCD without dance", [](SaveInput& i) { i.check.segmentText = "DCD"; }, "Missing Dance!"},
        {"DCD with dance",
         [](SaveInput& i) {
             i.check.segmentText = "DCD";
             i.record.DanceName = "Blues";
         },
         nullptr},
        {"LSP with dance", [](SaveInput& i) { i.record.DanceName = "Blues"; }, "Clear the dance name first!"},
        {"dcd is not DCD", [](SaveInput& i) {
             i.check.segmentText = "dcd";
             i.record.DanceName = "Blues";
         },
         "Clear the dance name first!"},
        {"judges before referee",
         [](SaveInput& i) {
             i.check.judgeEntries = 6;
             i.check.refereeBox = "Referee";
         },
         "Incorrect number of judges!"},
    };
    for (const Case& c : cases) {
        SaveInput input;
        c.change(input);
        const auto refusal = SaveRefusal(input.record, input.check);
        if (c.message) {
            EXPECT_EQ(S(refusal.value_or("(none)")), c.message) << c.what;
        } else {
            EXPECT_FALSE(refusal.has_value()) << c.what << ": " << S(refusal.value_or(""));
        }
    }
}

// The date cell is the day number 38412. The time cell is the fraction of a day in whole seconds,
// with the 750 ms dropped, so 14:30:15 gives 52215 / 86400.
TEST(StampSaveTime, DateAndWholeSecondsAsDateCells) {
    EventSetupRecord r;
    StampSaveTime(r, QDateTime(QDate(2005, 3, 1), QTime(14, 30, 15, 750)));
    EXPECT_EQ(r.SaveDate.type, Variant::DateValue);
    EXPECT_EQ(r.SaveDate.value, 38412.0);
    EXPECT_EQ(r.SaveTime.type, Variant::DateValue);
    EXPECT_DOUBLE_EQ(r.SaveTime.value, (14 * 3600 + 30 * 60 + 15) / 86400.0);
}

// The competition text is kept untrimmed, and seven judges and twelve skaters are named with
// groups by GroupRule. Partners are filled only for pairs and dance, and "dfd" counts in lower
// case. Judge slot 7, skater slot 12 and MaxElements stay as they were, and the stamp follows the
// given time, 9:00 giving 9/24.
TEST(FillTestEvent, SinglesAndPairs) {
    for (const bool pairs : {false, true}) {
        EventSetupRecord r;
        r.EventSegment = pairs ? "dfd" : "LFS";
        r.JudgeName[7] = "judge 8";
        r.SkaterName[12] = "skater 13";
        r.PartnerName[0] = "before";
        r.MaxElements = 11;
        FillTestEvent(r, "  My Cup ", QDateTime(QDate(2005, 3, 1), QTime(9, 0)));
        EXPECT_EQ(S(r.Competition), "  My Cup ");
        EXPECT_EQ(r.NumJudges, 7);
        EXPECT_EQ(r.NumSkaters, 12);
        EXPECT_EQ(S(r.RefereeName), "Chief Referee");
        EXPECT_EQ(S(r.AsstTechSpecCity), "Walachia");
        EXPECT_EQ(S(r.JudgeName[6]), "Judge 07");
        EXPECT_EQ(S(r.JudgeCity[0]), "City 01");
        EXPECT_EQ(S(r.SkaterName[11]), "SKATER 12");
        EXPECT_EQ(S(r.SkaterClub[9]), "Club 10");
        std::vector<int> groups;
        for (int i = 0; i < 12; ++i) groups.push_back(r.WarmupGroup[static_cast<std::size_t>(i)]);
        const std::vector<int> expected = pairs ? std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}
                                                : std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
        EXPECT_EQ(groups, expected);
        EXPECT_EQ(r.StartOrder[11], 12);
        EXPECT_EQ(S(r.PartnerName[0]), pairs ? "PSKATER 01" : "before");
        EXPECT_EQ(S(r.PartnerClub[11]), pairs ? "Club 12" : "");
        EXPECT_EQ(S(r.JudgeName[7]), "judge 8");
        EXPECT_EQ(S(r.SkaterName[12]), "skater 13");
        EXPECT_EQ(r.MaxElements, 11);
        EXPECT_EQ(r.SaveDate, Variant::fromDate(38412.0));
        EXPECT_EQ(r.SaveTime, Variant::fromDate(9.0 / 24.0));
    }
}

// A record with two judges and two skaters of every kind of text the sheet shows.
EventSetupRecord SheetRecord(const char* segment) {
    EventSetupRecord r;
    r.Competition = "Spring Cup";
    r.EventLevel = "SENIOR";
    r.EventSegment = QLatin1String(segment);
    r.DanceName = "Blues";
    r.SaveDate = Variant::fromDate(38412.0);
    r.SaveTime = Variant::fromDate((14 * 3600 + 5 * 60 + 9) / 86400.0);
    // The weights print as "0.8\t1\t1.25\t0.5\t0", without trailing zeros.
    r.ComponentWeight = {0.8f, 1.0f, 1.25f, 0.5f, 0.0f};
    r.RefereeName = "Ref";
    r.RefereeCity = "Rome";
    r.AsstRefereeName = "AR";
    r.AsstRefereeCity = "Oslo";
    r.AccountantName = "Acc";
    r.AccountantCity = "Bern";
    r.AsstAccountantName = "AA";
    r.AsstAccountantCity = "Graz";
    r.TechSpecName = "TS";
    r.TechSpecCity = "Riga";
    r.AsstTechSpecName = "ATS";
    r.AsstTechSpecCity = "Kiev";
    r.JudgeName = {"J1", "J2"};
    r.JudgeCity = {"C1", "C2"};
    r.SkaterName = {"Ann", "Eve"};
    r.SkaterClub = {"SC A", "SC E"};
    r.PartnerName = {"Bob", "Dan"};
    r.PartnerClub = {"SC B", "SC D"};
    r.WarmupGroup = {1, 2};
    return r;
}

// The head shared by the sheets: %1 takes the segment and %2 the dance. The dance shows only for
// DCD in either case ("dcd" prints Blues, DOD prints nothing). Every line ends "\r\n".
const QString kSheetHead =
    "Spring Cup\r\n"
    "SENIOR  %1\t%2\r\n"
    "3/1/05\t2:05:09 PM\r\n"
    "\r\n"
    "0.8\t1\t1.25\t0.5\t0\r\n"
    "\r\n"
    "Ref, Rome\r\n"
    "AR, Oslo\r\n"
    "Acc, Bern\r\n"
    "AA, Graz\r\n"
    "TS, Riga\r\n"
    "ATS, Kiev\r\n"
    "\r\n"
    "1.  J1  C1\r\n"
    "2.  J2  C2\r\n"
    "\r\n";

TEST(StartOrderSheet, LinesOfTheSheet) {
    // A fixed US English locale makes the date and time read "3/1/05" and "2:05:09 PM" on any
    // machine.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* segment;
        int skaters;
        bool partners;
        QString expected;
    };
    // With partners, each skater line is followed by the partner, indented three spaces, and an
    // empty line; with no skaters the sheet is the head alone.
    const Case cases[] = {
        {"LSP", 2, false,
         kSheetHead.arg("LSP", "") +
             "1.  Ann  SC A\t  Warmup Group  1\r\n"
             "2.  Eve  SC E\t  Warmup Group  2\r\n"},
        {"DCD", 2, true,
         kSheetHead.arg("DCD", "Blues") +
             "1.  Ann  SC A\t  Warmup Group  1\r\n"
             "   Bob  SC B\r\n"
             "\r\n"
             "2.  Eve  SC E\t  Warmup Group  2\r\n"
             "   Dan  SC D\r\n"
             "\r\n"},
        {"dcd", 0, true, kSheetHead.arg("dcd", "Blues")},
        {"DOD", 0, true, kSheetHead.arg("DOD", "")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S(StartOrderSheet(SheetRecord(c.segment), 2, c.skaters, c.partners, us)),
                  S(c.expected))
            << c.segment;
    }
}

// Empty date cells leave only the tab on the date line. A judge count of 20 prints 14 judge lines
// and a skater count of 50 prints 40 skater lines, so counts past the record's slots stop at its
// arrays.
TEST(StartOrderSheet, EmptyDateCellsAndCountsBeyondTheRecord) {
    EventSetupRecord r = SheetRecord("LSP");
    r.SaveDate = Variant::empty();
    r.SaveTime = Variant::empty();
    const QString sheet = StartOrderSheet(r, 20, 50, false, QLocale::c());
    const QStringList lines = sheet.split("\r\n");
    EXPECT_EQ(S(lines.at(2)), "\t");
    EXPECT_EQ(lines.filter("Warmup Group").size(), 40);
    // Officials end at line 12; 14 judge lines, the empty line, the skaters.
    ASSERT_GT(lines.size(), 28);
    EXPECT_EQ(S(lines.at(13)), "1.  J1  C1");
    // Judge slot 14 is empty, so its line holds only the number and the two separators.
    EXPECT_EQ(S(lines.at(26)), "14.    ");
    EXPECT_EQ(S(lines.at(27)), "");
    EXPECT_TRUE(lines.at(28).startsWith("1.  Ann  SC A\t"));
}

// For each size the order holds every index 0..n-1 once, an empty order for 0, and two generators
// with one seed give one order.
TEST(ShuffledOrder, APermutationThatDependsOnlyOnTheSeed) {
    for (int n : {0, 1, 2, 13, 40}) {
        std::mt19937 random(static_cast<unsigned>(n) * 7u + 1u);
        std::vector<int> order = ShuffledOrder(n, random);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> identity(static_cast<std::size_t>(n));
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(sorted, identity) << n;
    }
    std::mt19937 a(42), b(42);
    EXPECT_EQ(ShuffledOrder(40, a), ShuffledOrder(40, b));
}

TEST(ShuffledOrder, EveryOrderEquallyLikely) {
    // Moving drawn positions to the end, with replacement, favours some
    // orders of three by a third; a fair shuffle gives each of the six 1/6.
    std::mt19937 random(2005);
    // With 60000 draws of three, each of the six orders is expected about 10000 times. The
    // tolerance kDraws / 100 is 600, well inside the third by which a biased order would stray.
    std::map<std::vector<int>, int> seen;
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) ++seen[ShuffledOrder(3, random)];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, kDraws / 6, kDraws / 100) << order[0] << order[1] << order[2];
    }
}

}  // namespace

}  // namespace duv
