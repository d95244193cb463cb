/*
 * Builds the shared parts of a token-button calculator inside the window passed in and keeps
 * pointers to its widgets. The edit commands run the description through the DescriptionEditor
 * functions over state_'s undo list, write the result into Text1 and then call the form's
 * recalculate(). showReport and showLevelLines write a rating into Text2 and the result labels.
 * clearButton empties the boxes and unticks the watched criteria, and resetResultLines restores
 * the captions remembered when the lines were added.
 */
#include "levels/DescriptionForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "levels/DescriptionEditor.h"
#include "levels/LevelText.h"
#include "levels/LevelWidgets.h"
#include "model/SharedState.h"
#include "platform/TabOrder.h"

namespace duv {

DescriptionForm::DescriptionForm(SharedState& state, QWidget& window) : state_(state), window_(window) {}

QVBoxLayout* DescriptionForm::beginLayout(const QString& heading) {
    // The root layout is installed on window_, so the window's layout holds everything built after
    // it.
    auto* root = new QVBoxLayout(&window_);
    Label10 = MakeLabel(heading, 13.5, true, &window_);
    Label10->setAlignment(Qt::AlignCenter);
    WrapResultLines({Label10});
    root->addWidget(Label10);
    Text1 = MakeDescriptionBox(&window_);
    root->addWidget(Text1);
    return root;
}

QVBoxLayout* DescriptionForm::beginButtonColumn(QHBoxLayout& row, QLabel*& caption, const QString& text) {
    auto* column = new QVBoxLayout;
    caption = MakeLabel(text, 0, true, &window_);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);
    row.addLayout(column);
    return column;
}

QHBoxLayout* DescriptionForm::makeEditButtons() {
    auto* edit = new QHBoxLayout;
    Command12 = MakeLargeButton(QStringLiteral("UNDO"), &window_);
    Command2 = MakeLargeButton(QStringLiteral("CLEAR"), &window_);
    edit->addWidget(Command12);
    edit->addWidget(Command2);
    // Using window_ as the context object ties both connections to the window's lifetime.
    QObject::connect(Command12, &QPushButton::clicked, &window_, [this] { undoButton(); });
    QObject::connect(Command2, &QPushButton::clicked, &window_, [this] { clearButton(); });
    return edit;
}

QPlainTextEdit* DescriptionForm::makeReportBox(int minimumWidth, int minimumHeight) {
    Text2 = MakeReportBox(&window_);
    Text2->setMinimumSize(minimumWidth, minimumHeight);
    return Text2;
}

void DescriptionForm::addResultLines(QVBoxLayout& into, const QString& levelCaption, QLabel** classLine,
                                     const QString& classCaption) {
    // Kept for resetResultLines, which writes it back on CLEAR.
    levelCaption_ = levelCaption;
    Label3 = MakeLabel(levelCaption, 13.5, true, &window_);
    QList<QLabel*> lines{Label3};
    // Only a form that passes a pointer gets the class line; its caption is otherwise ignored.
    if (classLine) {
        *classLine = MakeLabel(classCaption, 12, true, &window_);
        lines << *classLine;
    }
    // These texts must match resetResultLines so that CLEAR returns the form to its loaded state.
    Label7 = MakeLabel(QStringLiteral("0 Level 2 criteria met"), 0, false, &window_);
    Label8 = MakeLabel(QStringLiteral("0 Level 3 criteria met"), 0, false, &window_);
    lines << Label7 << Label8;
    for (QLabel* l : lines) {
        l->setAlignment(Qt::AlignCenter);
        WrapResultLines({l});
        into.addWidget(l);
    }
}

void DescriptionForm::addFootNote(QVBoxLayout& root) {
    Label2 = MakeDocumentationNote(&window_);
    Label2->setAlignment(Qt::AlignCenter);
    root.addWidget(Label2);
}

void DescriptionForm::watchCriteria(std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* box : boxes) {
        // Remembered so that clearButton can untick exactly these boxes.
        criteria_ << box;
        OnToggled(box, &window_, [this] { recalculate(); });
    }
}

void DescriptionForm::finishLoad() {
    // A form opened again starts with an empty undo list.
    ClearDescription(state_);
    TabOrderFollowsLayout(window_);
    CentreOnScreen(window_);
}

void DescriptionForm::tokenButton(const QString& token) {
    // AppendToken remembers the old text before the box shows the new one, so UNDO returns to it.
    Text1->setText(AppendToken(state_, Text1->text(), token));
    recalculate();
}

bool DescriptionForm::prefixButton(const QString& token) {
    const auto text = PrefixToken(state_, Text1->text(), token);
    // On a refused entry, neither the box nor the result lines change.
    if (!text) return false;
    Text1->setText(*text);
    recalculate();
    return true;
}

void DescriptionForm::undoButton() {
    const auto text = UndoDescription(state_);
    // With an empty undo list, UNDO does nothing.
    if (!text) return;
    Text1->setText(*text);
    recalculate();
}

void DescriptionForm::clearButton() {
    Text1->clear();
    Text2->clear();
    for (QCheckBox* box : criteria_) box->setChecked(false);
    ClearDescription(state_);
    // Reset comes last, after the boxes are unticked, so the lines end on their first texts.
    resetResultLines();
}

void DescriptionForm::resetResultLines() {
    Label3->setText(levelCaption_);
    Label7->setText(QStringLiteral("0 Level 2 criteria met"));
    Label8->setText(QStringLiteral("0 Level 3 criteria met"));
}

void DescriptionForm::showLevelLines(const LevelLines& lines) {
    Label3->setText(lines.levelLine);
    Label7->setText(lines.level2Line);
    Label8->setText(lines.level3Line);
}

// Text2 gets the report, whose lines end in CR LF.
void DescriptionForm::showReportText(const QString& crlfText) { ShowReport(*Text2, crlfText); }

}  // namespace duv
