/*
 * Converts between Qt dates and the day-count doubles of date cells, counted from 30 December 1899
 * with the time of day as a fraction. It also formats times for file names, logs and display.
 */
#include "model/Dates.h"

#include <cmath>

namespace duv {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}  // namespace

// Days before the epoch come out negative; for example, 1 January 1900 gives 2.
double ToOaDate(const QDate& day) { return static_cast<double>(kEpoch.daysTo(day)); }

double ToOaTime(const QTime& time) {
    // For example, 06:00 gives 21,600,000 / 86,400,000 = 0.25.
    return static_cast<double>(time.msecsSinceStartOfDay()) / kMsPerDay;
}

double ToOaDate(const QDateTime& when) { return ToOaDate(when.date()) + ToOaTime(when.time()); }

bool IsCalendarDate(double value) { return value >= FirstOaDate && value < EndOaDate; }

QDateTime FromOaDate(double value) {
    if (!IsCalendarDate(value)) return {};
    // floor keeps the fraction positive before the epoch: -0.25 gives day -1 at 18:00.
    const double days = std::floor(value);
    double ms = std::round((value - days) * kMsPerDay);
    QDate date = kEpoch.addDays(static_cast<qint64>(days));
    // Rounding can reach a whole day, so it is carried into the date instead of making an invalid
    // QTime.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QString FileStamp(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString LogTime(const QTime& time) {
    // Twelve-hour clock: hour 0 shows 12 am, 12 shows 12 pm and 13 shows 01 pm.
    int h = time.hour() % 12;
    if (h == 0) h = 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString DateTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace duv
