// Judges' files merged on the start form, then scored and written: every
// judge's GoE value and grade come from that judge's own rows, and the
// skater lines carry the caller's clubs whichever file was loaded last.

#include <gtest/gtest.h>

#include "ProtocolFixtures.h"
#include "model/Ansi.h"
#include "model/Clock.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMerge.h"

namespace duv {

using namespace fixtures;

namespace {

// One judge's rows of skater 0: slot, code, grade and GoE value.
struct Row {
    int slot;
    const char* code;
    Single grade;
    Single goe;
};

struct OrderCase {
    const char* name;
    std::vector<const char*> judges;  // merge order
    QStringList elementLines;         // the skater's element lines written
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class MergedProtocolTest : public TempFilesTest {
protected:
    void SetUp() override {
        TempFilesTest::SetUp();
        // Judge A got the caller's clear of row 1; judge B did not get it and
        // entered the 3Lz in row 1; judge C has only the first element.
        writeJudge("A", {{0, "3T", 1, 0.4f}, {2, "3Lz", -1, -0.6f}});
        writeJudge("B", {{0, "3T", 2, 0.8f}, {1, "3Lz", 0, 0.2f}});
        writeJudge("C", {{0, "3T", 0, 0.2f}});
    }
    QString path(const QString& name) const { return dir.filePath(name + QStringLiteral(".duv")); }

    void writeJudge(const char* name, std::initializer_list<Row> rows) {
        ClearContent(*s);
        SetTestEvent(*s);
        for (const Row& r : rows) SetElement(*s, 0, r.slot, {r.code, r.code[1] == 'T' ? 4.0f : 6.0f, r.grade, r.goe});
        SetComponents(*s, 0, {5, 5, 5, 5, 5});
        WriteContentFile(*s, path(QLatin1String(name)));
    }
    void writeCaller(const char* name) {
        ClearContent(*s);
        SetEvent(*s, "Spring Cup", "SENIOR", "LSP", 7, {{"Anna Berg", "Club A"}, {"Eva Lind", "Club B"}});
        SetElement(*s, 0, 0, {"3T", 0, 0, 0});
        SetElement(*s, 0, 1, {"3Lz", 0, 0, 0});
        WriteContentFile(*s, path(QLatin1String(name)));
    }
    void merge(const std::vector<const char*>& judges) {
        ASSERT_TRUE(FirstJudgeFromFile(*s, path(QLatin1String(judges.front()))).merged);
        for (std::size_t j = 1; j < judges.size(); ++j)
            ASSERT_TRUE(AddJudgeFromFile(*s, path(QLatin1String(judges[j]))).merged);
    }
    QStringList written() {
        ComputeProtocol(*s, clock);
        return CrLfLines(ToAnsi(ComposeProtocolBlock(*s)));
    }

    ManualClock clock{QDateTime(QDate(2005, 3, 1), QTime(14, 35, 2))};
};

class MergedGoeTest : public MergedProtocolTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(MergedGoeTest, EveryJudgesGoeComesFromThatJudgesOwnRow) {
    const OrderCase& c = GetParam();
    merge(c.judges);
    const QStringList lines = written();
    ASSERT_GE(lines.size(), 3 + c.elementLines.size());
    EXPECT_EQ(lines.mid(3, c.elementLines.size()), c.elementLines);
}

// 3T: A 0.4, B 0.8, C 0.2. 3Lz: A -0.6 (its slot 2), B 0.2 (its slot 1); C
// has no second element and counts 0 there, as its grade does.
const OrderCase OrderCases[] = {
    {"AThenB", {"A", "B"}, {"1\t3T\t4.00\t0.60\t1\t2\t4.60", "2\t3Lz\t6.00\t-0.20\t-1\t0\t5.80"}},
    {"BThenA", {"B", "A"}, {"1\t3T\t4.00\t0.60\t2\t1\t4.60", "2\t3Lz\t6.00\t-0.20\t0\t-1\t5.80"}},
    {"CThenAThenB", {"C", "A", "B"}, {"1\t3T\t4.00\t0.47\t0\t1\t2\t4.47", "2\t3Lz\t6.00\t-0.13\t0\t-1\t0\t5.87"}},
};
INSTANTIATE_TEST_SUITE_P(MergeOrders, MergedGoeTest, ::testing::ValuesIn(OrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MergedProtocolTest, SkaterLinesCarryTheCallersClubsWhateverWasLoadedLast) {
    writeCaller("caller");
    merge({"A", "B"});
    ASSERT_TRUE(AddCallerFromFile(*s, path("caller")).merged);
    QStringList lines = written();
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith("1\tAnna\tBerg\tClub A\t")) << lines[2].toStdString();

    // A judge merged after the caller loads the station test event ("Test
    // Club") into EventSetup; the record keeps the caller's clubs.
    ASSERT_TRUE(AddJudgeFromFile(*s, path("C")).merged);
    ASSERT_EQ(s->EventSetup.SkaterClub[0], "Test Club");
    lines = written();
    EXPECT_TRUE(lines[2].startsWith("1\tAnna\tBerg\tClub A\t")) << lines[2].toStdString();
    const QStringList eva = lines.filter(QStringLiteral("\tEva\tLind\t"));
    ASSERT_EQ(eva.size(), 1);
    EXPECT_TRUE(eva[0].contains("\tEva\tLind\tClub B\t")) << eva[0].toStdString();
}

}  // namespace

}  // namespace duv
