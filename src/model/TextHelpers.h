#pragma once
// Small text routines shared by the readers, writers and element values.
// Trimming removes blanks (code 32) only; TAB and everything else remain.

#include <QString>

namespace duv {

QString TrimBlanks(const QString& text);

// Each takes the next piece off the text at its separator and leaves the
// trimmed rest in the text; the piece comes back trimmed.
QString PopField(QString& line);      // TAB
QString PopWord(QString& text);       // blank
QString PopPlusToken(QString& text);  // "+"

// The pieces of one text at a separator, found in a single pass: next()
// hands out the pieces in the order the Pop routines above would take them
// off the text, and rest() is what they would have left in it. Taking every
// field of a line costs time in proportion to the line, where popping them
// one by one copies the rest of the line for each field.
class FieldCursor {
public:
    explicit FieldCursor(QString text = {}, QChar separator = QLatin1Char('\t'));

    QString next();
    bool atEnd() const;  // rest() is empty
    QString rest() const;

private:
    qsizetype restStart() const;  // the rest's first character, blanks passed

    QString text_;
    QChar separator_;
    qsizetype pos_ = 0;  // where the unread rest begins
    qsizetype end_ = 0;  // the text without its trailing blanks ends here
    bool taken_ = false;  // a piece has been taken
};

// A text file may begin with the UTF-8 byte-order mark EF BB BF, which is no
// part of its first line; the readers pass over it.
constexpr qsizetype Utf8BomSize = 3;
bool StartsWithUtf8Bom(const char* data, qsizetype size);

// before/after the first comma, both trimmed; the text itself is unchanged.
void SplitAtComma(const QString& text, QString& before, QString& after);
QString StripStars(const QString& text);
QString Tabs(int count);

// TAB, CR and LF become one blank each: text fields of TAB- and line-based files.
QString FlattenField(const QString& text);

// A segment is pairs or dance when its code begins with "p" or "d" (either case).
bool IsPairsOrDance(const QString& segment);
// Whether a segment code is the compulsory dance ("DCD", either case).
bool IsCompulsoryDance(const QString& segment);

}  // namespace duv
