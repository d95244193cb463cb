#include "startform/JudgingStart.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "model/BinaryFormat.h"
#include "model/EventModelLookup.h"
#include "model/EventSetupFile.h"
#include "model/FileIO.h"
#include "model/SharedState.h"
#include "platform/CursorGuard.h"
#include "platform/Services.h"

namespace duv {

namespace JudgingMessages {

QString NotAppropriate(const QString& level, const QString& segment) {
    return QStringLiteral("This Event File (") + level + QLatin1Char(' ') + segment +
           QStringLiteral(") is not appropriate for this event segment");
}

QString ModelNotFound(const QString& level, const QString& segment) {
    return QStringLiteral("Event Model for ") + level + QLatin1Char(' ') + segment +
           QStringLiteral(" Not Found");
}

}  // namespace JudgingMessages

namespace {

// The error number of a write to `path` that failed.
int WriteErrorNumber(const QString& path) {
    return QFileInfo(path).absoluteDir().exists() ? FileError::AccessError : FileError::PathNotFound;
}

// Makes the caller's copy of the event setup file from the bytes read; the
// file itself is no longer open. Answers the error number, 0 after success.
int CopySetupFile(const QByteArray& bytes, const DriveMap& drives) {
    const auto copyPath = drives.resolve(ThisEventCopy);
    // An unmapped C: is a drive that is not there.
    if (!copyPath) return FileError::PathNotFound;
    if (!WriteFileAtomically(*copyPath, bytes)) return WriteErrorNumber(*copyPath);
    return FileError::None;
}

}  // namespace

SetupLoad LoadSetupFile(SharedState& s, Services& services) {
    if (s.CallerStation != FlagSet) return SetupLoad::NotCaller;

    const auto path = services.dialogs.openFile({QStringLiteral("Load Setup File"), QStringLiteral("*.evt"),
                                                 QStringLiteral("*.evt"), services.folder.path()});
    if (!path) return SetupLoad::Cancelled;

    CursorGuard busy;
    // Read whole into a fresh record; nothing is taken before the whole
    // record has been read and found valid and its copy made.
    // A file refused unread for its size or kind is named, with why, after
    // the number.
    QByteArray bytes;
    EventSetupRecord setup;
    QString refusal;
    int number = ReadEventSetupFile(*path, setup, &bytes, &refusal);
    if (number == FileError::None) number = CopySetupFile(bytes, services.drives);
    if (number != FileError::None) {
        busy.release();
        services.dialogs.message(JudgingMessages::SetupNotLoaded + QString::number(number));
        if (!refusal.isEmpty()) services.dialogs.message(refusal);
        return SetupLoad::Failed;
    }

    s.EventSetup = setup;
    // The decoder holds NumSkaters to 0..40.
    const int count = std::clamp<int>(setup.NumSkaters, 0, MaxSkaters);
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.SkaterNames[k] = FixedText32(setup.SkaterName[k]);
        s.SkaterClubs[k] = FixedText32(setup.SkaterClub[k]);
    }
    s.SkaterNameCount = static_cast<Integer>(count);
    return SetupLoad::Loaded;
}

SegmentFilesResult OpenSegmentFiles(SharedState& s, const Services& services, const QString& stem) {
    const ProgramFolder& folder = services.folder;
    return OpenSegmentFiles(s, services.clock,
                            [&folder](const QString& st, const QString& stamp, const QString& ext) {
                                return folder.freshFilePath(st, stamp, ext);
                            },
                            stem);
}

bool JudgeAnEvent(SharedState& s, Services& services) {
    s.CurrentSegmentCode = s.SelectedSegment;
    s.GameMode = FlagClear;

    if (!LookUpEventModel(s)) {
        services.dialogs.message(JudgingMessages::NotInEventModels);
        return false;
    }
    if (s.CallerStation != FlagSet) return true;  // a judge station

    // The caller: without a loaded event setup nothing is started and no
    // file is created; the start form stays.
    if (LoadSetupFile(s, services) != SetupLoad::Loaded) return false;

    const EventSetupRecord& setup = s.EventSetup;
    OpenSegmentFiles(s, services, setup.EventLevel + setup.EventSegment);

    // The setup file's event wins over the selection; compared exactly.
    if (s.CurrentSegmentCode != setup.EventSegment || s.SelectedLevel != setup.EventLevel) {
        services.dialogs.message(JudgingMessages::NotAppropriate(setup.EventLevel, setup.EventSegment));
        services.dialogs.message(JudgingMessages::ForcingAgreement);
        // Only the times and deduction amounts come from the model of the
        // setup's level and segment.
        if (!TakeOverSetupEvent(s)) {
            services.dialogs.message(JudgingMessages::ModelNotFound(s.SelectedLevel, s.SelectedSegment));
            return false;
        }
    }
    return true;
}

bool GameAnEvent(SharedState& s, Services& services) {
    s.CurrentSegmentCode = s.SelectedSegment;
    s.GameMode = FlagSet;
    const Integer callerBox = s.CallerStation;
    s.CallerStation = FlagClear;  // practice, whatever the caller box shows

    if (!LookUpEventModel(s)) {
        services.dialogs.message(JudgingMessages::NotInEventModels);
        // The start form stays with its caller box as it is: the flag follows it again.
        s.CallerStation = callerBox;
        return false;
    }
    return true;
}

}  // namespace duv
