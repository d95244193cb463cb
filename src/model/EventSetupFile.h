#pragma once
// Reading an event setup file ("*.evt") whole and checking it: the one read
// behind the event builder's LOAD and the caller's "Load Setup File".

#include <QByteArray>
#include <QString>

#include "model/FileRefusals.h"
#include "model/Records.h"

namespace duv {

// The most bytes one record can take: 204 strings of the longest length, the
// counts, groups, start positions, maximum elements, weights and two dated
// cells. Bytes after the record are ignored; a file larger than this is no
// event setup and is refused unread.
constexpr qint64 MaxEventSetupFileBytes = 204LL * (2 + 65535) + 2 + 2 + 80 + 80 + 2 + 20 + 10 + 10;

constexpr FileLimit EventSetupFileLimit{"an event setup file", MaxEventSetupFileBytes};

// Reads the file's record into `setup`. The record is replaced only by a
// whole, valid record; otherwise it is unchanged. Answers FileError::None, or
// the error number: NotFound (nothing there), AccessError (cannot be read,
// or no plain file: a folder, a pipe or a device, which is never waited on),
// TooLong (larger than any record), or the decoder's (PastEnd,
// CountOutOfRange, BadVariantType). `bytes`, when given, receives what was
// read (at most MaxEventSetupFileBytes). `refusal`, when given, receives the
// words naming the file and why, when it was refused unread for its size
// (FileTooLargeText) or kind (FolderText, NotPlainFileText), and is emptied
// otherwise.
int ReadEventSetupFile(const QString& path, EventSetupRecord& setup, QByteArray* bytes = nullptr,
                       QString* refusal = nullptr);

}  // namespace duv
