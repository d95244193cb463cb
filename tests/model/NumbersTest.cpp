/*
 * Checks the numeric helpers against fixed cases. Val reads a number from the start of a string.
 * ValInteger and ValSingle convert text and give no value when it is out of range. FormatGeneral,
 * FormatFixed, FormatFixedDouble and FormatPadded turn numbers into text.
 */
#include <gtest/gtest.h>

#include "model/Numbers.h"

namespace duv {

namespace {

struct ValCase {
    const char* text;
    double expected;
};

TEST(Val, ReadsTheLeadingNumberLikeBasic) {
    // Spaces are skipped even inside a number, so " 1 . 5 " gives 1.5, yet a leading tab gives 0.
    // D works as an exponent like E, so "2D1" gives 20. Reading stops at the first character that
    // cannot continue the number, so "1.2.3" gives 1.2 and "1,5" gives 1.
    const ValCase cases[] = {
        {"", 0.0},          {"abc", 0.0},       {"1.5", 1.5},         {" 1 . 5 ", 1.5},
        {"-0.7", -0.7},     {"+2", 2.0},        {"3.0x7", 3.0},       {"1e2", 100.0},
        {"1E-1", 0.1},      {"2D1", 20.0},      {"1e", 1.0},          {"1.2.3", 1.2},
        {".5", 0.5},        {"-", 0.0},         {"- 4", -4.0},        {"12abc", 12.0},
        {"1,5", 1.0},       {"\t1", 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Half-way values go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 32767 is
// accepted, while 32768 gives no value, and so does 1e39 for a Single.
TEST(Val, IntegersRoundHalfToEvenAndRefuseOverflow) {
    EXPECT_EQ(ValInteger("2.5"), Integer(2));
    EXPECT_EQ(ValInteger("3.5"), Integer(4));
    EXPECT_EQ(ValInteger("-2.5"), Integer(-2));
    EXPECT_EQ(ValInteger("170"), Integer(170));
    EXPECT_EQ(ValInteger("32767"), Integer(32767));
    EXPECT_FALSE(ValInteger("32768").has_value());
    EXPECT_FALSE(ValSingle("1e39").has_value());
    EXPECT_EQ(ValSingle("0.1"), 0.1f);
}

TEST(FormatGeneral, AtMostSevenSignificantDigitsNoTrailingZeros) {
    const std::pair<Single, const char*> cases[] = {
        {0.0f, "0"},        {2.0f, "2"},         {0.5f, "0.5"},       {-0.5f, "-0.5"},
        {1.15f, "1.15"},    {-2.1f, "-2.1"},     {10.0f, "10"},       {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"}, {123456.7f, "123456.7"}, {9.5f, "9.5"}, {-3.0f, "-3"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(FormatGeneral(v).toStdString(), text) << v;
}

TEST(FormatFixed, RoundsHalfAwayFromZeroAtTheTypesPrecision) {
    EXPECT_EQ(FormatFixed(5.625f, 2), "5.63");
    EXPECT_EQ(FormatFixed(0.285f, 2), "0.29");  // a Single 0.285 is 0.28499999...
    EXPECT_EQ(FormatFixed(-0.285f, 2), "-0.29");
    EXPECT_EQ(FormatFixed(2.0f, 2), "2.00");
    EXPECT_EQ(FormatFixed(-1.0f, 1), "-1.0");
    EXPECT_EQ(FormatFixed(0.0f, 3), "0.000");
    EXPECT_EQ(FormatFixed(9.995f, 2), "10.00");
    EXPECT_EQ(FormatFixed(-0.004f, 2), "0.00");
    EXPECT_EQ(FormatFixedDouble(2.675, 2), "2.68");
    EXPECT_EQ(FormatFixedDouble(1.0 / 3.0, 3), "0.333");
    EXPECT_EQ(FormatPadded(2, 2), "02");
    EXPECT_EQ(FormatPadded(12, 2), "12");
}

}  // namespace

}  // namespace duv
