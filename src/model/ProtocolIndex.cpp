#include "model/ProtocolIndex.h"

#include <cstring>

#include <QDate>
#include <QTime>

#include "model/Ansi.h"
#include "model/Dates.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

bool IsBlank(char c) { return c == ' '; }

// Case-insensitive comparison of an ASCII keyword with bytes.
bool KeywordIs(const char* b, qsizetype n, const char* keyword) {
    const auto len = static_cast<qsizetype>(std::strlen(keyword));
    if (n != len) return false;
    for (qsizetype i = 0; i < n; ++i) {
        char c = b[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != keyword[i]) return false;
    }
    return true;
}

QString DecodedLine(const char* b, const char* e) {
    return TrimBlanks(FromAnsi(b, static_cast<qsizetype>(e - b)));
}

}  // namespace

namespace {

// Adds the entry of one line (without its LF) that begins at offset, if the
// line is one the index keeps.
void IndexLine(const char* line, const char* e, qint64 offset, std::vector<ProtocolIndexEntry>& entries) {
    if (e > line && e[-1] == '\r') --e;
    const char* b = line;
    if (offset == 0 && StartsWithUtf8Bom(b, e - b)) b += Utf8BomSize;
    while (b < e && IsBlank(*b)) ++b;
    while (e > b && IsBlank(e[-1])) --e;
    if (b == e || *b == ';') return;

    const char* tab = static_cast<const char*>(std::memchr(b, '\t', static_cast<std::size_t>(e - b)));
    const char* fieldEnd = tab ? tab : e;
    while (fieldEnd > b && IsBlank(fieldEnd[-1])) --fieldEnd;
    const qsizetype n = fieldEnd - b;
    ProtocolIndexEntry entry;
    entry.offset = offset;
    if (n == 0) {
        const char* r = tab + 1;  // a line that is not empty and has an empty first field holds a TAB
        while (r < e && IsBlank(*r)) ++r;
        if (r != e) return;
        entry.kind = ProtocolIndexEntry::Stop;
    } else if (KeywordIs(b, n, "competition")) {
        entry.kind = ProtocolIndexEntry::Competition;
    } else if (KeywordIs(b, n, "segment")) {
        entry.kind = ProtocolIndexEntry::Segment;
    } else if (KeywordIs(b, n, "style")) {
        entry.kind = ProtocolIndexEntry::Style;
    } else {
        return;
    }
    if (entry.kind != ProtocolIndexEntry::Stop) {
        FieldCursor fields(DecodedLine(b, e));
        fields.next();
        entry.field = fields.next();
        if (entry.kind == ProtocolIndexEntry::Segment) entry.field = entry.field.toLower();
        if (entry.kind == ProtocolIndexEntry::Competition) entry.dateText = fields.next();
        entry.rest = fields.rest();
    }
    entries.push_back(std::move(entry));
}

// Indexes the complete lines of data (which begins at file offset base);
// returns how many bytes were taken. With last set the final line counts too.
qsizetype IndexLines(const char* data, qsizetype size, qint64 base, bool last,
                     std::vector<ProtocolIndexEntry>& entries) {
    const char* const start = data;
    const char* const end = data + size;
    const char* line = start;
    while (line < end) {
        const char* nl = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        if (!nl && !last) break;
        const char* e = nl ? nl : end;
        IndexLine(line, e, base + (line - start), entries);
        line = nl ? nl + 1 : end;
    }
    return line - start;
}

}  // namespace

std::vector<ProtocolIndexEntry> IndexProtocolBytes(const QByteArray& bytes) {
    std::vector<ProtocolIndexEntry> entries;
    IndexLines(bytes.constData(), bytes.size(), 0, true, entries);
    return entries;
}

bool IndexProtocolFile(QIODevice& device, std::vector<ProtocolIndexEntry>& entries) {
    constexpr qsizetype ChunkSize = 1 << 20;
    entries.clear();
    if (!device.seek(0)) return false;
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qsizetype held = 0;  // bytes of an unfinished line kept at the buffer's start
    qint64 base = 0;     // file offset of the buffer's first byte
    for (;;) {
        if (held == buffer.size()) buffer.resize(buffer.size() * 2);  // a line longer than the buffer
        const qint64 got = device.read(buffer.data() + held, buffer.size() - held);
        if (got < 0) return false;
        const bool last = got == 0;
        const qsizetype size = held + static_cast<qsizetype>(got);
        const qsizetype taken = IndexLines(buffer.constData(), size, base, last, entries);
        if (last) return true;
        held = size - taken;
        std::memmove(buffer.data(), buffer.constData() + taken, static_cast<std::size_t>(held));
        base += taken;
    }
}

std::optional<double> ParseProtocolDate(const QString& text) {
    const QString trimmed = TrimBlanks(text);
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? trimmed : trimmed.left(blank);
    const QString timePart = blank < 0 ? QString() : TrimBlanks(trimmed.mid(blank + 1)).toUpper();

    QDate date;
    for (const char* format : {"yyyy-M-d", "M/d/yyyy", "d.M.yyyy"}) {
        date = QDate::fromString(datePart, QLatin1String(format));
        if (date.isValid()) break;
    }
    // A date the writer could not write back (before the year 100) is no
    // date: read, it would come back from the next append as an empty field.
    if (!date.isValid() || !IsCalendarDate(ToOaDate(date))) return std::nullopt;
    if (timePart.isEmpty()) return ToOaDate(date);

    QTime time;
    for (const char* format : {"H:mm:ss", "h:mm:ss AP", "h:mm:ssAP"}) {
        time = QTime::fromString(timePart, QLatin1String(format));
        if (time.isValid()) break;
    }
    if (!time.isValid()) return std::nullopt;
    return ToOaDate(date) + ToOaTime(time);
}

}  // namespace duv
