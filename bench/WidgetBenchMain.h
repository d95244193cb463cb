#pragma once
// The main() of a benchmark that drives widgets: an offscreen application
// (unless QT_QPA_PLATFORM says otherwise) around the benchmark run.

#include <benchmark/benchmark.h>

#include <QApplication>

namespace duv::bench {

inline int RunWidgetBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace duv::bench
