#include "platform/Printers.h"

#include <QPainter>
#include <QPrinter>

#include "platform/Dialogs.h"

namespace duv {

std::unique_ptr<QPrinter> Printers::create() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName_.isEmpty()) printer->setPrinterName(printerName_);
    if (!pdfOutput_.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfOutput_);
    }
    return printer;
}

bool BeginPrint(QPainter& painter, QPrinter& printer, Dialogs& dialogs) {
    if (painter.begin(&printer)) return true;
    dialogs.message(PrintNotStartedText);
    return false;
}

}  // namespace duv
