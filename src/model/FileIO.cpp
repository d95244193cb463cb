#include "model/FileIO.h"

#include <QFile>
#include <QSaveFile>

namespace duv {

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool AppendBlock(const QString& path, const QByteArray& block, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        if (error) *error = file.errorString();
        return false;
    }
    const qint64 before = file.size();
    const qint64 written = file.write(block);
    const bool flushed = file.flush();
    if (written != block.size() || !flushed) {
        if (error) *error = file.errorString();
        file.resize(before);
        return false;
    }
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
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
