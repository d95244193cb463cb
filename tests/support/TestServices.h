#pragma once
// A fresh shared state, a temporary program folder and the platform doubles,
// for tests of screens and file routines.

#include <memory>

#include <QTemporaryDir>

#include "model/Clock.h"
#include "model/SharedState.h"
#include "platform/Services.h"
#include "support/DialogDouble.h"
#include "support/ModalDouble.h"

namespace duv {

// The printers of the tests: every job goes into the output file TestServices
// sets. With no output file and `installed` false they stand for a system
// without any printer.
class TestPrinters final : public Printers {
public:
    bool installed = true;

protected:
    bool printerInstalled() const override { return installed; }
};

struct TestServices {
    TestServices();

    QTemporaryDir dir;
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    DialogDouble dialogs;
    ModalDouble modal;
    ManualClock clock;
    TestPrinters printers;
    Services services{dialogs, modal, clock, printers, ProgramFolder(dir.path()), DriveMap()};

    QString path(const QString& name) const { return dir.filePath(name); }
    // No printer installed and no output file: printing must ask where to.
    void removePrinters() {
        printers.setPdfOutput({});
        printers.installed = false;
    }
    // Copies the project's data files into the program folder.
    void installDataFiles() const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
};

// A file of the project's data folder (the shipped point and event models).
QString SourceDataFile(const QString& name);
// A file of the tests' real event (tests/data/real-events): the protocol
// "gpcan2017.txt" and its season's point model "ISUPointModel-2017-18.txt".
QString RealEventFile(const QString& name);

}  // namespace duv
