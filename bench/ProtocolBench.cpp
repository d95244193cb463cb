// Reading a large protocol file: 960 segment blocks of 30 skaters and 12
// judges. Listing the competitions reads the whole file once; loading one
// segment afterwards must cost the same wherever it lies in the file.

#include <benchmark/benchmark.h>

#include <memory>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "BigProtocol.h"
#include "model/ProtocolIndex.h"
#include "model/ProtocolReader.h"
#include "support/ProtocolLines.h"

namespace duv {

namespace {

using namespace bench;

void BM_OpenAndListCompetitions(benchmark::State& state) {
    if (!BigProtocolReady(state)) return;
    auto s = std::make_unique<SharedState>();
    const QString path = File().path;
    for (auto _ : state) {
        const ProtocolReadResult r = LoadProtocolFile(*s, path);
        if (!r.ok || s->CompetitionList.size() != Blocks) state.SkipWithError("protocol not loaded");
        benchmark::DoNotOptimize(s->SegmentRecord.NumSkaters);
    }
    state.counters["MB"] = static_cast<double>(File().bytes) / 1e6;
    state.SetBytesProcessed(state.iterations() * File().bytes);
}
BENCHMARK(BM_OpenAndListCompetitions)->Unit(benchmark::kMillisecond);

// The pass over the bytes alone, without opening the file.
void BM_IndexBytes(benchmark::State& state) {
    if (!BigProtocolReady(state)) return;
    QFile f(File().path);
    if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("no file");
    const QByteArray bytes = f.readAll();
    for (auto _ : state) benchmark::DoNotOptimize(IndexProtocolBytes(bytes).size());
}
BENCHMARK(BM_IndexBytes)->Unit(benchmark::kMillisecond);

// Argument: the block to load (first, middle, last).
void BM_LoadSegment(benchmark::State& state) {
    if (!BigProtocolReady(state)) return;
    auto s = std::make_unique<SharedState>();
    if (!LoadProtocolFile(*s, File().path).ok) {
        state.SkipWithError("protocol not loaded");
        return;
    }
    const int block = static_cast<int>(state.range(0));
    const QString code = CodeOf(block).toLower();
    for (auto _ : state) {
        s->CompetitionListIndex = static_cast<Integer>(block);
        const ProtocolReadResult r = LoadProtocolSegment(*s, code);
        if (!r.ok || s->SegmentRecord.NumSkaters != Skaters) state.SkipWithError("segment not loaded");
        benchmark::DoNotOptimize(s->SegmentRecord.Skaters[29].Total);
    }
}
BENCHMARK(BM_LoadSegment)->Arg(0)->Arg(Blocks / 2)->Arg(Blocks - 1)->Unit(benchmark::kMicrosecond);

// A protocol of one skater with `lines` element lines of `fields` fields:
// the segment line announces the most judge columns a count can hold
// (32,767), which the reader passes over field by field before the points.
// Splitting each line once keeps the cost in proportion to the line's
// length.
struct WideProtocol {
    QTemporaryDir dir;
    QString path;

    WideProtocol(int fields, int lines) {
        constexpr int Columns = 32767;
        path = dir.filePath(QStringLiteral("wide.txt"));
        QByteArray grades;
        grades.reserve(static_cast<qsizetype>(fields) * 2 + 32);
        for (int c = 0; c < Columns; ++c) grades += c == 0 ? "2\t" : "1\t";
        grades += "4.50";
        for (int c = Columns + 5; c < fields; ++c) grades += "\t9";
        QByteArray elements;
        for (int i = 1; i <= lines; ++i) elements += QByteArray::number(i) + "\t3T\t4.00\t0.50\t" + grades + "\r\n";
        const QByteArray all = "Competition\tCup\t2005-03-01 14:35:02\r\n"
                               "Segment\tlsp\t1\t07\t1\t" +
                               QByteArray::number(Columns) +
                               "\r\n1\tAnn\tAdams\tClub\t10.00\t4.00\t6.00\t0.00\r\n" + elements +
                               "\t4.00\t4.50\r\n"
                               "\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n"
                               "\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t6.00\r\n"
                               "\t0.00\t0.00\t0.00\t0.00\r\n\t0.00\t0.00\t0.00\r\n";
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(all);
    }
};

void LoadWide(benchmark::State& state, int lines) {
    const WideProtocol file(static_cast<int>(state.range(0)), lines);
    auto s = std::make_unique<SharedState>();
    for (auto _ : state) {
        const ProtocolReadResult r = LoadProtocolFile(*s, file.path);
        if (!r.ok || s->SegmentRecord.Skaters[0].NumElements != lines) {
            state.SkipWithError("protocol not loaded");
            return;
        }
        benchmark::DoNotOptimize(s->SegmentRecord.Skaters[0].Elements[0].Points);
    }
    state.SetComplexityN(state.range(0));
}

// Argument: the number of fields of the one long line.
void BM_LongLine(benchmark::State& state) { LoadWide(state, 1); }
BENCHMARK(BM_LongLine)->Arg(50000)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond)->Complexity();

// The most element lines a skater holds (16), each of 100,000 fields: about
// 3.4 MB, read in well under a second.
void BM_SixteenLongLines(benchmark::State& state) { LoadWide(state, MaxSkaterElements); }
BENCHMARK(BM_SixteenLongLines)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duv

BENCHMARK_MAIN();
