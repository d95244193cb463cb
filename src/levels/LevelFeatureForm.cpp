/*
 * Builds the shared frame of a dialog that rates from check boxes: the heading, a row for the
 * form's groups, the three level lines and the documentation note. The note goes either alone
 * under the lines (addNote) or beside the rules frames (addRulesRow). showLevelLines writes a
 * LevelLines into Label1, Label4 and Label5.
 */
#include "levels/LevelFeatureForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "levels/LevelText.h"
#include "platform/TabOrder.h"

namespace duv {

LevelFeatureForm::LevelFeatureForm(const QString& windowTitle, QWidget* parent) : QDialog(parent) {
    setWindowTitle(windowTitle);
}

QVBoxLayout* LevelFeatureForm::beginLayout(const QString& heading, QHBoxLayout*& groups) {
    auto* root = new QVBoxLayout(this);
    Label6 = MakeLabel(heading, 15.75, true, this);
    Label6->setAlignment(Qt::AlignCenter);
    WrapResultLines({Label6});
    root->addWidget(Label6);
    // Handed back so the form can put its own groups between the heading and the level lines.
    groups = new QHBoxLayout;
    root->addLayout(groups);
    return root;
}

void LevelFeatureForm::addLevelLines(QVBoxLayout& root, const QString& levelLine, const QString& level2Line,
                                     const QString& level3Line) {
    Label1 = MakeLabel(levelLine, 13.5, true, this);
    Label4 = MakeLabel(level2Line, 0, false, this);
    Label5 = MakeLabel(level3Line, 0, false, this);
    for (QLabel* l : {Label1, Label4, Label5}) {
        l->setAlignment(Qt::AlignCenter);
        root.addWidget(l);
    }
    // Wrapping is set for all three lines after they have been placed in the layout.
    WrapResultLines({Label1, Label4, Label5});
}

void LevelFeatureForm::addNote(QVBoxLayout& root) {
    Label2 = MakeDocumentationNote(this);
    Label2->setAlignment(Qt::AlignCenter);
    root.addWidget(Label2);
}

void LevelFeatureForm::addRulesRow(QVBoxLayout& root, std::initializer_list<QGroupBox*> frames) {
    auto* bottom = new QHBoxLayout;
    root.addLayout(bottom);
    for (QGroupBox* frame : frames) bottom->addWidget(frame);
    // Like addNote, this sets Label2, so Label2 holds the note of the last such call.
    Label2 = MakeDocumentationNote(this);
    // Stretch 1 lets the note take the row's spare width, kept at the bottom right beside the
    // frames.
    bottom->addWidget(Label2, 1, Qt::AlignRight | Qt::AlignBottom);
}

void LevelFeatureForm::finishLoad() {
    // Unlike DescriptionForm, there is no undo list to reset when loading ends.
    TabOrderFollowsLayout(*this);
    CentreOnScreen(*this);
}

void LevelFeatureForm::showLevelLines(const LevelLines& lines) {
    Label1->setText(lines.levelLine);
    Label4->setText(lines.level2Line);
    Label5->setText(lines.level3Line);
}

}  // namespace duv
