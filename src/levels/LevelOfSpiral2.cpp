#include "levels/LevelOfSpiral2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "levels/DescriptionEditor.h"
#include "levels/LevelWidgets.h"
#include "levels/SpiralEdgeRules.h"
#include "model/SharedState.h"

LevelOfSpiral2::LevelOfSpiral2(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("Level of Spiral Sequence"));
    buildLayout();
    ClearDescription(state_);
    CentreOnScreen(*this);
}

void LevelOfSpiral2::buildLayout() {
    auto* root = new QVBoxLayout(this);
    Label10 = MakeLabel(QStringLiteral("Spiral Sequence for Singles and Pairs (Free Skating)"), 13.5, true, this);
    Label10->setAlignment(Qt::AlignCenter);
    root->addWidget(Label10);
    Text1 = MakeDescriptionBox(this);
    root->addWidget(Text1);

    auto* middle = new QHBoxLayout;
    root->addLayout(middle);
    auto* edges = new QGridLayout;
    Label1 = MakeLabel(QStringLiteral("POSITION"), 0, true, this);
    Label1->setAlignment(Qt::AlignCenter);
    edges->addWidget(Label1, 0, 0, 1, 4);
    // Right-foot edges in the left two columns, left-foot edges in the right two.
    const struct {
        const char* edge;
        QPushButton** plain;
        QPushButton** star;
        int row;
        int column;
    } cells[] = {
        {"RFO", &Command4, &Command8, 1, 0},   {"RFI", &Command18, &Command9, 2, 0},
        {"RBO", &Command5, &Command1, 3, 0},   {"RBI", &Command7, &Command6, 4, 0},
        {"LFO", &Command15, &Command14, 1, 2}, {"LFI", &Command3, &Command10, 2, 2},
        {"LBO", &Command46, &Command22, 3, 2}, {"LBI", &Command13, &Command11, 4, 2},
    };
    for (const auto& c : cells) {
        const QString edge = QLatin1String(c.edge);
        *c.plain = MakeTokenButton(edge, this);
        *c.star = MakeTokenButton(edge + QStringLiteral(" *"), this);
        edges->addWidget(*c.plain, c.row, c.column);
        edges->addWidget(*c.star, c.row, c.column + 1);
        connect(*c.plain, &QPushButton::clicked, this, [this, edge] { tokenButton(edge); });
        const QString starred = edge + QLatin1Char('*');
        connect(*c.star, &QPushButton::clicked, this, [this, starred] { tokenButton(starred); });
    }
    middle->addLayout(edges);

    auto* right = new QVBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Unsupported change of edge"), this);
    Check2 = new QCheckBox(QStringLiteral("Unsupported position"), this);
    Check5 = new QCheckBox(QStringLiteral("Full split position"), this);
    right->addWidget(Check1);
    right->addWidget(Check2);
    right->addWidget(Check5);
    auto* edit = new QHBoxLayout;
    Command12 = MakeLargeButton(QStringLiteral("UNDO"), this);
    Command2 = MakeLargeButton(QStringLiteral("CLEAR"), this);
    edit->addWidget(Command12);
    edit->addWidget(Command2);
    right->addLayout(edit);
    right->addStretch();
    middle->addLayout(right);

    auto* lower = new QHBoxLayout;
    root->addLayout(lower);
    auto* report = new QVBoxLayout;
    Text2 = MakeReportBox(this);
    Text2->setMinimumSize(280, 120);
    report->addWidget(Text2);
    Label9 = MakeLabel(QStringLiteral("Some Short Program requirements differ."), 0, true, this);
    QPalette red = Label9->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    Label9->setPalette(red);
    report->addWidget(Label9);
    lower->addLayout(report);
    auto* results = new QVBoxLayout;
    Label3 = MakeLabel(QStringLiteral("This Spiral is Level X"), 13.5, true, this);
    Label7 = MakeLabel(QStringLiteral("0 Level 2 criteria met"), 0, false, this);
    Label8 = MakeLabel(QStringLiteral("0 Level 3 criteria met"), 0, false, this);
    for (QLabel* l : {Label3, Label7, Label8}) {
        l->setAlignment(Qt::AlignCenter);
        results->addWidget(l);
    }
    results->addStretch();
    lower->addLayout(results, 1);

    Label2 = MakeLabel(QStringLiteral("See ISU documentation for definitions and requirements."), 0, false, this);
    Label2->setAlignment(Qt::AlignCenter);
    root->addWidget(Label2);

    connect(Command12, &QPushButton::clicked, this, [this] { undoButton(); });
    connect(Command2, &QPushButton::clicked, this, [this] { clearButton(); });
    for (QCheckBox* box : {Check1, Check2, Check5}) OnToggled(box, this, [this] { recalculate(); });
}

void LevelOfSpiral2::recalculate() { SpiralLevel(Text1->text()); }

void LevelOfSpiral2::tokenButton(const QString& token) {
    Text1->setText(AppendToken(state_, Text1->text(), token));
    recalculate();
}

void LevelOfSpiral2::undoButton() {
    const auto text = UndoDescription(state_);
    if (!text) return;
    Text1->setText(*text);
    recalculate();
}

void LevelOfSpiral2::clearButton() {
    Text1->clear();
    Text2->clear();
    for (QCheckBox* box : {Check1, Check2, Check5}) box->setChecked(false);
    ClearDescription(state_);
    Label3->setText(QStringLiteral("This Spiral is Level X"));
    Label7->setText(QStringLiteral("0 Level 2 criteria met"));
    Label8->setText(QStringLiteral("0 Level 3 criteria met"));
}

void LevelOfSpiral2::SpiralLevel(const QString& description) {
    const SpiralEdgeReport r = ReportSpiralEdges(description);
    if (!r.reportWritten) return;
    ShowReport(*Text2, r.report);
}
