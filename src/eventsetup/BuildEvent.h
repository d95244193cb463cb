#pragma once
// The event builder "Build Event": a modeless window beside the start form in
// which the organiser builds the event of the shared EventSetup record
// (competition, level, segment, dance, officials, judges, skaters, warm-up
// groups, start order, maximum elements, component weights), saves it as an
// event setup file ("*.evt") and loads one back.
//
// Each instance is one load of the window: the constructor runs the load
// steps, closing runs the unload steps and deletes the window (the record
// stays). Every handler hangs on a signal that fires for the user and for
// the code alike, so that selecting an entry or setting a text from code runs
// the same steps as the user's choice.

#include <array>
#include <random>

#include <QList>
#include <QWidget>

#include "eventsetup/EventSetupRules.h"

class QCloseEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace duv {

class AppContext;
struct EventSetupRecord;
struct SharedState;
struct Services;

class BuildEvent : public QWidget {
    Q_OBJECT

public:
    explicit BuildEvent(AppContext& ctx, QWidget* parent = nullptr);
    ~BuildEvent() override;

    AppContext& context() const { return ctx_; }

    // Shows the record in the controls.
    void FillForm();

    // Whether the window may close: yes when the event is as it was at the
    // last SAVE or LOAD (or when the window opened), otherwise the user is
    // asked whether to close without saving.
    bool mayClose();
    // Whether the event differs from the one last saved or loaded (or shown
    // when the window opened), counting what closing the window would store.
    bool hasUnsavedChanges() const;

    // The draw of Randomize; seeded from the clock when the window loads.
    void seedRandom(std::mt19937::result_type seed) { random_.seed(seed); }

    // The right part: the start-order sheet.
    QPlainTextEdit* Text10 = nullptr;
    QFrame* Frame1 = nullptr;

    // Competition, file commands, level, segment, judges, skaters, dance.
    QLabel* Label16 = nullptr;
    QLineEdit* CompetitionName = nullptr;
    QPushButton* Command2 = nullptr;  // "LOAD"
    QPushButton* Command1 = nullptr;  // "SAVE"
    QLabel* Label9 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* BuildLevels = nullptr;
    QComboBox* BuildSegments = nullptr;
    QComboBox* Combo2 = nullptr;  // number of judges
    QLineEdit* Text1 = nullptr;   // number of skaters (follows the skater list)
    QComboBox* BuildDances = nullptr;
    QPushButton* Command11 = nullptr;  // "Print Start Order"

    // The officials: name and city boxes.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command12 = nullptr;  // "Print Worksheet" (no action)
    QLabel* Label5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* Command13 = nullptr;  // "Test Event"
    QLabel* Label6 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    QPushButton* Command14 = nullptr;  // "Randomize"
    QLabel* Label19 = nullptr;
    QLineEdit* Text13 = nullptr;
    QLineEdit* Text14 = nullptr;

    // The entry boxes of the lists, the maximum elements and the weights.
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* NameBuffer = nullptr;
    QLineEdit* ClubBuffer = nullptr;
    QComboBox* Combo5 = nullptr;  // warm-up group "1" to "6"
    QLineEdit* MaximumElements = nullptr;
    QLineEdit* PNameBuffer = nullptr;
    QLineEdit* PClubBuffer = nullptr;
    QLabel* Label15 = nullptr;
    std::array<QLineEdit*, 5> PCWeight{};  // M1A, M1B, M2A, M2B, M2C

    // The judge list and its commands.
    QLabel* Label7 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* Command3 = nullptr;  // ADD
    QPushButton* Command4 = nullptr;  // DELETE
    QPushButton* Command5 = nullptr;  // INSERT
    QPushButton* Command6 = nullptr;  // EDIT

    // The skater list and its commands.
    QLabel* Label8 = nullptr;
    QComboBox* Combo4 = nullptr;
    QPushButton* Command10 = nullptr;  // ADD
    QPushButton* Command9 = nullptr;   // DELETE
    QPushButton* Command8 = nullptr;   // INSERT
    QPushButton* Command7 = nullptr;   // EDIT

protected:
    // The unload: maximum elements, level, segment and weights go into the
    // record. Unsaved changes are asked about first; "No" keeps the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void wireControls();
    void load();
    // The record as the unload would leave it.
    EventSetupRecord unloadedRecord() const;
    // The event as it stands now counts as saved.
    void markSaved();

    EventSetupRecord& setup() const;
    SharedState& state() const;
    Services& services() const;

    // Combos and boxes (BuildEvent.cpp).
    void levelChosen(int index);
    void segmentChosen(int index);
    void danceChosen(int index);
    void judgeCountChosen(int index);
    void clearDanceUnlessDcd();
    // Shows the event model of the level and segment shown; returns its row.
    EventModel ShowEventModel();
    void storeText(QString EventSetupRecord::*field, const QString& text);
    void maximumElementsChanged(const QString& text);
    void skaterCountChanged(const QString& text);
    void weightChanged(int k, const QString& text);

    // SAVE and LOAD (BuildEventFile.cpp).
    void saveClicked();
    void loadClicked();

    // The judge and skater lists (BuildEventLists.cpp).
    bool pairsOrDanceShown() const;
    SkaterBoxes skaterBoxes() const;
    QList<QString> judgeEntries() const;
    QList<SkaterListItem> skaterItems() const;
    Integer chosenGroup() const;
    void addSkaterItem(int position, const SkaterListItem& item);
    void afterSkaterCountChange();
    enum class ListCommand { Add, Insert, Edit };
    void judgeListCommand(ListCommand command);
    void skaterListCommand(ListCommand command);
    void judgeAddClicked();
    void judgeDeleteClicked();
    void judgeInsertClicked();
    void judgeEditClicked();
    void skaterAddClicked();
    void skaterDeleteClicked();
    void skaterInsertClicked();
    void skaterEditClicked();

    // Start order, sheet and test event (BuildEventOrder.cpp).
    void randomizeClicked();
    void printStartOrderClicked();
    void testEventClicked();

    AppContext& ctx_;
    std::mt19937 random_;
    // The event as last saved or loaded (save stamps left out).
    EventSetupRecord saved_;
};

// Shows the event builder beside the given window (the start form) without
// covering it where the screen has room: the open builder of this context is
// brought forward, otherwise a new one is loaded, placed and shown.
BuildEvent& ShowBuildEvent(AppContext& ctx, QWidget* beside = nullptr);

// Whether the program may end now as far as the event builder goes: no
// builder is open, its event holds no unsaved changes, or the user agreed to
// lose them.
bool BuildEventMayClose(AppContext& ctx);

}  // namespace duv
