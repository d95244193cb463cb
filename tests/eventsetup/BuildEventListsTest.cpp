// The judge and skater lists of the event builder: ADD, DELETE, INSERT and
// EDIT with their warnings and refusals, the record's arrays after each
// command, and the limits of 14 judges and 40 skaters.

#include <string>

#include "BuilderFixture.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

// Drives the event builder's judge and skater lists through its buttons. After each click it
// checks the combo entries, the selection, the dialog messages and the shared EventSetupRecord.
// The two command tests walk tables. Each case clears the record, opens a fresh builder, seeds a
// list and snapshots record and entries. It then queues the messages it expects, fills the entry
// boxes and clicks one button through a pointer to a BuildEvent member. A refusal must leave list
// and record equal to the snapshot, and an accepted command must leave the record arrays matching
// the entries.
std::string S(const QString& s) { return s.toStdString(); }

using Command = QPushButton* BuildEvent::*;

class BuildEventListsTest : public BuilderTest {};

// One row of the judge table; command points at a BuildEvent button member, so one loop can click
// ADD, INSERT, EDIT or DELETE.
struct JudgeCase {
    const char* what;
    Command command;
    const char* judgeCount;  // the judge-count entry chosen
    QList<std::pair<QString, QString>> before;
    int selected;
    QString name;
    QString city;
    QStringList messages;
    QStringList after;  // nothing given: the list as before
    // An accepted ADD or INSERT selects the new entry: 3 after adding to three judges, 1 after
    // inserting behind entry 0.
    int selectedAfter;
};

TEST_F(BuildEventListsTest, JudgeCommands) {
    using B = BuildEvent;
    const QList<std::pair<QString, QString>> three{{"Ann", "Oslo"}, {"Bob", "Rome"}, {"Cy", "Bern"}};
    const QStringList threeEntries{"Ann, Oslo", "Bob, Rome", "Cy, Bern"};
    // In "add to a full list" the three judges meet the lowered count of 3, so ADD is refused.
    // "add without city" only warns and still adds "Dee, ". With no name and a full list, the
    // missing-name warning comes first. EDIT under a count of 3 goes through, since it adds no
    // entry.
    const JudgeCase cases[] = {
        {"add", &B::Command3, "7", three, 0, " Dee ", " Riga ", {}, threeEntries + QStringList{"Dee, Riga"}, 3},
        {"add without city", &B::Command3, "7", three, 0, "Dee", " ", {"MISSING NAME OR CITY"},
         threeEntries + QStringList{"Dee, "}, 3},
        {"add to a full list", &B::Command3, "3", three, 1, "Dee", "Riga", {"TOO MANY JUDGES!"}, {}, 1},
        {"add without name to a full list", &B::Command3, "3", three, 1, "", "Riga",
         {"MISSING NAME OR CITY", "TOO MANY JUDGES!"}, {}, 1},
        {"add a name with a comma", &B::Command3, "7", three, 1, "Dee, Jr", "Riga",
         {"Names may not include commas!"}, {}, 1},
        {"add a city with a comma", &B::Command3, "7", three, 1, "Dee", "Riga, LV",
         {"City names may not include commas!"}, {}, 1},
        {"insert after the selected", &B::Command5, "7", three, 0, "Dee", "Riga", {},
         {"Ann, Oslo", "Dee, Riga", "Bob, Rome", "Cy, Bern"}, 1},
        {"insert after the last", &B::Command5, "7", three, 2, "Dee", "Riga", {},
         threeEntries + QStringList{"Dee, Riga"}, 3},
        {"insert into an empty list", &B::Command5, "7", {}, -1, "Dee", "Riga", {}, {"Dee, Riga"}, 0},
        {"insert into a full list", &B::Command5, "3", three, 0, "Dee", "Riga", {"TOO MANY JUDGES!"}, {}, 0},
        {"insert a name with a comma", &B::Command5, "7", three, 0, "Dee, Jr", "Riga",
         {"Names may not include commas!"}, {}, 0},
        {"insert a city with a comma", &B::Command5, "7", three, 0, "Dee", "Riga, LV",
         {"City names may not include commas!"}, {}, 0},
        {"edit the selected", &B::Command6, "3", three, 1, "Dee", "", {"MISSING NAME OR CITY"},
         {"Ann, Oslo", "Dee, ", "Cy, Bern"}, 1},
        {"edit a name with a comma", &B::Command6, "7", three, 1, "Dee, Jr", "Riga",
         {"Names may not include commas!"}, {}, 1},
        {"edit a city with a comma", &B::Command6, "7", three, 1, "Dee", "Riga, LV",
         {"City names may not include commas!"}, {}, 1},
        {"delete the selected", &B::Command4, "7", three, 1, "", "", {}, {"Ann, Oslo", "Cy, Bern"}, 0},
    };
    for (const JudgeCase& c : cases) {
        // The record lives in the fixture's shared state, so each case starts from an empty one;
        // otherwise one case's arrays would carry into the next.
        rec() = EventSetupRecord{};
        auto b = open();
        // A count of 13 keeps the seed judges from being refused; the case's own count, set next,
        // may then make the list full.
        choose(b->Combo2, "13");
        for (const auto& [name, city] : c.before) addJudge(*b, name, city);
        choose(b->Combo2, c.judgeCount);
        b->Combo3->setCurrentIndex(c.selected);
        const EventSetupRecord before = rec();
        const QStringList beforeEntries = entries(b->Combo3);

        // Queued before the click; allAnswered below fails if one of them was not shown.
        for (const QString& m : c.messages) t.dialogs.expectMessage(m);
        // Spaces around the text are trimmed in the entry: " Dee " and " Riga " give "Dee, Riga".
        fillBoxes(*b, c.name, c.city);
        ((*b).*(c.command))->click();
        EXPECT_TRUE(t.dialogs.allAnswered()) << c.what;

        // An empty after marks a refusal, so the list must equal the one read before the click.
        const QStringList after = c.after.isEmpty() ? beforeEntries : c.after;
        EXPECT_EQ(entries(b->Combo3), after) << c.what;
        EXPECT_EQ(b->Combo3->currentIndex(), c.selectedAfter) << c.what;
        if (c.after.isEmpty()) {
            EXPECT_TRUE(rec() == before) << c.what << ": a refusal changes nothing";
        }
        // Each entry, split at its first comma, must match the judge arrays slot by slot, so the
        // record follows every shift made by INSERT or DELETE.
        for (int i = 0; i < after.size(); ++i) {
            QString name, city;
            SplitAtComma(after[i], name, city);
            EXPECT_EQ(S(rec().JudgeName[static_cast<std::size_t>(i)]), S(name)) << c.what << " " << i;
            EXPECT_EQ(S(rec().JudgeCity[static_cast<std::size_t>(i)]), S(city)) << c.what << " " << i;
        }
        // NumJudges keeps the chosen count, e.g. 7 while DELETE leaves two entries.
        EXPECT_EQ(rec().NumJudges, std::stoi(c.judgeCount)) << c.what << ": the commands keep the count";
    }
}

// Removing the only judge empties the combo, yet slot 0 keeps "Ann": only the slots of listed
// entries are rewritten.
TEST_F(BuildEventListsTest, DeletingTheLastJudgeKeepsTheRecord) {
    auto b = open();
    addJudge(*b, "Ann", "Oslo");
    b->Command4->click();
    EXPECT_EQ(b->Combo3->count(), 0);
    EXPECT_EQ(S(rec().JudgeName[0]), "Ann");
    // EDIT and DELETE without an entry change nothing and say nothing.
    fillBoxes(*b, "Bob", "Rome");
    b->Command6->click();
    b->Command4->click();
    EXPECT_EQ(b->Combo3->count(), 0);
    EXPECT_EQ(S(rec().JudgeName[0]), "Ann");
}

// Under a count of 13 the thirteenth judge fills the list and J14 is refused. Lowered to 3, the
// count lies below the 13 entries, which does not count as full, so J14 goes in. At 14 entries the
// list is full whatever the count.
TEST_F(BuildEventListsTest, AtMostFourteenJudges) {
    auto b = open();
    choose(b->Combo2, "13");
    for (int i = 1; i <= 13; ++i) addJudge(*b, QStringLiteral("J%1").arg(i), "City");
    t.dialogs.expectMessage("TOO MANY JUDGES!");
    addJudge(*b, "J14", "City");
    // A lowered count leaves room, but never beyond the record's 14 slots.
    choose(b->Combo2, "3");
    addJudge(*b, "J14", "City");
    EXPECT_EQ(b->Combo3->count(), 14);
    EXPECT_EQ(S(rec().JudgeName[13]), "J14");
    t.dialogs.expectMessage("TOO MANY JUDGES!");
    addJudge(*b, "J15", "City");
    t.dialogs.expectMessage("TOO MANY JUDGES!");
    // INSERT meets the same limit; the boxes still hold J15 from the refused ADD.
    b->Command5->click();
    EXPECT_EQ(b->Combo3->count(), 14);
}

// One row of the skater table; group names the warmup-group combo entry by its text.
struct SkaterCase {
    const char* what;
    const char* segment;
    Command command;
    int selected;
    SkaterBoxes boxes;
    const char* group;
    QStringList messages;
    const char* entry;  // the new or edited entry; nullptr: refused
    int at;             // where it stands
    std::array<const char*, 4> fields;  // name, club, partner, partner's club in the record
};

TEST_F(BuildEventListsTest, SkaterCommands) {
    using B = BuildEvent;
    // ADD joins the partner part with ", " but INSERT and EDIT with ",", hence "Ann, SC A,Bob, SC
    // B". ADD lands at slot 3 behind the seed skaters, INSERT one past the selection, and EDIT on
    // the selection itself. A comma in the partner's club is refused even in LSP, so every box is
    // checked whatever the segment.
    const SkaterCase cases[] = {
        {"add singles", "LSP", &B::Command10, 0, {" Ann ", " SC A ", "", ""}, "3", {}, "Ann, SC A", 3,
         {"Ann", "SC A", "", ""}},
        {"add singles without club", "LSP", &B::Command10, 0, {"Ann", "", "", ""}, "1",
         {"MISSING NAME OR CLUB"}, "Ann, ", 3, {"Ann", "", "", ""}},
        {"add pairs", "PSP", &B::Command10, 0, {"Ann", "SC A", "Bob", "SC B"}, "2", {},
         "Ann, SC A, Bob, SC B", 3, {"Ann", "SC A", "Bob", "SC B"}},
        {"add pairs without partner", "PSP", &B::Command10, 0, {"Ann", "SC A", "", ""}, "2",
         {"MISSING NAME OR CLUB"}, "Ann, SC A, , ", 3, {"Ann", "SC A", "", ""}},
        {"add a club with a comma", "LSP", &B::Command10, 0, {"Ann", "SC, A", "", ""}, "1",
         {"Club names may not include commas!"}, nullptr, 0, {}},
        {"add a name with a comma", "LSP", &B::Command10, 0, {"Ann, Jr", "SC A", "", ""}, "1",
         {"Names may not include commas!"}, nullptr, 0, {}},
        {"add a partner with a comma", "DOD", &B::Command10, 0, {"Ann", "SC A", "Bob, Jr", "SC B"}, "1",
         {"Names may not include commas!"}, nullptr, 0, {}},
        {"add singles with a partner's club comma", "LSP", &B::Command10, 0, {"Ann", "SC A", "", "x,y"},
         "1", {"Club names may not include commas!"}, nullptr, 0, {}},
        {"insert singles", "LSP", &B::Command8, 0, {"Ann", "SC A", "", ""}, "4", {}, "Ann, SC A", 1,
         {"Ann", "SC A", "", ""}},
        {"insert dance", "DFD", &B::Command8, 2, {"Ann", "SC A", "Bob", "SC B"}, "4", {},
         "Ann, SC A,Bob, SC B", 3, {"Ann", "SC A", "Bob", "SC B"}},
        {"insert a club with a comma", "LSP", &B::Command8, 0, {"Ann", "SC, A", "", ""}, "1",
         {"Club names may not include commas!"}, nullptr, 0, {}},
        {"insert a partner with a comma", "PSP", &B::Command8, 0, {"Ann", "SC A", "Bob, Jr", "SC B"}, "1",
         {"Names may not include commas!"}, nullptr, 0, {}},
        {"edit dance", "DCD", &B::Command7, 1, {"Ann", "SC A", "Bob", "SC B"}, "5", {},
         "Ann, SC A,Bob, SC B", 1, {"Ann", "SC A", "Bob", "SC B"}},
        {"edit without partner's club", "DCD", &B::Command7, 1, {"Ann", "SC A", "Bob", ""}, "5",
         {"MISSING NAME OR CLUB"}, "Ann, SC A,Bob, ", 1, {"Ann", "SC A", "Bob", ""}},
        {"edit a club with a comma", "LSP", &B::Command7, 1, {"Ann", "SC, A", "", ""}, "1",
         {"Club names may not include commas!"}, nullptr, 0, {}},
        {"edit a partner's club with a comma", "DOD", &B::Command7, 1, {"Ann", "SC A", "Bob", "SC, B"},
         "1", {"Club names may not include commas!"}, nullptr, 0, {}},
    };
    for (const SkaterCase& c : cases) {
        rec() = EventSetupRecord{};
        auto b = open();
        choose(b->BuildSegments, c.segment);
        // Partner arrays are checked only for pairs and dance, since a singles rebuild does not
        // write them.
        const bool pairs = IsPairsOrDance(QLatin1String(c.segment));
        // The three seed skaters give selections 0 to 2; in singles their entries drop the partner
        // boxes.
        for (int i = 1; i <= 3; ++i) {
            const QString n = QString::number(i);
            addSkater(*b, "S" + n, "C" + n, "P" + n, "Q" + n);
        }
        b->Combo4->setCurrentIndex(c.selected);
        b->Combo5->setCurrentIndex(b->Combo5->findText(QLatin1String(c.group)));
        const EventSetupRecord before = rec();
        const QStringList beforeEntries = entries(b->Combo4);

        for (const QString& m : c.messages) t.dialogs.expectMessage(m);
        fillBoxes(*b, c.boxes.name, c.boxes.club, c.boxes.partnerName, c.boxes.partnerClub);
        ((*b).*(c.command))->click();
        EXPECT_TRUE(t.dialogs.allAnswered()) << c.what;

        if (!c.entry) {
            EXPECT_EQ(entries(b->Combo4), beforeEntries) << c.what;
            EXPECT_TRUE(rec() == before) << c.what << ": a refusal changes nothing";
            continue;
        }
        const auto slot = static_cast<std::size_t>(c.at);
        EXPECT_EQ(S(b->Combo4->itemText(c.at)), c.entry) << c.what;
        EXPECT_EQ(b->Combo4->currentIndex(), c.at) << c.what;
        EXPECT_EQ(S(rec().SkaterName[slot]), c.fields[0]) << c.what;
        EXPECT_EQ(S(rec().SkaterClub[slot]), c.fields[1]) << c.what;
        if (pairs) {
            EXPECT_EQ(S(rec().PartnerName[slot]), c.fields[2]) << c.what;
            EXPECT_EQ(S(rec().PartnerClub[slot]), c.fields[3]) << c.what;
        }
        EXPECT_EQ(rec().WarmupGroup[slot], std::stoi(c.group)) << c.what;
        // After an accepted command the record count and the read-only count box follow the list
        // length, and StartOrder runs 1..n in list order.
        const int count = b->Combo4->count();
        EXPECT_EQ(rec().NumSkaters, count) << c.what;
        EXPECT_EQ(S(b->Text1->text()), std::to_string(count)) << c.what;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(rec().StartOrder[static_cast<std::size_t>(i)], i + 1) << c.what;
        }
    }
}

// Deleting selection 4 of twelve removes S5, and S6 moves to slot 4. Slot 11, past the eleven
// entries left, still holds S12 with start order 12.
TEST_F(BuildEventListsTest, DeletingASkaterRenumbersTheStartOrder) {
    auto b = open();
    for (int i = 1; i <= 12; ++i) addSkater(*b, QStringLiteral("S%1").arg(i), "Club");
    b->Combo4->setCurrentIndex(4);
    b->Command9->click();
    EXPECT_EQ(b->Combo4->count(), 11);
    EXPECT_EQ(b->Combo4->currentIndex(), 0);
    EXPECT_EQ(rec().NumSkaters, 11);
    EXPECT_EQ(S(b->Text1->text()), "11");
    EXPECT_EQ(S(rec().SkaterName[4]), "S6");
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(rec().StartOrder[static_cast<std::size_t>(i)], i + 1);
    }
    EXPECT_EQ(S(rec().SkaterName[11]), "S12") << "the slot beyond the list keeps the former last";
    EXPECT_EQ(rec().StartOrder[11], 12);
}

// Each DELETE returns the selection to 0, so two of them empty the list and the count box reads 0.
TEST_F(BuildEventListsTest, TheSkaterCountFollowsTheList) {
    auto b = open();
    EXPECT_TRUE(b->Text1->isReadOnly());
    addSkater(*b, "Ann", "Club");
    addSkater(*b, "Eve", "Club");
    EXPECT_EQ(rec().NumSkaters, 2);
    b->Command9->click();
    b->Command9->click();
    EXPECT_EQ(rec().NumSkaters, 0);
    EXPECT_EQ(S(b->Text1->text()), "0");
}

// At 40 entries ADD and INSERT are refused and the count stays 40.
TEST_F(BuildEventListsTest, AtMostFortySkaters) {
    auto b = open();
    for (int i = 1; i <= 40; ++i) addSkater(*b, QStringLiteral("S%1").arg(i), "Club");
    EXPECT_EQ(rec().NumSkaters, 40);
    t.dialogs.expectMessage("TOO MANY SKATERS!");
    addSkater(*b, "S41", "Club");
    t.dialogs.expectMessage("TOO MANY SKATERS!");
    b->Command8->click();
    EXPECT_EQ(b->Combo4->count(), 40);
    EXPECT_EQ(rec().NumSkaters, 40);
    // EDIT does not add: it still works on a full list.
    b->Combo4->setCurrentIndex(39);
    fillBoxes(*b, "Last", "Club");
    b->Command7->click();
    EXPECT_EQ(S(rec().SkaterName[39]), "Last");
}

// A segment change alone leaves the record as it is; the next command rebuilds every listed slot
// under the new segment. So under PSP, Ann's singles entry, which has no partner part, gets an
// empty partner name.
TEST_F(BuildEventListsTest, ChangingTheSegmentRereadsEntriesAtTheNextCommand) {
    auto b = open();
    choose(b->BuildSegments, "LSP");
    addSkater(*b, "Ann", "SC A");
    addSkater(*b, "Eve", "SC E");
    rec().PartnerName[0] = "left";
    choose(b->BuildSegments, "PSP");
    EXPECT_EQ(S(rec().PartnerName[0]), "left") << "the segment alone does not touch the record";
    addSkater(*b, "Kim", "SC K", "Lee", "SC L");
    EXPECT_EQ(S(rec().SkaterClub[0]), "SC A");
    EXPECT_TRUE(rec().PartnerName[0].isEmpty());
    EXPECT_EQ(S(rec().PartnerName[2]), "Lee");

    // Back to singles: everything after the first comma is read as the club,
    // and the partner fields keep what they held.
    choose(b->BuildSegments, "LSP");
    b->Combo4->setCurrentIndex(0);
    b->Command9->click();
    EXPECT_EQ(S(rec().SkaterName[1]), "Kim");
    EXPECT_EQ(S(rec().SkaterClub[1]), "SC K, Lee, SC L");
    EXPECT_TRUE(rec().PartnerName[1].isEmpty()) << "Eve's partner field as the pairs command left it";
    EXPECT_EQ(S(rec().PartnerName[2]), "Lee");
}

}  // namespace

}  // namespace duv
