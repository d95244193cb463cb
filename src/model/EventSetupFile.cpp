#include "model/EventSetupFile.h"

#include <QFile>
#include <QFileInfo>

#include "model/BinaryFormat.h"
#include "model/EventSetupCodec.h"

namespace duv {

int ReadEventSetupFile(const QString& path, EventSetupRecord& setup, QByteArray* bytes) {
    const QFileInfo info(path);
    if (!info.isFile()) return FileError::NotFound;
    // No record is longer than this: a larger file is no event setup.
    if (info.size() > MaxEventSetupFileBytes) return FileError::TooLong;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileError::AccessError;
    // Only as much as one record can take: a huge file costs no more memory.
    QByteArray read = file.read(MaxEventSetupFileBytes);
    if (file.error() != QFileDevice::NoError) return FileError::AccessError;
    file.close();

    int number = FileError::None;
    if (!DecodeEventSetup(read, setup, nullptr, &number)) {
        return number == FileError::None ? FileError::AccessError : number;
    }
    if (bytes) *bytes = std::move(read);
    return FileError::None;
}

}  // namespace duv
