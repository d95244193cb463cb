/*
 * Runs once a station's close is confirmed. Out of practice, the history and content files are
 * handled first. Only then is the input history window unloaded and the start-form or exit
 * callback run, each only if it is set.
 */
#include "stations/StationClosing.h"

#include "model/ProgramContentFile.h"
#include "model/Reports.h"
#include "ui/AppContext.h"

namespace duv {

void FinishStationClose(AppContext& ctx, bool practice) {
    if (!practice) {
        CloseHistoryFile(ctx.state);
        const ContentSaveResult saved = SaveContentFile(ctx.state);
        if (!saved.ok)
            ctx.services.dialogs.message(QStringLiteral("Content not saved ") + QString::number(saved.errorNumber) +
                                         QStringLiteral("\n") + saved.errorText);
    }
    ctx.unloadInputHistory();
    if (practice) {
        if (ctx.showStartForm) ctx.showStartForm();
    } else {
        if (ctx.exitProgram) ctx.exitProgram();
    }
}

}  // namespace duv
