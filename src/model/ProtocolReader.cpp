#include "model/ProtocolReader.h"

#include <memory>
#include <optional>


#include "model/FileIO.h"
#include "model/Numbers.h"
#include "model/ProtocolBlock.h"
#include "model/ProtocolIndex.h"
#include "model/ProtocolScanner.h"
#include "model/SegmentMerge.h"

namespace duv {

namespace {

using Entry = ProtocolIndexEntry;

ProtocolReadResult Failure(const QString& rest) {
    return {false, {QStringLiteral("Error in: '") + rest + QLatin1Char('\''), ProtocolNotLoadedText}};
}

// A file longer than the readers take, as it is now: refused with its size.
std::optional<ProtocolReadResult> TooLong(const QString& path, const QFile& file) {
    const qint64 size = file.size();
    if (size <= MaxProtocolFileBytes) return std::nullopt;
    return ProtocolReadResult{false, {FileTooLargeText(path, size, ProtocolFileLimit), ProtocolNotLoadedText}};
}

// A scan the scanner ended early: the file grew past the limit while it was
// read, or could not be read.
ProtocolReadResult ScanFailure(const QString& path, const QFile& file) {
    if (auto tooLong = TooLong(path, file)) return *tooLong;
    return Failure({});
}

// The fields of an entry's line, read again from the file unless the
// scanner stands on it.
ProtocolIndexFields FieldsOf(ProtocolScanner& in, const Entry& e) {
    if (!(in.begun() && in.lineOffset() == e.offset()) && !(in.seek(e.offset()) && in.nextLine()))
        throw ProtocolParseError{};
    return IndexLineFields(in.line(), e.kind());
}

Single StyleValue(const ProtocolIndexFields& f) {
    const auto v = ValSingle(f.field);
    if (!v) throw ProtocolParseError{f.rest};
    return *v;
}

// The dates of competition lines. The competitions of a file mostly share
// their date's text, which is then read once.
class CompetitionDates {
public:
    double of(const ProtocolIndexFields& f) {
        if (!known_ || f.dateText != text_) {
            const auto date = ParseProtocolDate(f.dateText);
            if (!date) throw ProtocolParseError{f.rest};
            known_ = true;
            text_ = f.dateText;
            value_ = *date;
        }
        return value_;
    }

private:
    bool known_ = false;
    QString text_;
    double value_ = 0;
};

// A competition line gives the record its competition's name and date.
void TakeCompetition(const ProtocolIndexFields& f, CompetitionDates& dates, SegmentRecordType& rec) {
    rec.Competition = f.field;
    rec.CompetitionDate = dates.of(f);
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
    CompetitionDates dates;
};

// The segment that opening a file loads, as the segment scan from the file's
// first entry (RunScan from 0) reads it: the first segment under a
// competition line, unless a single-TAB line comes first, with the style in
// force and the style lines that follow its block. Taken while the whole
// file is read, so that its block is read once.
struct FirstSegment {
    Scan& scan;
    SegmentRecordType& rec;
    enum class Phase { Scanning, AfterBlock, Done } phase = Phase::Scanning;
    qint64 blockEnd = 0;
};

// Indexes the file and checks it as a protocol in one pass, block by block,
// as far as a reader can reach: every style value and competition date
// readable, and every segment that a scan from a competition line can reach
// a whole and valid block, checked as a scan would read it. A segment line
// above every competition line, or after a single-TAB line with no
// competition line between, is passed over as the scans pass over it. The
// entries are taken in file order, also those that lie within a block just
// checked. Gathers the competitions' names in file order into `competitions`
// as it goes, and, when asked, the first segment. Throws ProtocolParseError
// at the first line that fails, and when the file has no competition line or
// cannot be read.
// Returns the style in force at the end of the file.
Single ReadWholeProtocol(ProtocolScanner& in, ProtocolIndex& entries, QStringList& competitions,
                         CompetitionDates& dates, FirstSegment* first = nullptr) {
    using Phase = FirstSegment::Phase;
    entries.clear();
    competitions.clear();
    in.indexInto(entries);
    if (!in.seek(0)) throw ProtocolParseError{};
    QString competition;
    Single style = 0;
    bool reachable = false;  // a competition line stands above, with no stop line between
    std::size_t next = 0;    // the next entry to take
    for (;;) {
        if (next == entries.size()) {
            if (!in.atFrontier() && !in.toFrontier()) break;
            if (!in.nextLine()) break;  // indexes the line
            continue;
        }
        const Entry e = entries[next++];
        // The first segment's scan ends at a stop line, or at the first
        // line after its block that is no style line.
        Phase phase = first ? first->phase : Phase::Done;
        if (phase == Phase::AfterBlock && e.offset() < first->blockEnd) phase = Phase::Done;  // within the block
        if (phase == Phase::Scanning && e.kind() == Entry::Stop) first->phase = phase = Phase::Done;
        if (phase == Phase::AfterBlock && e.kind() != Entry::Style) first->phase = phase = Phase::Done;

        if (e.kind() == Entry::Stop) {
            reachable = false;
            continue;
        }
        if (e.kind() == Entry::Segment && !reachable) continue;
        const ProtocolIndexFields f = FieldsOf(in, e);
        if (e.kind() == Entry::Style) {
            style = StyleValue(f);
            if (phase != Phase::Done) first->scan.style = style;
        } else if (e.kind() == Entry::Competition) {
            const double date = dates.of(f);
            competition = f.field;
            competitions << competition;
            reachable = true;
            if (phase == Phase::Scanning) {
                first->rec.Competition = competition;
                first->rec.CompetitionDate = date;
            }
        } else {
            if (!in.seek(e.offset())) throw ProtocolParseError{};
            const SegmentBlockContext context{style, f.field, false};
            if (phase == Phase::Scanning) {
                first->scan.componentRows = ReadSegmentBlock(in, context, first->rec);
                first->scan.loaded = true;
                first->blockEnd = in.nextLineOffset();
                first->phase = Phase::AfterBlock;
            } else {
                CheckSegmentBlock(in, context, competition);
            }
        }
    }
    if (in.failed() || competitions.isEmpty()) throw ProtocolParseError{};
    return style;
}

// Indexes what is left of the file after a line failed.
void IndexTheRest(ProtocolScanner& in) {
    if (!in.atFrontier() && !in.toFrontier()) return;
    while (in.nextLine()) {
    }
}

// The segment scan from entry `from`: style lines set the style, competition
// lines the name and date, a single-TAB line ends the scan, and the first
// segment line that is wanted is read; a segment line before any competition
// line belongs to no competition and is passed over. After it, style lines up
// to the next competition, segment or single-TAB line still count.
void RunScan(ProtocolScanner& in, const ProtocolIndex& entries, std::size_t from, Scan& scan, SegmentRecordType& rec) {
    bool underCompetition = false;
    for (std::size_t n = from; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        if (e.kind() == Entry::Stop) return;
        if (e.kind() == Entry::Style) {
            scan.style = StyleValue(FieldsOf(in, e));
        } else if (e.kind() == Entry::Competition) {
            TakeCompetition(FieldsOf(in, e), scan.dates, rec);
            underCompetition = true;
        } else if (underCompetition && (!scan.competition || rec.Competition == *scan.competition)) {
            const QString code = FieldsOf(in, e).field;
            if (!scan.wantedCode.isEmpty() && code != scan.wantedCode) continue;
            if (!in.seek(e.offset())) throw ProtocolParseError{};
            SegmentBlockContext context;
            context.style = scan.style;
            context.eventSegment = scan.eventSegment.isEmpty() ? code : scan.eventSegment;
            context.endOnNoSkaters = scan.endOnNoSkaters;
            scan.componentRows = ReadSegmentBlock(in, context, rec);
            scan.loaded = true;
            if (scan.endOnNoSkaters && rec.NumSkaters == 0) return;
            const qint64 end = in.nextLineOffset();
            for (std::size_t m = n + 1; m < entries.size(); ++m) {
                if (entries[m].offset() < end) continue;
                if (entries[m].kind() != Entry::Style) return;
                scan.style = StyleValue(FieldsOf(in, entries[m]));
            }
            return;
        }
    }
}

void Commit(SharedState& s, const Scan& scan, SegmentRecordType&& rec) {
    s.SegmentRecord = std::move(rec);
    ResetElementSources(s);
    s.ProtocolStyle = scan.style;
    if (scan.loaded) s.ComponentRowCount = scan.componentRows;
}

// The current record as ClearSegment leaves it: of the segment fields only
// the competition date, the level and the dance name stay. Made from a fresh
// record, which costs far less than a copy of every name and code.
std::unique_ptr<SegmentRecordType> ClearedCopy(const SegmentRecordType& current) {
    auto rec = std::make_unique<SegmentRecordType>();
    rec->CompetitionDate = current.CompetitionDate;
    rec->EventLevel = current.EventLevel;
    rec->DanceName = current.DanceName;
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
    QString refusal;
    const PlainFileStatus opened = OpenPlainFile(path, *index->file, &refusal);
    if (RefusedUnread(opened)) return {false, {refusal, ProtocolNotLoadedText}};
    if (opened != PlainFileStatus::Opened) return Failure({});
    if (auto tooLong = TooLong(path, *index->file)) return *tooLong;
    // The whole file reads as a protocol, as an append requires, or no
    // segment of it is loaded.
    ProtocolScanner scanner(*index->file, MaxProtocolFileBytes, ProtocolScanner::FileWindow);
    Scan scan;
    auto rec = ClearedCopy(s.SegmentRecord);
    FirstSegment first{scan, *rec};
    std::optional<ProtocolParseError> damage;
    try {
        ReadWholeProtocol(scanner, index->entries, index->competitions, scan.dates, &first);
    } catch (const ProtocolParseError& error) {
        damage = error;
        IndexTheRest(scanner);
    }
    if (scanner.failed()) return ScanFailure(path, *index->file);
    s.ProtocolFile = index;
    s.CompetitionList = index->competitions;
    s.CompetitionListIndex = s.CompetitionList.isEmpty() ? Integer(-1) : Integer(0);
    if (damage) return Failure(damage->rest);

    Commit(s, scan, std::move(*rec));
    return {};
}

ProtocolReadResult LoadProtocolSegment(SharedState& s, const QString& code) {
    if (!s.ProtocolFile || !s.ProtocolFile->file) return Failure({});
    if (s.CompetitionListIndex < 0 || s.CompetitionListIndex >= s.CompetitionList.size()) return Failure({});
    const QString selected = s.CompetitionList.at(s.CompetitionListIndex);
    ProtocolFileIndex& index = *s.ProtocolFile;
    auto rec = ClearedCopy(s.SegmentRecord);
    // A load that fails leaves no segment: the one shown before is not the
    // one selected now.
    const auto failed = [&s](ProtocolReadResult result) {
        Scan none;
        none.style = s.ProtocolStyle;
        Commit(s, none, std::move(*ClearedCopy(s.SegmentRecord)));
        return result;
    };
    // The file stays open between two loads and may have been rewritten
    // meanwhile: a load reads no more of it than the open would take.
    if (auto tooLong = TooLong(index.path, *index.file)) return failed(*tooLong);

    Scan scan;
    scan.competition = &selected;
    scan.wantedCode = code.toLower();
    scan.eventSegment = code;
    scan.endOnNoSkaters = true;
    scan.style = s.ProtocolStyle;
    ProtocolScanner in(*index.file, MaxProtocolFileBytes);
    try {
        int competition = 0;  // which of index.competitions the entry is
        for (std::size_t n = 0; n < index.entries.size(); ++n) {
            const Entry& e = index.entries[n];
            if (e.kind() == Entry::Style) scan.style = StyleValue(FieldsOf(in, e));
            if (e.kind() != Entry::Competition) continue;
            if (competition < index.competitions.size() && index.competitions.at(competition++) == selected) {
                RunScan(in, index.entries, n, scan, *rec);
                break;
            }
        }
    } catch (const ProtocolParseError& error) {
        if (in.failed()) return failed(ScanFailure(index.path, *index.file));
        return failed(Failure(error.rest));
    }
    // Ended early, the scan has not read the whole segment.
    if (in.failed()) return failed(ScanFailure(index.path, *index.file));
    if (scan.loaded) rec->EventSegment = code;
    Commit(s, scan, std::move(*rec));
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
    if (result.ok && s.SegmentRecord.NumSkaters == 0) result.messages << SegmentNotFoundText;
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

bool ReadsAsProtocol(const QByteArray& bytes, Single* styleAtEnd) {
    if (bytes.size() > MaxProtocolFileBytes) return false;
    ProtocolScanner scanner(bytes);
    ProtocolIndex entries;
    QStringList competitions;
    CompetitionDates dates;
    try {
        const Single style = ReadWholeProtocol(scanner, entries, competitions, dates);
        if (styleAtEnd) *styleAtEnd = style;
    } catch (const ProtocolParseError&) {
        return false;
    }
    return true;
}

}  // namespace duv
