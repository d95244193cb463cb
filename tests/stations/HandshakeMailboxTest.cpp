// The mailbox at both ends when something else than a plain file stands at
// its name. The caller's message replaces whatever stands there and is never
// written through a link into another file; a judge reads only a plain file
// and takes a link, a folder or a pipe for no message, without opening it,
// and logs it once in the words every reader uses.

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>

#include "platform/DriveMap.h"
#include "stations/HandshakeReceiver.h"
#include "stations/HandshakeSender.h"
#include "support/NotPlainFiles.h"
#include "support/TestServices.h"
#include "support/WriteFailure.h"
#include "HandshakeRecorder.h"

namespace duv {

namespace {

// A protocol of two lines that a link at the mailbox's name may point to.
const QByteArray ProtocolLines("Competition\tSpring Cup\r\nSegment\tSENIOR\tLSP\r\n");

// What stands at the mailbox's name before the message comes.
enum class Stands { Nothing, PlainFile, Link, RelativeLink, LinkToNothing, LinkToAPipe, LinkToAFolder, Folder, Pipe };

// A caller whose drive Q: is a judge's folder, and that judge's receiver;
// "elsewhere" is a folder beside it that the mailbox's links point into.
class MailboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        caller.state->CallerStation = FlagSet;
        ASSERT_TRUE(QDir().mkpath(judgeFolder()));
        ASSERT_TRUE(QDir().mkpath(elsewhere()));
        caller.services.drives.map(QLatin1Char('Q'), judgeFolder());
        judgeDrives.map(QLatin1Char('C'), judgeFolder());
    }

    QString judgeFolder() const { return caller.path(QStringLiteral("judge1")); }
    QString elsewhere() const { return caller.path(QStringLiteral("elsewhere")); }
    QString mailbox() const { return judgeFolder() + QStringLiteral("/handshake.txt"); }
    QString pipe() const { return elsewhere() + QStringLiteral("/pipe"); }

    // Puts what the case names at the mailbox's name; `message` is what a
    // plain file there, or the file a link leads to, holds.
    void stand(Stands what, const QByteArray& message) {
        const QString target = elsewhere() + QStringLiteral("/protocol.txt");
        switch (what) {
        case Stands::Nothing:
            return;
        case Stands::PlainFile:
            ASSERT_TRUE(Put(mailbox(), message));
            return;
        case Stands::Link:
            ASSERT_TRUE(Put(target, message));
            ASSERT_TRUE(QFile::link(target, mailbox()));
            return;
        case Stands::RelativeLink:
            ASSERT_TRUE(Put(target, message));
            ASSERT_TRUE(QFile::link(QStringLiteral("../elsewhere/protocol.txt"), mailbox()));
            return;
        case Stands::LinkToNothing:
            ASSERT_TRUE(QFile::link(elsewhere() + QStringLiteral("/none.txt"), mailbox()));
            return;
        case Stands::LinkToAPipe:
            ASSERT_TRUE(MakeNamedPipe(pipe()));
            ASSERT_TRUE(QFile::link(pipe(), mailbox()));
            return;
        case Stands::LinkToAFolder:
            ASSERT_TRUE(QFile::link(elsewhere(), mailbox()));
            return;
        case Stands::Folder:
            ASSERT_TRUE(QDir().mkpath(mailbox()));
            return;
        case Stands::Pipe:
            ASSERT_TRUE(MakeNamedPipe(mailbox()));
            return;
        }
    }

    // The pipe a case may wait on.
    QString pipeOf(Stands what) const { return what == Stands::Pipe ? mailbox() : pipe(); }

    static bool Put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
    }

    TestServices caller;
    DriveMap judgeDrives;
    HandshakeRecorder judge;
    HandshakeReceiver receiver{judgeDrives, judge};
};

struct MailboxCase {
    const char* name;
    Stands stands;
};
void PrintTo(const MailboxCase& c, std::ostream* os) { *os << c.name; }

// ---------------------------------------------------------------------------
// The caller's end: the message replaces what stands there.

const MailboxCase SenderCases[] = {
    {"NoMailbox", Stands::Nothing},          {"PlainMailbox", Stands::PlainFile},
    {"LinkToAProtocol", Stands::Link},       {"RelativeLinkToAProtocol", Stands::RelativeLink},
    {"LinkToNothing", Stands::LinkToNothing}, {"LinkToAPipe", Stands::LinkToAPipe},
    {"NamedPipe", Stands::Pipe},
};

class SenderMailboxTest : public MailboxTest, public ::testing::WithParamInterface<MailboxCase> {};

TEST_P(SenderMailboxTest, TheMessageReplacesWhatStandsThereAndNothingElseChanges) {
    const MailboxCase& c = GetParam();
    stand(c.stands, ProtocolLines);
    ASSERT_FALSE(HasFailure());
    const QStringList elsewhereBefore = QDir(elsewhere()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const QString pipeBefore = EntryKind(pipe());

    HandshakeSender sender(*caller.state, caller.services, 1000);
    EXPECT_TRUE(EndsWithoutHanging([&] { sender.SendHandshake(SkaterMessage(3)); }, pipeOf(c.stands)))
        << "the message hung on a pipe: it did not end within " << HangSeconds << " s";

    EXPECT_EQ(sender.pending(QLatin1Char('Q')), 0);
    // (Read only when it is a plain file: a pipe would hold the test.)
    ASSERT_EQ(EntryKind(mailbox()), QStringLiteral("file"));
    EXPECT_EQ(FileBytes(mailbox()), QByteArray("skater,03\r\n"));
    EXPECT_EQ(QDir(judgeFolder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("handshake.txt")});
    // What a link led to is as it was: the protocol keeps its two lines.
    EXPECT_EQ(QDir(elsewhere()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), elsewhereBefore);
    if (c.stands == Stands::Link || c.stands == Stands::RelativeLink) {
        EXPECT_EQ(FileBytes(elsewhere() + QStringLiteral("/protocol.txt")), ProtocolLines);
    }
    EXPECT_EQ(EntryKind(pipe()), pipeBefore);

    // The judge takes the message from the plain mailbox.
    receiver.poll();
    EXPECT_EQ(judge.applied, QStringList{QStringLiteral("skater 3")});
}

INSTANTIATE_TEST_SUITE_P(Mailboxes, SenderMailboxTest, ::testing::ValuesIn(SenderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The judge's end: only a plain file is a message.

// What stands there, and the one log line it gets: a folder in the words
// every reader uses for a folder; a link (not followed, whatever it leads
// to) and a pipe as not a plain file.
struct ReceiverCase {
    const char* name;
    Stands stands;
    const char* logged;
};
void PrintTo(const ReceiverCase& c, std::ostream* os) { *os << c.name; }

const char* const NotPlain = "Handshake: the mailbox c:\\handshake.txt is not a plain file: not read";

const ReceiverCase ReceiverCases[] = {
    {"LinkToAMessage", Stands::Link, NotPlain},
    {"RelativeLinkToAMessage", Stands::RelativeLink, NotPlain},
    {"LinkToNothing", Stands::LinkToNothing, NotPlain},
    {"LinkToAPipe", Stands::LinkToAPipe, NotPlain},
    {"LinkToAFolder", Stands::LinkToAFolder, NotPlain},
    {"Folder", Stands::Folder, "Handshake: the mailbox c:\\handshake.txt is a folder: not read"},
    {"NamedPipe", Stands::Pipe, NotPlain},
};

class ReceiverMailboxTest : public MailboxTest, public ::testing::WithParamInterface<ReceiverCase> {};

TEST_P(ReceiverMailboxTest, WhatIsNotAPlainFileIsNoMessageAndIsNotOpened) {
    const ReceiverCase& c = GetParam();
    ASSERT_TRUE(Put(mailbox(), "skater,01\r\n"));
    receiver.poll();
    ASSERT_EQ(judge.applied, QStringList{QStringLiteral("skater 1")});
    ASSERT_TRUE(QFile::remove(mailbox()));
    // A link leads to a message the judge would take if it followed it.
    stand(c.stands, "start\r\n");
    ASSERT_FALSE(HasFailure());

    EXPECT_TRUE(EndsWithoutHanging(
        [&] {
            for (int i = 0; i < 3; ++i) receiver.poll();
        },
        pipeOf(c.stands)))
        << "the judge hung on a pipe: it did not end within " << HangSeconds << " s";
    EXPECT_EQ(judge.applied, QStringList{QStringLiteral("skater 1")});
    EXPECT_EQ(receiver.queued(), 0);
    ASSERT_EQ(judge.log.size(), 1) << judge.log.join('\n').toStdString();
    EXPECT_EQ(judge.log.at(0), QString::fromLatin1(c.logged));

    // A plain mailbox in its place is read again.
    if (c.stands == Stands::Folder)
        ASSERT_TRUE(QDir().rmdir(mailbox()));
    else
        ASSERT_TRUE(QFile::remove(mailbox()));
    ASSERT_TRUE(Put(mailbox(), "skater,02\r\n"));
    receiver.poll();
    EXPECT_EQ(judge.applied, QStringList({QStringLiteral("skater 1"), QStringLiteral("skater 2")}));
}

INSTANTIATE_TEST_SUITE_P(Mailboxes, ReceiverMailboxTest, ::testing::ValuesIn(ReceiverCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace duv
