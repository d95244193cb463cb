// A full panel on the results screen: 14 judges and 30 skaters. ">" shows
// every skater in turn, each with its own elements, and stops on the last.
// (How fast it goes is measured by bench_ResultsScreenBench.)

#include <QPushButton>

#include "ScreenFixture.h"

namespace duv {
namespace {

using FullPanelWalkTest = ScreenTest;

TEST_F(FullPanelWalkTest, ForwardShowsEverySkaterOfAFullPanelInTurn) {
    const QString path = ts.path(QStringLiteral("protocol.txt"));
    appendSegment(path, {"Spring Cup", "lfs", 14, 30});
    auto form = open();
    form->resize(1600, 1000);
    form->show();
    openProtocol(*form, path);
    ASSERT_EQ(form->SkaterList->count(), 30);

    for (int i = 1; i < 30; ++i) {
        form->Forward->click();
        ASSERT_EQ(s.CurrentSkater, i);
        EXPECT_EQ(form->SkaterList->currentIndex(), i);
        EXPECT_EQ(form->results().ElementRowCount, s.SegmentRecord.Skaters[static_cast<std::size_t>(i)].NumElements) << i;
    }
    form->Forward->click();
    EXPECT_EQ(s.CurrentSkater, 29) << "the last skater stays";
}

}  // namespace
}  // namespace duv
