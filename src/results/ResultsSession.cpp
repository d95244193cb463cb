/*
 * Fills the results grid from SegmentRecord one skater at a time and keeps each typed or filled
 * text in step with ScoreMatrix(CurrentSkater, row). A skater selection clears the grid while
 * stale texts stay in place, switches CurrentSkater, refills the cells, blanks what was not
 * reused, decodes, and records in last_ what it showed. reselectChangedMarks then redraws only the
 * marks that differ from last_. Every call that can change the grid or the exclusions calls
 * forgetDecoding, so a later reselection falls back to the full selection. Messages go back to the
 * caller, or to the installed WalkNotices tagged with where().
 */
#include "results/ResultsSession.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include <QSet>

#include "model/ElementValues.h"
#include "model/Numbers.h"
#include "model/ProtocolReader.h"

namespace duv {

namespace {

// The number the change handling stores for a text that Val() reads as `shown`.
Single CellNumber(double shown) { return ToSingle(shown).value_or(0); }

// The grid's texts of the grades -3..+3, shared by every cell that shows one.
const std::array<QString, 7>& GradeCellTexts() {
    // Built once on the first call; grade g sits at g + 3, so -3 is entry 0 and +3 is entry 6,
    // which reads "3".
    static const std::array<QString, 7> texts = [] {
        std::array<QString, 7> t;
        for (int g = -3; g <= 3; ++g) t[static_cast<std::size_t>(g + 3)] = QString::number(g);
        return t;
    }();
    return texts;
}

}  // namespace

// Any value outside 0..MaxSkaters-1 gives -1, and every caller that indexes Skaters or ScoreMatrix
// with it checks for -1 first.
int ResultsSession::currentSkater() const {
    const int cs = s_.CurrentSkater;
    return cs >= 0 && cs < MaxSkaters ? cs : -1;
}

// The clamp keeps the judge loops inside the grid: a negative NumJudges gives 0, and one above
// GridJudges gives GridJudges.
int ResultsSession::numJudges() const {
    return std::clamp<int>(s_.SegmentRecord.NumJudges, 0, GridJudges);
}

int ResultsSession::elementRowsInUse() const {
    return std::clamp<int>(r_.ElementRowCount, 0, GridElementRows);
}

// nullptr when no skater is current or the row lies outside the element rows; otherwise a pointer
// into SegmentRecord that lasts only as long as that record is not replaced.
ElementRecord* ResultsSession::elementAt(int row) {
    const int cs = currentSkater();
    if (cs < 0 || row < 0 || row >= GridElementRows) return nullptr;
    return &s_.SegmentRecord.Skaters[static_cast<std::size_t>(cs)].Elements[static_cast<std::size_t>(row)];
}

bool ResultsSession::compulsoryDance() const {
    // Only "D", "d", "C" and "c" compare as these letters ignoring case.
    const QString& code = s_.SegmentRecord.EventSegment;
    // size() == 3 is tested before any at() call, so a shorter code never reaches past its end.
    auto is = [&code](int i, char16_t lower) { return (code.at(i).unicode() | 0x20) == lower; };
    return code.size() == 3 && is(0, u'd') && is(1, u'c') && is(2, u'd');
}

QString DisplayName(const SkaterRecord& skater) {
    return skater.Partner.isEmpty() ? skater.Name : skater.Name + QStringLiteral(" & ") + skater.Partner;
}

// While the lists are disabled (after "Start Protocol"), the texts stored then stand; otherwise an
// index out of range reads as empty.
QString ResultsSession::competitionListText() const {
    if (!r_.ListsEnabled) return r_.CompetitionText;
    const int i = s_.CompetitionListIndex;
    return i >= 0 && i < s_.CompetitionList.size() ? s_.CompetitionList.at(i) : QString();
}

QString ResultsSession::eventListText() const {
    if (!r_.ListsEnabled) return r_.EventText;
    const int i = s_.EventListIndex;
    const QStringList& codes = ProtocolSegmentCodes();
    return i >= 0 && i < codes.size() ? codes.at(i) : QString();
}

// The competition and segment fall back to the segment record when the lists show nothing; the
// segment is upper-cased on both paths. A skater is named only when the current one lies below
// NumSkaters.
WalkNotices::Where ResultsSession::where() const {
    WalkNotices::Where w{competitionListText(), eventListText().toUpper(), {}};
    const SegmentRecordType& seg = s_.SegmentRecord;
    if (w.competition.isEmpty()) w.competition = seg.Competition;
    if (w.segment.isEmpty()) w.segment = seg.EventSegment.toUpper();
    const int cs = currentSkater();
    if (cs >= 0 && cs < seg.NumSkaters) {
        w.skater = DisplayName(seg.Skaters[static_cast<std::size_t>(cs)]);
    }
    return w;
}

// A QSet keeps the first position of each name: the list {A, B, A} gives {0, 1}.
std::vector<int> ResultsSession::competitionsToWalk() const {
    std::vector<int> out;
    if (!r_.ListsEnabled) return out;
    QSet<QString> seen;
    const QStringList& list = s_.CompetitionList;
    for (int i = 0; i < list.size(); ++i) {
        if (seen.contains(list.at(i))) continue;
        seen.insert(list.at(i));
        out.push_back(i);
    }
    return out;
}

// With a gatherer, each code not found is recorded on its own and nothing is returned; without
// one, all the codes form a single message placed ahead of the others.
QStringList ResultsSession::deliver(const SkaterReport& report) const {
    if (notices_) {
        const WalkNotices::Where w = where();
        for (const QString& code : report.notFound) notices_->elementNotFound(code, w);
        for (const QString& text : report.messages) notices_->message(text, w);
        return {};
    }
    QStringList out;
    if (!report.notFound.isEmpty()) out << ElementNotFoundMessage(report.notFound);
    return out << report.messages;
}

QStringList ResultsSession::deliver(const QStringList& messages) const {
    if (!notices_) return messages;
    WalkNotices::Where w = where();
    // The skater is cleared because where() would still name the skater shown before the segment
    // changed.
    w.skater.clear();  // the segment's messages: no skater is shown yet
    for (const QString& text : messages) notices_->message(text, w);
    return {};
}

QStringList ResultsSession::segmentNotFound() const {
    if (!notices_) return {SegmentNotFoundText};
    const WalkNotices::Where w = where();
    notices_->segmentNotFound(w.competition, w.segment);
    return {};
}

// installed_ is true only when no gatherer was present, so the destructor removes only a gatherer
// this scope set, and a nested walk leaves the outer one in place.
NoticeScope::NoticeScope(ResultsSession& session, WalkNotices& notices)
    : session_(session), installed_(session.notices() == nullptr) {
    if (installed_) session_.setNotices(&notices);
}

NoticeScope::~NoticeScope() {
    if (installed_) session_.setNotices(nullptr);
}

// forgetDecoding comes first, so no later reselection reuses a decoding made before these
// defaults.
void ResultsSession::loadScreen() {
    forgetDecoding();
    r_.ElementRowCount = 14;
    s_.ComponentRowCount = 5;
    for (ScoreRow& row : r_.ScoreMatrix) ResetScoreRow(row);
    r_.ExclusionFlags.fill(0);
    r_.PanelSize = 9;
    r_.GroupSize = 1;
    r_.GoeIncrement = 1;
    r_.PcIncrement = 0.25f;
}

void ResultsSession::setPanelBoxes() {
    forgetDecoding();
    const SegmentRecordType& seg = s_.SegmentRecord;
    // With NumJudges 9, the Omit boxes of judges 0..8 are cleared and the rest are ticked; with 3
    // components, the last two component rows are ticked.
    for (int j = 0; j < GridJudges; ++j) r_.Grid.Check1[static_cast<std::size_t>(j)] = j >= seg.NumJudges;
    for (int row = FirstComponentRow; row < GridRows; ++row)
        r_.Grid.Check2[static_cast<std::size_t>(row)] = row - FirstComponentRow >= seg.NumComponents;
}

void ResultsSession::applyLoadedSegment() {
    forgetDecoding();
    setPanelBoxes();
    for (ScoreRow& row : r_.ScoreMatrix) ResetScoreRow(row);
}

void ResultsSession::setCell(int index, const QString& text) {
    // An identical text returns before forgetDecoding, so retyping the same text keeps the last
    // decoding reusable. Index 0 is never a cell.
    if (index < 1 || index > GridCells || r_.Grid.text1_[static_cast<std::size_t>(index)] == text) return;
    forgetDecoding();
    storeCell(index, text, Val(text));
}

void ResultsSession::storeCell(int index, const QString& text, double shown) {
    if (index < 1 || index > GridCells) return;
    QString& cell = r_.Grid.text1_[static_cast<std::size_t>(index)];
    if (cell == text) return;
    cell = text;
    const int cs = currentSkater();
    if (cs < 0) return;
    // Without a current skater the text is shown but no number is stored. CellNumber stores 0 for
    // a number that ToSingle does not take.
    r_.ScoreMatrix(cs, CellRow(index)).Mark[static_cast<std::size_t>(CellJudge(index))] = CellNumber(shown);
}

void ResultsSession::setBaseValue(int row, const QString& text) {
    // Same early return for an identical base text, for the same reason.
    if (row < 0 || row >= GridRows || r_.Grid.baseValue_[static_cast<std::size_t>(row)] == text) return;
    forgetDecoding();
    storeBaseValue(row, text, Val(text));
}

void ResultsSession::storeBaseValue(int row, const QString& text, double shown) {
    if (row < 0 || row >= GridRows) return;
    QString& box = r_.Grid.baseValue_[static_cast<std::size_t>(row)];
    if (box == text) return;
    box = text;
    const int cs = currentSkater();
    if (cs >= 0) r_.ScoreMatrix(cs, row).Base = CellNumber(shown);
}

void ResultsSession::clearGrid() {
    forgetDecoding();
    const QString blank;
    for (int row = 0; row < GridRows; ++row) {
        // Each text that was not blank stores 0 into the current skater's row; texts already blank
        // store nothing, because storeCell returns on equal text.
        storeBaseValue(row, blank, 0);
        for (int j = 0; j < GridJudges; ++j) storeCell(CellIndex(row, j), blank, 0);
    }
    clearBoxes();
}

ResultsSession::StaleTexts ResultsSession::clearGridKeepingTexts() {
    // What blanking each text would store: 0 into the shown skater's rows.
    StaleTexts stale;
    // Called before CurrentSkater changes, so these zeros go to the rows of the skater shown until
    // now, exactly as blanking each text would.
    const int cs = currentSkater();
    for (int row = 0; row < GridRows; ++row) {
        if (!r_.Grid.baseValue_[static_cast<std::size_t>(row)].isEmpty()) {
            stale.bases.set(static_cast<std::size_t>(row));
            if (cs >= 0) r_.ScoreMatrix(cs, row).Base = 0;
        }
        for (int j = 0; j < GridJudges; ++j) {
            const int index = CellIndex(row, j);
            if (r_.Grid.text1_[static_cast<std::size_t>(index)].isEmpty()) continue;
            stale.cells.set(static_cast<std::size_t>(index));
            if (cs >= 0) r_.ScoreMatrix(cs, row).Mark[static_cast<std::size_t>(j)] = 0;
        }
    }
    clearBoxes();
    return stale;
}

namespace {
// A stale text counts as blank: a new text that is not blank replaces it (left
// in place when equal) and its number is to be stored; a blank one blanks it.
bool RefillText(QString& box, const QString& text) {
    // A blank new text stores nothing: its 0 was already stored when the old skater's text was
    // zeroed.
    if (text.isEmpty()) {
        box = QString();
        return false;
    }
    if (box != text) box = text;
    return true;
}
}  // namespace

void ResultsSession::refillCell(StaleTexts& stale, int index, const QString& text, double shown) {
    const auto i = static_cast<std::size_t>(index);
    // A cell not marked stale (or outside the range) goes through the ordinary change handling,
    // which compares texts; a stale one loses its mark so that dropStaleTexts leaves it alone.
    if (index < 1 || index > GridCells || !stale.cells.test(i)) return storeCell(index, text, shown);
    stale.cells.reset(i);
    const int cs = currentSkater();
    // By now CurrentSkater is the new skater, so the number lands in that skater's row.
    if (RefillText(r_.Grid.text1_[i], text) && cs >= 0)
        r_.ScoreMatrix(cs, CellRow(index)).Mark[static_cast<std::size_t>(CellJudge(index))] = CellNumber(shown);
}

void ResultsSession::refillBaseValue(StaleTexts& stale, int row, const QString& text, double shown) {
    const auto i = static_cast<std::size_t>(row);
    if (row < 0 || row >= GridRows || !stale.bases.test(i)) return storeBaseValue(row, text, shown);
    stale.bases.reset(i);
    const int cs = currentSkater();
    if (RefillText(r_.Grid.baseValue_[i], text) && cs >= 0) r_.ScoreMatrix(cs, row).Base = CellNumber(shown);
}

// Stale texts that were not reused are blanked without storing anything; their zeros went in
// during clearGridKeepingTexts.
void ResultsSession::dropStaleTexts(const StaleTexts& stale) {
    for (int index = 1; index <= GridCells; ++index)
        if (stale.cells.test(static_cast<std::size_t>(index))) r_.Grid.text1_[static_cast<std::size_t>(index)] = QString();
    for (int row = 0; row < GridRows; ++row)
        if (stale.bases.test(static_cast<std::size_t>(row))) r_.Grid.baseValue_[static_cast<std::size_t>(row)] = QString();
}

void ResultsSession::clearBoxes() {
    ResultsGrid& g = r_.Grid;
    for (int row = 0; row < GridElementRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        g.Check3[r] = false;
        g.DescrRed[r] = false;
        g.Descr[r].clear();
        g.Class[r].clear();
        g.ETotal[r].clear();
    }
    // The judges' result boxes are indexed 1..GridJudges, and the statistics boxes
    // 0..StatisticsRows-1.
    for (int j = 1; j <= GridJudges; ++j) {
        const auto b = static_cast<std::size_t>(j);
        g.PCTotal[b].clear();
        g.PCSigma[b].clear();
        g.JudgeTotal[b].clear();
    }
    for (int i = 0; i < StatisticsRows; ++i) {
        const auto b = static_cast<std::size_t>(i);
        g.QualAve[b].clear();
        g.QualSigma[b].clear();
        g.QualSDM[b].clear();
    }
    r_.ExclusionFlags.fill(0);
}

void ResultsSession::toggleExclusion(int index) {
    if (index < 1 || index > GridCells) return;
    forgetDecoding();
    Integer& flag = r_.ExclusionFlags[static_cast<std::size_t>(index)];
    // 0 becomes FlagSet and any other value becomes FlagClear.
    flag = flag == 0 ? FlagSet : FlagClear;
}

bool ResultsSession::cellExcluded(int index) const {
    return index >= 1 && index <= GridCells && r_.ExclusionFlags[static_cast<std::size_t>(index)] != 0;
}

QStringList ResultsSession::selectSkater(int skater) {
    SkaterReport report;
    // The decoding is forgotten even when the index is refused, and a refused index returns no
    // messages.
    forgetDecoding();
    if (skater < 0 || skater >= MaxSkaters) return {};
    ResultsGrid& g = r_.Grid;
    // This must precede the switch of CurrentSkater, so the old skater's rows receive the blanking
    // zeros.
    StaleTexts stale = clearGridKeepingTexts();  // still stored into the rows of the skater shown before
    s_.CurrentSkater = static_cast<Integer>(skater);
    const SkaterRecord& sk = s_.SegmentRecord.Skaters[static_cast<std::size_t>(skater)];
    s_.CurrentSkaterName = skater < r_.SkaterList.size() ? r_.SkaterList.at(skater) : sk.Name;
    r_.SkaterListIndex = skater < r_.SkaterList.size() ? static_cast<Integer>(skater) : Integer(-1);
    // Every element row is ticked unused first; only the rows filled below are unticked, so rows
    // beyond the elements stay out of the count.
    for (int row = 0; row < GridElementRows; ++row) g.Check2[static_cast<std::size_t>(row)] = true;
    g.Text2 = FormatFixed(sk.Deduction, 2);

    const int elements = std::clamp<int>(sk.NumElements, 0, MaxSkaterElements);
    const int shown = std::min(elements, GridElementRows);
    // Example: with 17 elements and a grid of 15 rows, elements 16 and 17 each get a message, and
    // only 15 rows are filled.
    for (int i = shown; i < elements; ++i)
        report.messages << QStringLiteral("Element %1 (%2) does not fit the grid of %3 elements and is not shown")
                        .arg(i + 1)
                        .arg(sk.Elements[static_cast<std::size_t>(i)].Code)
                        .arg(GridElementRows);
    r_.ElementRowCount = static_cast<Integer>(shown);
    const int judges = numJudges();
    double number = 0;
    for (int i = 0; i < shown; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const ElementRecord& e = sk.Elements[r];
        g.Check2[r] = false;
        const QString& base = texts_.general(e.Base, number);
        refillBaseValue(stale, i, base, number);
        g.Descr[r] = e.Code;
        g.Check3[r] = e.SecondHalf == FlagSet;
        // An invalid element is ticked unused again after the default untick.
        if (e.Invalid == FlagSet) g.Check2[r] = true;
        for (int j = 0; j < judges; ++j) {
            const Integer grade = e.Grade[static_cast<std::size_t>(j)];
            // Grades within -3..+3 share the cached texts; any other grade shows its own number,
            // such as "5".
            if (grade >= -3 && grade <= 3)
                refillCell(stale, CellIndex(i, j), GradeCellTexts()[static_cast<std::size_t>(grade + 3)], grade);
            else
                refillCell(stale, CellIndex(i, j), QString::number(grade), grade);
        }
        g.DescrRed[r] = e.Sequence == FlagSet;
    }
    const int components = std::clamp<int>(s_.SegmentRecord.NumComponents, 0, ComponentCount);
    for (int k = 0; k < components; ++k) {
        const ComponentRecord& c = sk.Components[static_cast<std::size_t>(k)];
        const QString& factor = texts_.general(c.Factor, number);
        refillBaseValue(stale, FirstComponentRow + k, factor, number);
        for (int j = 0; j < judges; ++j) {
            const QString& mark = texts_.general(c.Mark[static_cast<std::size_t>(j)], number);
            refillCell(stale, CellIndex(FirstComponentRow + k, j), mark, number);
        }
    }
    // Must follow the last refill; any earlier call would blank texts that the new skater still
    // uses.
    dropStaleTexts(stale);
    const SkaterReport decoding = decodeRows(-1);
    report.notFound = decoding.notFound;
    report.messages << decoding.messages;
    last_.skater = skater;
    // The exclusions are recorded after decoding and before the trim, so a reselection starts
    // again from the decoding's exclusions. The grades and marks are copied for every grid row and
    // every component, not just those in use.
    last_.exclusions = r_.ExclusionFlags;
    last_.report = report;
    for (int i = 0; i < GridElementRows; ++i)
        last_.grades[static_cast<std::size_t>(i)] = sk.Elements[static_cast<std::size_t>(i)].Grade;
    for (int k = 0; k < ComponentCount; ++k)
        last_.marks[static_cast<std::size_t>(k)] = sk.Components[static_cast<std::size_t>(k)].Mark;
    applyTrimMethod();
    return deliver(report);
}

QStringList ResultsSession::reselectChangedMarks(int skater, Recompute scope) {
    // Any call since the selection that reset last_.skater, or a different skater, leads to the
    // full selection.
    if (skater < 0 || skater != last_.skater || skater != currentSkater()) return selectSkater(skater);
    // The grid shows this skater's codes, bases and factors as decoded last
    // time; only the cells of the marks can have changed. A grade outside
    // -3..+3 is never changed, so its cell and exclusion stay as they are.
    const SkaterRecord& sk = s_.SegmentRecord.Skaters[static_cast<std::size_t>(skater)];
    const int judges = numJudges();
    double number = 0;
    for (int i = 0; i < elementRowsInUse(); ++i) {
        const ElementRecord& e = sk.Elements[static_cast<std::size_t>(i)];
        const int goeRow = last_.goeRow[static_cast<std::size_t>(i)];
        // A row marked CellsBlank shows no grades, so nothing in it can need redrawing.
        if (goeRow == CellsBlank) continue;
        for (int j = 0; j < judges; ++j) {
            const Integer grade = e.Grade[static_cast<std::size_t>(j)];
            Integer& shownGrade = last_.grades[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // An out-of-range grade is skipped because its cell and exclusion stay exactly as the
            // selection decoded them.
            if (grade == shownGrade || grade < -3 || grade > 3) continue;
            shownGrade = grade;
            if (goeRow == CellsShowGrades) {
                storeCell(CellIndex(i, j), GradeCellTexts()[static_cast<std::size_t>(grade + 3)], grade);
            } else {
                // A row showing GoE points redraws the cell with the point-model row's value for
                // the grade, to 2 decimals.
                const QString& text = texts_.fixed(GoeValue(s_, goeRow, static_cast<Single>(grade)), 2, number);
                storeCell(CellIndex(i, j), text, number);
            }
        }
    }
    const int components = std::clamp<int>(s_.SegmentRecord.NumComponents, 0, ComponentCount);
    for (int k = 0; k < components; ++k) {
        const ComponentRecord& c = sk.Components[static_cast<std::size_t>(k)];
        for (int j = 0; j < judges; ++j) {
            const Single value = c.Mark[static_cast<std::size_t>(j)];
            Single& shownMark = last_.marks[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
            // Marks are compared by bit pattern, so 0.0 and -0.0 count as different, and a NaN
            // counts as unchanged only against the same NaN bits.
            if (std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(shownMark)) continue;
            shownMark = value;
            const QString& mark = texts_.general(value, number);
            storeCell(CellIndex(FirstComponentRow + k, j), mark, number);
        }
    }
    // The exclusions are put back to what the decoding left before the trim runs again, so the
    // previous trim's exclusions are not carried forward.
    r_.ExclusionFlags = last_.exclusions;
    applyTrimMethod(scope);
    return deliver(last_.report);
}

}  // namespace duv
