#pragma once
// The receiving side of the station handshake: every station that is not the
// caller polls its own mailbox "c:\handshake.txt" on each timer tick.
//
// A poll reads the mailbox read-only (at most MaxMailboxBytes; a missing
// file is no message, and so is anything but a plain file: a link there is
// not followed, a folder or a pipe not opened) and takes the message in it
// once: a message equal to the last one taken is the same message still
// standing in the mailbox. Only a message that ParseHandshake accepts is
// taken; anything else is refused with one log line and no change, and is
// not logged again while it stays.
// A start order whose announced names are not all there yet is not taken:
// it is read again on the next poll, when the writer may have finished it.
//
// Messages are applied in the order they arrived. While one of the station's
// modal dialogs is open (a grade, the component marks, a picker) they are
// only queued, and applied in order at the first poll after it has closed,
// so a mark never lands on a skater or row the judge did not mean.
//
// What the receiver checks against the station (the skater count of its
// list) is checked when the message is applied, after the ones before it:
// - a skater outside the list is refused, and the element and clear messages
//   after it are refused as well until a valid skater or start order, since
//   they belong to a skater this station does not have;
// - an "init" event name is made safe as a file-name stem first; one that
//   differs from the station's own level and segment is applied with a
//   warning in the status text;
// - a message applied before any "init" says in the status text that the
//   station's marks are not being saved.
//
// The receiver knows no widgets: the station implements HandshakeTarget, and
// tests and the stress tool implement it with a recorder.

#include <deque>
#include <optional>

#include <QString>

#include "stations/HandshakeMessages.h"

namespace duv {

class DriveMap;

// How often a station polls its mailbox: DUV_HANDSHAKE_POLL_MS when it holds
// a whole number 1..60000, else 400.
inline constexpr int DefaultHandshakePollMs = 400;
int HandshakePollMsFromEnvironment();

// The station as the receiver sees it.
class HandshakeTarget {
public:
    virtual ~HandshakeTarget() = default;
    // A modal dialog of the station is open: messages wait.
    virtual bool dialogOpen() const = 0;
    // The names in the station's skater list.
    virtual int skaterCount() const = 0;
    // The station's marks go into a content file.
    virtual bool marksSaved() const = 0;
    // The station's own level and segment code, as an "init" carries them.
    virtual QString ownEvent() const = 0;
    // Runs the station's action for a valid message.
    virtual void apply(const HandshakeMessage& message) = 0;
    // One line for the station's log (no line end).
    virtual void receiverLog(const QString& text) = 0;
    // The status text shown without blocking ("" clears it).
    virtual void receiverStatus(const QString& text) = 0;
};

class HandshakeReceiver {
public:
    // A message is at most 41 short lines; anything much larger is no message.
    static constexpr qint64 MaxMailboxBytes = 64 * 1024;
    static const QString NotSavingText;

    // The mailbox is "c:\handshake.txt" of the drive map; both must outlive
    // the receiver.
    HandshakeReceiver(const DriveMap& drives, HandshakeTarget& target);

    // One poll: takes a new message from the mailbox, then applies what is
    // queued unless a dialog is open. A poll that starts while an action of
    // an earlier poll is still running only queues.
    void poll();

    // Messages taken and not applied yet.
    int queued() const { return static_cast<int>(queue_.size()); }
    // The first line of the last message taken ("" before any).
    const QString& lastLine() const { return lastLine_; }
    // The first line of the mailbox at the last poll.
    const QString& lastRead() const { return lastRead_; }

private:
    enum class Mailbox { Missing, Empty, TooLarge, Folder, NotPlainFile, Unreadable, Text };
    struct Taken {
        HandshakeMessage message;
        QString line;
    };

    // The mailbox's condition; its text, or for TooLarge the size seen.
    Mailbox read(QString& text, qint64& size) const;
    void take();
    void note(Mailbox condition, qint64 size);
    void refuse(const QString& reason, const QString& line);
    void applyQueued();
    void applyOne(const Taken& taken);

    const DriveMap& drives_;
    HandshakeTarget& target_;
    std::deque<Taken> queue_;
    QString lastKey_;       // the last message taken, all its lines
    std::optional<QString> lastRefused_;   // the first line of the last text refused, logged once
    Mailbox lastCondition_ = Mailbox::Missing;
    QString lastLine_;
    QString lastRead_;
    bool outsideList_ = false;  // after a skater the station does not have
    bool initTaken_ = false;
    bool notSavingShown_ = false;
    bool applying_ = false;
};

}  // namespace duv
