#include "model/FileIO.h"

#include <QFile>
#include <QSaveFile>

namespace duv {

namespace {

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// The device's own error text, or a plain one when it gave none.
QString WriteErrorText(const QIODevice& device, qint64 written, qint64 total) {
    const QString text = device.errorString();
    if (!text.isEmpty() && text != QLatin1String("Unknown error")) return text;
    return QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(total);
}

// Flushes a file's buffer. A short write is tried again while it gets
// further; the try that gets nowhere leaves the system's error text.
bool FlushAll(QFileDevice& file) {
    qint64 pending = file.bytesToWrite();
    while (!file.flush()) {
        const qint64 left = file.bytesToWrite();
        if (left == 0 || left >= pending) return false;
        pending = left;
    }
    return true;
}

}  // namespace

bool WriteWhole(QIODevice& device, const QByteArray& bytes, QString* error) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            SetError(error, WriteErrorText(device, written, bytes.size()));
            return false;
        }
        written += n;
    }
    // A file device only buffers: the bytes reach the disk at flush, and a
    // full disk or a size limit shows only there.
    if (auto* file = qobject_cast<QFileDevice*>(&device)) {
        if (!FlushAll(*file)) {
            SetError(error, WriteErrorText(device, written, bytes.size()));
            return false;
        }
    }
    return true;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    if (!WriteWhole(file, bytes, error)) {
        // The temporary file is removed; the target keeps its old bytes.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        SetError(error, file.errorString());
        return false;
    }
    return true;
}

bool AppendBlock(const QString& path, const QByteArray& block, QString* error) {
    // Unbuffered: a failed write leaves nothing behind in a buffer, so the
    // file can be cut back at once.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        SetError(error, file.errorString());
        return false;
    }
    const qint64 before = file.size();
    QString writeError;
    if (WriteWhole(file, block, &writeError)) return true;

    if (!file.resize(before) || file.size() != before) {
        SetError(error, writeError + QStringLiteral("; the file could not be cut back to %1 bytes: %2")
                                         .arg(before)
                                         .arg(file.errorString()));
        return false;
    }
    SetError(error, writeError);
    return false;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        SetError(error, file.errorString());
        return false;
    }
    return true;
}

QString SafeFileStem(const QString& text) {
    QString out;
    for (QChar c : text) {
        const bool ok = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char(' ') ||
                        c == QLatin1Char('-') || c == QLatin1Char('_');
        out += ok ? c : QLatin1Char('_');
    }
    return out.left(64);
}

}  // namespace duv
