#pragma once
// Writes that fail part way, for the tests of every writer.
//
// FileSizeLimit makes file writes fail part way, the way a full disk does: while a
// FileSizeLimit lives, no file of this process can grow past the limit (a
// write beyond it fails with "File too large" instead of raising SIGXFSZ).
// The former limit and signal handling come back when it goes.

#include <sys/resource.h>

#include <csignal>
#include <ostream>

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "model/SharedState.h"

namespace duv {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (the test cannot run).
    bool active() const { return active_; }

private:
    rlimit previous_{};
    struct sigaction previousAction_ {};
    bool active_ = false;
};

// A write-only device that takes the first `capacity` bytes written to it and
// fails every write after that.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 capacity) : capacity_(capacity) {}

    const QByteArray& received() const { return received_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

private:
    qint64 capacity_;
    QByteArray received_;
};

// A file that takes only the first `capacity` bytes written through it (they
// reach the disk) and fails every write after that with "No space left on
// device", the way a disk does that fills up part way.
class FullDiskFile : public QFile {
public:
    FullDiskFile(const QString& path, qint64 capacity) : QFile(path), capacity_(capacity) {}

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    qint64 capacity_;
    qint64 taken_ = 0;
};

// Puts the open history file of the state on a disk that has room for only
// `room` more bytes (a FullDiskFile of the same name). False when no history
// file is open or it cannot be opened again.
bool FillHistoryDiskAfter(SharedState& s, qint64 room);

// The two ways a save makes its temporary file: without a name until its
// bytes are on the disk, or under its name from the start (as on a file
// system without unnamed files). The writers' tests run both.
enum class TemporaryFiles { Unnamed, Named };
inline constexpr TemporaryFiles BothTemporaryFiles[] = {TemporaryFiles::Unnamed, TemporaryFiles::Named};
const char* NameOf(TemporaryFiles kind);
void PrintTo(TemporaryFiles kind, std::ostream* os);

// Makes every save take that way while it lives; unnamed files again after.
class TemporaryFilesTaken {
public:
    explicit TemporaryFilesTaken(TemporaryFiles kind);
    ~TemporaryFilesTaken();
    TemporaryFilesTaken(const TemporaryFilesTaken&) = delete;
    TemporaryFilesTaken& operator=(const TemporaryFilesTaken&) = delete;
};

// The names of the files in a folder, sorted: a failed rewrite leaves no
// temporary file behind.
QStringList FilesIn(const QString& folder);

// The whole content of a file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// An append the way the program's appenders make one: the file is read whole
// (ReadPlainFile, links followed, at most 64 MB) and saved again with the
// block at its end (WriteFileAtomically). A missing file is made with the
// block. False with the error text when either step fails.
bool AppendBySaving(const QString& path, const QByteArray& block, QString* error = nullptr);

}  // namespace duv
