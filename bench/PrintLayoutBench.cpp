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
//
// And a title of 2,500 to 40,000 words on one line (a paragraph pasted
// above the table) over two rows of 2,000 cells on a page twenty characters
// wide: the time and the memory should grow with the text (with the title
// printed over every band, 20,000 words took 2.6 s, 426 MB and 139,626
// pages). The memory is the most the layout held above what the program
// held before it, measured in a copy of the program.

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <benchmark/benchmark.h>

#include <QString>

#include "MadeTables.h"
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

// Kilobytes resident now.
long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The most kilobytes a layout of the text holds above what the program holds
// before it, measured in a copy of the program (which holds no thread, and
// tells the figure through a pipe); -1 where that cannot be measured.
long PeakKilobytes(const QString& text, const PrintMetrics& paper) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    // What earlier layouts freed is given back before the copy is made: the
    // copy's peak starts at what it holds when it is made.
    malloc_trim(0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const long before = ResidentKilobytes();
        benchmark::DoNotOptimize(LayoutMessageText(text, paper));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long held = usage.ru_maxrss - before;
        const bool told = write(pipeEnds[1], &held, sizeof held) == static_cast<ssize_t>(sizeof held);
        _exit(told ? 0 : 1);
    }
    close(pipeEnds[1]);
    long held = -1;
    if (child < 0 || read(pipeEnds[0], &held, sizeof held) != static_cast<ssize_t>(sizeof held)) held = -1;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0 && (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) held = -1;
    return held;
}

void BM_LongTitle(benchmark::State& state) {
    PrintMetrics paper;
    paper.widthTwips = [](const QString& s) { return 100.0 * s.size(); };
    paper.lineHeightTwips = 240;
    paper.pageHeightTwips = 4000;
    paper.rightEdgeTwips = 3080;
    const QString text =
        TitleOfWords(static_cast<int>(state.range(0))) + QStringLiteral("\r\n\r\n") + WideTable(2000, 2);
    int pages = 0;
    for (auto _ : state) {
        const PrintJob job = LayoutMessageText(text, paper);
        pages = job.pieces.isEmpty() ? 0 : job.pieces.back().page + 1;
        benchmark::DoNotOptimize(job);
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = static_cast<double>(PeakKilobytes(text, paper)) / 1024;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongTitle)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Complexity()->Unit(
    benchmark::kMillisecond);

}  // namespace

}  // namespace duv

BENCHMARK_MAIN();
