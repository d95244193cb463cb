#include "startform/JudgingStart.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "model/BinaryFormat.h"
#include "model/EventSetupCodec.h"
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

int FindEventModel(const SharedState& s, const QString& level, const QString& segment) {
    const int count = std::clamp<int>(s.EventModelCount, 0, EventModelRows);
    for (int i = 0; i < count; ++i) {
        const EventModel& row = s.EventModels[static_cast<std::size_t>(i)];
        if (row.Segment.compare(segment, Qt::CaseInsensitive) == 0 &&
            row.Level.compare(level, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void CopyEventModelTimes(SharedState& s, const EventModel& row) {
    s.SegmentMaxTime = static_cast<Single>(row.MaxTime);
    s.SegmentHalfTime = static_cast<Single>(row.HalfTime);
    s.FallDeduction = row.FallDeduction;
    s.MusicDeduction = row.MusicDeduction;
    s.CostumeDeduction = row.CostumeDeduction;
    s.IllegalElementDeduction = row.IllegalElementDeduction;
    s.ExtraElementDeduction = row.ExtraElementDeduction;
}

void CopyEventModel(SharedState& s, const EventModel& row) {
    s.SegmentMaxElements = row.MaxElements;
    s.Weight1 = row.Weight[0];
    s.Weight2 = row.Weight[1];
    s.Weight3 = row.Weight[2];
    s.Weight4 = row.Weight[3];
    s.Weight5 = row.Weight[4];
    CopyEventModelTimes(s, row);
}

bool LookUpEventModel(SharedState& s) {
    const int row = FindEventModel(s, s.SelectedLevel, s.CurrentSegmentCode);
    if (row < 0) return false;
    CopyEventModel(s, s.EventModels[static_cast<std::size_t>(row)]);
    return true;
}

SetupLoad LoadSetupFile(SharedState& s, Services& services) {
    if (s.CallerStation != FlagSet) return SetupLoad::NotCaller;

    const auto path = services.dialogs.openFile({QStringLiteral("Load Setup File"), QStringLiteral("*.evt"),
                                                 QStringLiteral("*.evt"), services.folder.path()});
    if (!path) return SetupLoad::Cancelled;

    CursorGuard busy;
    // Read whole into a fresh record; nothing is taken before the whole
    // record has been read and found valid and its copy made.
    QByteArray bytes;
    EventSetupRecord setup;
    int number = FileError::None;
    if (!QFileInfo(*path).isFile()) {
        number = FileError::NotFound;
    } else if (!ReadWholeFile(*path, bytes)) {
        number = FileError::AccessError;
    } else if (!DecodeEventSetup(bytes, setup, nullptr, &number)) {
        if (number == FileError::None) number = FileError::AccessError;
    } else {
        number = CopySetupFile(bytes, services.drives);
    }
    if (number != FileError::None) {
        busy.release();
        services.dialogs.message(JudgingMessages::SetupNotLoaded + QString::number(number));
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
        s.SelectedLevel = setup.EventLevel;
        s.SelectedSegment = setup.EventSegment;
        s.CurrentSegmentCode = setup.EventSegment;
        s.Weight1 = setup.ComponentWeight[0];
        s.Weight2 = setup.ComponentWeight[1];
        s.Weight3 = setup.ComponentWeight[2];
        s.Weight4 = setup.ComponentWeight[3];
        s.Weight5 = setup.ComponentWeight[4];
        s.SegmentMaxElements = setup.MaxElements;
        // Only the times and deduction amounts come from the model of the
        // setup's level and segment.
        const int row = FindEventModel(s, s.SelectedLevel, s.CurrentSegmentCode);
        if (row < 0) {
            services.dialogs.message(JudgingMessages::ModelNotFound(s.SelectedLevel, s.SelectedSegment));
            return false;
        }
        CopyEventModelTimes(s, s.EventModels[static_cast<std::size_t>(row)]);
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
