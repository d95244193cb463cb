#pragma once
// Whole-file writes that never leave half a file behind, and reads.

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <optional>

#include "model/FileRefusals.h"

namespace duv {

// Writes every byte to an open device and, for a file, flushes its buffer to
// the disk. False, with the error text, when any byte did not get through.
bool WriteWhole(QIODevice& device, const QByteArray& bytes, QString* error = nullptr);

// Saves the bytes as the whole new content of a file: they are written to a
// temporary file in the target's folder, put on the disk, and that file is
// renamed over the target. On failure the target is unchanged and the error
// text is set. A process killed at any moment leaves the old file or the new
// one, whole. A symbolic link is followed through the whole chain (a relative
// target taken from the link's own folder) to the file at its end, which is
// replaced; every link stays a link. Refused, with the error text and nothing
// changed: a target that exists but may not be written, a folder
// (FolderText of the path), anything else that is not a plain file (a named
// pipe, a device, a socket: NotPlainFileText of the path), and a chain of
// links that does not end (a loop).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The same save of a file whose name belongs to the program alone (a
// mailbox): whatever stands at the path is replaced by the new file and never
// written through. A symbolic link there is replaced, not followed; a named
// pipe is replaced, not opened. Only a folder, or a plain file that may not be
// written, refuses the save.
bool WriteFileAtomicallyNoFollow(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Makes every later save write its temporary file under its name from the
// start, as on a file system without unnamed files (false: back to unnamed
// files where the file system has them). The tests run the writers both ways.
void SetNamedTemporaryFilesOnly(bool namedOnly);

// The name under which a save's temporary file stands beside the target
// before it is renamed over it: "<file name>.~saving". An unnamed temporary
// file gets it only for the moment before the rename; a named one has it
// while it is written. Only a save killed then leaves it behind, and the next
// save of the same file removes it.
QString SavingFileName(const QString& path);

// Appends the bytes at the end of a file that stays open (a log): whole or
// not at all. When any byte does not get through, the file is cut back to the
// length it had before, and false is returned with the error text.
bool AppendToOpenFile(QFileDevice& file, const QByteArray& bytes, QString* error = nullptr);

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

// Whether a symbolic link at the path counts as the file it names, or as
// what stands there itself (a file that only the program writes, like a
// mailbox: a link there is not a plain file).
enum class Links { Follow, AsTheyStand };

// Opens a file for reading only when it is a plain file. What stands at the
// path is looked at before it is opened, so a device is never touched, and
// again once open, in case something else took its place meanwhile; the
// open never waits (a named pipe whose other end nobody holds would wait for
// ever) and, with Links::AsTheyStand, never follows a link. The error text is
// made only when `error` is given: FolderText for Folder, NotPlainFileText
// for NotPlain, the system's text otherwise.
PlainFileStatus OpenPlainFile(const QString& path, QFile& file, QString* error = nullptr,
                              Links links = Links::Follow);

// Reads a plain file whole when it holds at most `limit` bytes. The memory
// taken is what the file holds, never the limit; a file that grows past the
// limit while it is read is TooLong.
PlainFileStatus ReadPlainFile(const QString& path, qint64 limit, QByteArray& bytes, QString* error = nullptr);

// The same read for a reader whose limit comes with its kind of file: the
// error text of TooLong is FileTooLargeText (with the size the file was seen
// to have), of Folder FolderText and of NotPlain NotPlainFileText, the words
// every reader shows.
PlainFileStatus ReadPlainFile(const QString& path, const FileLimit& limit, QByteArray& bytes,
                              QString* error = nullptr);

// Whether the file was refused unread for its kind or size (a folder, not a
// plain file, longer than the limit): the error text is then the shared
// refusal (model/FileRefusals.h) that names the file and why, which every
// reader shows beside its own account of a failure.
bool RefusedUnread(PlainFileStatus status);

// Why a save of `size` bytes to path must not be written, known before
// anything is written: what stands at the end of the path's chain of links
// is a folder (FolderText) or not a plain file (NotPlainFileText), or the
// file would be longer than its reader takes (SaveTooLargeText). Nothing when the save may go ahead; a
// failure of any other kind is left to the save itself to report.
std::optional<QString> FileSaveRefusal(const QString& path, qint64 size, const FileLimit& limit);

// Makes a text taken from a file or a message safe as part of a file name:
// letters, digits, blank, "-" and "_" stay, anything else becomes "_", and
// the result is cut to 64 characters.
QString SafeFileStem(const QString& text);

}  // namespace duv
