#pragma once
// "Recommend a Spin": example descriptions of a spin on one foot in one
// position that meet the Level 2 criteria ticked. Of the many criteria boxes
// on show only the Level 2 group of that spin is live; the others can be
// ticked or pressed and do nothing. Two variants differ only in the frames
// they show beside the live one.

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QPushButton;
class QTextEdit;

namespace duv {

struct Services;
struct SharedState;

class RecommendSpinBase : public QDialog {
    Q_OBJECT
public:
    // Writes the examples for the boxes ticked into the text box.
    void ShowExamples();

    QTextEdit* Text1 = nullptr;
    QCheckBox* Check30 = nullptr;     // "Back Entry"
    QCheckBox* Check6 = nullptr;      // "1 Difficult Variation"
    QCheckBox* Check5 = nullptr;      // "Change of Edge"
    QPushButton* Command2 = nullptr;  // "Get Level 2"

    int ExampleMask = 0;
    QString UprightExample;
    QString SitExample;
    QString CamelExample;

protected:
    RecommendSpinBase(SharedState& state, Services& services, QWidget* parent);
    // Builds the text box and the three frames both variants share; the
    // variant adds its own frames to grid() in the places left free.
    void buildCommonFrames();
    QGridLayout* grid() const { return grid_; }
    // Tab follows the layout; the dialog sits at the top edge of the screen,
    // centred across (after the variant is built).
    void place();

private:
    void setText(const QString& crlfText);

    Services& services_;
    QGridLayout* grid_ = nullptr;
};

// Shown from the start form's "Dance Lifts": six classes of spin.
class RecommendSpin : public RecommendSpinBase {
    Q_OBJECT
public:
    RecommendSpin(SharedState& state, Services& services, QWidget* parent = nullptr);
};

// Shown from the start form's "Dance Spins": three classes of spin and three
// frames of skills.
class RecommendSpin2 : public RecommendSpinBase {
    Q_OBJECT
public:
    RecommendSpin2(SharedState& state, Services& services, QWidget* parent = nullptr);
};

}  // namespace duv
