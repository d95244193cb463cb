#pragma once
// The segment marks file ("*.seg") of Manual Accounting: seventeen blocks
// written one after the other from the first byte, with no header or gaps:
//   1.      the event setup record,
//   2..15.  JudgeMarksTable, one block per judge 0..13: that judge's 1,040
//           content records, skater fastest, then slot (the layout of the
//           program content file's content block),
//   16.     IntegerTable: 1,640 Integers, skater fastest,
//   17.     MiscDeductions: 1,640 Singles, skater fastest.
// Blocks of judges the event does not have are written and read like the
// others. Bytes after block 17 are not read.
//
// The error numbers are those of the program content file
// (model/ProgramContentFile.h): 53 missing, 62 the file ends inside a block
// (a program content file ends inside judge 1's block), 75 unreadable,
// 9 a count outside its table, 13 an unknown variant type code, 6 a date
// cell outside the calendar, 59 longer than MaxBlockFileReadBytes (the
// second box then names the file, its size and the limit);
// a failed save: 76 the folder is missing, 75 any other failure, among them
// a save refused before writing because the file would be longer than
// MaxBlockFileReadBytes.

#include <QByteArray>
#include <QString>

#include "model/ProgramContentFile.h"
#include "model/SharedState.h"

namespace duv {

constexpr FileLimit SegmentMarksFileLimit{"a segment marks file", MaxBlockFileReadBytes};

// Blocks 1..17 of the file for the state's EventSetup, JudgeMarksTable,
// IntegerTable and MiscDeductions.
QByteArray EncodeSegmentMarks(const SharedState& s);

// Writes the file at path whole (a temporary file beside it, then renamed
// over it: a failed save leaves an earlier file of that name as it was, and a
// longer earlier file is replaced, not overwritten in part). Sets LastError:
// 0 after a save, the error number (76 or 75) after a failure; errorText is
// the description to show. Neither ProgramContent nor JudgeMarksTable nor
// SegmentFilePath is changed.
ContentSaveResult SaveSegmentMarksFile(SharedState& s, const QString& path);

// Reads the seventeen blocks into temporaries; only when all of them were
// read whole and valid do they replace EventSetup, JudgeMarksTable (all
// fourteen judges), IntegerTable and MiscDeductions. On failure the state is
// unchanged. ProgramContent is never touched: the screen copies judge 0's
// block into it when it rebuilds.
ContentReadResult ReadSegmentMarksFile(const QString& path, SharedState& s);

// The two message boxes of a failed read, shown in turn:
// SegmentReadFailureText gives "Segment Content not loaded " followed by the
// error number; SegmentReadFailureReason gives the description of the
// failure (which file, which block, what was wrong).
QString SegmentReadFailureText(const ContentReadResult& r);
QString SegmentReadFailureReason(const ContentReadResult& r);

}  // namespace duv
