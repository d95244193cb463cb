#include "levels/LevelOfPairSpin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "levels/DescriptionEditor.h"
#include "levels/LevelWidgets.h"
#include "levels/PairSpinLevelRules.h"
#include "model/SharedState.h"
#include "platform/Services.h"

LevelOfPairSpin::LevelOfPairSpin(SharedState& state, Services& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    setWindowTitle(QStringLiteral("Level of Pair Spin"));
    buildLayout();
    ClearDescription(state_);
    CentreOnScreen(*this);
}

void LevelOfPairSpin::buildLayout() {
    auto* root = new QVBoxLayout(this);
    Label10 = MakeLabel(QStringLiteral(" Pair Spins"), 13.5, true, this);
    Label10->setAlignment(Qt::AlignCenter);
    root->addWidget(Label10);
    Text1 = MakeDescriptionBox(this);
    root->addWidget(Text1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);

    auto* entry = new QVBoxLayout;
    Label4 = MakeLabel(QStringLiteral("ENTRY"), 0, true, this);
    Label4->setAlignment(Qt::AlignCenter);
    Command27 = MakeTokenButton(QStringLiteral("Backward"), this);
    entry->addWidget(Label4);
    entry->addWidget(Command27);
    entry->addStretch();
    buttons->addLayout(entry);

    auto* transition = new QVBoxLayout;
    Label5 = MakeLabel(QStringLiteral("TRANSITION"), 0, true, this);
    Label5->setAlignment(Qt::AlignCenter);
    transition->addWidget(Label5);
    const struct {
        QPushButton** button;
        const char* caption;
        const char* token;
    } transitions[] = {
        {&Command24, "COF", "cof"},
        {&Command32, "COF L", "cofl"},
        {&Command33, "COF M", "cofm"},
        {&Command23, "COD", "cod"},
    };
    for (const auto& t : transitions) {
        *t.button = MakeTokenButton(QLatin1String(t.caption), this);
        transition->addWidget(*t.button);
        const QString token = QLatin1String(t.token);
        connect(*t.button, &QPushButton::clicked, this, [this, token] { transitionButton(token); });
    }
    transition->addStretch();
    buttons->addLayout(transition);

    auto* position = new QGridLayout;
    Label1 = MakeLabel(QStringLiteral("POSITION"), 0, true, this);
    Label1->setAlignment(Qt::AlignCenter);
    Label9 = MakeLabel(QStringLiteral("First letter is position of Lady."), 0, false, this);
    Label11 = MakeLabel(QStringLiteral("Second letter is position of Man."), 0, false, this);
    position->addWidget(Label1, 0, 0, 1, 3);
    position->addWidget(Label9, 1, 0, 1, 3);
    position->addWidget(Label11, 2, 0, 1, 3);
    const struct {
        const char* pair;
        QPushButton** plain;
        QPushButton** one;
        QPushButton** both;
    } grid[] = {
        {"UU", &Command4, &Command8, &Command15},   {"US", &Command18, &Command9, &Command16},
        {"UC", &Command5, &Command1, &Command11},   {"SU", &Command28, &Command26, &Command19},
        {"SS", &Command7, &Command6, &Command14},   {"SC", &Command46, &Command22, &Command13},
        {"CU", &Command21, &Command25, &Command20}, {"CS", &Command31, &Command30, &Command29},
        {"CC", &Command3, &Command10, &Command17},
    };
    int row = 3;
    for (const auto& g : grid) {
        const QString pair = QLatin1String(g.pair);
        const struct {
            QPushButton** button;
            const char* stars;
        } cells[] = {{g.plain, ""}, {g.one, "*"}, {g.both, "**"}};
        int column = 0;
        for (const auto& c : cells) {
            const QString stars = QLatin1String(c.stars);
            const QString caption = stars.isEmpty() ? pair : pair + QLatin1Char(' ') + stars;
            *c.button = MakeTokenButton(caption, this);
            position->addWidget(*c.button, row, column++);
            const QString token = pair + stars;
            connect(*c.button, &QPushButton::clicked, this, [this, token] { tokenButton(token); });
        }
        ++row;
    }
    Label12 = MakeLabel(QStringLiteral("*  - One partner in difficult variation of position."), 0, false, this);
    Label13 = MakeLabel(QStringLiteral("** - Both partners in difficult variation of position."), 0, false, this);
    position->addWidget(Label12, row++, 0, 1, 3);
    position->addWidget(Label13, row, 0, 1, 3);
    buttons->addLayout(position);

    auto* right = new QVBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Balanced difficulty in parts of spin"), this);
    Check2 = new QCheckBox(QStringLiteral("Balance of both partners"), this);
    right->addWidget(Check1);
    right->addWidget(Check2);
    Text2 = MakeReportBox(this);
    Text2->setMinimumSize(470, 220);
    right->addWidget(Text2);
    auto* edit = new QHBoxLayout;
    Command12 = MakeLargeButton(QStringLiteral("UNDO"), this);
    Command2 = MakeLargeButton(QStringLiteral("CLEAR"), this);
    edit->addWidget(Command12);
    edit->addWidget(Command2);
    right->addLayout(edit);
    Label3 = MakeLabel(QStringLiteral("This Spin is Level X"), 13.5, true, this);
    Label6 = MakeLabel(QStringLiteral("This is a xxx spin"), 12, true, this);
    Label7 = MakeLabel(QStringLiteral("0 Level 2 criteria met"), 0, false, this);
    Label8 = MakeLabel(QStringLiteral("0 Level 3 criteria met"), 0, false, this);
    for (QLabel* l : {Label3, Label6, Label7, Label8}) {
        l->setAlignment(Qt::AlignCenter);
        right->addWidget(l);
    }
    right->addStretch();
    buttons->addLayout(right, 1);

    Label2 = MakeLabel(QStringLiteral("See ISU documentation for definitions and requirements."), 0, false, this);
    Label2->setAlignment(Qt::AlignCenter);
    root->addWidget(Label2);

    connect(Command27, &QPushButton::clicked, this, [this] { backwardButton(); });
    connect(Command12, &QPushButton::clicked, this, [this] { undoButton(); });
    connect(Command2, &QPushButton::clicked, this, [this] { clearButton(); });
    OnToggled(Check1, this, [this] { recalculate(); });
    OnToggled(Check2, this, [this] { recalculate(); });
}

void LevelOfPairSpin::recalculate() { PairSpinLevel(Text1->text()); }

void LevelOfPairSpin::tokenButton(const QString& token) {
    Text1->setText(AppendToken(state_, Text1->text(), token));
    recalculate();
}

void LevelOfPairSpin::transitionButton(const QString& token) {
    if (!PairSpinTransitionAllowed(Text1->text())) {
        services_.dialogs.message(QStringLiteral("Invalid entry"));
        return;
    }
    tokenButton(token);
}

void LevelOfPairSpin::backwardButton() {
    const auto text = PrefixToken(state_, Text1->text(), QStringLiteral("back"));
    if (!text) {
        services_.dialogs.message(QStringLiteral("Invalid entry"));
        return;
    }
    Text1->setText(*text);
    recalculate();
}

void LevelOfPairSpin::undoButton() {
    const auto text = UndoDescription(state_);
    if (!text) return;
    Text1->setText(*text);
    recalculate();
}

void LevelOfPairSpin::clearButton() {
    Text1->clear();
    Text2->clear();
    Check1->setChecked(false);
    Check2->setChecked(false);
    ClearDescription(state_);
    Label3->setText(QStringLiteral("This Spin is Level X"));
    // CLEAR's class line differs from the one the dialog opens with.
    Label6->setText(QStringLiteral("This is a xxx pair spin"));
    Label7->setText(QStringLiteral("0 Level 2 criteria met"));
    Label8->setText(QStringLiteral("0 Level 3 criteria met"));
}

void LevelOfPairSpin::PairSpinLevel(const QString& description) {
    PairSpinChecks checks;
    checks.balancedDifficulty = Check1->isChecked();
    checks.balanceOfPartners = Check2->isChecked();
    const PairSpinRating r = RatePairSpin(description, checks);
    if (!r.reportWritten) return;
    ShowReport(*Text2, r.report);
    if (!r.resultWritten) return;
    Label3->setText(r.lines.levelLine);
    Label6->setText(r.classLine);
    Label7->setText(r.lines.level2Line);
    Label8->setText(r.lines.level3Line);
}
