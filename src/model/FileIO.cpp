#include "model/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

#include <QFile>
#include <QFileInfo>

namespace duv {

namespace {

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// The system's text for an error number ("No space left on device").
QString SystemErrorText(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

// Sets the system's text for the error number, when it is asked for; false.
bool FailWith(QString* error, int number) {
    if (error) *error = SystemErrorText(number);
    return false;
}

// The device's own error text, or a plain one when it gave none.
QString WriteErrorText(const QIODevice& device, qint64 written, qint64 total) {
    const QString text = device.errorString();
    if (!text.isEmpty() && text != QLatin1String("Unknown error")) return text;
    return QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(total);
}

// Flushes a file's buffer. A short write is tried again while it gets
// further; the try that gets nowhere leaves the system's error text.
bool FlushAll(QFileDevice& file) {
    qint64 pending = file.bytesToWrite();
    while (!file.flush()) {
        const qint64 left = file.bytesToWrite();
        if (left == 0 || left >= pending) return false;
        pending = left;
    }
    return true;
}

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes it now; false (errno set) when the close reported an error.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes every byte; false with errno set when a write fails.
bool WriteAllBytes(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const auto n = ::write(fd, data, static_cast<std::size_t>(std::min<qint64>(left, qint64(1) << 30)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// Gives a file opened without a name (O_TMPFILE) the name `temp`.
bool LinkUnnamed(int fd, const QByteArray& temp) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temp.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Set by SetNamedTemporaryFilesOnly.
std::atomic<bool> namedTemporaryFilesOnly{false};

// As many links as the system itself follows in one path before it gives up.
constexpr int MaxLinksFollowed = 40;

// The folder part of a path as given ("." for a bare name), without making
// it absolute or taking ".." away: a relative link's target is read from the
// folder the link really stands in, as the system reads it.
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray NameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// The target of a symbolic link; false with errno set.
bool ReadLink(const QByteArray& link, QByteArray& target) {
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const auto n = ::readlink(link.constData(), buffer.data(), static_cast<std::size_t>(buffer.size()));
        if (n < 0) return false;
        if (n < buffer.size()) {
            target = buffer.left(n);
            return true;
        }
        if (buffer.size() > (1 << 20)) {
            errno = ENAMETOOLONG;
            return false;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The file a save replaces.
struct SaveTarget {
    QByteArray path;
    bool exists = false;
    struct stat status {};  // when it exists (a link's own status with Links::AsTheyStand)
};

// Finds the file a save of `path` replaces, and refuses what may not be
// replaced: a folder, and with links followed anything that is not a plain
// file and a chain of links that does not end.
bool FindTarget(const QString& path, Links links, SaveTarget& target, QString* error) {
    const auto fail = [error](int number) { return FailWith(error, number); };
    if (path.isEmpty()) return fail(ENOENT);
    QByteArray name = QFile::encodeName(path);
    for (int followed = 0;; ++followed) {
        target.path = name;
        target.exists = ::lstat(name.constData(), &target.status) == 0;
        // A missing file is made; a missing folder shows when the save
        // makes its file there.
        if (!target.exists) {
            if (errno != ENOENT) return fail(errno);
            return true;
        }
        if (links == Links::AsTheyStand || !S_ISLNK(target.status.st_mode)) break;
        if (followed == MaxLinksFollowed) return fail(ELOOP);
        QByteArray next;
        if (!ReadLink(name, next)) return fail(errno);
        name = next.startsWith('/') ? next : FolderOf(name) + '/' + next;
    }
    const mode_t mode = target.status.st_mode;
    if (S_ISDIR(mode)) {
        SetError(error, FolderText(path));
        return false;
    }
    if (S_ISREG(mode)) {
        // A file that may not be written is not replaced.
        if (::access(target.path.constData(), W_OK) != 0) return fail(errno);
    } else if (links == Links::Follow) {
        SetError(error, NotPlainFileText(path));
        return false;
    }
    return true;
}

// Steps 2 to 4 of a save (see WriteFileAtomically) for a target found.
bool ReplaceTarget(const SaveTarget& target, const QByteArray& bytes, QString* error) {
    const auto fail = [error](int number) { return FailWith(error, number); };
    const QByteArray dirName = FolderOf(target.path);
    const QByteArray temp = dirName + '/' + NameOf(target.path) + ".~saving";
    // The new file gets the old one's permissions.
    const bool keepMode = target.exists && S_ISREG(target.status.st_mode);
    const mode_t mode = keepMode ? (target.status.st_mode & 07777) : 0666;

    ::unlink(temp.constData());

    bool named = false;
    int fd = -1;
#ifdef O_TMPFILE
    if (!namedTemporaryFilesOnly.load()) {
        fd = ::open(dirName.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(errno);
    }
#endif
    if (fd < 0) {
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) return fail(errno);
        named = true;
    }
    Descriptor file(fd);
    const auto failWriting = [&](int number) {
        if (file.valid()) file.close();
        if (named) ::unlink(temp.constData());
        return fail(number);
    };
    if (keepMode) ::fchmod(fd, mode);  // the mask of new files may have taken bits away
    if (!WriteAllBytes(fd, bytes)) return failWriting(errno);
    if (::fdatasync(fd) != 0) return failWriting(errno);
    if (!named) {
        if (!LinkUnnamed(fd, temp)) {
            if (errno != EEXIST) return failWriting(errno);
            // Another save's leftover appeared meanwhile: take its place.
            ::unlink(temp.constData());
            if (!LinkUnnamed(fd, temp)) return failWriting(errno);
        }
        named = true;
    }
    if (!file.close()) return failWriting(errno);
    if (::rename(temp.constData(), target.path.constData()) != 0) return failWriting(errno);
    return true;
}

}  // namespace

bool WriteWhole(QIODevice& device, const QByteArray& bytes, QString* error) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            SetError(error, WriteErrorText(device, written, bytes.size()));
            return false;
        }
        written += n;
    }
    // A file device only buffers: the bytes reach the disk at flush, and a
    // full disk or a size limit shows only there.
    if (auto* file = qobject_cast<QFileDevice*>(&device)) {
        if (!FlushAll(*file)) {
            SetError(error, WriteErrorText(device, written, bytes.size()));
            return false;
        }
    }
    return true;
}

QString SavingFileName(const QString& path) { return QFileInfo(path).fileName() + QStringLiteral(".~saving"); }

void SetNamedTemporaryFilesOnly(bool namedOnly) { namedTemporaryFilesOnly.store(namedOnly); }

// A save, as one piece of work:
//
// 1. Find what is replaced: the file at the end of the chain of links
//    (FindTarget), or for a save that follows no link whatever stands at the
//    path itself. Nothing is written before it is known that it may be
//    replaced.
// 2. Remove "<name>.~saving" that a save killed at its rename left behind.
// 3. Write the bytes into a new file in the target's folder and put them on
//    the disk (fdatasync). Where the file system allows it the new file has
//    no name yet (O_TMPFILE): a save that fails or is killed while writing
//    leaves nothing behind, and once the bytes are on the disk the file is
//    given the name "<name>.~saving". Elsewhere (or after
//    SetNamedTemporaryFilesOnly) the file is made under "<name>.~saving"
//    from the start: a failure removes it, and what a kill leaves there is
//    removed by the next save of the same file (step 2).
// 4. Rename "<name>.~saving" over the target: the one step at which the file
//    changes, all at once.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    SaveTarget target;
    if (!FindTarget(path, Links::Follow, target, error)) return false;
    return ReplaceTarget(target, bytes, error);
}

bool WriteFileAtomicallyNoFollow(const QString& path, const QByteArray& bytes, QString* error) {
    SaveTarget target;
    if (!FindTarget(path, Links::AsTheyStand, target, error)) return false;
    return ReplaceTarget(target, bytes, error);
}

bool AppendToOpenFile(QFileDevice& file, const QByteArray& bytes, QString* error) {
    const qint64 before = file.size();
    if (!file.seek(before)) {
        SetError(error, file.errorString());
        return false;
    }
    QString writeError;
    if (WriteWhole(file, bytes, &writeError)) return true;

    if (!file.resize(before) || file.size() != before) {
        SetError(error, writeError + QStringLiteral("; the file could not be cut back to %1 bytes: %2")
                                         .arg(before)
                                         .arg(file.errorString()));
        return false;
    }
    SetError(error, writeError);
    return false;
}

namespace {
// Why what stands at a path is not opened for reading; nothing for a plain
// file. The error text is made only when it is asked for.
std::optional<PlainFileStatus> Unreadable(const QString& path, mode_t mode, QString* error) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) {
        if (error) *error = FolderText(path);
        return PlainFileStatus::Folder;
    }
    if (error) *error = NotPlainFileText(path);
    return PlainFileStatus::NotPlain;
}
}  // namespace

PlainFileStatus OpenPlainFile(const QString& path, QFile& file, QString* error, Links links) {
    const bool follow = links == Links::Follow;
    // A poll of a mailbox that is not there asks for no text: none is made.
    const auto failed = [error](int number) {
        if (error) *error = SystemErrorText(number);
        return number == ENOENT || number == ENOTDIR ? PlainFileStatus::Missing : PlainFileStatus::Failed;
    };
    if (path.isEmpty()) return failed(ENOENT);
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if ((follow ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) return failed(errno);
    if (const auto refused = Unreadable(path, info.st_mode, error)) return *refused;
    // Without waiting: a pipe opened for reading blocks until a writer comes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int number = errno;
        // A link put in the file's place since it was looked at.
        if (!follow && number == ELOOP) return *Unreadable(path, S_IFLNK, error);
        return failed(number);
    }
    const auto refuse = [fd](PlainFileStatus status) {
        ::close(fd);
        return status;
    };
    if (::fstat(fd, &info) != 0) return refuse(failed(errno));
    if (const auto refused = Unreadable(path, info.st_mode, error)) return refuse(*refused);
    // Reads of a plain file never wait; the flag only matters to pipes.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.close();
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        SetError(error, file.errorString());
        return refuse(PlainFileStatus::Failed);
    }
    return PlainFileStatus::Opened;
}

namespace {

// ReadPlainFile; `seen` is set to the size the file was seen to have when it
// was longer than the limit.
PlainFileStatus ReadWithin(const QString& path, qint64 limit, QByteArray& bytes, QString* error, qint64& seen) {
    QFile file;
    const PlainFileStatus status = OpenPlainFile(path, file, error);
    if (status != PlainFileStatus::Opened) return status;
    const auto tooLong = [&](qint64 size) {
        seen = size;
        SetError(error, QStringLiteral("the file is longer than %1 bytes").arg(limit));
        return PlainFileStatus::TooLong;
    };
    const qint64 size = file.size();
    if (size > limit) return tooLong(size);
    const auto failed = [&] {
        SetError(error, file.errorString());
        return PlainFileStatus::Failed;
    };
    // What the file holds now, read straight into place ...
    QByteArray read(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(read.data() + got, size - got);
        if (n < 0) return failed();
        if (n == 0) break;  // the file got shorter meanwhile
        got += n;
    }
    read.truncate(static_cast<qsizetype>(got));
    // ... and what was added to it meanwhile, up to the limit.
    char more[4096];
    for (;;) {
        const qint64 n = file.read(more, sizeof more);
        if (n < 0) return failed();
        if (n == 0) break;
        if (read.size() + n > limit) return tooLong(std::max(file.size(), read.size() + n));
        read.append(more, static_cast<qsizetype>(n));
    }
    bytes = std::move(read);
    return PlainFileStatus::Opened;
}

}  // namespace

bool RefusedUnread(PlainFileStatus status) {
    return status == PlainFileStatus::Folder || status == PlainFileStatus::NotPlain ||
           status == PlainFileStatus::TooLong;
}

PlainFileStatus ReadPlainFile(const QString& path, qint64 limit, QByteArray& bytes, QString* error) {
    qint64 seen = 0;
    return ReadWithin(path, limit, bytes, error, seen);
}

PlainFileStatus ReadPlainFile(const QString& path, const FileLimit& limit, QByteArray& bytes, QString* error) {
    qint64 seen = 0;
    const PlainFileStatus status = ReadWithin(path, limit.bytes, bytes, error, seen);
    if (status == PlainFileStatus::TooLong) SetError(error, FileTooLargeText(path, seen, limit));
    return status;
}

std::optional<QString> FileSaveRefusal(const QString& path, qint64 size, const FileLimit& limit) {
    SaveTarget target;
    if (!FindTarget(path, Links::Follow, target, nullptr)) {
        const mode_t mode = target.status.st_mode;
        if (target.exists && S_ISDIR(mode)) return FolderText(path);
        if (target.exists && !S_ISREG(mode) && !S_ISLNK(mode)) return NotPlainFileText(path);
    }
    if (size > limit.bytes) return SaveTooLargeText(path, size, limit);
    return std::nullopt;
}

QString SafeFileStem(const QString& text) {
    QString out;
    for (QChar c : text) {
        const bool ok = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char(' ') ||
                        c == QLatin1Char('-') || c == QLatin1Char('_');
        out += ok ? c : QLatin1Char('_');
    }
    return out.left(64);
}

}  // namespace duv
