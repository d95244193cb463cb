/*
 * Helpers that make writes fail part way. They provide a process-wide file size limit that is
 * undone when it goes, and an in-memory device and a QFile that take a fixed number of bytes and
 * then report a full disk. They also move the state's history file onto such a file, switch how
 * saves make their temporary files, and append by rewriting a whole file.
 */
#include "support/WriteFailure.h"

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFile>

#include "model/FileIO.h"

namespace duv {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // The order matters: SIGXFSZ is ignored before the limit is lowered, so a write past it
    // returns an error instead of ending the process.
    if (getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &previousAction_) != 0) return;
    rlimit limited = previous_;
    // Only the soft limit is lowered; the hard limit stays as it was.
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        // On failure the signal action is restored, so a constructor that leaves active_ false has
        // changed nothing.
        sigaction(SIGXFSZ, &previousAction_, nullptr);
        return;
    }
    active_ = true;
}

FileSizeLimit::~FileSizeLimit() {
    // An inactive limit changed nothing or already undid its change.
    if (!active_) return;
    setrlimit(RLIMIT_FSIZE, &previous_);
    sigaction(SIGXFSZ, &previousAction_, nullptr);
}

const char* NameOf(TemporaryFiles kind) { return kind == TemporaryFiles::Named ? "Named" : "Unnamed"; }

// Lets gtest print a parameter as "Named" or "Unnamed" instead of raw bytes.
void PrintTo(TemporaryFiles kind, std::ostream* os) { *os << NameOf(kind); }

TemporaryFilesTaken::TemporaryFilesTaken(TemporaryFiles kind) {
    SetNamedTemporaryFilesOnly(kind == TemporaryFiles::Named);
}

TemporaryFilesTaken::~TemporaryFilesTaken() { SetNamedTemporaryFilesOnly(false); }

qint64 FailingDevice::writeData(const char* data, qint64 len) {
    // Example: capacity 10 with 8 bytes received and a write of 5 gives room 2, so 2 bytes are
    // taken and returned as a short write; the next write finds room 0 and fails with -1.
    const qint64 room = capacity_ - received_.size();
    if (room <= 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 taken = std::min(room, len);
    received_.append(data, taken);
    return taken;
}

qint64 FullDiskFile::writeData(const char* data, qint64 len) {
    const qint64 room = capacity_ - taken_;
    if (room <= 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 written = QFile::writeData(data, std::min(room, len));
    // Only the bytes QFile reports written count against the capacity.
    if (written > 0) taken_ += written;
    return written;
}

bool FillHistoryDiskAfter(SharedState& s, qint64 room) {
    if (!s.HistoryFile) return false;
    const QString path = s.HistoryFile->fileName();
    // Closed first, then reopened by name in append mode, so later writes continue at the file's
    // end. If the reopen fails, the state keeps its closed file.
    s.HistoryFile->close();
    auto full = std::make_unique<FullDiskFile>(path, room);
    if (!full->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    s.HistoryFile = std::move(full);
    return true;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool AppendBySaving(const QString& path, const QByteArray& block, QString* error) {
    QByteArray bytes;
    // 64 << 20 is 64 MB. Any status other than Opened or Missing ends the append before anything
    // is written.
    switch (ReadPlainFile(path, qint64(64) << 20, bytes, error)) {
    case PlainFileStatus::Opened:
    case PlainFileStatus::Missing:
        break;
    default:
        return false;
    }
    return WriteFileAtomically(path, bytes + block, error);
}

}  // namespace duv
