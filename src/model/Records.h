/*
 * Holds the fixed-size records of the data model and the constants that size their arrays. The
 * event setup gives names, clubs and start order by judge and by skater. Program content and judge
 * marks are tables of ContentRecord indexed by skater, slot and judge. The segment record nests
 * skater, element and component records, and it is what the protocol writer reads. Point-model and
 * event-model rows fill fixed tables of 1000 and 200 rows.
 */
#pragma once
// The records of the data model. Plain structures with fixed-size arrays; the
// field order is the order in which the binary files hold them.

#include <array>

#include <QString>

#include "model/Types.h"

namespace duv {

constexpr int MaxJudges = 14;
constexpr int MaxSkaters = 40;
constexpr int SlotsPerSkater = 26;   // 0..16 elements, 17..19 spare, 20..24 components, 25 header
// ElementRows counts the 17 content slots 0..16, while a SkaterRecord holds at most
// MaxSkaterElements (16) elements.
constexpr int ElementRows = 17;      // E1..E17
// FirstComponentSlot plus the five components reaches SkaterHeaderSlot exactly, so the component
// slots 20..24 end just before the header slot.
constexpr int FirstComponentSlot = 20;
constexpr int SkaterHeaderSlot = 25;
// The deduction and integer tables both have 41 items per skater, indexed 0..40.
constexpr int DeductionItems = 41;   // 0..40
constexpr int PointModelRows = 1000;
constexpr int EventModelRows = 200;
constexpr int ListEntries = 200;
constexpr int MaxCompulsoryMoves = 48;

struct EventSetupRecord {
    QString Competition;
    QString EventLevel;
    QString EventSegment;
    QString DanceName;
    Integer NumJudges = 0;
    Integer NumSkaters = 0;
    QString RefereeName, RefereeCity;
    QString AsstRefereeName, AsstRefereeCity;
    QString AccountantName, AccountantCity;
    QString AsstAccountantName, AsstAccountantCity;
    QString TechSpecName, TechSpecCity;
    QString AsstTechSpecName, AsstTechSpecCity;
    // The judge arrays are indexed 0..13 and the skater arrays 0..39, the same judge and skater
    // numbering as the tables below.
    std::array<QString, MaxJudges> JudgeName{};
    std::array<QString, MaxJudges> JudgeCity{};
    std::array<QString, MaxSkaters> SkaterName{};
    std::array<QString, MaxSkaters> SkaterClub{};
    std::array<QString, MaxSkaters> PartnerName{};
    std::array<QString, MaxSkaters> PartnerClub{};
    std::array<Integer, MaxSkaters> WarmupGroup{};
    std::array<Integer, MaxSkaters> StartOrder{};
    Integer MaxElements = 0;
    // There is one weight for each of the five components, in the same order as
    // EventModel::Weight.
    std::array<Single, 5> ComponentWeight{};
    Variant SaveDate;
    Variant SaveTime;

    // The defaulted comparison checks every field in declaration order, arrays and Variants
    // included, so any change in a single field makes two setups unequal.
    bool operator==(const EventSetupRecord&) const = default;
};

struct ContentRecord {
    QString Kind;
    QString Code;
    Single Base = 0;
    Single Grade = 0;
    Single GoePoints = 0;
    Single GoeMax = 0;
    Single GoeMin = 0;
    Integer SecondHalf = 0;
    Integer Combination = 0;
    Integer Sequence = 0;
    Integer Invalid = 0;
    Single Deduction = 0;
    Single Points = 0;
    Variant EntryTime;

    bool operator==(const ContentRecord&) const = default;
};

// ContentRecord (skater 0..39, slot 0..25), skater fastest.
using ProgramContentTable = Table2<ContentRecord, MaxSkaters, SlotsPerSkater>;
// ContentRecord (skater 0..39, slot 0..25, judge 0..13), skater, then slot, then judge.
using JudgeMarksTableType = Table3<ContentRecord, MaxSkaters, SlotsPerSkater, MaxJudges>;
// Single (skater 0..39, item 0..40), skater fastest.
using DeductionTable = Table2<Single, MaxSkaters, DeductionItems>;
using IntegerTableType = Table2<Integer, MaxSkaters, DeductionItems>;

struct ElementRecord {
    QString Group;
    QString Code;
    Single Base = 0;
    Single GoePoints = 0;
    // There is one grade per judge, indexed like JudgeName, and the protocol writes the grades as
    // plain integers.
    std::array<Integer, MaxJudges> Grade{};
    Single Points = 0;
    Integer Sequence = 0;
    Integer SecondHalf = 0;
    Integer Invalid = 0;
};

struct ComponentRecord {
    Single Factor = 0;
    std::array<Single, MaxJudges> Mark{};
    Single PanelMark = 0;
};

// The protocol writer clamps NumElements to this bound before it indexes Elements.
constexpr int MaxSkaterElements = 16;
constexpr int ComponentCount = 5;

struct SkaterRecord {
    QString Name;
    QString Partner;
    QString Club;
    Integer Place = 0;
    Single Total = 0;
    Single ElementScore = 0;
    Single ComponentScore = 0;
    Single Deduction = 0;
    Single BaseTotal = 0;
    // Ten deduction values per skater, separate from the 41-item DeductionTable.
    std::array<Single, 10> Deductions{};
    Integer NumElements = 0;
    std::array<ElementRecord, MaxSkaterElements> Elements{};
    std::array<ComponentRecord, ComponentCount> Components{};
    std::array<Single, MaxJudges> JudgeTotal{};
    std::array<Integer, MaxJudges> JudgePlace{};
};

struct SegmentRecordType {
    QString Competition;
    double CompetitionDate = 0;  // a Date
    QString EventLevel;
    QString EventSegment;
    QString DanceName;
    Integer NumJudges = 0;
    Integer NumSkaters = 0;
    Integer MaxElements = 0;
    Integer NumComponents = 0;
    // Entry 40 lies past MaxSkaters, so loops bounded by MaxSkaters never reach the scratch copy.
    std::array<SkaterRecord, MaxSkaters + 1> Skaters{};  // entry 40: scratch copy
    // -1 once the results screen's "Set Bias" changed grades or marks in this
    // record: it no longer holds what the judges gave, and no protocol is
    // written from it. Cleared with the record.
    Integer SetBiasChanged = 0;
};

// The seven GOE values run from +3 down to -3, alongside the base value and an extra value.
struct PointModelRow {
    QString Group;
    QString Code;
    Single Base = 0;
    Single GoePlus3 = 0;
    Single GoePlus2 = 0;
    Single GoePlus1 = 0;
    Single GoeZero = 0;
    Single GoeMinus1 = 0;
    Single GoeMinus2 = 0;
    Single GoeMinus3 = 0;
    Single Extra = 0;

    bool operator==(const PointModelRow&) const = default;
};

using PointModelTable = std::array<PointModelRow, PointModelRows>;

struct EventModel {
    QString Level;
    QString Segment;
    Integer MaxTime = 0;
    Integer HalfTime = 0;
    Integer MaxElements = 0;
    Integer SpareInteger = 0;
    std::array<Single, 5> Weight{};  // M1A, M1B, M2A, M2B, M2C
    // A default row has 1.0 factors and deductions, and 2.0 for illegal and extra elements, so a
    // new row does not deduct nothing.
    Single SpareFactor = 1.0f;
    Single FallDeduction = 1.0f;
    Single MusicDeduction = 1.0f;
    Single CostumeDeduction = 1.0f;
    Single IllegalElementDeduction = 2.0f;
    Single ExtraElementDeduction = 2.0f;

    bool operator==(const EventModel&) const = default;
};

using EventModelTable = std::array<EventModel, EventModelRows>;
using NameList = std::array<QString, ListEntries>;

}  // namespace duv
