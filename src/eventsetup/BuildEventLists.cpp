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
#include "ui/AppContext.h"

namespace duv {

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

// ADD, INSERT and EDIT: empty boxes warn and the command goes on; a full list
// (ADD and INSERT only) and a comma refuse.
void BuildEvent::judgeListCommand(ListCommand command) {
    Dialogs& dialogs = services().dialogs;
    const QString name = NameBuffer->text();
    const QString city = ClubBuffer->text();
    if (JudgeBoxesIncomplete(name, city)) dialogs.message(BuildMessages::MissingNameOrCity);
    if (command != ListCommand::Edit && JudgeListFull(Combo3->count(), setup().NumJudges)) {
        dialogs.message(BuildMessages::TooManyJudges);
        return;
    }
    if (const auto refusal = JudgeCommaRefusal(name, city)) {
        dialogs.message(*refusal);
        return;
    }
    const QString entry = JudgeEntry(name, city);
    if (command == ListCommand::Edit) {
        const int selected = Combo3->currentIndex();
        if (selected >= 0) Combo3->setItemText(selected, entry);
        if (Combo3->count() == 0) return;
    } else {
        const int position = command == ListCommand::Add ? Combo3->count() : Combo3->currentIndex() + 1;
        Combo3->insertItem(position, entry);
        Combo3->setCurrentIndex(position);
    }
    RebuildJudgeArrays(setup(), judgeEntries());
}

void BuildEvent::judgeAddClicked() { judgeListCommand(ListCommand::Add); }

void BuildEvent::judgeDeleteClicked() {
    const int selected = Combo3->currentIndex();
    if (selected >= 0) Combo3->removeItem(selected);
    if (Combo3->count() == 0) return;
    Combo3->setCurrentIndex(0);
    RebuildJudgeArrays(setup(), judgeEntries());
}

void BuildEvent::judgeInsertClicked() { judgeListCommand(ListCommand::Insert); }

void BuildEvent::judgeEditClicked() { judgeListCommand(ListCommand::Edit); }

// Skaters.

// ADD, INSERT and EDIT, as for the judges; ADD writes the entry in its own
// form, INSERT and EDIT in theirs.
void BuildEvent::skaterListCommand(ListCommand command) {
    Dialogs& dialogs = services().dialogs;
    const SkaterBoxes boxes = skaterBoxes();
    const bool pairs = pairsOrDanceShown();
    if (SkaterBoxesIncomplete(boxes, pairs)) dialogs.message(BuildMessages::MissingNameOrClub);
    if (command != ListCommand::Edit && SkaterListFull(Combo4->count())) {
        dialogs.message(BuildMessages::TooManySkaters);
        return;
    }
    if (const auto refusal = SkaterCommaRefusal(boxes)) {
        dialogs.message(*refusal);
        return;
    }
    const EntryForm form = command == ListCommand::Add ? EntryForm::Add : EntryForm::InsertOrEdit;
    const SkaterListItem item{SkaterEntry(boxes, pairs, form), chosenGroup()};
    if (command == ListCommand::Edit) {
        const int selected = Combo4->currentIndex();
        if (selected >= 0) {
            Combo4->setItemText(selected, item.text);
            Combo4->setItemData(selected, int(item.group));
        }
        if (Combo4->count() == 0) return;
    } else {
        addSkaterItem(command == ListCommand::Add ? Combo4->count() : Combo4->currentIndex() + 1, item);
        afterSkaterCountChange();
    }
    RebuildSkaterArrays(setup(), skaterItems(), pairs);
}

void BuildEvent::skaterAddClicked() { skaterListCommand(ListCommand::Add); }

void BuildEvent::skaterDeleteClicked() {
    const int selected = Combo4->currentIndex();
    if (selected >= 0) Combo4->removeItem(selected);
    afterSkaterCountChange();
    if (Combo4->count() == 0) return;
    Combo4->setCurrentIndex(0);
    RebuildSkaterArrays(setup(), skaterItems(), pairsOrDanceShown());
}

void BuildEvent::skaterInsertClicked() { skaterListCommand(ListCommand::Insert); }

void BuildEvent::skaterEditClicked() { skaterListCommand(ListCommand::Edit); }

}  // namespace duv
