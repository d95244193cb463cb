#pragma once
// Runs part of a test in a child process of its own, so that a read that
// would wait for ever (on a named pipe) or take more memory than it may ends
// as a failure of that test, not as a test run that never ends or an abort
// of every test after it.
//
// The child is a new run of the test program, not a fork of it: the test
// process holds Qt's threads, and a forked copy of a threaded process may
// only call async-signal-safe functions, while the work uses Qt and
// allocates. The new run runs only the test that asks, up to the same call
// of RunInChild, and there does the work and ends. So everything the test
// does before that call must come out the same in every run (temporary
// folders of its own are fine: the child makes its own).

#include <functional>

#include <QString>

namespace duv {

struct ChildRun {
    bool finished = false;  // the work returned, and `text` is what it handed back
    QString text;
    QString failure;        // why it did not finish: it hung, an abort, no memory
};

// Runs `work` in a child process, which is ended after `seconds` from the
// moment the work starts. With `memory` above 0 the child's data (its heap
// and private mappings) may grow by at most that many bytes beyond what it
// holds when the work starts: an allocation past that fails as on a machine
// without more memory.
ChildRun RunInChild(const std::function<QString()>& work, int seconds, qint64 memory = 0);

// How long a read that must refuse a named pipe at once may take before it
// counts as waiting on the pipe: long enough for the busiest machine.
inline constexpr int HungAfterSeconds = 60;

// Makes a named pipe called `name` in a folder of its own, which nobody
// writes to (a reader that opens it the ordinary way waits for ever), and
// runs `read` on its path in a child process ended after `seconds`.
ChildRun ReadNamedPipe(const QString& name, const std::function<QString(const QString& path)>& read,
                       int seconds = HungAfterSeconds);

// False under a sanitizer, whose own bookkeeping takes memory without bound:
// a memory limit there says nothing about the code under test.
bool MemoryLimitsApply();

}  // namespace duv
