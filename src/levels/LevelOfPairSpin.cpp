/*
 * Rates a pair spin from a description written in Text1. The position, transition and Backward
 * buttons add tokens through DescriptionForm's tokenButton and prefixButton. The two criteria
 * boxes are watched through watchCriteria, and recalculate passes the text to RatePairSpin. The
 * position grid has nine lady/man pairs, each with a plain form, a one-partner "*" form and a
 * both-partners "**" form. A transition is first tested against the current text, and a refused
 * Backward or transition shows "Invalid entry". The report is always offered to showReport, but
 * the level and class lines change only when the rating wrote a result.
 */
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

namespace duv {

// The QDialog base is built before DescriptionForm, which receives this dialog as its widget.
// services_ is kept for the "Invalid entry" messages.
LevelOfPairSpin::LevelOfPairSpin(SharedState& state, Services& services, QWidget* parent)
    : QDialog(parent), DescriptionForm(state, *this), services_(services) {
    setWindowTitle(QStringLiteral("Level of Pair Spin"));
    buildLayout();
    finishLoad();
}

void LevelOfPairSpin::buildLayout() {
    QVBoxLayout* root = beginLayout(QStringLiteral(" Pair Spins"));

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);

    QVBoxLayout* entry = beginButtonColumn(*buttons, Label4, QStringLiteral("ENTRY"));
    Command27 = MakeTokenButton(QStringLiteral("Backward"), this);
    entry->addWidget(Command27);
    entry->addStretch();

    QVBoxLayout* transition = beginButtonColumn(*buttons, Label5, QStringLiteral("TRANSITION"));
    // Each button's caption and token differ: "COF L" adds "cofl", and "COD" adds "cod".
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
    // Each lambda captures its own token by value, so every button keeps its own token after the
    // loop moves on.
    for (const auto& t : transitions) {
        *t.button = MakeTokenButton(QLatin1String(t.caption), this);
        transition->addWidget(*t.button);
        const QString token = QLatin1String(t.token);
        connect(*t.button, &QPushButton::clicked, this, [this, token] { transitionButton(token); });
    }
    transition->addStretch();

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
    // The pair rows start at row 3, below the POSITION heading and the two lines that explain the
    // letters in rows 0 to 2.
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
            // For "SC", the "**" cell gets the caption "SC **" and the token "SC**". The plain
            // cell uses "SC" for both.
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
    right->addWidget(makeReportBox(470, 220));
    right->addLayout(makeEditButtons());
    addResultLines(*right, QStringLiteral("This Spin is Level X"), &Label6, QStringLiteral("This is a xxx spin"));
    // Label3 is sized for kNotMeetRequirements, the text it may show after a rating.
    ReserveWidthFor(*Label3, {kNotMeetRequirements});
    right->addStretch();
    buttons->addLayout(right, 1);

    addFootNote(*root);

    // Backward is not a token button, because it goes through prefixButton and reports "Invalid
    // entry" when that call returns false.
    connect(Command27, &QPushButton::clicked, this, [this] { backwardButton(); });
    watchCriteria({Check1, Check2});
}

void LevelOfPairSpin::recalculate() { PairSpinLevel(Text1->text()); }

// A transition is added like any other token, but only when PairSpinTransitionAllowed accepts the
// current text. Otherwise the text stays as it was and a message is shown.
void LevelOfPairSpin::transitionButton(const QString& token) {
    if (!PairSpinTransitionAllowed(Text1->text())) {
        services_.dialogs.message(QStringLiteral("Invalid entry"));
        return;
    }
    tokenButton(token);
}

void LevelOfPairSpin::backwardButton() {
    if (!prefixButton(QStringLiteral("back"))) services_.dialogs.message(QStringLiteral("Invalid entry"));
}

// After the base reset, the class line reads "xxx pair spin", whereas the dialog opens with "xxx
// spin" from addResultLines.
void LevelOfPairSpin::resetResultLines() {
    DescriptionForm::resetResultLines();
    // CLEAR's class line differs from the one the dialog opens with.
    Label6->setText(QStringLiteral("This is a xxx pair spin"));
}

// The two boxes travel with the text into RatePairSpin, so ticking one changes the rating without
// editing the description.
void LevelOfPairSpin::PairSpinLevel(const QString& description) {
    PairSpinChecks checks;
    checks.balancedDifficulty = Check1->isChecked();
    checks.balanceOfPartners = Check2->isChecked();
    const PairSpinRating r = RatePairSpin(description, checks);
    // The function stops if showReport returns false or the rating wrote no result. In that case
    // Label1 to Label6 keep their earlier texts.
    if (!showReport(r) || !r.resultWritten) return;
    showLevelLines(r.lines);
    Label6->setText(r.classLine);
}

}  // namespace duv
