#pragma once
// The results screen's computing core for one skater at a time: the grid and
// its change handling, element decoding, the trims, the panel calculation and
// the classes of skill. The screen is a view over it; the analyses, reports
// and graphs drive it the way the screen's lists do and read what it leaves in
// ResultsState and in SegmentRecord.
//
// Every call runs to its end synchronously. Nothing here shows a message:
// calls that report something hand the texts back, to be shown in order, or,
// while a gatherer of notices is installed (a walk runs), record them there
// with the competition, segment and skater they arose at and hand back none.

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/Numbers.h"
#include "model/SharedState.h"
#include "results/ResultsState.h"
#include "results/RowStatistics.h"
#include "results/WalkNotices.h"

namespace duv {

// Name, and " & " and the partner when there is one.
QString DisplayName(const SkaterRecord& skater);

// Whether a point-model row may serve in the segment `segmentCode` (any case):
// singles every row, pairs and the dances their groups, the compulsory dance
// the rows of its dance (danceName, lower case).
bool ElementAllowedInSegment(const PointModelRow& row, const QString& segmentCode,
                             const QString& danceName);

class ResultsSession {
public:
    // What a recomputation of the current skater renews: everything the
    // selection leaves, or only the judges' totals in the skater record, the
    // score rows' means and adjusted bases and PanelTotal, for a caller that
    // reads nothing else and recomputes everything before it hands over.
    enum class Recompute { Everything, PanelTotal };

    ResultsSession(SharedState& shared, ResultsState& state) : s_(shared), r_(state) {}

    SharedState& shared() { return s_; }
    ResultsState& state() { return r_; }

    // The gatherer the selections record into (segment not found, elements
    // not found, grades out of range, the protocol reader's messages) instead
    // of handing the messages back; nullptr: none, the messages are handed
    // back. NoticeScope installs one for the length of a walk.
    void setNotices(WalkNotices* notices) { notices_ = notices; }
    WalkNotices* notices() const { return notices_; }
    // The texts of the competition and segment lists as the screen shows
    // them: the selected entries, or what the lists show after "Start
    // Protocol"; empty when nothing is selected.
    QString competitionListText() const;
    QString eventListText() const;
    // The competition, segment and skater the session shows now, as notices
    // name them.
    WalkNotices::Where where() const;

    // The competition list positions a walk over the competitions visits:
    // the first entry of each competition name, in list order. Every entry of
    // one name loads the same segment blocks, so a walk that took them all
    // would count the same performances again. None while the lists take no
    // choice (a segment shown without a file).
    std::vector<int> competitionsToWalk() const;

    // Loading of the screen: 14 element rows, 5 component rows, every
    // ScoreMatrix row reset, no exclusions.
    void loadScreen();

    // After a segment with skaters was loaded: the Omit boxes of the judges
    // beyond NumJudges and the row boxes of the components beyond
    // NumComponents ticked, the others cleared; every ScoreMatrix row reset.
    void applyLoadedSegment();
    // Only the Omit and component row boxes of applyLoadedSegment.
    void setPanelBoxes();

    // The three lists. Each runs its whole handler every time it is called,
    // also for the entry already selected, and returns the messages to show
    // in order. A competition runs the segment selection when a segment is
    // selected; a segment clears the grid, sets the row counts and factors of
    // its code, loads it from the open protocol file and selects its first
    // skater; a skater entry runs selectSkater for the skater at that position.
    QStringList selectCompetition(int index);
    QStringList selectSegment(int index);
    QStringList selectSkaterEntry(int index);
    // Forward and Back: the next or the previous skater entry, if any.
    QStringList forward();
    QStringList back();

    // "Open Protocol" with the chosen file: a file that fails to read leaves
    // the lists, the open file and the segment record as they were.
    QStringList openProtocol(const QString& path);
    // "Start Protocol": shows the segment record in memory without a file.
    QStringList startProtocol();
    // "Open Skater List" after the names were read: the list shows them.
    QStringList showSkaterNames();
    // Fills the skater list with the segment record's names and selects the
    // first, if any.
    QStringList listSegmentSkaters();

    // Change handling of the grid: the text is stored, and its number goes to
    // ScoreMatrix(CurrentSkater, row) when the text changed.
    void setCell(int index, const QString& text);
    void setBaseValue(int row, const QString& text);

    // Blanks the cells, base values, codes, groups, second-half boxes and
    // result boxes; clears every exclusion and every code box's red mark, so
    // no row the next skater's elements do not reach reads as a sequence.
    void clearGrid();

    // Shift+click on a cell: the exclusion of that mark is toggled.
    void toggleExclusion(int index);
    bool cellExcluded(int index) const;

    // Skater selection: the grid is filled from SegmentRecord (at most 15
    // elements), decoded, trimmed by the chosen method and computed. Returns the
    // messages of the fill and the decoding. CurrentSkaterName is the skater
    // list's entry at that position when the list has one.
    QStringList selectSkater(int skater);
    // The skater selection again for the skater shown, after only its grades
    // within -3..+3 and its component marks changed in SegmentRecord: the same
    // grid, messages and results as selectSkater, without filling the grid
    // afresh and decoding the unchanged codes again. For a caller that changed
    // nothing else since that selection; what went through the session since
    // (another skater, a cell or base typed, the grid cleared, a decoding, a
    // segment loaded) runs the whole selectSkater. With Recompute::PanelTotal
    // the boxes and results outside that scope keep what they held.
    QStringList reselectChangedMarks(int skater, Recompute scope = Recompute::Everything);

    // Decodes element row `row` (0..14), or every element row for -1.
    QStringList decodeElements(int row);

    // The trims and the trimming method of the skater selection.
    void trimMarks();
    void trimJudges();
    void trimMajority();
    void trimAnomalies();
    void applyTrimMethod();
    void applyTrimMethod(Recompute scope);

    // The panel calculation of the current skater.
    void calcSkater();
    void calcSkater(Recompute scope);

    // The class points of the current skater, in the order calcSkater calls them.
    void clearPanelSkillPoints();
    void clearJudgeSkillPoints(int judge);
    void addElementRowSkillPoints(int judge, int row, Single points, Single base);
    void addComponentRowSkillPoints(int judge, int row, Single points);
    void deductJudgeSkillPoints(int judge, Single deduction);
    void averagePanelSkillPoints(int judges, Single deduction);
    void sumPanelSkillPoints();

private:
    struct PartMatch;
    struct DecodeReport;

    // What a skater selection or a decoding met: the element codes the point
    // model lacks (each once, in row order) and the other messages in order.
    struct SkaterReport {
        QStringList notFound;
        QStringList messages;
    };
    // Gathers a report (or messages of the segment selection) at where() and
    // hands back nothing, or hands the messages back when no gatherer is
    // installed: the codes not found as one message, then the others.
    QStringList deliver(const SkaterReport& report) const;
    QStringList deliver(const QStringList& messages) const;
    QStringList segmentNotFound() const;

    // setCell and setBaseValue for a text whose number, Val() of the text, is
    // already known.
    void storeCell(int index, const QString& text, double shown);
    void storeBaseValue(int row, const QString& text, double shown);

    // The skater selection clears the grid as clearGrid() does, but the mark
    // cells and base boxes that held a text keep it, marked stale, until the
    // new skater's text replaces it (refillCell, refillBaseValue: a text shown
    // again is left in place) or dropStaleTexts() blanks what is left.
    struct StaleTexts {
        std::bitset<GridCells + 1> cells;
        std::bitset<GridRows> bases;
    };
    StaleTexts clearGridKeepingTexts();
    void refillCell(StaleTexts& stale, int index, const QString& text, double shown);
    void refillBaseValue(StaleTexts& stale, int row, const QString& text, double shown);
    void dropStaleTexts(const StaleTexts& stale);
    // What clearGrid() clears besides the mark cells and base boxes.
    void clearBoxes();

    int currentSkater() const;          // -1 when outside 0..39
    int numJudges() const;              // SegmentRecord.NumJudges within 0..14
    bool judgeCounted(int judge) const { return !r_.Grid.Check1.at(static_cast<std::size_t>(judge)); }
    bool rowInUse(int row) const { return !r_.Grid.Check2.at(static_cast<std::size_t>(row)); }
    int elementRowsInUse() const;       // ElementRowCount within 0..15
    ElementRecord* elementAt(int row);  // the current skater's element of a row
    bool compulsoryDance() const;

    // Trims.
    bool excludeMark(int row, int judge);
    int countedMarks(int row) const;
    int storedGrade(int row, int judge);
    int modeBin(bool smoothIfShared, const std::array<int, GridJudges>& bins);
    std::array<int, GridJudges> componentBins(int row) const;
    std::array<int, GridJudges> gradeBins(int row, int offset);
    void trimJudgesAt(bool highest);

    // Decoding.
    SkaterReport decodeRows(int row);  // decodeElements without forgetting the last decoding
    int lookUpPart(const QString& part) const;
    bool decodeRow(int row, bool oneRow, DecodeReport& report);
    // What the style and "Use Current Point Model" make of an element row's
    // base: the jump sequence cut (the code box red) and the second-half
    // bonus (its box ticked), each held by the base box already or applied
    // where the row is counted. Each factor is 1 where it does not apply.
    //  - Outside style 2003, not ticked: the base boxes are in the protocol's
    //    convention and hold both (a row decoded on the screen gets its base
    //    so); the row counts as it stands.
    //  - Outside style 2003, ticked: a base box holds the point model's plain
    //    value. The judges and the panel count it with the bonus, the GoE
    //    without; the panel cuts a sequence's base and mean.
    //  - Style 2003: base and GoE together take the bonus and the cut, in the
    //    judges' points and the panel alike, whatever the setting.
    struct ElementRowRule {
        double heldCut = 1;    // held by the base box
        double heldBonus = 1;
        double baseBonus = 1;  // on the base alone, judges and panel
        double rowBonus = 1;   // on base and GoE together, judges and panel
        double judgesCut = 1;  // on a judge's points of the row
        double panelCut = 1;   // on the panel's score of the row
    };
    ElementRowRule elementRowRule(int row) const;

    // Panel calculation: the boxes of a row's statistics; `shownMean` and
    // `shownSdm` are set to the numbers the mean and SDM boxes show.
    void showStatistics(int box, const RowStatistics& st, bool inUse, double& shownMean, double& shownSdm);
    // Val() of a row's base box, read again only when its text changed.
    double baseNumber(int row);
    // The number FormatFixedDouble(v, 3) reads as, without the text.
    double shownMean(double v);

    SharedState& s_;
    ResultsState& r_;
    WalkNotices* notices_ = nullptr;
    SingleFormatMemo texts_;  // the grid's texts of marks, bases and GoE points

    // What the last skater selection's decoding left, for reselectChangedMarks:
    // per element row whose cells show GoE points the point-model row that
    // values them, else the way its cells show the grades; the exclusions the
    // decoding set, what the selection reported, and the grades and marks the
    // cells show now (a cell whose grade or mark is the same needs nothing).
    static constexpr int CellsShowGrades = -2;
    static constexpr int CellsBlank = -1;
    struct LastDecoding {
        int skater = -1;  // -1: nothing to reuse
        std::array<int, GridElementRows> goeRow{};
        std::array<Integer, GridCells + 1> exclusions{};
        SkaterReport report;
        std::array<std::array<Integer, MaxJudges>, GridElementRows> grades{};
        std::array<std::array<Single, MaxJudges>, ComponentCount> marks{};
    };
    LastDecoding last_;

    std::array<QString, GridRows> baseTexts_{};  // the base boxes' texts baseNumbers_ were read from
    std::array<double, GridRows> baseNumbers_{};
    struct ShownMean {
        bool used = false;
        std::uint64_t bits = 0;
        double shown = 0;
    };
    std::array<ShownMean, 1024> shownMeans_{};
    void forgetDecoding() { last_.skater = -1; }
};

// Installs a gatherer of notices on the session for its lifetime, unless one
// is installed already: a walk run inside another shares the outer one.
class NoticeScope {
public:
    NoticeScope(ResultsSession& session, WalkNotices& notices);
    ~NoticeScope();
    NoticeScope(const NoticeScope&) = delete;
    NoticeScope& operator=(const NoticeScope&) = delete;

    // Whether this scope installed its gatherer (the walk is the outermost).
    bool outermost() const { return installed_; }

private:
    ResultsSession& session_;
    bool installed_;
};

}  // namespace duv
