#pragma once
// The program content file ("*.duv"): four blocks written one after the other
// from the first byte, with no header or gaps:
//   1. the event setup record,
//   2. ProgramContent: 1,040 content records, skater fastest,
//   3. IntegerTable: 1,640 Integers, skater fastest,
//   4. MiscDeductions: 1,640 Singles, skater fastest.
// Bytes after block 4 are not read.
//
// Error numbers (FileError in model/BinaryFormat.h) of a failed read, shown
// after "Content not loaded ":
//   53  the file does not exist
//   62  the file ends inside one of the four blocks (an empty file, an event
//       setup file, a string whose count runs past the end)
//   75  the file exists but cannot be opened or read, or is a folder, a
//       pipe or a device
//    9  the number of judges or skaters in the event setup is outside 0..14 / 0..40
//   13  a variant cell with a type code other than 0, 5 or 7
//    6  a date cell outside the calendar (or not a number)
//   59  the file is longer than MaxBlockFileReadBytes (and so than the
//       four blocks can be with strings of any length a real event has)
// A file refused unread for its size or kind (75 for a folder, a pipe or a
// device, 59) also has the words that name it and why.
// Error numbers of a failed save:
//   76  the folder of the file does not exist
//   75  the file cannot be written for any other reason, among them a save
//       refused before writing: the file would be longer than
//       MaxBlockFileReadBytes, or no plain file stands there

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "model/BinaryFormat.h"
#include "model/EventSetupFile.h"
#include "model/FileRefusals.h"
#include "model/SharedState.h"

namespace duv {

struct ContentSaveResult {
    bool ok = true;
    bool written = false;  // false when the content file was not ready
    int errorNumber = 0;
    QString errorText;
};

struct ContentReadResult {
    bool ok = true;
    int errorNumber = 0;
    QString errorText;
    // Refused unread for its size or because it is no plain file: errorText
    // names the file and why.
    bool refused = false;

    // "Content not loaded " followed by the error number.
    QString message() const;
    // The boxes a failed read of a content file shows: message(), and after
    // it, for a file refused unread, errorText.
    QStringList messages() const;
};

// The four blocks of the file for the state's EventSetup, ProgramContent,
// IntegerTable and MiscDeductions.
QByteArray EncodeProgramContent(const SharedState& s);

// When ContentFileReady is -1, rewrites the file ContentFilePath whole (a
// temporary file beside it, then renamed over it: a failed save leaves the
// earlier file as it was). Sets LastError: 0 after a save, the error number
// after a failure. The in-memory tables are never changed. When
// ContentFileReady is anything else nothing is written and LastError stays.
ContentSaveResult SaveContentFile(SharedState& s);

// Reads the four blocks of the file into temporaries; only when all four were
// read whole and valid do they replace EventSetup, ProgramContent,
// IntegerTable and MiscDeductions. On failure the state is unchanged.
ContentReadResult ReadProgramContentFile(const QString& path, SharedState& s);

// The longest a content record can be in a file: both strings at their
// longest and a value in the entry time. A file made of content blocks is
// never longer than its blocks at this length.
constexpr qint64 LongestContentRecordBytes = 2 * (2 + MaxRecordStringBytes) + 5 * 4 + 4 * 2 + 2 * 4 + 10;
// The longest a file of an event setup, the given number of content records,
// the integer table and the deduction table can be: every string at its
// longest. A longer file is not such a file.
constexpr qint64 LongestBlockFileBytes(qint64 contentRecords) {
    return MaxEventSetupFileBytes + contentRecords * LongestContentRecordBytes + IntegerTableType::Count * 2 +
           DeductionTable::Count * 4;
}
// The longest file of content blocks that is read: far beyond any real one
// (a content file takes about 60 KB, a segment marks file about 800 KB, with
// names and codes of a few dozen characters), and small enough that the
// worst file of this size stays inside ReadMemoryBudget (model/FileIO.h).
// Only strings thousands of characters long could make a longer file; a save
// that would is refused before anything is written.
constexpr qint64 MaxBlockFileReadBytes = qint64(32) << 20;
static_assert(LongestBlockFileBytes(ProgramContentTable::Count) > MaxBlockFileReadBytes,
              "the read limit, not the blocks, bounds a content file");
constexpr FileLimit ContentFileLimit{"a content file", MaxBlockFileReadBytes};

// The pieces the files made of content blocks share.
// Rewrites the file at path whole with the bytes (WriteFileAtomically) and
// sets LastError: 0 after a save; after a failure 76 when the folder is
// missing, 75 otherwise, with the description in errorText. Bytes longer
// than the limit, or a path where no plain file stands, are refused before
// anything is written (75, errorText FileSaveRefusal's words).
ContentSaveResult SaveContentBytes(SharedState& s, const QString& path, const QByteArray& bytes,
                                   const FileLimit& limit);
// Reads the whole file into bytes when it exists, is a plain file, can be
// read and is at most limit.bytes long; otherwise fails with 53, 75 or 59. A
// folder, a pipe or a device is refused unread (75), as is a longer file
// (59), each with the words that name it and why.
ContentReadResult ReadContentFileBytes(const QString& path, const FileLimit& limit, QByteArray& bytes);

// Creates the file empty, replacing a file of that name.
bool CreateEmptyFile(const QString& path, QString* error = nullptr);

}  // namespace duv
