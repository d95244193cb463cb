#pragma once
// A large protocol file for the benchmarks: 960 segment blocks (competitions
// "Cup 0".."Cup 479", each with an "LSP" and an "LFS" block) of 30 skaters,
// 12 judges and 12 elements, as the protocol writer writes them: 33.2 MB,
// just under the longest file the readers take. Built once per process, in a
// temporary folder.

#include <memory>

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "model/Ansi.h"
#include "model/Clock.h"
#include "model/ModelFiles.h"
#include "model/ProtocolCompute.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMerge.h"

namespace duv::bench {

constexpr int Blocks = 960;
constexpr int Skaters = 30;
constexpr int Judges = 12;
constexpr int Elements = 12;

// The skater blocks of one scored segment, as the writer writes them: the
// number of judges and the segment code (which sets the component lines) as
// given.
inline QByteArray SkaterBlocks(int judges = Judges, const QString& code = QStringLiteral("LFS")) {
    auto s = std::make_unique<SharedState>();
    s->EventSetup.EventLevel = "SENIOR";
    ClearSegment(*s);
    SegmentRecordType& seg = s->SegmentRecord;
    seg.Competition = "Cup";
    seg.EventSegment = code;
    seg.NumSkaters = Skaters;
    seg.NumJudges = static_cast<Integer>(judges);
    seg.MaxElements = Elements;
    for (int i = 0; i < Skaters; ++i) {
        SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        sk.Name = QStringLiteral("Skater Number %1").arg(i + 1);
        s->EventSetup.SkaterClub[static_cast<std::size_t>(i)] = QStringLiteral("Club %1").arg(i % 7);
        sk.NumElements = Elements;
        for (int k = 0; k < Elements; ++k) {
            ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
            e.Code = k % 3 == 0 ? QStringLiteral("3Lz+2T+comb") : QStringLiteral("fcosp3");
            e.Base = 2.0f + static_cast<Single>((i + k) % 9) * 0.5f;
            e.SecondHalf = ToFlag(k > 8);
            for (int j = 0; j < judges; ++j) {
                e.Grade[static_cast<std::size_t>(j)] = static_cast<Integer>((i + j + k) % 7 - 3);
                s->JudgeMarksTable(i, k, j).GoePoints = 0.5f * static_cast<Single>((i + j + k) % 7 - 3);
            }
        }
        for (int c = 0; c < ComponentCount; ++c) {
            ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
            comp.Factor = 1.6f;
            for (int j = 0; j < judges; ++j) comp.Mark[static_cast<std::size_t>(j)] = 5.0f + 0.25f * static_cast<Single>((i + j + c) % 12);
        }
    }
    ManualClock clock;
    ComputeProtocol(*s, clock);
    QString text = ComposeProtocolBlock(*s);
    // Drop the competition and segment lines.
    for (int n = 0; n < 2; ++n) text = text.mid(text.indexOf(QLatin1Char('\n')) + 1);
    return ToAnsi(text);
}

// The shipped ISU point model, plus the triple Lutz the generated protocol
// uses. False when the model did not load.
inline bool LoadProtocolPointModel(SharedState& s) {
    if (!LoadPointModel(s, s.IsuPointModel, QStringLiteral(DUV_SOURCE_DATA_DIR "/ISUPointModel.txt")).ok) return false;
    s.IsuModelCount = s.LoadedRowCount;
    s.IsuPointModel[static_cast<std::size_t>(s.IsuModelCount++)] = {"JUMP", "3Lz", 6.0f, 3, 2, 1, 0, -1, -2, -3, 1};
    return true;
}

// The segment code of block `block`.
inline QString CodeOf(int block) { return block % 2 == 0 ? QStringLiteral("LSP") : QStringLiteral("LFS"); }

struct BigProtocol {
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
    // What a benchmark says when the file would not be read: longer than
    // the readers take (more blocks than fit), or not written.
    QByteArray unreadable;

    BigProtocol() {
        path = dir.filePath(QStringLiteral("big.txt"));
        const QByteArray skaters = SkaterBlocks();
        QByteArray all;
        all.reserve(static_cast<qsizetype>(Blocks) * (skaters.size() + 100));
        for (int b = 0; b < Blocks; ++b) {
            all += "Competition\tCup " + QByteArray::number(b / 2) + "\t2005-03-01 14:35:02\r\n";
            all += "Segment\t" + CodeOf(b).toLatin1() + "\t" + QByteArray::number(Skaters) + "\t12\t" +
                   QByteArray::number(Judges) + "\t" + QByteArray::number(Judges) + "\r\n";
            all += skaters;
        }
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(all) != all.size()) unreadable = "the big protocol was not written";
        bytes = all.size();
        if (bytes > MaxProtocolFileBytes)
            unreadable = "the big protocol is " + QByteArray::number(bytes) + " bytes, over the readers' limit of " +
                         QByteArray::number(MaxProtocolFileBytes);
    }
};

inline BigProtocol& File() {
    static BigProtocol file;
    return file;
}

// Builds the file before the timing; false, with the benchmark's error set,
// when the readers would not take it.
inline bool BigProtocolReady(benchmark::State& state) {
    if (File().unreadable.isEmpty()) return true;
    state.SkipWithError(File().unreadable.constData());
    return false;
}

}  // namespace duv::bench
