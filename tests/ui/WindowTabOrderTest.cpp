// Tab in the Message Center and the input history window: the text box is
// the window's one stop, and Tab reads in order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/TabChain.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"
#include "ui/InputHistory.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

struct WindowCase {
    const char* name;
    std::function<QWidget*(TestServices&, AppContext&)> make;  // deletes itself on close
    QStringList chain;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

const WindowCase kWindows[] = {
    {"MessageCenter", [](TestServices& ts, AppContext&) { return new MESSAGE1(ts.services); }, {"Text1"}},
    {"InputHistory", [](TestServices&, AppContext& ctx) { return new InputHistory(ctx); }, {"content"}},
};

class WindowTabOrder : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowTabOrder, TabReachesTheTextBoxInReadingOrder) {
    TestServices ts;
    AppContext ctx(*ts.state, ts.services);
    std::unique_ptr<QWidget> window(GetParam().make(ts, ctx));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    ShowAndSettle(*window);
    EXPECT_EQ(TabNames(window.get()), GetParam().chain);
    EXPECT_EQ(ReadingOrderFaults(window.get()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowTabOrder, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
