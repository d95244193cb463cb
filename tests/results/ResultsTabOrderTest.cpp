// Tab on the results screen reads its controls top to bottom, left to right.

#include <gtest/gtest.h>

#include "results/ROREzivodu.h"
#include "support/TabChain.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

TEST(ResultsTabOrder, TabReadsTheScreenTopToBottomLeftToRight) {
    TestServices ts;
    AppContext ctx(*ts.state, ts.services);
    ROREzivodu screen(ctx);
    ExpectTabInReadingOrder(screen, 10);
}

}  // namespace

}  // namespace duv
