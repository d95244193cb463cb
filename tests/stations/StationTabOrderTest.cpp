// Tab walks the station screen and each of its dialogs in reading order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QWidget>

#include "stations/DeductMisc.h"
#include "stations/DeductMiscDance.h"
#include "stations/Evaluate.h"
#include "stations/ProgramComponents.h"
#include "stations/ProgramStats.h"
#include "stations/ProgramStatsCD.h"
#include "stations/ProgramStatsD.h"
#include "stations/ProgramStatsP.h"
#include "stations/SelectDance.h"
#include "support/TabChain.h"
#include "TechMeritSFSFixture.h"

namespace duv {

namespace {

// An empty TestBody makes the fixture concrete, so a test can build one by hand. The
// using-declarations make choose, ctx, s and ts public for the free functions and lambdas below.
class TabOrderTest : public StationTest {
public:
    void TestBody() override {}
    using StationTest::choose;
    using StationTest::ctx;
    using StationTest::s;
    using StationTest::ts;
};

// The name is used both as the printed parameter and as the test-name suffix. make builds the form
// from a fixture, choosing role and segment first where the form needs them.
struct FormCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(TabOrderTest&)> make;
};

// gtest uses this overload to print a parameter, so a failure names the form instead of dumping
// the struct's bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

// choose runs before the screen is constructed, so the screen is built from the chosen role,
// SENIOR category and segment.
std::unique_ptr<QWidget> Station(TabOrderTest& t, Role role, const char* segment) {
    t.choose(role, QStringLiteral("SENIOR"), QString::fromLatin1(segment));
    return std::make_unique<TechMeritSFS>(t.ctx);
}

// The three station roles each get a different segment. ProgramComponents is the only dialog entry
// that chooses caller and LFS first, and it also takes the test clock.
const FormCase kForms[] = {
    {"StationCaller", [](TabOrderTest& t) { return Station(t, Role::Caller, "LFS"); }},
    {"StationJudge", [](TabOrderTest& t) { return Station(t, Role::Judge, "PFS"); }},
    {"StationPractice", [](TabOrderTest& t) { return Station(t, Role::Practice, "DFD"); }},
    {"Evaluate", [](TabOrderTest& t) { return std::make_unique<Evaluate>(t.s); }},
    {"SelectDance", [](TabOrderTest& t) { return std::make_unique<SelectDance>(t.s); }},
    {"ProgramComponents",
     [](TabOrderTest& t) {
         t.choose(Role::Caller, QStringLiteral("SENIOR"), QStringLiteral("LFS"));
         return std::make_unique<ProgramComponents>(t.s, t.ts.clock);
     }},
    {"DeductMisc", [](TabOrderTest& t) { return std::make_unique<DeductMisc>(t.ctx); }},
    {"DeductMiscDance", [](TabOrderTest& t) { return std::make_unique<DeductMiscDance>(t.ctx); }},
    {"ProgramStats", [](TabOrderTest& t) { return std::make_unique<ProgramStats>(t.s); }},
    {"ProgramStatsCD", [](TabOrderTest& t) { return std::make_unique<ProgramStatsCD>(t.s); }},
    {"ProgramStatsD", [](TabOrderTest& t) { return std::make_unique<ProgramStatsD>(t.s); }},
    {"ProgramStatsP", [](TabOrderTest& t) { return std::make_unique<ProgramStatsP>(t.s); }},
};

class StationTabOrder : public ::testing::TestWithParam<FormCase> {};

TEST_P(StationTabOrder, TabReadsTheControlsTopToBottomLeftToRight) {
    // t is declared before form, so form is destroyed first while the state it was built on still
    // exists.
    TabOrderTest t;
    std::unique_ptr<QWidget> form = GetParam().make(t);
    ExpectTabInReadingOrder(*form);
}

// Each case is named after its form, e.g.
// EveryForm/StationTabOrder.TabReadsTheControlsTopToBottomLeftToRight/Evaluate. The names must
// stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(EveryForm, StationTabOrder, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// The marks dialog: the first component's whole marks first, ENTER MARKS and
// CANCEL last, as they stand at the foot.
TEST(StationTabOrderExact, ComponentMarksEndWithEnterThenCancel) {
    TabOrderTest t;
    t.choose(Role::Caller, QStringLiteral("SENIOR"), QStringLiteral("LFS"));
    ProgramComponents d(t.s, t.ts.clock);
    ShowAndSettle(d);
    const QList<QWidget*> chain = TabChain(&d);
    // With at least three entries, the front and the last two are distinct positions, and at(size
    // - 2) stays in range.
    ASSERT_GE(chain.size(), 3);
    EXPECT_EQ(chain.front(), d.MarkA1[0]);
    EXPECT_EQ(chain.at(chain.size() - 2), d.Command2);
    EXPECT_EQ(chain.back(), d.Command1);
}

}  // namespace

}  // namespace duv
