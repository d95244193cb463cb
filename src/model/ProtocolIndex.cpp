#include "model/ProtocolIndex.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QDate>
#include <QTime>

#include "model/Ansi.h"
#include "model/Dates.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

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

constexpr char Bom[] = "\xEF\xBB\xBF";

// Sorts the lines of a file into the index as their bytes come, chunk by
// chunk, whatever their length: of a line only its first field is kept, and
// only as far as a keyword can reach. A line is trimmed of blanks (a CR
// before its LF is dropped first); a comment line begins with ";"; a line
// whose first field is empty is a stop line when nothing but blanks follows
// its TAB.
class LineSorter {
public:
    explicit LineSorter(ProtocolIndex& entries) : entries_(entries) {}

    // The bytes that begin at file offset `base`, which follow those fed before.
    void feed(const char* data, qsizetype size, qint64 base) {
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            const qint64 offset = base + i;
            if (offset < Utf8BomSize && bomHeld_ == offset && c == Bom[offset]) {
                ++bomHeld_;  // maybe the byte-order mark, which is no part of the line
                continue;
            }
            releaseBom();
            if (c == '\n') {
                pendingCr_ = false;
                endLine();
                startLine(offset + 1);
                continue;
            }
            if (pendingCr_) take('\r');
            pendingCr_ = c == '\r';
            if (!pendingCr_) take(c);
        }
    }

    // The end of the file: a last line without LF counts.
    void finish() {
        releaseBom();
        pendingCr_ = false;
        endLine();
    }

private:
    enum class Phase { Lead, Word, Rest, Skip };
    static constexpr int LongestKeyword = 11;  // "competition"

    void startLine(qint64 offset) {
        lineStart_ = offset;
        phase_ = Phase::Lead;
        wordLength_ = 0;
        blanks_ = 0;
    }

    // Bytes held as a possible byte-order mark that turned out to be text.
    void releaseBom() {
        if (bomHeld_ == Utf8BomSize) return;  // a whole mark: passed over
        const int held = bomHeld_;
        bomHeld_ = Utf8BomSize;
        for (int k = 0; k < held; ++k) take(Bom[k]);
    }

    void take(char c) {
        switch (phase_) {
        case Phase::Lead:
            if (c == ' ') return;
            phase_ = c == ';' ? Phase::Skip : c == '\t' ? Phase::Rest : Phase::Word;
            if (phase_ == Phase::Word) addToWord(c);
            return;
        case Phase::Word:
            if (c == '\t') {
                endWord();
            } else if (c == ' ') {
                ++blanks_;  // inside the field, or trailing it
            } else {
                if (wordLength_ + blanks_ >= LongestKeyword) {
                    phase_ = Phase::Skip;  // no keyword is that long
                    return;
                }
                for (; blanks_ > 0; --blanks_) addToWord(' ');
                addToWord(c);
            }
            return;
        case Phase::Rest:
            if (c != ' ') phase_ = Phase::Skip;
            return;
        case Phase::Skip:
            return;
        }
    }

    void addToWord(char c) { word_[wordLength_++] = c; }

    void endWord() {
        phase_ = Phase::Skip;
        for (auto [keyword, kind] : {std::pair{"competition", ProtocolIndexEntry::Competition},
                                     std::pair{"segment", ProtocolIndexEntry::Segment},
                                     std::pair{"style", ProtocolIndexEntry::Style}}) {
            if (KeywordIs(word_, wordLength_, keyword)) {
                entries_.emplace_back(lineStart_, kind);
                return;
            }
        }
    }

    void endLine() {
        if (phase_ == Phase::Word) endWord();
        if (phase_ == Phase::Rest) entries_.emplace_back(lineStart_, ProtocolIndexEntry::Stop);
        phase_ = Phase::Skip;
    }

    ProtocolIndex& entries_;
    qint64 lineStart_ = 0;
    Phase phase_ = Phase::Lead;
    char word_[LongestKeyword] = {};
    int wordLength_ = 0;
    qint64 blanks_ = 0;  // blanks after the field's last character so far
    bool pendingCr_ = false;
    int bomHeld_ = 0;
};

}  // namespace

ProtocolIndex IndexProtocolBytes(const QByteArray& bytes) {
    ProtocolIndex entries;
    LineSorter sorter(entries);
    sorter.feed(bytes.constData(), bytes.size(), 0);
    sorter.finish();
    return entries;
}

bool IndexProtocolFile(QIODevice& device, ProtocolIndex& entries, qsizetype chunkSize) {
    entries.clear();
    if (!device.seek(0)) return false;
    LineSorter sorter(entries);
    QByteArray buffer(std::max<qsizetype>(chunkSize, 1), Qt::Uninitialized);
    qint64 base = 0;  // file offset of the buffer's first byte
    for (;;) {
        const qint64 got = device.read(buffer.data(), buffer.size());
        if (got < 0) return false;
        if (got == 0) break;
        sorter.feed(buffer.constData(), static_cast<qsizetype>(got), base);
        base += got;
    }
    sorter.finish();
    return true;
}

std::optional<ProtocolIndexFields> ReadIndexFields(QIODevice& device, const ProtocolIndexEntry& entry) {
    // Lines read one after the other need no seek, which would empty the
    // device's buffer.
    if (device.pos() != entry.offset() && !device.seek(entry.offset())) return std::nullopt;
    QByteArray raw = device.readLine();
    if (raw.isEmpty()) return std::nullopt;  // an indexed line is never empty
    if (raw.endsWith('\n')) raw.chop(1);
    if (raw.endsWith('\r')) raw.chop(1);
    qsizetype skip = 0;
    if (entry.offset() == 0 && StartsWithUtf8Bom(raw.constData(), raw.size())) skip = Utf8BomSize;
    ProtocolIndexFields fields;
    if (entry.kind() == ProtocolIndexEntry::Stop) return fields;
    FieldCursor cursor(TrimBlanks(FromAnsi(raw.constData() + skip, raw.size() - skip)));
    raw = QByteArray();
    cursor.next();
    fields.field = cursor.next();
    if (entry.kind() == ProtocolIndexEntry::Segment) fields.field = fields.field.toLower();
    if (entry.kind() == ProtocolIndexEntry::Competition) fields.dateText = cursor.next();
    fields.rest = cursor.rest();
    return fields;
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
