// Showing another skater on the results screen, the grid repaint included,
// stays far below what a user notices.

#include <algorithm>
#include <iostream>
#include <vector>

#include <QElapsedTimer>
#include <QPushButton>

#include "ScreenFixture.h"

namespace duv {
namespace {

using ScreenSpeedTest = ScreenTest;

TEST_F(ScreenSpeedTest, ShowingTheNextSkaterWithTheRepaintTakesWellUnderFiftyMilliseconds) {
    const QString path = ts.path(QStringLiteral("protocol.txt"));
    appendSegment(path, {"Spring Cup", "lfs", 14, 30});
    auto form = open();
    form->resize(1600, 1000);
    form->show();
    openProtocol(*form, path);
    ASSERT_EQ(form->SkaterList->count(), 30);
    form->repaint();

    std::vector<qint64> micros;
    for (int i = 1; i < 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        form->Forward->click();
        form->repaint();
        micros.push_back(timer.nsecsElapsed() / 1000);
        ASSERT_EQ(s.CurrentSkater, i);
    }
    std::sort(micros.begin(), micros.end());
    const qint64 median = micros[micros.size() / 2];
    std::cout << "next skater with repaint: median " << median << " us, slowest " << micros.back() << " us\n";
    // The median, so that one slow moment of a busy machine fails nothing.
    EXPECT_LT(median, 50000);
}

}  // namespace
}  // namespace duv
