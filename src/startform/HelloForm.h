#pragma once
// The start form: the first screen and the main menu. Each instance is one
// load of the form: the constructor runs start-up (constants, cleared content,
// the point and event models, the level and segment choices, the input
// history window, the station flags); unload() closes it (the creator sets
// WA_DeleteOnClose). Showing the start form again means creating a new
// instance, which runs start-up again.

#include <array>

#include <QWidget>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace duv {

class AppContext;
struct MergeResult;
struct ModelFileResult;
struct Services;
struct SharedState;

class HelloForm : public QWidget {
    Q_OBJECT

public:
    explicit HelloForm(AppContext& ctx, QWidget* parent = nullptr);
    ~HelloForm() override;

    // The about text: a line break, the program's name and version, a line break.
    static QString AboutText(const QString& lineBreak);

    // Unloads the form: closes it (its creator's WA_DeleteOnClose deletes it).
    // The form's own buttons unload it this way; any other close, from the
    // window system or from code, is refused, as the form has no close box.
    void unload();

    // Left: level and segment choice, the stations, accounting and the merge.
    QComboBox* Combo1 = nullptr;     // level
    QComboBox* Combo2 = nullptr;     // segment
    QPushButton* Command1 = nullptr;   // "Judge an Event"
    QPushButton* Command17 = nullptr;  // "Game an Event"
    QCheckBox* CallerFlag = nullptr;   // "I Am Caller"
    QPushButton* Command32 = nullptr;  // "Manual Accounting"
    QLabel* AutomatedLabel = nullptr;  // "Automated"
    QPushButton* Command30 = nullptr;  // "First Judge"
    QPushButton* Command29 = nullptr;  // "Add Judge"
    QPushButton* Command31 = nullptr;  // "Add Caller"
    QPushButton* Command2 = nullptr;   // "Save Protocol"
    QLabel* RulesNote = nullptr;       // the red note on modified scoring rules

    // Middle: the level calculators.
    QLabel* CalculatorLabel = nullptr;  // "Level Calculator"
    QPushButton* CalcSpins = nullptr;
    QPushButton* CalcStepSeq = nullptr;
    QPushButton* CalcSpiralSeq = nullptr;
    QPushButton* CalcPairLifts = nullptr;
    QPushButton* CalcPairSpins = nullptr;
    QPushButton* CalcDeathSpirals = nullptr;
    QPushButton* CalcDanceLifts = nullptr;
    QPushButton* CalcDanceSpins = nullptr;
    QPushButton* CalcTwizzles = nullptr;
    QPushButton* CalcDanceSteps = nullptr;

    // Right: the about box and the point-model, content, event and exit buttons.
    QTextEdit* Text1 = nullptr;
    QPushButton* Command23 = nullptr;  // "Edit DUV Point Model"
    QPushButton* Command24 = nullptr;  // "Edit ISU Point Model"
    QPushButton* Command21 = nullptr;  // "Content Grid"
    QPushButton* Command28 = nullptr;  // "Save DUV Point Model"
    QPushButton* Command27 = nullptr;  // "Save ISU Point Model"
    QPushButton* Command22 = nullptr;  // "Print Content"
    QPushButton* Command26 = nullptr;  // "Build Event"
    QPushButton* Command25 = nullptr;  // "Event  Analysis"
    QPushButton* Command10 = nullptr;  // "EXIT"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void wireControls();
    void disableLaterButtons();

    // Start-up, run once per load.
    void load();
    void loadModelFiles();
    void fillChoices();
    void showModelFailure(const QString& failureText);
    void showModelSaveFailure(const ModelFileResult& r);

    // Handlers of the controls that work now.
    void levelChosen(int index);
    void segmentChosen(int index);
    void callerFlagToggled(bool ticked);
    void danceStepSeqClicked();
    void saveDuvPointModelClicked();
    void saveIsuPointModelClicked();
    void exitClicked();
    void startStation(bool (*start)(SharedState&, Services&));
    void mergeContent(MergeResult (*merge)(SharedState&, const QString&));
    void saveProtocolClicked();

    AppContext& ctx_;
    bool unloading_ = false;
};

}  // namespace duv
