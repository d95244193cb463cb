#pragma once
// The Manual Accounting screen: the accountant enters every judge's marks of
// one segment by hand, starting from the caller's program content file, keeps
// them in segment marks files, looks at the current scores and writes the
// protocol.
//
// The screen has a column for each of the 14 judges an event can have; the
// grade box of judge column j and row r is Assess[17 x j + r]. What the
// marks are and how the working copy and the judges' blocks stay in step is
// decided by AccountingMarks (TechMeritACTMarks.h); the screen shows it.
//
// Each instance is one load of the screen: the constructor runs the reset and
// the set-up (it asks for the caller's content file). Closing it asks first
// when marks were entered since the last save, then closes as a station
// closes.
//
// The sources are split by concern: TechMeritACTLayout.cpp (controls and
// their places), TechMeritACTLoad.cpp (set-up, showing a skater, the files,
// the protocol, closing), TechMeritACTEntry.cpp (grades, re-identification,
// "T" and "X", deductions, component marks).

#include <array>
#include <memory>

#include <QString>
#include <QWidget>

#include "model/ProgramContentFile.h"
#include "model/Records.h"
#include "stations/TechMeritACTMarks.h"

class QCheckBox;
class QCloseEvent;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace duv {

class AppContext;
class ClickBox;
class ClickLabel;
class HandshakeSender;
struct SharedState;

// The judge columns of the screen: one per judge an event can have.
constexpr int AccountingJudgeColumns = MaxJudges;

class TechMeritACT : public QWidget {
    Q_OBJECT

public:
    explicit TechMeritACT(AppContext& ctx, QWidget* parent = nullptr);
    ~TechMeritACT() override;

    // The tag of an empty element row: "E1".."E17".
    static QString RowTag(int row);
    // The grade box index of judge column j and row r.
    static int AssessIndex(int judge, int row) { return ElementRows * judge + row; }

    // Writes the segment marks file at SegmentFilePath (atomically); on
    // success the marks count as saved.
    ContentSaveResult SaveSegment();

    // Shows the skater selected in the list (the list's Click).
    void ShowSkater();

    AccountingMarks& marks() { return marks_; }
    HandshakeSender& Sender() { return *sender_; }

    // Element rows 0..16.
    std::array<ClickLabel*, ElementRows> IDLabel{};
    std::array<QCheckBox*, ElementRows> Check1{};  // "T": second half
    std::array<QCheckBox*, ElementRows> Check2{};  // "X": invalid element
    // Grade boxes: judge column j, row r at 17 x j + r.
    std::array<ClickBox*, AccountingJudgeColumns * ElementRows> Assess{};
    // Judge headings, element totals, weighted component totals.
    std::array<QLabel*, AccountingJudgeColumns> Label1{};
    std::array<ClickBox*, AccountingJudgeColumns> Text4{};
    std::array<ClickBox*, AccountingJudgeColumns> Text3{};
    QLabel* TLabel = nullptr;      // "T"
    QLabel* XLabel = nullptr;      // "X"
    QLabel* PcLabel = nullptr;     // "Enter PCs >>>"
    QLabel* ElementsLabel = nullptr;  // before the element totals
    QLineEdit* Text5 = nullptr;    // deduction total

    QComboBox* SkaterList = nullptr;
    std::array<QPushButton*, 1> Command3{};  // "<"
    std::array<QPushButton*, 1> Command2{};  // ">"

    QPushButton* LoadContentCommand = nullptr;  // "Load Caller Content"
    QPushButton* LoadSegmentCommand = nullptr;  // "Load Segment Marks"
    QPushButton* SaveSegmentCommand = nullptr;  // "Save Segment Marks"
    QPushButton* Command1 = nullptr;            // "Protocol"
    QPushButton* FinishOrder = nullptr;         // "Current Scores"
    QPushButton* DeductionsCommand = nullptr;   // "Deductions"

    QScrollArea* Scroller = nullptr;  // the grid scrolls when the window is small

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout (TechMeritACTLayout.cpp).
    void buildControls();
    QWidget* buildGrid();
    QWidget* buildButtons();
    void showRowEmpty(int row);
    void showRowStored(int row, const QString& code);
    void showGrade(int index, const QString& text, const QColor& colour);
    void showRowsUpTo(int count);

    // Set-up, files, protocol (TechMeritACTLoad.cpp).
    enum class SetUpKind { Open, CallerContent, SegmentMarks };
    void wireLoad();
    void reset();
    void setUp(SetUpKind kind);
    bool readCallerContent();
    bool readSegmentMarks();
    void fillSkaterList(bool withClubs);
    void setUpDanceRows(bool storeRows);
    bool askToDropMarks(const QString& action);
    void loadContentClicked();
    void loadSegmentClicked();
    void saveSegmentClicked();
    void protocolClicked();
    void stepSkater(int delta);
    void renameSkater();
    void showJudgeTotals(int judge);
    void showElementTotal(int judge);

    // Mark entry (TechMeritACTEntry.cpp).
    void wireEntry();
    void assessClicked(int index);
    void rowLabelClicked(int row);
    void secondHalfClicked(int row, bool ticked);
    void invalidClicked(int row, bool ticked);
    void deductionsClicked();
    void componentsClicked(int judge);
    void log(const QString& entry);
    QString timeText() const;

    AppContext& ctx_;
    SharedState& s_;
    std::unique_ptr<HandshakeSender> sender_;
    AccountingMarks marks_;
    bool closing_ = false;
    bool skaterShown_ = false;  // a skater is selected (an event model was found)
};

// Creates the Manual Accounting screen (its load runs), maximised and
// modeless; it is deleted when it closes.
void ShowAccounting(AppContext& ctx);

}  // namespace duv
