// The reports of the results screen's Analysis menu, and a walk's notices,
// bring the Message Center in front of the results screen as the active
// window: also when it was shown by an earlier report and the analyst went
// back to the results screen, and when it was minimised.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>

#include "../results/ScreenFixture.h"
#include "analysis/AnalysisMenus.h"
#include "graphs/GraphMenus.h"
#include "graphs/ScreenGraphs.h"
#include "platform/GraphClipboard.h"
#include "platform/MetafileBackdrop.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

class MessageCenterInFrontTest : public ScreenTest {
protected:
    MessageCenterInFrontTest() {
        ts.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
        ScreenGraphs(*screen, &clipboard);
        AttachAnalysis(*screen);
        AttachGraphs(*screen);
        openCups({"Spring Cup"});
    }

    // The short and free program of each competition, the first selected;
    // `freeOnly` lack the short program.
    void openCups(std::initializer_list<const char*> both, std::initializer_list<const char*> freeOnly = {}) {
        const QString path = ts.path(QStringLiteral("cups%1.txt").arg(++files_));
        for (const char* cup : both) {
            appendSegment(path, {cup, "lsp", 5, 4});
            appendSegment(path, {cup, "lfs", 5, 4});
        }
        for (const char* cup : freeOnly) appendSegment(path, {cup, "lfs", 5, 4});
        openProtocol(*screen, path);
    }

    // The Message Center was shown by an earlier report; the analyst has
    // gone back to the results screen, which is now in front of it.
    void backToTheResultsScreen() {
        center().show();
        screen->show();
        screen->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), screen.get());
    }
    MESSAGE1& center() { return ctx.messageCenter(); }
    static QWidget* Active() {
        QApplication::processEvents();
        return QApplication::activeWindow();
    }
    QAction* graphItem(QMenu* menu, const QString& caption) {
        for (QAction* a : menu->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }

    MemoryGraphClipboard clipboard;
    std::unique_ptr<ROREzivodu> screen = open();

private:
    int files_ = 0;
};

struct ReportCase {
    const char* name;
    int item;                   // of the Analysis menu
    const char* box = nullptr;  // the walk's box at its end, if any
};
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class AnalysisReportInFrontTest : public MessageCenterInFrontTest,
                                  public ::testing::WithParamInterface<ReportCase> {};

TEST_P(AnalysisReportInFrontTest, TheMessageCenterComesToTheFront) {
    const QAction* item = screen->mnuAnalysisItem[static_cast<std::size_t>(GetParam().item)];
    ASSERT_TRUE(item->isEnabled());
    backToTheResultsScreen();
    const auto before = center().Text1->toPlainText().size();
    if (GetParam().box) ts.dialogs.expectMessage(QString::fromUtf8(GetParam().box));
    screen->mnuAnalysisItem[static_cast<std::size_t>(GetParam().item)]->trigger();
    EXPECT_GT(center().Text1->toPlainText().size(), before) << "the report is written";
    EXPECT_EQ(Active(), &center());
    EXPECT_TRUE(center().isVisible());
    EXPECT_TRUE(center().windowState() & Qt::WindowMaximized);
}

INSTANTIATE_TEST_SUITE_P(Reports, AnalysisReportInFrontTest,
                         ::testing::Values(ReportCase{"Anomalies", 0,
                                                      "Event Segment Not Found: 7 segments\n"
                                                      "The whole list is in the Message Center."},
                                           ReportCase{"Event", 3},
                                           ReportCase{"ProgramComponents", 4}, ReportCase{"Segment", 5},
                                           ReportCase{"Skater", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Minimised by the analyst: the next report restores it, maximised as it opens.
TEST_F(MessageCenterInFrontTest, AMinimisedMessageCenterIsRestored) {
    backToTheResultsScreen();
    center().setWindowState(center().windowState() | Qt::WindowMinimized);
    screen->mnuAnalysisItem[6]->trigger();
    EXPECT_EQ(Active(), &center());
    EXPECT_FALSE(center().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(center().windowState() & Qt::WindowMaximized);
}

// A graph walk writes no report; its notices do: two competitions without
// the short program put the list in the Message Center, which comes in front
// with the box that counts them.
TEST_F(MessageCenterInFrontTest, AWalksNoticesBringItToTheFront) {
    openCups({"Spring Cup"}, {"Autumn Cup", "Winter Cup"});
    backToTheResultsScreen();
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found: 2 segments\n"
                                            "The whole list is in the Message Center."));
    graphItem(screen->mnuGraphSkater, QStringLiteral("Total Points"))->trigger();
    EXPECT_TRUE(center().Text1->toPlainText().contains(QStringLiteral("Event Segment Not Found: LSP (Autumn Cup)")));
    EXPECT_EQ(Active(), &center());
}

}  // namespace

}  // namespace duv
