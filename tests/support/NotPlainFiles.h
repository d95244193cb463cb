#pragma once
// What may stand where a program expects a plain file, for the tests of the
// writers and readers: named pipes, sockets, devices and symbolic links, and a
// guard for work that must not wait on a pipe.

#include <functional>
#include <optional>

#include <QString>

namespace duv {

// Makes a named pipe at the path; false when the system refuses.
bool MakeNamedPipe(const QString& path);

// Makes a socket file at the path (a socket bound to it, then closed).
bool MakeSocketFile(const QString& path);

// A device that is safe to stand in a save's way: a null device made in the
// folder when the process may make devices, else the system's null device
// when the process may not write in its folder. Nothing when neither is
// safe: a test of a save that goes wrong must never replace a real device.
std::optional<QString> SafeNullDevice(const QString& folder);

// What a symbolic link holds, as written in it; "" when the path is no link.
QString LinkText(const QString& path);

// What stands at a path itself, a link not followed: "file", "link",
// "folder", "pipe", "socket", "device" or "" when nothing does.
QString EntryKind(const QString& path);

// How long work that must not wait on a named pipe may run before it counts
// as waiting on it: long enough for the busiest machine, so that only work
// that hangs passes it.
inline constexpr int HangSeconds = 60;

// Runs the work, on this thread. When it has not ended after HangSeconds it
// is taken to hang on the named pipe at `pipe`: the pipe is opened and closed
// until the work ends, and the answer is false.
bool EndsWithoutHanging(const std::function<void()>& work, const QString& pipe);

}  // namespace duv
