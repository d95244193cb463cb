// Valuing elements against point models of 250 to 1,000 rows: the plain
// lookups (results screen, protocol) and the stations' group-aware lookup,
// plus reading a point-model file of that size. The code look-up alone is
// measured twice: a plain pass over the rows (how every lookup worked before
// the index) and the index, including its check against the table.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include "model/ElementValues.h"
#include "model/ModelFiles.h"

namespace duv {

namespace {

// Group words of the generated model and the letter their codes start with.
// Groups of one family share their codes (SPIN "S4" and SBSSPIN "S4"), as the
// real models do, so the stations' preferred groups decide between them.
struct GroupWord {
    const char* group;
    const char* tag;
};
constexpr std::array<GroupWord, 18> Groups{{
    {"JUMP", "J"},  {"SBSJUMP", "J"}, {"SPIN", "S"},    {"SBSSPIN", "S"}, {"DSPIN", "S"},
    {"SEQN", "Q"},  {"PSEQN", "Q"},   {"DSTEP", "Q"},   {"PLIFT", "L"},   {"TWIST", "L"},
    {"DLIFT", "D"}, {"MITF", "M"},    {"CM", "C"},      {"THROW", "T"},   {"DEATHSP", "X"},
    {"PSPIN", "P"}, {"TWIZZLE", "Z"}, {"Blues", "B"},
}};
constexpr int GroupCount = static_cast<int>(Groups.size());

QString CodeOf(const char* tag, int k) { return QLatin1String(tag) + QString::number(k); }

void BuildModel(SharedState& s, int rows) {
    for (int i = 0; i < rows; ++i) {
        const GroupWord& g = Groups[static_cast<std::size_t>(i % GroupCount)];
        PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
        const Single step = 0.1f * static_cast<Single>(1 + i % 7);
        row = {g.group, CodeOf(g.tag, i / GroupCount), 0.5f + 0.01f * static_cast<Single>(i % 500),
               3 * step, 2 * step, step, 0, -step, -2 * step, -3 * step, 1};
    }
    s.IsuModelCount = static_cast<Integer>(rows);
    s.EventSetup.EventLevel = "SENIOR";
    s.SelectedDance = "Blues";
}

struct Element {
    QString kind;
    QString code;
    Single grade;
    QString segment;
};

// A fixed mix: jumps alone, in combinations and sequences; spins, steps,
// lifts, dance lifts, compulsory-dance patterns; one element in twenty has a
// code that is in no row (a full scan) and one in ten is "failed".
std::vector<Element> MakeElements(int count, int rows) {
    std::mt19937 random(20240611u);
    const int perGroup = std::max(1, rows / GroupCount);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto code = [&](const char* tag) {
        return pick(20) == 0 ? QStringLiteral("NOPE%1").arg(pick(100)) : CodeOf(tag, pick(perGroup));
    };
    static const char* const segments[] = {"LSP", "MFS", "PSP", "PFS", "DOD", "DFD", "DCD"};
    std::vector<Element> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Element e;
        e.grade = pick(10) == 0 ? -100.0f : static_cast<Single>(pick(7) - 3);
        e.segment = segments[pick(7)];
        switch (pick(12)) {
        case 0:
        case 1:
        case 2: {
            e.kind = "JUMP";
            const int parts = 1 + pick(3);
            e.code = code("J");
            for (int p = 1; p < parts; ++p) e.code += "+" + code("J");
            const int closing = pick(3);
            if (closing == 1) e.code += "+comb";
            if (closing == 2) e.code += "+seq";
            break;
        }
        case 3: e.kind = "SPIN"; e.code = code("S"); break;
        case 4: e.kind = "SEQN"; e.code = code("Q"); break;
        case 5: e.kind = "PLIFT"; e.code = code("L"); break;
        case 6: e.kind = "DLIFT"; e.code = code("D") + (pick(2) ? "+" + code("D") : QString()); break;
        case 7: e.kind = "DSPIN"; e.code = code("S"); break;
        case 8: e.kind = "DSEQN"; e.code = code("Q"); break;
        case 9: e.kind = "THROW"; e.code = code("T"); break;
        case 10: e.kind = "MITF"; e.code = code("M"); break;
        default: e.kind = "CDSEQ"; e.code = code("B"); break;
        }
        out.push_back(e);
    }
    return out;
}

template <bool Station>
void ValueAll(benchmark::State& state, int elementCount, int rowCount, std::int64_t complexityN) {
    auto s = std::make_unique<SharedState>();
    BuildModel(*s, rowCount);
    const std::vector<Element> elements = MakeElements(elementCount, rowCount);
    for (auto _ : state) {
        double total = 0;
        for (const Element& e : elements) {
            if constexpr (Station)
                total += StationElementPoints(*s, e.kind, e.code, e.grade, e.segment);
            else
                total += ElementPoints(*s, e.kind, e.code, e.grade);
            total += s->ElementGoeValue;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * elementCount);
    state.SetComplexityN(complexityN);
}

// The codes of the elements' "+" parts, as the lookups ask for them.
std::vector<QString> PartCodes(const std::vector<Element>& elements) {
    std::vector<QString> codes;
    for (const Element& e : elements)
        for (const QString& part : e.code.split(QLatin1Char('+'))) codes.push_back(part);
    return codes;
}

// The first row with the code ignoring case, row by row.
int ScanFirstRow(const SharedState& s, const QString& code) {
    for (int i = 0; i < s.IsuModelCount; ++i) {
        const QString& c = s.IsuPointModel[static_cast<std::size_t>(i)].Code;
        if (c.size() == code.size() && c.compare(code, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// Arguments: elements, rows.
template <bool Indexed>
void FindCodes(benchmark::State& state) {
    auto s = std::make_unique<SharedState>();
    const int rows = static_cast<int>(state.range(1));
    BuildModel(*s, rows);
    const std::vector<QString> codes = PartCodes(MakeElements(static_cast<int>(state.range(0)), rows));
    for (auto _ : state) {
        long long sum = 0;
        for (const QString& code : codes) {
            if constexpr (Indexed)
                sum += s->IsuModelIndex.refresh(s->IsuPointModel, s->IsuModelCount).firstIgnoringCase(code);
            else
                sum += ScanFirstRow(*s, code);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(codes.size()));
    state.counters["codes"] = static_cast<double>(codes.size());
}
void BM_FindCode_Scan(benchmark::State& state) { FindCodes<false>(state); }
void BM_FindCode_Index(benchmark::State& state) { FindCodes<true>(state); }

// Elements 1k..10k against 1,000 rows.
void BM_ElementPoints_Elements(benchmark::State& state) {
    ValueAll<false>(state, static_cast<int>(state.range(0)), PointModelRows, state.range(0));
}
void BM_StationElementPoints_Elements(benchmark::State& state) {
    ValueAll<true>(state, static_cast<int>(state.range(0)), PointModelRows, state.range(0));
}
// 10,000 elements against 250..1,000 rows.
void BM_ElementPoints_Rows(benchmark::State& state) {
    ValueAll<false>(state, 10000, static_cast<int>(state.range(0)), state.range(0));
}
void BM_StationElementPoints_Rows(benchmark::State& state) {
    ValueAll<true>(state, 10000, static_cast<int>(state.range(0)), state.range(0));
}

// Reading an "ISU" point-model file of 250..1,000 rows.
void BM_LoadPointModel(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("ISUPointModel.txt");
    {
        auto s = std::make_unique<SharedState>();
        BuildModel(*s, rows);
        if (!SavePointModel(s->IsuPointModel, rows, path, "ISU").ok) {
            state.SkipWithError("could not write the point-model file");
            return;
        }
    }
    auto s = std::make_unique<SharedState>();
    for (auto _ : state) {
        const ModelFileResult r = LoadPointModel(*s, s->IsuPointModel, path);
        if (!r.ok || s->LoadedRowCount != rows) {
            state.SkipWithError("the point-model file did not read back");
            return;
        }
        benchmark::DoNotOptimize(s->IsuPointModel[0].Base);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetComplexityN(rows);
}

}  // namespace

BENCHMARK(BM_ElementPoints_Elements)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_StationElementPoints_Elements)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ElementPoints_Rows)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_StationElementPoints_Rows)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FindCode_Scan)->ArgsProduct({{1000, 5000, 10000}, {250, 500, 1000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCode_Index)->ArgsProduct({{1000, 5000, 10000}, {250, 500, 1000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPointModel)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace duv

BENCHMARK_MAIN();
