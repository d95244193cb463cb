#include "results/ResultsSession.h"

#include <algorithm>

#include "model/Numbers.h"

namespace duv {

namespace {
Single CellNumber(const QString& text) { return ValSingle(text).value_or(0); }
}  // namespace

int ResultsSession::currentSkater() const {
    const int cs = s_.CurrentSkater;
    return cs >= 0 && cs < MaxSkaters ? cs : -1;
}

int ResultsSession::numJudges() const {
    return std::clamp<int>(s_.SegmentRecord.NumJudges, 0, GridJudges);
}

int ResultsSession::elementRowsInUse() const {
    return std::clamp<int>(r_.ElementRowCount, 0, GridElementRows);
}

ElementRecord* ResultsSession::elementAt(int row) {
    const int cs = currentSkater();
    if (cs < 0 || row < 0 || row >= GridElementRows) return nullptr;
    return &s_.SegmentRecord.Skaters[static_cast<std::size_t>(cs)].Elements[static_cast<std::size_t>(row)];
}

bool ResultsSession::compulsoryDance() const {
    return s_.SegmentRecord.EventSegment.compare(QLatin1String("dcd"), Qt::CaseInsensitive) == 0;
}

void ResultsSession::loadScreen() {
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
    const SegmentRecordType& seg = s_.SegmentRecord;
    for (int j = 0; j < GridJudges; ++j) r_.Grid.Check1[static_cast<std::size_t>(j)] = j >= seg.NumJudges;
    for (int row = FirstComponentRow; row < GridRows; ++row)
        r_.Grid.Check2[static_cast<std::size_t>(row)] = row - 14 > seg.NumComponents;
}

void ResultsSession::applyLoadedSegment() {
    setPanelBoxes();
    for (ScoreRow& row : r_.ScoreMatrix) ResetScoreRow(row);
}

void ResultsSession::setCell(int index, const QString& text) {
    if (index < 1 || index > GridCells) return;
    QString& cell = r_.Grid.text1_[static_cast<std::size_t>(index)];
    if (cell == text) return;
    cell = text;
    const int cs = currentSkater();
    if (cs < 0) return;
    r_.ScoreMatrix(cs, CellRow(index)).Mark[static_cast<std::size_t>(CellJudge(index))] = CellNumber(text);
}

void ResultsSession::setBaseValue(int row, const QString& text) {
    if (row < 0 || row >= GridRows) return;
    QString& box = r_.Grid.baseValue_[static_cast<std::size_t>(row)];
    if (box == text) return;
    box = text;
    const int cs = currentSkater();
    if (cs >= 0) r_.ScoreMatrix(cs, row).Base = CellNumber(text);
}

void ResultsSession::clearGrid() {
    ResultsGrid& g = r_.Grid;
    for (int row = 0; row < GridRows; ++row) {
        setBaseValue(row, QString());
        for (int j = 0; j < GridJudges; ++j) setCell(CellIndex(row, j), QString());
    }
    for (int row = 0; row < GridElementRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        g.Check3[r] = false;
        g.Descr[r].clear();
        g.Class[r].clear();
        g.ETotal[r].clear();
    }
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
    Integer& flag = r_.ExclusionFlags[static_cast<std::size_t>(index)];
    flag = flag == 0 ? FlagSet : FlagClear;
}

bool ResultsSession::cellExcluded(int index) const {
    return index >= 1 && index <= GridCells && r_.ExclusionFlags[static_cast<std::size_t>(index)] != 0;
}

QStringList ResultsSession::selectSkater(int skater) {
    QStringList messages;
    if (skater < 0 || skater >= MaxSkaters) return messages;
    ResultsGrid& g = r_.Grid;
    clearGrid();  // still stored into the rows of the skater shown before
    s_.CurrentSkater = static_cast<Integer>(skater);
    const SkaterRecord& sk = s_.SegmentRecord.Skaters[static_cast<std::size_t>(skater)];
    s_.CurrentSkaterName = skater < r_.SkaterList.size() ? r_.SkaterList.at(skater) : sk.Name;
    r_.SkaterListIndex = skater < r_.SkaterList.size() ? static_cast<Integer>(skater) : Integer(-1);
    for (int row = 0; row < GridElementRows; ++row) g.Check2[static_cast<std::size_t>(row)] = true;
    g.Text2 = FormatFixed(sk.Deduction, 2);

    const int elements = std::clamp<int>(sk.NumElements, 0, MaxSkaterElements);
    const int shown = std::min(elements, GridElementRows);
    for (int i = shown; i < elements; ++i)
        messages << QStringLiteral("Element %1 (%2) does not fit the grid of %3 elements and is not shown")
                        .arg(i + 1)
                        .arg(sk.Elements[static_cast<std::size_t>(i)].Code)
                        .arg(GridElementRows);
    r_.ElementRowCount = static_cast<Integer>(shown);
    const int judges = numJudges();
    for (int i = 0; i < shown; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const ElementRecord& e = sk.Elements[r];
        g.Check2[r] = false;
        setBaseValue(i, FormatGeneral(e.Base));
        g.Descr[r] = e.Code;
        g.Check3[r] = e.SecondHalf == FlagSet;
        if (e.Invalid == FlagSet) g.Check2[r] = true;
        for (int j = 0; j < judges; ++j)
            setCell(CellIndex(i, j), QString::number(e.Grade[static_cast<std::size_t>(j)]));
        g.DescrRed[r] = e.Sequence == FlagSet;
    }
    const int components = std::clamp<int>(s_.SegmentRecord.NumComponents, 0, ComponentCount);
    for (int k = 0; k < components; ++k) {
        const ComponentRecord& c = sk.Components[static_cast<std::size_t>(k)];
        setBaseValue(FirstComponentRow + k, FormatGeneral(c.Factor));
        for (int j = 0; j < judges; ++j)
            setCell(CellIndex(FirstComponentRow + k, j), FormatGeneral(c.Mark[static_cast<std::size_t>(j)]));
    }
    messages << decodeElements(-1);
    applyTrimMethod();
    return messages;
}

}  // namespace duv
