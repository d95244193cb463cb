#include "model/ProtocolIndex.h"

#include <QDate>
#include <QTime>

#include "model/Ansi.h"
#include "model/ByteFields.h"
#include "model/Dates.h"
#include "model/TextHelpers.h"

namespace duv {

ProtocolIndexFields IndexLineFields(std::string_view line, ProtocolIndexEntry::Kind kind) {
    ProtocolIndexFields fields;
    if (kind == ProtocolIndexEntry::Stop) return fields;
    ByteFieldCursor cursor(line);
    cursor.next();
    fields.field = TextOf(cursor.next());
    if (kind == ProtocolIndexEntry::Segment) fields.field = fields.field.toLower();
    if (kind == ProtocolIndexEntry::Competition) fields.dateText = TextOf(cursor.next());
    fields.rest = TextOf(cursor.rest());
    return fields;
}

namespace {

// The writer's own form, "yyyy-mm-dd hh:mm:ss" or the date alone, read
// without the general parser: what it gives for such a text. Nothing for a
// text in another form, or one that names no valid date and time, which the
// general parser decides.
std::optional<double> WrittenDate(const QString& t) {
    if (t.size() != 10 && t.size() != 19) return std::nullopt;
    const auto digits = [&](qsizetype at, int count, int& value) {
        value = 0;
        for (int k = 0; k < count; ++k) {
            const char16_t c = t.at(at + k).unicode();
            if (c < u'0' || c > u'9') return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(0, 4, year) || t.at(4) != u'-' || !digits(5, 2, month) || t.at(7) != u'-' || !digits(8, 2, day))
        return std::nullopt;
    if (t.size() == 19 && (t.at(10) != u' ' || !digits(11, 2, hour) || t.at(13) != u':' || !digits(14, 2, minute) ||
                           t.at(16) != u':' || !digits(17, 2, second)))
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid() || !IsCalendarDate(ToOaDate(date))) return std::nullopt;
    return t.size() == 10 ? ToOaDate(date) : ToOaDate(date) + ToOaTime(time);
}

}  // namespace

std::optional<double> ParseProtocolDate(const QString& text) {
    const QString trimmed = TrimBlanks(text);
    if (const auto written = WrittenDate(trimmed)) return written;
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
