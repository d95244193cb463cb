/*
 * Tests the caller's side of the handshake. HandshakeSender writes each message into handshake.txt
 * on every mapped judge drive Q to T, keeps a queue per drive, and lets a written message stand
 * for a hold time before the next one replaces it. Time comes from the test clock and pump() moves
 * the queues on, so each step is exact. The fixture creates the judges' folders and maps them. The
 * writers' bytes and the hold read from the environment are tested too.
 */
#include "stations/HandshakeSender.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include "support/TestServices.h"

namespace duv {

namespace {

// The letters the sender treats as judges' drives; a message sent with C mapped reaches no queue
// for C.
const char kDrives[] = {'Q', 'R', 'S', 'T'};

// A caller station whose judges' drives Q..T are folders of the test folder.
class HandshakeSenderTest : public ::testing::Test {
protected:
    // CallerStation -1 marks this station as the caller; OnlyTheCallerSends shows that 0 sends
    // nothing. Each drive folder is created before it is mapped, so the first writes can succeed.
    HandshakeSenderTest() {
        t.state->CallerStation = -1;
        for (char d : kDrives) {
            const QString folder = driveFolder(d);
            QDir().mkpath(folder);
            t.services.drives.map(QLatin1Char(d), folder);
        }
    }

    QString driveFolder(char d) const { return t.path(QStringLiteral("judge_%1").arg(QLatin1Char(d))); }
    QString mailbox(char d) const { return driveFolder(d) + QStringLiteral("/handshake.txt"); }
    // The mailbox's bytes; "<none>" when there is no file.
    QByteArray mailboxBytes(char d) const {
        QFile f(mailbox(d));
        if (!f.open(QIODevice::ReadOnly)) return "<none>";
        return f.readAll();
    }

    TestServices t;
};

// Tab, CR and LF inside a field each become one blank, so "St\tSq\r\n3" comes out as "St Sq  3"
// with two blanks. A count above the list length writes only the names there are. toLatin1 gives
// the bytes because these texts are plain ASCII.
TEST(HandshakeMessagesTest, TextsOfEveryMessage) {
    const struct {
        QString message;
        const char* bytes;
    } cases[] = {
        {InitMessage(QStringLiteral("SENIOR"), QStringLiteral("LFS")), "init,SENIORLFS\r\n"},
        {ElementMessage(0, QStringLiteral("3Lz+3T"), QStringLiteral("JUMP")), "Element,00,3Lz+3T,JUMP\r\n"},
        {ElementMessage(16, QStringLiteral("CCoSp4"), QStringLiteral("SPIN")), "Element,16,CCoSp4,SPIN\r\n"},
        {ElementMessage(3, QStringLiteral("St\tSq\r\n3"), QStringLiteral("SEQN")), "Element,03,St Sq  3,SEQN\r\n"},
        {ClearMessage(7), "clear,07\r\n"},
        {ClearMessage(12), "clear,12\r\n"},
        {StartMessage(), "start\r\n"},
        {PauseMessage(), "pause\r\n"},
        {ContinueMessage(), "continue\r\n"},
        {EndMessage(), "end\r\n"},
        {SkaterMessage(5), "skater,05\r\n"},
        {SkaterMessage(39), "skater,39\r\n"},
        {StartOrderMessage(2, {QStringLiteral("Anna Bell"), QStringLiteral("Cora\tDunn")}),
         "startorder,02\r\nAnna Bell\r\nCora Dunn\r\n"},
        // A list shorter than the count: the missing names are skipped.
        {StartOrderMessage(3, {QStringLiteral("Anna Bell")}), "startorder,03\r\nAnna Bell\r\n"},
        {StartOrderMessage(0, {}), "startorder,00\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.toLatin1().toStdString(), std::string(c.bytes));
    }
}

TEST_F(HandshakeSenderTest, AMessageArrivesInEveryMappedDriveByteForByte) {
    HandshakeSender sender(*t.state, t.services, 1000);
    // Windows-1252: u-umlaut is one byte 0xFC, the euro sign 0x80, a
    // character outside the code page "?".
    sender.SendHandshake(StartOrderMessage(2, {QString::fromUtf8("J\u00fcrgen M\u00fcller"),
                                               QString::fromUtf8("\u20ac \u4e2d")}));
    const QByteArray expected("startorder,02\r\nJ\xfcrgen M\xfcller\r\n\x80 ?\r\n");
    // SCOPED_TRACE tags each failure with the drive letter.
    for (char d : kDrives) {
        SCOPED_TRACE(d);
        EXPECT_EQ(mailboxBytes(d), expected);
        EXPECT_EQ(sender.pending(QLatin1Char(d)), 0);
        // Nothing else is left in the folder (no temporary file).
        EXPECT_EQ(QDir(driveFolder(d)).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("handshake.txt")});
    }
}

// The hold counts from each write, not from each send, so messages sent at 100 and 200 ms still
// appear at 1000, 2000 and 3000. pending counts only waiting messages, 3 of 4, because the first
// went straight into the mailbox. Fifty steps of 100 ms cover 5000 ms, which is past the last
// write.
TEST_F(HandshakeSenderTest, MessagesSentWithinOneHoldTimeArriveInOrderNoneLost) {
    HandshakeSender sender(*t.state, t.services, 1000);
    const QString messages[] = {ElementMessage(0, QStringLiteral("2A"), QStringLiteral("JUMP")),
                                ElementMessage(1, QStringLiteral("USp3"), QStringLiteral("SPIN")),
                                ClearMessage(1), SkaterMessage(2)};
    sender.SendHandshake(messages[0]);
    t.clock.advanceMs(100);
    sender.SendHandshake(messages[1]);
    t.clock.advanceMs(100);
    sender.SendHandshake(messages[2]);
    sender.SendHandshake(messages[3]);
    for (char d : kDrives) {
        EXPECT_EQ(sender.pending(QLatin1Char(d)), 3);
    }

    // Watch the mailbox every 100 ms, faster than a judge polls: each message
    // appears once, in order, and stands for the hold time.
    QList<QByteArray> seen{mailboxBytes('Q')};
    QList<qint64> seenAt{0};
    for (int step = 0; step < 50; ++step) {
        t.clock.advanceMs(100);
        sender.pump();
        const QByteArray now = mailboxBytes('Q');
        if (now != seen.last()) {
            seen << now;
            seenAt << t.clock.elapsedMs();
        }
    }
    QList<QByteArray> expected;
    for (const QString& m : messages) expected << m.toLatin1();
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(seenAt, (QList<qint64>{0, 1000, 2000, 3000}));
    for (char d : kDrives) {
        EXPECT_EQ(mailboxBytes(d), messages[3].toLatin1());
        EXPECT_EQ(sender.pending(QLatin1Char(d)), 0);
    }
}

// The boundary is exact: at 999 ms the first message stands, and at 1000 the next replaces it.
// After 5000 idle ms, SendHandshake writes continue by itself, with no pump.
TEST_F(HandshakeSenderTest, EachMessageStandsForTheHoldTimeBeforeTheNextReplacesIt) {
    HandshakeSender sender(*t.state, t.services, 1000);
    sender.SendHandshake(StartMessage());
    sender.SendHandshake(PauseMessage());
    t.clock.advanceMs(999);
    sender.pump();
    EXPECT_EQ(mailboxBytes('R'), QByteArray("start\r\n"));
    t.clock.advanceMs(1);
    sender.pump();
    EXPECT_EQ(mailboxBytes('R'), QByteArray("pause\r\n"));
    // A drive idle for longer than the hold time takes the next message at once.
    t.clock.advanceMs(5000);
    sender.SendHandshake(ContinueMessage());
    EXPECT_EQ(mailboxBytes('R'), QByteArray("continue\r\n"));
}

// Drives unmapped before sending get nothing and queue nothing, unlike a drive unmapped while
// messages wait. Mapping C to R's folder writes nothing there, because only Q to T are written to.
TEST_F(HandshakeSenderTest, UnmappedDrivesAreSkipped) {
    t.services.drives.unmap(QLatin1Char('R'));
    t.services.drives.unmap(QLatin1Char('T'));
    HandshakeSender sender(*t.state, t.services, 1000);
    sender.SendHandshake(EndMessage());
    EXPECT_EQ(mailboxBytes('Q'), QByteArray("end\r\n"));
    EXPECT_EQ(mailboxBytes('S'), QByteArray("end\r\n"));
    EXPECT_EQ(mailboxBytes('R'), QByteArray("<none>"));
    EXPECT_EQ(mailboxBytes('T'), QByteArray("<none>"));
    EXPECT_EQ(sender.pending(QLatin1Char('R')), 0);
    EXPECT_EQ(sender.pending(QLatin1Char('T')), 0);
    // Other letters are not judges' drives.
    t.services.drives.map(QLatin1Char('C'), driveFolder('R'));
    sender.SendHandshake(StartMessage());
    EXPECT_EQ(mailboxBytes('R'), QByteArray("<none>"));
    EXPECT_EQ(sender.pending(QLatin1Char('C')), 0);
}

// With CallerStation 0, neither GameMode 0 nor -1 makes the station write or queue anything.
TEST_F(HandshakeSenderTest, OnlyTheCallerSends) {
    for (Integer gameMode : {0, -1}) {
        t.state->CallerStation = 0;
        t.state->GameMode = gameMode;
        HandshakeSender sender(*t.state, t.services, 1000);
        sender.SendHandshake(ElementMessage(0, QStringLiteral("2A"), QStringLiteral("JUMP")));
        for (char d : kDrives) {
            EXPECT_EQ(mailboxBytes(d), QByteArray("<none>"));
            EXPECT_EQ(sender.pending(QLatin1Char(d)), 0);
        }
    }
}

// Skater 1 reached S before its folder went. The Element and clear fail there and stay queued,
// still 2 after five pumps, while Q moves on. Once the folder is back, the next pump writes at
// once because the hold from the last write has long run out, and the clear follows exactly 1000
// ms later.
TEST_F(HandshakeSenderTest, ADriveWhoseFolderDisappearsKeepsItsQueueAndDeliversWhenBack) {
    HandshakeSender sender(*t.state, t.services, 1000);
    sender.SendHandshake(SkaterMessage(1));
    ASSERT_TRUE(QDir(driveFolder('S')).removeRecursively());
    t.clock.advanceMs(1000);
    sender.SendHandshake(ElementMessage(0, QStringLiteral("3F"), QStringLiteral("JUMP")));
    t.clock.advanceMs(1000);
    sender.SendHandshake(ClearMessage(0));
    for (int i = 0; i < 5; ++i) {
        t.clock.advanceMs(1000);
        sender.pump();
    }
    EXPECT_EQ(sender.pending(QLatin1Char('S')), 2);
    EXPECT_EQ(mailboxBytes('S'), QByteArray("<none>"));
    // The others went on.
    EXPECT_EQ(mailboxBytes('Q'), QByteArray("clear,00\r\n"));
    EXPECT_EQ(sender.pending(QLatin1Char('Q')), 0);

    // The drive comes back: the held messages follow in order, one per hold time.
    ASSERT_TRUE(QDir().mkpath(driveFolder('S')));
    sender.pump();
    EXPECT_EQ(mailboxBytes('S'), QByteArray("Element,00,3F,JUMP\r\n"));
    EXPECT_EQ(sender.pending(QLatin1Char('S')), 1);
    t.clock.advanceMs(999);
    sender.pump();
    EXPECT_EQ(mailboxBytes('S'), QByteArray("Element,00,3F,JUMP\r\n"));
    t.clock.advanceMs(1);
    sender.pump();
    EXPECT_EQ(mailboxBytes('S'), QByteArray("clear,00\r\n"));
    EXPECT_EQ(sender.pending(QLatin1Char('S')), 0);
}

// Start was written to T before it was unmapped. End stays queued through 2000 ms and goes out at
// the first pump after T is mapped again.
TEST_F(HandshakeSenderTest, ADriveUnmappedWhileMessagesWaitKeepsThemUntilMappedAgain) {
    HandshakeSender sender(*t.state, t.services, 1000);
    sender.SendHandshake(StartMessage());
    sender.SendHandshake(EndMessage());
    t.services.drives.unmap(QLatin1Char('T'));
    t.clock.advanceMs(2000);
    sender.pump();
    EXPECT_EQ(sender.pending(QLatin1Char('T')), 1);
    EXPECT_EQ(mailboxBytes('T'), QByteArray("start\r\n"));
    t.services.drives.map(QLatin1Char('T'), driveFolder('T'));
    sender.pump();
    EXPECT_EQ(mailboxBytes('T'), QByteArray("end\r\n"));
    EXPECT_EQ(sender.pending(QLatin1Char('T')), 0);
}

// The reader that opened the file before the second write still gets the whole longer message, and
// a fresh read shows only "start\r\n". The mailbox is swapped whole, so neither read sees a mix of
// the two messages.
TEST_F(HandshakeSenderTest, TheMailboxIsReplacedWholeNeverWrittenInPlace) {
    HandshakeSender sender(*t.state, t.services, 1000);
    sender.SendHandshake(StartOrderMessage(1, {QStringLiteral("A rather long skater name")}));
    // A reader that opened the mailbox before the next write...
    QFile reader(mailbox('Q'));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    t.clock.advanceMs(1000);
    sender.SendHandshake(StartMessage());
    // ...still reads the whole earlier message: the new one came by rename.
    EXPECT_EQ(reader.readAll(), QByteArray("startorder,01\r\nA rather long skater name\r\n"));
    // A fresh read sees exactly the new message, with nothing of the longer
    // earlier one behind it.
    EXPECT_EQ(mailboxBytes('Q'), QByteArray("start\r\n"));
}

// Q gets the message while R keeps it queued after 3000 ms. Once the directory is removed, the
// next pump writes R's mailbox.
TEST_F(HandshakeSenderTest, AMailboxThatCannotBeReplacedKeepsTheMessageQueued) {
    HandshakeSender sender(*t.state, t.services, 1000);
    // A directory where the mailbox should be: every write fails.
    ASSERT_TRUE(QDir().mkpath(mailbox('R')));
    sender.SendHandshake(PauseMessage());
    t.clock.advanceMs(3000);
    sender.pump();
    EXPECT_EQ(sender.pending(QLatin1Char('R')), 1);
    EXPECT_EQ(mailboxBytes('Q'), QByteArray("pause\r\n"));
    ASSERT_TRUE(QDir(mailbox('R')).removeRecursively());
    sender.pump();
    EXPECT_EQ(mailboxBytes('R'), QByteArray("pause\r\n"));
    EXPECT_EQ(sender.pending(QLatin1Char('R')), 0);
}

// Sets or clears DUV_HANDSHAKE_HOLD_MS for one scope.
class HoldEnvironment {
public:
    // Saves whether the variable was set and its value, so the destructor can restore them. A null
    // value unsets the variable.
    explicit HoldEnvironment(const char* value) : had_(qEnvironmentVariableIsSet(kName)), old_(qgetenv(kName)) {
        if (value)
            qputenv(kName, value);
        else
            qunsetenv(kName);
    }
    ~HoldEnvironment() {
        if (had_)
            qputenv(kName, old_);
        else
            qunsetenv(kName);
    }

private:
    static constexpr const char* kName = "DUV_HANDSHAKE_HOLD_MS";
    bool had_;
    QByteArray old_;
};

// Unset, empty, non-numeric, negative and decimal values and 99999999 all give the default of
// 1000. 0 is accepted as no hold, and blanks around a number are ignored.
TEST(HandshakeHoldTest, HoldTimeComesFromTheEnvironment) {
    const struct {
        const char* value;
        qint64 hold;
    } cases[] = {
        {nullptr, 1000}, {"250", 250}, {" 40 ", 40}, {"0", 0},     {"", 1000},
        {"abc", 1000},   {"-5", 1000}, {"2.5", 1000}, {"99999999", 1000},
    };
    for (const auto& c : cases) {
        HoldEnvironment env(c.value);
        EXPECT_EQ(HandshakeSender::HoldMsFromEnvironment(), c.hold) << (c.value ? c.value : "(unset)");
    }
}

// Built without a hold, the sender reads 250 from the environment, and the second message waits
// exactly 250 ms.
TEST_F(HandshakeSenderTest, ASenderBuiltWithoutHoldTimeUsesTheEnvironment) {
    HoldEnvironment env("250");
    HandshakeSender sender(*t.state, t.services);
    EXPECT_EQ(sender.holdMs(), 250);
    sender.SendHandshake(StartMessage());
    sender.SendHandshake(EndMessage());
    t.clock.advanceMs(249);
    sender.pump();
    EXPECT_EQ(mailboxBytes('Q'), QByteArray("start\r\n"));
    t.clock.advanceMs(1);
    sender.pump();
    EXPECT_EQ(mailboxBytes('Q'), QByteArray("end\r\n"));
}

// Uses a real SystemClock with the fixture's other services and a 30 ms hold, and never calls
// pump, so the queue must move on through the event loop alone. The loop watches only T's queue,
// and the check after it covers all four drives.
TEST_F(HandshakeSenderTest, QueuedMessagesGoOutByThemselvesWhileTheEventLoopRuns) {
    SystemClock clock;
    Services services{t.dialogs, t.modal, clock, t.printers, t.services.folder, t.services.drives};
    HandshakeSender sender(*t.state, services, 30);
    sender.SendHandshake(StartMessage());
    sender.SendHandshake(PauseMessage());
    sender.SendHandshake(ContinueMessage());
    // Only a guard against waiting for ever: the loop ends once all is sent.
    QDeadlineTimer deadline(60000);
    while (sender.pending(QLatin1Char('T')) > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    for (char d : kDrives) {
        EXPECT_EQ(sender.pending(QLatin1Char(d)), 0);
        EXPECT_EQ(mailboxBytes(d), QByteArray("continue\r\n"));
    }
}

}  // namespace

}  // namespace duv
