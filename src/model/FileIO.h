#pragma once
// Whole-file writes that never leave half a file behind, and reads.

#include <QByteArray>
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

// Reads a whole file; false (with the error text) when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error = nullptr);

// Makes a text taken from a file or a message safe as part of a file name:
// letters, digits, blank, "-" and "_" stay, anything else becomes "_", and
// the result is cut to 64 characters.
QString SafeFileStem(const QString& text);

}  // namespace duv
