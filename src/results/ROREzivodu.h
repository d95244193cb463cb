#pragma once
// The results screen: one skater of one segment of one competition, its grid
// of marks with the per-row and per-judge results, the lists that choose
// competition, segment and skater, and the File, Options, Analysis, Graph and
// Tools menus. The widgets are a view over ResultsSession: every handler calls
// the session and then shows what it left in ResultsState.

#include <array>
#include <functional>
#include <memory>

#include <QMainWindow>
#include <QStringList>

#include "results/ResultsSession.h"
#include "results/ResultsState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace duv {

class AppContext;

// The grid boxes whose mouse actions draw graphs.
enum class GridBox { Text1, QualAve, QualSigma, JudgeTotal, Class, Descr };

class ROREzivodu : public QMainWindow {
    Q_OBJECT
public:
    explicit ROREzivodu(AppContext& ctx, QWidget* parent = nullptr);
    ~ROREzivodu() override;

    ResultsSession& session() { return session_; }
    ResultsState& results() { return *state_; }

    // The lists' Click handlers, for the user and for code alike: each runs
    // its whole handler, also for the entry already selected.
    void selectCompetition(int index);
    void selectSegment(int index);
    void selectSkater(int index);

    // The File menu's reader of skater-list files; LastError 0 or -1.
    void OpenSkaterList();
    // The score-matrix file through the screen's file dialog; LastError holds
    // the outcome (the cancel number for a cancelled dialog).
    void SaveScoreMatrix();
    void LoadScoreMatrix();

    // Controls, named and indexed as the screen's code knows them.
    std::array<QLineEdit*, GridCells + 1> Text1{};  // 1..280
    std::array<QLineEdit*, GridRows> BaseValue{};
    std::array<QCheckBox*, GridJudges> Check1{};
    std::array<QCheckBox*, GridRows> Check2{};
    std::array<QCheckBox*, GridElementRows> Check3{};
    std::array<QLineEdit*, StatisticsRows> QualAve{};
    std::array<QLineEdit*, StatisticsRows> QualSigma{};
    std::array<QLineEdit*, StatisticsRows> QualSDM{};
    std::array<QLineEdit*, GridElementRows> Class{};
    std::array<QLineEdit*, GridElementRows> Descr{};
    std::array<QLineEdit*, GridElementRows> ETotal{};       // 0..14
    std::array<QLineEdit*, GridJudges + 1> PCTotal{};       // 1..14
    std::array<QLineEdit*, GridJudges + 1> PCSigma{};       // 1..14
    std::array<QLineEdit*, GridJudges + 1> JudgeTotal{};    // 1..14
    QLineEdit* Text2 = nullptr;
    QLineEdit* AveTotal = nullptr;
    QLineEdit* RSSTotal = nullptr;
    QComboBox* SkaterList = nullptr;
    QComboBox* EventList = nullptr;
    QComboBox* CompetitionList = nullptr;
    QPushButton* Back = nullptr;
    QPushButton* Forward = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 6> Option{};  // Option1..Option6

    // Menu items by index, as the menus' Click handlers receive them.
    std::array<QAction*, 3> mnuFileItem{};
    std::array<QAction*, 5> mnuOptionsItem{};
    std::array<QAction*, 9> mnuAnalysisItem{};
    std::array<QAction*, 8> mnuToolsItem{};
    QMenu* mnuGraph = nullptr;
    QMenu* mnuGraphEvent = nullptr;    // Graph > Event
    QMenu* mnuGraphSegment = nullptr;  // Graph > Segment
    QMenu* mnuGraphSkater = nullptr;   // Graph > Skater
    QAction* mnuBivariate = nullptr;

    // Shows what the session left on the screen, then the messages as
    // showMessages does: what a report or graph calls after it has walked
    // the session.
    void refresh(const QStringList& messages = {}) { finish(messages); }
    AppContext& context() { return ctx_; }

    // Messages of a selection, a report or a graph. While a walk runs they
    // join its notices, placed where the session stands now (or at `where`);
    // otherwise they are shown in one box, one message a line.
    void showMessages(const QStringList& messages);
    void showMessages(const QStringList& messages, const WalkNotices::Where& where);

    // The one way the reports, graphs and batches run: `walk` runs with a
    // gatherer of notices installed on the session, so that its selections
    // and graphs show no box of their own (nor does a history file that
    // stops taking the reports). At the end of the outermost walk,
    // when anything was gathered, the list goes to the Message Center and
    // one box gives the counts, or
    // the notice itself when there is only one; the Message Center is shown
    // when it holds several. A walk run inside another adds to the outer
    // one's notices.
    void runWalk(const std::function<void()>& walk);

    // Set by the graphs: run on a mouse release on a mark cell (after the
    // Shift+click exclusion) or a JudgeTotal box, a click on a QualAve,
    // QualSigma or Class box and a double click on a Descr box, with the
    // box's index and the keys held.
    std::function<void(GridBox box, int index, Qt::KeyboardModifiers keys)> onGraphBox;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (ROREzivoduLayout.cpp).
    void buildControls();
    void buildGrid(QWidget* area);
    void buildResultBoxes(QWidget* area);
    void buildHeader(QWidget* area);
    // Menus (ROREzivoduMenus.cpp).
    void buildMenus();
    void fileItem(int index);
    void optionsItem(int index);
    void toolsItem(int index);

    void connectHandlers();
    // Shows what the session left on the screen, then the messages.
    void finish(const QStringList& messages);
    // The gathered notices to the Message Center.
    void writeNotices(const WalkNotices& notices);
    void showState();
    void showLists();
    void paintCell(int index);
    void runCombo(int which, int index);

    AppContext& ctx_;
    std::unique_ptr<ResultsState> state_;
    ResultsSession session_;
    bool showing_ = false;  // the screen is being set from the state: no handler runs
    std::array<bool, 3> comboChanged_{};  // a list's change ran its handler before `activated`
};

// Opens the results screen maximised, as the start form's "Event  Analysis" does.
ROREzivodu& ShowResults(AppContext& ctx);

}  // namespace duv
