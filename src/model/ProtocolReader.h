#pragma once
// Reading protocol files back for the results screen. The screen's two lists
// are plain data in the state: CompetitionList with CompetitionListIndex (one
// entry per competition line of the open file, in file order) and the segment
// list ProtocolSegmentCodes() with EventListIndex; ComponentRowCount is the
// number of component rows of the segment loaded. The file stays open in
// ProtocolFile between two loads, with an index of its block lines.
//
// A read parses into a temporary record and replaces SegmentRecord only when
// the whole segment was read; a damaged file gives "Error in: '" with the
// unread rest of the line and "'", then "Protocol not loaded", and the record
// stays as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "model/FileRefusals.h"
#include "model/SharedState.h"

namespace duv {

struct ProtocolReadResult {
    bool ok = true;
    QStringList messages;  // shown in order
};

// The longest protocol file the readers and the append take: far beyond any
// real one (a segment of 40 skaters takes about 40 KB, a championship of
// eight segments about 70 KB), and small enough that the worst file of this
// size, read or appended to, stays inside ReadMemoryBudget (model/FileIO.h).
// A longer file is not loaded, and an append that would make a longer one is
// refused before anything is written.
constexpr qint64 MaxProtocolFileBytes = qint64(32) << 20;
constexpr FileLimit ProtocolFileLimit{"a protocol", MaxProtocolFileBytes};

inline const QString ProtocolNotLoadedText = QStringLiteral("Protocol not loaded");
inline const QString SegmentNotFoundText = QStringLiteral("Event Segment Not Found");

// The entries of the segment list: "LSP", "LFS", "MSP", "MFS", "PSP", "PFS",
// "DCD", "DOD", "DFD".
const QStringList& ProtocolSegmentCodes();

// What the open dialog is shown with when no file name is given.
struct ProtocolOpenDialog {
    QString title = QStringLiteral("Open Protocol");
    QString filter = QStringLiteral("*.txt");
    QString initialName = QStringLiteral("*.txt");
    QString folder;
};

// Closes the open protocol file, if any.
void CloseProtocolFile(SharedState& s);

// Opens the file (closing the one open before), lists its competitions,
// selects the first and loads the file's first segment, whatever its code;
// EventSegment becomes that code in lower case. ProtocolStyle starts at 0.
// Only a plain file that reads whole as a protocol (ReadsAsProtocol) has a
// segment loaded: for a damaged one the record stays as it was, and the list
// holds the competitions read before the damaged line. A pipe or a device
// (NotPlainFileText), a folder (FolderText) and a file longer than
// MaxProtocolFileBytes (FileTooLargeText) are refused unread, each with its
// reason and then "Protocol not loaded".
ProtocolReadResult LoadProtocolFile(SharedState& s, const QString& path);

// Loads the first segment with the code (compared ignoring case) that stands
// under a competition line of the competition selected in CompetitionList,
// from the open file. EventSegment becomes code as given. A segment that is
// not there leaves a cleared record (NumSkaters 0). The open file is read no
// further than MaxProtocolFileBytes: a file that has grown past it since it
// was opened is refused with FileTooLargeText and "Protocol not loaded", and
// the record is left cleared (NumSkaters 0), as for a damaged segment: the
// segment shown before is not the one selected now.
ProtocolReadResult LoadProtocolSegment(SharedState& s, const QString& code);

// The results screen's list selections. Selecting a segment loads it (its
// code in lower case) for the selected competition and adds "Event Segment
// Not Found" when the record has no skaters afterwards; selecting a
// competition does the same for the selected segment, if any.
ProtocolReadResult SelectEvent(SharedState& s, int index);
ProtocolReadResult SelectCompetition(SharedState& s, int index);

// "Open Protocol": LoadProtocolFile, then selects the segment list entry that
// equals the loaded EventSegment ignoring case, which loads it again.
ProtocolReadResult OpenProtocol(SharedState& s, const QString& path);

// True when the bytes read as a protocol: at least one competition line,
// every competition date and style value readable, and every segment block
// that a reader can reach (below a competition line, with no single-TAB line
// between) whole and valid. The one test of what a protocol is:
// LoadProtocolFile loads a segment only of such a file, and an append adds
// to no other non-empty file.
// With styleAtEnd, also the "style" value a block added at the end would be
// read under: that of the file's last style line, 0 without one.
bool ReadsAsProtocol(const QByteArray& bytes, Single* styleAtEnd = nullptr);

}  // namespace duv
