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
QDateTime FromOaDate(double value);

// "yyyymmdd_hhmmss" (24-hour clock), the stamp of time-stamped file names.
QString FileStamp(const QDateTime& when);
// "hh:mm:ss am/pm" with two-digit hours on the 12-hour clock, English am/pm.
QString LogTime(const QTime& time);
// "yyyy-mm-dd hh:mm:ss" (24-hour clock), the date-time text of protocol files.
QString DateTimeText(const QDateTime& when);

}  // namespace duv
