// Tab walks each of the start form's other windows in reading order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QWidget>

#include "startform/ContentGrid.h"
#include "startform/EvaluateFail.h"
#include "startform/PointModelGrid.h"
#include "startform/UserInput.h"
#include "startform/Verify.h"
#include "startform/Warning.h"
#include "support/TabChain.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// Pairs a readable name with a factory that builds one form on a given SharedState, so each
// parameter makes a fresh window inside its own test.
struct FormCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(SharedState&)> make;
};

// Lets gtest print a case by its name in failure output instead of dumping the struct's bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

template <class Form>
FormCase Case(const char* name) {
    // The lambda captures nothing; any Form used here must be constructible from a SharedState
    // reference.
    return {name, [](SharedState& s) { return std::make_unique<Form>(s); }};
}

const FormCase kForms[] = {
    Case<ContentGrid>("ContentGrid"), Case<ISUGrid>("ISUGrid"), Case<DUVGrid>("DUVGrid"),
    Case<UserInput>("UserInput"),     Case<Verify>("Verify"),   Case<EvaluateFail>("EvaluateFail"),
    Case<Warning>("Warning"),
};

class StartFormTabOrder : public ::testing::TestWithParam<FormCase> {};

TEST_P(StartFormTabOrder, TabReadsTheControlsTopToBottomLeftToRight) {
    TestServices ts;
    ts.installDataFiles();
    // The data files are installed before the form is built, so anything its constructor reads
    // from them is already in place.
    std::unique_ptr<QWidget> form = GetParam().make(*ts.state);
    ExpectTabInReadingOrder(*form);
}

// The name generator turns each case name into the test's suffix, for example
// EveryWindow/StartFormTabOrder.TabReadsTheControlsTopToBottomLeftToRight/ContentGrid.
INSTANTIATE_TEST_SUITE_P(EveryWindow, StartFormTabOrder, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
