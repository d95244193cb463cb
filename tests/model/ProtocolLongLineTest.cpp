// Long protocol lines: splitting a line into its fields costs time in
// proportion to the line, however many fields it has.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "ProtocolFixtures.h"
#include "model/ProtocolReader.h"
#include "model/TextHelpers.h"

namespace duv {

using namespace fixtures;

namespace {

// One skater of one judge with the most element lines a skater holds (16),
// each of `fields` fields: the segment line announces the most judge columns
// a count can hold (32,767), all of which but the first are passed over, and
// the points follow them. Popping the fields one by one copies the rest of
// the line for each: about 16 x 32,767 copies of a 200 KB line.
constexpr int MostColumns = 32767;

QByteArray WideProtocol(int fields) {
    QByteArray grades;
    grades.reserve(fields * 2);
    for (int c = 0; c < MostColumns; ++c) grades += c == 0 ? "2\t" : "1\t";
    grades += "4.50\t";
    for (int c = MostColumns + 5; c < fields; ++c) grades += "9\t";
    QByteArray elements;
    for (int i = 1; i <= MaxSkaterElements; ++i)
        elements += QByteArray::number(i) + "\t3T\t4.00\t0.50\t" + grades + "\r\n";
    return "Competition\tCup\t2005-03-01 14:35:02\r\n"
           "Segment\tlsp\t1\t07\t1\t" +
           QByteArray::number(MostColumns) +
           "\r\n"
           "1\tAnn\tAdams\tClub\t10.00\t4.00\t6.00\t0.00\r\n" +
           elements +
           "\t4.00\t4.50\r\n"
           "\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n"
           "\t1.00\t1.20\t1.20\r\n\t6.00\r\n\t0.00\t0.00\t0.00\t0.00\r\n\t0.00\t0.00\t0.00\r\n";
}

double SecondsToLoad(const QString& path, SharedState& s, ProtocolReadResult& result) {
    const auto start = std::chrono::steady_clock::now();
    result = LoadProtocolFile(s, path);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using ProtocolLongLineTest = TempFilesTest;

TEST_F(ProtocolLongLineTest, SixteenLinesOfAHundredThousandFieldsReadInWellUnderASecond) {
    const QString path = write(QStringLiteral("wide.txt"), WideProtocol(100000));
    ProtocolReadResult result;
    const double seconds = SecondsToLoad(path, *s, result);
    ASSERT_TRUE(result.ok) << result.messages.join(QLatin1Char(' ')).toStdString();
    const SkaterRecord& sk = s->SegmentRecord.Skaters[0];
    ASSERT_EQ(sk.NumElements, MaxSkaterElements);
    EXPECT_EQ(sk.Elements[15].Grade[0], 2);
    EXPECT_FLOAT_EQ(sk.Elements[15].Points, 4.5f);
    EXPECT_LT(seconds, 1.0);
    RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace

}  // namespace duv
