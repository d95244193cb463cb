#include "model/EventSetupFile.h"

#include "model/BinaryFormat.h"
#include "model/EventSetupCodec.h"
#include "model/FileIO.h"

namespace duv {

int ReadEventSetupFile(const QString& path, EventSetupRecord& setup, QByteArray* bytes, QString* refusal) {
    if (refusal) refusal->clear();
    // Only as much as the file holds, and no record is longer than the
    // limit: a larger file is no event setup and is refused unread.
    QByteArray read;
    QString error;
    switch (ReadPlainFile(path, EventSetupFileLimit, read, &error)) {
    case PlainFileStatus::Opened: break;
    case PlainFileStatus::Missing: return FileError::NotFound;
    case PlainFileStatus::Folder:  // a folder or no plain file: named, unread
    case PlainFileStatus::NotPlain:
        if (refusal) *refusal = error;
        return FileError::AccessError;
    case PlainFileStatus::TooLong:
        if (refusal) *refusal = error;
        return FileError::TooLong;
    case PlainFileStatus::Failed: return FileError::AccessError;
    }

    int number = FileError::None;
    if (!DecodeEventSetup(read, setup, nullptr, &number)) {
        return number == FileError::None ? FileError::AccessError : number;
    }
    if (bytes) *bytes = std::move(read);
    return FileError::None;
}

}  // namespace duv
