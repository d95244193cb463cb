/*
 * Builds the GoE dialog with one ribbon button per grade-table entry, placed left to right in
 * table order. A click writes that grade's text and colour into the shared state and accepts the
 * dialog.
 */
#include "startform/EvaluateFail.h"

#include <QColor>
#include <QHBoxLayout>

#include "model/SharedState.h"
#include "platform/SSRibbon.h"
#include "platform/TabOrder.h"

namespace duv {

namespace {

struct Grade {
    const char* text;
    Long colour;
};

// Table order is button order: index 0 is the leftmost button and also the index into
// GradeButtons.
constexpr std::array<Grade, 8> kGrades = {{
    {"failed", LightRed},
    {"-3", LightYellow},
    {"-2", LightYellow},
    {"-1", LightYellow},
    {"00", LightGreen},
    {"+1", LightCyan},
    {"+2", LightCyan},
    {"+3", LightCyan},
}};

QString GradeText(int index) { return QString::fromLatin1(kGrades.at(index).text); }
Long GradeColour(int index) { return kGrades.at(index).colour; }

}  // namespace

EvaluateFail::EvaluateFail(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("GoE"));
    // Left only through a grade button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* row = new QHBoxLayout(this);
    for (int i = 0; i < static_cast<int>(kGrades.size()); ++i) {
        auto* button = new SSRibbon(this);
        const QString text = GradeText(i);
        button->setFace(text, Qt::black, ToQColor(GradeColour(i)), QSize(48, 32));
        row->addWidget(button);
        GradeButtons[i] = button;
        // The index i is captured by value, so each button reports its own grade; the click's int
        // argument is ignored.
        connect(button, &SSRibbon::Click, this, [this, i](int) {
            state_.GoeText = GradeText(i);
            state_.GoeColour = GradeColour(i);
            // The state is set before accept, so the caller of exec can read the picked grade once
            // the dialog returns.
            accept();
        });
    }
    // This runs after all buttons are added, so tabbing follows them from left to right.
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
