#pragma once
// The start of a station from the start form: the event-model lookup that
// sets the values in force, the caller's event setup file, and the two
// buttons "Judge an Event" (judge or caller station) and "Game an Event"
// (practice station). Each button's routine sets the station's role and
// values and answers whether the station is to be shown; the start form then
// shows it and unloads itself.

#include <QString>

#include "model/EventModelLookup.h"
#include "model/SegmentFiles.h"

namespace duv {

struct Services;
struct SharedState;

namespace JudgingMessages {
inline const QString NotInEventModels =
    QStringLiteral("This event segment currently not included in event models.");
inline const QString ForcingAgreement = QStringLiteral("Forcing Agreement!");
// Followed by the error number.
inline const QString SetupNotLoaded = QStringLiteral("Setup not loaded ");
// "This Event File (<level> <segment>) is not appropriate for this event segment"
QString NotAppropriate(const QString& level, const QString& segment);
// "Event Model for <level> <segment> Not Found"
QString ModelNotFound(const QString& level, const QString& segment);
}  // namespace JudgingMessages

// The caller's copy of the last event setup file loaded.
inline const QString ThisEventCopy = QStringLiteral("c:\\thisevent.evt");

enum class SetupLoad {
    Loaded,     // EventSetup and the skater lists hold the file; the copy is made
    NotCaller,  // not the caller station: nothing asked for
    Cancelled,  // the dialog was cancelled: silent, nothing changed
    Failed,     // "Setup not loaded <number>" shown, nothing changed
};

// The caller's event setup file, chosen in the dialog "Load Setup File"
// (filter and name "*.evt", the program folder). Only a whole, valid record
// is taken: it replaces EventSetup, fills SkaterNames and SkaterClubs as
// 32-character texts and sets SkaterNameCount; the chosen file's bytes are
// copied to "c:\thisevent.evt" (the folder the drive map gives C:), replacing
// an earlier copy. A file that cannot be read or decoded, or a copy that
// cannot be made (C: unmapped: 76), shows "Setup not loaded " + the error
// number and changes nothing.
SetupLoad LoadSetupFile(SharedState& s, Services& services);

// OpenSegmentFiles with the program folder's time-stamped names.
SegmentFilesResult OpenSegmentFiles(SharedState& s, const Services& services, const QString& stem);

// "Judge an Event": a judge station, or the caller station when CallerStation
// is -1. The caller loads its event setup file (a cancelled or failed load
// ends the start before any file is created), opens its log and content files
// named from the setup's level and segment, and takes the setup's level,
// segment, maximum elements and weights when they differ from the selection.
// True when the station is to be shown; false after a message or a cancel.
bool JudgeAnEvent(SharedState& s, Services& services);

// "Game an Event": the practice station, whatever the caller box shows. True
// when the station is to be shown; false after the message that the event
// models lack the level and segment.
bool GameAnEvent(SharedState& s, Services& services);

}  // namespace duv
