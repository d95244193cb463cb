#include "model/ProgramContentFile.h"

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFileInfo>

#include "model/BinaryFormat.h"
#include "model/ContentRecordCodec.h"
#include "model/EventSetupCodec.h"
#include "model/EventSetupFile.h"
#include "model/FileIO.h"

namespace duv {

namespace {

// The longest the four blocks can be: every string at its longest. A file
// saved over a longer earlier save keeps that save's last bytes, but never
// more than this, so a longer file is no content file.
constexpr qint64 LongestContentFile = LongestBlockFileBytes(ProgramContentTable::Count);

struct ContentBlocks {
    EventSetupRecord setup;
    ProgramContentTable content;
    IntegerTableType integers;
    DeductionTable deductions;
};

ContentReadResult Failure(int number, const QString& text) { return {false, number, text}; }

QString BlockName(int block) {
    switch (block) {
    case 1: return QStringLiteral("event setup");
    case 2: return QStringLiteral("program content");
    case 3: return QStringLiteral("integer table");
    default: return QStringLiteral("deductions");
    }
}

}  // namespace

QString ContentReadResult::message() const {
    return QStringLiteral("Content not loaded ") + QString::number(errorNumber);
}

QByteArray EncodeProgramContent(const SharedState& s) {
    QByteArray bytes;
    BinaryWriter out(bytes);
    WriteEventSetup(out, s.EventSetup);
    WriteContentBlock(out, s.ProgramContent);
    WriteIntegerBlock(out, s.IntegerTable);
    WriteDeductionBlock(out, s.MiscDeductions);
    return bytes;
}

ContentSaveResult SaveContentBytes(SharedState& s, const QString& path, const QByteArray& bytes) {
    ContentSaveResult result;
    QString error;
    if (WriteFileAtomically(path, bytes, &error)) {
        result.written = true;
        s.LastError = FileError::None;
        return result;
    }
    const QFileInfo info(path);
    result.ok = false;
    result.errorNumber = !path.isEmpty() && !info.absoluteDir().exists() ? FileError::PathNotFound
                                                                         : FileError::AccessError;
    result.errorText = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error);
    s.LastError = result.errorNumber;
    return result;
}

ContentSaveResult SaveContentFile(SharedState& s) {
    if (s.ContentFileReady != FlagSet) return {};
    return SaveContentBytes(s, s.ContentFilePath, EncodeProgramContent(s));
}

ContentReadResult ReadContentFileBytes(const QString& path, qint64 longest, const QString& what,
                                       QByteArray& bytes) {
    QString error;
    switch (ReadPlainFile(path, std::min(longest, MaxBlockFileReadBytes), bytes, &error)) {
    case PlainFileStatus::Opened:
        return {};
    case PlainFileStatus::Missing:
        return Failure(FileError::NotFound, QStringLiteral("file not found: %1").arg(path));
    case PlainFileStatus::Folder:
        return Failure(FileError::AccessError, QStringLiteral("%1 is a folder").arg(path));
    case PlainFileStatus::NotPlain:
        return Failure(FileError::AccessError, NotPlainFileText(path));
    case PlainFileStatus::TooLong:
        return Failure(FileError::TooLong, QStringLiteral("%1: %2 bytes, more than a %3 can hold")
                                               .arg(path)
                                               .arg(QFileInfo(path).size())
                                               .arg(what));
    case PlainFileStatus::Failed:
        break;
    }
    return Failure(FileError::AccessError, QStringLiteral("%1: %2").arg(path, error));
}

ContentReadResult ReadProgramContentFile(const QString& path, SharedState& s) {
    QByteArray bytes;
    const ContentReadResult fileRead =
        ReadContentFileBytes(path, LongestContentFile, QStringLiteral("content file"), bytes);
    if (!fileRead.ok) return fileRead;

    auto read = std::make_unique<ContentBlocks>();
    BinaryReader in(bytes);
    int block = 1;
    bool ok = ReadEventSetup(in, read->setup);
    if (ok) {
        block = 2;
        ok = ReadContentBlock(in, read->content);
    }
    if (ok) {
        block = 3;
        ok = ReadIntegerBlock(in, read->integers);
    }
    if (ok) {
        block = 4;
        ok = ReadDeductionBlock(in, read->deductions);
    }
    if (!ok) {
        return Failure(in.errorNumber(),
                       QStringLiteral("%1, %2 block: %3").arg(path, BlockName(block), in.errorText()));
    }

    s.EventSetup = std::move(read->setup);
    s.ProgramContent = std::move(read->content);
    s.IntegerTable = read->integers;
    s.MiscDeductions = read->deductions;
    return {};
}

bool CreateEmptyFile(const QString& path, QString* error) {
    return WriteFileAtomically(path, QByteArray(), error);
}

}  // namespace duv
