/*
 * Saves and loads the program content file, which holds four blocks in a fixed order: event setup,
 * program content, integer table and deductions. EncodeProgramContent writes them from the shared
 * state, and SaveContentBytes checks the size limit, writes atomically and records the outcome in
 * s.LastError. ReadProgramContentFile first reads the bytes through ReadPlainFile, then decodes
 * the blocks in the same order into a staging object. It copies them into the state only when all
 * four succeed, so a failed read leaves the state untouched. Failures carry an error number and a
 * text that names the path and the block.
 */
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

struct ContentBlocks {
    EventSetupRecord setup;
    ProgramContentTable content;
    IntegerTableType integers;
    DeductionTable deductions;
};

ContentReadResult Failure(int number, const QString& text) { return {false, number, text}; }

// Block numbers follow the reading order, 1 to 4; any other number also gives "deductions".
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

QStringList ContentReadResult::messages() const {
    if (ok) return {};
    // Only a refused file shows its text as a second line; other failures show just the numbered
    // message, though errorText is filled.
    if (refused) return {message(), errorText};
    return {message()};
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

ContentSaveResult SaveContentBytes(SharedState& s, const QString& path, const QByteArray& bytes,
                                   const FileLimit& limit) {
    ContentSaveResult result;
    // Setting both result and s.LastError keeps the returned outcome and the shared state in
    // agreement on every failure path.
    const auto failed = [&](int number, const QString& text) {
        result.ok = false;
        result.errorNumber = number;
        result.errorText = text;
        s.LastError = number;
        return result;
    };
    // A refusal is reported as an access error with the refusal's text, and the write is never
    // attempted.
    if (const auto refusal = FileSaveRefusal(path, bytes.size(), limit)) return failed(FileError::AccessError, *refusal);
    QString error;
    if (WriteFileAtomically(path, bytes, &error)) {
        result.written = true;
        s.LastError = FileError::None;
        return result;
    }
    const QFileInfo info(path);
    // PathNotFound only when a path was given and its parent folder is missing; every other write
    // failure is an access error.
    return failed(!path.isEmpty() && !info.absoluteDir().exists() ? FileError::PathNotFound : FileError::AccessError,
                  QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error));
}

ContentSaveResult SaveContentFile(SharedState& s) {
    // When the file is not ready, nothing is written and s.LastError is left as it was.
    if (s.ContentFileReady != FlagSet) return {};
    return SaveContentBytes(s, s.ContentFilePath, EncodeProgramContent(s), ContentFileLimit);
}

ContentReadResult ReadContentFileBytes(const QString& path, const FileLimit& limit, QByteArray& bytes) {
    QString error;
    const auto refused = [&](int number) {
        ContentReadResult r = Failure(number, error);
        r.refused = true;
        return r;
    };
    switch (ReadPlainFile(path, limit, bytes, &error)) {
    case PlainFileStatus::Opened:
        // A default result is success, which ReadProgramContentFile checks before decoding.
        return {};
    case PlainFileStatus::Missing:
        return Failure(FileError::NotFound, QStringLiteral("file not found: %1").arg(path));
    case PlainFileStatus::Folder:
    case PlainFileStatus::NotPlain:
        return refused(FileError::AccessError);
    case PlainFileStatus::TooLong:
        return refused(FileError::TooLong);
    case PlainFileStatus::Failed:
        // A read failure falls through to an access error carrying the path and the reader's error
        // text.
        break;
    }
    return Failure(FileError::AccessError, QStringLiteral("%1: %2").arg(path, error));
}

ContentReadResult ReadProgramContentFile(const QString& path, SharedState& s) {
    QByteArray bytes;
    const ContentReadResult fileRead = ReadContentFileBytes(path, ContentFileLimit, bytes);
    if (!fileRead.ok) return fileRead;

    auto read = std::make_unique<ContentBlocks>();
    BinaryReader in(bytes);
    // block records which block was being decoded, so the error can name it; each later block is
    // read only when the earlier ones succeeded.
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

    // The state changes only here, after all four blocks have decoded.
    s.EventSetup = std::move(read->setup);
    s.ProgramContent = std::move(read->content);
    s.IntegerTable = read->integers;
    s.MiscDeductions = read->deductions;
    return {};
}

bool CreateEmptyFile(const QString& path, QString* error) {
    // Writes zero bytes through the same atomic writer that saves use.
    return WriteFileAtomically(path, QByteArray(), error);
}

}  // namespace duv
