#pragma once
// The protocol file: one segment block appended per save (competition line,
// segment line, then per skater in place order the skater line, element
// lines, totals line, component lines, component score line and two
// deduction lines). Windows-1252 text, TAB-separated fields, CR LF line ends;
// decimals as "0.00", counts, places and grades as plain integers.

#include <QString>
#include <QStringList>

#include "model/SharedState.h"

namespace duv {

class Clock;

// What the save dialog "Save Segment Protocol File" is shown with.
struct ProtocolFileDialog {
    QString title;
    QString filter;
    QString initialName;  // "Protocol " level " " segment " " yyyymmdd_hhmmss ".txt"
    QString folder;       // the program folder
    QString defaultPath() const;
};

struct ProtocolWriteResult {
    bool ok = false;
    QStringList messages;  // shown in order when the save failed
};

// The dialog settings; level and segment come from EventSetup, made safe for
// a file name.
ProtocolFileDialog ProtocolSaveDialog(const SharedState& s, const QString& programFolder,
                                      const Clock& clock);

// The segment block of the scored record as text, each line ended by CR LF.
// Clubs come from the record ("XXX" for a blank club), deduction items from
// MiscDeductions.
QString ComposeProtocolBlock(const SharedState& s);

// The two fields of a name on a skater line: its first blank-separated word,
// TAB, the trimmed rest.
QString ProtocolNameFields(const QString& name);
// The club field of a skater line: "XXX" for a blank club.
QString ProtocolClubField(const QString& club);

// True for the configuration files a protocol must never be appended to.
bool IsReservedFileName(const QString& path);

// What a save of a record changed by "Set Bias" is refused with.
inline const QString SetBiasRefusalText =
    QStringLiteral("The marks were changed by Set Bias: Protocol not saved");

// Appends the block to the file at path, whole or not at all, also when the
// program is killed part way (the file is rewritten with the block added and
// renamed into place). Refuses the configuration files, any non-empty file
// that does not read as a protocol, a record changed by "Set Bias", and,
// before anything is written, an append that would make the file longer
// than the readers take (SaveTooLargeText with MaxProtocolFileBytes): the
// old file stays as it was. After a file whose last "style" line asks for
// the older layout, the block comes after a line "style<TAB>0" of its own,
// so that it reads as written. Sets LastError: 0 after a save, 75 after a
// failure.
ProtocolWriteResult AppendProtocol(SharedState& s, const QString& path);

// Appends a block composed elsewhere in the protocol grammar (the stations'
// performance trend file) the same way and with the same refusals, but for
// "Set Bias", which concerns the segment record only.
ProtocolWriteResult AppendProtocolText(SharedState& s, const QString& path, const QString& text);

}  // namespace duv
