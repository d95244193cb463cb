#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

extern char** environ;

namespace duv {

namespace {

// Set for a child run: which call of RunInChild within its test does the
// work, and the file the work's text goes into.
constexpr char CallVariable[] = "DUV_TEST_CHILD_CALL";
constexpr char ResultVariable[] = "DUV_TEST_CHILD_RESULT";

// What GoogleTest takes from the environment that must not reach a child
// run: it runs its one test, whole, and writes no report of its own.
const char* const NotInherited[] = {CallVariable,          ResultVariable,       "GTEST_FILTER",
                                    "GTEST_OUTPUT",        "GTEST_REPEAT",       "GTEST_SHUFFLE",
                                    "GTEST_TOTAL_SHARDS",  "GTEST_SHARD_INDEX",  "GTEST_SHARD_STATUS_FILE",
                                    "GTEST_FAIL_FAST",     "GTEST_BREAK_ON_FAILURE"};

constexpr int OutOfMemory = 70;
constexpr int NoLimit = 71;
constexpr int NoResult = 72;

// The calls of RunInChild within the running test, counted from 0.
class CallCounter final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { calls_ = 0; }
    int next() { return calls_++; }

private:
    int calls_ = 0;
};

int NextCall() {
    // Added while the first test that asks runs: it starts at 0 for that one.
    static CallCounter* const counter = [] {
        auto* c = new CallCounter;
        ::testing::UnitTest::GetInstance()->listeners().Append(c);  // GoogleTest owns it
        return c;
    }();
    return counter->next();
}

// In a child run, the call that does the work; -1 in a test run of its own.
int CallOfThisRun() {
    bool ok = false;
    const int call = qEnvironmentVariableIntValue(CallVariable, &ok);
    return ok ? call : -1;
}

// The process's data segment now (VmData, in bytes); 0 when unknown.
qint64 DataBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmData:")) return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The child's end of it: the work, under its limits, and its text into the
// result file; then the run ends at once, the rest of the test unrun.
[[noreturn]] void WorkHere(const std::function<QString()>& work, int seconds, qint64 memory) {
    const QByteArray result = qgetenv(ResultVariable);
    ::alarm(static_cast<unsigned>(seconds));
    if (memory > 0) {
        const qint64 start = DataBytes();
        const rlimit limit{static_cast<rlim_t>(start + memory), static_cast<rlim_t>(start + memory)};
        if (start == 0 || ::setrlimit(RLIMIT_DATA, &limit) != 0) ::_exit(NoLimit);
    }
    int code = 0;
    try {
        const QByteArray text = work().toUtf8();
        const int fd = ::open(result.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || !WriteAll(fd, text) || ::close(fd) != 0) code = NoResult;
    } catch (const std::bad_alloc&) {
        code = OutOfMemory;
    }
    std::fflush(nullptr);
    ::_exit(code);
}

// The environment of a child run that does the given call.
std::vector<std::string> ChildEnvironment(int call, const QString& result) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool dropped = false;
        for (const char* n : NotInherited) dropped = dropped || name == n;
        if (!dropped) out.push_back(entry);
    }
    out.push_back(std::string(CallVariable) + "=" + std::to_string(call));
    out.push_back(std::string(ResultVariable) + "=" + QFile::encodeName(result).toStdString());
    return out;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// What the child run printed, its end, for a failure's text.
QString OutputTail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = file.readAll();
    return QString::fromLocal8Bit(all.right(3000)).trimmed();
}

// Runs the test again in a new process of this program, which does the work
// at its `call`-th call of RunInChild.
ChildRun RunTestAgain(int call, int seconds, qint64 memory) {
    ChildRun run;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) {
        run.failure = QStringLiteral("no test is running to run again");
        return run;
    }
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // These would make the filter name other tests as well.
    if (name.find_first_of("*?:-") != std::string::npos) {
        run.failure = QStringLiteral("the test's name %1 cannot be a filter").arg(QString::fromStdString(name));
        return run;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        run.failure = QStringLiteral("no folder for the child's result");
        return run;
    }
    const QString result = dir.filePath(QStringLiteral("result"));
    const QString output = dir.filePath(QStringLiteral("output"));

    const QByteArray program = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    std::vector<std::string> arguments{program.toStdString(), "--gtest_filter=" + name,
                                       "--gtest_also_run_disabled_tests"};
    std::vector<std::string> environment = ChildEnvironment(call, result);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const QByteArray outputName = QFile::encodeName(output);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.failure = QStringLiteral("no child process: %1").arg(QString::fromLocal8Bit(std::strerror(spawned)));
        return run;
    }

    // The work's own limit counts from when it starts. The run of the test
    // up to it gets as long again and two minutes more: on a busy machine a
    // run that does not end by then hangs before its work.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2 * seconds + 120);
    int status = 0;
    bool ended = false;
    while (!ended) {
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) {
            ended = true;
        } else if (got < 0 && errno != EINTR) {
            run.failure = QStringLiteral("the child process was lost");
            return run;
        } else if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            run.failure = QStringLiteral("it hung before its work: the child did not end within %1 s\n%2")
                              .arg(2 * seconds + 120)
                              .arg(OutputTail(output));
            return run;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    const bool exited = WIFEXITED(status);
    const int code = exited ? WEXITSTATUS(status) : 0;
    if (exited && code == 0 && QFile::exists(result)) {
        QFile file(result);
        if (file.open(QIODevice::ReadOnly)) {
            run.finished = true;
            run.text = QString::fromUtf8(file.readAll());
            return run;
        }
        run.failure = QStringLiteral("its result could not be read");
    } else if (exited && code == OutOfMemory) {
        run.failure = QStringLiteral("it ran out of memory (%1 MB allowed)").arg(memory >> 20);
    } else if (exited && code == NoLimit) {
        run.failure = QStringLiteral("the memory limit could not be set");
    } else if (exited && code == NoResult) {
        run.failure = QStringLiteral("its result could not be written");
    } else if (exited) {
        run.failure = QStringLiteral("the child's run of the test ended (exit code %1) before its work\n%2")
                          .arg(code)
                          .arg(OutputTail(output));
    } else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        run.failure = QStringLiteral("it hung: it did not end within %1 s").arg(seconds);
    } else if (WIFSIGNALED(status)) {
        run.failure = QStringLiteral("it was ended by signal %1 (%2)\n%3")
                          .arg(WTERMSIG(status))
                          .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))))
                          .arg(OutputTail(output));
    }
    return run;
}

}  // namespace

ChildRun RunInChild(const std::function<QString()>& work, int seconds, qint64 memory) {
    static const int callOfThisRun = CallOfThisRun();
    const int call = NextCall();
    if (call == callOfThisRun) WorkHere(work, seconds, memory);
    return RunTestAgain(call, seconds, memory);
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
