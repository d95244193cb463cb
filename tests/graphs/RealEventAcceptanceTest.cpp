// The analyst's walk over a real championship: every Analysis item, every
// Graph item, "Bivariate" and the grid boxes that draw graphs, run one after
// the other on the results screen as a person would run them, with the
// event's own point model and with the shipped one. After each item:
//   - at most one message box was shown;
//   - each competition was visited once (the counts below are taken from the
//     protocol's text here, not through the program's reader);
//   - the analyst's competition, segment and skater are selected and shown
//     again where the item brings them back;
//   - no text of the results screen or the Message Center is cut, and a graph
//     drawn is readable and its picture file whole.
// Each case prints a table of its items: boxes shown and time taken.
//
// With DUV_SCREENSHOT_DIR set, the screens named in the table are saved there
// (run under a display server with QT_QPA_PLATFORM=xcb to see them as they
// appear on a desktop).

#include "RealEventFixture.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextCursor>

#include "graphs/GraphUtility.h"
#include "graphs/GraphView.h"
#include "platform/GraphControl.h"
#include "support/PictureChecks.h"
#include "support/ScreenChecks.h"

namespace duv {
namespace {

// ---------------------------------------------------------------------------
// The protocol file as text.

// One segment block of the file: its competition and the lines after its
// "Segment" line.
struct Block {
    QString competition;
    QString code;  // "LFS"
    int performances = 0;
    QStringList lines;
};

std::vector<Block> ReadBlocks() {
    QFile file(RealEventFile(QStringLiteral("gpcan2017.txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<Block> blocks;
    QString competition;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).remove(QLatin1Char('\r'));
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f[0] == QLatin1String("Competition") && f.size() > 1) {
            competition = f[1];
        } else if (f[0] == QLatin1String("Segment") && f.size() > 2) {
            blocks.push_back({competition, f[1].toUpper(), f[2].toInt(), {}});
        } else if (!blocks.empty()) {
            blocks.back().lines << line;
        }
    }
    return blocks;
}

bool IsNumber(const QString& s) {
    bool ok = false;
    s.toInt(&ok);
    return ok;
}

// A skater's first line: number, first name, last name, ...; an element's:
// number, code, base value, ...
bool SkaterLine(const QStringList& f) { return f.size() > 3 && IsNumber(f[0]) && !f[2].isEmpty() && !f[2].front().isDigit(); }
bool ElementLine(const QStringList& f) { return f.size() > 3 && IsNumber(f[0]) && !f[2].isEmpty() && f[2].front().isDigit(); }

struct EventText {
    std::vector<Block> blocks = ReadBlocks();

    // The competition names that hold the segment, once each.
    std::set<QString> competitionsWith(const QString& code) const {
        std::set<QString> out;
        for (const Block& b : blocks)
            if (b.code == code) out.insert(b.competition);
        return out;
    }
    // The skaters' names as the skater list shows them, in file order.
    QStringList skaters(const QString& code) const {
        QStringList out;
        for (const Block& b : blocks)
            if (b.code == code)
                for (const QString& line : b.lines) {
                    const QStringList f = line.split(QLatin1Char('\t'));
                    if (SkaterLine(f)) out << f[1] + QLatin1Char(' ') + f[2];
                }
        return out;
    }
    int performances(const QString& code) const {
        int n = 0;
        for (const Block& b : blocks) n += b.code == code ? b.performances : 0;
        return n;
    }
    // Attempts of an element in the segment, its code compared ignoring case.
    int attempts(const QString& code, const QString& element) const {
        int n = 0;
        for (const Block& b : blocks)
            if (b.code == code)
                for (const QString& line : b.lines) {
                    const QStringList f = line.split(QLatin1Char('\t'));
                    n += ElementLine(f) && f[1].compare(element, Qt::CaseInsensitive) == 0;
                }
        return n;
    }
    // The competitions (by name) in which the skater skated the segment.
    int competitionsOf(const QString& code, const QString& skater) const {
        std::set<QString> out;
        for (const Block& b : blocks)
            if (b.code == code)
                for (const QString& line : b.lines) {
                    const QStringList f = line.split(QLatin1Char('\t'));
                    if (SkaterLine(f) && f[1] + QLatin1Char(' ') + f[2] == skater) out.insert(b.competition);
                }
        return static_cast<int>(out.size());
    }
};

const EventText& EventFile() {
    static const EventText text;
    return text;
}

// ---------------------------------------------------------------------------
// The analyst's selection before every item: the second entry of the
// competition list (the event is listed once per segment block), the ladies'
// free skate and its fourth skater.

constexpr int StartCompetition = 1;
constexpr int StartSegment = 1;  // "LFS"
constexpr int StartSkater = 3;
const QString StartCode = QStringLiteral("LFS");
// Typed in other capitals than the file writes it.
const QString ElementAnswer = QStringLiteral("3f+3T+Comb");

// What the screen shows of the selection.
struct Shown {
    int competition = -1;
    int segment = -1;
    int skater = -1;
    int currentSkater = -1;
    QString skaterName;
    QString total;
    QStringList judgeTotals;
    QString firstElement;

    bool operator==(const Shown&) const = default;
    std::string describe() const {
        return QStringLiteral("competition %1, segment %2, skater %3 (current %4) \"%5\", total %6, judges %7, E1 %8")
            .arg(competition)
            .arg(segment)
            .arg(skater)
            .arg(currentSkater)
            .arg(skaterName, total, judgeTotals.join(QLatin1Char(' ')), firstElement)
            .toStdString();
    }
};

void PrintTo(const Shown& s, std::ostream* os) { *os << s.describe(); }

Shown ShownOn(RealEventScreen& r) {
    ROREzivodu& f = *r.screen;
    Shown out{f.CompetitionList->currentIndex(),
              f.EventList->currentIndex(),
              f.SkaterList->currentIndex(),
              r.ts.state->CurrentSkater,
              f.SkaterList->currentText(),
              f.AveTotal->text(),
              {},
              f.Descr[0]->text()};
    for (int j = 1; j <= GridJudges; ++j) out.judgeTotals << f.JudgeTotal[static_cast<std::size_t>(j)]->text();
    return out;
}

void SelectStart(RealEventScreen& r) {
    r.screen->selectCompetition(StartCompetition);
    r.screen->selectSegment(StartSegment);
    r.screen->selectSkater(StartSkater);
}

// ---------------------------------------------------------------------------
// The items and what each must satisfy.

// What an item does to the analyst's selection. Restored: it walks and
// selects the remembered competition, segment and skater at its end.
// Untouched: it reads what is loaded and selects nothing. Left: it walks and
// leaves the screen where its walk ended (the last segment or skater it
// computed); nothing is checked there.
enum class Selection { Restored, Untouched, Left };

// The count that shows each competition visited once.
enum class Count {
    None,
    TrendRows,        // the skater trend: one row per competition the skater skated the segment in
    ElementAttempts,  // element statistics: the attempts the file holds
    SetsOfMarks,      // component analysis: the performances of the segment
    HelpHinderOnce,   // help and hinder: each skater of the segment once
    TrendPoints,      // a trend graph: one point per competition the skater skated the segment in
};

struct ItemSpec {
    const char* path;  // menu path, or "Grid/<box>"
    Group group;
    Selection selection;
    bool drawsGraph;
    Count count = Count::None;
    const char* shot = nullptr;  // screenshot of the graph, or of the Message Center
};

using G = Group;
using S = Selection;
using C = Count;

const ItemSpec Items[] = {
    // Analysis: Anomalies and Segment leave the last segment and skater they
    // computed; ByTheNumbers ends on the last segment's anomaly walk.
    {"Analysis/Anomalies", G::Analysis, S::Left, false},
    {"Analysis/Bias", G::Analysis, S::Restored, false, C::HelpHinderOnce, "mc-bias"},
    {"Analysis/Elements", G::Analysis, S::Restored, false, C::ElementAttempts, "mc-elements"},
    {"Analysis/Event", G::Analysis, S::Restored, false, C::None, "mc-event"},
    {"Analysis/Program Components", G::Analysis, S::Restored, false, C::SetsOfMarks, "mc-components"},
    {"Analysis/Segment", G::Analysis, S::Left, false, C::None, "mc-segment"},
    {"Analysis/Skater", G::Analysis, S::Restored, false, C::TrendRows, "mc-skater-trend"},
    {"Analysis/Point Difference", G::Analysis, S::Restored, true, C::None, "graph-point-difference"},
    {"Analysis/ByTheNumbers", G::Analysis, S::Left, true},
    // Graph > Segment recomputes every skater and stays on the last one.
    {"Graph/Segment/Total Points", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Total Points (O)", G::GraphSegment, S::Left, true, C::None, "graph-segment-totals"},
    {"Graph/Segment/Jumps", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Jumps (O)", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Spins", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Spins (O)", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Sequences", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Sequences (O)", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Skating Skills", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Skating Skills (O)", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Presentation", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Presentation (O)", G::GraphSegment, S::Left, true},
    {"Graph/Segment/Total and All Skills", G::GraphSegment, S::Left, true, C::None, "graph-segment-all"},
    {"Graph/Segment/All Skills", G::GraphSegment, S::Left, true},
    {"Graph/Segment/All PCs", G::GraphSegment, S::Left, true, C::None, "graph-segment-pcs"},
    // Graph > Event runs the event results, which bring the selection back.
    {"Graph/Event/Total Points", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Total Points (O)", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Jumps", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Jumps (O)", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Spins", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Spins (O)", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Sequences", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Sequences(O)", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Skating Skills", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Skating Skills (O)", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Presentation", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Presentation (O)", G::GraphEvent, S::Restored, true},
    {"Graph/Event/Total and All Skills", G::GraphEvent, S::Restored, true, C::None, "graph-event-all"},
    {"Graph/Event/All Skills", G::GraphEvent, S::Restored, true},
    // Graph > Skater: the skater's trends, the selection brought back.
    {"Graph/Skater/Total Points", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Total Points (O)", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Jumps", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Jumps (O)", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Spins", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Spins (O)", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Sequences", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Sequences (O)", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Skating Skills", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Skating Skills (O)", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Presentation", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Presentation (O)", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/Total and All Skills", G::GraphSkater, S::Restored, true, C::TrendPoints, "graph-skater-all"},
    {"Graph/Skater/All Skills", G::GraphSkater, S::Restored, true, C::TrendPoints},
    {"Graph/Skater/All PCs", G::GraphSkater, S::Restored, true, C::TrendPoints},
    // The bivariate graph and the grid's row graphs read what is loaded; the
    // judge-total graph recomputes every skater and stays on the last; the
    // class and code boxes draw the row's trend and bring the selection back.
    {"Graph/Bivariate", G::GridAndBivariate, S::Untouched, true, C::None, "graph-bivariate"},
    {"Grid/Class", G::GridAndBivariate, S::Restored, true, C::TrendPoints, "graph-row-trend"},
    {"Grid/Descr", G::GridAndBivariate, S::Restored, true, C::TrendPoints},
    {"Grid/QualAve", G::GridAndBivariate, S::Untouched, true, C::None, "graph-grades"},
    {"Grid/QualSigma", G::GridAndBivariate, S::Untouched, true, C::None, "graph-grades-two-rows"},
    {"Grid/QualAve PC", G::GridAndBivariate, S::Untouched, true, C::None, "graph-marks"},
    {"Grid/QualAve Totals", G::GridAndBivariate, S::Untouched, true, C::None, "graph-judge-element-totals"},
    {"Grid/QualAve Point Totals", G::GridAndBivariate, S::Untouched, true},
    {"Grid/JudgeTotal", G::GridAndBivariate, S::Left, true, C::None, "graph-judge-total"},
    {"Grid/PC cell", G::GridAndBivariate, S::Untouched, true, C::None, "graph-judge-pc-marks"},
};

// The grid boxes by the name the table gives them.
struct BoxAction {
    const char* name;
    GridBox box;
    int index;
};
const BoxAction Boxes[] = {
    {"Grid/Class", GridBox::Class, 0},          {"Grid/Descr", GridBox::Descr, 1},
    {"Grid/QualAve", GridBox::QualAve, 0},      {"Grid/QualSigma", GridBox::QualSigma, 1},
    {"Grid/QualAve PC", GridBox::QualAve, 15},  {"Grid/QualAve Totals", GridBox::QualAve, 20},
    {"Grid/QualAve Point Totals", GridBox::QualAve, 22},
    {"Grid/JudgeTotal", GridBox::JudgeTotal, 1}, {"Grid/PC cell", GridBox::Text1, CellIndex(15, 0)},
};

// The leaf items of a menu, by their paths.
void CollectItems(QMenu* menu, const QString& prefix, std::map<QString, QAction*>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString path = prefix + QLatin1Char('/') + a->text();
        if (a->menu()) CollectItems(a->menu(), path, out);
        else out[path] = a;
    }
}

std::map<QString, QAction*> AnalysisAndGraphItems(ROREzivodu& screen) {
    std::map<QString, QAction*> out;
    for (QAction* top : screen.menuBar()->actions())
        if (top->menu() && (top->text() == QLatin1String("Analysis") || top->text() == QLatin1String("Graph")))
            CollectItems(top->menu(), top->text(), out);
    return out;
}

// Runs the item as the analyst does; false when the screen has no such item.
bool RunItem(RealEventScreen& r, const ItemSpec& item) {
    const QString path = QLatin1String(item.path);
    for (const BoxAction& b : Boxes)
        if (path == QLatin1String(b.name)) {
            r.screen->onGraphBox(b.box, b.index, Qt::NoModifier);
            return true;
        }
    const std::map<QString, QAction*> items = AnalysisAndGraphItems(*r.screen);
    const auto found = items.find(path);
    if (found == items.end()) return false;
    if (path == QLatin1String("Analysis/Bias")) r.answerConditions();
    if (path == QLatin1String("Analysis/Elements")) r.answerPrompt(ElementAnswer);
    found->second->trigger();
    return true;
}

// ---------------------------------------------------------------------------
// The checks after an item.

QStringList Lines(const QString& text) { return text.split(QLatin1Char('\n')); }

void CheckCount(RealEventScreen& r, const ItemSpec& item, const QString& report, const QString& skater) {
    const EventText& file = EventFile();
    switch (item.count) {
        case Count::None: return;
        case Count::TrendRows: {
            int rows = 0;
            for (const QString& line : Lines(report)) rows += line.startsWith(RealCompetition);
            EXPECT_EQ(rows, file.competitionsOf(StartCode, skater)) << report.toStdString();
            return;
        }
        case Count::ElementAttempts: {
            static const QRegularExpression attempted(QStringLiteral("This element attempted (\\d+) times\\."));
            QStringList counts;
            for (auto m = attempted.globalMatch(report); m.hasNext();) counts << m.next().captured(1);
            const int competitions = static_cast<int>(file.competitionsWith(StartCode).size());
            EXPECT_EQ(counts.size(), competitions) << report.toStdString();
            EXPECT_EQ(counts.value(counts.size() - 1).toInt(), file.attempts(StartCode, ElementAnswer));
            EXPECT_GT(file.attempts(StartCode, ElementAnswer), 0);
            return;
        }
        case Count::SetsOfMarks: {
            // The spans of the loaded segment (PC 1-2 and PC 3-5), then one
            // running block per competition.
            static const QRegularExpression sets(QStringLiteral("(\\d+) sets of marks\\."));
            QStringList counts;
            for (auto m = sets.globalMatch(report); m.hasNext();) counts << m.next().captured(1);
            const int competitions = static_cast<int>(file.competitionsWith(StartCode).size());
            EXPECT_EQ(counts.size(), 2 + competitions) << report.toStdString();
            EXPECT_EQ(counts.value(0).toInt(), file.performances(StartCode));
            EXPECT_EQ(counts.value(1).toInt(), file.performances(StartCode));
            EXPECT_EQ(counts.value(counts.size() - 1).toInt(), file.performances(StartCode));
            return;
        }
        case Count::HelpHinderOnce: {
            const QStringList skaters = file.skaters(StartCode);
            EXPECT_EQ(skaters.size(), file.performances(StartCode));
            const QStringList lines = Lines(report);
            for (const QString& name : skaters)
                EXPECT_EQ(lines.count(RealCompetition + QLatin1Char('\t') + name + QLatin1Char('\t') + StartCode), 1)
                    << name.toStdString();
            // And nobody else.
            EXPECT_EQ(lines.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(RealCompetition) +
                                                      QStringLiteral("\\t")))
                          .size(),
                      skaters.size());
            return;
        }
        case Count::TrendPoints: {
            const GraphModel& model = ScreenGraphs(*r.screen).Graph1().model();
            EXPECT_EQ(model.numPoints(), file.competitionsOf(StartCode, skater));
            return;
        }
    }
}

QStringList Pictures(const TestServices& ts) {
    QStringList out = QDir(ts.dir.path()).entryList({QStringLiteral("*.wmf")}, QDir::Files);
    out.removeAll(QStringLiteral("backdrop.wmf"));
    return out;
}

void CheckGraph(RealEventScreen& r, const QStringList& pictures) {
    GraphControl& graph = ScreenGraphs(*r.screen).Graph1();
    EXPECT_GT(graph.model().numSets(), 0);
    EXPECT_TRUE(TextsReadable(graph));
    EXPECT_TRUE(MarkersUncovered(graph.drawing()));
    EXPECT_TRUE(SetColoursDistinct(graph.drawing()));
    EXPECT_FALSE(pictures.isEmpty());
    for (const QString& name : pictures) EXPECT_TRUE(MetafileObjectsDeleted(r.ts.readFile(name))) << name.toStdString();
}

// ---------------------------------------------------------------------------

// A maximised window on a 1600 x 1000 desktop with a taskbar and title bar.
const QSize Window(1600, 930);

struct Figure {
    QString item;
    int boxes;
    qint64 ms;
    QString box;  // the first line of the box shown
};

void PrintFigures(const MenuCase& c, const std::vector<Figure>& figures) {
    std::cout << "\n" << std::string(100, '-') << "\n";
    std::printf("%-36s %-8s %5s %6s  %s\n", "item", "model", "boxes", "ms", "box");
    for (const Figure& f : figures)
        std::printf("%-36s %-8s %5d %6lld  %s\n", f.item.toLocal8Bit().constData(), ModelName(c.model), f.boxes,
                    static_cast<long long>(f.ms), f.box.toLocal8Bit().constData());
    std::fflush(stdout);
}

// The Message Center as it stands maximised on the desktop, at the start of
// the report and at its end, where it stands after the report.
void KeepReport(MESSAGE1& center, const std::string& name) {
    center.resize(Window);
    QTextCursor cursor = center.Text1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    center.Text1->setTextCursor(cursor);
    EXPECT_TRUE(KeepScreenshot(center, (name + "-start").c_str()));
    cursor.movePosition(QTextCursor::End);
    center.Text1->setTextCursor(cursor);
    EXPECT_TRUE(KeepScreenshot(center, (name + "-end").c_str()));
}

class AnalystWalkTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(AnalystWalkTest, EveryItemKeepsItsPromises) {
    const MenuCase& c = GetParam();
    RealEventScreen r(c.model, Window);
    const bool shots = c.model == Model::Season;
    SelectStart(r);
    ASSERT_EQ(r.screen->EventList->currentText(), StartCode);
    const QString skater = r.screen->SkaterList->currentText();
    ASSERT_EQ(skater, EventFile().skaters(StartCode).value(StartSkater));
    if (shots && c.group == Group::Analysis) {
        EXPECT_TRUE(KeepScreenshot(*r.screen, "results-free-skate"));
    }

    std::vector<Figure> figures;
    for (const ItemSpec& item : Items) {
        if (item.group != c.group) continue;
        SCOPED_TRACE(item.path);
        SelectStart(r);
        const Shown before = ShownOn(r);
        if (r.ctx.messageCenterLoaded()) r.ctx.messageCenter().Text1->clear();
        for (const QString& name : Pictures(r.ts)) QFile::remove(r.ts.path(name));

        QElapsedTimer clock;
        clock.start();
        bool found = false;
        const QStringList shown = r.boxes([&] { found = RunItem(r, item); });
        figures.push_back({QLatin1String(item.path), static_cast<int>(shown.size()), clock.elapsed(),
                           shown.value(0).section(QLatin1Char('\n'), 0, 0)});
        if (!found) {
            ADD_FAILURE() << "the screen has no item " << item.path;
            continue;
        }

        EXPECT_LE(shown.size(), 1) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(r.ts.modal.allUsed());

        const QString report = r.ctx.messageCenterLoaded() ? r.messageCenterText() : QString();
        CheckCount(r, item, report, skater);

        if (item.selection != Selection::Left) {
            const Shown after = ShownOn(r);
            EXPECT_EQ(after, before);
        }

        const QString clipped = ClippedControls(*r.screen).join(QLatin1Char('\n'));
        EXPECT_TRUE(clipped.isEmpty()) << clipped.toStdString();
        if (r.ctx.messageCenterLoaded()) {
            const QString cut = ClippedControls(r.ctx.messageCenter()).join(QLatin1Char('\n'));
            EXPECT_TRUE(cut.isEmpty()) << cut.toStdString();
        }
        if (item.drawsGraph) CheckGraph(r, Pictures(r.ts));

        // The graphs are the same with either model; the reports of the
        // shipped one end with the list of what the walk did not find.
        if (item.shot && item.drawsGraph && shots) {
            EXPECT_TRUE(KeepScreenshot(ScreenGraphs(*r.screen).graphView(), item.shot));
        }
        if (item.shot && !item.drawsGraph) {
            KeepReport(r.ctx.messageCenter(), std::string(ModelName(c.model)) + '-' + item.shot);
        }
    }
    EXPECT_FALSE(figures.empty());
    PrintFigures(c, figures);
}

INSTANTIATE_TEST_SUITE_P(RealEvent, AnalystWalkTest, ::testing::ValuesIn(MenuCases), MenuCaseName);

// The table above covers every item of the Analysis and Graph menus.
TEST(AnalystWalkItems, TheTableHoldsEveryAnalysisAndGraphItem) {
    RealEventScreen r(Model::Season);
    std::set<QString> table;
    for (const ItemSpec& item : Items)
        if (!QLatin1String(item.path).startsWith(QLatin1String("Grid/"))) table.insert(QLatin1String(item.path));
    std::set<QString> menus;
    for (const auto& [path, action] : AnalysisAndGraphItems(*r.screen)) menus.insert(path);
    EXPECT_EQ(menus, table);
}

}  // namespace
}  // namespace duv
