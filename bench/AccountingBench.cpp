// Showing another skater on the Manual Accounting screen, offscreen: 14
// judges and 40 skaters of 17 graded elements each, every judge's grades
// different from skater to skater, so that each step rewrites the 238 grade
// boxes with their colours, the row labels and flags and the 28 totals.
// ">" walks the list and the list starts again at the first skater. Arg 1
// also paints the whole screen after each step. Reports the time per step.

#include <benchmark/benchmark.h>

#include <memory>

#include <QComboBox>
#include <QPushButton>

#include "WidgetBenchMain.h"
#include "model/ModelFiles.h"
#include "model/ProgramContentFile.h"
#include "model/SharedState.h"
#include "ui/AppContext.h"
#include "stations/ElementEntry.h"
#include "stations/TechMeritACT.h"
#include "support/TestServices.h"

namespace duv {

namespace {

struct Accounting {
    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
    std::unique_ptr<TechMeritACT> screen;
};

// The caller's content file of a full segment: SENIOR men's free skating,
// jumps and spins in turn in all 17 rows of every skater.
bool WriteCallerFile(Accounting& run, const QString& path) {
    auto o = std::make_unique<SharedState>();
    o->IsuPointModel = run.s.IsuPointModel;
    o->IsuModelCount = run.s.IsuModelCount;
    EventSetupRecord& e = o->EventSetup;
    e.Competition = QStringLiteral("Bench Cup");
    e.EventLevel = QStringLiteral("SENIOR");
    e.EventSegment = QStringLiteral("MFS");
    e.NumJudges = MaxJudges;
    e.NumSkaters = MaxSkaters;
    for (int j = 0; j < MaxJudges; ++j) e.JudgeName[static_cast<std::size_t>(j)] = QStringLiteral("Judge %1").arg(j + 1);
    for (int k = 0; k < MaxSkaters; ++k) e.SkaterName[static_cast<std::size_t>(k)] = QStringLiteral("Skater %1").arg(k + 1);
    e.ComponentWeight = {2, 2, 2, 2, 2};
    o->CurrentSegmentCode = e.EventSegment;
    ElementEntry entry(*o, run.ts.clock);
    for (int k = 0; k < MaxSkaters; ++k) {
        o->CurrentSkater = static_cast<Integer>(k);
        for (int r = 0; r < ElementRows; ++r) {
            const bool jump = r % 2 == 0;
            entry.store(r, jump ? QStringLiteral("JUMP") : QStringLiteral("SPIN"),
                        jump ? QStringLiteral("3T") : QStringLiteral("fcsp3"), 0, SecondHalfInput{true, r > 10, false});
        }
    }
    o->ContentFilePath = path;
    o->ContentFileReady = FlagSet;
    return SaveContentFile(*o).ok;
}

bool OpenScreen(Accounting& run, benchmark::State& state) {
    SharedState& s = run.s;
    const QString data = QStringLiteral(DUV_SOURCE_DATA_DIR);
    const bool pointModel =
        LoadPointModel(s, s.IsuPointModel, data + QStringLiteral("/ISUPointModel.txt"), &s.IsuModelType).ok;
    s.IsuModelCount = s.LoadedRowCount;
    const bool eventModels = LoadEventModels(s, data + QStringLiteral("/EventModels.txt")).ok;
    s.EventModelCount = s.LoadedRowCount;
    if (!pointModel || !eventModels) {
        state.SkipWithError("the models did not load");
        return false;
    }
    const QString path = run.ts.path(QStringLiteral("caller.duv"));
    if (!WriteCallerFile(run, path)) {
        state.SkipWithError("the caller's file was not written");
        return false;
    }
    run.ts.dialogs.answerOpen(QStringLiteral("Open Program Content"), path);
    run.screen = std::make_unique<TechMeritACT>(run.ctx);
    // Every judge grades every element differently for every skater.
    for (int j = 0; j < MaxJudges; ++j)
        for (int r = 0; r < ElementRows; ++r)
            for (int k = 0; k < MaxSkaters; ++k)
                s.JudgeMarksTable(k, r, j).Grade = static_cast<Single>((j + r + k) % 7 - 3);
    run.screen->resize(1600, 1000);
    run.screen->show();
    return true;
}

void BM_ShowNextSkater(benchmark::State& state) {
    Accounting run;
    if (!OpenScreen(run, state)) return;
    TechMeritACT& screen = *run.screen;
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        if (screen.SkaterList->currentIndex() == MaxSkaters - 1)
            screen.SkaterList->setCurrentIndex(0);
        else
            screen.Command2[0]->click();
        if (paint) screen.repaint();
        benchmark::DoNotOptimize(run.s.ElementTotal);
    }
    state.SetLabel(paint ? "refresh and paint" : "refresh");
}
BENCHMARK(BM_ShowNextSkater)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duv

int main(int argc, char** argv) { return duv::bench::RunWidgetBenchmarks(argc, argv); }
