#pragma once
// A results session over a small protocol written by the project's writer,
// with a graph state on a memory clipboard, for the graphs of the loaded
// segment and of the results grid.
//
// "Spring Cup", LSP, 3 judges, 3 skaters, every component factor 1:
//   Anna Alpha:  3T (+1, 0, +2), CSp (0, 0, 0), StSq (+1, +1, +1);
//                PC 1 (6, 6.5, 7), PC 2 (6.5, 6.5, 6.5), PC 3 (5.5, 6.5, 7.5),
//                PC 4 and PC 5 (6, 6.5, 7)
//   Berta Beta:  3T (0, 0, 0), CSp (-1, -1, -1); every PC (5, 5, 5)
//   Cora Gamma:  3T (+2, +2, +2), CSp (+1, +1, +1), StSq (0, 0, 0);
//                PC 1 (8, 7, 7.5), PC 2 (7.5, 7.5, 7.5), PC 3 (8.5, 6.5, 7.5),
//                PC 4 and PC 5 (8, 7, 7.5)
// Worked out by hand (3T 4.0 a step of 1.0, CSp 2.0 and StSq 3.0 a step of
// 0.5; each PC the mean of its marks):
//   panel totals 43, 30.5, 49; judges' totals Anna 40.5, 42, 46.5, Berta
//   30.5 each, Cora 51.5, 46.5, 49; jumps 5, 4, 6; spins 2, 1.5, 2.5;
//   sequences 3.5, 0, 3; skating skills 13, 10, 15; presentation 19.5, 15,
//   22.5; each PC 6.5, 5, 7.5; the SDM of the judges' totals
//   sqrt(9.75 / 3), 0, sqrt(6.25 / 3).
// "Spring Cup", LFS, 9 judges, 1 skater, "Dora Delta": 3T (+1, +1, 0, 0, 0,
//   0, -1, +2, +1) and PC 1 marks 7.25, 7.5, 7.5, 8, 7.125, 7.375, 10, 0, 11
//   (the protocol keeps two decimals).
// "Spring Cup", DCD (waltz), 3 judges, 2 skaters with 4 PCs.

#include <QStringList>

#include "../analysis/EventReportFixture.h"
#include "graphs/GraphUtility.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"

namespace duv {

class PlaceGraphTest : public eventfixture::SessionTest {
protected:
    using SkaterSpec = eventfixture::SkaterSpec;
    using SegmentSpec = eventfixture::SegmentSpec;

    PlaceGraphTest() { s.GraphFileName = QStringLiteral("draw$"); }

    static std::vector<SegmentSpec> Segments() {
        const std::vector<Single> anna{6, 6.5f, 7};
        const std::vector<Single> cora{8, 7, 7.5f};
        SegmentSpec lsp{"Spring Cup", "lsp", 3,
                        {{"Anna Alpha", "",
                          {{"3T", {1, 0, 2}}, {"CSp", {0, 0, 0}}, {"StSq", {1, 1, 1}}},
                          {anna, {6.5f, 6.5f, 6.5f}, {5.5f, 6.5f, 7.5f}, anna, anna}},
                         {"Berta Beta", "", {{"3T", {0, 0, 0}}, {"CSp", {-1, -1, -1}}},
                          eventfixture::SameComponents(5, {5, 5, 5})},
                         {"Cora Gamma", "",
                          {{"3T", {2, 2, 2}}, {"CSp", {1, 1, 1}}, {"StSq", {0, 0, 0}}},
                          {cora, {7.5f, 7.5f, 7.5f}, {8.5f, 6.5f, 7.5f}, cora, cora}}}};
        SegmentSpec lfs{"Spring Cup", "lfs", 9,
                        {{"Dora Delta", "", {{"3T", {1, 1, 0, 0, 0, 0, -1, 2, 1}}},
                          {{7.25f, 7.5f, 7.5f, 8, 7.125f, 7.375f, 10, 0, 11},
                           {7, 7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 7, 7, 7},
                           {7, 7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7, 7, 7, 7}}}}};
        SegmentSpec dcd{"Spring Cup", "dcd", 3,
                        {{"Erin Eps", "Finn Phi", {{"1Wz", {0, 1, 0}}, {"2Wz", {0, 0, 0}}},
                          eventfixture::SameComponents(4, {6, 6, 6})},
                         {"Gina Eta", "Hugo Theta", {{"1Wz", {1, 1, 1}}, {"3Wz", {0, 0, 0}}},
                          eventfixture::SameComponents(4, {5, 5, 5})}},
                        "waltz"};
        return {lsp, lfs, dcd};
    }

    void openSegment(const char* code) { open(Segments(), "Spring Cup", code); }

    const GraphModel& model() { return g.Graph1().model(); }
    GraphControl& graph() { return g.Graph1(); }

    // The sets of the graph, one line each: the legend, then x:y to two
    // decimals and, with bars, the lengths below and above to three
    // ("x:y-b+a").
    QStringList sets(bool bars) {
        QStringList out;
        for (const GraphSeries& set : model().series()) {
            QStringList points;
            for (int i = 0; i < model().numPoints() && i < static_cast<int>(set.points.size()); ++i) {
                const GraphPoint& p = set.points[static_cast<std::size_t>(i)];
                if (!p.given) continue;
                QString text = QString::number(p.x, 'f', 2) + QLatin1Char(':') + QString::number(p.y, 'f', 2);
                if (bars) text += QLatin1Char('-') + QString::number(p.below, 'f', 3) + QLatin1Char('+') +
                                  QString::number(p.above, 'f', 3);
                points << text;
            }
            out << QLatin1Char('[') + set.legend + QStringLiteral("] ") + points.join(QLatin1Char(' '));
        }
        return out;
    }

    // The settings the handler gave before the first helper's own: the log up
    // to the helper's first step ("20=5 20=14" of PlotLabels, "122=0" of a
    // new graph with bars, "67=" of an added set).
    QString handlerSettings() {
        const QString log = model().logText();
        qsizetype end = log.size();
        for (const char* mark : {"20=5 20=14 20=15 122=0", "20=14 20=15 67=", "122=0", "67="}) {
            const qsizetype at = log.indexOf(QLatin1String(mark));
            if (at >= 0 && at < end) end = at;
        }
        return log.left(end).trimmed();
    }

    MemoryGraphClipboard clipboard;
    GraphUtility g{s, results, ts.services, clipboard};
};

}  // namespace duv
