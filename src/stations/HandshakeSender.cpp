#include "stations/HandshakeSender.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include "model/Ansi.h"
#include "model/FileIO.h"
#include "model/SharedState.h"
#include "platform/Services.h"

namespace duv {

namespace {

constexpr qint64 MaxHoldMs = 600000;
// How often a drive that could not be written is tried again by the timer
// (at least; pump() called from outside tries at once).
constexpr qint64 RetryMs = 500;

}  // namespace

qint64 HandshakeSender::HoldMsFromEnvironment() {
    const QString text = qEnvironmentVariable("DUV_HANDSHAKE_HOLD_MS").trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 0 || value > MaxHoldMs) return DefaultHoldMs;
    return value;
}

HandshakeSender::HandshakeSender(const SharedState& state, Services& services, qint64 holdMs)
    : state_(state), services_(services), holdMs_(std::clamp<qint64>(holdMs, 0, MaxHoldMs)) {
    wait_ = [](qint64 ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(ms));
    };
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { pump(); });
}

void HandshakeSender::SendHandshake(const QString& message) {
    if (!state_.CallerStation) return;
    for (Mailbox& box : mailboxes_) {
        if (!services_.drives.folderOf(QLatin1Char(box.letter))) continue;
        box.queue.push_back(message);
    }
    pump();
}

void HandshakeSender::pump() {
    const qint64 now = services_.clock.elapsedMs();
    for (Mailbox& box : mailboxes_) {
        if (box.queue.empty()) continue;
        if (box.lastWriteMs && now - *box.lastWriteMs < holdMs_) continue;
        const auto path = services_.drives.resolve(QStringLiteral("%1:\\handshake.txt").arg(QLatin1Char(box.letter)));
        // A drive unmapped since, or a folder that is gone: keep the queue.
        // The mailbox is replaced itself: a link standing there is never
        // written through.
        box.lastWriteFailed = !path || !WriteFileAtomicallyNoFollow(*path, ToAnsi(box.queue.front()));
        if (box.lastWriteFailed) continue;
        box.queue.pop_front();
        // The hold counts from the end of this drive's write, not from the
        // start of the pump: the drives before it may have been slow.
        box.lastWriteMs = services_.clock.elapsedMs();
    }
    scheduleNextPump();
}

int HandshakeSender::pending(QChar drive) const {
    for (const Mailbox& box : mailboxes_)
        if (QLatin1Char(box.letter) == drive.toUpper()) return static_cast<int>(box.queue.size());
    return 0;
}

int HandshakeSender::pendingTotal() const {
    int total = 0;
    for (const Mailbox& box : mailboxes_) total += static_cast<int>(box.queue.size());
    return total;
}

QStringList HandshakeSender::unwritableDrives() const {
    QStringList drives;
    for (const Mailbox& box : mailboxes_)
        if (box.lastWriteFailed && !box.queue.empty()) drives << QString(QLatin1Char(box.letter));
    return drives;
}

int HandshakeSender::flush(qint64 maxWaitMs) {
    const qint64 start = services_.clock.elapsedMs();
    for (;;) {
        pump();
        const qint64 now = services_.clock.elapsedMs();
        qint64 due = -1;
        for (const Mailbox& box : mailboxes_) {
            if (box.queue.empty() || box.lastWriteFailed) continue;
            const qint64 left = box.lastWriteMs ? std::max<qint64>(*box.lastWriteMs + holdMs_ - now, 1) : 1;
            due = due < 0 ? left : std::min(due, left);
        }
        if (due < 0 || now + due - start > maxWaitMs) break;
        wait_(due);
    }
    return pendingTotal();
}

void HandshakeSender::scheduleNextPump() {
    const qint64 now = services_.clock.elapsedMs();
    qint64 wait = std::numeric_limits<qint64>::max();
    for (const Mailbox& box : mailboxes_) {
        if (box.queue.empty()) continue;
        qint64 due = 0;
        if (box.lastWriteFailed)
            due = RetryMs;
        else if (box.lastWriteMs)
            due = *box.lastWriteMs + holdMs_ - now;
        wait = std::min(wait, due);
    }
    if (wait == std::numeric_limits<qint64>::max()) {
        timer_.stop();
        return;
    }
    timer_.start(static_cast<int>(std::max<qint64>(wait, 1)));
}

}  // namespace duv
