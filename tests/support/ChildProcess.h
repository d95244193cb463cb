#pragma once
// Runs part of a test in a child process of its own, so that a read that
// would wait for ever (on a named pipe) or take more memory than it may ends
// as a failure of that test, not as a test run that never ends or an abort
// of every test after it.

#include <functional>

#include <QString>

namespace duv {

struct ChildRun {
    bool finished = false;  // the work returned, and `text` is what it handed back
    QString text;
    QString failure;        // why it did not finish: the time ran out, an abort, no memory
};

// Runs `work` in a forked child, which is killed after `seconds`. With
// `memory` above 0 the child's data (its heap and private mappings) may grow
// by at most that many bytes beyond what it holds when it starts: an
// allocation past that fails as on a machine without more memory.
ChildRun RunInChild(const std::function<QString()>& work, int seconds, qint64 memory = 0);

// Makes a named pipe called `name` in a folder of its own, which nobody
// writes to (a reader that opens it the ordinary way waits for ever), and
// runs `read` on its path in a child process ended after `seconds`.
ChildRun ReadNamedPipe(const QString& name, const std::function<QString(const QString& path)>& read, int seconds = 5);

// False under a sanitizer, whose own bookkeeping takes memory without bound:
// a memory limit there says nothing about the code under test.
bool MemoryLimitsApply();

}  // namespace duv
