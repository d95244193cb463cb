// Numbers beyond their type's range are failed reads in every reader, and
// whatever the point-model writer writes its reader reads back.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/ModelFiles.h"
#include "model/Numbers.h"
#include "model/ProtocolReader.h"

namespace duv {

using namespace fixtures;

namespace {

// The largest finite Single, 3.4028235E+38 when written in full; the cases below test texts on
// either side of it.
constexpr float Largest = std::numeric_limits<float>::max();

// Each optional holds what ValDouble, ValSingle and ValInteger should give for text, and nullopt
// means that reader refuses the text.
struct RangeCase {
    const char* name;
    const char* text;
    std::optional<double> asDouble;
    std::optional<float> asSingle;
    std::optional<int> asInteger;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ValRangeTest : public ::testing::TestWithParam<RangeCase> {};

// One text goes through all three readers. The integer result is wrapped again as optional<int>,
// so it compares with the case whatever type ValInteger holds.
TEST_P(ValRangeTest, ReadsOrRefusesByTheTypesRange) {
    const RangeCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(ValDouble(text), c.asDouble) << c.text;
    EXPECT_EQ(ValSingle(text), c.asSingle) << c.text;
    const auto integer = ValInteger(text);
    EXPECT_EQ(integer ? std::optional<int>(*integer) : std::nullopt, c.asInteger) << c.text;
}

// The limits these cases fix: a "D" exponent reads like "E". A value too small for a Double reads
// as 0 in every type, not as a failure. The Single range ends between 3.4028235E+38, which reads
// as Largest, and 3.402824E+38, which is refused. The integer range ends at 32767, since 32768 is
// refused. Text with no leading number reads as 0 and is not refused.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ValRangeTest,
    ::testing::Values(
        RangeCase{"BeyondDouble", "1e400", std::nullopt, std::nullopt, std::nullopt},
        RangeCase{"JustBeyondDouble", "1e309", std::nullopt, std::nullopt, std::nullopt},
        RangeCase{"NegativeBeyondDouble", "-1e400", std::nullopt, std::nullopt, std::nullopt},
        RangeCase{"BasicDoubleExponent", "1D999", std::nullopt, std::nullopt, std::nullopt},
        RangeCase{"ManyDigitsBeyondDouble", "0.000012e320", std::nullopt, std::nullopt, std::nullopt},
        RangeCase{"HugeExponentDigits", "1e99999999999999999999", std::nullopt, std::nullopt, std::nullopt},
        RangeCase{"TooSmallForDoubleIsZero", "1e-400", 0.0, 0.0f, 0},
        RangeCase{"NegativeTooSmallIsZero", "-123e-999", 0.0, 0.0f, 0},
        RangeCase{"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308, std::nullopt, std::nullopt},
        RangeCase{"BeyondSingle", "1e40", 1e40, std::nullopt, std::nullopt},
        RangeCase{"SevenDigitLargestSingle", "3.402823E+38", 3.402823e38, 3.402823e38f, std::nullopt},
        RangeCase{"ShortestLargestSingle", "3.4028235E+38", 3.4028235e38, Largest, std::nullopt},
        RangeCase{"NegativeShortestLargestSingle", "-3.4028235D+38", -3.4028235e38, -Largest, std::nullopt},
        RangeCase{"SevenDigitsAboveLargestSingle", "3.402824E+38", 3.402824e38, std::nullopt, std::nullopt},
        RangeCase{"LargestInteger", "32767", 32767.0, 32767.0f, 32767},
        RangeCase{"BeyondInteger", "32768", 32768.0, 32768.0f, std::nullopt},
        RangeCase{"NoNumber", "x1e400", 0.0, 0.0f, 0}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

using NumberReadersTest = TempFilesTest;

// The first load sets row 0 to 3A with base 8.5. Each failing load afterwards must leave that row
// as it is, and must report the offending line after "0 - ".
TEST_F(NumberReadersTest, ANumberBeyondADoubleFailsTheModelReadsAndChangesNothing) {
    ASSERT_TRUE(LoadPointModel(*s, s->IsuPointModel, write("isu.txt", "ISU\r\nJUMP\t3A\t3\t2\t1\t8.5\r\n")).ok);
    for (const char* number : {"1e400", "1e309", "-1e400", "1D999"}) {
        const QByteArray line = QByteArray("JUMP\t2A\t3\t2\t1\t") + number;
        const auto r = LoadPointModel(*s, s->IsuPointModel, write("isu2.txt", "ISU\r\n" + line + "\r\n"));
        EXPECT_FALSE(r.ok) << number;
        EXPECT_EQ(r.failureText, "0 - " + QString::fromLatin1(line)) << number;
        EXPECT_EQ(s->IsuPointModel[0].Code, "3A") << number;
        EXPECT_FLOAT_EQ(s->IsuPointModel[0].Base, 8.5f) << number;

        const QByteArray eventLine = QByteArray("SENIOR\tLSP\t") + number;
        const auto e = LoadEventModels(*s, write("events.txt", "header\r\n" + eventLine + "\r\n"));
        EXPECT_FALSE(e.ok) << number;
        EXPECT_EQ(e.failureText, "0 - " + QString::fromLatin1(eventLine)) << number;
    }
}

// A valid protocol is loaded first, so Skaters[0].Total is 10. Each damaged read must fail, quote
// the unread rest of the line, and leave that total at 10.
TEST_F(NumberReadersTest, ANumberBeyondADoubleFailsTheProtocolRead) {
    ASSERT_TRUE(LoadProtocolFile(*s, write("valid.txt", OneSkaterProtocol())).ok);
    struct Case {
        const char* name;
        const char* total;
        const char* element;
        const char* rest;  // the unread rest of the line in the message
    };
    const Case cases[] = {
        {"a total beyond a Double", "1e400", "1", "4.00\t6.00\t0.00"},
        {"a negative total beyond a Double", "-1D999", "1", "4.00\t6.00\t0.00"},
        {"an element number beyond a Double", "10.00", "1e309", "3T\t4.00\t0.00\t0\t4.00"},
    };
    for (const Case& c : cases) {
        const ProtocolReadResult r = LoadProtocolFile(*s, write("damaged.txt", OneSkaterProtocol(c.total, c.element)));
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.messages, QStringList({QStringLiteral("Error in: '") + QLatin1String(c.rest) + "'",
                                           ProtocolNotLoadedText}))
            << c.name;
        EXPECT_FLOAT_EQ(s->SegmentRecord.Skaters[0].Total, 10.0f) << c.name;
    }
}

// FormatGeneral rounds to seven digits, so Largest prints as 3.402823E+38, which is below the
// limit and still reads back. 12345665 rounds at its tie, 1234566.5, away from zero to
// 1.234567E+07.
TEST(FormatGeneralRange, RoundsTheExactValueSoTheLargestSingleStaysInRange) {
    EXPECT_EQ(FormatGeneral(Largest), "3.402823E+38");
    EXPECT_EQ(FormatGeneral(-Largest), "-3.402823E+38");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<float>::denorm_min()), "1.401298E-45");
    EXPECT_EQ(FormatGeneral(-0.0f), "0");
    // 12345675 is a Single exactly: its half still goes away from zero.
    EXPECT_EQ(FormatGeneral(12345675.0f), "1.234568E+07");
    EXPECT_EQ(FormatGeneral(12345665.0f), "1.234567E+07");
}

// Each extreme is saved in both the ISU and DUV forms and then loaded into a fresh state. Every
// field must print as it did before saving and stay within a relative 1e-6 of it. The table is
// filled again for each form, so n counts the rows of one pass.
TEST_F(NumberReadersTest, ExtremeValuesWrittenToAPointModelReadBack) {
    const float values[] = {Largest,
                            -Largest,
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            0.0f,
                            -0.0f,
                            std::nextafter(Largest, 0.0f)};
    for (const char* type : {"ISU", "DUV"}) {
        auto& table = s->IsuPointModel;
        int n = 0;
        for (float v : values) {
            // n is increased before the code is built, so row 0 gets the code "c1", row 1 gets
            // "c2", and so on.
            PointModelRow& r = table[static_cast<std::size_t>(n++)];
            r.Group = QStringLiteral("JUMP");
            r.Code = QStringLiteral("c%1").arg(n);
            r.Base = v;
            r.GoePlus3 = v;
            r.GoeMinus3 = -v;
            r.Extra = v;
        }
        const QString path = dir.filePath(QStringLiteral("extreme.txt"));
        ASSERT_TRUE(SavePointModel(table, n, path, QString::fromLatin1(type)).ok) << type;
        auto read = std::make_unique<SharedState>();
        const auto r = LoadPointModel(*read, read->IsuPointModel, path);
        ASSERT_TRUE(r.ok) << type << ": " << r.failureText.toStdString();
        ASSERT_EQ(read->LoadedRowCount, n) << type;
        for (int i = 0; i < n; ++i) {
            const PointModelRow& w = table[static_cast<std::size_t>(i)];
            const PointModelRow& got = read->IsuPointModel[static_cast<std::size_t>(i)];
            for (auto [written, back] : {std::pair{w.Base, got.Base}, std::pair{w.GoePlus3, got.GoePlus3},
                                         std::pair{w.GoeMinus3, got.GoeMinus3}}) {
                EXPECT_EQ(FormatGeneral(back), FormatGeneral(written)) << type << " row " << i;
                // The tolerance scales with the written value, so a written zero must read back as
                // exactly zero.
                EXPECT_LE(std::fabs(static_cast<double>(back) - written), 1e-6 * std::fabs(written))
                    << type << " row " << i;
            }
        }
    }
}

// The Singles a file may have to carry: ordinary marks, each power of ten
// from 1E-38 to 1E+38 with both of its neighbours, the ends of the range, and
// all of them negative.
std::vector<float> SweepOfSingles() {
    // These ordinary marks are followed by the ends of the range: Largest, the value just below
    // it, the smallest normal, the smallest subnormal and a subnormal near 1E-42.
    std::vector<float> values = {0.7f,   10.1f,  3.3f,    0.285f,      5.625f,         1.1234567f, 0.125f,
                                 7.25f,  100.0f, 0.01f,   16777216.0f, 16777217.0f,    12345675.0f, Largest,
                                 std::nextafter(Largest, 0.0f), std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(), 1e-42f};
    // There are 77 powers from -38 to 38, each with two neighbours, giving 231 values. With the 18
    // listed above that makes 249 positives, and 498 in all after negation.
    for (int k = -38; k <= 38; ++k) {
        // The decimal power is read as a Double and then narrowed to the nearest Single. nextafter
        // then gives the Singles just below and just above it.
        const auto p = static_cast<float>(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
        values.insert(values.end(), {std::nextafter(p, 0.0f), p, std::nextafter(p, Largest)});
    }
    // The count is taken before the loop because push_back grows the vector the loop reads from.
    const std::size_t positives = values.size();
    for (std::size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
    return values;
}

// Each value's exact text must read back to the same bit pattern. Wherever the seven-digit form
// already reads back correctly, the exact form must be that same text.
TEST(FormatGeneralExact, EverySingleReadsBackAsItself) {
    for (float v : SweepOfSingles()) {
        const QString text = FormatGeneralExact(v);
        const std::optional<Single> back = ValSingle(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(v)) << text.toStdString();
        // Seven digits where they suffice: the texts of ordinary values stay.
        if (ValSingle(FormatGeneral(v)) == v) {
            EXPECT_EQ(text, FormatGeneral(v));
        }
    }
    // For each of these values the seven-digit text reads as a different Single, so the exact form
    // needs an eighth digit. For example, Largest needs 3.4028235E+38.
    struct Case {
        float value;
        const char* seven;  // FormatGeneral: reads back as another Single
        const char* exact;
    } cases[] = {
        {std::nextafter(1e28f, Largest), "1E+28", "1.0000001E+28"},
        {Largest, "3.402823E+38", "3.4028235E+38"},
        {-Largest, "-3.402823E+38", "-3.4028235E+38"},
        {16777218.0f, "1.677722E+07", "1.6777218E+07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), QLatin1String(c.seven));
        EXPECT_NE(ValSingle(QLatin1String(c.seven)), c.value) << c.seven;
        EXPECT_EQ(FormatGeneralExact(c.value), QLatin1String(c.exact));
    }
    // Values whose seven-digit text is already exact keep that text in the exact form.
    for (float v : {0.7f, 10.1f, -2.5f, 0.0f, 1e-6f}) EXPECT_EQ(FormatGeneralExact(v), FormatGeneral(v)) << v;
}

// The whole sweep is saved once per form and must be read back with every field equal, using the
// row's own operator==, with no tolerance.
TEST_F(NumberReadersTest, ThePointModelWriterWritesEverySingleSoItsReaderReadsItBack) {
    const std::vector<float> sweep = SweepOfSingles();
    for (const char* type : {"ISU", "DUV"}) {
        auto& table = s->IsuPointModel;
        const int rows = static_cast<int>(sweep.size());
        // The sweep of 498 values has to fit in the point-model table, or the rows written would
        // be cut short.
        ASSERT_LE(rows, PointModelRows);
        for (int i = 0; i < rows; ++i) {
            const float v = sweep[static_cast<std::size_t>(i)];
            table[static_cast<std::size_t>(i)] = {"JUMP", QStringLiteral("c%1").arg(i), v, v, -v, v, 0.0f, v, -v, v, v};
        }
        const QString path = dir.filePath(QStringLiteral("sweep.txt"));
        ASSERT_TRUE(SavePointModel(table, rows, path, QString::fromLatin1(type)).ok) << type;
        auto read = std::make_unique<SharedState>();
        const auto r = LoadPointModel(*read, read->IsuPointModel, path);
        ASSERT_TRUE(r.ok) << type << ": " << r.failureText.toStdString();
        ASSERT_EQ(read->LoadedRowCount, rows);
        for (int i = 0; i < rows; ++i) {
            const PointModelRow& w = table[static_cast<std::size_t>(i)];
            PointModelRow got = read->IsuPointModel[static_cast<std::size_t>(i)];
            // The DUV form writes no Extra column, so the written Extra is copied across before
            // the rows are compared.
            if (QLatin1String(type) == QLatin1String("DUV")) got.Extra = w.Extra;  // a DUV file has none
            EXPECT_TRUE(got == w) << type << " row " << i << ": " << FormatGeneralExact(w.Base).toStdString();
        }
    }
}

}  // namespace

}  // namespace duv
