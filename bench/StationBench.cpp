// Selecting the next skater on the station screen, offscreen: the whole skater
// selection (log line, clock stop, the rows, the component and deduction
// totals) and, on the caller, the autosave of the program content file and
// the skater message. Forty skaters, each with twelve elements, five
// component marks and deductions; ">" walks the list and starts again at the
// first skater. Reports the time per selection.

#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDir>

#include "model/EventModelLookup.h"
#include "model/ModelFiles.h"
#include "model/SharedState.h"
#include "model/TextHelpers.h"
#include "ui/AppContext.h"
#include "stations/TechMeritSFS.h"
#include "support/TestServices.h"
#include "WidgetBenchMain.h"

namespace duv {

namespace {

enum class Role { Caller, Practice };

struct Station {
    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
    std::unique_ptr<TechMeritSFS> screen;
};

bool OpenStation(Station& run, Role role, benchmark::State& state) {
    SharedState& s = run.s;
    const QString data = QStringLiteral(DUV_SOURCE_DATA_DIR);
    if (!LoadPointModel(s, s.IsuPointModel, data + QStringLiteral("/ISUPointModel.txt"), &s.IsuModelType).ok) {
        state.SkipWithError("the point model did not load");
        return false;
    }
    s.IsuModelCount = s.LoadedRowCount;
    if (!LoadEventModels(s, data + QStringLiteral("/EventModels.txt")).ok) {
        state.SkipWithError("the event models did not load");
        return false;
    }
    s.EventModelCount = s.LoadedRowCount;
    s.LogToTextBox = FlagSet;
    s.LineBreak = QStringLiteral("\r\n");
    s.CallerStation = ToFlag(role == Role::Caller);
    s.GameMode = ToFlag(role == Role::Practice);
    s.SelectedLevel = s.EventSetup.EventLevel = QStringLiteral("SENIOR");
    s.SelectedSegment = s.CurrentSegmentCode = s.EventSetup.EventSegment = QStringLiteral("LFS");
    if (!LookUpEventModel(s)) {
        state.SkipWithError("no event model SENIOR LFS");
        return false;
    }
    s.SkaterNameCount = MaxSkaters;
    s.EventSetup.NumSkaters = MaxSkaters;
    for (int i = 0; i < MaxSkaters; ++i) {
        const auto at = static_cast<std::size_t>(i);
        s.SkaterNames[at] = FixedText32(QStringLiteral("Skater %1 Name").arg(i + 1));
        s.SkaterClubs[at] = FixedText32(QStringLiteral("Club %1").arg(i + 1));
        s.EventSetup.SkaterName[at] = TrimBlanks(s.SkaterNames[at]);
        s.EventSetup.SkaterClub[at] = TrimBlanks(s.SkaterClubs[at]);
        for (int row = 0; row < 12; ++row) {
            ContentRecord& c = s.ProgramContent(i, row);
            c.Kind = QStringLiteral("JUMP");
            c.Code = QStringLiteral("3Lz+3T");
            c.Base = 10.1f;
            c.Grade = 1;
            c.GoePoints = 1.0f;
            c.Points = 11.1f;
            c.SecondHalf = ToFlag(row > 6);
        }
        for (int k = 0; k < ComponentCount; ++k) {
            ContentRecord& m = s.ProgramContent(i, FirstComponentSlot + k);
            m.Kind = m.Code = QStringLiteral("M1A");
            m.Base = 7.25f;
        }
        s.MiscDeductions(i, 5) = 1.0f;
    }
    // The caller's judges: four mailboxes in folders of their own.
    for (const QChar drive : {QLatin1Char('Q'), QLatin1Char('R'), QLatin1Char('S'), QLatin1Char('T')}) {
        const QString folder = run.ts.path(QStringLiteral("judge") + drive);
        QDir().mkpath(folder);
        run.ts.services.drives.map(drive, folder);
    }
    s.ContentFilePath = run.ts.path(QStringLiteral("station.duv"));
    s.ContentFileReady = FlagSet;
    run.screen = std::make_unique<TechMeritSFS>(run.ctx);
    return true;
}

// One ">" per iteration; from the last skater back to the first.
void BM_NextSkater(benchmark::State& state) {
    Station run;
    const auto role = static_cast<Role>(state.range(0));
    if (!OpenStation(run, role, state)) return;
    TechMeritSFS& screen = *run.screen;
    for (auto _ : state) {
        if (screen.SkaterList->currentIndex() == MaxSkaters - 1)
            screen.SelectSkater(0);
        else
            screen.Command2Click();
        // The timer's pump hands the skater message to the mailboxes.
        run.ts.clock.advanceMs(1100);
        screen.Timer1Tick();
        benchmark::DoNotOptimize(run.s.ComponentTotal);
    }
    state.SetLabel(role == Role::Caller ? "caller, autosave and message" : "practice");
}
BENCHMARK(BM_NextSkater)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duv

int main(int argc, char** argv) { return duv::bench::RunWidgetBenchmarks(argc, argv); }
