#pragma once
// What the calculators that build a description with token buttons share:
// the heading and the description box at the top, the report box, UNDO and
// CLEAR over the shared undo list, the level result lines and the note at
// the foot. A form derives from its Qt window class first and from this
// second, builds its own buttons and check boxes between the shared parts,
// and recomputes in recalculate().

#include <initializer_list>

#include <QList>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace duv {

struct LevelLines;
struct SharedState;

class DescriptionForm {
public:
    virtual ~DescriptionForm() = default;

    QLabel* Label10 = nullptr;          // heading
    QLineEdit* Text1 = nullptr;         // the description
    QPlainTextEdit* Text2 = nullptr;    // the report
    QPushButton* Command12 = nullptr;   // UNDO
    QPushButton* Command2 = nullptr;    // CLEAR
    QLabel* Label3 = nullptr;           // the level line
    QLabel* Label7 = nullptr;           // the Level 2 line
    QLabel* Label8 = nullptr;           // the Level 3 line
    QLabel* Label2 = nullptr;           // the note at the foot

protected:
    // `window` is the form itself (its Qt window part).
    DescriptionForm(SharedState& state, QWidget& window);

    // The form's column with the heading and the description box in it.
    QVBoxLayout* beginLayout(const QString& heading);
    // A column of buttons under a bold caption, added to the row; the caller
    // adds the buttons and the stretch under them.
    QVBoxLayout* beginButtonColumn(QHBoxLayout& row, QLabel*& caption, const QString& text);
    // UNDO and CLEAR side by side, wired to their commands.
    QHBoxLayout* makeEditButtons();
    // The report box, at least this large.
    QPlainTextEdit* makeReportBox(int minimumWidth, int minimumHeight);
    // Label3, the class line when one is asked for (between Label3 and
    // Label7), Label7 and Label8, centred, into the column. The level line
    // and both criteria lines return to their first texts on CLEAR.
    void addResultLines(QVBoxLayout& into, const QString& levelCaption, QLabel** classLine = nullptr,
                        const QString& classCaption = QString());
    // Label2 at the foot of the form.
    void addFootNote(QVBoxLayout& root);
    // Recomputes whenever one of the boxes is ticked or unticked; CLEAR
    // unticks them.
    void watchCriteria(std::initializer_list<QCheckBox*> boxes);

    // The end of loading: the description starts afresh (the old entries stay
    // out of reach), Tab follows the layout and the form, sized once to fit
    // its contents, is centred on the screen.
    void finishLoad();

    // A token button: appends the token and recomputes.
    void tokenButton(const QString& token);
    // An entry button: puts the token in front and recomputes; false, with
    // nothing changed, when the description already begins with it.
    bool prefixButton(const QString& token);
    void undoButton();
    void clearButton();

    // Shows the report of a rating; false when it has none to show.
    template <class Rating>
    bool showReport(const Rating& r);
    // Writes the level line and the criteria lines.
    void showLevelLines(const LevelLines& lines);

    // Recomputes from the description (the form's own level command).
    virtual void recalculate() = 0;
    // The result lines as CLEAR leaves them; a form with more lines adds its own.
    virtual void resetResultLines();

    SharedState& state_;

private:
    void showReportText(const QString& crlfText);

    QWidget& window_;
    QList<QCheckBox*> criteria_;
    QString levelCaption_;
};

template <class Rating>
bool DescriptionForm::showReport(const Rating& r) {
    if (!r.reportWritten) return false;
    showReportText(r.report);
    return true;
}

}  // namespace duv
