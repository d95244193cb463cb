// Date cells from a file name a day of the calendar; anything else (a date
// far outside it, NaN, an infinity) is a failed read, never converted.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/BinaryFormat.h"
#include "model/Dates.h"
#include "model/EventSetupCodec.h"
#include "model/ProgramContentFile.h"

namespace duv {

using namespace fixtures;

namespace {

// One parameter row: a label for the test name, the raw double stored in a date cell, and whether
// that double should be accepted as a day of the calendar.
struct DateCase {
    const char* name;
    double value;
    bool inCalendar;
};

// Googletest finds this overload by argument-dependent lookup and prints only the label, so
// failure messages name the case instead of dumping the struct's bytes.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The cases bracket both ends. EndOaDate itself fails while a millionth of a day below it passes,
// so the upper bound is exclusive. FirstOaDate passes and half a day before it fails. Zero and an
// ordinary saved value are the accepted middle.
const DateCase DateCases[] = {
    {"FarFuture", 1e300, false},
    {"FarPast", -1e300, false},
    {"NotANumber", Nan, false},
    {"Infinity", Infinity, false},
    {"MinusInfinity", -Infinity, false},
    {"DayAfter9999", EndOaDate, false},
    {"DayBeforeYear100", FirstOaDate - 0.5, false},
    {"LastMomentOf9999", EndOaDate - 1e-6, true},
    {"FirstDayOfYear100", FirstOaDate, true},
    {"ClearedEntryTime", 0.0, true},
    {"SavedDate", 45000.75, true},
};

// The 8 bytes of a date value, little-endian.
QByteArray DoubleBytes(double value) {
    QByteArray out;
    BinaryWriter(out).writeDouble(value);
    return out;
}

// A minimal setup whose SaveDate and SaveTime hold valid dates, so its encoding carries two date
// cells whose values the tests then overwrite.
EventSetupRecord DatedSetup() {
    EventSetupRecord r;
    r.Competition = QStringLiteral("Cup");
    r.NumJudges = 3;
    r.NumSkaters = 2;
    r.SaveDate = Variant::fromDate(45000.0);
    r.SaveTime = Variant::fromDate(0.5);
    return r;
}

class DateCellTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateCellTest, FromOaDateNamesOnlyCalendarDays) {
    const DateCase& c = GetParam();
    EXPECT_EQ(IsCalendarDate(c.value), c.inCalendar);
    // The predicate and the conversion must agree with the table, so FromOaDate returns an invalid
    // value exactly where IsCalendarDate is false.
    EXPECT_EQ(FromOaDate(c.value).isValid(), c.inCalendar);
}

TEST_P(DateCellTest, AnEventSetupDateCellOutsideTheCalendarFailsTheRead) {
    const DateCase& c = GetParam();
    for (int cell = 0; cell < 2; ++cell) {       // SaveDate, SaveTime
        for (std::uint16_t code : {5, 7}) {       // a Double or a Date
            QByteArray bytes = EncodeEventSetup(DatedSetup());
            // The two date cells are the last 20 bytes of the encoding, 10 bytes each: SaveDate
            // starts 20 bytes from the end and SaveTime 10 bytes from the end. The cell's first
            // byte takes the type code, and the 8-byte double starts 2 bytes in.
            const qsizetype at = bytes.size() - (cell == 0 ? 20 : 10);
            bytes[at] = static_cast<char>(code);
            bytes.replace(at + 2, 8, DoubleBytes(c.value));
            // Pre-filled so a rejected decode can be shown to leave the caller's record unchanged.
            EventSetupRecord r;
            r.Competition = QStringLiteral("before");
            int number = 0;
            QString error;
            EXPECT_EQ(DecodeEventSetup(bytes, r, &error, &number), c.inCalendar) << cell << " " << code;
            if (c.inCalendar) continue;
            EXPECT_EQ(number, FileError::Overflow);
            EXPECT_TRUE(error.contains(QLatin1String("outside the calendar"))) << error.toStdString();
            EXPECT_EQ(r.Competition, "before");
        }
    }
}

TEST_P(DateCellTest, AContentFileEntryTimeOutsideTheCalendarIsNotLoaded) {
    const DateCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto s = std::make_unique<SharedState>();
    s->EventSetup = DatedSetup();
    // The last record of the content block: its entry time's 8 bytes lie
    // right before the integer and deduction blocks.
    ContentRecord& last = s->ProgramContent.flat(ProgramContentTable::Count - 1);
    last.EntryTime = Variant::fromDate(0.25);
    QByteArray bytes = EncodeProgramContent(*s);
    // With 2 bytes per integer entry and 4 per deduction, tail is the length of the two closing
    // blocks, and the entry time's double ends right where they begin.
    const qsizetype tail = IntegerTableType::Count * 2 + DeductionTable::Count * 4;
    bytes.replace(bytes.size() - tail - 8, 8, DoubleBytes(c.value));
    const QString path = dir.filePath(QStringLiteral("dated.duv"));
    ASSERT_TRUE(WriteBytes(path, bytes));

    auto read = std::make_unique<SharedState>();
    // Marked so a rejected file can be shown not to have overwritten any of the target state.
    read->EventSetup.Competition = QStringLiteral("before");
    const ContentReadResult r = ReadProgramContentFile(path, *read);
    EXPECT_EQ(r.ok, c.inCalendar);
    if (c.inCalendar) {
        // An accepted value is read back bit for bit, not just as some valid date.
        EXPECT_EQ(read->ProgramContent.flat(ProgramContentTable::Count - 1).EntryTime.value, c.value);
        return;
    }
    EXPECT_EQ(r.message(), "Content not loaded 6");
    EXPECT_EQ(read->EventSetup.Competition, "before");
}

// Each instance is named after its case, so a failure reports, for example, FarFuture rather than
// a numeric index.
INSTANTIATE_TEST_SUITE_P(Dates, DateCellTest, ::testing::ValuesIn(DateCases),
                         [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
