/*
 * Reads and writes the text messages of the station handshake. ParseHandshake reads lines only
 * through a LineReader, which yields a line only once its LF has arrived. The first line's prefix
 * picks the message kind; per-kind helpers then check the two-digit fields with TwoDigitsAt and
 * check row or skater ranges. A start order takes its names from the same reader, so every
 * announced name line must be complete. The formatters build each message from two-digit numbers,
 * fields passed through FlattenField, and CR LF line ends.
 */
#include "stations/HandshakeMessages.h"

#include "model/Numbers.h"
#include "model/Records.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
constexpr int MaxStartOrderNames = MaxSkaters;

// Seven gives "07", the width that TwoDigitsAt expects back.
QString TwoDigits(int n) { return FormatPadded(n, 2); }

// Reads the lines of a mailbox text one after another. A line counts only
// with its line end (LF, or CR LF); the CR is not part of the line.
class LineReader {
public:
    explicit LineReader(const QString& text) : text_(text) {}
    // Returns nothing when no LF follows pos_, so a last line still being written is never handed
    // out. For "start\r\n" it gives "start" and moves pos_ past the LF.
    std::optional<QString> next() {
        const qsizetype end = text_.indexOf(QLatin1Char('\n'), pos_);
        if (end < 0) return std::nullopt;
        qsizetype length = end - pos_;
        // The length > 0 test keeps an empty line from checking the character before pos_, which
        // belongs to the previous line.
        if (length > 0 && text_.at(end - 1) == QLatin1Char('\r')) --length;
        QString line = text_.mid(pos_, length);
        pos_ = end + 1;
        return line;
    }

private:
    // Only a reference: the reader must not outlive the text it was built on.
    const QString& text_;
    qsizetype pos_ = 0;
};

// Exactly two digits from position `at`, and nothing else after them when
// `whole`; -1 otherwise.
int TwoDigitsAt(const QString& line, qsizetype at, bool whole) {
    // For "clear,07" with at = 6 and whole set, the size is 8 = 6 + 2, so the result is 7.
    // "clear,7" is too short and "clear,071" is too long with whole set; both give -1.
    if (line.size() < at + 2 || (whole && line.size() != at + 2)) return -1;
    const QChar tens = line.at(at);
    const QChar ones = line.at(at + 1);
    if (tens < QLatin1Char('0') || tens > QLatin1Char('9') || ones < QLatin1Char('0') || ones > QLatin1Char('9'))
        return -1;
    // Comparing against '0'..'9' accepts only ASCII digits.
    return (tens.unicode() - '0') * 10 + (ones.unicode() - '0');
}

bool IsRow(int n) { return n >= 0 && n < ElementRows; }

// A code or kind as a sender writes it: not empty, and without the comma
// that ends it or the TAB, CR and LF that no sender leaves in a field.
bool IsMessagePart(const QString& part) {
    if (part.isEmpty()) return false;
    for (const QChar c : part)
        if (c == QLatin1Char(',') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    return true;
}

// Fills only the kind and the number; every other field keeps its default, so equal messages
// compare equal.
std::optional<HandshakeMessage> Make(HandshakeKind kind, int number = 0) {
    HandshakeMessage m;
    m.kind = kind;
    m.number = number;
    return m;
}

// For "Element,05,X,Y": the row at offset 8 is 5, offset 10 must be a comma, the rest "X,Y" splits
// at its first comma, giving code "X" and kind "Y". A kind with another comma then fails
// IsMessagePart.
std::optional<HandshakeMessage> ParseElement(const QString& line) {
    // "Element," NN "," code "," kind
    static const QString word = QStringLiteral("Element,");
    const int row = TwoDigitsAt(line, word.size(), false);
    // TwoDigitsAt has already made sure the line is at least 10 characters long; the size test
    // adds the 11th, so at(10) is in range.
    if (!IsRow(row) || line.size() < word.size() + 3 || line.at(word.size() + 2) != QLatin1Char(','))
        return std::nullopt;
    const QString rest = line.mid(word.size() + 3);
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0) return std::nullopt;
    HandshakeMessage m;
    m.kind = HandshakeKind::Element;
    m.number = row;
    m.code = TrimBlanks(rest.left(comma));
    // Trimming comes before the check, so a part made only of blanks is refused as empty.
    m.elementKind = TrimBlanks(rest.mid(comma + 1));
    if (!IsMessagePart(m.code) || !IsMessagePart(m.elementKind)) return std::nullopt;
    return m;
}

std::optional<HandshakeMessage> ParseStartOrder(const QString& line, LineReader& lines) {
    static const QString word = QStringLiteral("startorder,");
    // With whole set, "startorder,03" is accepted but "startorder,03x" is not. The count may be 0,
    // giving a message with no names.
    const int count = TwoDigitsAt(line, word.size(), true);
    if (count < 0 || count > MaxStartOrderNames) return std::nullopt;
    HandshakeMessage m;
    m.kind = HandshakeKind::StartOrder;
    m.number = count;
    for (int i = 0; i < count; ++i) {
        std::optional<QString> name = lines.next();
        // One missing name line refuses the whole message, so a start order still being written is
        // not taken in part.
        if (!name) return std::nullopt;
        m.names << *name;
    }
    return m;
}

}  // namespace

// Unlike LineReader, returns the first line even without its LF, so a partial message still has a
// line to log and compare.
QString FirstHandshakeLine(const QString& mailboxText) {
    qsizetype end = mailboxText.indexOf(QLatin1Char('\n'));
    if (end < 0) end = mailboxText.size();
    if (end > 0 && mailboxText.at(end - 1) == QLatin1Char('\r')) --end;
    return mailboxText.left(end);
}

std::optional<HandshakeMessage> ParseHandshake(const QString& mailboxText) {
    LineReader lines(mailboxText);
    const std::optional<QString> first = lines.next();
    if (!first) return std::nullopt;
    const QString& line = *first;

    // The prefixes are tested in this order; any text after the first message's lines is never
    // read.
    if (line.startsWith(QLatin1String("init,"))) {
        HandshakeMessage m;
        m.kind = HandshakeKind::Init;
        // Five characters is the length of "init,".
        m.stem = line.mid(5);
        if (m.stem.isEmpty()) return std::nullopt;
        return m;
    }
    if (line.startsWith(QLatin1String("startorder,"))) return ParseStartOrder(line, lines);
    if (line.startsWith(QLatin1String("Element,"))) return ParseElement(line);
    if (line.startsWith(QLatin1String("clear,"))) {
        // Offset 6 is the length of "clear,", and offset 7 below is the length of "skater,".
        const int row = TwoDigitsAt(line, 6, true);
        return IsRow(row) ? Make(HandshakeKind::Clear, row) : std::nullopt;
    }
    if (line == QLatin1String("start")) return Make(HandshakeKind::Start);
    if (line == QLatin1String("pause")) return Make(HandshakeKind::Pause);
    if (line == QLatin1String("continue")) return Make(HandshakeKind::Continue);
    if (line == QLatin1String("end")) return Make(HandshakeKind::End);
    if (line.startsWith(QLatin1String("skater,"))) {
        const int skater = TwoDigitsAt(line, 7, true);
        return skater >= 0 && skater < MaxSkaters ? Make(HandshakeKind::Skater, skater) : std::nullopt;
    }
    return std::nullopt;
}

QString InitMessage(const QString& level, const QString& segmentCode) {
    // Level and segment code are joined with no separator, so the receiver sees them as one stem.
    return QStringLiteral("init,") + FlattenField(level) + FlattenField(segmentCode) + LineEnd;
}

QString StartOrderMessage(int skaterCount, const QStringList& names) {
    QString message = QStringLiteral("startorder,") + TwoDigits(skaterCount) + LineEnd;
    // FlattenField keeps each name on its own line, so the reader counts the same lines that were
    // written.
    for (int i = 0; i < skaterCount && i < names.size(); ++i) message += FlattenField(names.at(i)) + LineEnd;
    return message;
}

QString ElementMessage(int row, const QString& code, const QString& kind) {
    return QStringLiteral("Element,") + TwoDigits(row) + QLatin1Char(',') + FlattenField(code) +
           QLatin1Char(',') + FlattenField(kind) + LineEnd;
}

// The row and skater numbers are written with two digits, the fixed width that ParseHandshake
// reads at offsets 6 and 7.
QString ClearMessage(int row) { return QStringLiteral("clear,") + TwoDigits(row) + LineEnd; }
QString StartMessage() { return QStringLiteral("start") + LineEnd; }
QString PauseMessage() { return QStringLiteral("pause") + LineEnd; }
QString ContinueMessage() { return QStringLiteral("continue") + LineEnd; }
QString EndMessage() { return QStringLiteral("end") + LineEnd; }
QString SkaterMessage(int skater) { return QStringLiteral("skater,") + TwoDigits(skater) + LineEnd; }

}  // namespace duv
