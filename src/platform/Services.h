#pragma once
// The platform services a screen needs beside the shared state: dialogs,
// modal runner, clock, program folder, drive letters and printers. main()
// builds the desktop set; tests build their own with doubles.

#include "model/Clock.h"
#include "platform/Dialogs.h"
#include "platform/DriveMap.h"
#include "platform/ModalRunner.h"
#include "platform/Printers.h"
#include "platform/ProgramFolder.h"

namespace duv {

struct Services {
    Dialogs& dialogs;
    ModalRunner& modal;
    Clock& clock;
    Printers& printers;
    ProgramFolder folder;
    DriveMap drives;
};

}  // namespace duv
