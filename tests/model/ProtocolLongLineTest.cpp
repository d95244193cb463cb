// Long protocol lines: a line of any number of fields reads whole, the
// fields past the judges' columns passed over. (What it costs to read them
// is measured in bench/ProtocolBench.cpp.)

#include <gtest/gtest.h>

#include <memory>

#include "ProtocolFixtures.h"
#include "model/ProtocolReader.h"

namespace duv {

using namespace fixtures;

namespace {

// One skater of one judge with the most element lines a skater holds (16),
// each of `fields` fields: the segment line announces the most judge columns
// a count can hold (32,767), all of which but the first are passed over, and
// the points follow them. A reader that copied the rest of the line for each
// field it took would copy a 200 KB line about 16 x 32,767 times.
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

using ProtocolLongLineTest = TempFilesTest;

TEST_F(ProtocolLongLineTest, SixteenLinesOfAHundredThousandFieldsRead) {
    const QString path = write(QStringLiteral("wide.txt"), WideProtocol(100000));
    const ProtocolReadResult result = LoadProtocolFile(*s, path);
    ASSERT_TRUE(result.ok) << result.messages.join(QLatin1Char(' ')).toStdString();
    const SkaterRecord& sk = s->SegmentRecord.Skaters[0];
    ASSERT_EQ(sk.NumElements, MaxSkaterElements);
    EXPECT_EQ(sk.Elements[15].Grade[0], 2);
    EXPECT_FLOAT_EQ(sk.Elements[15].Points, 4.5f);
    EXPECT_FLOAT_EQ(sk.Components[4].Mark[0], 1.2f);
    EXPECT_FLOAT_EQ(sk.Deductions[5], 0.0f);
    // The save's check takes it as the open does.
    EXPECT_TRUE(ReadsAsProtocol(WideProtocol(100000)));
}

}  // namespace

}  // namespace duv
