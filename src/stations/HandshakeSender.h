#pragma once
// The caller's side of the station handshake: each message goes into the
// mailbox file "handshake.txt" at the root of the judges' drives Q:, R:, S:
// and T: (DriveMap), where each judge station polls its own C: drive.
//
// Sending never waits. SendHandshake() queues the message for every drive
// that is mapped at that moment (an unmapped drive is skipped, like a network
// drive that is not there) and pumps at once. pump() writes, per drive, the
// next queued message once the previous one there has stood for the hold time
// (default 1000 ms; the environment variable DUV_HANDSHAKE_HOLD_MS overrides
// it), so a judge polling every 400 ms sees every message in order. Each
// message is written whole as Windows-1252 bytes: a temporary file beside the
// mailbox renamed over it, so no reader ever sees half a message. The mailbox
// is the caller's own: whatever else stands at its name (a link to another
// file, a pipe) is replaced by it, never written through. A write that fails
// (the drive's folder is gone, a folder stands at the mailbox's name) keeps
// the message queued; it is retried on the next pump. While anything is
// queued an internal timer pumps by itself; tests drive ManualClock and call
// pump() directly.
//
// Only the caller sends: on any other station SendHandshake() does nothing.

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <QTimer>

#include "stations/HandshakeMessages.h"

namespace duv {

struct SharedState;
struct Services;

class HandshakeSender {
public:
    static constexpr qint64 DefaultHoldMs = 1000;
    // DUV_HANDSHAKE_HOLD_MS when it holds a whole number 0..600000, else 1000.
    static qint64 HoldMsFromEnvironment();

    HandshakeSender(const SharedState& state, Services& services,
                    qint64 holdMs = HoldMsFromEnvironment());
    HandshakeSender(const HandshakeSender&) = delete;
    HandshakeSender& operator=(const HandshakeSender&) = delete;

    // Queues the message (its text as it stands, CR LF included) for each
    // mapped drive of Q, R, S, T, in that order, then pumps. Nothing unless
    // state.CallerStation is set.
    void SendHandshake(const QString& message);

    // Writes at most one message per drive: the next queued one, once the
    // previous write there is at least the hold time old.
    void pump();

    // Messages still queued for the drive (Q, R, S or T; any other letter 0).
    int pending(QChar drive) const;
    // Messages still queued for all four drives.
    int pendingTotal() const;
    qint64 holdMs() const { return holdMs_; }

    // The drives whose last write failed ("Q", "R" ...): a judge that is
    // not receiving. Their messages stay queued.
    QStringList unwritableDrives() const;

    // Delivers what is queued before the station closes: pumps, and between
    // pumps waits (through the waiter) until the next message is due, for at
    // most maxWaitMs of the clock. A drive whose write fails is not waited
    // for. Returns the messages still queued (0: all delivered).
    int flush(qint64 maxWaitMs);

    // How flush() waits: by default it sleeps, keeping the screen painted.
    // Tests move a manual clock on instead.
    using Waiter = std::function<void(qint64 ms)>;
    void setWaiter(Waiter wait) { wait_ = std::move(wait); }

private:
    struct Mailbox {
        char letter;
        std::deque<QString> queue;
        std::optional<qint64> lastWriteMs;
        bool lastWriteFailed = false;
    };
    Mailbox* mailboxOf(QChar drive);
    void scheduleNextPump();

    const SharedState& state_;
    Services& services_;
    qint64 holdMs_;
    std::array<Mailbox, 4> mailboxes_{{{'Q', {}, {}, false}, {'R', {}, {}, false}, {'S', {}, {}, false}, {'T', {}, {}, false}}};
    QTimer timer_;
    Waiter wait_;
};

}  // namespace duv
