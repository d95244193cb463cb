// The station's writers with the disk filling up part way: the program
// content file saved on closing, and the caller's handshake mailboxes. Each
// keeps the old file whole; the content save says so, the mailbox keeps the
// message queued and delivers it once there is room.

#include <QDir>

#include "TechMeritSFSFixture.h"
#include "model/ProgramContentFile.h"
#include "stations/HandshakeSender.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

class StationWriteFailureTest : public StationTest {};

TEST_F(StationWriteFailureTest, ClosingWithTheContentFileCutShortKeepsTheEarlierSaveAndSaysSo) {
    for (Role role : {Role::Caller, Role::Judge}) {
        SCOPED_TRACE(RoleName(role));
        choose(role, "SENIOR", "LFS");
        const QString path = ts.path(QStringLiteral("%1.duv").arg(RoleName(role)));
        s.ContentFilePath = path;
        s.ContentFileReady = FlagSet;
        open();  // the first skater's selection saves the content file
        const QByteArray earlier = ts.readFile(path.section('/', -1));
        ASSERT_FALSE(earlier.isEmpty());
        s.EventSetup.Competition = QStringLiteral("A competition whose name makes the file longer");

        programEnded = 0;
        ts.dialogs.expectMessageStartingWith(QStringLiteral("Content not saved 75\n"));
        {
            FileSizeLimit limit(static_cast<rlim_t>(earlier.size() / 2));
            ASSERT_TRUE(limit.active());
            station->close();
        }
        EXPECT_TRUE(ts.dialogs.allAnswered());
        ASSERT_FALSE(ts.dialogs.messages().isEmpty());
        EXPECT_TRUE(ts.dialogs.messages().last().contains(QLatin1String("File too large")))
            << ts.dialogs.messages().last().toStdString();
        EXPECT_EQ(ts.readFile(path.section('/', -1)), earlier);
        EXPECT_FALSE(FilesIn(ts.dir.path()).join(' ').contains(path.section('/', -1) + QLatin1Char('.')))
            << "no temporary file is left beside it";
        EXPECT_EQ(s.LastError, 75);
        EXPECT_EQ(programEnded, 1);
        station.reset();
    }
}

TEST_F(StationWriteFailureTest, AMailboxWriteCutShortKeepsTheOldMessageAndTheQueue) {
    s.CallerStation = FlagSet;
    const QString folder = ts.path(QStringLiteral("judge_Q"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ts.services.drives.map(QLatin1Char('Q'), folder);
    const QString mailbox = folder + QStringLiteral("/handshake.txt");
    HandshakeSender sender(s, ts.services, 1000);
    sender.SendHandshake(SkaterMessage(5));
    ASSERT_EQ(FileBytes(mailbox), QByteArray("skater,05\r\n"));

    const QString order = StartOrderMessage(3, {QStringLiteral("Anna Berg"), QStringLiteral("Eva Lind"),
                                                QStringLiteral("Cleo Dahl")});
    ts.clock.advanceMs(1000);
    {
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.active());
        sender.SendHandshake(order);
        ts.clock.advanceMs(1000);
        sender.pump();
    }
    EXPECT_EQ(FileBytes(mailbox), QByteArray("skater,05\r\n"));
    EXPECT_EQ(sender.pending(QLatin1Char('Q')), 1);
    EXPECT_EQ(FilesIn(folder), QStringList{"handshake.txt"});

    // Room again: the held message goes out whole.
    ts.clock.advanceMs(1000);
    sender.pump();
    EXPECT_EQ(FileBytes(mailbox), order.toLatin1());
    EXPECT_EQ(sender.pending(QLatin1Char('Q')), 0);
}

}  // namespace

}  // namespace duv
