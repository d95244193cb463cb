// The event builder's load and unload, FillForm, the level, segment, dance and
// judge-count choices with their event-model lookup, and the boxes that write
// the record's fields as they change.

#include "eventsetup/BuildEvent.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/EventModelLookup.h"
#include "model/Numbers.h"
#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "platform/WindowPlacement.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

// The only segment text, matched exactly, under which clearDanceUnlessDcd leaves the dance choice
// alone.
const QString kDcd = QStringLiteral("DCD");

// Fills a choice without running its handler and leaves no entry selected.
void FillChoice(QComboBox* combo, const QStringList& entries) {
    // Without the blocker, clearing and refilling would fire currentIndexChanged and run the
    // level, segment or dance handlers, writing into the record. Resetting to -1 matters because
    // addItems on an empty combo selects entry 0, and unloadedRecord stores a list's text only
    // when an entry is selected.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
}

// The count is clamped to the list size: a count of 10 over a 6-name list yields 6 entries, and a
// negative count yields none.
QStringList FirstEntries(const NameList& list, int count) {
    QStringList out;
    const int n = std::clamp(count, 0, static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i) out << list[static_cast<std::size_t>(i)];
    return out;
}

// Selects the first entry equal to the text (exact, case-sensitive); returns
// whether one was found. The selection stays when none is equal.
bool SelectEqual(QComboBox* combo, const QString& text) {
    // findText gives -1 when no entry matches, so the current selection is left untouched.
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return false;
    combo->setCurrentIndex(index);
    return true;
}

}  // namespace

// The order is needed: the controls must exist before they are wired. Wiring comes before load so
// that the load's selections and texts run the same handlers as the user. markSaved comes last so
// the event as shown counts as unchanged.
BuildEvent::BuildEvent(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    const Clock& clock = ctx_.services.clock;
    // Seeding from the clock makes each window draw a different Randomize order; seedRandom can
    // replace the seed for a repeatable draw.
    random_.seed(static_cast<std::mt19937::result_type>(clock.now().toMSecsSinceEpoch() ^
                                                        clock.elapsedMs()));
    buildControls();
    wireControls();
    load();
    markSaved();
}

BuildEvent::~BuildEvent() = default;

EventSetupRecord& BuildEvent::setup() const { return ctx_.state.EventSetup; }
SharedState& BuildEvent::state() const { return ctx_.state; }
Services& BuildEvent::services() const { return ctx_.services; }

void BuildEvent::wireControls() {
    connect(BuildLevels, &QComboBox::currentIndexChanged, this, &BuildEvent::levelChosen);
    connect(BuildSegments, &QComboBox::currentIndexChanged, this, &BuildEvent::segmentChosen);
    connect(BuildDances, &QComboBox::currentIndexChanged, this, &BuildEvent::danceChosen);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &BuildEvent::judgeCountChosen);

    // The competition name is stored through TrimBlanks, while the officials' boxes store their
    // text untrimmed.
    connect(CompetitionName, &QLineEdit::textChanged, this,
            [this](const QString& text) { setup().Competition = TrimBlanks(text); });
    connect(MaximumElements, &QLineEdit::textChanged, this, &BuildEvent::maximumElementsChanged);
    // Text1 is read-only, so only setText from code reaches this handler; text that does not parse
    // leaves NumSkaters as it was.
    connect(Text1, &QLineEdit::textChanged, this, &BuildEvent::skaterCountChanged);
    // A typed weight goes into the record at once; weights shown by the code
    // (event model, FillForm) reach it only through the segment choice and
    // the unload.
    for (int k = 0; k < 5; ++k) {
        // k is captured by value so each box writes its own slot. textEdited does not fire for
        // setText, which is why weights shown by code do not reach the record here.
        connect(PCWeight[static_cast<std::size_t>(k)], &QLineEdit::textEdited, this,
                [this, k](const QString& text) { weightChanged(k, text); });
    }

    // The officials' boxes store their text as typed.
    const std::pair<QLineEdit*, QString EventSetupRecord::*> officials[] = {
        {Text2, &EventSetupRecord::RefereeName},
        {Text3, &EventSetupRecord::RefereeCity},
        {Text4, &EventSetupRecord::AsstRefereeName},
        {Text5, &EventSetupRecord::AsstRefereeCity},
        {Text6, &EventSetupRecord::AccountantName},
        {Text7, &EventSetupRecord::AccountantCity},
        {Text8, &EventSetupRecord::AsstAccountantName},
        {Text9, &EventSetupRecord::AsstAccountantCity},
        {Text11, &EventSetupRecord::TechSpecName},
        {Text12, &EventSetupRecord::TechSpecCity},
        {Text13, &EventSetupRecord::AsstTechSpecName},
        {Text14, &EventSetupRecord::AsstTechSpecCity},
    };
    // Each box writes through its pointer to member; FillForm's setText fires textChanged and
    // writes the same text back into the record.
    for (const auto& [box, field] : officials) {
        connect(box, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { storeText(field, text); });
    }

    connect(Command1, &QPushButton::clicked, this, &BuildEvent::saveClicked);
    connect(Command2, &QPushButton::clicked, this, &BuildEvent::loadClicked);
    connect(Command3, &QPushButton::clicked, this, &BuildEvent::judgeAddClicked);
    connect(Command4, &QPushButton::clicked, this, &BuildEvent::judgeDeleteClicked);
    connect(Command5, &QPushButton::clicked, this, &BuildEvent::judgeInsertClicked);
    connect(Command6, &QPushButton::clicked, this, &BuildEvent::judgeEditClicked);
    connect(Command10, &QPushButton::clicked, this, &BuildEvent::skaterAddClicked);
    connect(Command9, &QPushButton::clicked, this, &BuildEvent::skaterDeleteClicked);
    connect(Command8, &QPushButton::clicked, this, &BuildEvent::skaterInsertClicked);
    connect(Command7, &QPushButton::clicked, this, &BuildEvent::skaterEditClicked);
    connect(Command11, &QPushButton::clicked, this, &BuildEvent::printStartOrderClicked);
    connect(Command13, &QPushButton::clicked, this, &BuildEvent::testEventClicked);
    connect(Command14, &QPushButton::clicked, this, &BuildEvent::randomizeClicked);
    // Command12 "Print Worksheet" has no action.
}

void BuildEvent::load() {
    SharedState& s = state();
    FillChoice(BuildLevels, FirstEntries(s.LevelList, s.LevelCount));
    FillChoice(BuildSegments, FirstEntries(s.SegmentList, s.SegmentCount));
    // The empty first entry means "no dance": index 0 stores an empty DanceName.
    FillChoice(BuildDances, QStringList{QString()} + FirstEntries(s.DanceList, s.DanceCount));

    // A held event keeps its number of judges; a new one starts with 7.
    const Integer heldJudges = setup().NumJudges;
    FillChoice(Combo2, {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"),
                        QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("13")});
    Combo2->setCurrentIndex(2);
    FillChoice(Combo5, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    // Combo5 has no handler here, so selecting group "1" writes nothing to the record.
    Combo5->setCurrentIndex(0);

    // A held event (loaded, built earlier in this run, or left by a station)
    // is shown, also when it holds judges but no skaters yet.
    if (HoldsEvent(setup())) {
        // This undoes the 7 written at Combo2's selection, so FillForm selects the held count. For
        // example, 5 judges gives index 1.
        setup().NumJudges = heldJudges;
        FillForm();
    } else {
        setup().NumJudges = 7;
    }
}

EventSetupRecord BuildEvent::unloadedRecord() const {
    EventSetupRecord r = setup();
    // Text that does not parse, such as an empty box, leaves the record's MaxElements.
    if (const auto elements = ValInteger(MaximumElements->text())) r.MaxElements = *elements;
    // A list stores its text only when an entry is selected: a level or
    // segment that is in no list (loaded, or left by a station) is kept.
    if (BuildLevels->currentIndex() >= 0) r.EventLevel = BuildLevels->currentText();
    if (BuildSegments->currentIndex() >= 0) r.EventSegment = BuildSegments->currentText();
    for (int k = 0; k < 5; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // Each weight is taken from its box only when ValSingle parses it, so level-only model
        // changes shown in the boxes reach the record here.
        if (const auto weight = ValSingle(PCWeight[at]->text())) r.ComponentWeight[at] = *weight;
    }
    return r;
}

namespace {
// The event without its save stamps: a stamp alone (a cancelled SAVE) is no change.
EventSetupRecord WithoutStamps(EventSetupRecord r) {
    r.SaveDate = Variant();
    r.SaveTime = Variant();
    return r;
}
}  // namespace

// The snapshot is what hasUnsavedChanges compares against; it is taken after the constructor's
// load, a LOAD or a successful SAVE.
void BuildEvent::markSaved() { saved_ = WithoutStamps(unloadedRecord()); }

bool BuildEvent::hasUnsavedChanges() const { return !(WithoutStamps(unloadedRecord()) == saved_); }

bool BuildEvent::mayClose() {
    // The dialog is shown only when something changed; a "No" answer makes closeEvent keep the
    // window.
    return !hasUnsavedChanges() || services().dialogs.ask(BuildMessages::CloseUnsaved);
}

void BuildEvent::closeEvent(QCloseEvent* event) {
    if (!mayClose()) {
        // Ignoring the event keeps the window, and with WA_DeleteOnClose it is not deleted either.
        event->ignore();
        return;
    }
    // The record is written before accept, so it outlives the window, which WA_DeleteOnClose
    // deletes.
    setup() = unloadedRecord();
    event->accept();
}

void BuildEvent::FillForm() {
    // r is the shared record itself. Every selection and setText below fires a handler that writes
    // into it while it is being read. For example, a level change shows the event model, whose
    // texts run maximumElementsChanged.
    EventSetupRecord& r = setup();
    CompetitionName->setText(r.Competition);
    SelectEqual(BuildLevels, r.EventLevel);
    const int segmentBefore = BuildSegments->currentIndex();
    // Selecting the index already current emits no signal, so segmentChosen does not run. This
    // branch does its record steps by hand.
    if (SelectEqual(BuildSegments, r.EventSegment) && BuildSegments->currentIndex() == segmentBefore) {
        // The segment shown is the record's already: no new event model, but
        // a segment other than "DCD" still holds no dance.
        r.EventSegment = BuildSegments->currentText();
        clearDanceUnlessDcd();
    }
    // After clearDanceUnlessDcd, a segment other than "DCD" has an empty DanceName, so this
    // selects entry 0.
    SelectEqual(BuildDances, r.DanceName);

    if (const auto index = JudgeCountIndex(r.NumJudges)) {
        const int before = Combo2->currentIndex();
        Combo2->setCurrentIndex(*index);
        // As with the segment: with 7 judges, index 2 is already selected by load, so no signal
        // fires and the handler is called directly.
        if (*index >= 0 && *index == before) judgeCountChosen(*index);
    }

    Text1->setText(QString::number(r.NumSkaters));
    Text2->setText(r.RefereeName);
    Text3->setText(r.RefereeCity);
    Text4->setText(r.AsstRefereeName);
    Text5->setText(r.AsstRefereeCity);
    Text6->setText(r.AccountantName);
    Text7->setText(r.AccountantCity);
    Text8->setText(r.AsstAccountantName);
    Text9->setText(r.AsstAccountantCity);
    Text11->setText(r.TechSpecName);
    Text12->setText(r.TechSpecCity);
    Text13->setText(r.AsstTechSpecName);
    Text14->setText(r.AsstTechSpecCity);
    // Long names show their beginning.
    for (QLineEdit* box : {CompetitionName, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9,
                           Text11, Text12, Text13, Text14})
        box->setCursorPosition(0);

    Combo3->clear();
    // A negative count lists no judges; a count above MaxJudges lists only MaxJudges entries.
    const int judges = std::clamp<int>(r.NumJudges, 0, MaxJudges);
    for (int i = 0; i < judges; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        Combo3->addItem(JudgeEntry(r.JudgeName[slot], r.JudgeCity[slot]));
    }
    if (Combo3->count() > 0) Combo3->setCurrentIndex(0);

    Combo4->clear();
    // Whether partners are shown decides whether each skater entry includes the partner's name and
    // club.
    const bool pairs = pairsOrDanceShown();
    const int skaters = std::clamp<int>(r.NumSkaters, 0, MaxSkaters);
    for (int i = 0; i < skaters; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const SkaterBoxes boxes{r.SkaterName[slot], r.SkaterClub[slot], r.PartnerName[slot],
                                r.PartnerClub[slot]};
        // The warm-up group travels as the item's data, not as part of its text.
        Combo4->addItem(SkaterEntry(boxes, pairs, EntryForm::Add), int(r.WarmupGroup[slot]));
    }
    if (Combo4->count() > 0) Combo4->setCurrentIndex(0);

    // The record's MaxElements and weights are shown last, as the handlers above left them.
    MaximumElements->setText(FormatPadded(r.MaxElements, 2));
    for (int k = 0; k < 5; ++k) {
        PCWeight[static_cast<std::size_t>(k)]->setText(
            FormatFixed(r.ComponentWeight[static_cast<std::size_t>(k)], 2));
    }
}

void BuildEvent::levelChosen(int index) {
    // A cleared or refilled list reports -1, which must not overwrite the record.
    if (index < 0) return;
    setup().EventLevel = BuildLevels->currentText();
    ShowEventModel();
}

void BuildEvent::segmentChosen(int index) {
    if (index < 0) return;
    setup().EventSegment = BuildSegments->currentText();
    // Only a segment change copies the model's weights into the record; a level change shows them
    // in the boxes, and they reach the record only through the unload.
    setup().ComponentWeight = ShowEventModel().Weight;
    clearDanceUnlessDcd();
}

void BuildEvent::clearDanceUnlessDcd() {
    // With no dance entries (lists not yet filled), there is nothing to clear.
    if (BuildSegments->currentText() == kDcd || BuildDances->count() == 0) return;
    // Setting the index already current would emit nothing, so the handler is called itself to
    // write the empty name.
    if (BuildDances->currentIndex() == 0) {
        danceChosen(0);
    } else {
        BuildDances->setCurrentIndex(0);
    }
}

void BuildEvent::danceChosen(int index) {
    if (index < 0) return;
    setup().DanceName = BuildDances->currentText();
}

void BuildEvent::judgeCountChosen(int index) {
    if (index < 0) return;
    // The entry text is the count itself: "9" stores 9.
    if (const auto count = ValInteger(Combo2->currentText())) setup().NumJudges = *count;
}

EventModel BuildEvent::ShowEventModel() {
    const QString level = BuildLevels->currentText();
    const QString segment = BuildSegments->currentText();
    // Without a matching row the values are those of an empty row.
    EventModel shown;
    // Zero-filling the weights makes a level and segment with no matching row show 0.00 in every
    // weight box.
    shown.Weight.fill(0.0f);
    if (const int row = FindEventModel(state(), level, segment, Qt::CaseSensitive); row >= 0)
        shown = state().EventModels[static_cast<std::size_t>(row)];
    // This setText fires maximumElementsChanged and so writes the record. The weight boxes below
    // do not, because they listen to textEdited only.
    MaximumElements->setText(FormatPadded(shown.MaxElements, 2));
    for (int k = 0; k < 5; ++k) {
        const auto w = static_cast<std::size_t>(k);
        PCWeight[w]->setText(FormatFixed(shown.Weight[w], 2));
    }
    return shown;
}

void BuildEvent::storeText(QString EventSetupRecord::*field, const QString& text) {
    setup().*field = text;
}

void BuildEvent::maximumElementsChanged(const QString& text) {
    if (const auto elements = ValInteger(text)) setup().MaxElements = *elements;
}

void BuildEvent::skaterCountChanged(const QString& text) {
    if (const auto count = ValInteger(text)) setup().NumSkaters = *count;
}

void BuildEvent::weightChanged(int k, const QString& text) {
    // Text that does not parse, for example "x", leaves the stored weight as it was.
    if (const auto weight = ValSingle(text))
        setup().ComponentWeight[static_cast<std::size_t>(k)] = *weight;
}

namespace {
BuildEvent* OpenBuilder(const AppContext& ctx) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* open = qobject_cast<BuildEvent*>(w);
        // Builders are matched by the context's address; a hidden builder or one of another
        // context is passed over.
        if (open && &open->context() == &ctx && open->isVisible()) return open;
    }
    return nullptr;
}
}  // namespace

BuildEvent& ShowBuildEvent(AppContext& ctx, QWidget* beside) {
    // At most one visible builder per context: a second call brings the open one forward instead
    // of loading a new one.
    if (BuildEvent* open = OpenBuilder(ctx)) {
        open->raise();
        open->activateWindow();
        return *open;
    }
    auto* builder = new BuildEvent(ctx);
    // Closing deletes the window; the returned reference is valid only until then.
    builder->setAttribute(Qt::WA_DeleteOnClose);
    if (beside) PlaceBeside(*builder, *beside);
    builder->show();
    return *builder;
}

bool BuildEventMayClose(AppContext& ctx) {
    BuildEvent* open = OpenBuilder(ctx);
    // With no builder open there is nothing to lose; otherwise its own close question decides.
    return !open || open->mayClose();
}

}  // namespace duv
