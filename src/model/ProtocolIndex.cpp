#include "model/ProtocolIndex.h"

#include <QDate>
#include <QTime>

#include "model/Ansi.h"
#include "model/ByteFields.h"
#include "model/Dates.h"
#include "model/ProtocolScanner.h"
#include "model/TextHelpers.h"

namespace duv {

ProtocolIndex IndexProtocolBytes(QByteArrayView bytes) {
    ProtocolIndex entries;
    ProtocolScanner lines(bytes);
    lines.indexInto(entries);
    while (lines.nextLine()) {
    }
    return entries;
}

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
