/*
 * Polls the caller's mailbox file and turns new messages into actions on a HandshakeTarget. Each
 * poll() first runs take(): read() opens the mailbox through the drive map as a plain,
 * size-limited file; note() logs a change of mailbox condition once; the text is parsed; a refusal
 * is logged once per line with a reason from WhyRefused; and a parsed message differing from the
 * last one taken is queued. Then, unless an apply is already running or the target has a dialog
 * open, queued messages go in order through applyOne(). applyOne() filters by the skater list,
 * makes init stems safe for file names, calls target_.apply and updates the status line.
 */
#include "stations/HandshakeReceiver.h"

#include <algorithm>

#include <QFile>

#include "model/Ansi.h"
#include "model/FileIO.h"
#include "model/Records.h"
#include "platform/DriveMap.h"

namespace duv {

namespace {

// Upper bound for a poll interval taken from the environment.
constexpr int MaxPollMs = 60000;
const QString MailboxPath = QStringLiteral("c:\\handshake.txt");
constexpr FileLimit MailboxLimit{"a message", HandshakeReceiver::MaxMailboxBytes};
// A refused line is quoted in the log up to this length.
constexpr int QuotedLength = 60;

// The two digits after a message word, or -1.
int NumberAfter(const QString& line, const QString& word) {
    // Reads only two characters and ignores what follows, so "clear,071" gives 7 here; WhyRefused
    // needs just the number, not a full check.
    const QString digits = line.mid(word.size(), 2);
    if (digits.size() != 2 || !digits.at(0).isDigit() || !digits.at(1).isDigit()) return -1;
    return digits.toInt();
}

// Why ParseHandshake refused a mailbox text.
QString WhyRefused(const QString& text) {
    // Rebuilds a reason by looking at the first line again; lineEnd tells whether any LF has
    // arrived at all.
    const QString line = FirstHandshakeLine(text);
    const bool lineEnd = text.contains(QLatin1Char('\n'));
    const QString unfinished = QStringLiteral("no line end");
    if (line.startsWith(QLatin1String("init,"))) return lineEnd ? QStringLiteral("no event name") : unfinished;
    if (line.startsWith(QLatin1String("startorder,"))) {
        const int count = NumberAfter(line, QStringLiteral("startorder,"));
        if (count > MaxSkaters) return QStringLiteral("a start order of %1 names, at most %2").arg(count).arg(MaxSkaters);
        // 13 is "startorder," plus two digits; any other length, or a count that is not a number,
        // counts as damaged.
        if (count < 0 || line.size() != 13) return QStringLiteral("damaged start order");
        // The count line is sound, so the names have not all arrived yet.
        return QStringLiteral("start order without all its %1 names yet").arg(count);
    }
    for (const char* word : {"Element,", "clear,"}) {
        if (!line.startsWith(QLatin1String(word))) continue;
        const int row = NumberAfter(line, QString::fromLatin1(word));
        // A row past the last one is named; a row of -1 falls through to damaged or unfinished.
        if (row >= ElementRows) return QStringLiteral("row %1 outside the rows 00..%2").arg(row).arg(ElementRows - 1);
        return lineEnd ? QStringLiteral("damaged %1 message").arg(QString::fromLatin1(word).chopped(1)) : unfinished;
    }
    if (line.startsWith(QLatin1String("skater,"))) {
        const int skater = NumberAfter(line, QStringLiteral("skater,"));
        if (skater >= MaxSkaters) return QStringLiteral("skater %1 outside the list").arg(skater);
        return lineEnd ? QStringLiteral("damaged skater message") : unfinished;
    }
    for (const char* word : {"start", "pause", "continue", "end"})
        if (line == QLatin1String(word) && !lineEnd) return unfinished;
    return QStringLiteral("not a message");
}

QString Quoted(const QString& line) {
    QString shown = line.left(QuotedLength);
    // Control characters become blanks so the quote stays on one log line; beyond 60 characters
    // the quote is cut and "..." is added.
    for (QChar& c : shown)
        if (c.unicode() < 0x20) c = QLatin1Char(' ');
    if (line.size() > QuotedLength) shown += QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The whole of a message as taken: the first line, and a start order's names.
QString KeyOf(const HandshakeMessage& m, const QString& line) {
    // A start order's key includes its names, so a new order with the same count but other names
    // is not taken as a repeat.
    if (m.kind != HandshakeKind::StartOrder) return line;
    return line + QLatin1Char('\n') + m.names.join(QLatin1Char('\n'));
}

}  // namespace

const QString HandshakeReceiver::NotSavingText =
    QStringLiteral("No \"init\" from the caller yet: this station's marks are not being saved");

int HandshakePollMsFromEnvironment() {
    // "250" gives 250; text that is not a number, or lies outside 1..60000, gives
    // DefaultHandshakePollMs.
    const QString text = qEnvironmentVariable("DUV_HANDSHAKE_POLL_MS").trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > MaxPollMs) return DefaultHandshakePollMs;
    return value;
}

HandshakeReceiver::HandshakeReceiver(const DriveMap& drives, HandshakeTarget& target)
    : drives_(drives), target_(target) {}

void HandshakeReceiver::poll() {
    // The mailbox is read on every poll even while a dialog is open, so messages wait in the queue
    // instead of being missed.
    take();
    // applying_ stops a poll reached while applyQueued() is still running from applying the queue
    // a second time.
    if (applying_ || target_.dialogOpen()) return;
    applying_ = true;
    applyQueued();
    applying_ = false;
}

HandshakeReceiver::Mailbox HandshakeReceiver::read(QString& text, qint64& size) const {
    const std::optional<QString> path = drives_.resolve(MailboxPath);
    // A path the drive map cannot resolve is treated like a missing file.
    if (!path) return Mailbox::Missing;
    // Only a plain file is a message: a link is not followed, and a folder
    // or a pipe is not opened.
    QFile file;
    switch (OpenPlainFile(*path, file, nullptr, Links::AsTheyStand)) {
    case PlainFileStatus::Missing:
        return Mailbox::Missing;
    case PlainFileStatus::Folder:
        return Mailbox::Folder;
    case PlainFileStatus::NotPlain:
        return Mailbox::NotPlainFile;
    case PlainFileStatus::TooLong:
    case PlainFileStatus::Failed:
        return Mailbox::Unreadable;
    case PlainFileStatus::Opened:
        break;
    }
    size = file.size();
    if (size > MaxMailboxBytes) return Mailbox::TooLarge;
    // The file may have grown since it was measured.
    const QByteArray bytes = file.read(MaxMailboxBytes + 1);
    if (bytes.size() > MaxMailboxBytes) {
        // The size logged is the larger of the file's new size and the bytes read, so it is at
        // least MaxMailboxBytes + 1.
        size = std::max(file.size(), qint64(bytes.size()));
        return Mailbox::TooLarge;
    }
    if (bytes.isEmpty()) return Mailbox::Empty;
    // FromAnsi decodes the bytes.
    text = FromAnsi(bytes);
    return Mailbox::Text;
}

void HandshakeReceiver::take() {
    QString text;
    qint64 size = 0;
    const Mailbox condition = read(text, size);
    note(condition, size);
    if (condition != Mailbox::Text) return;
    const QString line = FirstHandshakeLine(text);
    // Kept for any text that was read, including one that is then refused.
    lastRead_ = line;

    const std::optional<HandshakeMessage> message = ParseHandshake(text);
    if (!message) {
        refuse(WhyRefused(text), line);
        return;
    }
    const QString key = KeyOf(*message, line);
    // The same message left in the mailbox is seen on every poll but queued once. An identical
    // message sent twice in a row is also taken only once.
    if (key == lastKey_) return;
    lastKey_ = key;
    // After a message is taken, the same refused line seen later is logged again.
    lastRefused_.reset();
    lastLine_ = line;
    queue_.push_back({*message, line});
}

// A mailbox that is missing, empty, too large, a folder, not a plain file or
// unreadable is logged once when it becomes so, in the words every reader
// uses for a size, a folder or something else than a plain file. The mailbox
// of a station that has just opened is missing: nothing to say.
void HandshakeReceiver::note(Mailbox condition, qint64 size) {
    // lastCondition_ is updated before the switch, including to Text, so going from readable back
    // to missing or empty is logged again.
    if (condition == lastCondition_) return;
    lastCondition_ = condition;
    QString what;
    switch (condition) {
    case Mailbox::Missing:
        what = MailboxPath + QStringLiteral(" is missing");
        break;
    case Mailbox::Empty:
        what = MailboxPath + QStringLiteral(" is empty");
        break;
    case Mailbox::TooLarge:
        what = FileTooLargeText(MailboxPath, size, MailboxLimit) + QStringLiteral(": ignored");
        break;
    case Mailbox::Unreadable:
        what = MailboxPath + QStringLiteral(" cannot be read");
        break;
    case Mailbox::Folder:
        what = FolderText(MailboxPath) + QStringLiteral(": not read");
        break;
    case Mailbox::NotPlainFile:
        what = NotPlainFileText(MailboxPath) + QStringLiteral(": not read");
        break;
    case Mailbox::Text:
        return;
    }
    target_.receiverLog(QStringLiteral("Handshake: the mailbox ") + what);
}

void HandshakeReceiver::refuse(const QString& reason, const QString& line) {
    if (line == lastRefused_) return;
    lastRefused_ = line;
    target_.receiverLog(QStringLiteral("Handshake message ignored (") + reason + QStringLiteral("): ") + Quoted(line));
}

void HandshakeReceiver::applyQueued() {
    // Messages are applied in arrival order; whatever remains when a dialog opens waits for a
    // later poll.
    while (!queue_.empty()) {
        const Taken taken = queue_.front();
        queue_.pop_front();
        applyOne(taken);
        // An action that leaves a dialog open holds the rest back.
        if (target_.dialogOpen()) return;
    }
}

void HandshakeReceiver::applyOne(const Taken& taken) {
    // Copied so that an init stem can be replaced before the target sees it.
    HandshakeMessage m = taken.message;
    switch (m.kind) {
    case HandshakeKind::Skater:
        if (m.number >= target_.skaterCount()) {
            // While this flag is set, Element and Clear messages are dropped until a skater inside
            // the list or a new start order arrives.
            outsideList_ = true;
            target_.receiverLog(QStringLiteral("Handshake message ignored (skater %1 outside the list of %2): ")
                                    .arg(m.number)
                                    .arg(target_.skaterCount()) +
                                Quoted(taken.line));
            return;
        }
        outsideList_ = false;
        break;
    case HandshakeKind::StartOrder:
        // A new start order replaces the list, so an earlier out-of-list skater no longer blocks
        // rows.
        outsideList_ = false;
        break;
    case HandshakeKind::Element:
    case HandshakeKind::Clear:
        if (outsideList_) {
            target_.receiverLog(QStringLiteral("Handshake message ignored (after a skater outside the list): ") +
                                Quoted(taken.line));
            return;
        }
        break;
    case HandshakeKind::Init: {
        // The target only ever gets the stem that SafeFileStem returns; a change is logged with
        // both forms quoted.
        const QString safe = SafeFileStem(m.stem);
        if (safe != m.stem)
            target_.receiverLog(QStringLiteral("Handshake: the event name ") + Quoted(m.stem) +
                                QStringLiteral(" is used as ") + Quoted(safe) + QStringLiteral(" in file names"));
        m.stem = safe;
        break;
    }
    default:
        break;
    }

    target_.apply(m);

    if (m.kind == HandshakeKind::Init) {
        // Each init allows the not-saving notice to show once more.
        notSavingShown_ = false;
        const QString own = SafeFileStem(target_.ownEvent());
        // The caller's stem is compared with this station's own event after both pass through
        // SafeFileStem; a mismatch is warned in the log and the status, and a match clears the
        // status.
        if (m.stem != own) {
            const QString warning = QStringLiteral("Warning: the caller started the event \"") + m.stem +
                                    QStringLiteral("\", this station is set up for \"") + own + QStringLiteral("\"");
            target_.receiverLog(warning);
            target_.receiverStatus(warning);
        } else {
            target_.receiverStatus(QString());
        }
    } else if (!notSavingShown_ && !target_.marksSaved()) {
        notSavingShown_ = true;
        target_.receiverStatus(NotSavingText);
    }
}

}  // namespace duv
