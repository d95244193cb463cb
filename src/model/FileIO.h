#pragma once
// Whole-file writes that never leave half a file behind, and reads.

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

namespace duv {

// Writes every byte to an open device and, for a file, flushes its buffer to
// the disk. False, with the error text, when any byte did not get through.
bool WriteWhole(QIODevice& device, const QByteArray& bytes, QString* error = nullptr);

// Writes the bytes to a temporary file beside the target, puts them on the
// disk, then renames the temporary file over the target. On failure the
// target is unchanged and the error text is set. A process killed at any
// moment leaves the old file or the new one, whole. A file that exists but may
// not be written is refused; a symbolic link is followed to the file it names.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The name under which a save's temporary file stands beside the target for
// the moment before it is renamed over it: "<file name>.~saving". Only a save
// killed in that moment leaves it behind, and the next save of the same file
// removes it.
QString SavingFileName(const QString& path);

// Appends one composed block: the file is rewritten whole with the block at
// its end (WriteFileAtomically), so a failure or a kill leaves the file as it
// was or with the whole block. A missing file is created with the block.
bool AppendBlock(const QString& path, const QByteArray& block, QString* error = nullptr);

// Appends the bytes at the end of a file that stays open (a log): whole or
// not at all. When any byte does not get through, the file is cut back to the
// length it had before, and false is returned with the error text.
bool AppendToOpenFile(QFileDevice& file, const QByteArray& bytes, QString* error = nullptr);

// Reads a whole plain file; false (with the error text) when it cannot be
// read or is no plain file.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error = nullptr);

// The most memory one read of a file may take, whatever the file holds: an
// ordinary machine of 4 GB holds it beside the program and the desktop. Each
// reader's size limit is chosen so that its worst file of that size stays
// inside it, so a read ends with its own message and never for want of
// memory.
constexpr qint64 ReadMemoryBudget = qint64(512) << 20;

// How opening a file for reading went.
enum class PlainFileStatus {
    Opened,
    Missing,    // no such file (or no name)
    Folder,     // a folder stands there
    NotPlain,   // a named pipe, a device or a socket: never waited on
    TooLong,    // longer than the reader's limit
    Failed,     // cannot be opened or read (the error text says why)
};

// Opens a file for reading only when it is a plain file. The file is opened
// without waiting (a named pipe whose other end nobody holds would wait for
// ever) and then looked at: anything but a plain file is closed unread.
// A symbolic link counts as the file it names.
PlainFileStatus OpenPlainFile(const QString& path, QFile& file, QString* error = nullptr);

// Reads a plain file whole when it holds at most `limit` bytes. The memory
// taken is what the file holds, never the limit; a file that grows past the
// limit while it is read is TooLong.
PlainFileStatus ReadPlainFile(const QString& path, qint64 limit, QByteArray& bytes, QString* error = nullptr);

// "<file> is not a plain file": what a reader says of a pipe, a device or a
// socket, naming the file as it is given.
QString NotPlainFileText(const QString& file);

// Makes a text taken from a file or a message safe as part of a file name:
// letters, digits, blank, "-" and "_" stay, anything else becomes "_", and
// the result is cut to 64 characters.
QString SafeFileStem(const QString& text);

}  // namespace duv
