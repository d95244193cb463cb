// Sends many handshake messages of every kind from one caller's sender to
// four judges' mailboxes, with short hold and poll times, while four
// receivers (one thread each, as four stations would) poll and apply them.
// Prints the messages per second against the bound the hold time sets, and
// exits with 1 when any receiver lost, reordered or twice applied a message.
//
//   HandshakeStress [--messages N] [--hold MS] [--poll MS] [--folder DIR] [--lockstep]
//   defaults: 10000 messages, hold 20 ms, poll 4 ms, the system's temporary
//   folder (a memory file system such as /dev/shm leaves the disk out).
//
// Each receiver polls on a thread of its own, as on four machines: a poll
// that comes later than the hold time (a busy machine) can miss a message,
// which the protocol cannot notice; the figures show how many polls were that
// late. With --lockstep the receivers poll right after every pump of the
// sender, so that a busy moment delays both alike: then every message must
// arrive, and any loss is a fault of the sender or the receiver.

#include <algorithm>
#include <atomic>
#include <memory>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include "model/Clock.h"
#include "model/SharedState.h"
#include "platform/Dialogs.h"
#include "platform/ModalRunner.h"
#include "platform/Printers.h"
#include "platform/Services.h"
#include "stations/HandshakeMessages.h"
#include "stations/HandshakeReceiver.h"
#include "stations/HandshakeSender.h"

using namespace duv;

namespace {

constexpr int Judges = 4;
const char Drives[Judges] = {'Q', 'R', 'S', 'T'};

// A judge station that keeps every message applied to it.
class Recorder final : public HandshakeTarget {
public:
    bool dialogOpen() const override { return false; }
    int skaterCount() const override { return MaxSkaters; }
    bool marksSaved() const override { return true; }
    QString ownEvent() const override { return own; }
    void apply(const HandshakeMessage& m) override {
        applied.push_back(m);
        if (m.kind == HandshakeKind::Init) own = m.stem;
    }
    void receiverLog(const QString& text) override { refused << text; }
    void receiverStatus(const QString&) override {}

    std::vector<HandshakeMessage> applied;
    QStringList refused;
    QString own;
    qint64 longestGapMs = 0;  // between two polls
    int lateGaps = 0;         // gaps longer than the hold: a message may pass unseen
};

// The i-th message: the nine kinds in turn, each with values of its own, so
// that no message equals the one before it.
QString Message(int i) {
    const int round = i / 9;
    switch (i % 9) {
    case 0:
        return InitMessage(QStringLiteral("Level%1").arg(round % 97), QStringLiteral("LS"));
    case 1: {
        const int count = round % 40 + 1;
        QStringList names;
        for (int k = 0; k < count; ++k) names << QStringLiteral("Skater %1-%2").arg(round).arg(k);
        return StartOrderMessage(count, names);
    }
    case 2:
        return SkaterMessage(round % MaxSkaters);
    case 3:
        return StartMessage();
    case 4:
        return ElementMessage(round % ElementRows, QStringLiteral("C%1").arg(i), QStringLiteral("JUMP"));
    case 5:
        return PauseMessage();
    case 6:
        return ContinueMessage();
    case 7:
        return ClearMessage(round % ElementRows);
    default:
        return EndMessage();
    }
}

struct Check {
    int lost = 0;
    int outOfOrder = 0;  // applied twice or before one sent earlier
};

// Walks the applied messages along the sent ones.
Check Compare(const std::vector<HandshakeMessage>& sent, const std::vector<HandshakeMessage>& applied) {
    Check c;
    std::size_t next = 0;
    for (const HandshakeMessage& m : applied) {
        std::size_t j = next;
        while (j < sent.size() && !(sent[j] == m)) ++j;
        if (j == sent.size()) {
            ++c.outOfOrder;
            continue;
        }
        c.lost += static_cast<int>(j - next);
        next = j + 1;
    }
    c.lost += static_cast<int>(sent.size() - next);
    return c;
}

int Argument(const QStringList& args, const QString& name, int fallback) {
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size()) return fallback;
    bool ok = false;
    const int value = args.at(at + 1).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = Argument(args, QStringLiteral("--messages"), 10000);
    const int holdMs = Argument(args, QStringLiteral("--hold"), 20);
    const int pollMs = Argument(args, QStringLiteral("--poll"), 4);
    const bool lockstep = args.contains(QStringLiteral("--lockstep"));

    const qsizetype folderAt = args.indexOf(QStringLiteral("--folder"));
    const QString base = folderAt >= 0 && folderAt + 1 < args.size() ? args.at(folderAt + 1) : QDir::tempPath();
    QTemporaryDir root(QDir(base).filePath(QStringLiteral("handshake-stress-XXXXXX")));
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    SharedState caller;
    caller.CallerStation = FlagSet;
    DesktopDialogs dialogs;
    ModalRunner modal;
    SystemClock clock;
    Printers printers;
    Services services{dialogs, modal, clock, printers, ProgramFolder(root.path()), DriveMap()};
    std::vector<DriveMap> judgeDrives(Judges);
    for (int j = 0; j < Judges; ++j) {
        const QString folder = root.filePath(QStringLiteral("judge%1").arg(j + 1));
        QDir().mkpath(folder);
        services.drives.map(QLatin1Char(Drives[j]), folder);
        judgeDrives[static_cast<std::size_t>(j)].map(QLatin1Char('C'), folder);
    }
    HandshakeSender sender(caller, services, holdMs);

    std::vector<HandshakeMessage> sent;
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        texts << Message(i);
        sent.push_back(*ParseHandshake(texts.back()));
    }

    std::vector<Recorder> recorders(Judges);
    std::vector<std::unique_ptr<HandshakeReceiver>> receivers;
    std::vector<QElapsedTimer> sincePoll(Judges);
    for (int j = 0; j < Judges; ++j) {
        const auto i = static_cast<std::size_t>(j);
        receivers.push_back(std::make_unique<HandshakeReceiver>(judgeDrives[i], recorders[i]));
        sincePoll[i].start();
    }
    // One poll of judge i, with the time since its last poll.
    const auto poll = [&](std::size_t i) {
        const qint64 since = sincePoll[i].restart();
        recorders[i].longestGapMs = std::max(recorders[i].longestGapMs, since);
        if (since > holdMs) ++recorders[i].lateGaps;
        receivers[i]->poll();
    };

    std::atomic<bool> stop{false};
    std::vector<std::thread> judges;
    if (!lockstep) {
        for (std::size_t i = 0; i < Judges; ++i)
            judges.emplace_back([&, i] {
                while (!stop.load()) {
                    poll(i);
                    std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
                }
                receivers[i]->poll();
            });
    }

    QElapsedTimer timer;
    timer.start();
    for (const QString& text : texts) sender.SendHandshake(text);
    if (lockstep) {
        // Every judge polls after every pump: a slow moment delays the
        // sender as much as the judges.
        while (sender.pendingTotal() > 0) {
            sender.pump();
            for (std::size_t i = 0; i < Judges; ++i) poll(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
        }
        for (std::size_t i = 0; i < Judges; ++i) poll(i);
    } else {
        while (sender.pendingTotal() > 0) {
            sender.pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The last message stands for a hold time: time enough for every poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs + 5 * pollMs));
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    stop = true;
    for (std::thread& t : judges) t.join();

    const double rate = count / seconds;
    const double bound = 1000.0 / holdMs;
    std::printf("%d messages, hold %d ms, poll %d ms, %d receivers (%s)\n", count, holdMs, pollMs, Judges,
                lockstep ? "polling in step with the sender" : "one thread each");
    std::printf("%.1f s: %.0f messages/s per mailbox; the hold time allows at most %.0f (%.0f%%)\n", seconds, rate,
                bound, 100.0 * rate / bound);
    bool ok = true;
    for (int j = 0; j < Judges; ++j) {
        const Recorder& r = recorders[static_cast<std::size_t>(j)];
        const Check c = Compare(sent, r.applied);
        std::printf("judge %d (%c:): %zu applied, %d lost, %d reordered or twice, %lld refused; "
                    "longest poll gap %lld ms, %d gaps over the hold\n",
                    j + 1, Drives[j], r.applied.size(), c.lost, c.outOfOrder,
                    static_cast<long long>(r.refused.size()), static_cast<long long>(r.longestGapMs), r.lateGaps);
        for (const QString& line : r.refused.mid(0, 3)) std::printf("  %s\n", qPrintable(line));
        ok = ok && c.lost == 0 && c.outOfOrder == 0 && r.refused.isEmpty();
    }
    std::printf(ok ? "OK\n" : "FAILED\n");
    return ok ? 0 : 1;
}
