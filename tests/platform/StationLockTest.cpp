// A panel folder where a station screen's lock file is something else than a
// lock file of ours: a named pipe, a link to one, a link to an endless
// device, a huge file, or the same in place of the lock's removal lock. The
// place counts as held and the next one is taken at once; nothing there is
// read, waited on or changed. Each case runs in a child process with a time
// and memory limit, so that a lock that waits or reads without end fails the
// case instead of hanging the test run.

#include "platform/StationPlace.h"

#include <functional>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/NotPlainFiles.h"
#include "support/ReadCount.h"

namespace duv {

namespace {

constexpr qint64 HugeLock = qint64(3) << 30;  // 3 GB, sparse
constexpr qint64 ChildMemory = qint64(256) << 20;

// Makes the thing at path; false when the system refuses.
using Maker = std::function<bool(const QDir& folder, const QString& path)>;

bool Pipe(const QDir&, const QString& path) { return MakeNamedPipe(path); }

bool LinkToPipe(const QDir& folder, const QString& path) {
    const QString pipe = folder.filePath(QStringLiteral("elsewhere.fifo"));
    return MakeNamedPipe(pipe) && QFile::link(pipe, path);
}

bool LinkToZero(const QDir&, const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }

bool Huge(const QDir&, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(HugeLock);
}

// A lock file of ours whose process has ended, at station-screen-1.lock, and
// a named pipe in place of the lock the lock takes to remove it.
bool StaleLockWithPipe(const QDir& folder, const QString& path) {
    const QString lock = folder.filePath(QStringLiteral("station-screen-1.lock"));
    QByteArray lines;
    {
        QLockFile held(lock);
        if (!held.tryLock(0)) return false;
        QFile file(lock);
        if (!file.open(QIODevice::ReadOnly)) return false;
        lines = file.readAll();
    }
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    if (!ended.waitForStarted()) return false;
    const qint64 pid = ended.processId();
    if (!ended.waitForFinished()) return false;
    const qsizetype eol = lines.indexOf('\n');
    if (eol <= 0) return false;
    lines.replace(0, eol, QByteArray::number(pid));
    QFile stale(lock);
    if (!stale.open(QIODevice::WriteOnly) || stale.write(lines) != lines.size()) return false;
    stale.close();
    return MakeNamedPipe(path);
}

struct LockCase {
    const char* name;
    Maker make;
    const char* kind;        // what stands there, before and after (EntryKind)
    const char* lockName;    // where it stands
    int count;               // places in the cascade
    int taken;               // the place the screen takes
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

const LockCase LockCases[] = {
    {"NamedPipe", Pipe, "pipe", "station-screen-1.lock", 3, 1},
    {"LinkToANamedPipe", LinkToPipe, "link", "station-screen-1.lock", 3, 1},
    {"LinkToAnEndlessDevice", LinkToZero, "link", "station-screen-1.lock", 3, 1},
    {"HugeFile", Huge, "file", "station-screen-1.lock", 3, 1},
    // The last place held is the last one: the cascade starts again at 0.
    {"NamedPipeAtTheLastPlace", Pipe, "pipe", "station-screen-3.lock", 3, 0},
    // A stale lock file is removed under a lock of its own: where that one
    // is a named pipe the place counts as held too.
    {"RemovalLockNamedPipe", StaleLockWithPipe, "pipe", "station-screen-1.lock.rmlock", 2, 1},
};

class StationLockTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(StationLockTest, CountsAsHeldAndTheNextPlaceIsTakenAtOnce) {
    const LockCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    const QString path = dir.filePath(QString::fromLatin1(c.lockName));
    ASSERT_TRUE(c.make(dir, path)) << "cannot make " << c.kind;
    ASSERT_EQ(EntryKind(path), QString::fromLatin1(c.kind));

    const qint64 readBefore = BytesReadSoFar();
    const ChildRun run = RunInChild(
        [&] {
            QObject holder;
            const int taken = TakeCascadePlace(folder.path(), c.count, holder);
            const qint64 read = BytesReadSoFar() - readBefore;
            // Less than a megabyte read: the program's own files, never the lock's.
            return QString::number(taken) + (read >= 0 && read < (qint64(1) << 20) ? QString() : QStringLiteral(" (read)"));
        },
        HungAfterSeconds, MemoryLimitsApply() ? ChildMemory : 0);
    ASSERT_TRUE(run.finished) << run.failure.toStdString();
    EXPECT_EQ(run.text, QString::number(c.taken));

    // Left as it stood.
    EXPECT_EQ(EntryKind(path), QString::fromLatin1(c.kind));
    if (std::string(c.name) == "HugeFile") {
        EXPECT_EQ(QFileInfo(path).size(), HugeLock);
    }
}

INSTANTIATE_TEST_SUITE_P(NotALockFile, StationLockTest, ::testing::ValuesIn(LockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A lock file of ours that is no longer held and the removal lock it leaves
// are plain files of a lock file's size: they are tried, and the place is
// taken as before.
TEST(StationLockTest, ALockFileOfOursIsStillTried) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("station-screen-1.lock"));
    {
        QFile empty(path + QStringLiteral(".rmlock"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    QObject holder;
    EXPECT_EQ(TakeCascadePlace(folder.path(), 2, holder), 0);
    EXPECT_EQ(TakeCascadePlace(folder.path(), 2, holder), 1);
    EXPECT_EQ(EntryKind(path), QStringLiteral("file"));
}

}  // namespace

}  // namespace duv
