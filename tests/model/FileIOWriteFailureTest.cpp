#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/FileIO.h"
#include "support/WriteFailure.h"

namespace duv {

namespace {

QByteArray Pattern(int size, char first) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(first + i % 26);
    return bytes;
}

bool Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// An old file, a write of a new size, and the file-size limit it meets.
struct SizeCase {
    const char* name;
    int oldSize;
    int newSize;
    int limit;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

const SizeCase SizeCases[] = {
    // Small enough to sit in the file's buffer: the failure shows at flush.
    {"BufferedRewrite", 1000, 4000, 1500},
    // Larger than the buffer: written straight through.
    {"DirectRewrite", 1000, 100000, 50000},
    {"NothingFits", 1000, 4000, 0},
    {"OneByteShort", 1000, 4000, 3999},
};

// Each case runs with both kinds of temporary file.
class FileIOSizeLimitTest : public ::testing::TestWithParam<std::tuple<SizeCase, TemporaryFiles>> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    static const SizeCase& size() { return std::get<0>(GetParam()); }

    // Runs the write on the case's old file under the limit: it fails with
    // the system's text, the old bytes stay, no temporary file is left.
    void expectCappedWriteFails(int limitBytes, const std::function<bool(const QString&, QString*)>& write) {
        const QString path = dir.filePath("target.bin");
        const QByteArray old = Pattern(size().oldSize, 'a');
        ASSERT_TRUE(Put(path, old));
        QString error;
        bool ok = true;
        {
            FileSizeLimit limit(static_cast<rlim_t>(limitBytes));
            ASSERT_TRUE(limit.active());
            ok = write(path, &error);
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.contains(QLatin1String("too large"), Qt::CaseInsensitive)) << error.toStdString();
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(FilesIn(dir.path()), QStringList{"target.bin"});
    }

    QTemporaryDir dir;
    TemporaryFilesTaken taken{std::get<1>(GetParam())};
};

TEST_P(FileIOSizeLimitTest, RewriteThatMeetsTheLimitKeepsTheOldFileAndSaysWhy) {
    const SizeCase& c = size();
    expectCappedWriteFails(c.limit, [&c](const QString& path, QString* error) {
        return WriteFileAtomically(path, Pattern(c.newSize, 'A'), error);
    });
}

TEST_P(FileIOSizeLimitTest, AppendThatMeetsTheLimitCutsTheFileBackAndSaysWhy) {
    const SizeCase& c = size();
    // The limit counts from the start of the file: the old bytes and part of
    // the block fit.
    expectCappedWriteFails(c.oldSize + c.limit, [&c](const QString& path, QString* error) {
        return AppendBySaving(path, Pattern(c.newSize, 'A'), error);
    });
}

TEST_P(FileIOSizeLimitTest, AppendToAnOpenLogThatMeetsTheLimitCutsItBackAndSaysWhy) {
    const SizeCase& c = size();
    expectCappedWriteFails(c.oldSize + c.limit, [&c](const QString& path, QString* error) {
        QFile log(path);
        return log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
               AppendToOpenFile(log, Pattern(c.newSize, 'A'), error);
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileIOSizeLimitTest,
                         ::testing::Combine(::testing::ValuesIn(SizeCases), ::testing::ValuesIn(BothTemporaryFiles)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
                         });

// The saves below run with both kinds of temporary file.
class FileIOSaveTest : public ::testing::TestWithParam<TemporaryFiles> {
protected:
    TemporaryFilesTaken taken{GetParam()};
};

TEST_P(FileIOSaveTest, WritesThatFitReplaceOrAppendWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("target.bin");
    ASSERT_TRUE(Put(path, Pattern(1000, 'a')));
    const QByteArray block = Pattern(4000, 'A');
    {
        FileSizeLimit limit(5000);
        ASSERT_TRUE(limit.active());
        EXPECT_TRUE(WriteFileAtomically(path, block));
        EXPECT_EQ(FileBytes(path), block);
        EXPECT_TRUE(AppendBySaving(path, "tail"));
    }
    EXPECT_EQ(FileBytes(path), block + "tail");
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"target.bin"});
}

TEST_P(FileIOSaveTest, LimitIsLiftedAgainAfterwards) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("big.bin");
    { FileSizeLimit limit(10); }
    EXPECT_TRUE(WriteFileAtomically(path, Pattern(100000, 'a')));
    EXPECT_EQ(FileBytes(path).size(), 100000);
}

// A device that takes only so many bytes: every byte must get through, or
// the write says it failed with the device's own text.
TEST(FileIOWriteTest, WriteWholeFailsOnADeviceThatStopsTakingBytes) {
    const QByteArray bytes = Pattern(4000, 'a');
    for (qint64 capacity : {0, 1, 500, 3999}) {
        FailingDevice device(capacity);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QString error;
        EXPECT_FALSE(WriteWhole(device, bytes, &error)) << capacity;
        EXPECT_EQ(error, QStringLiteral("No space left on device")) << capacity;
        EXPECT_EQ(device.received(), bytes.left(capacity));
    }
    FailingDevice roomy(4000);
    ASSERT_TRUE(roomy.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QString error;
    EXPECT_TRUE(WriteWhole(roomy, bytes, &error));
    EXPECT_EQ(roomy.received(), bytes);
    EXPECT_TRUE(error.isEmpty());
}

// A disk that fills up part way through an entry of a log that stays open:
// the file is cut back to its entries before, and takes the next once there
// is room.
TEST(FileIOWriteTest, AppendToAnOpenLogOnAFullDiskKeepsTheEntriesBefore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("station.log");
    ASSERT_TRUE(Put(path, "first entry\r\n"));
    for (qint64 room : {0, 1, 2000}) {
        FullDiskFile log(path, room);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        QString error;
        EXPECT_FALSE(AppendToOpenFile(log, Pattern(4000, 'A'), &error)) << room;
        EXPECT_EQ(error, QStringLiteral("No space left on device")) << room;
        EXPECT_EQ(FileBytes(path), QByteArray("first entry\r\n")) << room;
        EXPECT_EQ(log.pos(), log.size()) << room;
    }
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    EXPECT_TRUE(AppendToOpenFile(log, "second entry\r\n"));
    EXPECT_EQ(FileBytes(path), QByteArray("first entry\r\nsecond entry\r\n"));
}

// What a save killed between naming its finished temporary file and renaming
// it leaves behind is taken away by the next save of the same file.
TEST_P(FileIOSaveTest, ASaveTakesAwayTheFileAKilledSaveLeftBeside) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("ISUPointModel.txt");
    ASSERT_TRUE(Put(path, Pattern(1000, 'a')));
    ASSERT_TRUE(Put(dir.filePath(SavingFileName(path)), Pattern(3000, 'k')));
    ASSERT_EQ(FilesIn(dir.path()), (QStringList{"ISUPointModel.txt", "ISUPointModel.txt.~saving"}));
    EXPECT_TRUE(WriteFileAtomically(path, Pattern(2000, 'A')));
    EXPECT_EQ(FileBytes(path), Pattern(2000, 'A'));
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"ISUPointModel.txt"});
}

// The file a rewrite puts in place keeps the old one's permissions, and a
// link is followed to the file it names.
TEST_P(FileIOSaveTest, ARewriteKeepsThePermissionsAndWritesThroughALink) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath("real.evt");
    const QString link = dir.filePath("link.evt");
    ASSERT_TRUE(Put(real, Pattern(100, 'a')));
    // Read and write for the owner, read for the group, nothing for others.
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
    const QFileDevice::Permissions kept = QFile::permissions(real);
    ASSERT_FALSE(kept & QFileDevice::ReadOther);
    ASSERT_TRUE(QFile::link(real, link));

    EXPECT_TRUE(WriteFileAtomically(link, Pattern(200, 'B')));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(real), Pattern(200, 'B'));
    EXPECT_EQ(QFile::permissions(real), kept);
    EXPECT_EQ(FilesIn(dir.path()), (QStringList{"link.evt", "real.evt"}));
}

TEST_P(FileIOSaveTest, MissingFolderFailsWithoutCreatingAnything) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("none/file.bin"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(AppendBySaving(dir.filePath("none/file.bin"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
}

// The names in a folder that had their bytes written (IN_MODIFY) or were
// made (IN_CREATE) while a watch of the folder was open.
struct FolderEvents {
    QStringList modified, created;
};
FolderEvents ReadFolderEvents(int watch) {
    FolderEvents events;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const auto n = ::read(watch, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            if (event->mask & IN_MODIFY) events.modified << name;
            if (event->mask & IN_CREATE) events.created << name;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return events;
}

// The two ways really differ: only the named way writes its bytes under the
// temporary name; the unnamed file gets that name once its bytes are on the
// disk. Both rename it over the file.
TEST_P(FileIOSaveTest, OnlyTheNamedWayWritesItsBytesUnderTheTemporaryName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("event.evt");
    ASSERT_TRUE(Put(path, "old"));
    if (GetParam() == TemporaryFiles::Unnamed) {
        const int probe = ::open(QFile::encodeName(dir.path()).constData(), O_TMPFILE | O_WRONLY, 0600);
        if (probe < 0) GTEST_SKIP() << "this file system makes no unnamed files";
        ::close(probe);
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_MODIFY | IN_CREATE), 0);
    const bool saved = WriteFileAtomically(path, Pattern(100000, 'A'));
    const FolderEvents events = ReadFolderEvents(watch);
    ::close(watch);

    ASSERT_TRUE(saved);
    EXPECT_EQ(FileBytes(path), Pattern(100000, 'A'));
    EXPECT_TRUE(events.created.contains(QStringLiteral("event.evt.~saving"))) << events.created.join(' ').toStdString();
    EXPECT_EQ(events.modified.contains(QStringLiteral("event.evt.~saving")), GetParam() == TemporaryFiles::Named)
        << events.modified.join(' ').toStdString();
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"event.evt"});
}

INSTANTIATE_TEST_SUITE_P(Temporaries, FileIOSaveTest, ::testing::ValuesIn(BothTemporaryFiles),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace

}  // namespace duv
