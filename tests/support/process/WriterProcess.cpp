// The writer process of the kill tests: performs one save of one of the
// program's writers, so that a test can kill it part way.
//
//   duv_writer_process prepare <writer> <folder>
//       writes <folder>/old/<file> (the file before the save) and
//       <folder>/new/<file> (the file the save makes of it), then prints <file>.
//   duv_writer_process write <writer> <path> [named] [hold]
//       builds what the save writes, prints "ready", saves into <path> (which
//       holds the old file), then prints "done" and the save's duration in
//       microseconds. With "named" the save makes its temporary file under
//       its name from the start (SetNamedTemporaryFilesOnly). With "hold" the
//       process then waits until its input ends, so that a kill that comes
//       after the save still finds it running.
//
// Both modes build the same states, so a save killed at any moment must leave
// <path> byte for byte equal to one of the two prepared files.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "ProtocolFixtures.h"
#include "model/Clock.h"
#include "model/EventSetupCodec.h"
#include "model/FileIO.h"
#include "model/ModelFiles.h"
#include "model/ProgramContentFile.h"
#include "model/ProtocolWriter.h"
#include "model/SegmentMarksFile.h"
#include "platform/GraphControl.h"
#include "platform/GraphModel.h"
#include "results/ResultsFiles.h"
#include "stations/TrendFile.h"

namespace duv {

namespace {

// A text of the given length, made of one repeated letter pattern.
QString Filler(int length, int seed) {
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i) text[i] = QLatin1Char(static_cast<char>('a' + (i + seed) % 26));
    return text;
}

// The event both sizes of every file are built from: `strength` grows every
// text, so the new file is much larger than the old.
void FillEvent(EventSetupRecord& e, int strength) {
    e.Competition = QStringLiteral("Kill Test ") + Filler(strength, 1);
    e.EventLevel = QStringLiteral("SENIOR");
    e.EventSegment = QStringLiteral("LSP");
    e.NumJudges = 5;
    e.NumSkaters = MaxSkaters;
    e.MaxElements = 7;
    for (int j = 0; j < MaxJudges; ++j) {
        e.JudgeName[static_cast<std::size_t>(j)] = Filler(strength, j);
        e.JudgeCity[static_cast<std::size_t>(j)] = Filler(strength, j + 3);
    }
    for (int i = 0; i < MaxSkaters; ++i) {
        const auto at = static_cast<std::size_t>(i);
        e.SkaterName[at] = QStringLiteral("Skater ") + Filler(strength, i);
        e.SkaterClub[at] = Filler(strength, i + 5);
        e.PartnerName[at] = Filler(strength, i + 7);
        e.PartnerClub[at] = Filler(strength, i + 9);
        e.StartOrder[at] = static_cast<Integer>(i);
    }
    e.ComponentWeight = {1, 1, 1, 1, 1};
}

void FillContent(ProgramContentTable& table, int strength) {
    int k = 0;
    for (ContentRecord& r : table) {
        r.Kind = QStringLiteral("JUMP");
        r.Code = Filler(strength, k);
        r.Base = 1.5f + static_cast<Single>(k % 7);
        r.Points = r.Base;
        r.EntryTime = Variant::fromDouble(0.0);
        ++k;
    }
}

// A scored segment of 40 skaters in the record, as the protocol writer takes it.
void FillSegment(SharedState& s, int number) {
    SegmentRecordType& seg = s.SegmentRecord;
    seg = SegmentRecordType{};
    seg.Competition = QStringLiteral("Kill Test Cup %1").arg(number);
    seg.CompetitionDate = 38412.5;  // 2005-03-01 12:00
    seg.EventLevel = QStringLiteral("SENIOR");
    seg.EventSegment = QStringLiteral("LSP");
    seg.NumJudges = MaxJudges;
    seg.NumSkaters = MaxSkaters;
    seg.MaxElements = 7;
    seg.NumComponents = ComponentCount;
    for (int i = 0; i < MaxSkaters; ++i) {
        SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
        sk.Name = QStringLiteral("Skater %1 Of Cup %2").arg(i + 1).arg(number);
        sk.Club = QStringLiteral("Club %1").arg(i % 9);
        sk.Place = static_cast<Integer>(i + 1);
        sk.Total = 100.0f - static_cast<Single>(i);
        sk.NumElements = MaxSkaterElements;
        for (ElementRecord& e : sk.Elements) {
            e.Code = QStringLiteral("3Lz+3T+comb");
            e.Base = 10.1f;
            e.GoePoints = 0.7f;
            e.Grade.fill(1);
            e.Points = 10.8f;
        }
        for (ComponentRecord& c : sk.Components) {
            c.Factor = 0.8f;
            c.Mark.fill(7.25f);
            c.PanelMark = 7.25f;
        }
    }
}

// The station's current skater, as "Save Trend" writes it.
void FillTrendSkater(SharedState& s) {
    FillEvent(s.EventSetup, 8);
    s.CurrentSkater = 3;
    s.CurrentSegmentCode = QStringLiteral("LSP");
    s.SegmentMaxElements = 7;
    s.ProgramContent(3, SkaterHeaderSlot).Code = QStringLiteral("Skater Four, Club");
    for (int row = 0; row < 7; ++row) fixtures::SetElement(s, 3, row, {"3F", 5.3f, 1.0f, 1.0f});
}

void FillPointModel(PointModelTable& rows, int count, int strength) {
    for (int i = 0; i < count; ++i)
        rows[static_cast<std::size_t>(i)] = {QStringLiteral("JUMP"), Filler(strength, i), 1.5f, 0.5f, 0.25f, 0.125f,
                                             0.0f, -0.125f, -0.25f, -0.5f, 0.75f};
}

void FillScoreMatrix(ScoreMatrixTable& matrix, int strength) {
    int k = 0;
    for (ScoreRow& row : matrix) {
        row.SpareText1 = Filler(strength, k++);
        row.Base = 3.3f;
        row.Mark.fill(0.5f);
        row.RowType = 1;
    }
}

bool Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "%s failed\n", what);
    return ok;
}

// A save made ready to run: everything it writes is built beforehand, so that
// the time between "ready" and "done" is the save alone.
using Save = std::function<bool()>;

// One writer: the file it saves, and its save of a small (old) or large (new)
// state into a path.
struct Writer {
    const char* file;
    std::function<Save(const QString& path, bool large)> build;
    bool appends = false;  // the new file is the old file with a block added
    bool needsWidgets = false;
};

Save SaveEventSetup(const QString& path, bool large) {
    EventSetupRecord e;
    FillEvent(e, large ? 6000 : 20);
    return [path, e] { return Check(WriteFileAtomically(path, EncodeEventSetup(e)), "event setup save"); };
}

Save SaveContent(const QString& path, bool large) {
    std::shared_ptr<SharedState> s = std::make_shared<SharedState>();
    FillEvent(s->EventSetup, 20);
    FillContent(s->ProgramContent, large ? 1000 : 4);
    s->ContentFilePath = path;
    s->ContentFileReady = FlagSet;
    return [s] { return Check(SaveContentFile(*s).written, "content save"); };
}

Save SaveMarks(const QString& path, bool large) {
    std::shared_ptr<SharedState> s = std::make_shared<SharedState>();
    FillEvent(s->EventSetup, 20);
    int k = 0;
    for (ContentRecord& r : s->JudgeMarksTable) {
        r.Code = Filler(large ? 60 : 2, k++);
        r.EntryTime = Variant::fromDouble(0.0);
    }
    return [s, path] { return Check(SaveSegmentMarksFile(*s, path).written, "segment marks save"); };
}

std::function<Save(const QString&, bool)> SaveModel(const char* type) {
    return [type](const QString& path, bool large) -> Save {
        std::shared_ptr<PointModelTable> rows = std::make_shared<PointModelTable>();
        FillPointModel(*rows, PointModelRows, large ? 1000 : 10);
        return [rows, path, type] {
            return Check(SavePointModel(*rows, PointModelRows, path, QLatin1String(type)).ok, "point model save");
        };
    };
}

Save SaveScoreMatrix(const QString& path, bool large) {
    std::shared_ptr<ScoreMatrixTable> matrix = std::make_shared<ScoreMatrixTable>();
    FillScoreMatrix(*matrix, large ? 1000 : 4);
    return [matrix, path] { return Check(WriteScoreMatrix(*matrix, path) == 0, "score matrix save"); };
}

Save SavePicture(const QString& path, bool large) {
    using namespace graphset;
    std::shared_ptr<GraphControl> graph = std::make_shared<GraphControl>();
    graph->resize(800, 600);
    const int sets = large ? 20 : 1;
    const int points = large ? 2000 : 10;
    graph->set(NumSets, sets);
    graph->set(NumPoints, points);
    graph->set(DrawStyle, StyleLinesMarkers);
    for (int set = 1; set <= sets; ++set) {
        graph->set(ThisSet, set);
        for (int p = 1; p <= points; ++p) {
            graph->set(ThisPoint, p);
            graph->set(XValue, p);
            graph->set(YValue, (p * 37 + set * 11) % 100);
        }
    }
    graph->set(PictureFile, path);
    return [graph] { return Check(graph->set(Action, ActionWrite), "picture save"); };
}

// One scored segment of 40 skaters appended to the protocol file.
Save AppendSegment(const QString& path, int number) {
    std::shared_ptr<SharedState> s = std::make_shared<SharedState>();
    FillSegment(*s, number);
    return [s, path] { return Check(AppendProtocol(*s, path).ok, "protocol append"); };
}

// The protocol file: four segments before, a fifth appended.
Save SaveProtocol(const QString& path, bool large) {
    if (large) return AppendSegment(path, 5);
    return [path] {
        for (int n = 1; n <= 4; ++n)
            if (!AppendSegment(path, n)()) return false;
        return true;
    };
}

// The same protocol file before, one skater's trend block appended.
Save SaveTrend(const QString& path, bool large) {
    if (!large) return SaveProtocol(path, false);
    std::shared_ptr<SharedState> s = std::make_shared<SharedState>();
    FillTrendSkater(*s);
    return [s, path] {
        const ManualClock clock;
        return Check(AppendTrend(*s, path, QStringLiteral("Kill Test Trend"), clock).ok, "trend append");
    };
}

const std::map<std::string, Writer>& Writers() {
    static const std::map<std::string, Writer> writers = {
        {"EventSetup", {"event.evt", SaveEventSetup}},
        {"ProgramContent", {"SENIORLSP20050301_100000.duv", SaveContent}},
        {"SegmentMarks", {"marks.seg", SaveMarks}},
        {"IsuPointModel", {"ISUPointModel.txt", SaveModel("ISU")}},
        {"DuvPointModel", {"DUVPointModel.txt", SaveModel("DUV")}},
        {"ScoreMatrix", {"matrix.dvx", SaveScoreMatrix}},
        {"Picture", {"draw$.wmf", SavePicture, false, true}},
        {"ProtocolAppend", {"Protocol SENIOR LSP 20050301_100000.txt", SaveProtocol, true}},
        {"TrendAppend", {"Trend20050301_100000.txt", SaveTrend, true}},
    };
    return writers;
}

bool CopyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

int Prepare(const Writer& w, const QString& folder) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("old")) || !dir.mkpath(QStringLiteral("new"))) return 2;
    const QString oldPath = dir.filePath(QStringLiteral("old/") + QLatin1String(w.file));
    const QString newPath = dir.filePath(QStringLiteral("new/") + QLatin1String(w.file));
    if (!w.build(oldPath, false)()) return 3;
    if (w.appends && !CopyFile(oldPath, newPath)) return 4;
    if (!w.build(newPath, true)()) return 5;
    std::printf("%s\n", w.file);
    return 0;
}

int Write(const Writer& w, const QString& path, bool hold) {
    const Save save = w.build(path, true);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    if (!save()) return 6;
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::printf("done %lld\n", static_cast<long long>(took.count()));
    std::fflush(stdout);
    if (hold) {
        char byte;
        for (;;) {
            const auto n = ::read(STDIN_FILENO, &byte, 1);
            if (n == 0 || (n < 0 && errno != EINTR)) break;
        }
    }
    return 0;
}

}  // namespace

}  // namespace duv

int main(int argc, char** argv) {
    using namespace duv;
    bool named = false, hold = false, known = argc >= 4;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        named = named || option == "named";
        hold = hold || option == "hold";
        known = known && (option == "named" || option == "hold");
    }
    if (!known) {
        std::fprintf(stderr, "usage: %s prepare|write <writer> <folder|path> [named] [hold]\n", argv[0]);
        return 1;
    }
    SetNamedTemporaryFilesOnly(named);
    const auto found = Writers().find(argv[2]);
    if (found == Writers().end()) {
        std::fprintf(stderr, "unknown writer %s\n", argv[2]);
        return 1;
    }
    const Writer& w = found->second;
    // The graph control is a widget; the other writers need no application.
    std::unique_ptr<QApplication> app;
    if (w.needsWidgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    const QString target = QString::fromLocal8Bit(argv[3]);
    const std::string mode = argv[1];
    if (mode == "prepare") return Prepare(w, target);
    if (mode == "write") return Write(w, target, hold);
    return 1;
}
