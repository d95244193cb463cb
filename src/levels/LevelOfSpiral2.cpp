/*
 * Dialog where a spiral sequence is entered edge by edge from a grid of sixteen token buttons, one
 * plain and one starred button for each of eight edges. Each button passes its token to
 * tokenButton. The three criteria check boxes and the edit buttons come from DescriptionForm.
 * recalculate overrides DescriptionForm's hook and passes the Text1 description to SpiralLevel,
 * which shows ReportSpiralEdges' text in the report box.
 */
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

namespace duv {

LevelOfSpiral2::LevelOfSpiral2(SharedState& state, QWidget* parent)
    : QDialog(parent), DescriptionForm(state, *this) {
    setWindowTitle(QStringLiteral("Level of Spiral Sequence"));
    buildLayout();
    finishLoad();
}

void LevelOfSpiral2::buildLayout() {
    QVBoxLayout* root = beginLayout(QStringLiteral("Spiral Sequence for Singles and Pairs (Free Skating)"));

    auto* middle = new QHBoxLayout;
    root->addLayout(middle);
    auto* edges = new QGridLayout;
    Label1 = MakeLabel(QStringLiteral("POSITION"), 0, true, this);
    Label1->setAlignment(Qt::AlignCenter);
    // The POSITION caption spans all four grid columns above the edge buttons.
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
    // Each cell becomes a plain button at its column and a starred one just to its right. For
    // example, RBO goes at row 3, column 0, with RBO * at column 1, and LFO goes at row 1, column
    // 2, with LFO * at column 3.
    for (const auto& c : cells) {
        const QString edge = QLatin1String(c.edge);
        *c.plain = MakeTokenButton(edge, this);
        *c.star = MakeTokenButton(edge + QStringLiteral(" *"), this);
        edges->addWidget(*c.plain, c.row, c.column);
        edges->addWidget(*c.star, c.row, c.column + 1);
        // The lambda captures edge by value, so each button keeps its own token after the loop
        // moves on.
        connect(*c.plain, &QPushButton::clicked, this, [this, edge] { tokenButton(edge); });
        // The starred caption has a blank before the star, but the token sent is the edge followed
        // directly by the star, such as "RBO*".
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
    right->addLayout(makeEditButtons());
    right->addStretch();
    middle->addLayout(right);

    auto* lower = new QHBoxLayout;
    root->addLayout(lower);
    auto* report = new QVBoxLayout;
    report->addWidget(makeReportBox(280, 120));
    // The Short Program note is always shown here, in red through the palette's WindowText colour
    // instead of a style sheet.
    Label9 = MakeLabel(QStringLiteral("Some Short Program requirements differ."), 0, true, this);
    QPalette red = Label9->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    Label9->setPalette(red);
    report->addWidget(Label9);
    lower->addLayout(report);
    auto* results = new QVBoxLayout;
    addResultLines(*results, QStringLiteral("This Spiral is Level X"));
    results->addStretch();
    // The stretch factor 1 gives spare width to the result lines rather than to the report box.
    lower->addLayout(results, 1);

    addFootNote(*root);

    // The three check boxes are registered as criteria alongside the token description.
    watchCriteria({Check1, Check2, Check5});
}

void LevelOfSpiral2::recalculate() { SpiralLevel(Text1->text()); }

// The report box is written only from the description text; the check boxes are not passed to
// ReportSpiralEdges here.
void LevelOfSpiral2::SpiralLevel(const QString& description) { showReport(ReportSpiralEdges(description)); }

}  // namespace duv
