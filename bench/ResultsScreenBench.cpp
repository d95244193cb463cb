// Showing the next skater on the results screen, offscreen at 1600 x 1000: the
// click on ">" (selection, decoding, trim, panel calculation, the grid filled)
// and the repaint of the whole window. A full panel: 14 judges, 30 skaters of
// five to eight elements; ">" walks the list and starts again at the first
// skater. Reports the time per skater shown; well under 50 ms is what a user
// does not notice.

#include <benchmark/benchmark.h>

#include <memory>

#include <QComboBox>
#include <QPushButton>

#include "model/ProtocolWriter.h"
#include "model/SharedState.h"
#include "results/ROREzivodu.h"
#include "support/SteppedPointModel.h"
#include "support/TestServices.h"
#include "ui/AppContext.h"
#include "WidgetBenchMain.h"

namespace duv {

namespace {

constexpr int Judges = 14;
constexpr int Skaters = 30;
const char* const Codes[] = {"3T", "2A", "CCoSp3", "SlSt2", "3Lz", "2F", "FSSp2", "3S"};

struct Screen {
    TestServices ts;
    SharedState& s = *ts.state;
    AppContext ctx{s, ts.services};
    std::unique_ptr<ROREzivodu> form;
};

// One segment of the full panel, written by the program's own writer; each
// skater's grades and marks differ.
bool WriteSegment(const QString& path) {
    auto s = std::make_unique<SharedState>();
    SegmentRecordType& seg = s->SegmentRecord;
    seg.Competition = QStringLiteral("Spring Cup");
    seg.CompetitionDate = 38412.5;
    seg.EventSegment = QStringLiteral("lfs");
    seg.NumJudges = Judges;
    seg.NumSkaters = Skaters;
    seg.MaxElements = 8;
    seg.NumComponents = 5;
    for (int i = 0; i < Skaters; ++i) {
        SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        sk.Name = QStringLiteral("Skater %1").arg(i + 1);
        sk.NumElements = static_cast<Integer>(5 + i % 4);
        for (int k = 0; k < sk.NumElements; ++k) {
            ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
            e.Code = QLatin1String(Codes[k]);
            e.Base = 2.0f + static_cast<Single>(k);
            for (int j = 0; j < Judges; ++j)
                e.Grade[static_cast<std::size_t>(j)] = static_cast<Integer>((i * 3 + k * 2 + j) % 5 - 2);
        }
        for (int c = 0; c < 5; ++c) {
            ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
            comp.Factor = 1.6f;
            for (int j = 0; j < Judges; ++j)
                comp.Mark[static_cast<std::size_t>(j)] = 5.0f + 0.25f * static_cast<Single>((i * 5 + c + j * 3) % 11);
        }
    }
    return AppendProtocol(*s, path).ok;
}

bool OpenScreen(Screen& run, benchmark::State& state) {
    const float bases[] = {4.0f, 3.5f, 3.0f, 2.3f, 6.0f, 1.8f, 2.3f, 4.5f};
    const char* const groups[] = {"JUMP", "JUMP", "SPIN", "SEQN", "JUMP", "JUMP", "SPIN", "JUMP"};
    for (int k = 0; k < 8; ++k) AddSteppedModelRow(run.s, groups[k], Codes[k], bases[k], 0.5f);
    const QString path = run.ts.path(QStringLiteral("protocol.txt"));
    if (!WriteSegment(path)) {
        state.SkipWithError("the protocol was not written");
        return false;
    }
    run.form = std::make_unique<ROREzivodu>(run.ctx);
    run.form->resize(1600, 1000);
    run.form->show();
    run.ts.dialogs.answerOpen(QString(), path);  // File > Open Protocol
    run.form->mnuFileItem[1]->trigger();
    if (run.form->SkaterList->count() != Skaters) {
        state.SkipWithError("the protocol did not open");
        return false;
    }
    run.form->repaint();
    return true;
}

void BM_NextSkaterWithRepaint(benchmark::State& state) {
    Screen run;
    if (!OpenScreen(run, state)) return;
    ROREzivodu& form = *run.form;
    for (auto _ : state) {
        if (run.s.CurrentSkater == Skaters - 1)
            form.SkaterList->setCurrentIndex(0);
        else
            form.Forward->click();
        form.repaint();
    }
    run.ts.dialogs.verify();
}
BENCHMARK(BM_NextSkaterWithRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace duv

int main(int argc, char** argv) { return duv::bench::RunWidgetBenchmarks(argc, argv); }
