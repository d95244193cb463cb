/*
 * A results window that mirrors a ResultsState into its widgets and feeds edits back. showState
 * writes every widget with showing_ set, and each handler ignores changes made while it is set, so
 * redisplay never loops back into the state. Cell and base-value edits go through session_, which
 * recalculates; the other boxes, ticks and trim options are written straight into state_. Combos
 * and the Forward and Back buttons call session_ methods whose messages finish shows after
 * redisplaying. Mouse releases on grid boxes go to the onGraphBox callback, and Shift toggles a
 * mark's exclusion.
 */
#include "results/ROREzivodu.h"

#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "model/ProtocolReader.h"
#include "model/Reports.h"
#include "platform/TabOrder.h"
#include "ui/AppContext.h"
#include "ui/HistoryFile.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

// These index the combos array and comboChanged_, and runCombo maps them to handlers.
constexpr int CompetitionCombo = 0;
constexpr int EventCombo = 1;
constexpr int SkaterCombo = 2;

// Sets a box's text only when it differs, so that the cursor of the box
// being typed in stays where it is.
void Show(QLineEdit* box, const QString& text) {
    if (box && box->text() != text) box->setText(text);
}

void Show(QCheckBox* box, bool ticked) {
    if (box && box->isChecked() != ticked) box->setChecked(ticked);
}

// The style sheet is compared first, so an unchanged box is not restyled on every redisplay.
void ShowColour(QLineEdit* box, bool red) {
    if (!box) return;
    const char* sheet = red ? "background-color: rgb(255, 0, 0);" : "background-color: rgb(255, 255, 255);";
    if (box->styleSheet() != QLatin1String(sheet)) box->setStyleSheet(QLatin1String(sheet));
}

// Fills a list with the entries and selects one, without running its handler.
void ShowList(QComboBox* combo, const QStringList& entries, int selected, const QString& placeholder) {
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    // The list is rebuilt only when its entries changed, so redisplay keeps an open list intact.
    if (shown != entries) {
        combo->clear();
        combo->addItems(entries);
    }
    // The placeholder shows when nothing is selected, and disabled lists use it to show the chosen
    // competition and segment.
    combo->setPlaceholderText(placeholder);
    combo->setCurrentIndex(selected >= 0 && selected < entries.size() ? selected : -1);
}

}  // namespace

// session_ is given *state_, so state_ has to exist by then.
ROREzivodu::ROREzivodu(AppContext& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), state_(std::make_unique<ResultsState>()), session_(ctx.state, *state_) {
    setObjectName(QStringLiteral("ROREzivodu"));
    setWindowTitle(QStringLiteral(" "));  // an empty title bar
    buildControls();
    buildMenus();
    // Loading: the grid model, the segment list with nothing selected, the
    // bias dialog's settings.
    session_.loadScreen();
    ctx_.state.EventListIndex = -1;
    showState();
    // Handlers are connected only after the first display, so filling the widgets writes nothing
    // back.
    connectHandlers();
    TabOrderFollowsLayout(*this);
}

ROREzivodu::~ROREzivodu() = default;

void ROREzivodu::connectHandlers() {
    // Cells are numbered from 1, matching the grid's cell indices; entry 0 of Text1 is not used
    // here.
    for (int index = 1; index <= GridCells; ++index) {
        QLineEdit* cell = Text1[static_cast<std::size_t>(index)];
        connect(cell, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            if (!showing_) session_.setCell(index, text);
        });
        cell->installEventFilter(this);
    }
    // The boxes whose clicks the graphs answer.
    for (QLineEdit* box : QualAve) box->installEventFilter(this);
    for (QLineEdit* box : QualSigma) box->installEventFilter(this);
    for (int j = 1; j <= GridJudges; ++j) JudgeTotal[static_cast<std::size_t>(j)]->installEventFilter(this);
    for (int row = 0; row < GridElementRows; ++row) {
        Class[static_cast<std::size_t>(row)]->installEventFilter(this);
        Descr[static_cast<std::size_t>(row)]->installEventFilter(this);
    }
    for (int row = 0; row < GridRows; ++row) {
        connect(BaseValue[static_cast<std::size_t>(row)], &QLineEdit::textChanged, this,
                [this, row](const QString& text) {
                    if (!showing_) session_.setBaseValue(row, text);
                });
        connect(Check2[static_cast<std::size_t>(row)], &QCheckBox::toggled, this, [this, row](bool on) {
            if (!showing_) state_->Grid.Check2[static_cast<std::size_t>(row)] = on;
        });
    }
    for (int j = 0; j < GridJudges; ++j)
        connect(Check1[static_cast<std::size_t>(j)], &QCheckBox::toggled, this, [this, j](bool on) {
            if (!showing_) state_->Grid.Check1[static_cast<std::size_t>(j)] = on;
        });
    for (int row = 0; row < GridElementRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        connect(Check3[r], &QCheckBox::toggled, this, [this, r](bool on) {
            if (!showing_) state_->Grid.Check3[r] = on;
        });
        connect(Descr[r], &QLineEdit::textChanged, this, [this, r](const QString& text) {
            if (!showing_) state_->Grid.Descr[r] = text;
        });
        connect(Class[r], &QLineEdit::textChanged, this, [this, r](const QString& text) {
            if (!showing_) state_->Grid.Class[r] = text;
        });
    }
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) state_->Grid.Text2 = text;
    });
    // The six buttons map to TrimMethodType by position. Only the button turned on writes, so the
    // previous button's toggle-off is ignored.
    for (int k = 0; k < 6; ++k)
        connect(Option[static_cast<std::size_t>(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on && !showing_) state_->TrimMethod = static_cast<TrimMethodType>(k);
        });

    const std::array<QComboBox*, 3> combos{CompetitionList, EventList, SkaterList};
    for (int which = 0; which < 3; ++which) {
        QComboBox* combo = combos[static_cast<std::size_t>(which)];
        // A change runs the handler; choosing the entry already selected
        // (which changes nothing) runs it through `activated`.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, which](int index) {
            // An index of -1 comes from clearing the list.
            if (showing_ || index < 0) return;
            // The user's choice emits `activated` right after this; a change
            // made by code does not, so the mark lasts until the event loop.
            comboChanged_[static_cast<std::size_t>(which)] = true;
            QMetaObject::invokeMethod(
                this, [this, which] { comboChanged_[static_cast<std::size_t>(which)] = false; },
                Qt::QueuedConnection);
            runCombo(which, index);
        });
        // After a user's change, this finds the mark set, clears it and stops, so the handler runs
        // once. Choosing the selected entry again emits only this signal, so it runs here.
        connect(combo, &QComboBox::activated, this, [this, which](int index) {
            bool& changed = comboChanged_[static_cast<std::size_t>(which)];
            if (changed) {
                changed = false;
                return;
            }
            runCombo(which, index);
        });
    }
    connect(Forward, &QPushButton::clicked, this, [this] { finish(session_.forward()); });
    connect(Back, &QPushButton::clicked, this, [this] { finish(session_.back()); });
}

void ROREzivodu::runCombo(int which, int index) {
    switch (which) {
        case CompetitionCombo: selectCompetition(index); break;
        case EventCombo: selectSegment(index); break;
        default: selectSkater(index); break;
    }
}

void ROREzivodu::selectCompetition(int index) { finish(session_.selectCompetition(index)); }
void ROREzivodu::selectSegment(int index) { finish(session_.selectSegment(index)); }
void ROREzivodu::selectSkater(int index) { finish(session_.selectSkaterEntry(index)); }

// Redisplaying first means any message box appears over the new state.
void ROREzivodu::finish(const QStringList& messages) {
    showState();
    showMessages(messages);
}

void ROREzivodu::showMessages(const QStringList& messages) {
    if (messages.isEmpty()) return;
    showMessages(messages, session_.where());
}

void ROREzivodu::showMessages(const QStringList& messages, const WalkNotices::Where& where) {
    if (messages.isEmpty()) return;
    // While a walk is running, messages join its notices instead of opening boxes.
    if (WalkNotices* notices = session_.notices()) {
        for (const QString& text : messages) notices->message(text, where);
        return;
    }
    QStringList lines = messages;
    lines.removeDuplicates();  // opening a file shows its first skater twice
    ctx_.services.dialogs.message(lines.join(QLatin1Char('\n')));
}

// Only the outermost call reports; a nested call runs its walk inside the outer scope and returns.
// The history failure listener is detached for the walk and restored afterwards. Any failure is
// then taken as one more notice.
void ROREzivodu::runWalk(const std::function<void()>& walk) {
    WalkNotices notices;
    bool outermost = false;
    {
        const NoticeScope scope(session_, notices);
        outermost = scope.outermost();
        // A history file that stops taking the reports is one of the walk's
        // notices, not a box of its own in the middle of the walk.
        ReportState& reports = ctx_.state.Reports;
        std::function<void()> listener;
        if (outermost) listener = std::exchange(reports.HistoryFailureListener, nullptr);
        walk();
        if (outermost) reports.HistoryFailureListener = std::move(listener);
    }
    if (!outermost) return;
    if (const auto failure = TakeHistoryFailure(ctx_.state)) notices.message(HistoryFailureMessage(*failure));
    if (notices.isEmpty()) return;
    writeNotices(notices);
    // Several notices: the box gives their counts and the list is to be read
    // in the Message Center. A single one stands whole in the box.
    if (notices.count() > 1) ctx_.showMessageCenter();
    ctx_.services.dialogs.message(notices.summary());
}

// Writes the heading and every notice line to the Message Center report with CRLF breaks, ending
// with a blank line.
void ROREzivodu::writeNotices(const WalkNotices& notices) {
    SharedState& s = ctx_.state;
    const QString lineBreak = QStringLiteral("\r\n");
    const QStringList lines = QStringList{WalkNotices::heading()} + notices.lines();
    ReportText(s, ReportToMessageCenter, lineBreak + lines.join(lineBreak) + lineBreak + lineBreak);
}

// Disabled lists show the stored competition text and the upper-cased event text as placeholders.
void ROREzivodu::showLists() {
    const SharedState& s = ctx_.state;
    const ResultsState& r = *state_;
    ShowList(CompetitionList, s.CompetitionList, s.CompetitionListIndex, r.ListsEnabled ? QString() : r.CompetitionText);
    ShowList(EventList, ProtocolSegmentCodes(), s.EventListIndex,
             r.ListsEnabled ? QString() : r.EventText.toUpper());
    ShowList(SkaterList, r.SkaterList, r.SkaterListIndex, QString());
    CompetitionList->setEnabled(r.ListsEnabled);
    EventList->setEnabled(r.ListsEnabled);
}

// showing_ stays set for the whole fill, so every signal the fill raises is ignored; it must be
// cleared at the end.
void ROREzivodu::showState() {
    showing_ = true;
    const ResultsGrid& g = state_->Grid;
    for (int index = 1; index <= GridCells; ++index) {
        Show(Text1[static_cast<std::size_t>(index)], g.Text1(index));
        paintCell(index);
    }
    for (int row = 0; row < GridRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        Show(BaseValue[r], g.BaseValue(row));
        Show(Check2[r], g.Check2[r]);
    }
    for (int j = 0; j < GridJudges; ++j) Show(Check1[static_cast<std::size_t>(j)], g.Check1[static_cast<std::size_t>(j)]);
    for (int row = 0; row < GridElementRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        Show(Check3[r], g.Check3[r]);
        Show(Descr[r], g.Descr[r]);
        ShowColour(Descr[r], g.DescrRed[r]);
        Show(Class[r], g.Class[r]);
        Show(ETotal[r], g.ETotal[r]);
    }
    for (int j = 1; j <= GridJudges; ++j) {
        const auto b = static_cast<std::size_t>(j);
        Show(PCTotal[b], g.PCTotal[b]);
        Show(PCSigma[b], g.PCSigma[b]);
        Show(JudgeTotal[b], g.JudgeTotal[b]);
    }
    for (int i = 0; i < StatisticsRows; ++i) {
        const auto b = static_cast<std::size_t>(i);
        Show(QualAve[b], g.QualAve[b]);
        Show(QualSigma[b], g.QualSigma[b]);
        Show(QualSDM[b], g.QualSDM[b]);
    }
    Show(Text2, g.Text2);
    Show(AveTotal, g.AveTotal);
    Show(RSSTotal, g.RSSTotal);
    const auto method = static_cast<std::size_t>(state_->TrimMethod);
    // A TrimMethod beyond the buttons changes no button. Ticking one radio button unticks the
    // others in its group.
    if (method < Option.size() && !Option[method]->isChecked()) Option[method]->setChecked(true);
    mnuOptionsItem[0]->setChecked(state_->TrimHighLowJudge);
    mnuOptionsItem[1]->setChecked(state_->UseCurrentPointModel);
    mnuOptionsItem[2]->setChecked(state_->WriteHtmlTables);
    mnuOptionsItem[3]->setChecked(state_->ShowAnomalyDetails != 0);
    // Ticked only when the history file is wanted and actually open.
    mnuOptionsItem[4]->setChecked(state_->UseHistoryFile && ctx_.state.HistoryFileOpen == FlagSet);
    showLists();
    showing_ = false;
}

void ROREzivodu::paintCell(int index) {
    ShowColour(Text1[static_cast<std::size_t>(index)], session_.cellExcluded(index));
}

// Shift alone with any mouse button toggles the exclusion of the mark; then
// the graphs get the release. The other graph boxes go to the graphs as they
// are.
bool ROREzivodu::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QMainWindow::eventFilter(watched, event);
    // The cast holds because only release and double-click events reach this point.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::KeyboardModifiers keys = mouse->modifiers();
    auto graph = [this, keys](GridBox box, int index) {
        if (onGraphBox) onGraphBox(box, index, keys);
    };
    auto find = [watched](const auto& boxes, int first) {
        for (int i = first; i < static_cast<int>(boxes.size()); ++i)
            if (boxes[static_cast<std::size_t>(i)] == watched) return i;
        return -1;
    };
    // A double click sends only Descr boxes to the graphs; the Shift toggle acts on release only.
    if (type == QEvent::MouseButtonDblClick) {
        if (const int row = find(Descr, 0); row >= 0) graph(GridBox::Descr, row);
        return QMainWindow::eventFilter(watched, event);
    }
    if (const int index = find(Text1, 1); index >= 0) {
        // Shift must be the only modifier, so Shift with Ctrl does not toggle.
        if (keys == Qt::ShiftModifier) {
            session_.toggleExclusion(index);
            paintCell(index);
        }
        graph(GridBox::Text1, index);
    } else if (const int box = find(JudgeTotal, 1); box >= 0) {
        graph(GridBox::JudgeTotal, box);
    } else if (mouse->button() == Qt::LeftButton) {
        // A click: the left button released.
        if (const int row = find(QualAve, 0); row >= 0) graph(GridBox::QualAve, row);
        else if (const int r = find(QualSigma, 0); r >= 0) graph(GridBox::QualSigma, r);
        else if (const int c = find(Class, 0); c >= 0) graph(GridBox::Class, c);
    }
    // The event is always passed on, so the boxes keep their own mouse handling.
    return QMainWindow::eventFilter(watched, event);
}

// Closes an open history file and turns its use off, so a new results window starts without it,
// then returns to the start form when one is set.
void ROREzivodu::closeEvent(QCloseEvent* event) {
    if (ctx_.state.HistoryFileOpen == FlagSet) CloseHistoryFile(ctx_.state);
    state_->UseHistoryFile = false;
    event->accept();
    if (ctx_.showStartForm) ctx_.showStartForm();
}

// The window deletes itself when closed, so the returned reference is valid only until then.
ROREzivodu& ShowResults(AppContext& ctx) {
    auto* screen = new ROREzivodu(ctx);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // The whole screen also where no window manager maximises windows.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) screen->setGeometry(primary->availableGeometry());
    screen->showMaximized();
    return *screen;
}

}  // namespace duv
