// The executable: the application, the shared state and the start form.

#include <memory>

#include <QApplication>

#include "model/SharedState.h"
#include "platform/Services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ProgramTitle());
    auto state = std::make_unique<SharedState>();
    DesktopDialogs dialogs;
    ModalRunner modal;
    SystemClock clock;
    Printers printers;
    const ProgramFolder folder = ProgramFolder::fromEnvironment();
    Services services{dialogs, modal, clock, printers, folder, DriveMap::fromEnvironment(folder)};
    return 0;
}
