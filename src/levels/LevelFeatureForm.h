#pragma once
// What the calculators that rate features picked in option groups share: the
// heading, the row of groups under it, the three level lines, the note at
// the foot (beside the rules frames where a form has them) and recomputing
// on every change.

#include <initializer_list>

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>

#include "levels/LevelWidgets.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace duv {

struct LevelLines;

class LevelFeatureForm : public QDialog {
    Q_OBJECT
public:
    QLabel* Label6 = nullptr;  // heading
    QLabel* Label1 = nullptr;  // the level line
    QLabel* Label4 = nullptr;  // the Level 2 line
    QLabel* Label5 = nullptr;  // the Level 3 line
    QLabel* Label2 = nullptr;  // the note

protected:
    LevelFeatureForm(const QString& windowTitle, QWidget* parent);

    // The form's column with the heading in it; `groups` is the row under
    // the heading that holds the option groups.
    QVBoxLayout* beginLayout(const QString& heading, QHBoxLayout*& groups);
    // Label1, Label4 and Label5, centred, with their first texts.
    void addLevelLines(QVBoxLayout& root, const QString& levelLine, const QString& level2Line,
                       const QString& level3Line);
    // The note, centred, under what the column holds.
    void addNote(QVBoxLayout& root);
    // The rules frames at the left of the bottom row, the note at its right.
    void addRulesRow(QVBoxLayout& root, std::initializer_list<QGroupBox*> frames);
    // The end of loading: Tab follows the layout and the form, sized once to
    // fit its contents, is centred on the screen.
    void finishLoad();
    // Writes Label1, Label4 and Label5.
    void showLevelLines(const LevelLines& lines);

    // Runs the handler when one of the options is selected or one of the
    // boxes ticked or unticked, by a click or from code.
    template <class Handler>
    void onEveryChange(std::initializer_list<QRadioButton*> options, std::initializer_list<QCheckBox*> boxes,
                       Handler handler) {
        for (QRadioButton* o : options) OnSelected(o, this, handler);
        for (QCheckBox* c : boxes) OnToggled(c, this, handler);
    }
};

}  // namespace duv
