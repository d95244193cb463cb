/*
 * Builds the QPrinter for each job and decides where it goes. create() starts from the picked
 * printer and paper, then sends the job into a PDF file: the set output file wins over one picked
 * in the dialog. A file picked in the dialog is used for one job only. EnsurePrintDestination
 * shows the set-up dialog only when ready() is false, and choose() stores what was picked there.
 */
#include "platform/Printers.h"

#include <QDateTime>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

namespace duv {

std::unique_ptr<QPrinter> Printers::create() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName_.isEmpty()) printer->setPrinterName(printerName_);
    if (pageSize_.isValid()) printer->setPageSize(pageSize_);
    // chosenPdf_ is cleared even when pdfOutput_ wins, so a file picked in the dialog never
    // outlives the job it was picked for.
    const QString pdf = !pdfOutput_.isEmpty() ? pdfOutput_ : chosenPdf_;
    chosenPdf_.clear();
    if (!pdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
    }
    return printer;
}

void Printers::choose(const PrinterChoice& choice) {
    // Picking a PDF file keeps the earlier printer name, so later jobs go back to that printer.
    if (choice.pdfFile.isEmpty()) printerName_ = choice.printerName;
    chosenPdf_ = choice.pdfFile;
    if (choice.pageSize.isValid()) pageSize_ = choice.pageSize;
}

QString ProposedPdfFile(const QString& folder, const QDateTime& now) {
    // The stamp is year, month and day, an underscore, then hour, minute and second, so the
    // proposed names follow the order they were made in.
    return ProgramFolder(folder).freshFilePath(QStringLiteral("Print"), now.toString(QStringLiteral("yyyyMMdd_HHmmss")),
                                               QStringLiteral(".pdf"));
}

bool Printers::ready() const { return !pdfOutput_.isEmpty() || !chosenPdf_.isEmpty() || printerInstalled(); }

bool Printers::printerInstalled() const { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool BeginPrint(QPainter& painter, QPrinter& printer, Dialogs& dialogs) {
    if (painter.begin(&printer)) return true;
    dialogs.message(PrintNotStartedText);
    return false;
}

bool EnsurePrintDestination(Printers& printers, Dialogs& dialogs) {
    if (printers.ready()) return true;
    const auto choice = dialogs.printerSetup();
    if (!choice) return false;
    printers.choose(*choice);
    return true;
}

}  // namespace duv
