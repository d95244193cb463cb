#pragma once
// Dates as the data model keeps them (days since 1899-12-30 as a Double) and
// the date and time texts of file names and logs.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace duv {

double ToOaDate(const QDateTime& when);
double ToOaDate(const QDate& day);
double ToOaTime(const QTime& time);  // the fraction of a day only

// The calendar a date value may name: 1 January 100 (-657,434) up to the end
// of 31 December 9999 (2,958,466 excluded). NaN and infinities are outside.
constexpr double FirstOaDate = -657434.0;
constexpr double EndOaDate = 2958466.0;
bool IsCalendarDate(double value);

// The date and time a value names; an invalid QDateTime for a value outside
// the calendar.
QDateTime FromOaDate(double value);

// "yyyymmdd_hhmmss" (24-hour clock), the stamp of time-stamped file names.
QString FileStamp(const QDateTime& when);
// "hh:mm:ss am/pm" with two-digit hours on the 12-hour clock, English am/pm.
QString LogTime(const QTime& time);
// "yyyy-mm-dd hh:mm:ss" (24-hour clock), the date-time text of protocol files.
QString DateTimeText(const QDateTime& when);

}  // namespace duv
