#pragma once
// The words of a file refused for a reason that its format does not name: a
// file longer than its reader takes, a folder, or something else than a
// plain file standing where a file was chosen. Every reader, every save and the judge's
// mailbox say each reason in the same words, built here; each text names the
// file by its name (the last part of the path as given; for a path that ends
// with "/", the last part before it).

#include <QString>

namespace duv {

// A reader's limit on the files it takes, in the words of its messages: the
// kind of file with its article ("a protocol", "an event setup file") and
// the most bytes the reader takes.
struct FileLimit {
    const char* kind;
    qint64 bytes;
};

// A size as it is shown: "700 bytes", "64 KB", "40.2 MB", "2.3 GB" (1 KB is
// 1,024 bytes; one decimal, none when it is 0).
QString FileSizeText(qint64 bytes);

// "<name> is 40.2 MB; a protocol may be at most 32 MB". When the two sizes
// would read alike in those units, both are given in bytes ("33,554,479
// bytes; ... at most 33,554,432 bytes").
QString FileTooLargeText(const QString& path, qint64 size, const FileLimit& limit);

// What a save says when the file would become longer than its reader takes:
// "<name> not saved: it would be 32.1 MB; a protocol may be at most 32 MB"
// (in bytes as above when the sizes would read alike).
QString SaveTooLargeText(const QString& path, qint64 size, const FileLimit& limit);

// "<name> is not a plain file": a named pipe, a device, a socket, or (where
// links are taken as they stand) a link.
QString NotPlainFileText(const QString& path);

// "<name> is a folder": a folder chosen, or standing, where a file is read.
QString FolderText(const QString& path);

// The name every refusal gives a file: the last part of the path as given,
// for a path that ends with "/" the last part before it ("judges" for
// "/x/judges/"); a path of nothing but "/" names itself.
QString NameOf(const QString& path);

}  // namespace duv
