// The number forms at the edges of the way their digits are worked out: a
// Single's exact value is printed from integer arithmetic up to 2^127 and down
// to about 5E-7, and from a long print beyond; ties at the seventh digit go
// away from zero; the number a text reads as is worked out from its digits;
// the memo of texts never hands back another value's text; and numbers too
// long for Val's short buffer read the same.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/Numbers.h"

namespace duv {

namespace {

// Expected texts worked out by hand from each Single's exact binary value:
// rounded half away from zero to 7 significant digits, then to the decimals.
struct DigitsCase {
    const char* name;
    Single value;
    const char* general;
    const char* fixed0;
    const char* fixed2;
    const char* fixed3;
};

void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }

class SingleDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(SingleDigitsTest, FormsFromTheExactValue) {
    const DigitsCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value).toStdString(), c.general);
    EXPECT_EQ(FormatFixed(c.value, 0).toStdString(), c.fixed0);
    EXPECT_EQ(FormatFixed(c.value, 2).toStdString(), c.fixed2);
    EXPECT_EQ(FormatFixed(c.value, 3).toStdString(), c.fixed3);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, SingleDigitsTest,
    ::testing::Values(
        // 1234567.5 is a Single exactly: a tie at the seventh digit goes up,
        // and so does 1234566.5 (half away from zero, not to the even digit).
        DigitsCase{"TieAtSeventhDigit", 1234567.5f, "1234568", "1234568", "1234568.00", "1234568.000"},
        DigitsCase{"TieAtSeventhDigitOddBelow", 1234566.5f, "1234567", "1234567", "1234567.00", "1234567.000"},
        DigitsCase{"NegativeTie", -1234567.5f, "-1234568", "-1234568", "-1234568.00", "-1234568.000"},
        DigitsCase{"TieAboveTheMantissa", 8388607.5f, "8388608", "8388608", "8388608.00", "8388608.000"},
        DigitsCase{"EightDigitsCarry", 16777215.0f, "1.677722E+07", "16777220", "16777220.00", "16777220.000"},
        // 999999.9375: seven digits give 999999.9, which rounds to 1000000.
        DigitsCase{"SevenDigitsThenNoDecimals", 999999.95f, "999999.9", "1000000", "999999.90", "999999.900"},
        DigitsCase{"JustBelowOne", 0.99999995f, "0.9999999", "1", "1.00", "1.000"},
        // 1.00499999523...: seven digits give 1.005, whose half goes up.
        DigitsCase{"RoundedTwice", 1.005f, "1.005", "1", "1.01", "1.005"},
        DigitsCase{"ExactEighth", 0.125f, "0.125", "0", "0.13", "0.125"},
        DigitsCase{"NegativeZero", -0.0f, "0", "0", "0.00", "0.000"},
        DigitsCase{"SmallestFixedForm", 0.0000123456785f, "0.00001234568", "0", "0.00", "0.000"},
        // Around the smallest value printed from integer arithmetic.
        DigitsCase{"TwoToMinus21", 0x1p-21f, "4.768372E-07", "0", "0.00", "0.000"},
        DigitsCase{"FivePerTenMillion", 5e-7f, "5E-07", "0", "0.00", "0.000"},
        DigitsCase{"BelowFivePerTenMillion", 0x1.0c6f78p-21f, "4.999999E-07", "0", "0.00", "0.000"},
        DigitsCase{"TenPerHundredMillion", 1e-7f, "1E-07", "0", "0.00", "0.000"},
        DigitsCase{"SmallestNormal", std::numeric_limits<float>::min(), "1.175494E-38", "0", "0.00", "0.000"},
        DigitsCase{"SmallestSubnormal", std::numeric_limits<float>::denorm_min(), "1.401298E-45", "0", "0.00", "0.000"},
        // Around the largest value printed from integer arithmetic.
        DigitsCase{"TwoTo127", 0x1p127f, "1.701412E+38", "170141200000000000000000000000000000000",
                   "170141200000000000000000000000000000000.00", "170141200000000000000000000000000000000.000"},
        DigitsCase{"BelowTwoTo127", 1.7e38f, "1.7E+38", "170000000000000000000000000000000000000",
                   "170000000000000000000000000000000000000.00", "170000000000000000000000000000000000000.000"},
        DigitsCase{"AboveTwoTo127", 2e38f, "2E+38", "200000000000000000000000000000000000000",
                   "200000000000000000000000000000000000000.00", "200000000000000000000000000000000000000.000"},
        DigitsCase{"LargestSingle", std::numeric_limits<float>::max(), "3.402823E+38",
                   "340282300000000000000000000000000000000", "340282300000000000000000000000000000000.00",
                   "340282300000000000000000000000000000000.000"}),
    [](const ::testing::TestParamInfo<DigitsCase>& info) { return std::string(info.param.name); });

// A Double's fixed form rounds its shortest digits to 15 digits and then to
// the decimals, half away from zero, also where its binary value lies on the
// other side of the half-way point.
struct DoubleCase {
    const char* name;
    double value;
    int decimals;
    const char* text;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.name; }

class DoubleDigitsTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleDigitsTest, RoundsTheShortestDigits) {
    const DoubleCase& c = GetParam();
    EXPECT_EQ(FormatFixedDouble(c.value, c.decimals).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DoubleDigitsTest,
    ::testing::Values(DoubleCase{"BinaryBelowHalf", 1.005, 2, "1.01"},
                      DoubleCase{"NegativeBinaryBelowHalf", -7.005, 2, "-7.01"},
                      DoubleCase{"ExactHalf", 0.125, 2, "0.13"},
                      DoubleCase{"NegativeExactHalf", -0.125, 2, "-0.13"},
                      DoubleCase{"NextBelowHalfReadsAsHalf", 0.12499999999999999, 2, "0.13"},
                      DoubleCase{"NextAboveHalf", 0.12500000000000003, 2, "0.13"},
                      DoubleCase{"ClearOfHalf", 65.4999, 2, "65.50"},
                      DoubleCase{"Third", 1.0 / 3.0, 3, "0.333"},
                      DoubleCase{"NegativeRoundsToZero", -0.004, 2, "0.00"},
                      DoubleCase{"FourteenDigitTie", 12345678901234.5, 0, "12345678901235"},
                      DoubleCase{"SixteenDigits", 1234567890123456.0, 2, "1234567890123460.00"},
                      DoubleCase{"NinesCarry", 0.99999999999999989, 3, "1.000"}),
    [](const ::testing::TestParamInfo<DoubleCase>& info) { return std::string(info.param.name); });

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Singles of every binary exponent with mantissas that have few and many bits,
// both signs, and the values of a score sheet.
std::vector<Single> SweepOfSingles() {
    std::vector<Single> values;
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent)
        for (std::uint32_t mantissa : {0u, 1u, 3u, 0x400000u, 0x123457u, 0x7FFFFFu})
            for (std::uint32_t sign : {0u, 1u})
                values.push_back(std::bit_cast<Single>(sign << 31 | exponent << 23 | mantissa));
    for (int hundredths = -5000; hundredths <= 30000; hundredths += 7)
        values.push_back(static_cast<Single>(hundredths) / 100.0f);
    return values;
}

TEST(FormatShownValue, IsWhatTheTextReadsAs) {
    for (const Single v : SweepOfSingles()) {
        double shown = -1;
        const QString general = FormatGeneral(v, shown);
        EXPECT_EQ(general, FormatGeneral(v)) << v;
        EXPECT_TRUE(SameBits(shown, Val(general))) << general.toStdString();
        for (int decimals : {0, 2, 3}) {
            const QString fixed = FormatFixed(v, decimals, shown);
            EXPECT_EQ(fixed, FormatFixed(v, decimals)) << v;
            EXPECT_TRUE(SameBits(shown, Val(fixed))) << fixed.toStdString();
            const double d = static_cast<double>(v) / 3.0;
            const QString fixedDouble = FormatFixedDouble(d, decimals, shown);
            EXPECT_EQ(fixedDouble, FormatFixedDouble(d, decimals)) << d;
            EXPECT_TRUE(SameBits(shown, Val(fixedDouble))) << fixedDouble.toStdString();
        }
    }
}

TEST(FormatShownValue, BeyondFifteenDigitsAndPowersOfTen) {
    // Numbers whose digits reach beyond an exact power of ten or 15 digits are
    // read from their text.
    for (const double v : {1e300, -1e300, 1.5e-300, 123456789012345678.0, 1e22, 1e23, 0.1, 2.675, -0.0}) {
        for (int decimals : {0, 2, 3, 20}) {
            double shown = -1;
            const QString text = FormatFixedDouble(v, decimals, shown);
            EXPECT_TRUE(SameBits(shown, Val(text))) << text.toStdString();
        }
    }
}

TEST(SingleFormatMemo, HandsBackEachValuesOwnText) {
    // More values than the memo holds, each asked for in both forms and
    // twice, with zero and negative zero and the same bits at other decimals.
    SingleFormatMemo memo;
    std::vector<Single> values = SweepOfSingles();
    values.resize(2000);
    for (int round = 0; round < 2; ++round) {
        for (const Single v : values) {
            double shown = -1;
            EXPECT_EQ(memo.general(v, shown), FormatGeneral(v)) << v;
            EXPECT_TRUE(SameBits(shown, Val(FormatGeneral(v)))) << v;
            for (int decimals : {2, 0, 3}) {
                EXPECT_EQ(memo.fixed(v, decimals, shown), FormatFixed(v, decimals)) << v << " " << decimals;
                EXPECT_TRUE(SameBits(shown, Val(FormatFixed(v, decimals)))) << v;
            }
        }
    }
    double shown = 1;
    EXPECT_EQ(memo.general(-0.0f, shown), "0");
    EXPECT_TRUE(SameBits(shown, 0.0));
    EXPECT_EQ(memo.fixed(1.005f, 2, shown), "1.01");
    EXPECT_EQ(memo.fixed(1.005f, 3, shown), "1.005");
    EXPECT_EQ(shown, 1.005);
}

struct LongValCase {
    const char* name;
    std::string text;
    double expected;
};

void PrintTo(const LongValCase& c, std::ostream* os) { *os << c.name; }

class LongValTest : public ::testing::TestWithParam<LongValCase> {};

TEST_P(LongValTest, ReadsNumbersLongerThanAnyScore) {
    const LongValCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Val(QString::fromStdString(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, LongValTest,
    ::testing::Values(LongValCase{"LeadingZeros", std::string(60, '0') + "1.5", 1.5},
                      LongValCase{"ManyDigitsAndExponent",
                                  "1234567890123456789012345678901234567890123456789012345e-50",
                                  12345.678901234567},
                      LongValCase{"ManyDigitsWithBlanks", "1 0000000000 0000000000 0000000000 0000000000 0000000000 "
                                                          "0000000000 0000000000",
                                  1e70},
                      LongValCase{"LongFractionThenExponent", "0." + std::string(70, '0') + "1e75", 10000.0},
                      LongValCase{"LongTextEndingInPoint", std::string(50, '9') + ".", 1e50},
                      LongValCase{"PointBeforeExponent", "1.e5", 100000.0},
                      LongValCase{"PointBeforeEmptyExponent", "5.e", 5.0},
                      LongValCase{"LongTooSmallIsZero", std::string(60, '1') + "e-400", 0.0}),
    [](const ::testing::TestParamInfo<LongValCase>& info) { return std::string(info.param.name); });

TEST(LongVal, TooLargeAfterTheShortBufferIsRefused) {
    const QString huge = QString::fromStdString(std::string(60, '9') + "e300");
    EXPECT_TRUE(std::isinf(Val(huge)));
    EXPECT_FALSE(ValDouble(huge).has_value());
    EXPECT_FALSE(ValSingle(QString::fromStdString("-" + std::string(60, '9'))).has_value());
}

}  // namespace

}  // namespace duv
