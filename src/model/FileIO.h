#pragma once
// Whole-file writes that never leave half a file behind, and reads.

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace duv {

// Writes every byte to an open device and, for a file, flushes its buffer to
// the disk. False, with the error text, when any byte did not get through.
bool WriteWhole(QIODevice& device, const QByteArray& bytes, QString* error = nullptr);

// Writes the bytes to a temporary file beside the target, then renames it over
// the target. On failure the target is unchanged and the error text is set.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Appends one composed block in a single write; if the write fails the file
// is cut back to its former length, so it is left as it was.
bool AppendBlock(const QString& path, const QByteArray& block, QString* error = nullptr);

// Reads a whole file; false (with the error text) when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error = nullptr);

// Makes a text taken from a file or a message safe as part of a file name:
// letters, digits, blank, "-" and "_" stay, anything else becomes "_", and
// the result is cut to 64 characters.
QString SafeFileStem(const QString& text);

}  // namespace duv
