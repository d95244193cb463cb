/*
 * Runs the Save Protocol command by scoring the segment record, asking the platform dialogs for a
 * file, and appending the segment to it, showing any messages the append returns.
 */
#include "ui/ProtocolSave.h"

#include "model/ProtocolCompute.h"
#include "model/ProtocolWriter.h"
#include "model/Reports.h"
#include "model/SharedState.h"
#include "platform/Services.h"

namespace duv {

void SaveProtocolChosen(SharedState& state, Services& services) {
    // ComputeProtocol runs before the dialog opens, so even a cancelled save leaves the record
    // scored.
    ComputeProtocol(state, services.clock);
    const ProtocolFileDialog d = ProtocolSaveDialog(state, services.folder.path(), services.clock);
    const auto path = services.dialogs.saveFile({d.title, d.filter, d.initialName, d.folder});
    if (!path) {
        state.LastError = ErrorCancelled;
        return;
    }
    const ProtocolWriteResult r = AppendProtocol(state, *path);
    for (const QString& m : r.messages) services.dialogs.message(m);
}

}  // namespace duv
