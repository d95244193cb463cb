#pragma once
// The graphs over a results session: protocols written by the project's own
// writer (the event report fixtures), a graph state with a clipboard the
// tests read, and the backdrop picture in the program folder.

#include <QStringList>

#include "../analysis/EventReportFixture.h"
#include "graphs/GraphUtility.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"
#include "platform/MetafileBackdrop.h"

namespace duv {

namespace trendfixture {

using namespace eventfixture;

// Three judges; every judge gives the same grade to an element and the same
// mark to every component, so each panel figure is worked out by hand:
// 3T is 4 + grade, CSp 2 + grade / 2, StSq 3 + grade / 2, and the five
// components (factor 1) give 2 x mark skating skills and 3 x mark presentation.
inline SkaterSpec Skater(const char* name, int jump, int spin, int seq, Single mark) {
    return {name, "", {{"3T", {jump, jump, jump}}, {"CSp", {spin, spin, spin}}, {"StSq", {seq, seq, seq}}},
            SameComponents(5, {mark, mark, mark})};
}

class GraphSessionTest : public SessionTest {
protected:
    GraphSessionTest() { ts.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture()); }

    GraphControl& graph() { return g.Graph1(); }
    const GraphModel& model() { return g.Graph1().model(); }
    // The values of one series.
    std::vector<double> ys(int set) {
        std::vector<double> out;
        for (const GraphPoint& p : model().series().at(static_cast<std::size_t>(set)).points)
            out.push_back(p.y);
        return out;
    }
    QStringList labels(int set) {
        QStringList out;
        for (const GraphPoint& p : model().series().at(static_cast<std::size_t>(set)).points)
            out << p.label;
        return out;
    }

    // The selections of the three lists.
    struct Selection {
        int competition, event, skater;
        bool operator==(const Selection&) const = default;
    };
    Selection selection() const { return {s.CompetitionListIndex, s.EventListIndex, results.SkaterListIndex}; }

    MemoryGraphClipboard clipboard;
    GraphUtility g{s, results, ts.services, clipboard};
};

// The Anna Alt fixture: her short program in three competitions (second on
// the list in the second, beside "anna alt" in the third), and a fourth
// competition that has no short program.
inline std::vector<SegmentSpec> ThreeCompetitions() {
    return {
        {"Spring Cup", "lsp", 3, {Skater("Anna Alt", 0, 0, 0, 5), Skater("Bea Berg", 1, 1, 1, 7)}},
        {"Summer Cup", "lsp", 3, {Skater("Bea Berg", 0, 0, 0, 7), Skater("Anna Alt", 1, 1, 0, 6)}},
        {"Autumn Cup", "lsp", 3, {Skater("anna alt", 0, 0, 0, 4), Skater("Anna Alt", 2, 0, 2, 6)}},
        {"Winter Cup", "lfs", 3, {Skater("Anna Alt", 3, 3, 3, 9)}},
    };
}

}  // namespace trendfixture

}  // namespace duv
