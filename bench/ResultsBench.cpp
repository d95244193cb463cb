// Re-scoring every skater of the large protocol (960 segments of 30 skaters,
// 28,800 performances) through the results session, once per trimming method:
// the segment list selects "LSP" and then "LFS", the competition list walks
// every competition, and each skater is selected (element decoding, the trim,
// the panel calculation). Reports the time per performance.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "BigProtocol.h"
#include "model/ProtocolReader.h"
#include "results/ResultsSession.h"

namespace duv {

namespace {

using namespace bench;

constexpr std::array<const char*, 6> MethodNames{"Mean", "STM", "DTM", "Anom", "Med", "Maj"};

struct Session {
    std::unique_ptr<SharedState> shared = std::make_unique<SharedState>();
    std::unique_ptr<ResultsState> state = std::make_unique<ResultsState>();
    ResultsSession session{*shared, *state};
};

// The shipped ISU point model, plus the triple Lutz the generated protocol
// uses, and the protocol opened with its first segment shown.
bool OpenProtocol(Session& run, benchmark::State& state) {
    if (!BigProtocolReady(state)) return false;
    SharedState& s = *run.shared;
    if (!LoadProtocolPointModel(s)) {
        state.SkipWithError("the point model did not load");
        return false;
    }
    run.session.loadScreen();
    const QStringList messages = run.session.openProtocol(File().path);
    if (!messages.isEmpty() || s.CompetitionList.size() != Blocks) {
        state.SkipWithError(qPrintable(QStringLiteral("the protocol did not open: ") + messages.join(QLatin1String("; "))));
        return false;
    }
    return true;
}

// Selects every skater of the loaded segment; false when one has no total.
bool ScoreSkaters(ResultsSession& session) {
    for (int k = 0; k < Skaters; ++k) {
        session.selectSkater(k);
        benchmark::DoNotOptimize(session.state().PanelTotal[static_cast<std::size_t>(k)]);
    }
    return session.state().PanelTotal[0] != 0;
}

// Argument: the trimming method (TrimMethodType 0..5).
void BM_RescoreProtocol(benchmark::State& state) {
    File();  // built before the timing
    Session run;
    SharedState& s = *run.shared;
    if (!OpenProtocol(run, state)) return;
    run.state->TrimMethod = static_cast<TrimMethodType>(state.range(0));
    const QStringList& codes = ProtocolSegmentCodes();
    for (auto _ : state) {
        for (int parity = 0; parity < 2; ++parity) {
            run.session.selectSegment(static_cast<int>(codes.indexOf(CodeOf(parity))));
            for (int block = parity; block < Blocks; block += 2) {
                run.session.selectCompetition(block);
                if (s.SegmentRecord.NumSkaters != Skaters || !ScoreSkaters(run.session)) {
                    state.SkipWithError("a segment did not score");
                    return;
                }
            }
        }
    }
    const double performances = static_cast<double>(Blocks) * Skaters;
    state.SetLabel(MethodNames[static_cast<std::size_t>(state.range(0))]);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(performances));
    // Seconds per performance (shown in the benchmark's time unit).
    state.counters["per_performance"] =
        benchmark::Counter(performances, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RescoreProtocol)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// One skater selected again and again in one segment: what the screen asks of
// the core for each click in the skater list (the grid repaint comes on top).
void BM_SelectSkater(benchmark::State& state) {
    Session run;
    if (!OpenProtocol(run, state)) return;
    run.state->TrimMethod = static_cast<TrimMethodType>(state.range(0));
    int k = 0;
    for (auto _ : state) {
        run.session.selectSkater(k);
        k = (k + 1) % Skaters;
        benchmark::DoNotOptimize(run.state->PanelTotal[0]);
    }
    state.SetLabel(MethodNames[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_SelectSkater)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace duv

BENCHMARK_MAIN();
