// The results screen's lists: competition, segment and skater selection,
// Forward and Back, and the File menu's two ways of filling them.

#include <algorithm>
#include <memory>

#include "model/ProtocolIndex.h"
#include "model/ProtocolReader.h"
#include "results/ResultsSession.h"

namespace duv {

namespace {

// Row counts and the component factor text of each entry of the segment list.
struct SegmentDefaults {
    Integer elementRows;
    Integer componentRows;
    const char* factor;
};

constexpr SegmentDefaults SegmentTable[] = {
    {8, 5, "0.8"}, {13, 5, "1.6"}, {8, 5, "1.0"}, {14, 5, "2.0"}, {8, 5, "0.8"},
    {14, 5, "1.6"}, {8, 3, ""},    {5, 5, ""},    {12, 5, ""},
};

}  // namespace

QStringList ResultsSession::selectCompetition(int index) {
    s_.CompetitionListIndex =
        index >= 0 && index < s_.CompetitionList.size() ? static_cast<Integer>(index) : Integer(-1);
    if (s_.EventListIndex < 0) return {};
    return selectSegment(s_.EventListIndex);
}

QStringList ResultsSession::selectSegment(int index) {
    clearGrid();
    const QStringList& codes = ProtocolSegmentCodes();
    if (index < 0 || index >= codes.size()) {
        s_.EventListIndex = -1;
        return {};
    }
    s_.EventListIndex = static_cast<Integer>(index);
    const SegmentDefaults& d = SegmentTable[index];
    r_.ElementRowCount = d.elementRows;
    s_.ComponentRowCount = d.componentRows;
    for (int row = FirstComponentRow; row < GridRows; ++row) setBaseValue(row, QString::fromLatin1(d.factor));

    const QString code = codes.at(index).toLower();
    if (s_.CompetitionList.isEmpty()) {
        s_.SegmentRecord.EventSegment = code;
        return {};
    }
    const ProtocolReadResult read = LoadProtocolSegment(s_, code);
    QStringList messages = deliver(read.messages);
    if (s_.SegmentRecord.NumSkaters == 0) {
        // A load that failed has said why; it leaves no segment either.
        if (read.ok) messages << segmentNotFound();
        r_.SegmentFound = 0;
        // Nothing shown may still read as the skater of the segment before:
        // the list keeps its names with none chosen, and the boxes the grid's
        // clearing leaves are emptied too.
        r_.SkaterListIndex = -1;
        r_.Grid.Text2.clear();
        r_.Grid.AveTotal.clear();
        r_.Grid.RSSTotal.clear();
        return messages;
    }
    r_.SegmentFound = FlagSet;
    applyLoadedSegment();
    messages << listSegmentSkaters();
    return messages;
}

QStringList ResultsSession::listSegmentSkaters() {
    r_.SkaterList.clear();
    r_.SkaterListIndex = -1;
    const int count = std::clamp<int>(s_.SegmentRecord.NumSkaters, 0, MaxSkaters);
    for (int i = 0; i < count; ++i) r_.SkaterList << s_.SegmentRecord.Skaters[static_cast<std::size_t>(i)].Name;
    return r_.SkaterList.isEmpty() ? QStringList() : selectSkaterEntry(0);
}

QStringList ResultsSession::selectSkaterEntry(int index) {
    if (index < 0 || index >= r_.SkaterList.size()) return {};
    return selectSkater(index);
}

QStringList ResultsSession::forward() {
    const int next = r_.SkaterListIndex + 1;
    if (r_.SkaterList.isEmpty() || next >= r_.SkaterList.size()) return {};
    return selectSkaterEntry(next);
}

QStringList ResultsSession::back() {
    if (r_.SkaterListIndex < 1) return {};
    return selectSkaterEntry(r_.SkaterListIndex - 1);
}

QStringList ResultsSession::openProtocol(const QString& path) {
    // What a failed read must leave as it was.
    const QStringList formerList = s_.CompetitionList;
    const Integer formerIndex = s_.CompetitionListIndex;
    const std::shared_ptr<ProtocolFileIndex> formerFile = s_.ProtocolFile;
    const Single formerStyle = s_.ProtocolStyle;

    const ProtocolReadResult read = LoadProtocolFile(s_, path);
    if (!read.ok) {
        s_.CompetitionList = formerList;
        s_.CompetitionListIndex = formerIndex;
        s_.ProtocolFile = formerFile;
        s_.ProtocolStyle = formerStyle;
        return read.messages;
    }
    clearGrid();
    r_.ListsEnabled = true;
    QStringList messages = read.messages;
    // Selecting the first competition runs the selection of the segment chosen
    // before, which the file's first segment then replaces.
    if (s_.EventListIndex >= 0) {
        const auto first = std::make_unique<SegmentRecordType>(s_.SegmentRecord);
        const Integer components = s_.ComponentRowCount;
        const Single style = s_.ProtocolStyle;
        messages << selectSegment(s_.EventListIndex);
        s_.SegmentRecord = *first;
        s_.ComponentRowCount = components;
        s_.ProtocolStyle = style;
    }
    setPanelBoxes();
    messages << listSegmentSkaters();
    const int entry = ProtocolSegmentCodes().indexOf(s_.SegmentRecord.EventSegment.toUpper());
    if (entry >= 0) messages << selectSegment(entry);
    return messages;
}

QStringList ResultsSession::startProtocol() {
    if (s_.SegmentRecord.NumSkaters < 1) return {QStringLiteral("Empty skater list")};
    clearGrid();
    r_.ListsEnabled = false;
    r_.CompetitionText = s_.SegmentRecord.Competition;
    r_.EventText = s_.SegmentRecord.EventSegment;
    s_.CompetitionListIndex = -1;
    s_.EventListIndex = -1;
    setPanelBoxes();
    s_.ComponentRowCount = 5;
    return listSegmentSkaters();
}

QStringList ResultsSession::showSkaterNames() {
    r_.SkaterList.clear();
    r_.SkaterListIndex = -1;
    const int count = std::clamp<int>(s_.SkaterNameCount, 0, MaxSkaters);
    for (int i = 0; i < count; ++i)
        r_.SkaterList << s_.SkaterNames[static_cast<std::size_t>(i)].trimmed();
    return r_.SkaterList.isEmpty() ? QStringList() : selectSkaterEntry(0);
}

}  // namespace duv
