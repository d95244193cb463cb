// The executable: the application, the shared state and the start form.
//
// The program does not end when its last window closes: the start form is
// unloaded whenever another screen takes over, and the input history window
// lives on minimised. It ends where the program says so, through
// AppContext::exitProgram (the start form's "EXIT", closing a caller, judge or
// accounting screen).

#include <memory>

#include <QApplication>
#include <QPointer>

#include "analysis/AnalysisMenus.h"
#include "eventsetup/BuildEvent.h"
#include "graphs/GraphMenus.h"
#include "model/Clock.h"
#include "model/SharedState.h"
#include "platform/Services.h"
#include "platform/StationPlace.h"
#include "ui/AppContext.h"
#include "results/ROREzivodu.h"
#include "startform/HelloForm.h"
#include "stations/StationScreen.h"
#include "stations/TechMeritACT.h"

using namespace duv;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramTitle());
    QApplication::setQuitOnLastWindowClosed(false);
    // A station of a panel on one desktop: its label on every title bar and
    // a place of its own for its windows.
    ApplyStationName(StationNameFromEnvironment());
    const std::optional<StationPlace> place = StationPlaceFromEnvironment();

    auto state = std::make_unique<SharedState>();
    Printers printers;
    DesktopDialogs dialogs(&printers);
    ModalRunner modal;
    SystemClock clock;
    const ProgramFolder folder = ProgramFolder::fromEnvironment();
    dialogs.setPdfFolder(folder.path());
    Services services{dialogs, modal, clock, printers, folder, DriveMap::fromEnvironment(folder)};
    AppContext ctx(*state, services);

    // Each showing of the start form is a new load, which runs start-up.
    QPointer<HelloForm> startForm;
    ctx.showStartForm = [&ctx, &startForm, place] {
        auto* form = new HelloForm(ctx);
        form->setAttribute(Qt::WA_DeleteOnClose);
        if (place) PlaceStartForm(*form, *place);
        form->show();
        startForm = form;
    };
    // Leaves the event loop (and any nested one) at once: no window receives
    // a close event, so no closing steps run.
    ctx.exitProgram = [] { QCoreApplication::exit(0); };
    // Unsaved changes of the event builder are asked about before EXIT.
    ctx.confirmExit = [&ctx] { return BuildEventMayClose(ctx); };
    ctx.showBuildEvent = [&ctx](QWidget* beside) { ShowBuildEvent(ctx, beside); };
    // The start form is still on the screen when it opens its station.
    ctx.showStation = [&ctx, &startForm, place] {
        if (!place) {
            ShowStation(ctx);
            return;
        }
        ShowStation(ctx, [&startForm, place](QWidget& screen) { PlaceStationScreen(screen, *place, startForm); });
    };
    ctx.showAccounting = [&ctx] { ShowAccounting(ctx); };
    ctx.showResults = [&ctx] {
        ROREzivodu& screen = ShowResults(ctx);
        AttachAnalysis(screen);
        AttachGraphs(screen);
    };

    ctx.showStartForm();
    return QApplication::exec();
}
