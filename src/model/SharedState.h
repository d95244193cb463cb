#pragma once
// The one data model that every screen reads and writes: the records, tables
// and variables of the three modules DUV_Module, PointModel and cop. One
// SharedState exists per run (main creates it; each test builds its own) and
// every form gets a reference to it. It is large: create it on the heap.

#include <array>
#include <memory>

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "model/PointModelIndex.h"
#include "model/Records.h"
#include "model/ReportState.h"

namespace duv {

class Clock;
struct ProtocolFileIndex;

// Station state, event setup, program content, judges' marks and deductions.
struct DuvModule {
    // Station role and selection.
    Integer GameMode = 0;
    Integer CallerStation = 0;
    QString SelectedLevel;
    QString SelectedSegment;
    QString CurrentSegmentCode;
    QString SelectedDance;

    // The event and the content tables.
    EventSetupRecord EventSetup;
    ProgramContentTable ProgramContent;
    JudgeMarksTableType JudgeMarksTable;
    DeductionTable MiscDeductions;
    IntegerTableType IntegerTable;

    // Skaters and the current skater.
    Integer SkaterNameCount = 0;
    std::array<QString, MaxSkaters> SkaterNames{};  // 32-character texts
    std::array<QString, MaxSkaters> SkaterClubs{};  // 32-character texts
    std::array<QString, MaxSkaters> PartnerNames{};  // 32-character texts (pairs)
    std::array<QString, MaxSkaters> PartnerClubs{};  // 32-character texts (pairs)
    Integer CurrentSkater = 0;
    QString CurrentSkaterName;

    // The element being entered and the dialogs' hand-back.
    Integer NextSlot = 0;
    std::array<QString, ElementRows> SlotKinds{};
    Integer ClearMode = 0;  // the next row click on the station empties the row
    QString PickedCode;
    QString PickedKind;
    // The spin picker's half-made choice: position half and level half.
    QString SpinPosition;
    QString SpinLevelPart;
    std::array<QString, 64> UndoList{};
    Integer UndoCount = 0;
    QString GoeText;
    Long GoeColour = 0;
    Single ElementGrade = 0;
    Single ElementBase = 0;
    Single ElementGoeValue = 0;
    Single ElementPoints = 0;
    Single ElementDeduction = 0;
    Integer CombinationFlag = 0;
    Integer SequenceFlag = 0;
    Integer SecondHalfFlag = 0;
    Integer LastModelRow = 0;
    std::array<Single, ElementRows> SlotGoeMax{};
    std::array<Single, ElementRows> SlotGoeMin{};
    std::array<Integer, 10> PCMarkParts{};
    Single ComponentTotal = 0;
    Single ElementTotal = 0;
    Single ActualTotal = 0;
    QString UserInputText;
    QString UserAnswer;
    Integer ClockRunning = 0;
    Variant ClockStart;
    Variant ElementClockTime;
    Integer DanceRowCount = 0;

    // Files, logging and text.
    QString ContentFilePath;
    Integer ContentFileReady = 0;
    QString SegmentFilePath;
    std::unique_ptr<QFile> HistoryFile;  // the open history file, if any
    Integer HistoryFileOpen = 0;
    Long LastError = 0;
    Integer LogSuppressed = 0;
    Integer LogToTextBox = 0;
    QPointer<QObject> LogTextBox;  // the station's log box (a text box)
    QString LineBreak;
    QString HandshakeText;
    QString LastHandshakeLine;
};

// Point-model and event-model tables, the values in force, the statistics.
struct PointModelModule {
    PointModelTable IsuPointModel{};
    PointModelTable DuvPointModel{};
    Integer IsuModelCount = 0;
    Integer DuvModelCount = 0;
    Integer LoadedRowCount = 0;
    // The type the ISU table was read as ("ISU" or "MCOP"), written back by the saver.
    QString IsuModelType = QStringLiteral("ISU");
    // The codes of IsuPointModel for the element lookups (model/ElementValues.h).
    // Checked against the table before each use and rebuilt when it changed.
    PointModelIndex IsuModelIndex;

    std::array<QString, MaxCompulsoryMoves> CompulsoryMoveCodes{};
    Integer CompulsoryMoveCount = 0;

    EventModelTable EventModels{};
    Integer EventModelCount = 0;
    NameList LevelList{};
    NameList SegmentList{};
    NameList DanceList{};
    Integer LevelCount = 0;
    Integer SegmentCount = 0;
    Integer DanceCount = 0;

    // Values in force from the event model.
    Integer SegmentMaxElements = 0;
    Single SegmentMaxTime = 0;
    Single SegmentHalfTime = 0;
    Single Weight1 = 0, Weight2 = 0, Weight3 = 0, Weight4 = 0, Weight5 = 0;
    Single FallDeduction = 0;
    Single MusicDeduction = 0;
    Single CostumeDeduction = 0;
    Single IllegalElementDeduction = 0;
    Single ExtraElementDeduction = 0;

    // The program statistics of the current skater (the station's CalcPoints).
    Single PointsFromJumps = 0;
    Single PointsFromJumpCombinations = 0;
    Single PointsFromSpins = 0;
    Single PointsFromSequences = 0;
    Single PointsFromLifts = 0;
    Single PointsFromThrows = 0;
    Single PointsFromDeathSpirals = 0;
    Single PointsFromTwizzles = 0;
    Single PointsFromTechnicalPC = 0;
    Single PointsFromPresentationPC = 0;
    Single PotentialMaxElements = 0;
    Single PotentialMinElements = 0;
    Single PotentialMaxTotal = 0;
};

// The segment record and the results screen's shared values.
struct CopModule {
    SegmentRecordType SegmentRecord;
    Single ProtocolStyle = 0;
    QString GraphFileName;
    // The report table and the Message Center's pending text (model/Reports.h).
    ReportState Reports;

    // The content slot each merged element came from, per skater, element and
    // judge (model/SegmentMerge.h); -1 where the judge had no such element.
    // The panel GoE mean reads each judge's value there.
    std::array<std::array<std::array<Integer, MaxJudges>, MaxSkaterElements>, MaxSkaters + 1> ElementSourceSlot{};
    // The content file each judge column of the merge came from, as chosen
    // on the start form; empty where the column was not merged from a file
    // (the record was read from a protocol or rebuilt from segment marks).
    std::array<QString, MaxJudges> MergedJudgeFile{};

    // The results screen's lists as plain data (model/ProtocolReader.h): the
    // competitions of the open protocol file with the selected entry (-1: none),
    // the selected entry of the segment list (-1: none) and the number of
    // component rows in use.
    QStringList CompetitionList;
    Integer CompetitionListIndex = -1;
    Integer EventListIndex = -1;
    Integer ComponentRowCount = 0;
    // The protocol file open between two reads, with its index of block lines.
    std::shared_ptr<ProtocolFileIndex> ProtocolFile;
};

struct SharedState : DuvModule, PointModelModule, CopModule {
    SharedState() = default;
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    // The component weights Weight1..Weight5 by index 0..4.
    Single weight(int index) const;
};

// Clears content slots of the current skater: -1 all 26, 0..25 that slot,
// -99 (and any other value) none. Cleared component slots get their weight.
void ClearSkaterInput(SharedState& s, Integer slot);

// Fills one content slot of the current skater; the entry time is the clock's
// time of day.
void StoreElementInput(SharedState& s, const Clock& clock, Integer slot, const QString& kind,
                       const QString& code, Single base, Single grade, Single goeValue,
                       Single deduction, Single points);

// Empties one content record whole (strings empty, numbers 0, flags clear,
// EntryTime the Double 0.0).
void ClearContentRecord(ContentRecord& r);

}  // namespace duv
