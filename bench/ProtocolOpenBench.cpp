// Opening a protocol reads the whole file (a damaged line anywhere is shown
// at once), and "Save Protocol" reads it whole before it appends. Both are
// measured against the least any reader of the file costs: a plain getline
// loop over the same file. Each case times the two in turn, so that a busy
// machine slows both alike; "ratio" is the reader's time over the loop's.
//
// The files: a real event (8 segments, 68 KB), a season of 100 segments, a
// file of 9 MB and one just under the readers' size limit, these three made
// of the real event's blocks, each under a competition of its own; and the
// generated protocol of the other benchmarks (BigProtocol.h), also just under
// the limit.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "BigProtocol.h"
#include "model/FileIO.h"
#include "model/ProtocolReader.h"

namespace duv {

namespace {

const QString RealEvent = QStringLiteral(DUV_SOURCE_TEST_DATA_DIR "/real-events/gpcan2017.txt");

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The real event's segment blocks, each with its competition line.
std::vector<QByteArray> RealBlocks() {
    const QByteArray all = ReadAll(RealEvent);
    std::vector<QByteArray> blocks;
    qsizetype at = 0;
    while (at < all.size()) {
        qsizetype next = all.indexOf("\nCompetition\t", at);
        next = next < 0 ? all.size() : next + 1;
        blocks.push_back(all.mid(at, next - at));
        at = next;
    }
    return blocks;
}

enum Size { Event, Season, NineMB, NearLimit, Generated };
constexpr const char* SizeNames[] = {"real_event", "100_segments", "9MB", "near_limit", "generated_near_limit"};

struct TestFile {
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
    int segments = 0;
    int competitions = 0;

    explicit TestFile(Size size) {
        if (size == Event) {
            path = RealEvent;
        } else if (size == Generated) {
            path = bench::File().unreadable.isEmpty() ? bench::File().path : QString();
        } else {
            path = dir.filePath(QStringLiteral("protocol.txt"));
            const std::vector<QByteArray> blocks = RealBlocks();
            const qint64 limit = size == Season ? std::numeric_limits<qint64>::max()
                                 : size == NineMB ? qint64(9'000'000)
                                                  : MaxProtocolFileBytes;
            const int most = size == Season ? 100 : std::numeric_limits<int>::max();
            QByteArray all;
            for (int k = 0; k < most && !blocks.empty(); ++k) {
                // Each block under a competition of its own name.
                QByteArray block = blocks[static_cast<std::size_t>(k) % blocks.size()];
                block.replace("Skate Canada International", "Skate Canada " + QByteArray::number(k));
                if (all.size() + block.size() > limit) break;
                all += block;
            }
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(all);
        }
        const QByteArray all = ReadAll(path);
        bytes = all.size();
        segments = static_cast<int>(all.count("\nSegment\t")) + (all.startsWith("Segment\t") ? 1 : 0);
        competitions = static_cast<int>(all.count("Competition\t"));
    }
};

TestFile& FileOf(Size size) {
    static std::map<Size, std::unique_ptr<TestFile>> files;
    auto& file = files[size];
    if (!file) file = std::make_unique<TestFile>(size);
    return *file;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The loop every reader is measured against; the count of lines read.
long GetlineLoop(const QString& path) {
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::string line;
    long lines = 0;
    while (std::getline(in, line)) ++lines;
    return lines;
}

// Times `reader` and the getline loop in turn; the benchmark's time is the
// reader's.
template <typename Reader>
void AgainstGetline(benchmark::State& state, Reader reader) {
    const TestFile& file = FileOf(static_cast<Size>(state.range(0)));
    if (file.bytes == 0) {
        state.SkipWithError("the test file was not made");
        return;
    }
    double readerSeconds = 0;
    double loopSeconds = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(GetlineLoop(file.path));
        loopSeconds += Seconds(start);
        start = Clock::now();
        const bool ok = reader(file);
        const double took = Seconds(start);
        readerSeconds += took;
        state.SetIterationTime(took);
        if (!ok) {
            state.SkipWithError("the protocol was not read");
            return;
        }
    }
    state.SetLabel(SizeNames[state.range(0)]);
    state.counters["MB"] = static_cast<double>(file.bytes) / 1e6;
    state.counters["segments"] = file.segments;
    state.counters["getline_ms"] = 1e3 * loopSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = loopSeconds > 0 ? readerSeconds / loopSeconds : 0;
}

// Opening the file with `open` (LoadProtocolFile or OpenProtocol), which
// must list every competition and load a segment.
void OpenAgainstGetline(benchmark::State& state, ProtocolReadResult (*open)(SharedState&, const QString&)) {
    auto s = std::make_unique<SharedState>();
    AgainstGetline(state, [&](const TestFile& file) {
        const ProtocolReadResult r = open(*s, file.path);
        return r.ok && s->CompetitionList.size() == file.competitions && s->SegmentRecord.NumSkaters > 0;
    });
}

// Opening the file: every segment checked, the competitions listed and the
// first segment loaded.
void BM_OpenAgainstGetline(benchmark::State& state) { OpenAgainstGetline(state, LoadProtocolFile); }
BENCHMARK(BM_OpenAgainstGetline)->DenseRange(Event, Generated)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Open Protocol" on the results screen: the same, and the segment list's
// entry of the loaded segment selected, which loads that segment again.
void BM_OpenProtocolAgainstGetline(benchmark::State& state) { OpenAgainstGetline(state, OpenProtocol); }
BENCHMARK(BM_OpenProtocolAgainstGetline)->DenseRange(Event, Generated)->UseManualTime()->Unit(benchmark::kMillisecond);

// What "Save Protocol" checks before it appends: the file's bytes, which it
// has read whole to write them out again with the new block, read as a
// protocol.
void BM_SaveCheckAgainstGetline(benchmark::State& state) {
    // The save's own read, before the timing.
    QByteArray bytes;
    const TestFile& file = FileOf(static_cast<Size>(state.range(0)));
    if (file.bytes > 0) ReadPlainFile(file.path, MaxProtocolFileBytes, bytes);
    AgainstGetline(state, [&](const TestFile&) { return !bytes.isEmpty() && ReadsAsProtocol(bytes); });
}
BENCHMARK(BM_SaveCheckAgainstGetline)->DenseRange(Event, Generated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duv

BENCHMARK_MAIN();
