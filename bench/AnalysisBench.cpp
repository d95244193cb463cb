// The analyst's reports over a protocol of many competitions, each with all
// nine segments (30 skaters, 9 judges), walked through the results session as
// the Analysis menu walks it. Each case runs over 25, 50 and 100 competitions
// so that the growth with the number of competitions shows.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "BigProtocol.h"
#include "analysis/AnomalyReport.h"
#include "analysis/BiasSimulation.h"
#include "analysis/EventResults.h"
#include "analysis/SegmentReport.h"
#include "model/ProtocolReader.h"
#include "results/ResultsSession.h"

namespace duv {

namespace {

using namespace bench;

constexpr int EventJudges = 9;

// A protocol of `competitions` competitions "Cup 0", "Cup 1", ..., each with
// one competition line followed by the nine segment blocks.
struct EventProtocol {
    QTemporaryDir dir;
    QString path;

    explicit EventProtocol(int competitions) {
        path = dir.filePath(QStringLiteral("event.txt"));
        const QStringList& codes = ProtocolSegmentCodes();
        std::vector<QByteArray> blocks;
        for (const QString& code : codes) blocks.push_back(SkaterBlocks(EventJudges, code.toLower()));
        QByteArray all;
        for (int c = 0; c < competitions; ++c) {
            all += "Competition\tCup " + QByteArray::number(c) + "\t2005-03-01 14:35:02\r\n";
            for (int k = 0; k < codes.size(); ++k) {
                all += "Segment\t" + codes.at(k).toLower().toLatin1() + "\t" + QByteArray::number(Skaters) + "\t12\t" +
                       QByteArray::number(EventJudges) + "\t" + QByteArray::number(EventJudges);
                if (k == 6) all += "\tBlues";
                all += "\r\n" + blocks[static_cast<std::size_t>(k)];
            }
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(all);
    }
};

// Built once per size, before the timing.
EventProtocol& ProtocolOf(int competitions) {
    static std::map<int, std::unique_ptr<EventProtocol>> files;
    auto& file = files[competitions];
    if (!file) file = std::make_unique<EventProtocol>(competitions);
    return *file;
}

struct Session {
    std::unique_ptr<SharedState> shared = std::make_unique<SharedState>();
    std::unique_ptr<ResultsState> state = std::make_unique<ResultsState>();
    ResultsSession session{*shared, *state};
};

// The shipped ISU point model with the triple Lutz the protocol uses, and the
// protocol opened.
bool OpenProtocol(Session& run, benchmark::State& state, int competitions) {
    SharedState& s = *run.shared;
    if (!LoadProtocolPointModel(s)) {
        state.SkipWithError("the point model did not load");
        return false;
    }
    run.session.loadScreen();
    run.session.openProtocol(ProtocolOf(competitions).path);
    if (s.CompetitionList.size() != competitions) {
        state.SkipWithError("the protocol did not open");
        return false;
    }
    return true;
}

void Report(benchmark::State& state, int competitions, int skaterPasses) {
    state.counters["competitions"] = competitions;
    state.counters["per_competition_ms"] = benchmark::Counter(
        static_cast<double>(competitions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["skater_passes"] = skaterPasses;
}

// Analysis "Anomalies" for every competition in turn: all nine segments of
// each, every skater selected and counted.
void BM_AnomalyReport(benchmark::State& state) {
    const int competitions = static_cast<int>(state.range(0));
    ProtocolOf(competitions);
    Session run;
    if (!OpenProtocol(run, state, competitions)) return;
    AnomalyTables tables;
    const WalkMessages ignore = [](const QStringList&) {};
    for (auto _ : state) {
        for (int c = 0; c < competitions; ++c) {
            run.session.selectCompetition(c);
            AnalyzeAnomalies(run.session, tables, ignore);
        }
        benchmark::DoNotOptimize(run.shared->Reports.MessageCenterText.size());
        run.shared->Reports.MessageCenterText.clear();
    }
    Report(state, competitions, competitions * 9 * Skaters);
}

// Analysis "Bias" for each of the nine segment codes: every competition, every
// skater, nine windows of one judge on a panel of nine, each helped and
// hindered (19 skater computations per skater).
void BM_HelpAndHinder(benchmark::State& state) {
    const int competitions = static_cast<int>(state.range(0));
    ProtocolOf(competitions);
    Session run;
    if (!OpenProtocol(run, state, competitions)) return;
    const WalkMessages ignore = [](const QStringList&) {};
    for (auto _ : state) {
        for (int k = 0; k < ProtocolSegmentCodes().size(); ++k) {
            run.session.selectSegment(k);
            SimulateHelpAndHinder(run.session, ignore);
        }
        benchmark::DoNotOptimize(run.shared->Reports.MessageCenterText.size());
        run.shared->Reports.MessageCenterText.clear();
    }
    Report(state, competitions, competitions * 9 * Skaters * 19);
}

}  // namespace

BENCHMARK(BM_AnomalyReport)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HelpAndHinder)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---------------------------------------------------------------------------
// The segment report and event results: their cases go here, over the same
// protocols (ProtocolOf) and sessions (OpenProtocol), registered the same way.
// ---------------------------------------------------------------------------

namespace {

// Analysis "Segment" for every segment of every competition: each skater
// selected, ranked by each judge and by the panel, all ten sections written.
void BM_SegmentReport(benchmark::State& state) {
    const int competitions = static_cast<int>(state.range(0));
    ProtocolOf(competitions);
    Session run;
    if (!OpenProtocol(run, state, competitions)) return;
    for (auto _ : state) {
        for (int c = 0; c < competitions; ++c) {
            run.session.selectCompetition(c);
            for (int k = 0; k < ProtocolSegmentCodes().size(); ++k) {
                run.session.selectSegment(k);
                benchmark::DoNotOptimize(SegmentReport(run.session).GoeCounts);
            }
        }
        run.shared->Reports.MessageCenterText.clear();
    }
    Report(state, competitions, competitions * 9 * Skaters * 2);
}

// Analysis "Event" with its report for the four events of every competition
// (singles twice, pairs, dance), each segment loaded and every skater computed.
void BM_EventResults(benchmark::State& state) {
    const int competitions = static_cast<int>(state.range(0));
    ProtocolOf(competitions);
    Session run;
    if (!OpenProtocol(run, state, competitions)) return;
    auto data = std::make_unique<EventResultsData>();
    for (auto _ : state) {
        for (int c = 0; c < competitions; ++c) {
            run.session.selectCompetition(c);
            for (const int free : {1, 3, 5, 8}) {
                run.session.selectSegment(free);
                EventResults(run.session, *data, 1);
                benchmark::DoNotOptimize(data->EventResultCount);
            }
        }
        run.shared->Reports.MessageCenterText.clear();
    }
    Report(state, competitions, competitions * 9 * Skaters);
}

}  // namespace

BENCHMARK(BM_SegmentReport)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EventResults)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace duv

BENCHMARK_MAIN();
