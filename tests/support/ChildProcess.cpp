#include "ChildProcess.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace duv {

namespace {

// The child's data segment now (VmData, in bytes); 0 when unknown.
qint64 DataBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmData:")) return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

constexpr int OutOfMemory = 70;
constexpr int NoLimit = 71;

void WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n <= 0) return;
        done += n;
    }
}

[[noreturn]] void RunChild(const std::function<QString()>& work, int seconds, qint64 memory, int out) {
    ::alarm(static_cast<unsigned>(seconds));
    if (memory > 0) {
        const qint64 start = DataBytes();
        const rlimit limit{static_cast<rlim_t>(start + memory), static_cast<rlim_t>(start + memory)};
        if (start == 0 || ::setrlimit(RLIMIT_DATA, &limit) != 0) ::_exit(NoLimit);
    }
    try {
        WriteAll(out, work().toUtf8());
    } catch (const std::bad_alloc&) {
        ::_exit(OutOfMemory);
    }
    ::_exit(0);
}

}  // namespace

ChildRun RunInChild(const std::function<QString()>& work, int seconds, qint64 memory) {
    ChildRun run;
    int fds[2];
    if (::pipe(fds) != 0) {
        run.failure = QStringLiteral("no pipe to the child");
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(work, seconds, memory, fds[1]);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        run.failure = QStringLiteral("no child process");
        return run;
    }
    QByteArray text;
    char chunk[4096];
    for (;;) {
        const auto n = ::read(fds[0], chunk, sizeof chunk);
        if (n > 0) {
            text.append(chunk, n);
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.text = QString::fromUtf8(text);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        run.finished = true;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == OutOfMemory) {
        run.failure = QStringLiteral("it ran out of memory (%1 MB allowed)").arg(memory >> 20);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == NoLimit) {
        run.failure = QStringLiteral("the memory limit could not be set");
    } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        run.failure = QStringLiteral("it did not end within %1 s").arg(seconds);
    } else if (WIFSIGNALED(status)) {
        run.failure = QStringLiteral("it was ended by signal %1 (%2)")
                          .arg(WTERMSIG(status))
                          .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    } else {
        run.failure = QStringLiteral("it exited with %1").arg(WEXITSTATUS(status));
    }
    return run;
}

ChildRun ReadNamedPipe(const QString& name, const std::function<QString(const QString& path)>& read, int seconds) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(name);
    if (!dir.isValid() || ::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0) {
        ChildRun run;
        run.failure = QStringLiteral("no named pipe could be made");
        return run;
    }
    return RunInChild([&] { return read(pipe); }, seconds);
}

bool MemoryLimitsApply() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

}  // namespace duv
