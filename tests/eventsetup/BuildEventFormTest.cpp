// The event builder window: its load and unload, FillForm, the level,
// segment, dance and judge-count choices, the boxes that write the record,
// the entry boxes' refused characters and the single window of "Build Event".

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>

#include "BuilderFixture.h"

namespace duv {

namespace {

// Gives std::string so that EXPECT_EQ can compare with string literals and print readable text
// when a check fails.
std::string S(const QString& s) { return s.toStdString(); }

// An empty subclass that groups these tests under their own name while they use BuilderTest's
// helpers, such as open, choose, rec and closeDiscarding.
class BuildEventFormTest : public BuilderTest {};

// Opening with a default record shows the list entries and the initial texts. Combo2 starts on "7"
// and Combo5 on "1", and the level, segment and dance lists have no selection (index -1).
TEST_F(BuildEventFormTest, OpeningAtStartShowsInitialTextsAndStoresNothing) {
    auto b = open();
    EXPECT_EQ(entries(b->BuildLevels), (QStringList{"SENIOR", "JUNIOR"}));
    EXPECT_EQ(entries(b->BuildSegments), (QStringList{"LSP", "LFS", "PSP", "DCD", "DOD", "DFD"}));
    EXPECT_EQ(entries(b->BuildDances), (QStringList{"", "Blues", "Quickstep"}));
    EXPECT_EQ(entries(b->Combo2), (QStringList{"3", "5", "7", "9", "11", "13"}));
    EXPECT_EQ(S(b->Combo2->currentText()), "7");
    EXPECT_EQ(S(b->Combo5->currentText()), "1");
    EXPECT_EQ(b->BuildLevels->currentIndex(), -1);
    EXPECT_EQ(b->BuildSegments->currentIndex(), -1);
    EXPECT_EQ(b->BuildDances->currentIndex(), -1);
    EXPECT_EQ(S(b->BuildLevels->placeholderText()), "Event Level");
    EXPECT_EQ(S(b->BuildDances->placeholderText()), "Compusory Dance");
    EXPECT_EQ(S(b->CompetitionName->text()), "Test Competition");
    EXPECT_EQ(S(b->Text2->text()), "Referee");
    EXPECT_EQ(S(b->Text11->text()), "Technical Spec");
    EXPECT_EQ(S(b->MaximumElements->text()), "00");
    EXPECT_EQ(S(b->PCWeight[3]->text()), "-1");
    EXPECT_EQ(S(b->Text1->text()), "0");
    EXPECT_EQ(S(b->windowTitle()), "Build Event");

    // The record is compared with a default EventSetupRecord that differs only in NumJudges = 7.
    // This shows that initial texts such as "Referee" or "Test Competition" are displayed but
    // never written to the record.
    EventSetupRecord expected;
    expected.NumJudges = 7;
    EXPECT_TRUE(rec() == expected) << "only the number of judges is stored";
}

// A level alone leaves "00". SENIOR with PSP shows "07" and 0.80 in each weight box, and stores 7
// and five 0.8f values in the record.
TEST_F(BuildEventFormTest, LevelAndSegmentShowTheirEventModel) {
    auto b = open();
    choose(b->BuildLevels, "SENIOR");
    EXPECT_EQ(S(rec().EventLevel), "SENIOR");
    EXPECT_EQ(S(b->MaximumElements->text()), "00") << "no model without a segment";
    choose(b->BuildSegments, "PSP");
    EXPECT_EQ(S(rec().EventSegment), "PSP");
    EXPECT_EQ(S(b->MaximumElements->text()), "07");
    EXPECT_EQ(rec().MaxElements, 7);
    EXPECT_EQ(S(b->PCWeight[0]->text()), "0.80");
    EXPECT_EQ(rec().ComponentWeight, (std::array<Single, 5>{0.8f, 0.8f, 0.8f, 0.8f, 0.8f}));

    // A level choice shows its model but stores only the maximum elements.
    choose(b->BuildLevels, "JUNIOR");
    // With JUNIOR and PSP the weight box shows 0.00 and MaxElements becomes 0. ComponentWeight[0]
    // still holds the 0.8f stored by the earlier segment choice.
    EXPECT_EQ(S(b->PCWeight[0]->text()), "0.00");
    EXPECT_EQ(rec().MaxElements, 0);
    EXPECT_EQ(rec().ComponentWeight[0], 0.8f);
    choose(b->BuildLevels, "SENIOR");

    // A level and segment without a model: "00", five "0.00", and zeros.
    choose(b->BuildSegments, "DFD");
    EXPECT_EQ(S(b->MaximumElements->text()), "00");
    EXPECT_EQ(rec().MaxElements, 0);
    for (QLineEdit* w : b->PCWeight) {
        EXPECT_EQ(S(w->text()), "0.00");
    }
    // A value-initialised std::array<Single, 5> holds five zeros, so this checks that every stored
    // weight was cleared, not only the shown ones.
    EXPECT_EQ(rec().ComponentWeight, (std::array<Single, 5>{}));
}

// A dance chosen under DCD is stored and survives a level change. Switching the segment to LSP
// moves the dance list to index 0 and empties DanceName.
TEST_F(BuildEventFormTest, OnlyTheCompulsoryDanceKeepsADance) {
    auto b = open();
    choose(b->BuildLevels, "SENIOR");
    choose(b->BuildSegments, "DCD");
    choose(b->BuildDances, "Quickstep");
    EXPECT_EQ(S(rec().DanceName), "Quickstep");
    choose(b->BuildLevels, "JUNIOR");
    EXPECT_EQ(S(rec().DanceName), "Quickstep") << "a level choice keeps the dance";
    choose(b->BuildSegments, "LSP");
    // Index 0 is the "" entry at the head of the dance list. The list therefore shows a blank
    // selection rather than going back to no selection (-1).
    EXPECT_EQ(b->BuildDances->currentIndex(), 0);
    EXPECT_TRUE(rec().DanceName.isEmpty());
}

// Each setText on MaximumElements stores at once, with no typing needed, unlike the weights. Text
// that is not a number stores 0.
TEST_F(BuildEventFormTest, NumberBoxesStoreWhatFits) {
    auto b = open();
    b->MaximumElements->setText("12");
    EXPECT_EQ(rec().MaxElements, 12);
    b->MaximumElements->setText("12.5");
    EXPECT_EQ(rec().MaxElements, 12) << "a half goes to the even neighbour";
    b->MaximumElements->setText("99999");
    EXPECT_EQ(rec().MaxElements, 12) << "a value beyond 16 bits leaves the field";
    b->MaximumElements->setText("x");
    EXPECT_EQ(rec().MaxElements, 0);
}

// Pointers to members pair each officials box with its record field, so one loop checks all twelve
// boxes. Typed names and cities keep their surrounding spaces, while CompetitionName is stored
// trimmed.
TEST_F(BuildEventFormTest, EveryOfficialsBoxStoresWhatIsTyped) {
    auto b = open();
    const std::pair<QLineEdit*, QString EventSetupRecord::*> boxes[] = {
        {b->Text2, &EventSetupRecord::RefereeName},
        {b->Text3, &EventSetupRecord::RefereeCity},
        {b->Text4, &EventSetupRecord::AsstRefereeName},
        {b->Text5, &EventSetupRecord::AsstRefereeCity},
        {b->Text6, &EventSetupRecord::AccountantName},
        {b->Text7, &EventSetupRecord::AccountantCity},
        {b->Text8, &EventSetupRecord::AsstAccountantName},
        {b->Text9, &EventSetupRecord::AsstAccountantCity},
        {b->Text11, &EventSetupRecord::TechSpecName},
        {b->Text12, &EventSetupRecord::TechSpecCity},
        {b->Text13, &EventSetupRecord::AsstTechSpecName},
        {b->Text14, &EventSetupRecord::AsstTechSpecCity},
    };
    int n = 0;
    for (const auto& [box, field] : boxes) {
        // Each box gets a different number ("  typed 1 ", "  typed 2 ", …). A box wired to another
        // box's field would then leave the wrong text in the expected field.
        const QString typed = QStringLiteral("  typed %1 ").arg(++n);
        box->setText(typed);
        EXPECT_EQ(S(rec().*field), S(typed)) << S(box->objectName());
    }
    b->CompetitionName->setText("  Spring Cup  ");
    EXPECT_EQ(S(rec().Competition), "Spring Cup");
}

// Only typing stores a weight. PCWeight[2] typed "1.25" stores 1.25f and "abc" in PCWeight[4]
// stores 0.0f, while the other weights keep the SENIOR/LSP model's 0.8f.
TEST_F(BuildEventFormTest, WeightsAreStoredAsTheyAreTyped) {
    auto b = open();
    choose(b->BuildLevels, "SENIOR");
    choose(b->BuildSegments, "LSP");
    type(b->PCWeight[2], "1.25");
    type(b->PCWeight[4], "abc");
    EXPECT_EQ(rec().ComponentWeight, (std::array<Single, 5>{0.8f, 0.8f, 1.25f, 0.8f, 0.0f}));
    b->PCWeight[1]->setText("9.99");
    EXPECT_EQ(rec().ComponentWeight[1], 0.8f) << "text set by the code is not typing";
}

// Closing writes the window over the record. EventLevel and MaxElements set directly in rec()
// become JUNIOR and the 12 of JUNIOR/LFS. The 2.5 put into PCWeight[1] by setText, which alone
// stores nothing, reaches the record.
TEST_F(BuildEventFormTest, ClosingStoresElementsLevelSegmentAndWeights) {
    auto b = open();
    choose(b->BuildLevels, "JUNIOR");
    choose(b->BuildSegments, "LFS");
    rec().EventLevel = "changed elsewhere";
    rec().MaxElements = 3;
    b->PCWeight[1]->setText("2.5");
    closeDiscarding(*b);
    EXPECT_EQ(S(rec().EventLevel), "JUNIOR");
    EXPECT_EQ(S(rec().EventSegment), "LFS");
    EXPECT_EQ(rec().MaxElements, 12);
    EXPECT_EQ(rec().ComponentWeight[1], 2.5f);
}

// Each case reopens an event whose NumJudges is c.held and expects Combo2, NumJudges and Combo3's
// count to follow it. 8 is no entry of Combo2, so it is shown and stored as 9, and the 12 skaters
// stay in Combo4.
TEST_F(BuildEventFormTest, ReopeningKeepsTheHeldNumberOfJudges) {
    struct Case {
        int held;
        const char* shown;
        int stored;
    };
    const Case cases[] = {{9, "9", 9}, {13, "13", 13}, {3, "3", 3}, {8, "9", 9}, {7, "7", 7}};
    for (const Case& c : cases) {
        // The record is reset at the start of each case, so one case's judges and skaters never
        // reach the next.
        rec() = EventSetupRecord{};
        auto first = open();
        first->Command13->click();  // 12 skaters, 7 judges
        closeDiscarding(*first);
        first.reset();
        rec().NumJudges = static_cast<Integer>(c.held);
        // Slots 7 to 13 get names, so held counts up to 13 have a judge for each place; for
        // example, slot 7 gets "J8".
        for (int i = 7; i < 14; ++i) rec().JudgeName[static_cast<std::size_t>(i)] = QStringLiteral("J%1").arg(i + 1);

        auto again = open();
        EXPECT_EQ(S(again->Combo2->currentText()), c.shown) << c.held;
        EXPECT_EQ(rec().NumJudges, c.stored) << c.held;
        EXPECT_EQ(again->Combo3->count(), c.stored) << c.held;
        EXPECT_EQ(again->Combo4->count(), 12) << c.held;
    }
}

// Closing stores a list's text only when an entry is selected: a level or
// segment in no list (loaded, or left by a station) survives the close.
TEST_F(BuildEventFormTest, ClosingKeepsALevelOrSegmentThatIsInNoList) {
    struct Case {
        const char* name;
        const char* level;
        const char* segment;
        const char* levelAfter;
        const char* segmentAfter;
    };
    // "both in the lists" checks that the same close keeps values that are list entries.
    const Case cases[] = {
        {"both in no list", "REGIONAL", "XYZ", "REGIONAL", "XYZ"},
        {"level in no list", "REGIONAL", "LFS", "REGIONAL", "LFS"},
        {"segment in no list", "JUNIOR", "XYZ", "JUNIOR", "XYZ"},
        {"both in the lists", "JUNIOR", "LFS", "JUNIOR", "LFS"},
    };
    for (const Case& c : cases) {
        rec() = EventSetupRecord{};
        rec().EventLevel = c.level;
        rec().EventSegment = c.segment;
        rec().NumSkaters = 2;
        auto b = open();
        // Nothing is chosen between open and close, so any change to the record can only come from
        // the close.
        b->close();
        EXPECT_EQ(S(rec().EventLevel), c.levelAfter) << c.name;
        EXPECT_EQ(S(rec().EventSegment), c.segmentAfter) << c.name;
    }
    // A fresh window closed untouched keeps what the record holds.
    rec() = EventSetupRecord{};
    rec().EventLevel = "REGIONAL";
    auto fresh = open();
    fresh->close();
    EXPECT_EQ(S(rec().EventLevel), "REGIONAL");
}

// Judges and a referee entered with no skaters survive a reopen. Combo3 lists them as "name, city"
// and JudgeName keeps their order.
TEST_F(BuildEventFormTest, ReopeningKeepsJudgesOfAnEventWithoutSkaters) {
    auto first = open();
    choose(first->Combo2, "3");
    addJudge(*first, "Ann", "Oslo");
    addJudge(*first, "Bob", "Riga");
    first->Text2->setText("Chief");
    closeDiscarding(*first);
    first.reset();
    // Everything after this depends on the event having no skaters, so the test stops here if any
    // were stored.
    ASSERT_EQ(rec().NumSkaters, 0);

    auto again = open();
    EXPECT_EQ(S(again->Combo2->currentText()), "3");
    EXPECT_EQ(rec().NumJudges, 3);
    ASSERT_GE(again->Combo3->count(), 2);
    EXPECT_EQ(S(again->Combo3->itemText(0)), "Ann, Oslo");
    EXPECT_EQ(S(again->Combo3->itemText(1)), "Bob, Riga");
    EXPECT_EQ(S(again->Text2->text()), "Chief");
    EXPECT_EQ(S(rec().JudgeName[1]), "Bob");
    again->close();
    again.reset();

    // An empty record is no event: the window opens with its initial texts.
    rec() = EventSetupRecord{};
    auto empty = open();
    EXPECT_EQ(empty->Combo3->count(), 0);
    EXPECT_EQ(S(empty->Text2->text()), "Referee");
    // Opening an empty record stores Combo2's initial "7", as in the first test.
    EXPECT_EQ(rec().NumJudges, 7);
}

// FillForm reloads lists from the record, so Combo4 shows "Ann, Club". BuildLevels stays on JUNIOR
// because REGIONAL matches no entry, and closing then writes JUNIOR and LFS over REGIONAL and XYZ.
TEST_F(BuildEventFormTest, FillFormKeepsSelectionsThatMatchNoEntry) {
    auto b = open();
    choose(b->BuildLevels, "JUNIOR");
    choose(b->BuildSegments, "LFS");
    rec().EventLevel = "REGIONAL";
    rec().EventSegment = "XYZ";
    rec().NumSkaters = 1;
    rec().SkaterName[0] = "Ann";
    rec().SkaterClub[0] = "Club";
    b->FillForm();
    EXPECT_EQ(S(b->BuildLevels->currentText()), "JUNIOR");
    EXPECT_EQ(S(rec().EventLevel), "REGIONAL") << "until the window closes";
    EXPECT_EQ(entries(b->Combo4), QStringList{"Ann, Club"});
    closeDiscarding(*b);
    EXPECT_EQ(S(rec().EventLevel), "JUNIOR");
    EXPECT_EQ(S(rec().EventSegment), "LFS");
}

// Inserting "a\tb\r\nc" must leave "abc" in each box. The fields tied to CompetitionName and
// Text11 then get the filtered text.
TEST_F(BuildEventFormTest, EntryBoxesRefuseTabAndLineBreaks) {
    auto b = open();
    for (QLineEdit* box : {b->CompetitionName, b->Text2, b->Text3, b->Text9, b->Text11, b->Text14,
                           b->NameBuffer, b->ClubBuffer, b->PNameBuffer, b->PClubBuffer}) {
        box->clear();
        box->insert(QStringLiteral("a\tb\r\nc"));
        EXPECT_EQ(S(box->text()), "abc") << S(box->objectName());
    }
    EXPECT_EQ(S(rec().Competition), "abc");
    EXPECT_EQ(S(rec().TechSpecName), "abc");
}

// ShowBuildEvent returns the same window, edits included, while it is open. Once it is closed and
// deleted, the next call builds a new window with initial texts.
TEST_F(BuildEventFormTest, BuildEventShowsOneWindowAndBringsItForward) {
    BuildEvent& first = ShowBuildEvent(ctx);
    EXPECT_TRUE(first.isVisible());
    first.CompetitionName->setText("kept");
    BuildEvent& second = ShowBuildEvent(ctx);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(S(second.CompetitionName->text()), "kept");

    QPointer<BuildEvent> closed(&first);
    closeDiscarding(first);
    // Delivering the posted DeferredDelete events performs the deletion now. Until then the
    // QPointer would still hold the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull()) << "closing discards the window";
    BuildEvent& third = ShowBuildEvent(ctx);
    EXPECT_EQ(S(third.CompetitionName->text()), "Test Competition");
    third.close();
    // Deletes the third window as well, so no window outlives this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every caption and text of the window fits its control at the window's font.
TEST_F(BuildEventFormTest, CaptionsFitTheirControls) {
    // The choices and clicks put texts into the controls before anything is measured, and show()
    // gives the widgets their real geometry.
    auto b = open();
    choose(b->BuildLevels, "SENIOR");
    choose(b->BuildSegments, "DCD");
    choose(b->BuildDances, "Quickstep");
    b->Command13->click();
    b->Command11->click();
    b->show();
    // Word-wrapped labels are skipped because horizontalAdvance measures a single unbroken line.
    for (QLabel* label : b->findChildren<QLabel*>()) {
        if (label->wordWrap()) continue;
        const QFontMetrics fm(label->font());
        EXPECT_LE(fm.horizontalAdvance(label->text()), label->width()) << S(label->objectName());
        EXPECT_LE(fm.height(), label->height()) << S(label->objectName());
    }
    for (QPushButton* button : b->findChildren<QPushButton*>()) {
        // A caption may wrap onto a second line, but no word is cut.
        const QFontMetrics fm(button->font());
        // Two pixels on each side and one above and below are kept free around the caption.
        const QRect room = button->rect().adjusted(2, 1, -2, -1);
        // Laying the caption out with TextWordWrap inside room's width gives a height that tells
        // whether the wrapped lines still fit.
        const QRect needed = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        EXPECT_LE(needed.height(), room.height()) << S(button->objectName());
        // Each word is measured alone because a word wider than room cannot wrap and would be cut.
        for (const QString& word : button->text().split(' ')) {
            EXPECT_LE(fm.horizontalAdvance(word), room.width()) << S(button->objectName());
        }
    }
    for (QLineEdit* box : b->findChildren<QLineEdit*>()) {
        // minimumSizeHint's height is the least a box or list needs for its text, so anything
        // shorter clips it.
        EXPECT_GE(box->height(), box->minimumSizeHint().height()) << S(box->objectName());
    }
    for (QComboBox* combo : b->findChildren<QComboBox*>()) {
        EXPECT_GE(combo->height(), combo->minimumSizeHint().height()) << S(combo->objectName());
    }
    const QPixmap shot = b->grab();
    EXPECT_FALSE(shot.isNull());
    // The image is saved only when DUV_SCREENSHOT_DIR is set; otherwise the test only checks that
    // grab() returned a picture.
    const QString out = qEnvironmentVariable("DUV_SCREENSHOT_DIR");
    if (!out.isEmpty()) shot.save(out + QStringLiteral("/buildevent.png"));
}

}  // namespace

}  // namespace duv
