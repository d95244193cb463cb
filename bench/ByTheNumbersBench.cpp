// Analysis "ByTheNumbers" over one competition with all nine segments of 30
// skaters and 9 judges: every segment report, the event results of the four
// events, the segment and event graphs with their pictures, and the
// anomalies. Runs offscreen with the test doubles.

#include <benchmark/benchmark.h>

#include <memory>

#include "BigProtocol.h"
#include "WidgetBenchMain.h"
#include "analysis/AnomalyTables.h"
#include "analysis/EventResults.h"
#include "graphs/ByTheNumbers.h"
#include "graphs/GraphUtility.h"
#include "model/ProtocolReader.h"
#include "platform/GraphClipboard.h"
#include "platform/MetafileBackdrop.h"
#include "results/ResultsSession.h"
#include "support/TestServices.h"

namespace duv {

namespace {

using namespace bench;

constexpr int BatchJudges = 9;

// Batch's constructor writes the backdrop picture and a protocol of one competition holding every
// segment code, loads the point model and opens the protocol; ok ends true only when the model
// loaded and exactly one competition was read.
struct Batch {
    Batch() {
        t.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
        SharedState& s = *t.state;
        s.GraphFileName = QStringLiteral("draw$");
        const QStringList& codes = ProtocolSegmentCodes();
        QByteArray all = "Competition\tSpring Cup\t2005-03-01 14:35:02\r\n";
        for (int k = 0; k < codes.size(); ++k) {
            const QString code = codes.at(k).toLower();
            all += "Segment\t" + code.toLatin1() + "\t" + QByteArray::number(Skaters) + "\t12\t" +
                   QByteArray::number(BatchJudges) + "\t" + QByteArray::number(BatchJudges);
            // Only the seventh segment line, index 6, gets the extra field "Blues".
            if (k == 6) all += "\tBlues";
            all += "\r\n" + SkaterBlocks(BatchJudges, code);
        }
        t.writeFile(QStringLiteral("protocol.txt"), all);
        ok = LoadProtocolPointModel(s);
        session.loadScreen();
        session.openProtocol(t.path(QStringLiteral("protocol.txt")));
        // A protocol that did not open leaves CompetitionList with a size other than one, so this
        // catches it after the model check.
        ok = ok && s.CompetitionList.size() == 1;
    }

    TestServices t;
    std::unique_ptr<ResultsState> results = std::make_unique<ResultsState>();
    // The session holds references to *t.state and *results, so t and results must stay declared
    // above it to be built first.
    ResultsSession session{*t.state, *results};
    MemoryGraphClipboard clipboard;
    GraphUtility g{*t.state, *results, t.services, clipboard};
    std::unique_ptr<EventResultsData> data = std::make_unique<EventResultsData>();
    AnomalyTables anomalies;
    bool ok = false;
};

void BM_ByTheNumbers9Segments30Skaters(benchmark::State& state) {
    Batch batch;
    if (!batch.ok) {
        state.SkipWithError("the protocol did not open");
        return;
    }
    for (auto _ : state) {
        const ByTheNumbersOutcome out = ByTheNumbers(batch.session, batch.g, *batch.data, batch.anomalies);
        // Any segment not found, or nothing drawn, marks the run as failed rather than timing an
        // incomplete pass.
        if (!out.notFound.isEmpty() || !out.drawn) state.SkipWithError("a segment was not found or nothing drawn");
        // Clearing the message text keeps each pass from appending to the text of the passes
        // before it.
        batch.t.state->Reports.MessageCenterText.clear();
    }
}
// A fixed three passes, since each pass covers the whole competition.
BENCHMARK(BM_ByTheNumbers9Segments30Skaters)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace duv

int main(int argc, char** argv) { return duv::bench::RunWidgetBenchmarks(argc, argv); }
