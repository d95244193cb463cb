/*
 * Makes and inspects entries that are not plain files and guards work that could block on a pipe:
 * the work runs on the calling thread while a watchdog thread, sharing a mutex-guarded done flag,
 * keeps opening the pipe after a timeout until the work returns.
 */
#include "support/NotPlainFiles.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstring>
#include <thread>

#include <QByteArray>
#include <QFile>

namespace duv {

bool MakeNamedPipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

bool MakeSocketFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // The path must leave room for the terminating zero in sun_path, which the zeroed address
    // supplies.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

std::optional<QString> SafeNullDevice(const QString& folder) {
    const QString made = folder + QStringLiteral("/null");
    if (::mknod(QFile::encodeName(made).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return made;
    // If the node cannot be made, /dev/null is used only when /dev is not writable.
    if (::access("/dev", W_OK) != 0) return QStringLiteral("/dev/null");
    return std::nullopt;
}

QString LinkText(const QString& path) {
    char buffer[4096];
    // readlink adds no terminating zero, so n sets the length; a longer target comes back cut to
    // the buffer.
    const auto n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(n)));
}

QString EntryKind(const QString& path) {
    struct stat status {};
    // lstat does not follow links, so a link is reported as a link; any kind not matched below
    // counts as a device.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return {};
    if (S_ISREG(status.st_mode)) return QStringLiteral("file");
    if (S_ISLNK(status.st_mode)) return QStringLiteral("link");
    if (S_ISDIR(status.st_mode)) return QStringLiteral("folder");
    if (S_ISFIFO(status.st_mode)) return QStringLiteral("pipe");
    if (S_ISSOCK(status.st_mode)) return QStringLiteral("socket");
    return QStringLiteral("device");
}

bool EndsWithoutHanging(const std::function<void()>& work, const QString& pipe) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool unblocked = false;
    // The work runs here (it may own timers of this thread); a watchdog
    // frees it when it waits too long. Opened for reading and writing, a pipe
    // wakes an open waiting on either side; closed again, it ends a read with
    // end of file. What a writer put in is read away.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate also covers a notify sent before the wait began.
        if (finished.wait_for(lock, std::chrono::seconds(HangSeconds), [&] { return done; })) return;
        unblocked = true;
        const QByteArray name = QFile::encodeName(pipe);
        while (!done) {
            // The lock is released while opening and draining so the working thread can set done;
            // O_NONBLOCK keeps the watchdog's own open from waiting.
            lock.unlock();
            const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                char sink[4096];
                while (::read(fd, sink, sizeof sink) > 0) {
                }
                ::close(fd);
            }
            lock.lock();
            finished.wait_for(lock, std::chrono::milliseconds(10), [&] { return done; });
        }
    });
    work();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    // False whenever the watchdog had to step in, even though the work did end.
    return !unblocked;
}

}  // namespace duv
