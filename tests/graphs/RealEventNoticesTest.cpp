// The results screen's menus on a real championship (8 segment blocks, 9
// judges): every Analysis and Graph item, and every grid box that draws a
// graph, shows at most one message box, with the season's point model and
// with the shipped one, which lacks many of the file's codes. A selection
// made by the analyst shows at most one box, naming the codes not found.

#include "RealEventFixture.h"

#include <functional>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSet>

#include <gtest/gtest.h>

#include "model/Reports.h"
#include "support/WriteFailure.h"

namespace duv {
namespace {

const QString& Competition = RealCompetition;

struct Item {
    QString name;
    std::function<void(RealEventScreen&)> run;
};

std::vector<Item> MenuItems(QMenu* menu, const QString& prefix) {
    std::vector<Item> out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) out.push_back({prefix + a->text(), [a](RealEventScreen&) { a->trigger(); }});
    return out;
}

std::vector<Item> ItemsOf(Group group, ROREzivodu& screen) {
    switch (group) {
        case Group::Analysis: {
            std::vector<Item> out;
            for (std::size_t i = 0; i < screen.mnuAnalysisItem.size(); ++i) {
                QAction* a = screen.mnuAnalysisItem[i];
                out.push_back({QStringLiteral("Analysis > ") + a->text(), [a, i](RealEventScreen& r) {
                                   if (i == 1) r.answerConditions();
                                   if (i == 2) r.answerPrompt(QStringLiteral("3L+3T+comb"));
                                   a->trigger();
                               }});
            }
            return out;
        }
        case Group::GraphSegment: return MenuItems(screen.mnuGraphSegment, QStringLiteral("Graph > Segment > "));
        case Group::GraphEvent: return MenuItems(screen.mnuGraphEvent, QStringLiteral("Graph > Event > "));
        case Group::GraphSkater: return MenuItems(screen.mnuGraphSkater, QStringLiteral("Graph > Skater > "));
        case Group::GridAndBivariate: {
            QAction* bivariate = screen.mnuBivariate;
            std::vector<Item> out{{QStringLiteral("Graph > Bivariate"), [bivariate](RealEventScreen&) { bivariate->trigger(); }}};
            const struct {
                const char* name;
                GridBox box;
                int index;
            } boxes[] = {{"Class", GridBox::Class, 0},         {"Descr", GridBox::Descr, 1},
                         {"QualAve", GridBox::QualAve, 0},     {"QualSigma", GridBox::QualSigma, 0},
                         {"JudgeTotal", GridBox::JudgeTotal, 1}, {"PC cell", GridBox::Text1, CellIndex(15, 0)}};
            for (const auto& b : boxes)
                out.push_back({QStringLiteral("Grid ") + QLatin1String(b.name), [b](RealEventScreen& r) {
                                   r.screen->onGraphBox(b.box, b.index, Qt::NoModifier);
                               }});
            return out;
        }
    }
    return {};
}

class RealEventMenusTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(RealEventMenusTest, EveryItemShowsAtMostOneBox) {
    RealEventScreen r(GetParam().model);
    for (const Item& item : ItemsOf(GetParam().group, *r.screen)) {
        const QStringList shown = r.boxes([&] { item.run(r); });
        EXPECT_LE(shown.size(), 1) << item.name.toStdString() << ": " << shown.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_TRUE(r.ts.modal.allUsed());
}

INSTANTIATE_TEST_SUITE_P(Menus, RealEventMenusTest, ::testing::ValuesIn(MenuCases), MenuCaseName);

// With the season's model every code is found; the event has no compulsory
// dance, which the anomaly report meets once and names once.
TEST(RealEventNotices, AnomaliesNameTheMissingCompulsoryDanceOnce) {
    RealEventScreen r(Model::Season);
    const QString line = QStringLiteral("Event Segment Not Found: DCD (") + Competition + QLatin1Char(')');
    EXPECT_EQ(r.boxes([&] { r.screen->mnuAnalysisItem[0]->trigger(); }), QStringList{line});
    EXPECT_EQ(r.messageCenterText().count(line), 1);
}

// With the shipped model: one box with the counts, and the Message Center
// names each element not found with its skater, segment and competition.
TEST(RealEventNotices, AnomaliesWithTheShippedModelListEveryElementNotFound) {
    RealEventScreen r(Model::Shipped);
    const QStringList shown = r.boxes([&] { r.screen->mnuAnalysisItem[0]->trigger(); });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("ELEMENT NOT FOUND: "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Event Segment Not Found: 1 segment\n"
                                                 "The whole list is in the Message Center.")))
        << shown[0].toStdString();
    const QStringList lines = r.messageCenterText().split(QLatin1Char('\n'));
    const QStringList notFound = lines.filter(QStringLiteral("ELEMENT NOT FOUND: "));
    ASSERT_FALSE(notFound.isEmpty());
    for (const QString& l : notFound) {
        SCOPED_TRACE(l.toStdString());
        // "ELEMENT NOT FOUND: <code> (<skater>, <segment>, <competition>)"
        EXPECT_TRUE(l.endsWith(QStringLiteral(", ") + Competition + QLatin1Char(')')));
        EXPECT_EQ(l.count(QStringLiteral(", ")), 2);
    }
    // Each element once, though the report walks every segment's skaters.
    EXPECT_EQ(notFound.size(), QSet<QString>(notFound.begin(), notFound.end()).size());
    // The box's count is the number of lines.
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("ELEMENT NOT FOUND: %1 elements").arg(notFound.size())));
}

// A walk that met one thing shows it whole in its box and leaves the Message
// Center as it was; a second series with no graph on show is the graph's
// "Graphing error".
TEST(RealEventNotices, ASingleNoticeStandsWholeInItsBox) {
    RealEventScreen r(Model::Season);
    EXPECT_EQ(r.boxes([&] { r.screen->onGraphBox(GridBox::QualSigma, 0, Qt::NoModifier); }),
              QStringList{"Graphing error"});
    EXPECT_FALSE(r.ctx.messageCenterLoaded() && r.ctx.messageCenter().isVisible());
    // It is written there all the same, hidden.
    EXPECT_TRUE(r.messageCenterText().endsWith(QStringLiteral("OF THIS RUN\nGraphing error\n\n")))
        << r.messageCenterText().toStdString();
}

// The list is for the screen: the history file holds the reports, not the
// notices of the walk that made them.
TEST(RealEventNotices, TheListStaysOutOfTheHistoryFile) {
    RealEventScreen r(Model::Shipped);
    OpenHistoryFile(*r.ts.state, r.ts.path(QStringLiteral("history.htm")));
    ASSERT_TRUE(IsSet(r.ts.state->HistoryFileOpen));
    r.boxes([&] { r.screen->mnuAnalysisItem[0]->trigger(); });
    CloseHistoryFile(*r.ts.state);
    const QString html = QString::fromLatin1(r.ts.readFile(QStringLiteral("history.htm")));
    const QStringList lines = r.messageCenterText().split(QLatin1Char('\n')).filter(QStringLiteral("NOT FOUND"));
    ASSERT_GT(lines.size(), 2);
    EXPECT_FALSE(html.contains(QStringLiteral("NOT FOUND"))) << html.toStdString();
    // The anomaly report itself is there.
    EXPECT_TRUE(html.contains(QStringLiteral("<h3"))) << html.toStdString();
}

// A report that fills the disk under the history file: the file keeps what
// it held, and the failure is one of the walk's notices, so the walk still
// shows one box; later reports go to the Message Center only.
TEST(RealEventNotices, AHistoryFileThatFillsUpIsOneOfTheWalksNotices) {
    RealEventScreen r(Model::Shipped);
    OpenHistoryFile(*r.ts.state, r.ts.path(QStringLiteral("history.htm")));
    ASSERT_TRUE(IsSet(r.ts.state->HistoryFileOpen));
    const QByteArray before = r.ts.readFile(QStringLiteral("history.htm"));
    QStringList shown;
    {
        FileSizeLimit limit(static_cast<rlim_t>(before.size()) + 200);
        ASSERT_TRUE(limit.active());
        shown = r.boxes([&] { r.screen->mnuAnalysisItem[5]->trigger(); });  // Segment
    }
    ASSERT_EQ(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("ELEMENT NOT FOUND: "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("1 other message"))) << shown[0].toStdString();
    EXPECT_TRUE(r.messageCenterText().contains(QStringLiteral("History file \"history.htm\" not written: ")));
    EXPECT_FALSE(IsSet(r.ts.state->HistoryFileOpen));
    const QByteArray after = r.ts.readFile(QStringLiteral("history.htm"));
    EXPECT_TRUE(after.startsWith(before));
    EXPECT_LE(after.size(), before.size() + 200);

    // The next report: no box about the file again.
    const QStringList next = r.boxes([&] { r.screen->mnuAnalysisItem[5]->trigger(); });
    ASSERT_EQ(next.size(), 1);
    EXPECT_FALSE(next[0].contains(QStringLiteral("other message"))) << next[0].toStdString();
    EXPECT_EQ(r.ts.readFile(QStringLiteral("history.htm")), after);
}

// The analyst's own selections: each shows at most one box, which names the
// codes of that skater that the point model lacks.
TEST(RealEventNotices, EachSkaterSelectionShowsOneBoxNamingTheCodes) {
    RealEventScreen r(Model::Shipped);
    ASSERT_EQ(r.ts.dialogs.messages().size(), 1);  // opening the file shows its first skater
    const SegmentRecordType& seg = r.ts.state->SegmentRecord;
    int named = 0;
    for (int i = 1; i < r.screen->SkaterList->count(); ++i) {
        const QStringList shown = r.boxes([&] { r.screen->SkaterList->setCurrentIndex(i); });
        ASSERT_EQ(r.ts.state->CurrentSkater, i);
        ASSERT_LE(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
        if (shown.isEmpty()) continue;
        SCOPED_TRACE(shown[0].toStdString());
        ASSERT_TRUE(shown[0].startsWith(QStringLiteral("ELEMENT NOT FOUND: ")));
        // Every code named is one of this skater's elements.
        const SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        QStringList codes;
        for (int k = 0; k < sk.NumElements; ++k) codes << sk.Elements[static_cast<std::size_t>(k)].Code;
        for (const QString& code : shown[0].mid(19).split(QStringLiteral(", "))) {
            EXPECT_TRUE(codes.contains(code)) << code.toStdString();
            ++named;
        }
    }
    EXPECT_GT(named, 0);
}

// The reports count each performance once on the real file, though its
// competition list names the event once per segment block.
TEST(RealEventNotices, ReportsCountEachPerformanceOnce) {
    RealEventScreen r(Model::Season);
    ASSERT_EQ(r.ts.state->CompetitionList.size(), 8);
    r.answerPrompt(QStringLiteral("3L+3T+comb"));
    EXPECT_TRUE(r.boxes([&] { r.screen->mnuAnalysisItem[2]->trigger(); }).isEmpty());
    QString text = r.messageCenterText();
    EXPECT_EQ(text.count(QStringLiteral("Statistics for: 3L+3T+comb")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("This element attempted 4 times.")));  // 4 in the ladies' short program

    r.ctx.messageCenter().Text1->clear();
    r.screen->mnuAnalysisItem[4]->trigger();
    text = r.messageCenterText();
    const QString marks = text.mid(text.indexOf(QStringLiteral("Span of marks for PCs 3, 4, 5")));
    EXPECT_EQ(marks.count(QStringLiteral(" sets of marks.")), 1);
    EXPECT_TRUE(marks.contains(QStringLiteral("\n12 sets of marks.")));  // 12 ladies

    r.ctx.messageCenter().Text1->clear();
    r.screen->mnuAnalysisItem[6]->trigger();
    EXPECT_EQ(r.messageCenterText().count(Competition), 1);  // one row
}

}  // namespace
}  // namespace duv
