/*
 * Reads protocol text in two passes: first it sorts every line by its leading keyword into an
 * index of byte offsets, then it walks that index, seeking a QBuffer to each entry to read its
 * fields or a whole segment block. Open parses every reachable block to check the file and gather
 * competition names, then loads the first segment block it meets. LoadSegment gathers the names
 * leniently, then loads the first block of a given code under a chosen competition. Style lines
 * switch the number scaling of the blocks after them. Every failure throws ProtocolParseError with
 * the rest of the offending line, and the entry points catch it into OpenResult.rest.
 */
#include "ReferenceProtocolReader.h"

#include <optional>

#include <QBuffer>

#include "model/Ansi.h"
#include "model/Numbers.h"
#include "model/SegmentMerge.h"
#include "model/TextHelpers.h"

namespace duv::reference {

namespace {

// The style value that selects the older layout, with bases in tenths and points and marks in
// hundredths.
constexpr Single OlderLayout = 2003;

// Reads the lines of a block in order and takes their fields, each line split
// once; every failure throws with the rest of the line being read.
class BlockReader {
public:
    BlockReader(QIODevice& device) : device_(device) {}

    // Reading past the end clears the fields and throws with an empty rest. The LF and then one CR
    // are cut before decoding, so CRLF and LF files read alike.
    void nextLine() {
        if (device_.atEnd()) {
            fields_ = FieldCursor();
            throw ProtocolParseError{};
        }
        QByteArray raw = device_.readLine();
        if (raw.endsWith('\n')) raw.chop(1);
        if (raw.endsWith('\r')) raw.chop(1);
        fields_ = FieldCursor(TrimBlanks(FromAnsi(raw)));
    }
    QString text() { return fields_.next(); }
    bool restEmpty() const { return fields_.atEnd(); }
    Integer integer() {
        const auto v = ValInteger(text());
        if (!v) fail();
        return *v;
    }
    Single number() {
        const auto v = ValSingle(text());
        if (!v) fail();
        return *v;
    }
    // The message carries whatever of the current line has not yet been taken.
    [[noreturn]] void fail() const { throw ProtocolParseError{fields_.rest()}; }

private:
    QIODevice& device_;
    FieldCursor fields_;
};

bool StartsWithEither(const QString& code, char a, char b) {
    return code.startsWith(QLatin1Char(a), Qt::CaseInsensitive) ||
           code.startsWith(QLatin1Char(b), Qt::CaseInsensitive);
}

// usa03 is the older layout under the competition named "USA03", which has one extra line before
// and one after the component rows. componentRows is 3, 4 or 5 depending on dcd and layout.
struct Layout {
    bool older = false;
    bool usa03 = false;
    int judges = 0;   // grade and mark columns kept
    int columns = 0;  // columns the lines carry
    int componentRows = 5;
    bool dance = false;
    bool pairsOrDance = false;
};

// b columns, of which the first `judges` are stored through store(index, reader).
template <typename Store>
void ReadColumns(BlockReader& in, const Layout& layout, Store store) {
    // Columns past `judges` are consumed and dropped, stopping early if the line runs out. For
    // example, judges 3 and columns 5 stores fields 0 to 2 and skips two more.
    for (int c = 0; c < layout.columns; ++c) {
        if (c < layout.judges) {
            store(c);
        } else {
            if (in.restEmpty()) break;
            in.text();
        }
    }
}

// Element lines are read until one whose first field is empty, which is the totals line; its next
// field becomes BaseTotal. Lines numbered above 16 are passed over without being stored, and more
// than MaxSkaterElements stored lines fail.
void ReadElements(BlockReader& in, const Layout& layout, SkaterRecord& sk) {
    int i = 0;
    for (;;) {
        in.nextLine();
        const QString number = in.text();
        if (number.isEmpty()) break;  // the totals line
        const auto numberValue = ValDouble(number);
        if (!numberValue) in.fail();
        if (*numberValue > 16) continue;
        if (i >= MaxSkaterElements) in.fail();
        ElementRecord& e = sk.Elements[static_cast<std::size_t>(i)];
        const QString code = in.text();
        // Stars are stripped from the stored code; any '*' in the raw code marks the element
        // invalid, and a "seq" ending, in any case, marks a sequence.
        e.Code = StripStars(code);
        e.Invalid = ToFlag(code.contains(QLatin1Char('*')));
        e.Sequence = ToFlag(e.Code.right(3).compare(QLatin1String("seq"), Qt::CaseInsensitive) == 0);
        const QString base = in.text();
        const auto baseValue = ValSingle(base);
        if (!baseValue) in.fail();
        e.Base = *baseValue;
        e.SecondHalf = ToFlag(base.endsWith(QLatin1Char('x'), Qt::CaseInsensitive));
        e.GoePoints = in.number();
        ReadColumns(in, layout, [&](int j) { e.Grade[static_cast<std::size_t>(j)] = in.integer(); });
        e.Points = in.number();
        // Older values are scaled after reading: base 40 becomes 4.0, and points 400 become 4.00.
        if (layout.older) {
            e.Base /= 10;
            e.GoePoints /= 100;
            e.Points /= 100;
        }
        ++i;
    }
    sk.BaseTotal = in.number();
    sk.NumElements = static_cast<Integer>(i);
}

// The deduction items in the order of their fields, per layout and discipline
// (-1 ends a list).
constexpr int OlderSingles[] = {1, 3, 2, 4, 0, -1};
// Each number is an index into Deductions, taken in field order; the older layout uses one line of
// five items, today's layout uses two lines.
constexpr int OlderDance[] = {1, 2, 7, 4, 0, -1};
constexpr int FirstSingles[] = {1, 3, 4, 0, -1};
constexpr int FirstDance[] = {1, 6, 4, 0, -1};
constexpr int SecondSingles[] = {2, 5, -1};
constexpr int SecondDance[] = {2, 7, 5, -1};

// The first field of a deduction line is a blank label and is skipped. Fields beyond the list's
// items are left unread.
void ReadDeductionLine(BlockReader& in, const int* items, SkaterRecord& sk) {
    in.nextLine();
    in.text();
    for (; *items >= 0; ++items) sk.Deductions[static_cast<std::size_t>(*items)] = in.number();
}

void ReadDeductions(BlockReader& in, const Layout& layout, SkaterRecord& sk) {
    if (layout.older) {
        ReadDeductionLine(in, layout.dance ? OlderDance : OlderSingles, sk);
        return;
    }
    ReadDeductionLine(in, layout.dance ? FirstDance : FirstSingles, sk);
    ReadDeductionLine(in, layout.dance ? SecondDance : SecondSingles, sk);
}

// The skater line holds place, first and last name, partner names only for pairs or dance, club,
// then total, element, component and deduction scores.
void ReadSkater(BlockReader& in, const Layout& layout, SkaterRecord& sk) {
    in.nextLine();
    sk.Place = in.integer();
    const QString first = in.text();
    sk.Name = first + QLatin1Char(' ') + in.text();
    if (layout.pairsOrDance) {
        const QString partnerFirst = in.text();
        sk.Partner = partnerFirst + QLatin1Char(' ') + in.text();
    }
    sk.Club = in.text();
    sk.Total = in.number();
    sk.ElementScore = in.number();
    sk.ComponentScore = in.number();
    sk.Deduction = in.number();

    ReadElements(in, layout, sk);
    if (layout.usa03) in.nextLine();
    for (int c = 0; c < layout.componentRows; ++c) {
        ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
        in.nextLine();
        in.text();
        comp.Factor = in.number();
        ReadColumns(in, layout, [&](int j) { comp.Mark[static_cast<std::size_t>(j)] = in.number(); });
        comp.PanelMark = in.number();
        // Older marks and panel marks are in hundredths: 120 becomes 1.2.
        if (layout.older) {
            for (int j = 0; j < layout.judges; ++j) comp.Mark[static_cast<std::size_t>(j)] /= 100;
            comp.PanelMark /= 100;
        }
    }
    if (layout.usa03) in.nextLine();
    in.nextLine();  // the component score line
    ReadDeductions(in, layout, sk);
}

}  // namespace

// The header gives the code, skater count, maximum elements, judges and, only in today's layout,
// columns; in the older layout columns equals judges. Then comes the dance name for dcd. Component
// rows are decided by the code on the line, while dance and pairs are decided by
// context.eventSegment. The return value is the component row count.
Integer ReadSegmentBlock(QIODevice& device, const SegmentBlockContext& context, SegmentRecordType& seg) {
    BlockReader in(device);
    in.nextLine();
    in.text();  // "segment"
    const QString code = in.text().toLower();
    Layout layout;
    layout.older = context.style == OlderLayout;
    layout.usa03 = layout.older && seg.Competition == QLatin1String("USA03");
    layout.componentRows = code == QLatin1String("dcd") ? (layout.older ? 3 : 4) : 5;
    seg.EventSegment = context.eventSegment;
    seg.NumComponents = static_cast<Integer>(layout.componentRows);
    layout.dance = seg.EventSegment.startsWith(QLatin1Char('d'), Qt::CaseInsensitive);
    layout.pairsOrDance = StartsWithEither(seg.EventSegment, 'd', 'p');

    const Integer skaters = in.integer();
    if (skaters < 0 || skaters > MaxSkaters) in.fail();
    seg.NumSkaters = skaters;
    // When the caller asks to end on an empty segment, the rest of the header is not read.
    if (skaters == 0 && context.endOnNoSkaters) return static_cast<Integer>(layout.componentRows);
    seg.MaxElements = in.integer();
    const Integer judges = in.integer();
    if (judges < 0 || judges > MaxJudges) in.fail();
    seg.NumJudges = judges;
    const Integer columns = layout.older ? judges : in.integer();
    if (columns < 0) in.fail();
    layout.judges = judges;
    layout.columns = columns;
    if (seg.EventSegment.compare(QLatin1String("dcd"), Qt::CaseInsensitive) == 0)
        seg.DanceName = in.text().toLower();

    for (int j = 0; j < skaters; ++j) ReadSkater(in, layout, seg.Skaters[static_cast<std::size_t>(j)]);
    return static_cast<Integer>(layout.componentRows);
}


// --- the index ------------------------------------------------------------

namespace {

using Entry = ProtocolIndexEntry;

// The kind of a line (without its LF) as the index sorts it: one CR at its
// end dropped, blanks around it passed over; a comment begins with ";"; a
// stop line is a TAB with only blanks around it; otherwise its first field,
// without the blanks around it, is compared ignoring case with the keywords.
std::optional<Entry::Kind> KindOfLine(QByteArray line) {
    if (line.endsWith('\r')) line.chop(1);
    qsizetype at = 0;
    while (at < line.size() && line.at(at) == ' ') ++at;
    if (at == line.size() || line.at(at) == ';') return std::nullopt;
    if (line.at(at) == '\t') {
        for (qsizetype k = at + 1; k < line.size(); ++k)
            if (line.at(k) != ' ') return std::nullopt;
        return Entry::Stop;
    }
    // The first field ends at the first TAB or the end of the line, so a keyword alone on a line
    // still counts.
    qsizetype tab = line.indexOf('\t', at);
    if (tab < 0) tab = line.size();
    QByteArray word = line.mid(at, tab - at);
    while (word.endsWith(' ')) word.chop(1);
    word = word.toLower();  // ASCII letters only
    if (word == "competition") return Entry::Competition;
    if (word == "segment") return Entry::Segment;
    if (word == "style") return Entry::Style;
    return std::nullopt;
}

}  // namespace

// Each entry keeps the offset of its line's first byte, even on a first line that begins with a
// UTF-8 BOM; the BOM is skipped only for sorting that line. Lines of no kind are left out. Text
// after the last LF is indexed as a line of its own.
ProtocolIndex IndexLines(const QByteArray& bytes) {
    ProtocolIndex entries;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype end = lf < 0 ? bytes.size() : lf;
        // The max keeps the length from going negative when a line is shorter than the skipped
        // BOM.
        const qsizetype text = start == 0 && StartsWithUtf8Bom(bytes.constData(), bytes.size()) ? Utf8BomSize : start;
        if (const auto kind = KindOfLine(bytes.mid(text, std::max<qsizetype>(end - text, 0))))
            entries.emplace_back(start, *kind);
        start = end + 1;
    }
    return entries;
}

// --- the whole file ---------------------------------------------------------

namespace {

// The device is seeked only when it is not already at the entry, so sequential reads avoid a seek.
// The keyword is skipped, and the second field is taken; segment codes are lowered, and
// competitions also take their date field. The rest is kept for error messages.
std::optional<ProtocolIndexFields> ReadIndexFields(QIODevice& device, const Entry& entry) {
    if (device.pos() != entry.offset() && !device.seek(entry.offset())) return std::nullopt;
    QByteArray raw = device.readLine();
    if (raw.isEmpty()) return std::nullopt;
    if (raw.endsWith('\n')) raw.chop(1);
    if (raw.endsWith('\r')) raw.chop(1);
    qsizetype skip = 0;
    if (entry.offset() == 0 && StartsWithUtf8Bom(raw.constData(), raw.size())) skip = Utf8BomSize;
    ProtocolIndexFields fields;
    if (entry.kind() == Entry::Stop) return fields;
    FieldCursor cursor(TrimBlanks(FromAnsi(raw.constData() + skip, raw.size() - skip)));
    cursor.next();
    fields.field = cursor.next();
    if (entry.kind() == Entry::Segment) fields.field = fields.field.toLower();
    if (entry.kind() == Entry::Competition) fields.dateText = cursor.next();
    fields.rest = cursor.rest();
    return fields;
}

ProtocolIndexFields FieldsOf(QIODevice& device, const Entry& e) {
    std::optional<ProtocolIndexFields> fields = ReadIndexFields(device, e);
    if (!fields) throw ProtocolParseError{};
    return std::move(*fields);
}

// A style field that is no number fails with the text after it.
Single StyleValue(QIODevice& device, const Entry& e) {
    const ProtocolIndexFields f = FieldsOf(device, e);
    const auto v = ValSingle(f.field);
    if (!v) throw ProtocolParseError{f.rest};
    return *v;
}

// The name is stored before the date is checked, so the record holds it even when the date fails.
void TakeCompetition(QIODevice& device, const Entry& e, SegmentRecordType& rec) {
    const ProtocolIndexFields f = FieldsOf(device, e);
    const auto date = ParseProtocolDate(f.dateText);
    rec.Competition = f.field;
    if (!date) throw ProtocolParseError{f.rest};
    rec.CompetitionDate = *date;
}

// A segment is reachable only after a competition line and before the next stop line. Each
// reachable block is fully parsed into one scratch record, so any bad block fails the whole file,
// under the style in force at its place. A file without a competition line fails too.
void ReadWholeProtocol(QIODevice& device, const ProtocolIndex& entries, QStringList& competitions) {
    auto rec = std::make_unique<SegmentRecordType>();
    competitions.clear();
    Single style = 0;
    bool reachable = false;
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
            // FieldsOf has already read past the header, so the device goes back to it for
            // ReadSegmentBlock to read the header again.
            if (!device.seek(e.offset())) throw ProtocolParseError{};
            ReadSegmentBlock(device, {style, code, false}, *rec);
        }
    }
    if (competitions.isEmpty()) throw ProtocolParseError{};
}

// A null competition means any competition, an empty wantedCode means any code, and an empty
// eventSegment means the code from the file is used.
struct Scan {
    const QString* competition = nullptr;
    QString wantedCode;
    QString eventSegment;
    bool endOnNoSkaters = false;
    Single style = 0;
    Integer componentRows = 0;
    bool loaded = false;
};

// Scanning stops at a stop line and loads at most one block, the first under a matching
// competition with a matching code. Style lines that come right after that block are still
// applied, so `scan.style` is the style in force after it. Entries starting before the block's end
// are skipped, and the first later entry that is not a style line ends the scan.
void RunScan(QIODevice& device, const ProtocolIndex& entries, std::size_t from, Scan& scan, SegmentRecordType& rec) {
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
            // An empty segment ends the scan here, so later style lines are not applied.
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

std::unique_ptr<SegmentRecordType> ClearedCopy(const SegmentRecordType& current) {
    auto rec = std::make_unique<SegmentRecordType>(current);
    ClearSegment(*rec);
    return rec;
}

}  // namespace

namespace {

// The bytes as a device, with their index.
struct Opened {
    // `copy` must be declared before `device`, because the buffer is built on its address and
    // members are initialized in declaration order.
    explicit Opened(const QByteArray& bytes) : copy(bytes), device(&copy), entries(IndexLines(bytes)) {
        device.open(QIODevice::ReadOnly);
    }
    QByteArray copy;
    QBuffer device;
    ProtocolIndex entries;
};

// componentRows is overwritten only when a block was loaded; otherwise the result keeps its own
// value.
void Take(OpenResult& result, std::unique_ptr<SegmentRecordType> rec, const Scan& scan) {
    result.record = std::move(rec);
    result.style = scan.style;
    if (scan.loaded) result.componentRows = scan.componentRows;
    result.ok = true;
}

}  // namespace

// Any parse error leaves ok false with `rest` set, and the cleared record is dropped. With no
// error, the first reachable segment of the file is loaded.
OpenResult Open(const QByteArray& bytes, const SegmentRecordType& before) {
    OpenResult result;
    Opened file(bytes);
    try {
        ReadWholeProtocol(file.device, file.entries, result.competitions);
        auto rec = ClearedCopy(before);
        Scan scan;
        RunScan(file.device, file.entries, 0, scan, *rec);
        Take(result, std::move(rec), scan);
    } catch (const ProtocolParseError& error) {
        result.rest = error.rest;
    }
    return result;
}

// Errors in the whole-file pass are ignored, so the competition list may stop at the bad line. An
// index outside that list returns a failed result with an empty rest. The competition is found by
// name: with competitions [X, X], index 1 scans from the first X.
OpenResult LoadSegment(const QByteArray& bytes, int competition, const QString& code, Single style,
                       const SegmentRecordType& before) {
    OpenResult result;
    Opened file(bytes);
    try {
        ReadWholeProtocol(file.device, file.entries, result.competitions);
    } catch (const ProtocolParseError&) {
    }
    if (competition < 0 || competition >= result.competitions.size()) return result;
    const QString selected = result.competitions.at(competition);
    auto rec = ClearedCopy(before);
    Scan scan;
    scan.competition = &selected;
    scan.wantedCode = code.toLower();
    scan.eventSegment = code;
    scan.endOnNoSkaters = true;
    scan.style = style;
    try {
        int listed = 0;
        for (std::size_t n = 0; n < file.entries.size(); ++n) {
            const Entry& e = file.entries[n];
            // Style lines met before the chosen competition override the style passed in.
            if (e.kind() == Entry::Style) scan.style = StyleValue(file.device, e);
            if (e.kind() != Entry::Competition) continue;
            if (listed < result.competitions.size() && result.competitions.at(listed++) == selected) {
                RunScan(file.device, file.entries, n, scan, *rec);
                break;
            }
        }
    } catch (const ProtocolParseError& error) {
        result.rest = error.rest;
        return result;
    }
    // The loaded record takes the code as the caller gave it, not lowered.
    if (scan.loaded) rec->EventSegment = code;
    Take(result, std::move(rec), scan);
    return result;
}

}  // namespace duv::reference
