#include "model/ProtocolReader.h"

#include <memory>

#include <QBuffer>

#include "model/Numbers.h"
#include "model/ProtocolBlock.h"
#include "model/ProtocolIndex.h"
#include "model/SegmentMerge.h"

namespace duv {

namespace {

using Entry = ProtocolIndexEntry;

ProtocolReadResult Failure(const QString& rest) {
    return {false, {QStringLiteral("Error in: '") + rest + QLatin1Char('\''), ProtocolNotLoadedText}};
}

Single StyleValue(const Entry& e) {
    const auto v = ValSingle(e.field);
    if (!v) throw ProtocolParseError{e.rest};
    return *v;
}

// What one scan of the index looks for and what it found.
struct Scan {
    const QString* competition = nullptr;  // only segments under this competition
    QString wantedCode;                     // lower case; empty: the first segment
    QString eventSegment;                   // EventSegment of a loaded segment; empty: its code
    bool endOnNoSkaters = false;
    Single style = 0;
    Integer componentRows = 0;
    bool loaded = false;
};

// The segment scan from entry `from`: style lines set the style, competition
// lines the name and date, a single-TAB line ends the scan, and the first
// segment line that is wanted is read; a segment line before any competition
// line belongs to no competition and is passed over. After it, style lines up
// to the next competition, segment or single-TAB line still count.
void RunScan(ProtocolFileIndex& index, std::size_t from, Scan& scan, SegmentRecordType& rec) {
    const auto& entries = index.entries;
    bool underCompetition = false;
    for (std::size_t n = from; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        if (e.kind == Entry::Stop) return;
        if (e.kind == Entry::Style) {
            scan.style = StyleValue(e);
        } else if (e.kind == Entry::Competition) {
            const auto date = ParseProtocolDate(e.dateText);
            rec.Competition = e.field;
            if (!date) throw ProtocolParseError{e.rest};
            rec.CompetitionDate = *date;
            underCompetition = true;
        } else if (underCompetition && (scan.wantedCode.isEmpty() || e.field == scan.wantedCode) &&
                   (!scan.competition || rec.Competition == *scan.competition)) {
            if (!index.file || !index.file->seek(e.offset)) throw ProtocolParseError{};
            SegmentBlockContext context;
            context.style = scan.style;
            context.eventSegment = scan.eventSegment.isEmpty() ? e.field : scan.eventSegment;
            context.endOnNoSkaters = scan.endOnNoSkaters;
            scan.componentRows = ReadSegmentBlock(*index.file, context, rec);
            scan.loaded = true;
            if (scan.endOnNoSkaters && rec.NumSkaters == 0) return;
            const qint64 end = index.file->pos();
            for (std::size_t m = n + 1; m < entries.size(); ++m) {
                if (entries[m].offset < end) continue;
                if (entries[m].kind != Entry::Style) return;
                scan.style = StyleValue(entries[m]);
            }
            return;
        }
    }
}

void Commit(SharedState& s, const Scan& scan, const SegmentRecordType& rec) {
    s.SegmentRecord = rec;
    ResetElementSources(s);
    s.ProtocolStyle = scan.style;
    if (scan.loaded) s.ComponentRowCount = scan.componentRows;
}

std::unique_ptr<SegmentRecordType> ClearedCopy(const SegmentRecordType& current) {
    auto rec = std::make_unique<SegmentRecordType>(current);
    ClearSegment(*rec);
    return rec;
}

}  // namespace

const QStringList& ProtocolSegmentCodes() {
    static const QStringList codes{"LSP", "LFS", "MSP", "MFS", "PSP", "PFS", "DCD", "DOD", "DFD"};
    return codes;
}

void CloseProtocolFile(SharedState& s) { s.ProtocolFile.reset(); }

ProtocolReadResult LoadProtocolFile(SharedState& s, const QString& path) {
    s.ProtocolStyle = 0;
    CloseProtocolFile(s);
    auto index = std::make_shared<ProtocolFileIndex>();
    index->path = path;
    index->file = std::make_unique<QFile>(path);
    if (!index->file->open(QIODevice::ReadOnly)) return Failure({});
    if (index->file->size() > MaxProtocolFileBytes) return Failure({});
    if (!IndexProtocolFile(*index->file, index->entries)) return Failure({});

    s.ProtocolFile = index;
    s.CompetitionList.clear();
    for (const Entry& e : index->entries)
        if (e.kind == Entry::Competition) s.CompetitionList << e.field;
    s.CompetitionListIndex = s.CompetitionList.isEmpty() ? Integer(-1) : Integer(0);
    if (s.CompetitionList.isEmpty()) return Failure({});

    auto rec = ClearedCopy(s.SegmentRecord);
    Scan scan;
    try {
        RunScan(*index, 0, scan, *rec);
    } catch (const ProtocolParseError& error) {
        return Failure(error.rest);
    }
    Commit(s, scan, *rec);
    return {};
}

ProtocolReadResult LoadProtocolSegment(SharedState& s, const QString& code) {
    if (!s.ProtocolFile) return Failure({});
    if (s.CompetitionListIndex < 0 || s.CompetitionListIndex >= s.CompetitionList.size()) return Failure({});
    const QString selected = s.CompetitionList.at(s.CompetitionListIndex);
    ProtocolFileIndex& index = *s.ProtocolFile;

    auto rec = ClearedCopy(s.SegmentRecord);
    Scan scan;
    scan.competition = &selected;
    scan.wantedCode = code.toLower();
    scan.eventSegment = code;
    scan.endOnNoSkaters = true;
    scan.style = s.ProtocolStyle;
    try {
        for (std::size_t n = 0; n < index.entries.size(); ++n) {
            const Entry& e = index.entries[n];
            if (e.kind == Entry::Style) scan.style = StyleValue(e);
            if (e.kind == Entry::Competition && e.field == selected) {
                RunScan(index, n, scan, *rec);
                break;
            }
        }
    } catch (const ProtocolParseError& error) {
        return Failure(error.rest);
    }
    if (scan.loaded) rec->EventSegment = code;
    Commit(s, scan, *rec);
    return {};
}

ProtocolReadResult SelectEvent(SharedState& s, int index) {
    const QStringList& codes = ProtocolSegmentCodes();
    if (index < 0 || index >= codes.size()) {
        s.EventListIndex = -1;
        return {};
    }
    s.EventListIndex = static_cast<Integer>(index);
    ProtocolReadResult result = LoadProtocolSegment(s, codes.at(index).toLower());
    if (s.SegmentRecord.NumSkaters == 0) result.messages << SegmentNotFoundText;
    return result;
}

ProtocolReadResult SelectCompetition(SharedState& s, int index) {
    s.CompetitionListIndex = index >= 0 && index < s.CompetitionList.size() ? static_cast<Integer>(index) : Integer(-1);
    if (s.EventListIndex < 0) return {};
    return SelectEvent(s, s.EventListIndex);
}

ProtocolReadResult OpenProtocol(SharedState& s, const QString& path) {
    ProtocolReadResult result = LoadProtocolFile(s, path);
    if (!result.ok) return result;
    const int entry = ProtocolSegmentCodes().indexOf(s.SegmentRecord.EventSegment.toUpper());
    if (entry < 0) return result;
    return SelectEvent(s, entry);
}

bool ReadsAsProtocol(const QByteArray& bytes) {
    if (bytes.size() > MaxProtocolFileBytes) return false;
    const std::vector<Entry> entries = IndexProtocolBytes(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    auto rec = std::make_unique<SegmentRecordType>();
    bool competitionSeen = false;
    Single style = 0;
    try {
        for (const Entry& e : entries) {
            if (e.kind == Entry::Style) {
                style = StyleValue(e);
            } else if (e.kind == Entry::Competition) {
                if (!ParseProtocolDate(e.dateText)) return false;
                competitionSeen = true;
                rec->Competition = e.field;
            } else if (e.kind == Entry::Segment) {
                if (!competitionSeen || !buffer.seek(e.offset)) return false;
                ReadSegmentBlock(buffer, {style, e.field, false}, *rec);
            }
        }
    } catch (const ProtocolParseError&) {
        return false;
    }
    return competitionSeen;
}

}  // namespace duv
