// The handshake receiver without a screen: what it takes from the mailbox,
// what it refuses, the order it applies in, and what it holds back while a
// dialog is open.

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/Ansi.h"
#include "model/SharedState.h"
#include "platform/DriveMap.h"
#include "stations/HandshakeReceiver.h"
#include "stations/HandshakeSender.h"
#include "support/TestServices.h"
#include "HandshakeRecorder.h"

namespace duv {

namespace {

// Drive C maps to a temporary folder, so the receiver's c:\handshake.txt is that folder's file.
// Members are built in declaration order, so receiver is built after the drives and station it
// refers to.
class ReceiverTest : public ::testing::Test {
protected:
    ReceiverTest() { drives.map(QLatin1Char('C'), dir.path()); }

    QString mailbox() const { return dir.filePath(QStringLiteral("handshake.txt")); }
    // Truncates first, so a shorter message keeps nothing of a longer one behind it.
    void write(const QByteArray& bytes) const {
        QFile f(mailbox());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Writes the message and polls once.
    void deliver(const QByteArray& bytes) {
        write(bytes);
        receiver.poll();
    }

    QTemporaryDir dir;
    DriveMap drives;
    HandshakeRecorder station;
    HandshakeReceiver receiver{drives, station};
};

}  // namespace

// Each message is polled twice, and the second poll must apply nothing. Names keep their blanks ("
// Berta ") while Element's fields are trimmed, and "02" reads as 2. The log stays empty because
// the init matches the recorder's own event.
TEST_F(ReceiverTest, AppliesEveryKindOnceInTheOrderItArrives) {
    const QList<QByteArray> messages{
        "init,JuniorLS\r\n", "startorder,03\r\nAnna\r\n Berta \r\nCora\r\n", "skater,02\r\n",
        "Element,03,2A+3T , JUMP\r\n", "clear,03\r\n", "start\r\n", "pause\r\n", "continue\r\n", "end\r\n"};
    for (const QByteArray& m : messages) {
        deliver(m);
        receiver.poll();  // the same message still standing: nothing more
    }
    EXPECT_EQ(station.applied,
              QStringList({"init JuniorLS", "startorder Anna| Berta |Cora", "skater 2", "element 3 2A+3T JUMP",
                           "clear 3", "start", "pause", "continue", "end"}));
    EXPECT_TRUE(station.log.isEmpty()) << station.log.join('\n').toStdString();
    EXPECT_EQ(receiver.lastLine(), QStringLiteral("end"));
}

// The same first line is ignored when rewritten, when trailed by older bytes, and after a damaged
// or deleted mailbox. Only another valid message makes it new again.
TEST_F(ReceiverTest, AMessageIsTakenOnceWhateverStandsBetween) {
    deliver("pause\r\n");
    deliver("pause\r\n");               // written again
    deliver("pause\r\nold remains\r\n");  // the same line before older bytes
    deliver("??\r\n");                  // damaged in between
    deliver("pause\r\n");
    QFile::remove(mailbox());
    receiver.poll();
    deliver("pause\r\n");
    EXPECT_EQ(station.applied, QStringList({"pause"}));
    // A different message in between makes the same text a new message.
    deliver("continue\r\n");
    deliver("pause\r\n");
    EXPECT_EQ(station.applied, QStringList({"pause", "continue", "pause"}));
}

// Both first lines read "startorder,02", yet the second is applied: for a start order the names
// count too.
TEST_F(ReceiverTest, AStartOrderWithOtherNamesIsANewMessage) {
    deliver("startorder,02\r\nAnna\r\nBerta\r\n");
    deliver("startorder,02\r\nAnna\r\nCora\r\n");
    EXPECT_EQ(station.applied, QStringList({"startorder Anna|Berta", "startorder Anna|Cora"}));
}

// ---------------------------------------------------------------------------
// Refused mailboxes: no change, one log line, not logged again while they stay.

namespace {

struct RefusedCase {
    const char* name;
    QByteArray bytes;  // empty with missing: the file is deleted
    bool missing = false;
    const char* logged;  // a part of the log line
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// The first line is valid, but 1 MiB of 'x' behind it puts the mailbox over the 64 KB that the log
// states.
QByteArray Huge() {
    QByteArray bytes("start\r\n");
    bytes += QByteArray(1024 * 1024, 'x');
    return bytes;
}

// rightJustified pads to two digits but never cuts, so 41 stays "41". Fewer names than the count
// give a start order that is still being written.
QByteArray StartOrder(int count, int names) {
    QByteArray bytes = "startorder," + QByteArray::number(count).rightJustified(2, '0') + "\r\n";
    for (int i = 0; i < names; ++i) bytes += "Name " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The skater cases rely on the recorder's five skaters: 07 lies outside that list, and 45 fails
// parsing. Garbage passes its length because it holds a NUL. EmptyFirstLine is refused although a
// valid line follows.
const RefusedCase RefusedCases[] = {
    {"ElementRow17", "Element,17,2A,JUMP\r\n", false, "row 17"},
    {"ElementRow99", "Element,99,2A,JUMP\r\n", false, "row 99"},
    {"ClearRow17", "clear,17\r\n", false, "row 17"},
    {"ElementWithoutKind", "Element,03,2A\r\n", false, "damaged Element"},
    {"ElementWithoutLineEnd", "Element,03,2A,JUMP", false, "no line end"},
    {"ElementCodeALoneCr", "Element,16,\r,A4\r\n", false, "damaged Element"},
    {"ElementCodeWithATab", "Element,03,2\tA,JUMP\r\n", false, "damaged Element"},
    {"SkaterOutsideTheList", "skater,07\r\n", false, "skater 7 outside the list of 5"},
    {"SkaterBeyondAnyList", "skater,45\r\n", false, "skater 45"},
    {"StartOrderOf41Names", StartOrder(41, 41), false, "41 names"},
    {"StartOrderMissingLines", StartOrder(5, 3), false, "without all its 5 names"},
    {"InitWithoutName", "init,\r\n", false, "no event name"},
    {"WrongCase", "Start\r\n", false, "not a message"},
    {"Garbage", QByteArray("\x00\xff\x01garbage\r\n", 12), false, "not a message"},
    {"EmptyFirstLine", "\r\nstart\r\n", false, "not a message"},
    {"EmptyMailbox", "", false, "is empty"},
    {"MissingMailbox", "", true, "is missing"},
    {"OneMegabyteMailbox", Huge(), false,
     "the mailbox c:\\handshake.txt is 1 MB; a message may be at most 64 KB: ignored"},
};

class RefusedTest : public ReceiverTest, public ::testing::WithParamInterface<RefusedCase> {};

}  // namespace

// Skater 1 comes first, so the receiver has a last message. The refused mailbox is then polled
// three times and must log once, applying and queuing nothing, and skater 2 still gets through
// afterwards.
TEST_P(RefusedTest, ChangesNothingAndSaysSoOnce) {
    const RefusedCase& c = GetParam();
    deliver("skater,01\r\n");
    ASSERT_EQ(station.applied.size(), 1);
    if (c.missing)
        QFile::remove(mailbox());
    else
        write(c.bytes);
    for (int i = 0; i < 3; ++i) receiver.poll();
    EXPECT_EQ(station.applied, QStringList({"skater 1"}));
    ASSERT_EQ(station.log.size(), 1) << station.log.join('\n').toStdString();
    EXPECT_TRUE(station.log.at(0).contains(QLatin1String(c.logged))) << station.log.at(0).toStdString();
    EXPECT_EQ(receiver.queued(), 0);
    // The station still takes the next good message.
    deliver("skater,02\r\n");
    EXPECT_EQ(station.applied, QStringList({"skater 1", "skater 2"}));
}

INSTANTIATE_TEST_SUITE_P(Mailboxes, RefusedTest, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two incomplete writes give a single log line although their bytes differ. The complete write of
// four names is applied at once.
TEST_F(ReceiverTest, AStartOrderStillBeingWrittenIsTakenWhenComplete) {
    deliver(StartOrder(4, 2));
    deliver(StartOrder(4, 3));
    EXPECT_TRUE(station.applied.isEmpty());
    EXPECT_EQ(station.log.size(), 1);
    deliver(StartOrder(4, 4));
    EXPECT_EQ(station.applied, QStringList({"startorder Name 0|Name 1|Name 2|Name 3"}));
}

// Skater 9 lies outside the five-skater list, so the Element and clear after it are refused and
// logged, while start still applies. Skater 4 opens the rows again. Skater 12 closes them until a
// start order of 13 names makes the recorder count 13. The regex cuts those names down to
// "startorder".
TEST_F(ReceiverTest, AfterASkaterOutsideTheListRowsWaitForAValidSkaterOrStartOrder) {
    deliver("skater,09\r\n");
    deliver("Element,02,2A,JUMP\r\n");
    deliver("clear,02\r\n");
    deliver("start\r\n");  // the clock still follows
    EXPECT_EQ(station.applied, QStringList({"start"}));
    EXPECT_EQ(station.log.size(), 3);

    deliver("skater,04\r\n");
    deliver("Element,02,2A,JUMP\r\n");
    deliver("skater,12\r\n");
    deliver("clear,02\r\n");
    deliver(StartOrder(13, 13));
    deliver("skater,12\r\n");
    deliver("clear,02\r\n");
    EXPECT_EQ(station.applied.mid(1).join(';').replace(QRegularExpression("startorder [^;]*"), "startorder"),
              QStringLiteral("skater 4;element 2 2A JUMP;startorder;skater 12;clear 2"));
}

// While dialogOpen reports true, messages are queued, neither applied nor dropped. The first poll
// after the dialog closes applies all three in the order they arrived.
TEST_F(ReceiverTest, MessagesWaitWhileADialogIsOpenAndFollowInOrder) {
    deliver("Element,00,2A,JUMP\r\n");
    station.dialog = true;
    deliver("skater,01\r\n");
    deliver("Element,00,3F,JUMP\r\n");
    deliver("start\r\n");
    EXPECT_EQ(station.applied, QStringList({"element 0 2A JUMP"}));
    EXPECT_EQ(receiver.queued(), 3);

    station.dialog = false;
    receiver.poll();
    EXPECT_EQ(station.applied, QStringList({"element 0 2A JUMP", "skater 1", "element 0 3F JUMP", "start"}));
    EXPECT_EQ(receiver.queued(), 0);
}

// Before init, with marks unsaved, a message sets NotSavingText. The init then makes the recorder
// report saved, and the status clears with no log line.
TEST_F(ReceiverTest, BeforeInitTheStatusSaysMarksAreNotSaved) {
    station.saved = false;
    deliver("skater,01\r\n");
    EXPECT_EQ(station.status, HandshakeReceiver::NotSavingText);
    deliver("init,JuniorLS\r\n");
    EXPECT_TRUE(station.status.isEmpty());
    EXPECT_TRUE(station.log.isEmpty());
}

// An init for another event still applies. The status names both events and one log line is
// written; a matching init clears the status.
TEST_F(ReceiverTest, AnInitOfAnotherEventWarnsWithoutStopping) {
    deliver("init,SeniorFS\r\n");
    EXPECT_EQ(station.applied, QStringList({"init SeniorFS"}));
    EXPECT_TRUE(station.status.contains(QLatin1String("SeniorFS"))) << station.status.toStdString();
    EXPECT_TRUE(station.status.contains(QLatin1String("JuniorLS")));
    EXPECT_EQ(station.log.size(), 1);
    deliver("init,JuniorLS\r\n");
    EXPECT_TRUE(station.status.isEmpty());
}

// In C++ the literal is ..\..\x, and each of its six dots and backslashes becomes an underscore,
// giving "______x" in the applied message and in the log.
TEST_F(ReceiverTest, AnInitEventNameIsMadeSafeForFileNames) {
    deliver("init,..\\..\\x\r\n");
    EXPECT_EQ(station.applied.value(0), QStringLiteral("init ______x"));
    ASSERT_GE(station.log.size(), 1);
    EXPECT_TRUE(station.log.at(0).contains(QLatin1String("______x")));
}

// With drive C unmapped there is no mailbox path at all: nothing is applied and, unlike a missing
// mailbox, nothing is logged.
TEST_F(ReceiverTest, AnUnmappedDriveIsNoMessage) {
    drives.unmap(QLatin1Char('C'));
    write("start\r\n");
    receiver.poll();
    EXPECT_TRUE(station.applied.isEmpty());
    EXPECT_TRUE(station.log.isEmpty());
}

// A caller's sender with a hold of 1000 ms and the judge on its drive Q:.
class CallerToJudge : public ::testing::Test {
protected:
    // Makes this side the caller and maps the judge's folder as its drive Q. The judge's receiver
    // maps the same folder as C, so both use one handshake.txt.
    CallerToJudge() {
        caller.state->CallerStation = FlagSet;
        caller.services.drives.map(QLatin1Char('Q'), judgeFolder.path());
    }
    TestServices caller;
    QTemporaryDir judgeFolder;
    HandshakeSender sender{*caller.state, caller.services, 1000};
};

// The caller's sender and a judge's receiver: every message sent within one
// hold time arrives, in order, whenever in its 400 ms the judge polls.
TEST_F(CallerToJudge, MessagesSentTogetherArriveInOrder) {

    DriveMap judgeDrives;
    judgeDrives.map(QLatin1Char('C'), judgeFolder.path());
    HandshakeRecorder judge;
    HandshakeReceiver receiver(judgeDrives, judge);

    const QStringList sent{InitMessage("Junior", "LS"), SkaterMessage(0), StartMessage(),
                           ElementMessage(0, "2A", "JUMP"), PauseMessage(), ContinueMessage(),
                           ClearMessage(0), EndMessage(), SkaterMessage(1)};
    for (const QString& m : sent) sender.SendHandshake(m);

    // Polls at uneven moments, never more than 400 ms apart.
    const int steps[] = {17, 400, 399, 250, 1, 400, 333, 400, 90, 400};
    // Polls come at most 400 ms apart and the hold is 1000 ms, so each message stands through at
    // least two polls. Ten steps sum to 2690 ms, so the eight later messages need about 30 rounds,
    // well under the bound of 200.
    for (int i = 0; sender.pending(QLatin1Char('Q')) > 0 || i < 3; ++i) {
        caller.clock.advanceMs(steps[i % 10]);
        sender.pump();
        receiver.poll();
        ASSERT_LT(i, 200);
    }
    receiver.poll();
    EXPECT_EQ(judge.applied, QStringList({"init JuniorLS", "skater 0", "start", "element 0 2A JUMP", "pause",
                                          "continue", "clear 0", "end", "skater 1"}));
}

// Closing waits for the queue, but only as long as it is allowed to.
TEST_F(CallerToJudge, ClosingDeliversInOrderWithinItsBoundAndSaysWhatIsLeft) {
    // The waiter replaces sleeping: it records the judge's mailbox and advances the clock. Clear 0
    // goes out when sent. flush(4500) then waits 1000 ms four times, writing clears 1 to 4, and
    // stops because a fifth wait would pass 4500, reporting 5 left. The second flush needs five
    // more waits, making nine records in all.
    QStringList seen;
    qint64 waited = 0;
    sender.setWaiter([&](qint64 ms) {
        QFile f(judgeFolder.filePath(QStringLiteral("handshake.txt")));
        seen << (f.open(QIODevice::ReadOnly) ? FromAnsi(f.readAll()) : QString());
        waited += ms;
        caller.clock.advanceMs(ms);
    });
    for (int row = 0; row < 10; ++row) sender.SendHandshake(ClearMessage(row));

    EXPECT_EQ(sender.flush(4500), 5);
    EXPECT_LE(waited, 4500);
    EXPECT_EQ(seen, QStringList({ClearMessage(0), ClearMessage(1), ClearMessage(2), ClearMessage(3)}));
    EXPECT_EQ(sender.flush(60000), 0);
    EXPECT_EQ(seen.size(), 9);
}

// The default is 400. Empty, 0, 60001 and non-numbers fall back to it, 1 is accepted, and blanks
// around a number are ignored. The variable is unset at the end, so later tests see the default.
TEST(HandshakePollSetting, ComesFromTheEnvironmentWithinBounds) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"", 400}, {"50", 50}, {"1", 1}, {"0", 400}, {"60001", 400}, {"x", 400}, {" 120 ", 120}};
    for (const auto& c : cases) {
        qputenv("DUV_HANDSHAKE_POLL_MS", c.value);
        EXPECT_EQ(HandshakePollMsFromEnvironment(), c.expected) << c.value;
    }
    qunsetenv("DUV_HANDSHAKE_POLL_MS");
}

}  // namespace duv
