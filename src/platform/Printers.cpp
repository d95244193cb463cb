#include "platform/Printers.h"

#include <QPrinter>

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

}  // namespace duv
