// Graph > Event and Graph > Skater, Analysis "Skater", "ByTheNumbers" and the
// point-difference curve as the results screen's menus run them.

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>

#include "../results/ScreenFixture.h"
#include "analysis/AnalysisMenus.h"
#include "analysis/EventResults.h"
#include "graphs/GraphMenus.h"
#include "graphs/GraphUtility.h"
#include "graphs/GraphView.h"
#include "graphs/ScreenGraphs.h"
#include "platform/GraphClipboard.h"
#include "platform/MetafileBackdrop.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

// Opens the results screen with graphs and analysis attached, so the menus run the real drawing
// and report code against a memory clipboard.
class GraphMenusEventTrendTest : public ScreenTest {
protected:
    GraphMenusEventTrendTest() {
        // The backdrop picture is written first so it is in the program folder when the graph
        // state is created.
        ts.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
        // Creates the screen's one graph state, bound to this clipboard; later calls without a
        // clipboard return that same state.
        ScreenGraphs(*screen, &clipboard);
        AttachAnalysis(*screen);
        AttachGraphs(*screen);
    }
    // Separators are skipped so the list compares with the visible captions only.
    static QStringList Captions(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) out << a->text();
        return out;
    }
    GraphUtility& graphs() { return ScreenGraphs(*screen); }
    const GraphModel& model() { return graphs().Graph1().model(); }
    // Matches the caption exactly and returns null when no action carries it, so callers must pass
    // a caption the menu holds.
    QAction* item(QMenu* menu, const QString& caption) {
        for (QAction* a : menu->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }

    // Appends a short and a free program of one competition to a single protocol file, which gives
    // the competition list the two entries asserted below.
    QString springCup() {
        const QString path = ts.path(QStringLiteral("spring.txt"));
        appendSegment(path, {"Spring Cup", "lsp", 9, 4});
        appendSegment(path, {"Spring Cup", "lfs", 9, 4});
        return path;
    }

    MemoryGraphClipboard clipboard;
    std::unique_ptr<ROREzivodu> screen = open();
};

TEST_F(GraphMenusEventTrendTest, MenusCarryTheItemsInOrder) {
    // Captions are compared character for character, spacing before "(O)" included, since item()
    // looks actions up by this text.
    EXPECT_EQ(Captions(screen->mnuGraphEvent),
              (QStringList{"Total Points", "Total Points (O)", "Jumps", "Jumps (O)", "Spins", "Spins (O)", "Sequences",
                           "Sequences(O)", "Skating Skills", "Skating Skills (O)", "Presentation", "Presentation (O)",
                           "Total and All Skills", "All Skills"}));
    EXPECT_EQ(Captions(screen->mnuGraphSkater),
              (QStringList{"Total Points", "Total Points (O)", "Jumps", "Jumps (O)", "Spins", "Spins (O)", "Sequences",
                           "Sequences (O)", "Skating Skills", "Skating Skills (O)", "Presentation", "Presentation (O)",
                           "Total and All Skills", "All Skills", "All PCs"}));
    EXPECT_TRUE(screen->mnuGraphEvent->isEnabled());
    EXPECT_TRUE(screen->mnuGraphSkater->isEnabled());
    // AttachAnalysis must enable the skater report (item 6) and ByTheNumbers (item 8), the items
    // triggered below.
    EXPECT_TRUE(screen->mnuAnalysisItem[6]->isEnabled());
    EXPECT_TRUE(screen->mnuAnalysisItem[8]->isEnabled());
}

// The ladies' short and free program of the Spring Cup: the competition
// list holds it once per block, and each entry loads the first block; the
// skater's trend has one point for the one competition.
TEST_F(GraphMenusEventTrendTest, ItemsDrawAndShowTheGraphWindow) {
    openProtocol(*screen, springCup());
    ASSERT_EQ(s.CompetitionList.size(), 2);
    // The skater's trend has one point because the protocol holds one competition.
    item(screen->mnuGraphSkater, QStringLiteral("Total Points"))->trigger();
    EXPECT_TRUE(graphs().graphView().isVisible());
    EXPECT_EQ(model().numSets(), 1);
    EXPECT_EQ(model().numPoints(), 1);

    item(screen->mnuGraphEvent, QStringLiteral("Total Points"))->trigger();
    // The event graph also writes a report, so the Message Center is shown.
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    EXPECT_EQ(model().numSets(), 1);
    // One point per placed skater, as counted in the last event results the screen computed.
    EXPECT_EQ(model().numPoints(), LastEventResults(*screen).EventResultCount);
    EXPECT_GE(model().numPoints(), 2);

    // An "(O)" item adds its set to the skater graph already drawn instead of starting a new one.
    item(screen->mnuGraphSkater, QStringLiteral("Jumps (O)"))->trigger();
    EXPECT_EQ(model().numSets(), 2);
}

TEST_F(GraphMenusEventTrendTest, SkaterReportAndPointDifferenceCurve) {
    openProtocol(*screen, springCup());
    screen->mnuAnalysisItem[6]->trigger();
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    // Item 6 writes the point trend of the selected segment and skater into the Message Center.
    EXPECT_TRUE(ctx.messageCenter().Text1->toPlainText().startsWith(QStringLiteral("Point trend for  lsp Skater1")));

    screen->mnuAnalysisItem[7]->trigger();
    EXPECT_TRUE(graphs().graphView().isVisible());
    // The point-difference curve has 101 points, and its picture is saved under the fixture's
    // default name draw$.
    EXPECT_EQ(model().numPoints(), 101);
    EXPECT_EQ(model().text(57), QStringLiteral("Frequency"));
    EXPECT_EQ(model().text(8), QStringLiteral("Point Difference"));
    EXPECT_TRUE(QFileInfo::exists(ts.path(QStringLiteral("draw$.wmf"))));
}

TEST_F(GraphMenusEventTrendTest, ByTheNumbersLeavesTheMessageCenterMaximised) {
    openProtocol(*screen, springCup());
    // The batch and the reports inside it share one notice: each missing
    // segment named once in the Message Center, one box with the count.
    ts.dialogs.expectMessage(QStringLiteral("Event Segment Not Found: 7 segments\n"
                                            "The whole list is in the Message Center."));
    // One box is expected for the whole batch, naming the count of missing segments.
    screen->mnuAnalysisItem[8]->trigger();
    EXPECT_TRUE(ctx.messageCenter().isVisible());
    EXPECT_TRUE(ctx.messageCenter().windowState() & Qt::WindowMaximized);
    const QString text = ctx.messageCenter().Text1->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("ANOMALY SCORES")));
    // Each of the seven absent segment codes must be listed exactly once, even though several
    // reports in the batch look it up.
    for (const char* code : {"MSP", "MFS", "PSP", "PFS", "DCD", "DOD", "DFD"})
        EXPECT_EQ(text.count(QStringLiteral("Event Segment Not Found: ") + QLatin1String(code) +
                             QStringLiteral(" (Spring Cup)\n")),
                  1)
            << code;
    EXPECT_TRUE(graphs().graphView().isVisible());
    // The batch saves its picture under "Draw$" plus the segment code, and leaves GraphFileName at
    // "Draw$" afterwards.
    EXPECT_TRUE(QFileInfo::exists(ts.path(QStringLiteral("Draw$ LSP.wmf"))));
    EXPECT_EQ(s.GraphFileName, QStringLiteral("Draw$"));
}

}  // namespace

}  // namespace duv
