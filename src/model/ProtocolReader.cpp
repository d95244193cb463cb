#include "model/ProtocolReader.h"

#include <memory>
#include <optional>

#include <QBuffer>

#include "model/FileIO.h"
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

// The fields of an entry's line, read again from the file.
ProtocolIndexFields FieldsOf(QIODevice& device, const Entry& e) {
    std::optional<ProtocolIndexFields> fields = ReadIndexFields(device, e);
    if (!fields) throw ProtocolParseError{};
    return std::move(*fields);
}

Single StyleValue(QIODevice& device, const Entry& e) {
    const ProtocolIndexFields f = FieldsOf(device, e);
    const auto v = ValSingle(f.field);
    if (!v) throw ProtocolParseError{f.rest};
    return *v;
}

// A competition line gives the record its competition's name and date.
void TakeCompetition(QIODevice& device, const Entry& e, SegmentRecordType& rec) {
    const ProtocolIndexFields f = FieldsOf(device, e);
    const auto date = ParseProtocolDate(f.dateText);
    rec.Competition = f.field;
    if (!date) throw ProtocolParseError{f.rest};
    rec.CompetitionDate = *date;
}

// Reads the file through its index as a protocol, block by block, as far
// as a reader can reach: every style value and competition date readable,
// and every segment that a scan from a competition line can reach a whole and
// valid block. A segment line above every competition line, or after a
// single-TAB line with no competition line between, is passed over as the
// scans pass over it. Gathers the competitions' names in file order into
// `competitions` as it goes. Throws ProtocolParseError at the first line
// that fails, and when the file has no competition line.
void ReadWholeProtocol(QIODevice& device, const ProtocolIndex& entries, QStringList& competitions) {
    auto rec = std::make_unique<SegmentRecordType>();
    competitions.clear();
    Single style = 0;
    bool reachable = false;  // a competition line stands above, with no stop line between
    for (const Entry& e : entries) {
        if (e.kind() == Entry::Stop) {
            reachable = false;
        } else if (e.kind() == Entry::Style) {
            style = StyleValue(device, e);
        } else if (e.kind() == Entry::Competition) {
            TakeCompetition(device, e, *rec);
            competitions << rec->Competition;
            reachable = true;
        } else if (reachable) {
            const QString code = FieldsOf(device, e).field;
            if (!device.seek(e.offset())) throw ProtocolParseError{};
            ReadSegmentBlock(device, {style, code, false}, *rec);
        }
    }
    if (competitions.isEmpty()) throw ProtocolParseError{};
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
    if (!index.file) throw ProtocolParseError{};
    QIODevice& device = *index.file;
    const auto& entries = index.entries;
    bool underCompetition = false;
    for (std::size_t n = from; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        if (e.kind() == Entry::Stop) return;
        if (e.kind() == Entry::Style) {
            scan.style = StyleValue(device, e);
        } else if (e.kind() == Entry::Competition) {
            TakeCompetition(device, e, rec);
            underCompetition = true;
        } else if (underCompetition && (!scan.competition || rec.Competition == *scan.competition)) {
            const QString code = FieldsOf(device, e).field;
            if (!scan.wantedCode.isEmpty() && code != scan.wantedCode) continue;
            if (!device.seek(e.offset())) throw ProtocolParseError{};
            SegmentBlockContext context;
            context.style = scan.style;
            context.eventSegment = scan.eventSegment.isEmpty() ? code : scan.eventSegment;
            context.endOnNoSkaters = scan.endOnNoSkaters;
            scan.componentRows = ReadSegmentBlock(device, context, rec);
            scan.loaded = true;
            if (scan.endOnNoSkaters && rec.NumSkaters == 0) return;
            const qint64 end = device.pos();
            for (std::size_t m = n + 1; m < entries.size(); ++m) {
                if (entries[m].offset() < end) continue;
                if (entries[m].kind() != Entry::Style) return;
                scan.style = StyleValue(device, entries[m]);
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
    index->file = std::make_unique<QFile>();
    // A missing file, or one that cannot be opened, fails as a damaged one;
    // a refusal for a reason of the program's own names the file and why.
    const PlainFileStatus opened = OpenPlainFile(path, *index->file);
    if (opened == PlainFileStatus::NotPlain) return {false, {NotPlainFileText(path), ProtocolNotLoadedText}};
    if (opened != PlainFileStatus::Opened) return Failure({});
    const qint64 size = index->file->size();
    if (size > MaxProtocolFileBytes)
        return {false, {FileTooLargeText(path, size, ProtocolFileLimit), ProtocolNotLoadedText}};
    if (!IndexProtocolFile(*index->file, index->entries)) return Failure({});
    // The whole file reads as a protocol, as an append requires, or no
    // segment of it is loaded.
    std::optional<ProtocolParseError> damage;
    try {
        ReadWholeProtocol(*index->file, index->entries, index->competitions);
    } catch (const ProtocolParseError& error) {
        damage = error;
    }
    s.ProtocolFile = index;
    s.CompetitionList = index->competitions;
    s.CompetitionListIndex = s.CompetitionList.isEmpty() ? Integer(-1) : Integer(0);
    if (damage) return Failure(damage->rest);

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
        int competition = 0;  // which of index.competitions the entry is
        for (std::size_t n = 0; n < index.entries.size(); ++n) {
            const Entry& e = index.entries[n];
            if (e.kind() == Entry::Style) scan.style = StyleValue(*index.file, e);
            if (e.kind() != Entry::Competition) continue;
            if (competition < index.competitions.size() && index.competitions.at(competition++) == selected) {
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
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    QStringList competitions;
    try {
        ReadWholeProtocol(buffer, IndexProtocolBytes(bytes), competitions);
    } catch (const ProtocolParseError&) {
        return false;
    }
    return true;
}

}  // namespace duv
