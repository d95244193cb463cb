#pragma once
// The results screen's own state: the grid model (ScoreMatrix, ExclusionFlags,
// row and judge counts), the per-skater results of the panel calculation, the
// class points, the trimming settings and the screen's boxes as plain data.
// The form shows these; the analyses, reports and graphs read them.

#include <array>

#include <QString>
#include <QStringList>

#include "model/Records.h"
#include "model/Types.h"

namespace duv {

constexpr int GridElementRows = 15;    // rows 0..14
constexpr int FirstComponentRow = GridElementRows;
constexpr int GridRows = FirstComponentRow + ComponentCount;  // rows 15..19 are the components
constexpr int GridJudges = MaxJudges;
constexpr int GridCells = GridRows * GridJudges;  // cells 1..280
constexpr int StatisticsRows = 23;     // 20 element totals, 21 components, 22 judge totals
constexpr int SkillClasses = 7;
constexpr int SkillJudgeColumns = 16;  // 0..13 judges, 14 unused, 15 the panel
constexpr int PanelColumn = 15;
constexpr int HistogramBins = 41;

// The cell of row r and judge j, and back.
constexpr int CellIndex(int row, int judge) { return row * GridJudges + judge + 1; }
constexpr int CellRow(int index) { return (index - 1) / GridJudges; }
constexpr int CellJudge(int index) { return (index - 1) % GridJudges; }

struct ScoreRow {
    QString SpareText1;
    QString SpareText2;
    Single Base = 0;
    Single Spare1 = 0;
    Single Spare2 = 0;
    std::array<Single, 15> SpareMarks{};
    std::array<Single, 15> Mark{};
    Single Mean = 0;
    Single AdjustedBase = 0;
    Single Sigma = 0;
    Single SDM = 0;
    Integer RowType = -1;

    bool operator==(const ScoreRow&) const = default;
};

// The row reset: everything but Spare1 and AdjustedBase.
void ResetScoreRow(ScoreRow& row);

// ScoreRow (skater 0..39, row 0..19), skater fastest: the score-matrix file order.
using ScoreMatrixTable = Table2<ScoreRow, MaxSkaters, GridRows>;

enum class TrimMethodType { Mean, STM, DTM, Anom, Med, Maj };

// The boxes of the screen that the computation writes or reads, as texts and
// ticks. The mark cells Text1 and the base boxes BaseValue have change
// handling that feeds ScoreMatrix: they are written only through
// ResultsSession (setCell, setBaseValue), and read here.
class ResultsGrid {
public:
    const QString& Text1(int index) const { return text1_.at(static_cast<std::size_t>(index)); }
    const QString& BaseValue(int row) const { return baseValue_.at(static_cast<std::size_t>(row)); }

    std::array<QString, GridElementRows> Descr{};
    std::array<bool, GridElementRows> DescrRed{};  // the code box's background is red
    std::array<QString, GridElementRows> Class{};
    std::array<bool, GridJudges> Check1{};    // judge omitted
    std::array<bool, GridRows> Check2{};      // row omitted
    std::array<bool, GridElementRows> Check3{};  // second half
    QString Text2;                            // deductions
    std::array<QString, GridElementRows> ETotal{};  // 0 base total, 1..14 judges
    std::array<QString, GridJudges + 1> PCTotal{};  // 1..14
    std::array<QString, GridJudges + 1> PCSigma{};
    std::array<QString, GridJudges + 1> JudgeTotal{};
    std::array<QString, StatisticsRows> QualAve{};
    std::array<QString, StatisticsRows> QualSigma{};
    std::array<QString, StatisticsRows> QualSDM{};
    QString AveTotal;
    QString RSSTotal;

private:
    friend class ResultsSession;
    std::array<QString, GridCells + 1> text1_{};  // index 0 is never used
    std::array<QString, GridRows> baseValue_{};
};

struct ResultsState {
    ResultsState();

    // The grid model.
    ScoreMatrixTable ScoreMatrix;
    std::array<Integer, GridCells + 1> ExclusionFlags{};  // -1 excluded; index 0 unused
    Integer ElementRowCount = 14;
    Integer ActiveJudgeCount = 0;

    // The panel calculation's results per skater 0..39.
    std::array<Single, MaxSkaters> MeanJudgeTotal{};
    std::array<Single, MaxSkaters> JudgeTotalSDM{};
    std::array<Single, MaxSkaters> MaxJudgeTotal{};
    std::array<Single, MaxSkaters> MinJudgeTotal{};
    std::array<Single, MaxSkaters> PanelTotal{};
    std::array<Single, MaxSkaters> PanelUncertainty{};
    // Single (skater 0..39, judge 0..15, class 0..6), skater fastest.
    Table3<Single, MaxSkaters, SkillJudgeColumns, SkillClasses> SkillPoints;
    // Single (skater 0..39, class 0..6), skater fastest.
    Table2<Single, MaxSkaters, SkillClasses> PanelSkillPoints;

    // The trims' working histogram.
    std::array<Single, HistogramBins> MarkHistogram{};

    // The settings the skater selection applies.
    TrimMethodType TrimMethod = TrimMethodType::Mean;
    bool TrimHighLowJudge = false;      // Options "Trim H / L Judge"
    bool UseCurrentPointModel = false;  // Options "Use Current Point Model"
    // The other check marks of the Options menu.
    bool WriteHtmlTables = false;
    bool UseHistoryFile = false;
    Integer ShowAnomalyDetails = 0;     // -1 while "Show Anomaly Details" is on

    // The skater list: its entries (the segment's names, or those of a skater
    // list file) and the selected entry (-1: none). The competition and segment
    // lists are SharedState's CompetitionList and EventListIndex.
    QStringList SkaterList;
    Integer SkaterListIndex = -1;
    // False after "Start Protocol" until the next "Open Protocol": the
    // competition and segment lists then show CompetitionText and EventText and take no choice.
    bool ListsEnabled = true;
    QString CompetitionText;
    QString EventText;
    // -1 after the segment selection loaded a segment with skaters, 0 after
    // "Event Segment Not Found".
    Integer SegmentFound = 0;

    // The settings of the bias dialog, given their start values on loading.
    Integer PanelSize = 9;
    Integer GroupSize = 1;
    Integer GoeIncrement = 1;
    Single PcIncrement = 0.25f;

    ResultsGrid Grid;
};

}  // namespace duv
