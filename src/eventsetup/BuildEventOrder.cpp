// The event builder's commands on the whole event: Randomize draws the start
// order and numbers the warm-up groups, Print Start Order writes the sheet
// into the box at the right, Test Event fills the record with a test event.

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include "eventsetup/BuildEvent.h"
#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "ui/AppContext.h"

namespace duv {

void BuildEvent::randomizeClicked() {
    const int n = Combo4->count();
    if (n < 2) return;
    // Every order of the skaters is equally likely; no entry is rebuilt, so
    // nothing is dropped, doubled or warned about.
    const QList<SkaterListItem> before = skaterItems();
    const std::vector<int> order = ShuffledOrder(n, random_);
    Combo4->clear();
    QList<SkaterListItem> after;
    for (int from : order) {
        after << before.at(from);
        Combo4->addItem(before.at(from).text, int(before.at(from).group));
    }
    afterSkaterCountChange();
    Combo4->setCurrentIndex(0);
    EventSetupRecord& r = setup();
    RebuildSkaterArrays(r, after, pairsOrDanceShown());
    // The record takes the group rule; the entries keep their own groups.
    const bool pairs = IsPairsOrDance(r.EventSegment);
    for (int i = 0; i < n && i < MaxSkaters; ++i) r.WarmupGroup[static_cast<std::size_t>(i)] = GroupRule(i, pairs);
}

void BuildEvent::printStartOrderClicked() {
    const QString sheet =
        StartOrderSheet(setup(), Combo3->count(), Combo4->count(), pairsOrDanceShown(), QLocale());
    QString shown = sheet;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text10->setPlainText(shown);
}

void BuildEvent::testEventClicked() {
    Services& sv = services();
    if (setup().NumSkaters != 0 && !sv.dialogs.ask(BuildMessages::ReplaceEvent)) return;
    FillTestEvent(setup(), TrimBlanks(CompetitionName->text()), sv.clock.now());
    FillForm();
}

}  // namespace duv
