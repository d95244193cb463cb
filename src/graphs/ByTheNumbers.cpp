#include "graphs/ByTheNumbers.h"

#include "analysis/AnomalyReport.h"
#include "analysis/EventResults.h"
#include "analysis/SegmentReport.h"
#include "graphs/EventGraphs.h"
#include "graphs/GraphUtility.h"
#include "graphs/SegmentGraphs.h"
#include "model/ProtocolReader.h"
#include "platform/GraphControl.h"
#include "results/ROREzivodu.h"
#include "ui/AppContext.h"
#include "ui/MESSAGE1.h"

namespace duv {

namespace {

// The discipline each position of the segment list opens.
const char* DisciplineOf(int position) {
    switch (position) {
    case 0: return " Ladies";
    case 2: return " Men";
    case 4: return " Pairs";
    case 6: return " Dance";
    default: return nullptr;
    }
}

bool ClosesDiscipline(int position) { return position == 1 || position == 3 || position == 5 || position == 8; }

}  // namespace

QString SegmentsNotFoundText(const QStringList& codes) {
    return SegmentNotFoundText + QStringLiteral(": ") + codes.join(QStringLiteral(", "));
}

ByTheNumbersOutcome ByTheNumbers(ResultsSession& session, GraphUtility& graphs, EventResultsData& data,
                                 AnomalyTables& anomalies, const ReportWalkHooks& hooks) {
    ByTheNumbersOutcome out;
    SharedState& s = session.shared();
    // Without a protocol's competition there is no segment to load.
    if (s.CompetitionList.isEmpty() || !session.state().ListsEnabled) return out;
    // The walks say "Event Segment Not Found" for every segment they miss:
    // the run names the missing segments once, at the end.
    ReportWalkHooks inner = hooks;
    inner.showMessages = [&hooks](const QStringList& messages) {
        QStringList rest;
        for (const QString& text : messages)
            if (text != SegmentNotFoundText) rest << text;
        hooks.show(rest);
    };

    // A discipline whose first segment is missing has no graph of its own:
    // its last segment adds nothing to another discipline's graph.
    bool disciplineGraph = false;
    const QStringList& codes = ProtocolSegmentCodes();
    for (int i = 0; i < codes.size(); ++i) {
        inner.show(session.selectSegment(i));
        const char* discipline = DisciplineOf(i);
        if (discipline) disciplineGraph = false;
        if (session.state().SegmentFound == 0) {
            out.notFound << codes.at(i);
            continue;
        }
        SegmentReport(session, inner);
        if (discipline) {
            s.GraphFileName = QStringLiteral("Draw$ ") + session.eventListText();
            graphs.Graph1().set(graphset::GraphTitle, session.competitionListText() + QLatin1String(discipline));
            out.drawn = SegmentItem(session, graphs, 0, inner) || out.drawn;
            disciplineGraph = true;
            continue;
        }
        if (ClosesDiscipline(i)) EventResults(session, data, 1, inner);
        if (!disciplineGraph) continue;
        out.drawn = SegmentItem(session, graphs, 1, inner) || out.drawn;
        if (ClosesDiscipline(i)) out.drawn = EventItem(session, graphs, data, 1, inner) || out.drawn;
    }
    AnalyzeAnomalies(session, anomalies, inner.showMessages);
    s.GraphFileName = QStringLiteral("Draw$");
    graphs.Graph1().set(graphset::GraphTitle, QString());
    // A gatherer installed on the session has named each missing segment.
    if (!out.notFound.isEmpty() && !session.notices()) hooks.show({SegmentsNotFoundText(out.notFound)});
    return out;
}

ByTheNumbersOutcome ByTheNumbers(ROREzivodu& screen, GraphUtility& graphs) {
    AppContext& ctx = screen.context();
    MESSAGE1& center = ctx.showMessageCenter();
    center.setWindowState(Qt::WindowMinimized);
    EventResultsData data;
    AnomalyTables anomalies;
    ByTheNumbersOutcome out;
    {
        MessageCenterBatch batch(ctx.state);
        out = ByTheNumbers(screen.session(), graphs, data, anomalies, ScreenWalkHooks(screen));
    }
    center.setWindowState(Qt::WindowMaximized);
    ctx.showMessageCenter();
    screen.refresh();
    if (out.drawn) graphs.showGraphView();
    return out;
}

}  // namespace duv
