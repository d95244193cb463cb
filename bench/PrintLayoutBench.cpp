// Laying out a long line for the printer: a line of words without a TAB, a
// line without a blank, and a cell too wide for a band of its own in a table
// too wide for the paper, each 10,000 to 160,000 characters long, on paper
// 90 characters wide. The time should grow with the length (it grew with its
// square: 80,000 characters took half a minute).
//
// And a table too wide for the paper (30 cells a row: three bands) under
// column headings of 100 to 6,400 lines, over 300 rows, each row a block of
// its own: the time should grow with the headings, not with the rows times
// the headings. And the same table under 100 heading lines over 1,000 to
// 16,000 rows, every other one with cells in the last band only, in blocks
// of three: the time should grow with the rows.

#include <benchmark/benchmark.h>

#include <QString>

#include "ui/MessagePrintLayout.h"

namespace duv {

namespace {

PrintMetrics Paper() {
    PrintMetrics m;
    m.widthTwips = [](const QString& s) { return 100.0 * s.size(); };
    m.printedWidthTwips = [](const QString& s) { return 104.0 * s.size(); };
    m.lineHeightTwips = 240;
    m.pageHeightTwips = 15840;
    m.rightEdgeTwips = PrintLeftMarginTwips + 9000;
    return m;
}

void Layout(benchmark::State& state, const QString& text) {
    const PrintMetrics paper = Paper();
    for (auto _ : state) benchmark::DoNotOptimize(LayoutMessageText(text, paper));
    state.SetComplexityN(state.range(0));
}

void BM_LineOfWords(benchmark::State& state) {
    Layout(state, QStringLiteral("abcdef ").repeated(static_cast<qsizetype>(state.range(0) / 7)));
}
BENCHMARK(BM_LineOfWords)->RangeMultiplier(2)->Range(10000, 160000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_LineWithoutABlank(benchmark::State& state) {
    Layout(state, QString(static_cast<qsizetype>(state.range(0)), QLatin1Char('x')));
}
BENCHMARK(BM_LineWithoutABlank)->RangeMultiplier(2)->Range(10000, 160000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_TableCell(benchmark::State& state) {
    Layout(state, QStringLiteral("ab\t") + QStringLiteral("abcdef ").repeated(static_cast<qsizetype>(state.range(0) / 7)) +
                      QStringLiteral("\r\ncd\tef"));
}
BENCHMARK(BM_TableCell)->RangeMultiplier(2)->Range(10000, 160000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_TallHeading(benchmark::State& state) {
    QString text = QStringLiteral("Tall headings\r\n\r\n");
    const auto line = [&text](const QString& cell) {
        for (int c = 0; c < 30; ++c) text += cell + (c < 29 ? QStringLiteral("\t") : QStringLiteral("\r\n"));
    };
    for (qsizetype h = 0; h < state.range(0); ++h) line(QStringLiteral("h12345"));
    for (int r = 0; r < 300; ++r) {
        text += QStringLiteral("\r\n");
        line(QStringLiteral("123456"));
    }
    Layout(state, text);
}
BENCHMARK(BM_TallHeading)->RangeMultiplier(4)->Range(100, 6400)->Complexity()->Unit(benchmark::kMillisecond);

void BM_ManyRows(benchmark::State& state) {
    QString text = QStringLiteral("Many rows\r\n\r\n");
    const auto line = [&text](const QString& cell, int from) {
        for (int c = 0; c < 30; ++c)
            text += (c >= from ? cell : QString()) + (c < 29 ? QStringLiteral("\t") : QStringLiteral("\r\n"));
    };
    for (int h = 0; h < 100; ++h) line(QStringLiteral("h12345"), 0);
    text += QStringLiteral("\r\n");
    for (qsizetype r = 0; r < state.range(0); ++r) {
        if (r > 0 && r % 3 == 0) text += QStringLiteral("\r\n");
        line(QStringLiteral("123456"), r % 2 == 0 ? 0 : 25);
    }
    Layout(state, text);
}
BENCHMARK(BM_ManyRows)->RangeMultiplier(4)->Range(1000, 16000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duv

BENCHMARK_MAIN();
