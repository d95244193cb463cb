// The results screen with the graphs attached: the Graph > Segment items,
// "Bivariate" and the grid's boxes reach their graphs through real mouse
// events, and the graph window lives and goes with the screen.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "../results/ScreenFixture.h"
#include "graphs/GraphMenus.h"
#include "graphs/GraphUtility.h"
#include "graphs/GraphView.h"
#include "graphs/ScreenGraphs.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"

namespace duv {
namespace {

class GraphScreen : public ScreenTest {
protected:
    void SetUp() override {
        form = open();
        openProtocol(*form, writeTwoCompetitions());
        form->selectCompetition(1);  // Spring Cup
        form->selectSegment(0);      // LSP: 9 judges, 4 skaters
        graphs = &ScreenGraphs(*form, &clipboard);
        AttachGraphs(*form);
    }

    static void Release(QWidget* box, Qt::KeyboardModifiers keys = Qt::NoModifier,
                        QEvent::Type type = QEvent::MouseButtonRelease) {
        QMouseEvent event(type, QPointF(4, 4), box->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, keys);
        QApplication::sendEvent(box, &event);
    }
    const GraphModel& model() { return graphs->Graph1().model(); }
    QStringList legends() {
        QStringList out;
        for (const GraphSeries& set : model().series()) out << set.legend;
        return out;
    }

    MemoryGraphClipboard clipboard;
    std::unique_ptr<ROREzivodu> form;
    GraphUtility* graphs = nullptr;
};

TEST_F(GraphScreen, OpeningLoadsTheGraphWindowHiddenWithItsBackground) {
    ASSERT_TRUE(graphs->graphViewLoaded());
    EXPECT_FALSE(graphs->graphView().isVisible());
    EXPECT_EQ(model().logText(), QStringLiteral("3=\"%1\" 4=4").arg(ts.path("backdrop.wmf")));
    EXPECT_EQ(&ScreenGraphs(*form), graphs);  // one graph state per screen
    QPointer<GraphView> view = &graphs->graphView();
    form.reset();  // closing the screen unloads the window
    EXPECT_TRUE(view.isNull());
}

TEST_F(GraphScreen, SegmentMenuHoldsItsItemsInOrder) {
    QStringList captions;
    for (QAction* a : form->mnuGraphSegment->actions())
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Total Points", "Total Points (O)", "Jumps", "Jumps (O)", "Spins", "Spins (O)",
                                     "Sequences", "Sequences (O)", "Skating Skills", "Skating Skills (O)",
                                     "Presentation", "Presentation (O)", "Total and All Skills", "All Skills",
                                     "All PCs"}));
    EXPECT_TRUE(form->mnuGraphSegment->isEnabled());
    EXPECT_TRUE(form->mnuBivariate->isEnabled());
}

TEST_F(GraphScreen, SegmentItemsAndBivariateDrawAndShowTheWindow) {
    QList<QAction*> items = form->mnuGraphSegment->actions();
    items[2]->trigger();  // "Jumps"
    EXPECT_EQ(legends(), QStringList{QStringLiteral(" Skill 1")});
    EXPECT_TRUE(graphs->graphView().isVisible());
    EXPECT_EQ(form->SkaterList->currentIndex(), 3);  // the walk ends on the last skater
    items.last()->trigger();  // "All PCs"
    EXPECT_EQ(model().numSets(), 5);
    form->mnuBivariate->trigger();
    EXPECT_EQ(model().numSets(), 9);
    EXPECT_EQ(model().text(57), QStringLiteral("PC 1 - PC 2"));
}

TEST_F(GraphScreen, GridBoxesDrawTheirGraphs) {
    Release(form->QualAve[0]);
    ASSERT_EQ(model().numSets(), 1);
    EXPECT_EQ(legends()[0], s.SegmentRecord.Skaters[0].Name + QStringLiteral(" 3T"));
    EXPECT_TRUE(graphs->graphView().isVisible());
    Release(form->QualSigma[1]);
    EXPECT_EQ(model().numSets(), 2);
    // A right-button release is no click.
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form->QualSigma[2], &right);
    EXPECT_EQ(model().numSets(), 2);

    Release(form->JudgeTotal[3]);
    EXPECT_EQ(legends(), (QStringList{QStringLiteral(" Judge 3"), QStringLiteral(" Judge 3")}));
    EXPECT_EQ(form->SkaterList->currentIndex(), 3);  // the screen shows the walk's last skater
    Release(form->JudgeTotal[3], Qt::ControlModifier);
    EXPECT_EQ(model().numSets(), 2);
}

TEST_F(GraphScreen, ShiftReleaseOnAComponentCellExcludesTheMarkAndAddsASeries) {
    Release(form->JudgeTotal[1]);  // a graph of four points
    QLineEdit* cell = Cell(*form, 15, 2);
    Release(cell, Qt::ShiftModifier);
    EXPECT_TRUE(Red(cell));
    EXPECT_EQ(model().numSets(), 3);
    EXPECT_EQ(legends().last(), QStringLiteral(" Judge 3"));
    // A plain release starts a new graph and leaves the mark excluded.
    Release(cell);
    EXPECT_TRUE(Red(cell));
    EXPECT_EQ(model().numSets(), 1);
    // An element cell draws nothing; Shift still toggles its exclusion.
    QLineEdit* element = Cell(*form, 0, 0);
    Release(element, Qt::ShiftModifier);
    EXPECT_TRUE(Red(element));
    EXPECT_EQ(model().numSets(), 1);
}

}  // namespace
}  // namespace duv
