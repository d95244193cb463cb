// SAVE and LOAD of the event builder: the record to and from an event setup
// file chosen in the builder's own file dialog.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "eventsetup/BuildEvent.h"
#include "model/BinaryFormat.h"
#include "model/EventSetupCodec.h"
#include "model/EventSetupFile.h"
#include "model/FileIO.h"
#include "model/SharedState.h"
#include "platform/CursorGuard.h"
#include "ui/AppContext.h"

namespace duv {

namespace {

FileDialogRequest SetupFileRequest(const QString& title, const ProgramFolder& folder) {
    return FileDialogRequest{title, QStringLiteral("*.evt"), QStringLiteral("*.evt"), folder.path()};
}

}  // namespace

void BuildEvent::saveClicked() {
    Services& sv = services();
    const SaveCheck check{static_cast<int>(Combo3->count()), Text2->text(), Text6->text(),
                          static_cast<int>(Combo4->count()), MaximumElements->text(),
                          BuildSegments->currentText()};
    if (const auto refusal = SaveRefusal(setup(), check)) {
        sv.dialogs.message(*refusal);
        return;
    }
    // The stamp comes before the dialog: a cancelled save keeps it.
    StampSaveTime(setup(), sv.clock.now());
    const auto path = sv.dialogs.saveFile(SetupFileRequest(QStringLiteral("Save Setup File"), sv.folder));
    if (!path) return;

    CursorGuard busy;
    // Written beside the chosen file and renamed over it: an old file of the
    // name is replaced whole, and kept as it was when the write fails. No
    // record is longer than the reader takes; a pipe or a device chosen is
    // refused before anything is written, and named.
    const QByteArray bytes = EncodeEventSetup(setup());
    const std::optional<QString> refusal = FileSaveRefusal(*path, bytes.size(), EventSetupFileLimit);
    if (refusal || !WriteFileAtomically(*path, bytes)) {
        const int number = refusal || QFileInfo(*path).absoluteDir().exists() ? FileError::AccessError
                                                                              : FileError::PathNotFound;
        busy.release();
        sv.dialogs.message(BuildMessages::SetupNotSaved + QString::number(number));
        if (refusal) sv.dialogs.message(*refusal);
        return;
    }
    markSaved();
}

void BuildEvent::loadClicked() {
    Services& sv = services();
    const auto path = sv.dialogs.openFile(SetupFileRequest(QStringLiteral("Load Setup File"), sv.folder));
    if (!path) return;

    CursorGuard busy;
    // The record is replaced only by a whole, valid record. A file refused
    // unread for its size or kind is named, with why, after the number.
    QString refusal;
    const int number = ReadEventSetupFile(*path, setup(), nullptr, &refusal);
    busy.release();
    if (number != FileError::None) {
        sv.dialogs.message(BuildMessages::SetupNotLoaded + QString::number(number));
        if (!refusal.isEmpty()) sv.dialogs.message(refusal);
        return;
    }
    FillForm();
    markSaved();
}

}  // namespace duv
