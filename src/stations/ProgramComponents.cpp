/*
 * Runs a modal dialog for entering the five program component marks of the current skater, where
 * each row picks a whole mark on one ribbon strip and a quarter on another. kRows maps each
 * component index to the dialog's named member fields, so build, sync and the accessors reach the
 * widgets of a row by index. Every ribbon click goes to marks_ first and then sync redraws that
 * row from marks_. The constructor must build the widgets before marks_.load, because showRows and
 * sync read marks_ and write into those widgets. EnterComponents runs the dialog, then logs and
 * returns what it left in the shared state.
 */
#include "stations/ProgramComponents.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "model/Dates.h"
#include "model/Numbers.h"
#include "model/SharedState.h"
#include "platform/ModalRunner.h"
#include "platform/SSRibbon.h"
#include "platform/TabOrder.h"
#include "ui/AppContext.h"
#include "ui/InputLog.h"

namespace duv {

namespace {

using P = ProgramComponents;

// Member pointers into ProgramComponents for one row's controls, so the same code can reach the
// differently named fields of rows A..E.
struct RowControls {
    QLabel* P::*title;
    std::array<SSRibbon*, 11> P::*whole;
    std::array<SSRibbon*, 4> P::*quarter;
    SSPanel* P::*wholePanel;
    SSPanel* P::*quarterPanel;
    QLineEdit* P::*box;
};

// The even panels hold the whole-mark ribbons and the odd panels hold the quarters; for example,
// row A pairs SSPanel2 (whole) with SSPanel1 (quarter).
constexpr std::array<RowControls, ComponentCount> kRows = {{
    {&P::Label1, &P::MarkA1, &P::MarkA2, &P::SSPanel2, &P::SSPanel1, &P::Text1},
    {&P::Label2, &P::MarkB1, &P::MarkB2, &P::SSPanel4, &P::SSPanel3, &P::Text2},
    {&P::Label3, &P::MarkC1, &P::MarkC2, &P::SSPanel6, &P::SSPanel5, &P::Text3},
    {&P::Label4, &P::MarkD1, &P::MarkD2, &P::SSPanel8, &P::SSPanel7, &P::Text4},
    {&P::Label5, &P::MarkE1, &P::MarkE2, &P::SSPanel10, &P::SSPanel9, &P::Text5},
}};

// at() throws std::out_of_range for a component outside 0..ComponentCount-1, rather than reading
// past the table.
const RowControls& Row(int component) { return kRows.at(static_cast<std::size_t>(component)); }

const QSize RibbonSize(30, 26);
const QColor RibbonUp(Qt::white);
const QColor RibbonDown(0, 255, 255);  // light cyan: the ribbon that is down

// The quarter step times 25, padded to two digits behind a dot: step 1 gives ".25" and step 3
// gives ".75".
QString QuarterFace(int q) { return QStringLiteral(".") + FormatPadded(q * 25, 2); }

QString Face(SSRibbon* r) { return r->faceText(); }

// Puts a ribbon up or down and draws its face to match (a click has already
// toggled the ribbon, so the face is drawn whatever the state was).
void SetDown(SSRibbon* r, bool down) {
    r->setValue(down);
    r->setFace(Face(r), Qt::black, down ? RibbonDown : RibbonUp, RibbonSize);
}

// The new row layout is handed back through the reference and is owned by the panel it lays out.
SSPanel* MakePanel(QWidget* parent, QHBoxLayout*& row) {
    auto* panel = new SSPanel(parent);
    row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(2);
    return panel;
}

SSRibbon* MakeRibbon(SSPanel* panel, QHBoxLayout* row, const QString& face) {
    auto* r = new SSRibbon(panel);
    r->setStaysDown(true);
    r->setFace(face, Qt::black, RibbonUp, RibbonSize);
    row->addWidget(r);
    return r;
}

QLineEdit* MakeMarkBox(QWidget* parent) {
    // Disabled so that only ribbon clicks change the mark; the colours are set for the Disabled
    // group too, so the disabled box still shows blue on grey.
    auto* box = new QLineEdit(QStringLiteral("0.0"), parent);
    box->setEnabled(false);
    box->setAlignment(Qt::AlignCenter);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    QPalette p = box->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Text, Qt::blue);
        p.setColor(g, QPalette::Base, QColor(192, 192, 192));
    }
    box->setPalette(p);
    // Wide enough for "00.000" in the bold font, plus 16 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00.000")) + 16);
    return box;
}

}  // namespace

// The order matters: load must come after build and before showRows and sync, which read the
// loaded marks. The tab order is set last, once every widget is in the layout.
ProgramComponents::ProgramComponents(SharedState& state, const Clock& clock, QWidget* parent)
    : QDialog(parent), marks_(state, clock) {
    setWindowTitle(QStringLiteral("Program Component Marks"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    build();
    marks_.load();
    showRows();
    for (int c = 0; c < ComponentCount; ++c) sync(c);
    adjustSize();
    TabOrderFollowsLayout(*this);
}

void ProgramComponents::build() {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    QFont titleFont = font();
    titleFont.setBold(true);

    int gridRow = 0;
    for (int c = 0; c < ComponentCount; ++c) {
        const RowControls& rc = Row(c);
        // The heading takes a grid row of its own before the third component, so rows fall at 0,
        // 1, heading at 2, then 3, 4, 5, and the buttons at 6.
        if (c == 2) {
            Label6 = new QLabel(QStringLiteral("PRESENTATION"), this);
            Label6->setFont(titleFont);
            Label6->setAlignment(Qt::AlignCenter);
            grid->addWidget(Label6, gridRow++, 0, 1, 4);
        }
        auto* title = new QLabel(this);
        title->setFont(titleFont);
        this->*(rc.title) = title;

        QHBoxLayout* wholeRow = nullptr;
        SSPanel* wholePanel = MakePanel(this, wholeRow);
        this->*(rc.wholePanel) = wholePanel;
        auto& whole = this->*(rc.whole);
        // Ribbons 0..MaxWholeMark are stored with operator[] into an array of 11, so MaxWholeMark
        // must stay at most 10.
        for (int n = 0; n <= MaxWholeMark; ++n) {
            whole[static_cast<std::size_t>(n)] = MakeRibbon(wholePanel, wholeRow, QString::number(n));
            // c and n are captured by value, and the click's argument is ignored; sync redraws the
            // whole row, so the ribbon that was down before goes back up.
            connect(whole[static_cast<std::size_t>(n)], &SSRibbon::Click, this, [this, c, n](int) {
                marks_.selectWhole(c, n);
                sync(c);
            });
        }

        QHBoxLayout* quarterRow = nullptr;
        SSPanel* quarterPanel = MakePanel(this, quarterRow);
        this->*(rc.quarterPanel) = quarterPanel;
        auto& quarter = this->*(rc.quarter);
        for (int q = 0; q < QuarterSteps; ++q) {
            quarter[static_cast<std::size_t>(q)] = MakeRibbon(quarterPanel, quarterRow, QuarterFace(q));
            connect(quarter[static_cast<std::size_t>(q)], &SSRibbon::Click, this, [this, c, q](int) {
                marks_.selectQuarter(c, q);
                sync(c);
            });
        }

        QLineEdit* box = MakeMarkBox(this);
        this->*(rc.box) = box;

        grid->addWidget(title, gridRow, 0);
        grid->addWidget(wholePanel, gridRow, 1);
        grid->addWidget(quarterPanel, gridRow, 2);
        grid->addWidget(box, gridRow, 3);
        ++gridRow;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Command2 = new QPushButton(QStringLiteral("ENTER MARKS"), this);
    Command1 = new QPushButton(QStringLiteral("CANCEL"), this);
    Command2->setDefault(true);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    grid->addLayout(buttons, gridRow, 0, 1, 4);
    // Every choice is stored as it is made: both buttons only close.
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

// A row's title, both panels and its mark box are shown or hidden together, and the title text is
// set even on a hidden row.
void ProgramComponents::showRows() {
    for (int c = 0; c < ComponentCount; ++c) {
        const bool shown = marks_.rowShown(c);
        titleLabel(c)->setText(marks_.title(c));
        for (QWidget* w : std::initializer_list<QWidget*>{titleLabel(c), wholePanel(c), quarterPanel(c), markBox(c)})
            w->setVisible(shown);
    }
}

// Each ribbon of the row is set from marks_, so a ribbon the click has just toggled is put back to
// match the stored choice. If the stored index matches no ribbon, every ribbon in that group is
// drawn up.
void ProgramComponents::sync(int c) {
    for (int n = 0; n <= MaxWholeMark; ++n) SetDown(wholeRibbon(c, n), marks_.wholeDown(c) == n);
    for (int q = 0; q < QuarterSteps; ++q) SetDown(quarterRibbon(c, q), marks_.quarterDown(c) == q);
    markBox(c)->setText(marks_.markText(c));
}

// Both the row lookup and at() throw on an index out of range.
SSRibbon* ProgramComponents::wholeRibbon(int component, int n) const {
    return (this->*(Row(component).whole)).at(static_cast<std::size_t>(n));
}

SSRibbon* ProgramComponents::quarterRibbon(int component, int q) const {
    return (this->*(Row(component).quarter)).at(static_cast<std::size_t>(q));
}

QLineEdit* ProgramComponents::markBox(int component) const { return this->*(Row(component).box); }
QLabel* ProgramComponents::titleLabel(int component) const { return this->*(Row(component).title); }
SSPanel* ProgramComponents::wholePanel(int component) const { return this->*(Row(component).wholePanel); }
SSPanel* ProgramComponents::quarterPanel(int component) const { return this->*(Row(component).quarterPanel); }

void RunProgramComponents(SharedState& state, const Clock& clock, ModalRunner& modal, QWidget* parent) {
    // The dialog lives on the stack, only until modal.run returns.
    ProgramComponents dialog(state, clock, parent);
    modal.run(dialog);
}

QString EnterComponents(AppContext& ctx, QWidget* parent) {
    SharedState& s = ctx.state;
    // The marks are read back whichever button closed the dialog, because each click has already
    // stored its mark.
    RunProgramComponents(s, ctx.services.clock, ctx.services.modal, parent);
    for (int c = 0; c < ComponentCount; ++c) {
        const auto mark = static_cast<Single>(MarkFromParts(s.PCMarkParts, c));
        // The clock is read again for each line, so the five lines can carry different times.
        LogInput(ctx, LogTime(ctx.services.clock.now().time()) + QStringLiteral("  ") + ComponentCode(c) +
                          QStringLiteral("=") + FormatFixed(mark, 2) + QStringLiteral("\r\n"));
    }
    return FormatFixed(s.ComponentTotal, 3);
}

}  // namespace duv
