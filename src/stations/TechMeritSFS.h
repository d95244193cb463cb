#pragma once
// The station screen, one screen for three roles decided by the shared flags
// at load: the caller (CallerStation set) enters and sends every element, the
// practice station (GameMode set) enters and grades alone, a judge station
// (both clear) grades what the caller sends.
//
// Each instance is one load of the screen: the constructor runs the loading
// steps (caption, layout by role and discipline, log header, skater list,
// compulsory-dance rows); closing it runs the closing steps (the creator sets
// WA_DeleteOnClose).
//
// The sources are split by concern: TechMeritSFSLayout.cpp (controls and their
// places), TechMeritSFSLoad.cpp (loading, closing, the timer),
// TechMeritSFSEntry.cpp (element entry, corrections, "T", "X", clear mode,
// UNDO), TechMeritSFSGrade.cpp (grading, the totals, component marks,
// deductions and statistics), TechMeritSFSClock.cpp (the program clock).
// What an entry or a grade stores is decided by the element entry core
// (ElementEntry.h) and the clock's rules by ProgramClock.h; the screen shows
// it.

#include <array>
#include <memory>

#include <QString>
#include <QWidget>

#include "model/Records.h"
#include "stations/ElementEntry.h"
#include "stations/ProgramClock.h"

class QCheckBox;
class QCloseEvent;
class QColor;
class QComboBox;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace duv {

class AppContext;
class ClickBox;
class ClickLabel;
class HandshakeReceiver;
class HandshakeSender;
struct SharedState;

class TechMeritSFS : public QWidget {
    Q_OBJECT

public:
    explicit TechMeritSFS(AppContext& ctx, QWidget* parent = nullptr);
    ~TechMeritSFS() override;

    // The tag of an empty element row: "E1".."E17".
    static QString RowTag(int row);

    // The entry core (the element-row click): row 0..16 from the user, or
    // row + 100 for an entry handed over by the handshake receiver. A row
    // click in clear mode empties the row; a click on a stored element
    // re-identifies it through its picker; an entry from the handshake stores
    // PickedCode / PickedKind into the row.
    void RowClick(int index);

    // Recomputes the program statistics of the current skater (the rows' "T"
    // boxes give the second-half bonus of the jumps). Changes no control.
    void CalcPoints();

    // Recomputes the running element total and shows it in Text4.
    void UpdateRunningTotal();

    // One tick of Timer1 (every 400 ms, or DUV_HANDSHAKE_POLL_MS): the clock
    // part (a running clock counts on and Text1 shows it), the handshake
    // sender's pump, then the receiver (ReceiveHandshake).
    void Timer1Tick();

    // The clock buttons. Each press is logged and, on the caller, sent to
    // the judges. START starts from 0; PAUSE / CONT act by the button's
    // caption; END writes the time deduction and shows the deduction total,
    // and does nothing on a stopped clock (one a skater selection stopped).
    void StartTimerClick();
    void PauseTimerClick();
    void EndTimerClick();
    // A received "pause" pauses only a running clock and "continue" only a
    // paused one; otherwise nothing happens.
    void PauseProgram();
    void ContinueProgram();
    const ProgramClock& clock() const { return clock_; }

    // Lays the element-kind buttons out by the first letter of
    // CurrentSegmentCode (caller and practice only).
    void LayoutKindButtons();

    // Skaters and content files (TechMeritSFSSkaters.cpp).
    // The skater selection (SkaterList Click) of list position `position`:
    // it runs even when that position is already selected (the receiver's
    // init and skater messages, the rename). On a caller or judge station it
    // first saves the content file, then stamps the skater's header and
    // rebuilds the rows and totals from the content table. Setting the list's
    // current index from code runs it too.
    void SelectSkater(int position);
    // The rename (SkaterList KeyUp): Enter gives the current skater the text
    // typed in the list's box; other keys do nothing.
    void SkaterListKeyUp(int key);
    // ">" and "<": the next and the previous skater of the list.
    void Command2Click();
    void Command3Click();
    // The practice station's file buttons.
    void LoadContentClick();
    void SaveContentClick();
    void SaveTrendClick();
    // A content file that could not be written, shown without blocking until
    // the next save succeeds.
    QLabel* SaveStatus = nullptr;

    HandshakeSender& Sender() { return *sender_; }

    // Handshake receiver
    // The receiver part of Timer1's tick, on every station but the caller
    // (HandshakeReceiver.h): takes the mailbox's message and applies what
    // has arrived, unless a dialog of the station is open.
    void ReceiveHandshake();
    HandshakeReceiver& Receiver();
    // The caller's "Initialize Event": the init message, new segment files,
    // every skater's input and deductions cleared, the rows reset, skater 0.
    void InitializeClick();
    // The caller's "Send Start Order": the skater list to the judges.
    void SendStartClick();
    // What the handshake has to say without stopping the user: a judge's
    // marks not being saved, a different event, a judge drive not written.
    QLabel* HandshakeStatus = nullptr;

    // Element rows 0..16.
    std::array<ClickLabel*, ElementRows> IDLabel{};  // code, or the tag "E1".."E17"
    std::array<ClickBox*, ElementRows> Assess{};     // grade box
    std::array<QCheckBox*, ElementRows> Check1{};    // "T": second half
    std::array<QCheckBox*, ElementRows> Check2{};    // "X": invalid element
    QLabel* Label1 = nullptr;          // "T"
    QLabel* Label2 = nullptr;          // "X"
    ClickLabel* ClearElement = nullptr;  // "Enter" / "Clear"
    ClickBox* Text4 = nullptr;         // running element total

    // Log, skaters, clock, totals.
    QPlainTextEdit* LocalContent = nullptr;
    QPushButton* Command1 = nullptr;  // "Enter PCs"
    ClickBox* Text3 = nullptr;        // component total
    QPushButton* DeductionsCommand = nullptr;
    QLineEdit* Text5 = nullptr;       // deduction total
    QComboBox* SkaterList = nullptr;
    std::array<QPushButton*, 1> Command3{};  // "<"
    std::array<QPushButton*, 1> Command2{};  // ">"
    QPushButton* StartTimer = nullptr;
    QPushButton* PauseTimer = nullptr;
    QPushButton* EndTimer = nullptr;
    QLineEdit* Text1 = nullptr;  // clock display
    QTimer* Timer1 = nullptr;

    // The button frame and its grid of three rows of five buttons.
    QFrame* Frame3 = nullptr;
    QPushButton* SendStart = nullptr;
    QPushButton* Initialize = nullptr;
    QPushButton* UndoCommand = nullptr;
    QPushButton* Command11 = nullptr;  // "JUMP"
    QPushButton* Command12 = nullptr;  // "SPIN"
    QPushButton* Command13 = nullptr;  // "SEQN"
    QPushButton* Command14 = nullptr;  // "MITF / CM"
    QPushButton* Command21 = nullptr;  // "PAIR LIFT"
    QPushButton* Command22 = nullptr;  // "PAIR SPIN"
    QPushButton* Command23 = nullptr;  // "THROW"
    QPushButton* Command24 = nullptr;  // "DEATH SPIRAL"
    QPushButton* Command31 = nullptr;  // "DANCE LIFT"
    QPushButton* Command32 = nullptr;  // "DANCE SPIN"
    QPushButton* Command33 = nullptr;  // "DANCE SEQN"
    QPushButton* Command34 = nullptr;  // "TWIZZLE"

    // The practice station's file buttons.
    QFrame* Frame5 = nullptr;
    QPushButton* LoadContentCommand = nullptr;
    QPushButton* SaveContentCommand = nullptr;
    QPushButton* SaveTrendCommand = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Roles, read from the shared flags each time.
    bool isCaller() const;
    bool isPractice() const;
    // Caller and practice station enter elements, unless element entry is off
    // (a caller event without skaters).
    bool entersElements() const { return (isCaller() || isPractice()) && elementEntryOn_; }

    // Layout (TechMeritSFSLayout.cpp).
    void buildControls();
    void buildRows();
    void buildRightPane();
    void placeRightPane();
    void buildButtonFrames();
    void placeKindButton(QPushButton* button, int row, int column);
    void layoutByRole();
    void moveTotalsToRow(int row);
    void showRowEmpty(int row);
    void showRowStored(int row, const QString& code);
    void showGrade(int row, const QString& text, const QColor& colour);

    // Loading and closing (TechMeritSFSLoad.cpp).
    void load();
    void writeLogHeader();
    void fillSkaterList();
    void showSkaterRows();
    void turnElementEntryOff();
    void logRefusedCompulsoryMoves();
    void loadDanceRows();
    void log(const QString& entry);
    QString timeText() const;

    // Element entry (TechMeritSFSEntry.cpp).
    void wireEntry();
    void kindButtonClicked(const QString& kind);
    void entryCore(int index, bool fromRowClick);
    void storeRow(int row, bool newEntry);
    void emptyRow(int row);
    void logElement(int row);
    void secondHalfClicked(int row, bool ticked);
    void invalidClicked(int row, bool ticked);
    void clearModeClicked();
    void undoClicked();
    void setClearMode(bool on);
    SecondHalfInput secondHalfInput(int row, bool newEntry) const;
    void showSecondHalf(int row, Integer flag);
    void send(const QString& message);

    // Grading and totals (TechMeritSFSGrade.cpp).
    void wireGrading();
    void assessClicked(int row);
    void text3Clicked();
    void text3DoubleClicked();
    void enterComponentsClicked();
    void deductionsClicked();

    // The program clock (TechMeritSFSClock.cpp).
    void wireClock();
    void pauseProgram();
    void continueProgram();
    void clockPressed(const QString& message, const QString& logText, bool programOn, const QString& pauseCaption);
    void showClockButtons(bool programOn, const QString& pauseCaption);
    // A skater selection stops the clock without the END steps; the buttons
    // show it stopped.
    void stopClockForSkater();
    void showRunningTotal();

    // Skaters and content files (TechMeritSFSSkaters.cpp).
    void wireSkaters();
    void skaterListClick();
    void skaterListActivated(int position);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillSkaterListFromEventSetup();
    bool takeOverContentEvent();
    // Saves the content file when one is ready; a failure is shown in
    // SaveStatus and returned as the log line to write.
    QString saveContent();
    bool skaterListChanged_ = false;

    AppContext& ctx_;
    SharedState& s_;
    std::unique_ptr<HandshakeSender> sender_;
    ProgramClock clock_;
    ElementEntry entry_;
    bool elementEntryOn_ = true;
    bool closing_ = false;

    // Handshake receiver
    struct ReceiverLink;
    void wireHandshake();
    void emptySegment();
    void showDriveStatus();
    void deliverBeforeClosing();
    std::shared_ptr<ReceiverLink> receiverLink_;
    std::shared_ptr<HandshakeReceiver> receiver_;
};

}  // namespace duv
