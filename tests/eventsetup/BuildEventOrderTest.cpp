// Randomize, Print Start Order and Test Event on the event builder.

#include <algorithm>
#include <map>
#include <set>

#include <QFileInfo>
#include <QPlainTextEdit>

#include "BuilderFixture.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

// Works the event builder's Randomize, Test Event and Print Start Order buttons and checks the
// skater combo, the shared record and the start-order box. The fixture adds numbered skaters with
// groups cycling over the first six group entries and reads each combo item back with the group
// stored as its item data. Randomize is checked against ShuffledOrder on a generator seeded like
// the builder's, so the expected order is exact.
std::string S(const QString& s) { return s.toStdString(); }

class BuildEventOrderTest : public BuilderTest {
protected:
    // n skaters "S1".."Sn" in clubs "C1".."Cn" (partners "P1".."Pn" in
    // pairs and dance), in groups cycling 1..6.
    void addSkaters(BuildEvent& b, int n) {
        for (int i = 1; i <= n; ++i) {
            b.Combo5->setCurrentIndex((i - 1) % 6);
            addSkater(b, QStringLiteral("S%1").arg(i), QStringLiteral("C%1").arg(i),
                      QStringLiteral("P%1").arg(i), QStringLiteral("Q%1").arg(i));
        }
    }
    // Entry text and item-data group, the pair Randomize must move together.
    QList<SkaterListItem> items(const BuildEvent& b) {
        QList<SkaterListItem> out;
        for (int i = 0; i < b.Combo4->count(); ++i)
            out << SkaterListItem{b.Combo4->itemText(i), static_cast<Integer>(b.Combo4->itemData(i).toInt())};
        return out;
    }
};

TEST_F(BuildEventOrderTest, RandomizeDrawsAFairPermutationFromItsSeed) {
    auto b = open();
    choose(b->BuildSegments, "LSP");
    addSkaters(*b, 39);
    t.dialogs.expectMessage("MISSING NAME OR CLUB");
    addSkater(*b, "Nobody", "");  // a skater whose entry warns when it is made
    const QList<SkaterListItem> before = items(*b);

    // Fixes the draw so it can be repeated below.
    b->seedRandom(7);
    b->Command14->click();  // no message: the draw rebuilds no entry

    // Position i must hold the entry that stood at order[i], drawn from an mt19937 seeded with the
    // same 7 as the builder.
    std::mt19937 same(7);
    const std::vector<int> order = ShuffledOrder(40, same);
    QList<SkaterListItem> expected;
    for (int from : order) expected << before.at(from);
    const QList<SkaterListItem> after = items(*b);
    EXPECT_EQ(after, expected) << "each entry moves with its own group";
    // The draw must also move something, or the comparison above would hold with no shuffle at
    // all.
    EXPECT_NE(after, before);
    EXPECT_EQ(b->Combo4->currentIndex(), 0);
    EXPECT_EQ(rec().NumSkaters, 40);
    EXPECT_EQ(S(b->Text1->text()), "40");
    for (int i = 0; i < 40; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        QString name, club;
        SplitAtComma(after.at(i).text, name, club);
        EXPECT_EQ(S(rec().SkaterName[slot]), S(name)) << i;
        EXPECT_EQ(S(rec().SkaterClub[slot]), S(club)) << i;
        EXPECT_EQ(rec().StartOrder[slot], i + 1) << i;
        // Record groups are renumbered by slot, six to a singles group: slot i gets i/6+1, so slot
        // 13 gets 3.
        EXPECT_EQ(rec().WarmupGroup[slot], i / 6 + 1) << i;
    }
    EXPECT_EQ(S(b->NameBuffer->text()), "Nobody") << "the entry boxes are left as they were";
}

// Over forty seeds, each of the two skaters comes first at least once.
TEST_F(BuildEventOrderTest, RandomizeOfTwoGivesEitherOrder) {
    std::set<QString> firsts;
    for (unsigned seed = 0; seed < 40; ++seed) {
        rec() = EventSetupRecord{};
        auto b = open();
        addSkaters(*b, 2);
        b->seedRandom(seed);
        b->Command14->click();
        EXPECT_EQ(b->Combo4->count(), 2);
        EXPECT_NE(S(rec().SkaterName[0]), S(rec().SkaterName[1]));
        firsts.insert(rec().SkaterName[0]);
    }
    EXPECT_EQ(firsts, (std::set<QString>{"S1", "S2"}));
}

TEST_F(BuildEventOrderTest, RandomizeOfOneSkaterDoesNothing) {
    auto b = open();
    addSkaters(*b, 1);
    const EventSetupRecord before = rec();
    b->Command14->click();
    EXPECT_TRUE(rec() == before);
    EXPECT_EQ(entries(b->Combo4), QStringList{"S1, C1"});
}

// Randomize numbers groups by slot, six to a singles group and four to a dance group. The EDIT
// after it rebuilds from the item data, so the other slots get back their entry's own group and
// slot 0 takes group 6.
TEST_F(BuildEventOrderTest, RandomizeNumbersTheGroupsAndEditRestoresTheEntries) {
    struct Case {
        const char* segment;
        int skaters;
        std::vector<int> groups;
    };
    const Case cases[] = {
        {"LSP", 13, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3}},
        {"DOD", 9, {1, 1, 1, 1, 2, 2, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        rec() = EventSetupRecord{};
        auto b = open();
        choose(b->BuildSegments, c.segment);
        addSkaters(*b, c.skaters);
        b->Command14->click();
        std::vector<int> groups;
        for (int i = 0; i < c.skaters; ++i) groups.push_back(rec().WarmupGroup[static_cast<std::size_t>(i)]);
        EXPECT_EQ(groups, c.groups) << c.segment;

        // The next command that refills the arrays puts the entries' own groups back.
        const QList<SkaterListItem> shuffled = items(*b);
        b->Combo5->setCurrentIndex(5);
        fillBoxes(*b, "S0", "C0", "P0", "Q0");
        b->Command7->click();  // edits entry 0, now in group 6
        EXPECT_EQ(rec().WarmupGroup[0], 6) << c.segment;
        for (int i = 1; i < c.skaters; ++i) {
            EXPECT_EQ(rec().WarmupGroup[static_cast<std::size_t>(i)], shuffled.at(i).group) << c.segment << i;
        }
    }
}

// Test Event copies the competition box and fills seven judges and twelve skaters. In DOD they
// come with partners and four to a group, so slot 4 is in group 2 and slot 11 in group 3. Judge
// slot 7, past the count, keeps "eighth".
TEST_F(BuildEventOrderTest, TestEventFillsAndShowsTheEvent) {
    auto b = open();
    choose(b->BuildSegments, "DOD");
    b->CompetitionName->setText("Autumn Trophy");
    rec().JudgeName[7] = "eighth";
    b->Command13->click();

    EXPECT_EQ(S(rec().Competition), "Autumn Trophy");
    EXPECT_EQ(S(b->Combo2->currentText()), "7");
    EXPECT_EQ(b->Combo3->count(), 7);
    EXPECT_EQ(S(b->Combo3->itemText(6)), "Judge 07, City 07");
    EXPECT_EQ(S(b->Combo4->itemText(11)), "SKATER 12, Club 12, PSKATER 12, Club 12");
    EXPECT_EQ(S(b->Text1->text()), "12");
    EXPECT_EQ(S(b->Text13->text()), "Asst Technical Specialist");
    EXPECT_EQ(rec().WarmupGroup[4], 2);
    EXPECT_EQ(rec().WarmupGroup[11], 3);
    EXPECT_EQ(S(rec().JudgeName[7]), "eighth");
    EXPECT_EQ(rec().SaveDate, Variant::fromDate(38412.0));

    // The referee and accountant tests pass; no level chosen means no elements.
    t.dialogs.expectMessage("No Elements!");
    b->Command1->click();
}

// The question comes only while the event holds skaters: "No" keeps record and combo, "Yes" puts
// in the twelve test skaters.
TEST_F(BuildEventOrderTest, TestEventAsksBeforeReplacingAnEventWithSkaters) {
    auto b = open();
    addSkaters(*b, 3);
    const EventSetupRecord before = rec();
    t.dialogs.answerAsk(false, "The event holds skaters. Replace it with the test event?");
    b->Command13->click();
    EXPECT_TRUE(rec() == before);
    EXPECT_EQ(b->Combo4->count(), 3);

    t.dialogs.answerAsk(true, "The event holds skaters. Replace it with the test event?");
    b->Command13->click();
    EXPECT_EQ(rec().NumSkaters, 12);
    EXPECT_EQ(b->Combo4->count(), 12);

    // Without skaters it does not ask.
    rec().NumSkaters = 0;
    // Zeroing NumSkaters alone, with the judges still named, is enough for the event to be
    // replaced with no answer queued.
    b->Command13->click();
    EXPECT_EQ(rec().NumSkaters, 12);
}

// The sheet goes into the box only: no printer dialog (the dialog double
// fails on one nobody scripted), nothing printed, even with no printer.
TEST_F(BuildEventOrderTest, PrintStartOrderNeitherAsksForAPrinterNorPrints) {
    auto b = openTestEvent();
    t.removePrinters();
    b->Command11->click();
    EXPECT_TRUE(b->Text10->toPlainText().contains(QStringLiteral("SKATER 12")));
    EXPECT_FALSE(QFileInfo::exists(t.path("print.pdf")));
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// The box holds exactly the sheet StartOrderSheet builds from the record for seven judges, twelve
// skaters and partners, with line ends compared as "\n".
TEST_F(BuildEventOrderTest, PrintStartOrderWritesTheSheetIntoTheBox) {
    auto b = open();
    choose(b->BuildLevels, "SENIOR");
    choose(b->BuildSegments, "PSP");
    b->Command13->click();
    b->Command11->click();
    QString expected = StartOrderSheet(rec(), 7, 12, true, QLocale());
    expected.replace("\r\n", "\n");
    EXPECT_EQ(S(b->Text10->toPlainText()), S(expected));
    // In pairs the partner follows on a line indented three spaces, then an empty line.
    EXPECT_TRUE(b->Text10->toPlainText().contains("1.  SKATER 01  Club 01\t  Warmup Group  1\n"
                                                  "   PSKATER 01  Club 01\n\n"));
    EXPECT_FALSE(QFileInfo::exists(t.path("print.pdf")));

    // The box is not refreshed when the event changes.
    b->Command9->click();
    EXPECT_EQ(S(b->Text10->toPlainText()), S(expected));
}

}  // namespace

}  // namespace duv
