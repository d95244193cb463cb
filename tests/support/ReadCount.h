#pragma once
// What this process has read, as the system counts it: a test of a reader
// that must refuse a huge file unread checks that the file's bytes never came
// in, however fast or slow the machine.

#include <QtGlobal>

namespace duv {

// The bytes this process has taken in through read calls so far, from any
// file (the system's "rchar" of /proc/self/io); -1 where the system does not
// say.
qint64 BytesReadSoFar();

}  // namespace duv
