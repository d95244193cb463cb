/*
 * Text routines for the file readers and writers: trimming, splitting a text into
 * separator-delimited pieces, and small tests and rewrites of single fields. FieldCursor keeps the
 * whole text and a read position. next() hands out one piece at a time, and rest() shows what
 * remains without consuming it. The Pop routines build a cursor, take one piece and write the rest
 * back into the caller's text. Only the blank counts as trimmable, so TABs and other whitespace
 * survive trimming unless they are the separator.
 */
#include "model/TextHelpers.h"

#include <utility>

namespace duv {

QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
    // Leading blanks are passed first, then trailing ones; an all-blank text ends with start ==
    // end and gives an empty string.
    return text.mid(start, end - start);
}

// end_ is fixed here before the trailing blanks, so every piece and rest() stop short of them; for
// example "a\tb  " has size 5 and gets end_ 3.
FieldCursor::FieldCursor(QString text, QChar separator)
    : text_(std::move(text)), separator_(separator), end_(text_.size()) {
    while (end_ > 0 && text_.at(end_ - 1) == QLatin1Char(' ')) --end_;
}

// Looks past the blanks after pos_ without moving it, so atEnd() and rest() can look ahead without
// taking anything.
qsizetype FieldCursor::restStart() const {
    qsizetype at = pos_;
    while (at < end_ && text_.at(at) == QLatin1Char(' ')) ++at;
    return at;
}

bool FieldCursor::atEnd() const { return restStart() >= end_; }

QString FieldCursor::rest() const {
    const qsizetype start = restStart();
    return start >= end_ ? QString() : text_.mid(start, end_ - start);
}

// Example with separator "+" on "x+ y" (end_ 4): the first call has start 0, finds "+" at 1, sets
// pos_ 2 and returns "x". The second call starts at restStart() 3, finds no separator, sets pos_
// to end_ and returns "y". A third call is at the end and returns "". A trailing separator gives
// no extra empty piece, because atEnd() then holds.
QString FieldCursor::next() {
    if (atEnd()) {
        pos_ = end_;
        return {};
    }
    // The first piece is looked for in the text as given (so a text that
    // begins with a blank gives an empty word); after it, in the trimmed rest.
    qsizetype start = taken_ ? restStart() : pos_;
    taken_ = true;
    qsizetype at = text_.indexOf(separator_, start);
    // A separator found only among the trailing blanks, or not found at all, ends the piece at
    // end_.
    if (at < 0 || at >= end_) at = end_;
    // Stepping one past the separator makes an empty field between two separators come back as an
    // empty piece: "a\t\tb" gives "a", then "", then "b".
    pos_ = at < end_ ? at + 1 : end_;
    while (start < at && text_.at(start) == QLatin1Char(' ')) ++start;
    qsizetype pieceEnd = at;
    while (pieceEnd > start && text_.at(pieceEnd - 1) == QLatin1Char(' ')) --pieceEnd;
    return text_.mid(start, pieceEnd - start);
}

// The size is tested first, so the three byte reads never go past a shorter buffer.
bool StartsWithUtf8Bom(const char* data, qsizetype size) {
    return size >= Utf8BomSize && data[0] == '\xEF' && data[1] == '\xBB' && data[2] == '\xBF';
}

namespace {
// The text is moved into the cursor and then reassigned from rest(), so afterwards it holds the
// trimmed remainder, or "" when nothing follows the piece.
QString PopAt(QString& text, QChar separator) {
    FieldCursor cursor(std::move(text), separator);
    const QString piece = cursor.next();
    text = cursor.rest();
    return piece;
}
}  // namespace

QString PopField(QString& line) { return PopAt(line, QLatin1Char('\t')); }
QString PopWord(QString& text) { return PopAt(text, QLatin1Char(' ')); }
QString PopPlusToken(QString& text) { return PopAt(text, QLatin1Char('+')); }

// Only the first comma splits: "a, b, c" gives before "a" and after "b, c". A blank-only text
// leaves both empty, and with no comma everything goes to before.
void SplitAtComma(const QString& text, QString& before, QString& after) {
    before.clear();
    after.clear();
    if (TrimBlanks(text).isEmpty()) return;
    const qsizetype at = text.indexOf(QLatin1Char(','));
    if (at < 0) {
        before = TrimBlanks(text);
        return;
    }
    before = TrimBlanks(text.left(at));
    after = TrimBlanks(text.mid(at + 1));
}

QString StripStars(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('*'));
    return out;
}

// Zero or a negative count gives "".
QString Tabs(int count) { return count < 1 ? QString() : QString(count, QLatin1Char('\t')); }

QString FlattenField(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return out;
}

// Only the first character is tested, so any code starting with p or d counts, and an empty
// segment is neither.
bool IsPairsOrDance(const QString& segment) {
    return segment.startsWith(QLatin1Char('p'), Qt::CaseInsensitive) ||
           segment.startsWith(QLatin1Char('d'), Qt::CaseInsensitive);
}

// The whole code is compared, so "dcd1" does not match.
bool IsCompulsoryDance(const QString& segment) {
    return segment.compare(QLatin1String("dcd"), Qt::CaseInsensitive) == 0;
}

}  // namespace duv
