// Sends many handshake messages of every kind from one caller's sender to
// four judges' mailboxes, with short hold and poll times, while four
// receivers (one thread each, as four stations would) poll and apply them.
// Prints the messages per second against the bound the hold time sets, and
// exits with 1 when any receiver lost, reordered or twice applied a message.
//
//   HandshakeStress [--messages N] [--hold MS] [--poll MS] [--folder DIR] [--lockstep]
//   defaults: 10000 messages, hold 20 ms, poll 4 ms, the system's temporary
//   folder (a memory file system such as /dev/shm leaves the disk out).
//   --help lists the settings; an unknown option lists them and exits with 2.
//   While it runs it prints every few seconds the messages sent so far and
//   those each judge received.
//
// Each receiver polls on a thread of its own, as on four machines: a poll
// that comes later than the hold time (a busy machine) can miss a message,
// which the protocol cannot notice; the figures show how many polls were that
// late. With --lockstep the receivers poll right after every pump of the
// sender, and the run keeps a clock of its own that moves on by the poll time
// after each step: the sender and the receivers see the same times however
// long the machine takes over a step, so every message must arrive, and any
// loss is a fault of the sender or the receiver. Such a run takes only as
// long as its file work; its times are those of its own clock.

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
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
constexpr qint64 ProgressEveryMs = 5000;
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
        received.store(static_cast<int>(applied.size()));
        if (m.kind == HandshakeKind::Init) own = m.stem;
    }
    void receiverLog(const QString& text) override { refused << text; }
    void receiverStatus(const QString&) override {}

    std::vector<HandshakeMessage> applied;
    std::atomic<int> received{0};  // read by the progress line while the receiver runs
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

struct Settings {
    int count = 10000;
    int holdMs = 20;
    int pollMs = 4;
    QString folder = QDir::tempPath();
    bool lockstep = false;
    bool help = false;
};

const char* const Usage =
    "HandshakeStress: sends handshake messages from one caller to four judges'\n"
    "mailboxes while four receivers poll them, then reports the rate and any\n"
    "message lost, reordered or applied twice (exit 1 when there is one).\n"
    "\n"
    "  --messages N   messages to send (default 10000)\n"
    "  --hold MS      how long each message stands in a mailbox (default 20)\n"
    "  --poll MS      how often each receiver reads its mailbox (default 4)\n"
    "  --folder DIR   where the mailboxes are made (default the system's\n"
    "                 temporary folder; /dev/shm leaves the disk out)\n"
    "  --lockstep     the receivers poll in step with the sender, on a clock of\n"
    "                 the run's own: then every message must arrive, however\n"
    "                 busy the machine\n"
    "  --help         this list\n"
    "\n"
    "A run takes at least messages x hold: with the defaults over 200 seconds\n"
    "(with --lockstep that much time of its own clock).\n"
    "Progress is printed every few seconds.\n";

// The settings from the command line; nothing for an unknown option or a
// value that is missing or not a positive number, with the reason in `error`.
std::optional<Settings> ReadSettings(const QStringList& args, QString& error) {
    Settings s;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            s.help = true;
        } else if (a == QLatin1String("--lockstep")) {
            s.lockstep = true;
        } else if (a == QLatin1String("--folder")) {
            if (++i >= args.size()) {
                error = QStringLiteral("missing value for --folder");
                return std::nullopt;
            }
            s.folder = args.at(i);
        } else if (a == QLatin1String("--messages") || a == QLatin1String("--hold") || a == QLatin1String("--poll")) {
            bool ok = false;
            const int value = i + 1 < args.size() ? args.at(i + 1).toInt(&ok) : 0;
            if (!ok || value <= 0) {
                error = QStringLiteral("bad value for %1: %2").arg(a, i + 1 < args.size() ? args.at(i + 1) : QStringLiteral("(none)"));
                return std::nullopt;
            }
            ++i;
            (a == QLatin1String("--messages") ? s.count : a == QLatin1String("--hold") ? s.holdMs : s.pollMs) = value;
        } else {
            error = QStringLiteral("unknown option: ") + a;
            return std::nullopt;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    const std::optional<Settings> settings = ReadSettings(app.arguments(), error);
    if (!settings) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), Usage);
        return 2;
    }
    if (settings->help) {
        std::printf("%s", Usage);
        return 0;
    }
    const int count = settings->count;
    const int holdMs = settings->holdMs;
    const int pollMs = settings->pollMs;
    const bool lockstep = settings->lockstep;
    const QString base = settings->folder;
    QTemporaryDir root(QDir(base).filePath(QStringLiteral("handshake-stress-XXXXXX")));
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    SharedState caller;
    caller.CallerStation = FlagSet;
    DesktopDialogs dialogs;
    ModalRunner modal;
    // In step, the run's own clock: it moves on by the poll time after each
    // step, never by how long the machine took.
    SystemClock systemClock;
    ManualClock ownClock;
    Clock& clock = lockstep ? static_cast<Clock&>(ownClock) : systemClock;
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
    std::vector<qint64> lastPollMs(Judges, clock.elapsedMs());
    for (int j = 0; j < Judges; ++j) {
        const auto i = static_cast<std::size_t>(j);
        receivers.push_back(std::make_unique<HandshakeReceiver>(judgeDrives[i], recorders[i]));
    }
    // One poll of judge i, with the time since its last poll.
    const auto poll = [&](std::size_t i) {
        const qint64 now = clock.elapsedMs();
        const qint64 since = now - lastPollMs[i];
        lastPollMs[i] = now;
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
    const qint64 startMs = clock.elapsedMs();
    // Every few seconds of the run's clock: how far the sender and each judge
    // have come.
    qint64 nextProgressMs = ProgressEveryMs;
    const auto progress = [&] {
        const qint64 runMs = clock.elapsedMs() - startMs;
        if (runMs < nextProgressMs) return;
        nextProgressMs += ProgressEveryMs;
        // Each drive's queue holds what is still to go to that judge.
        const int sentSoFar = count - sender.pending(QLatin1Char(Drives[0]));
        std::printf("%5.0f s: %d of %d sent; received:", runMs / 1000.0, sentSoFar, count);
        for (int j = 0; j < Judges; ++j)
            std::printf(" judge %d %d%s", j + 1, recorders[static_cast<std::size_t>(j)].received.load(),
                        j + 1 < Judges ? "," : "\n");
        std::fflush(stdout);
    };
    std::printf("%d messages, hold %d ms: at least %.0f s\n", count, holdMs, count * holdMs / 1000.0);
    std::fflush(stdout);
    for (const QString& text : texts) sender.SendHandshake(text);
    if (lockstep) {
        // Every judge polls after every pump, and only then does the clock
        // move on: a slow moment delays the sender as much as the judges.
        while (sender.pendingTotal() > 0) {
            sender.pump();
            for (std::size_t i = 0; i < Judges; ++i) poll(i);
            progress();
            ownClock.advanceMs(pollMs);
        }
        for (std::size_t i = 0; i < Judges; ++i) poll(i);
    } else {
        while (sender.pendingTotal() > 0) {
            sender.pump();
            progress();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The last message stands for a hold time: time enough for every poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs + 5 * pollMs));
    }
    const double realSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double seconds = lockstep ? static_cast<double>(clock.elapsedMs() - startMs) / 1000.0 : realSeconds;
    stop = true;
    for (std::thread& t : judges) t.join();

    const double rate = count / seconds;
    const double bound = 1000.0 / holdMs;
    std::printf("%d messages, hold %d ms, poll %d ms, %d receivers (%s)\n", count, holdMs, pollMs, Judges,
                lockstep ? "polling in step with the sender, on its own clock" : "one thread each");
    std::printf("%.1f s: %.0f messages/s per mailbox; the hold time allows at most %.0f (%.0f%%)\n", seconds, rate,
                bound, 100.0 * rate / bound);
    if (lockstep) std::printf("(times of the run's own clock; it took %.1f s of real time)\n", realSeconds);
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
