// The judge and skater lists of the event builder and their ADD, DELETE,
// INSERT and EDIT commands. After every change a list is copied into the
// record's arrays, slot i holding entry i.
//
// Warnings show their message and the command goes on; refusals show their
// message and change nothing.

#include <QComboBox>
#include <QLineEdit>

#include "eventsetup/BuildEvent.h"
#include "model/Numbers.h"
#include "model/SharedState.h"
#include "startform/AppContext.h"

bool BuildEvent::pairsOrDanceShown() const { return IsPairsOrDance(BuildSegments->currentText()); }

SkaterBoxes BuildEvent::skaterBoxes() const {
    return SkaterBoxes{NameBuffer->text(), ClubBuffer->text(), PNameBuffer->text(),
                       PClubBuffer->text()};
}

QList<QString> BuildEvent::judgeEntries() const {
    QList<QString> entries;
    for (int i = 0; i < Combo3->count(); ++i) entries << Combo3->itemText(i);
    return entries;
}

QList<SkaterListItem> BuildEvent::skaterItems() const {
    QList<SkaterListItem> items;
    for (int i = 0; i < Combo4->count(); ++i)
        items << SkaterListItem{Combo4->itemText(i), static_cast<Integer>(Combo4->itemData(i).toInt())};
    return items;
}

Integer BuildEvent::chosenGroup() const {
    return ValInteger(Combo5->currentText()).value_or(0);
}

void BuildEvent::addSkaterItem(int position, const SkaterListItem& item) {
    Combo4->insertItem(position, item.text, int(item.group));
    Combo4->setCurrentIndex(position);
}

// The skater count follows the list.
void BuildEvent::afterSkaterCountChange() {
    setup().NumSkaters = static_cast<Integer>(Combo4->count());
    Text1->setText(QString::number(Combo4->count()));
}

// Judges.

void BuildEvent::judgeAddClicked() {
    Dialogs& dialogs = services().dialogs;
    const QString name = NameBuffer->text();
    const QString city = ClubBuffer->text();
    if (JudgeBoxesIncomplete(name, city)) dialogs.message(BuildMessages::MissingNameOrCity);
    if (JudgeListFull(Combo3->count(), setup().NumJudges)) {
        dialogs.message(BuildMessages::TooManyJudges);
        return;
    }
    if (const auto refusal = JudgeCommaRefusal(name, city)) {
        dialogs.message(*refusal);
        return;
    }
    Combo3->addItem(JudgeEntry(name, city));
    Combo3->setCurrentIndex(Combo3->count() - 1);
    RebuildJudgeArrays(setup(), judgeEntries());
}

void BuildEvent::judgeDeleteClicked() {
    const int selected = Combo3->currentIndex();
    if (selected >= 0) Combo3->removeItem(selected);
    if (Combo3->count() == 0) return;
    Combo3->setCurrentIndex(0);
    RebuildJudgeArrays(setup(), judgeEntries());
}

void BuildEvent::judgeInsertClicked() {
    Dialogs& dialogs = services().dialogs;
    const QString name = NameBuffer->text();
    const QString city = ClubBuffer->text();
    if (JudgeBoxesIncomplete(name, city)) dialogs.message(BuildMessages::MissingNameOrCity);
    if (JudgeListFull(Combo3->count(), setup().NumJudges)) {
        dialogs.message(BuildMessages::TooManyJudges);
        return;
    }
    if (const auto refusal = JudgeCommaRefusal(name, city)) {
        dialogs.message(*refusal);
        return;
    }
    const int position = Combo3->currentIndex() + 1;
    Combo3->insertItem(position, JudgeEntry(name, city));
    Combo3->setCurrentIndex(position);
    RebuildJudgeArrays(setup(), judgeEntries());
}

void BuildEvent::judgeEditClicked() {
    Dialogs& dialogs = services().dialogs;
    const QString name = NameBuffer->text();
    const QString city = ClubBuffer->text();
    if (JudgeBoxesIncomplete(name, city)) dialogs.message(BuildMessages::MissingNameOrCity);
    if (const auto refusal = JudgeCommaRefusal(name, city)) {
        dialogs.message(*refusal);
        return;
    }
    const int selected = Combo3->currentIndex();
    if (selected >= 0) Combo3->setItemText(selected, JudgeEntry(name, city));
    if (Combo3->count() == 0) return;
    RebuildJudgeArrays(setup(), judgeEntries());
}

// Skaters.

void BuildEvent::skaterAddClicked() {
    Dialogs& dialogs = services().dialogs;
    const SkaterBoxes boxes = skaterBoxes();
    const bool pairs = pairsOrDanceShown();
    if (SkaterBoxesIncomplete(boxes, pairs)) dialogs.message(BuildMessages::MissingNameOrClub);
    if (SkaterListFull(Combo4->count())) {
        dialogs.message(BuildMessages::TooManySkaters);
        return;
    }
    if (const auto refusal = SkaterCommaRefusal(boxes)) {
        dialogs.message(*refusal);
        return;
    }
    addSkaterItem(Combo4->count(), SkaterListItem{SkaterEntry(boxes, pairs, EntryForm::Add), chosenGroup()});
    afterSkaterCountChange();
    RebuildSkaterArrays(setup(), skaterItems(), pairs);
}

void BuildEvent::skaterDeleteClicked() {
    const int selected = Combo4->currentIndex();
    if (selected >= 0) Combo4->removeItem(selected);
    afterSkaterCountChange();
    if (Combo4->count() == 0) return;
    Combo4->setCurrentIndex(0);
    RebuildSkaterArrays(setup(), skaterItems(), pairsOrDanceShown());
}

void BuildEvent::skaterInsertClicked() {
    Dialogs& dialogs = services().dialogs;
    const SkaterBoxes boxes = skaterBoxes();
    const bool pairs = pairsOrDanceShown();
    if (SkaterBoxesIncomplete(boxes, pairs)) dialogs.message(BuildMessages::MissingNameOrClub);
    if (SkaterListFull(Combo4->count())) {
        dialogs.message(BuildMessages::TooManySkaters);
        return;
    }
    if (const auto refusal = SkaterCommaRefusal(boxes)) {
        dialogs.message(*refusal);
        return;
    }
    addSkaterItem(Combo4->currentIndex() + 1,
                  SkaterListItem{SkaterEntry(boxes, pairs, EntryForm::InsertOrEdit), chosenGroup()});
    afterSkaterCountChange();
    RebuildSkaterArrays(setup(), skaterItems(), pairs);
}

void BuildEvent::skaterEditClicked() {
    Dialogs& dialogs = services().dialogs;
    const SkaterBoxes boxes = skaterBoxes();
    const bool pairs = pairsOrDanceShown();
    if (SkaterBoxesIncomplete(boxes, pairs)) dialogs.message(BuildMessages::MissingNameOrClub);
    if (const auto refusal = SkaterCommaRefusal(boxes)) {
        dialogs.message(*refusal);
        return;
    }
    const int selected = Combo4->currentIndex();
    if (selected >= 0) {
        Combo4->setItemText(selected, SkaterEntry(boxes, pairs, EntryForm::InsertOrEdit));
        Combo4->setItemData(selected, int(chosenGroup()));
    }
    if (Combo4->count() == 0) return;
    RebuildSkaterArrays(setup(), skaterItems(), pairs);
}
