/*
 * Checks the Windows-1252 pair ToAnsi and FromAnsi, and the date helpers: OLE Automation day
 * numbers, file-name stamps, date texts and the 12-hour log clock.
 */
#include <gtest/gtest.h>

#include "model/Ansi.h"
#include "model/Dates.h"

namespace duv {

TEST(Ansi, Windows1252RoundTripAndUnmappableCharacters) {
    const QString text = QString::fromUtf8("Zoë € ‘quoted’ — Škoda");
    const QByteArray bytes = ToAnsi(text);
    EXPECT_EQ(bytes, QByteArray("Zo\xEB \x80 \x91quoted\x92 \x97 \x8Akoda"));
    EXPECT_EQ(FromAnsi(bytes), text);
    // Characters outside the code page become '?', one per code point: the emoji is two UTF-16
    // units but yields a single '?'.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("日本 😀")), QByteArray("?? ?"));
    // Every byte decodes to a character that encodes back to the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
}

TEST(Dates, OaDatesAndTexts) {
    EXPECT_DOUBLE_EQ(ToOaDate(QDate(1899, 12, 30)), 0.0);
    // 1 March 2005 is 38412 days after the day-zero date, and 18:00 is three quarters of a day.
    EXPECT_DOUBLE_EQ(ToOaDate(QDate(2005, 3, 1)), 38412.0);
    EXPECT_DOUBLE_EQ(ToOaTime(QTime(18, 0)), 0.75);
    const QDateTime when(QDate(2005, 3, 1), QTime(14, 5, 9));
    EXPECT_EQ(FromOaDate(ToOaDate(when)), when);
    EXPECT_EQ(FileStamp(when), "20050301_140509");
    EXPECT_EQ(DateTimeText(when), "2005-03-01 14:05:09");
    EXPECT_EQ(LogTime(QTime(14, 5, 9)), "02:05:09 pm");
    EXPECT_EQ(LogTime(QTime(0, 0, 1)), "12:00:01 am");
    EXPECT_EQ(LogTime(QTime(12, 30, 0)), "12:30:00 pm");
}

}  // namespace duv
